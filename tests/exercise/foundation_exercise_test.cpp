// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPlainTextEdit>

#include "engine/numbers.h"
#include "exercise/exercise_lifecycle.h"
#include "exercise/foundation_window.h"
#include "records/log_window.h"
#include "support/game_fixture.h"
#include "support/question_value.h"
#include "ui/twips.h"

namespace mathdrill::testing {
namespace {

// Fixture for the foundation window. Every helper looks controls up by object name through
// GameTest, so it only works after a mode has been chosen and the window exists.
class FoundationExerciseTest : public GameTest {
protected:
    // ASSERT_NE returns only from this helper, not from the test. Clicking Picture9 is what the
    // tests treat as Start: it enables the answer box and runs Timer3.
    void startFoundation() {
        chooseMode(Mode::Foundation);
        ASSERT_NE(foundation(), nullptr);
        clickMain(QStringLiteral("Picture9"));
    }
    // Label12 holds the answer to the current question. playWith checks it against an independent
    // evaluation of Label8, rounded to a whole number.
    QString expected() { return text(QStringLiteral("Label12")); }
    // Label8 carries the question text even while the label itself stays hidden.
    QString question() { return text(QStringLiteral("Label8")); }
    QString completeLog() { return app().completeWindow()->logText(); }
    QString errorLog() { return app().errorWindow()->logText(); }
    // One right answer by Enter. Every right answer adds 2 to Label11, so 49 calls give 98.
    void answerRight() {
        typeAnswer(expected());
        pressEnter(box("foundation", QStringLiteral("Text1")));
    }
    // Image13 is the star row. The tests expect star 0 to light at score 2 and star i (for i above
    // 0) at score 100 × i.
    bool starVisible(int i) { return !picture("foundation", arrayName("Image13", i))->isHidden(); }
};

// Checks only what choosing the mode sets up. Nothing is started here, so the countdown and the
// question panel are still idle.
TEST_F(FoundationExerciseTest, MainWindowLoadsWithItsDefaults) {
    chooseMode(Mode::Foundation);
    EXPECT_TRUE(form("start")->isHidden());
    ASSERT_NE(foundation(), nullptr);
    EXPECT_EQ(app().currentMode(), Mode::Foundation);
    // Pairs of control name and expected caption. The loop adds the name to each failure so a
    // wrong caption can be identified.
    const std::pair<const char*, const char*> captions[] = {
        {"Label1", "100"},  {"Label2", "00:00:00"},  {"Label3", "00:00:00"}, {"Label4", "00:00:00"},
        {"Label5", "0"},    {"Label6", "0"},         {"Label7", "0"},        {"Label11", "0"},
        {"Label13", "100"}, {"Label15", "00:00:00"}, {"Label17", "0"},       {"Label19", "0"}};
    for (const auto& [name, value] : captions)
        EXPECT_EQ(text(QLatin1String(name)), QLatin1String(value)) << name;
    // The panels hidden before any Start, including Picture19, the question panel that Start
    // shows.
    for (const char* hidden : {"Picture19", "Picture25", "Picture30", "Picture42", "Picture43", "Picture46",
                               "Picture47", "Picture50", "Picture51"})
        EXPECT_TRUE(picture("foundation", QLatin1String(hidden))->isHidden()) << hidden;
    // Before a run only Start (Picture9) can be pressed; Stop (Picture10) is disabled.
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture9"))->isEnabled());
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture10"))->isEnabled());
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture17"))->image(),
              QStringLiteral("stapic/Picture26"));
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture18"))->image(),
              QStringLiteral("stapic/Picture25"));
    // stapic/Picture18 is the selected-radio image. These four radios carry the default
    // selections.
    for (const char* selected : {"Picture1", "Picture4", "Picture28", "Picture45"})
        EXPECT_EQ(picture("foundation", QLatin1String(selected))->image(), QStringLiteral("stapic/Picture18"))
            << selected;
    // Timer1 (60 ms) and Timer2 already run at load. Timer3 (1000 ms, the countdown) and Timer4
    // (200 ms) wait for Start.
    EXPECT_EQ(timer("Timer1")->interval(), 60);
    EXPECT_TRUE(timer("Timer1")->isActive());
    EXPECT_TRUE(timer("Timer2")->isActive());
    EXPECT_FALSE(timer("Timer3")->isActive());
    EXPECT_EQ(timer("Timer3")->interval(), 1000);
    EXPECT_FALSE(timer("Timer4")->isActive());
    EXPECT_EQ(timer("Timer4")->interval(), 200);
    // compWindow is built with the window but kept hidden. List1window also exists from the start.
    EXPECT_NE(form("compWindow"), nullptr);
    EXPECT_TRUE(form("compWindow")->isHidden());
    EXPECT_NE(form("List1window"), nullptr);
}

// Plays one short exercise of four answers, then stops it and checks the counters, the two logs
// and the saved record.
TEST_F(FoundationExerciseTest, AWholeExerciseCountsScoresAndLogsEveryAnswer) {
    startFoundation();
    // Start shows the question panel and stamps Label3 with the fixture clock. Both logs then hold
    // only their headers.
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture19"))->isHidden());
    EXPECT_EQ(text(QStringLiteral("Label3")), QStringLiteral("10:15:35"));
    EXPECT_EQ(completeLog(), QStringLiteral("Complete:"));
    EXPECT_EQ(errorLog(), QStringLiteral("Error:"));
    EXPECT_TRUE(label(QStringLiteral("Label8"))->isHidden());
    EXPECT_TRUE(question().endsWith('='));
    EXPECT_TRUE(box("foundation", QStringLiteral("Text1"))->isEnabled());

    // Right by Enter, then wrong by Enter, then right by OK, then an empty answer by OK.
    const QString q1 = question(), a1 = expected();
    answerRight();
    const QString q2 = question();
    // The expected answer plus one, so this answer can never be right.
    const QString wrong = QString::number(numericReading(expected().toStdString()) + 1);
    typeAnswer(wrong);
    pressEnter(box("foundation", QStringLiteral("Text1")));
    // After a wrong answer, Picture24 shows the face image facepicFrm/Picture1.
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture24"))->image(),
              QStringLiteral("facepicFrm/Picture1"));
    const QString q3 = question(), a3 = expected();
    typeAnswer(a3);
    // Picture20 submits like Enter. The second click below is made with the box left empty, and
    // that empty answer counts as wrong.
    clickMain(QStringLiteral("Picture20"));
    const QString q4 = question();
    clickMain(QStringLiteral("Picture20"));

    // Worked score: right (2), wrong (0), right (2), empty (0), giving Label11 "0". That matches 2
    // × (2 right − 2 wrong). Label5 counts all 4 answers and Label6 the 2 wrong ones.
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("Label6")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("0"));
    // Each log line is the question followed directly by the given answer, with lines joined by
    // CRLF. The empty answer leaves q4 standing alone. The error log holds only the two wrong
    // ones.
    EXPECT_EQ(completeLog(),
              QStringLiteral("Complete:\r\n%1%2\r\n%3%4\r\n%5%6\r\n%7").arg(q1, a1, q2, wrong, q3, a3, q4));
    EXPECT_EQ(errorLog(), QStringLiteral("Error:\r\n%1%2\r\n%3").arg(q2, wrong, q4));
    EXPECT_TRUE(starVisible(0));  // lit at the score 2 and never hidden by a falling score

    // The fixture clock is moved forward and Timer1 is fired by hand. Stop then records that time
    // in Label4 and counts one finished exercise in Label7.
    now_ = QTime(10, 25, 31);
    timer("Timer1")->timeout({});
    clickMain(QStringLiteral("Picture10"));
    EXPECT_EQ(text(QStringLiteral("Label4")), QStringLiteral("10:25:31"));
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("1"));
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture47"))->isHidden());
    // The results panel repeats the start time, stop time, total answers, wrong answers and score
    // of the run just stopped.
    const std::pair<const char*, const char*> results[] = {{"Label15", "10:15:35"},
                                                           {"Label16", "10:25:31"},
                                                           {"Label17", "4"},
                                                           {"Label18", "2"},
                                                           {"Label19", "0"}};
    for (const auto& [name, value] : results)
        EXPECT_EQ(text(QLatin1String(name)), QLatin1String(value)) << name;
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture19"))->isHidden());
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture9"))->isEnabled());
    // The first saved record is the complete log and the error log joined by CRLF.
    EXPECT_EQ(app().records().at(0), completeLog() + QStringLiteral("\r\n") + errorLog());
}

// Checks that typed keys are filtered while pasted text is not.
TEST_F(FoundationExerciseTest, TheAnswerBoxTakesOnlyDigitsBackspaceAndEnter) {
    startFoundation();
    QLineEdit* answer = box("foundation", QStringLiteral("Text1"));
    // Typed keys are filtered, so the letter, the minus sign, the dot and the space are dropped
    // and only "123" remains.
    QTest::keyClicks(answer, QStringLiteral("1a-2. 3"));
    EXPECT_EQ(answer->text(), QStringLiteral("123"));
    QTest::keyClick(answer, Qt::Key_Backspace);
    EXPECT_EQ(answer->text(), QStringLiteral("12"));
    // A pasted text is read with the numeric reading and logged as it stands.
    answer->setText(QStringLiteral("  0%1xyz").arg(expected()));
    const QString q = question();
    const QString pasted = answer->text();
    pressEnter(answer);
    // A score of 2 shows the pasted answer was counted right.
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("2"));
    EXPECT_TRUE(completeLog().endsWith(q + pasted));
}

// Drives the score up in steps of two and checks which stars have lit along the way.
TEST_F(FoundationExerciseTest, StarsLightAtEveryHundredPointsAndStopAtTwoThousand) {
    startFoundation();
    // 49 right answers at 2 points each give 98, one step short of the first hundred.
    for (int i = 0; i < 49; ++i) answerRight();
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("98"));
    EXPECT_FALSE(starVisible(1));
    answerRight();
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("100"));
    EXPECT_TRUE(starVisible(1));
    while (text(QStringLiteral("Label11")) != QStringLiteral("2000")) answerRight();
    EXPECT_TRUE(starVisible(19));  // lit at 1900
    EXPECT_FALSE(starVisible(20));
}

// Counts the countdown's ticks by firing Timer3 by hand.
TEST_F(FoundationExerciseTest, TheCountdownEndsTheExerciseOnIts596thTick) {
    startFoundation();
    auto* bar = picture("foundation", QStringLiteral("Picture46"));
    EXPECT_FALSE(bar->isHidden());
    // The cast relies on foundation() returning the FoundationWindow itself.
    ExerciseLifecycle& lifecycle = static_cast<FoundationWindow*>(foundation())->lifecycle();
    // The countdown bar starts at 135 twips. px converts twips to the pixel width actually set on
    // the widget.
    EXPECT_EQ(lifecycle.countdownBarTwips(), 135);
    EXPECT_EQ(bar->width(), px(135));
    // 595 ticks grow the bar from 135 to 1920 twips. That is 1785 twips, or 3 twips per tick.
    for (int tick = 1; tick <= 595; ++tick) timer("Timer3")->timeout({});
    EXPECT_EQ(lifecycle.countdownBarTwips(), 1920);
    EXPECT_EQ(bar->width(), px(1920));
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture10"))->isEnabled());
    // The 596th tick stops Timer3, disables Stop and counts the finished exercise in Label7. The
    // bar stays shown.
    timer("Timer3")->timeout({});
    EXPECT_FALSE(timer("Timer3")->isActive());
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture10"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("1"));
    EXPECT_FALSE(bar->isHidden());
}

// Checks which settings Start locks and which Stop releases.
TEST_F(FoundationExerciseTest, StartLocksTheSettingsAndStopReleasesThem) {
    startFoundation();
    // During a run every setting radio is disabled, the All button (Picture41) is hidden and the
    // gallery timer is stopped.
    for (const char* name : {"Picture1", "Picture2", "Picture21", "Picture22", "Picture3", "Picture8",
                             "Picture13", "Picture12", "Picture28", "Picture29", "Picture44", "Picture45"})
        EXPECT_FALSE(picture("foundation", QLatin1String(name))->isEnabled()) << name;
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture41"))->isHidden());
    EXPECT_FALSE(timer("Timer2")->isActive());
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture14"))->isEnabled());
    clickMain(QStringLiteral("Picture29"));  // a locked radio gives no click
    // The level stays at 1 because the click reached no handler.
    EXPECT_EQ(number(static_cast<FoundationWindow*>(foundation())->state().level), 1);
    clickMain(QStringLiteral("Picture10"));
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture29"))->isEnabled());
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture41"))->isHidden());
    EXPECT_FALSE(timer("Timer2")->isActive());  // Stop does not restart the gallery
}

// Checks that the menu button tears the exercise down and that choosing the mode again builds a
// fresh one.
TEST_F(FoundationExerciseTest, TheMenuButtonDropsTheExerciseAndAReloadStartsAfresh) {
    // Examination mode shows the Picture43 overlay. A reload in Foundation mode must hide it
    // again.
    chooseMode(Mode::Examination);
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture43"))->isHidden());
    clickMain(QStringLiteral("Picture9"));
    // Picture11 removes the foundation window and compWindow, keeps List1window, and shows the
    // start form again.
    clickMain(QStringLiteral("Picture11"));
    EXPECT_EQ(foundation(), nullptr);
    EXPECT_EQ(form("compWindow"), nullptr);
    EXPECT_NE(form("List1window"), nullptr);
    EXPECT_FALSE(form("start")->isHidden());
    // Processes pending deferred deletions before the window is built again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chooseMode(Mode::Foundation);
    ASSERT_NE(foundation(), nullptr);
    // The new window comes back with default settings: kind 26, limit 100 and no finished
    // exercises.
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture43"))->isHidden());
    auto* w = static_cast<FoundationWindow*>(foundation());
    EXPECT_EQ(number(w->state().questionKind), 26);
    EXPECT_EQ(w->state().numberLimit, 100);
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("0"));
}

}  // namespace
}  // namespace mathdrill::testing

namespace mathdrill::testing {
namespace {

// Fixture that plays 40 questions of a chosen kind and checks every question against its own
// evaluated value.
class ChainedExerciseTest : public GameTest {
protected:
    // Kind 29 has its own button (Picture41). Every other kind is picked in the chooser, whose row
    // kind − 1 selects kind `kind`.
    void playWith(int kind) {
        chooseMode(Mode::Foundation);
        auto* w = static_cast<FoundationWindow*>(foundation());
        if (kind == 29) {
            clickMain(QStringLiteral("Picture41"));
        } else {
            clickMain(QStringLiteral("Picture22"));
            clickMain(arrayName("Picture27", kind - 1));
        }
        ASSERT_EQ(number(w->state().questionKind), kind);
        clickMain(QStringLiteral("Picture9"));
        int right = 0, wrong = 0;
        for (int i = 0; i < 40; ++i) {
            const QString question = text(QStringLiteral("Label8"));
            ASSERT_TRUE(question.endsWith('='));
            // QuestionValue evaluates the question text on its own. This result must agree with
            // Label12.
            const std::optional<double> value = QuestionValue(question.toStdString()).value();
            ASSERT_TRUE(value.has_value()) << question.toStdString();
            const double answer = *value;
            ASSERT_EQ(QString::number(answer, 'f', 0), text(QStringLiteral("Label12")))
                << question.toStdString();
            ASSERT_TRUE(box("foundation", QStringLiteral("Text1"))->isEnabled());
            ASSERT_TRUE(label(QStringLiteral("Label8"))->isHidden());
            // One small-row cell is shown per character, '=' included. For example, "9X9=" shows 4
            // cells.
            int shown = 0;
            for (int cell = 0; cell < 22; ++cell)
                shown += !picture("foundation", arrayName("Picture54", cell))->isHidden();
            ASSERT_EQ(shown, question.size());
            // Under kind 29 the kind changes from question to question, so it is checked only for
            // a fixed kind.
            if (kind != 29) ASSERT_EQ(number(w->state().questionKind), kind);
            // Questions 0, 3, …, 39 are answered wrong. That is 14 wrong and 26 right, so the
            // expected score is 2 × (26 − 14) = 24.
            const bool answerRight = i % 3 != 0;
            typeAnswer(QString::number(answerRight ? answer : answer + 1, 'f', 0));
            pressEnter(box("foundation", QStringLiteral("Text1")));
            (answerRight ? right : wrong) += 1;
        }
        EXPECT_EQ(text(QStringLiteral("Label5")), QString::number(right + wrong));
        EXPECT_EQ(text(QStringLiteral("Label6")), QString::number(wrong));
        EXPECT_EQ(text(QStringLiteral("Label11")), QString::number(2 * (right - wrong)));
    }
};

// Kind 12, All (which mixes the kinds and checks each question by its own answer), and kind 2, whose
// generator locks the answer box and must leave it ready after each question.
class ChainedKindExerciseTest : public ChainedExerciseTest, public ::testing::WithParamInterface<int> {};

// Runs the whole 40-question game for each kind in the list.
TEST_P(ChainedKindExerciseTest, QuestionsAreCheckedRightAndWrong) {
    playWith(GetParam());
}

// Names the cases "Kind12", "Kind29" and "Kind2".
INSTANTIATE_TEST_SUITE_P(Kinds, ChainedKindExerciseTest, ::testing::Values(12, 29, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Kind" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace mathdrill::testing
