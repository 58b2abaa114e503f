// SPDX-License-Identifier: GPL-3.0-or-later
// Practice around the three modes, driven through App as a learner and a parent would: Practise my
// mistakes from the results card and from the progress window, a parent's practice plan, and the two
// learning aids; with nothing chosen the main window shows none of them.
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <set>
#include <regex>

#include "app/practice_panel.h"
#include "model/game_settings.h"
#include "model/progress_store.h"
#include "model/training_session.h"
#include "records/review_window.h"
#include "support/data_folder.h"
#include "support/game_fixture.h"
#include "support/raw_settings.h"
#include "ui/translations.h"

namespace mathdrill::testing {
namespace {

class PracticeTest : public OwnDataFolderGameTest {
protected:
    void SetUp() override {
        OwnDataFolderGameTest::SetUp();
        app().setDateSource([this] { return today_; });
    }
    void TearDown() override {
        OwnDataFolderGameTest::TearDown();
        // The choices are kept in the settings, which the tests of this program share.
        gameSettings().remove(QStringLiteral("learners"));
    }

    QString question() { return text(QStringLiteral("Label8")); }
    QString expected() { return text(QStringLiteral("Label12")); }
    void answer(const QString& typed) {
        typeAnswer(typed);
        pressEnter(box("foundation", QStringLiteral("Text1")));
    }
    void answerWrongly() { answer(expected() + QStringLiteral("1")); }
    bool running() { return app().session().isRunning(); }
    bool shown(const char* formName, const char* name) {
        QWidget* w = control(formName, QLatin1String(name));
        return w && w->isVisible();
    }

    // One Foundation Practising exercise from the start menu whose first answer is wrong; returns the
    // question missed. The main window stays, with its results card.
    QString missOneQuestion() {
        chooseMode(Mode::Foundation);
        clickMain(QStringLiteral("Picture9"));
        const QString missed = question();
        answerWrongly();
        clickMain(QStringLiteral("Picture10"));
        return missed;
    }

    PracticePanel* openPracticePanel() {
        app().showProgress();
        return control<PracticePanel>("progressWindow", QStringLiteral("practicePanel"));
    }
    QCheckBox* checkBox(const QString& name) { return control<QCheckBox>("progressWindow", name); }
    QSpinBox* spinBox(const char* name) { return control<QSpinBox>("progressWindow", QLatin1String(name)); }
    void setAids(bool correctAnswer, bool review) {
        openPracticePanel();
        checkBox(QStringLiteral("aidCorrectAnswer"))->setChecked(correctAnswer);
        checkBox(QStringLiteral("aidReview"))->setChecked(review);
        form("progressWindow")->hide();
    }
    // Picks a plan in the progress window: only these tables and operations (by their boxes' names).
    void pickPlan(std::vector<int> tables, std::vector<const char*> operations) {
        openPracticePanel();
        for (int t = 2; t <= 12; ++t)
            checkBox(arrayName("planTable", t))
                ->setChecked(std::find(tables.begin(), tables.end(), t) != tables.end());
        for (const char* op : {"planAddition", "planSubtraction", "planMultiplication", "planDivision"})
            checkBox(QLatin1String(op))
                ->setChecked(std::find_if(operations.begin(), operations.end(), [op](const char* o) {
                                 return QLatin1String(o) == QLatin1String(op);
                             }) != operations.end());
        checkBox(QStringLiteral("usePlan"))->setChecked(true);
    }

    QDate today_{2025, 5, 12};
};

TEST_F(PracticeTest, PractiseMistakesOnTheResultsCardAsksTheMissedQuestionFirstTheNextDay) {
    const QString missed = missOneQuestion();
    ASSERT_TRUE(shown("foundation", "Picture47"));
    ASSERT_TRUE(shown("foundation", "practiseMistakes"));
    today_ = today_.addDays(1);
    clickMain(QStringLiteral("practiseMistakes"));

    ASSERT_TRUE(running());
    EXPECT_FALSE(shown("foundation", "practiseMistakes"));  // it goes with the card
    EXPECT_EQ(question(), missed);
    answer(expected());
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("Label6")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("2"));
    EXPECT_NE(question(), missed);  // asked once
    clickMain(QStringLiteral("Picture10"));
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("2"));  // an exercise like any other

    // Answered right a day after the miss, it is not due again until three days later.
    today_ = today_.addDays(1);
    clickMain(QStringLiteral("practiseMistakes"));
    EXPECT_NE(question(), missed);
    EXPECT_TRUE(shown("foundation", "practiceNote"));  // nothing is due: it says so
    clickMain(QStringLiteral("Picture10"));
    today_ = today_.addDays(2);
    clickMain(QStringLiteral("practiseMistakes"));
    EXPECT_EQ(question(), missed);
    EXPECT_FALSE(shown("foundation", "practiceNote"));
}

TEST_F(PracticeTest, PractiseMistakesRightAfterAnExerciseAsksTheQuestionJustMissedAndItStillComesBackTomorrow) {
    const QString missed = missOneQuestion();
    clickMain(QStringLiteral("practiseMistakes"));  // the same day, from the results card

    ASSERT_TRUE(running());
    EXPECT_EQ(question(), missed);
    EXPECT_FALSE(shown("foundation", "practiceNote"));  // something is asked: no note that nothing is due
    answer(expected());
    EXPECT_NE(question(), missed);  // asked once
    clickMain(QStringLiteral("Picture10"));

    // Right on the day it was missed does not count as a second day: it is due tomorrow all the same.
    today_ = today_.addDays(1);
    clickMain(QStringLiteral("practiseMistakes"));
    EXPECT_EQ(question(), missed);
}

// A plan of the 7 times table, played on two days: each fact of the sevens answered right on both days,
// at least three times, reads fluent in the mastery grid; a fact asked on one day only is still learning;
// one miss takes a fluent fact back to learning.
TEST_F(PracticeTest, ThePlanOfTheSevensAnsweredRightOnTwoDaysMakesThemFluentInTheMasteryGridUntilAMiss) {
    pickPlan({7}, {"planMultiplication"});
    form("progressWindow")->hide();
    chooseMode(Mode::Foundation);
    std::map<QString, std::set<QDate>> daysAsked;
    std::map<QString, int> timesAsked;
    for (int day = 0; day < 2; ++day) {
        clickMain(QStringLiteral("Picture9"));
        for (int i = 0; i < 40; ++i) {
            const QString asked = question();
            ASSERT_TRUE(asked.startsWith(QStringLiteral("7X"))) << asked.toStdString();
            daysAsked[asked].insert(today_);
            ++timesAsked[asked];
            answer(expected());
        }
        clickMain(QStringLiteral("Picture10"));
        today_ = today_.addDays(1);
    }
    // The cell of 7 X n: row 7, column n.
    const auto cellOf = [&](const QString& asked) {
        app().showProgress();
        QTest::mouseClick(control<QPushButton>("progressWindow", QStringLiteral("masteryButton")), Qt::LeftButton);
        auto* times = form("masteryWindow")->findChild<QTableView*>(QStringLiteral("masteryMultiplication"));
        const int n = asked.mid(2).chopped(1).toInt();
        return times->model()->index(7, n).data(Qt::UserRole).toString();
    };
    QString fluentOne;
    for (const auto& [asked, days] : daysAsked) {
        const bool fluent = days.size() == 2 && timesAsked[asked] >= 3;
        EXPECT_EQ(cellOf(asked), fluent ? QStringLiteral("fluent") : QStringLiteral("learning")) << asked.toStdString();
        if (fluent) fluentOne = asked;
    }
    ASSERT_FALSE(fluentOne.isEmpty());

    // One miss of that fact, the next day.
    form("progressWindow")->hide();
    clickMain(QStringLiteral("Picture9"));
    for (int i = 0; i < 200 && question() != fluentOne; ++i) answer(expected());
    ASSERT_EQ(question(), fluentOne);
    answerWrongly();
    clickMain(QStringLiteral("Picture10"));
    EXPECT_EQ(cellOf(fluentOne), QStringLiteral("learning"));
}

TEST_F(PracticeTest, PractiseMistakesFromTheProgressWindowLoadsFoundationPractisingAsTheMenuDoes) {
    const QString missed = missOneQuestion();
    clickMain(QStringLiteral("Picture11"));  // back to the menu
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(foundation(), nullptr);
    today_ = today_.addDays(1);
    openPracticePanel();
    click("progressWindow", QStringLiteral("practiseMistakes"));

    ASSERT_NE(foundation(), nullptr);
    EXPECT_TRUE(foundation()->isVisible());
    EXPECT_FALSE(form("start")->isVisible());
    EXPECT_EQ(app().currentMode(), Mode::Foundation);
    ASSERT_TRUE(running());
    EXPECT_EQ(question(), missed);
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("0"));  // a fresh load of the main window
}

TEST_F(PracticeTest, PractiseMistakesFromAnotherModeStopsItsExerciseAndSwitchesToFoundationPractising) {
    const QString missed = missOneQuestion();
    clickMain(QStringLiteral("Picture11"));
    chooseMode(Mode::Examination);
    clickMain(QStringLiteral("Picture9"));  // a paper is running
    today_ = today_.addDays(1);
    openPracticePanel();
    click("progressWindow", QStringLiteral("practiseMistakes"));

    EXPECT_EQ(app().currentMode(), Mode::Foundation);
    ASSERT_TRUE(running());
    EXPECT_FALSE(control("foundation", QStringLiteral("Picture43"))->isVisible());  // no Examination title
    EXPECT_TRUE(shown("foundation", "Picture19"));
    EXPECT_EQ(question(), missed);
}

TEST_F(PracticeTest, AMissedQuestionWithParenthesesIsDrawnInTheSmallRowWhileADrillIsChosen) {
    ExerciseOutcome earlier;
    earlier.mode = Mode::Foundation;
    earlier.kind = chainedKind(3);
    earlier.date = today_.toString(Qt::ISODate).toStdString();
    earlier.items = {{"3X(12+17)=", "80", "87", false, 5000}};
    earlier.answered = earlier.wrong = 1;
    ASSERT_EQ(app().progress().record(app().learnerId(), earlier), ProgressStore::RecordResult::Stored);
    today_ = today_.addDays(1);
    app().practiseMistakes();
    ASSERT_EQ(question(), QStringLiteral("3X(12+17)="));
    // The large row of the drills has no parentheses.
    EXPECT_TRUE(shown("foundation", "Picture54(1)"));
    EXPECT_FALSE(shown("foundation", "Picture61(1)"));
    answer(QStringLiteral("87"));
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("2"));
    EXPECT_TRUE(shown("foundation", "Picture61(1)"));  // the drill's own question again
}

TEST_F(PracticeTest, APickedPlanAsksOnlyItsQuestionsScoredAsUsual) {
    pickPlan({3, 8}, {"planMultiplication", "planDivision"});
    EXPECT_FALSE(shown("progressWindow", "planStatus"));
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture9"));
    const std::regex form(R"(^(3|8)X([1-9]|10)=$|^([0-9]+)/(3|8)=$)");
    for (int i = 0; i < 300; ++i) {
        const std::string q = question().toStdString();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(q, m, form)) << q;
        const int answerValue =
            m[1].matched ? std::stoi(m[1]) * std::stoi(m[2]) : std::stoi(m[3]) / std::stoi(m[4]);
        if (m[3].matched) EXPECT_EQ(std::stoi(m[3]) % std::stoi(m[4]), 0) << q;
        ASSERT_EQ(expected(), QString::number(answerValue)) << q;
        answer(expected());
    }
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("600"));
    EXPECT_FALSE(control("foundation", QStringLiteral("Image13(5)"))->isHidden());

    // Out of use, the kind in force asks again.
    clickMain(QStringLiteral("Picture10"));
    openPracticePanel();
    checkBox(QStringLiteral("usePlan"))->setChecked(false);
    clickMain(QStringLiteral("Picture9"));
    EXPECT_TRUE(std::regex_match(question().toStdString(), std::regex(R"(^[0-9]+[-+][0-9]+=$)")));
}

TEST_F(PracticeTest, APlanExerciseIsKeptAsThePracticePlanNotUnderTheKindChosenInTheSettings) {
    // Addition and subtraction stays chosen in the settings; the plan asks only the 7 times table.
    pickPlan({7}, {"planMultiplication"});
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture9"));
    for (int i = 0; i < 9; ++i) {
        if (i % 2 == 0)
            answer(expected());
        else
            answerWrongly();
    }
    clickMain(QStringLiteral("Picture10"));

    app().showProgress();
    auto* table = control<QTableWidget>("progressWindow", QStringLiteral("weakSpots"));
    ASSERT_NE(table, nullptr);
    QStringList spots;
    for (int r = 0; r < table->rowCount(); ++r) spots << table->item(r, 0)->text();
    EXPECT_TRUE(spots.contains(QStringLiteral("Practice plan")))
        << spots.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(spots.contains(QStringLiteral("Addition and subtraction")))
        << spots.join(QStringLiteral(", ")).toStdString();
    const std::vector<ExercisePoint> series =
        app().progress().exerciseSeries(app().learnerId(), Mode::Foundation);
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series[0].kind, QuestionKind::PracticePlan);

    // Out of use, the kind in force is kept again.
    checkBox(QStringLiteral("usePlan"))->setChecked(false);
    clickMain(QStringLiteral("Picture9"));
    answer(expected());
    clickMain(QStringLiteral("Picture10"));
    ASSERT_EQ(app().progress().exerciseSeries(app().learnerId(), Mode::Foundation).size(), 2u);
    EXPECT_EQ(app().progress().exerciseSeries(app().learnerId(), Mode::Foundation)[1].kind,
              QuestionKind::AdditionSubtraction);
}

// The languages the main window says in, one line, that a plan's questions replace the kind chosen.
class PlanNoteTest : public PracticeTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        useLanguage(kEnglish);
        gameSettings().remove(QStringLiteral("language"));
        PracticeTest::TearDown();
    }
};

TEST_P(PlanNoteTest, WhileAPlanAsksTheQuestionsTheMainWindowSaysItReplacesTheKindInOneLineThatFits) {
    const QString english = QStringLiteral("Questions from the practice plan, not from the kind chosen.");
    ASSERT_EQ(useLanguage(QLatin1String(GetParam())), QLatin1String(GetParam()));
    pickPlan({7}, {"planMultiplication"});
    chooseMode(Mode::Foundation);
    auto* note = control<QLabel>("foundation", QStringLiteral("practiceNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    clickMain(QStringLiteral("Picture9"));
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(note->text() == english, QLatin1String(GetParam()) == kEnglish) << note->text().toStdString();
    EXPECT_LE(QFontMetrics(note->font()).horizontalAdvance(note->text()), note->width())
        << note->text().toStdString();
    answer(expected());
    EXPECT_TRUE(note->isVisible());  // for the whole exercise
    clickMain(QStringLiteral("Picture10"));
    EXPECT_FALSE(note->isVisible());

    // Without a plan the kind's own questions come, and the line stays hidden.
    openPracticePanel();
    checkBox(QStringLiteral("usePlan"))->setChecked(false);
    clickMain(QStringLiteral("Picture9"));
    EXPECT_FALSE(note->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, PlanNoteTest, ::testing::Values("en", "de", "es", "fr"));

TEST_F(PracticeTest, APlanThatCannotBePlayedSaysWhyAndTheGameAsksItsOwnQuestions) {
    pickPlan({}, {"planMultiplication"});  // X without a table
    auto* status = control<QLabel>("progressWindow", QStringLiteral("planStatus"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(status->text().contains(QStringLiteral("table"))) << status->text().toStdString();
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture9"));
    EXPECT_TRUE(std::regex_match(question().toStdString(), std::regex(R"(^[0-9]+[-+][0-9]+=$)")));
}

TEST_F(PracticeTest, ASpanGivenBackwardsIsTurnedRound) {
    pickPlan({}, {"planAddition"});
    spinBox("planFirstFrom")->setValue(20);
    spinBox("planFirstTo")->setValue(15);
    spinBox("planSecondFrom")->setValue(7);
    spinBox("planSecondTo")->setValue(7);
    EXPECT_TRUE(shown("progressWindow", "planStatus"));
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture9"));
    for (int i = 0; i < 50; ++i) {
        std::smatch m;
        const std::string q = question().toStdString();
        ASSERT_TRUE(std::regex_match(q, m, std::regex(R"(^([0-9]+)\+7=$)"))) << q;
        EXPECT_GE(std::stoi(m[1]), 15);
        EXPECT_LE(std::stoi(m[1]), 20);
        answer(expected());
    }
}

TEST_F(PracticeTest, TheCorrectAnswerShowsForAMomentAfterAMistakeWithoutHoldingUpTheNextQuestion) {
    setAids(true, false);
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture9"));
    const QString missed = question();
    const QString right = expected();
    answerWrongly();
    auto* hint = control<QLabel>("foundation", QStringLiteral("correctAnswerHint"));
    ASSERT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().contains(missed + right)) << hint->text().toStdString();
    // The next question is there and can be answered at once.
    EXPECT_TRUE(box("foundation", QStringLiteral("Text1"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("1"));
    answer(expected());
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("2"));
    EXPECT_TRUE(hint->isVisible());  // a right answer leaves it to its moment
    timer("correctAnswerTimer")->timeout({});
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(PracticeTest, WithNothingChosenTheMainWindowShowsNothingNew) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture9"));
    // The glyph tiles shown follow the question's length; every other control stays as it was.
    const auto visibleControls = [this] {
        QStringList names;
        for (QWidget* w : foundation()->findChildren<QWidget*>())
            if (w->isVisibleTo(foundation()) && !w->objectName().startsWith(QLatin1String("Picture61(")) &&
                !w->objectName().startsWith(QLatin1String("Picture54(")))
                names << w->objectName();
        return names.join(QLatin1Char(' ')).toStdString();
    };
    const std::string atStart = visibleControls();
    for (int i = 0; i < 5; ++i) answerWrongly();
    EXPECT_EQ(visibleControls(), atStart);
    for (const char* added : {"correctAnswerHint", "practiceNote", "practiseMistakes"})
        EXPECT_FALSE(shown("foundation", added)) << added;
    EXPECT_TRUE(std::regex_match(question().toStdString(), std::regex(R"(^[0-9]+[-+][0-9]+=$)")));
    EXPECT_EQ(text(QStringLiteral("Label6")), QStringLiteral("5"));
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("-10"));
    clickMain(QStringLiteral("Picture10"));
    EXPECT_EQ(form("reviewWindow"), nullptr);
    // The new button shows with the results card and goes with it.
    EXPECT_TRUE(shown("foundation", "practiseMistakes"));
    clickMain(QStringLiteral("Picture47"));
    EXPECT_FALSE(shown("foundation", "practiseMistakes"));
}

TEST_F(PracticeTest, AMarkedPaperIsReviewedRowByRowWhenTheAidIsOn) {
    setAids(false, true);
    chooseMode(Mode::Examination);
    clickMain(QStringLiteral("Picture9"));
    const QString firstQuestion = text(QStringLiteral("Label14(0)"));
    const QString firstKey = app().answerKey(0)->text();
    QTest::keyClicks(box("foundation", QStringLiteral("Text3(0)")), firstKey);
    clickMain(QStringLiteral("Picture10"));

    auto* review = qobject_cast<ReviewWindow*>(form("reviewWindow"));
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    QTableWidget* rows = review->table();
    ASSERT_EQ(rows->rowCount(), 20);
    EXPECT_EQ(rows->item(0, 0)->text(), firstQuestion);
    EXPECT_EQ(rows->item(0, 1)->text(), firstKey);
    EXPECT_EQ(rows->item(0, 2)->text(), firstKey);
    EXPECT_EQ(rows->item(0, 3)->text(), QStringLiteral("\u2714"));
    EXPECT_EQ(rows->item(1, 1)->text(), QString());
    EXPECT_EQ(rows->item(1, 2)->text(), app().answerKey(1)->text());
    EXPECT_EQ(rows->item(1, 3)->text(), QStringLiteral("\u2718"));
}

TEST_F(PracticeTest, MarkedPuzzlesAreReviewedWhenTheAidIsOn) {
    setAids(false, true);
    chooseMode(Mode::Difficulty);
    clickMain(QStringLiteral("Picture9"));
    layOutPuzzles();
    clickMain(QStringLiteral("Picture10"));
    auto* review = qobject_cast<ReviewWindow*>(form("reviewWindow"));
    ASSERT_NE(review, nullptr);
    ASSERT_EQ(review->table()->rowCount(), 10);
    EXPECT_TRUE(review->table()->item(0, 0)->text().contains(QStringLiteral("(?)")));
    EXPECT_EQ(review->table()->item(0, 3)->text(), QStringLiteral("\u2718"));
}

}  // namespace
}  // namespace mathdrill::testing
