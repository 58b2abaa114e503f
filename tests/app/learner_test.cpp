// SPDX-License-Identifier: GPL-3.0-or-later
// Several children share one computer: the start menu's learner control chooses who plays, adds and renames
// learners, and remembers the choice; each learner's exercises stay their own, and the progress window
// (opened from the start menu or from the results card) shows the learner who plays, on a Qt Charts chart.
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTextLayout>

#include "app/learner_chooser.h"
#include "app/progress_window.h"
#include "model/progress_store.h"
#include "support/data_folder.h"
#include "support/game_fixture.h"
#include "support/raw_settings.h"

namespace mathdrill::testing {
namespace {

void forgetLearner() {
    QSettings settings = gameSettings();
    for (const char* key : {"learner", "learnerName", "learnerColour"}) settings.remove(QLatin1String(key));
}

// A data folder of its own for each test, and no learner remembered from another test.
class LearnerTest : public OwnDataFolderGameTest {
protected:
    void SetUp() override {
        forgetLearner();
        OwnDataFolderGameTest::SetUp();
    }
    void TearDown() override {
        OwnDataFolderGameTest::TearDown();
        forgetLearner();
    }

    QMenu* openLearnerMenu() {
        click("start", QStringLiteral("learnerButton"));
        auto* menu = form("start")->findChild<QMenu*>(QStringLiteral("learnerMenu"));
        EXPECT_TRUE(menu && menu->isVisible());
        return menu;
    }
    // A click on an item of the learner menu, as the learner makes it.
    void chooseFromMenu(const QString& action) {
        QMenu* menu = openLearnerMenu();
        ASSERT_NE(menu, nullptr);
        auto* item = menu->findChild<QAction*>(action);
        ASSERT_NE(item, nullptr) << action.toStdString();
        ASSERT_TRUE(item->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        EXPECT_FALSE(menu->isVisible());
    }
    QLineEdit* nameBox() { return box("start", QStringLiteral("learnerNameBox")); }
    QWidget* namePanel() { return control("start", QStringLiteral("learnerNamePanel")); }
    // New learner..., the name put in the box (as a paste would), then OK.
    void addLearner(const QString& name) {
        chooseFromMenu(QStringLiteral("newLearner"));
        ASSERT_TRUE(namePanel()->isVisible());
        nameBox()->clear();
        nameBox()->insert(name);
        QTest::mouseClick(control<QPushButton>("start", QStringLiteral("learnerNameOk")), Qt::LeftButton);
    }
    // The program closed and started again, with `meanwhile` done between the two.
    void restart(const std::function<void()>& meanwhile = {}) {
        driver_.reset();
        app_.reset();
        GameDriver::settle();
        if (meanwhile) meanwhile();
        app_ = std::make_unique<App>();
        app_->setTimeSource([this] { return now_; });
        driver_ = std::make_unique<GameDriver>(*app_);
        app_->start();
    }
    QString shownName() { return control<QLabel>("start", QStringLiteral("learnerName"))->text(); }

    // A short exercise, and back to the menu.
    void playExercise(Mode mode) {
        playShortExercise(mode);
        clickMain(QStringLiteral("Picture11"));
        GameDriver::settle();
    }
};

TEST_F(LearnerTest, TheFirstStartShowsLearnerWithoutOpeningTheProgressFile) {
    EXPECT_EQ(shownName(), QStringLiteral("Learner"));
    EXPECT_EQ(control<QLabel>("start", QStringLiteral("learnerName"))->textFormat(), Qt::PlainText);
    EXPECT_FALSE(QFile::exists(ProgressStore::defaultFilePath()));
    QMenu* menu = openLearnerMenu();  // the menu opens the store
    ASSERT_NE(menu, nullptr);
    auto* first = menu->findChild<QAction*>(QStringLiteral("learner1"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isChecked());
    EXPECT_TRUE(QFile::exists(ProgressStore::defaultFilePath()));
}

TEST_F(LearnerTest, TwoLearnersRecordsStayApart) {
    addLearner(QStringLiteral("Ben"));
    EXPECT_FALSE(namePanel()->isVisible());
    EXPECT_EQ(shownName(), QStringLiteral("Ben"));
    playExercise(Mode::Foundation);
    chooseFromMenu(QStringLiteral("learner1"));
    EXPECT_EQ(shownName(), QStringLiteral("Learner"));
    playExercise(Mode::Examination);
    playExercise(Mode::Difficulty);
    const auto kept = progressFileRows(QStringLiteral(
        "SELECT l.name, group_concat(e.mode) FROM exercises e JOIN learners l ON l.id = e.learner "
        "GROUP BY l.id ORDER BY l.id"));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], (QStringList{QStringLiteral("Learner"), QStringLiteral("2,3")}));
    EXPECT_EQ(kept[1], (QStringList{QStringLiteral("Ben"), QStringLiteral("1")}));

    // The progress window shows the learner who plays, and follows a change of learner.
    click("start", QStringLiteral("progressButton"));
    auto* window = qobject_cast<ProgressWindow*>(form("progressWindow"));
    ASSERT_NE(window, nullptr);
    auto* chart = window->findChild<ProgressChart*>(QStringLiteral("progressChart"));
    auto* title = window->findChild<QLabel*>(QStringLiteral("progressTitle"));
    EXPECT_TRUE(title->text().contains(QLatin1String("Learner")));
    EXPECT_EQ(chart->mode(), 3);  // the puzzles, played last
    EXPECT_EQ(chart->points().size(), 1u);
    chooseFromMenu(QStringLiteral("learner2"));
    EXPECT_TRUE(title->text().contains(QLatin1String("Ben")));
    EXPECT_EQ(chart->mode(), 1);
    EXPECT_EQ(chart->scorePoints().size(), 1);
}

TEST_F(LearnerTest, TheChosenLearnerSurvivesARestart) {
    addLearner(QStringLiteral("Ben"));
    restart();
    EXPECT_EQ(shownName(), QStringLiteral("Ben"));  // before the store is opened
    playExercise(Mode::Foundation);
    EXPECT_EQ(progressFileRows(
                  QStringLiteral("SELECT l.name FROM exercises e JOIN learners l ON l.id = e.learner")),
              (std::vector<QStringList>{{QStringLiteral("Ben")}}));
}

// A remembered id that is not a learner of the file falls back to the first learner, silently.
TEST_F(LearnerTest, AStaleOrNonsenseRememberedLearnerFallsBackToTheFirst) {
    for (const char* remembered : {"2", "99", "-1", "0", "abc", "1e3", ""}) {
        SCOPED_TRACE(remembered);
        restart(
            [remembered] { gameSettings().setValue(QStringLiteral("learner"), QLatin1String(remembered)); });
        EXPECT_EQ(app().learnerId(), 1);
        EXPECT_EQ(app().learnerName(), QStringLiteral("Learner"));
    }
    playExercise(Mode::Foundation);
    EXPECT_EQ(progressFileRows(QStringLiteral("SELECT learner FROM exercises")),
              (std::vector<QStringList>{{"1"}}));
}

struct OddName {
    const char* what;
    QString name;
};

class OddNameTest : public LearnerTest, public ::testing::WithParamInterface<OddName> {};

TEST_P(OddNameTest, IsStoredExactlyAndShownAsPlainTextThatFits) {
    const QString name = GetParam().name;
    addLearner(name);
    ASSERT_FALSE(namePanel()->isVisible());
    EXPECT_EQ(progressFileRows(QStringLiteral("SELECT name FROM learners WHERE id = 2")),
              (std::vector<QStringList>{{name}}));
    EXPECT_EQ(progressFileRows(QStringLiteral("SELECT count(*) FROM learners")),
              (std::vector<QStringList>{{"2"}}));

    auto* shown = control<QLabel>("start", QStringLiteral("learnerName"));
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
    EXPECT_LE(QFontMetrics(shown->font()).horizontalAdvance(shown->text()), shown->width());
    EXPECT_TRUE(name.startsWith(shown->text()) || shown->text().endsWith(QChar(0x2026)))
        << shown->text().toStdString();
    // The tooltip is text, never markup of the child's making.
    EXPECT_FALSE(picture("start", QStringLiteral("learnerButton"))->toolTip().contains(QLatin1String("<b>")));

    QMenu* menu = openLearnerMenu();
    auto* item = menu->findChild<QAction*>(QStringLiteral("learner2"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isChecked());
    // The menu shows the name isolated from the text around it (U+2068 ... U+2069).
    const QString shownInMenu = QString(item->text()).replace(QLatin1String("&&"), QLatin1String("&"));
    EXPECT_TRUE(shownInMenu.startsWith(QChar(0x2068)) && shownInMenu.endsWith(QChar(0x2069)));
    EXPECT_EQ(shownInMenu.mid(1, shownInMenu.size() - 2).left(20), name.left(20));
    menu->close();

    click("start", QStringLiteral("progressButton"));
    auto* title = form("progressWindow")->findChild<QLabel*>(QStringLiteral("progressTitle"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->width());
}

INSTANTIATE_TEST_SUITE_P(Names, OddNameTest,
                         ::testing::Values(OddName{"long", QString(500, QLatin1Char('w'))},
                                           OddName{"quotes",
                                                   QStringLiteral("Robert'); DROP TABLE learners;--\"")},
                                           OddName{"emoji", QStringLiteral("Fox \U0001F98A\U0001F600")},
                                           OddName{"rtl", QStringLiteral("\u0645\u0631\u064A\u0645")},
                                           OddName{"markup", QStringLiteral("<b>Bold</b> <img src=x>")},
                                           OddName{"ampersand", QStringLiteral("Tom & Jerry")}),
                         [](const auto& info) { return std::string(info.param.what); });

// Whether the characters of `text` from `from` on are laid out left to right, each right of the one before.
bool laidOutInOrder(const QString& text, qsizetype from) {
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    for (qsizetype i = from; i + 1 < text.size(); ++i)
        if (line.cursorToX(static_cast<int>(i)) >= line.cursorToX(static_cast<int>(i + 1))) return false;
    return true;
}

// A name's direction marks (U+202E) reorder at most the name itself: the sentence, menu and title it
// stands in keep their order, even when the name tries to close its isolate early. It is stored as typed.
TEST_F(LearnerTest, ANameWithDirectionMarksCannotReorderTheTextAroundIt) {
    const QString name = QStringLiteral("\u202Eevil\u2069\u202Ewolf");
    const QString isolated = QStringLiteral("\u2068\u202Eevil\u202Ewolf\u2069");
    EXPECT_EQ(isolatedName(name), isolated);
    // Text after the name keeps its order only when the name is isolated.
    const QString after = QStringLiteral(" plays today");
    EXPECT_FALSE(laidOutInOrder(QStringLiteral("Who: ") + name + after, 5 + name.size() + 1));
    EXPECT_TRUE(laidOutInOrder(QStringLiteral("Who: ") + isolated + after, 5 + isolated.size() + 1));

    addLearner(name);
    ASSERT_FALSE(namePanel()->isVisible());
    EXPECT_EQ(progressFileRows(QStringLiteral("SELECT name FROM learners WHERE id = 2")),
              (std::vector<QStringList>{{name}}));
    EXPECT_EQ(app().learnerName(), name);
    const PictureButton* button = picture("start", QStringLiteral("learnerButton"));
    EXPECT_TRUE(button->accessibleName().endsWith(isolated)) << button->accessibleName().toStdString();
    EXPECT_TRUE(button->toolTip().contains(isolated));

    QMenu* menu = openLearnerMenu();
    auto* item = menu->findChild<QAction*>(QStringLiteral("learner2"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), isolated);
    menu->close();

    click("start", QStringLiteral("progressButton"));
    QWidget* window = form("progressWindow");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("My progress: ") + isolated);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("progressTitle"))->text(),
              QStringLiteral("My progress: ") + isolated);
}

TEST_F(LearnerTest, AnEmptyNameIsRefusedKindlyAndTheNameIsKept) {
    for (const QString& empty : {QString(), QStringLiteral("   ")}) {
        addLearner(empty);
        EXPECT_TRUE(namePanel()->isVisible());
        auto* note = control<QLabel>("start", QStringLiteral("learnerNameNote"));
        EXPECT_TRUE(note->isVisible());
        EXPECT_FALSE(note->text().isEmpty());
        QTest::keyClick(nameBox(), Qt::Key_Escape);
        EXPECT_FALSE(namePanel()->isVisible());
    }
    EXPECT_EQ(progressFileRows(QStringLiteral("SELECT name FROM learners")),
              (std::vector<QStringList>{{"Learner"}}));

    chooseFromMenu(QStringLiteral("renameLearner"));
    nameBox()->clear();
    QTest::keyClick(nameBox(), Qt::Key_Return);
    EXPECT_TRUE(namePanel()->isVisible());
    QTest::keyClicks(nameBox(), QStringLiteral("Mia"));
    QTest::keyClick(nameBox(), Qt::Key_Return);
    EXPECT_FALSE(namePanel()->isVisible());
    EXPECT_EQ(shownName(), QStringLiteral("Mia"));
    EXPECT_EQ(progressFileRows(QStringLiteral("SELECT name FROM learners")),
              (std::vector<QStringList>{{"Mia"}}));
}

TEST_F(LearnerTest, TheNamePanelClosingLeavesTheFocusWithTheMenuNotAnAddedButton) {
    QWidget* start = form("start");
    start->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));
    chooseFromMenu(QStringLiteral("renameLearner"));
    nameBox()->setFocus();
    ASSERT_TRUE(nameBox()->hasFocus());
    QTest::keyClick(nameBox(), Qt::Key_Escape);
    ASSERT_FALSE(namePanel()->isVisible());
    // The panel hid with the focus inside: the window keeps it, so Enter opens no view-size menu.
    EXPECT_EQ(start->focusWidget(), start);
}

TEST_F(LearnerTest, TheResultsCardOpensTheProgressWindowAndStaysOpen) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture9"));
    typeAnswer(QStringLiteral("1"));
    pressEnter(box("foundation", QStringLiteral("Text1")));
    clickMain(QStringLiteral("Picture10"));
    ASSERT_TRUE(picture("foundation", QStringLiteral("Picture47"))->isVisible());
    EXPECT_EQ(form("progressWindow"), nullptr);
    clickMain(QStringLiteral("resultsProgressButton"));
    QWidget* window = form("progressWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture47"))->isVisible());
    EXPECT_EQ(window->findChild<ProgressChart*>(QStringLiteral("progressChart"))->scorePoints().size(), 1);
}

// A prepared file: three Foundation exercises (one with nothing answered), then two papers, the latest.
class ChartTest : public LearnerTest {
protected:
    void SetUp() override {
        LearnerTest::SetUp();
        ProgressStore store(ProgressStore::defaultFilePath());
        ASSERT_TRUE(store.isAvailable());
        std::vector<ExerciseOutcome> outcomes;
        const QDate today = QDate::currentDate();
        const struct {
            int mode, daysAgo, answered, wrong;
        } exercises[] = {{1, 40, 2, 1}, {1, 20, 0, 0}, {1, 10, 2, 0}, {2, 5, 2, 2}, {2, 1, 2, 0}};
        for (const auto& e : exercises) {
            ExerciseOutcome o;
            o.mode = static_cast<Mode>(e.mode);
            o.kind = QuestionKind::AdditionSubtraction;
            o.limit = 100;
            o.date = today.addDays(-e.daysAgo).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
            o.startTime = "10:00:00";
            o.endTime = "10:05:00";
            for (int i = 0; i < e.answered; ++i)
                o.items.push_back({"7+8=", i < e.wrong ? "1" : "15", "15", i >= e.wrong, 2000});
            o.answered = e.answered;
            o.wrong = e.wrong;
            o.score = 2 * (e.answered - 2 * e.wrong);
            outcomes.push_back(o);
        }
        ASSERT_EQ(store.recordAll(store.learners().front().id, outcomes),
                  ProgressStore::RecordResult::Stored);
    }
    ProgressChart* openChart() {
        click("start", QStringLiteral("progressButton"));
        return form("progressWindow")->findChild<ProgressChart*>(QStringLiteral("progressChart"));
    }
};

TEST_F(ChartTest, TheChartHasAPointPerExerciseOfTheModeShown) {
    ProgressChart* chart = openChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->mode(), 2);  // the mode of the latest exercise
    ASSERT_EQ(chart->scorePoints().size(), 2);
    EXPECT_EQ(chart->scorePoints()[0].y(), -4);
    EXPECT_EQ(chart->sharePoints()[0].y(), 0);
    EXPECT_EQ(chart->sharePoints()[1].y(), 100);
    EXPECT_LT(chart->scorePoints()[0].x(), chart->scorePoints()[1].x());

    QTest::mouseClick(chart->findChild<QPushButton*>(QStringLiteral("chartMode1")), Qt::LeftButton);
    EXPECT_EQ(chart->mode(), 1);
    // The exercise with nothing answered is kept in the history but not charted.
    EXPECT_EQ(chart->scorePoints().size(), 2);
    EXPECT_EQ(chart->sharePoints().size(), 2);
    for (const QString& title : chart->axisTitles()) EXPECT_FALSE(title.isEmpty());
    // The mode chosen stays when the window reads the store again.
    qobject_cast<ProgressWindow*>(form("progressWindow"))->refresh();
    EXPECT_EQ(chart->mode(), 1);
}

// Ten years of daily practice draw as a few points per column of pixels, with the same shape: the first
// and the last exercise, the lowest and the highest score are all drawn.
TEST(ProgressChartTest, YearsOfExercisesAreThinnedToColumnsKeepingTheirShape) {
    std::array<std::vector<ExercisePoint>, ProgressChart::kModes> byMode;
    const QDate first(2015, 1, 1);
    for (int i = 0; i < 20000; ++i) {
        ExercisePoint point;
        point.exercise = i + 1;
        point.date = first.addDays(i / 5);
        point.start = QTime(8 + i % 5, 0);
        point.score = i == 7777 ? -300 : i == 12345 ? 500 : (i * 37) % 120;
        point.answered = 10;
        point.shareRight = 0.5;
        byMode[0].push_back(point);
    }
    ProgressChart chart;
    chart.setSeries(byMode);
    const QList<QPointF> drawn = chart.scorePoints();
    EXPECT_LT(drawn.size(), 4000);
    EXPECT_GT(drawn.size(), 800);
    double lowest = 0;
    double highest = 0;
    for (const QPointF& p : drawn) {
        lowest = std::min(lowest, p.y());
        highest = std::max(highest, p.y());
    }
    EXPECT_EQ(lowest, -300);
    EXPECT_EQ(highest, 500);
    EXPECT_EQ(drawn.front().y(), 0);
    EXPECT_EQ(drawn.back().y(), (19999 * 37) % 120);
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end(),
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
    EXPECT_EQ(chart.points().size(), 20000u);
}

TEST_F(ChartTest, ALearnerWithNoExerciseSeesAnEmptyChartThatSaysSo) {
    addLearner(QStringLiteral("Ben"));
    ProgressChart* chart = openChart();
    EXPECT_TRUE(chart->scorePoints().isEmpty());
    EXPECT_FALSE(chart->findChild<QLabel*>(QStringLiteral("chartEmpty"))->isHidden());
}

}  // namespace
}  // namespace mathdrill::testing
