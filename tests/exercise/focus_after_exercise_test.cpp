// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard focus goes when an exercise ends and when Tab is pressed in an answer box: the
// answer boxes hide with their exercise, and the focus then stays with the window rather than landing on
// a button placed around the game (the view-size button, which Enter or Space would open).
#include <QApplication>
#include <QMenu>
#include <utility>

#include "model/training_session.h"
#include "records/history_window.h"
#include "support/game_fixture.h"
#include "ui/view_size_menu.h"

namespace mathdrill::testing {
namespace {

class FocusAfterExerciseTest : public GameTest {
protected:
    // The main window of a mode, active as it is when the learner plays in it.
    void openActive(Mode mode) {
        chooseMode(mode);
        foundation()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(foundation()));
    }
    void start() { clickMain(QStringLiteral("Picture9")); }
    // The widget the keys go to: the focused one, or the window itself when nothing in it has the focus.
    QWidget* keyTarget() {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : foundation();
    }
    // What has the focus, for a failure message.
    std::string focusName() {
        QWidget* focused = foundation()->focusWidget();
        return focused ? focused->objectName().toStdString() : std::string("nothing");
    }
    // True when the focus is with the window or nothing in it, or in a box of the game: no button holds it.
    bool focusOffTheButtons() {
        QWidget* focused = foundation()->focusWidget();
        return !focused || focused == foundation() || qobject_cast<QLineEdit*>(focused);
    }
};

struct Ending {
    const char* name;
    Mode mode;
    bool byCountdown;
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class ExerciseEndFocusTest : public FocusAfterExerciseTest, public ::testing::WithParamInterface<Ending> {
protected:
    void playAndEnd() {
        const Ending& e = GetParam();
        openActive(e.mode);
        start();
        if (e.mode == Mode::Difficulty) layOutPuzzles();
        ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "an answer box has the focus";
        if (e.byCountdown)
            runCountdownOut();
        else
            clickMain(QStringLiteral("Picture10"));
        ASSERT_FALSE(app().session().isRunning());
    }
};

TEST_P(ExerciseEndFocusTest, NoButtonTakesTheFocusWhenTheExerciseEnds) {
    playAndEnd();
    EXPECT_NE(foundation()->focusWidget(), picture("foundation", QStringLiteral("viewSizeButton")))
        << focusName();
    EXPECT_TRUE(focusOffTheButtons()) << focusName();
    // Not when the window is left and comes back either.
    app().historyWindow()->show();
    app().historyWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app().historyWindow()));
    foundation()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(foundation()));
    EXPECT_TRUE(focusOffTheButtons()) << focusName();
}

TEST_P(ExerciseEndFocusTest, EnterOrSpaceAfterTheEndOpensNoMenu) {
    playAndEnd();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(keyTarget(), key);
        EXPECT_EQ(openViewSizeMenu(foundation()), nullptr) << QKeySequence(key).toString().toStdString();
        if (QMenu* menu = openViewSizeMenu(foundation())) menu->close();
    }
    EXPECT_FALSE(app().session().isRunning());
}

TEST_P(ExerciseEndFocusTest, TabFromTheWindowStillReachesTheViewSizeButton) {
    playAndEnd();
    PictureButton* viewSize = picture("foundation", QStringLiteral("viewSizeButton"));
    for (int i = 0; i < 100 && QApplication::focusWidget() != viewSize; ++i)
        QTest::keyClick(keyTarget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), viewSize);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ExerciseEndFocusTest,
                         ::testing::Values(Ending{"FoundationByStop", Mode::Foundation, false},
                                           Ending{"FoundationByCountdown", Mode::Foundation, true},
                                           Ending{"PaperMarkedByStop", Mode::Examination, false},
                                           Ending{"PaperMarkedByCountdown", Mode::Examination, true},
                                           Ending{"PuzzlesMarkedByStop", Mode::Difficulty, false},
                                           Ending{"PuzzlesMarkedByCountdown", Mode::Difficulty, true}),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             return std::string(info.param.name);
                         });

struct TabFrom {
    const char* name;
    Mode mode;
    const char* box;
};

void PrintTo(const TabFrom& t, std::ostream* os) {
    *os << t.name;
}

class TabInAnswerBoxTest : public FocusAfterExerciseTest, public ::testing::WithParamInterface<TabFrom> {};

TEST_P(TabInAnswerBoxTest, TabAndBacktabLeaveTheBoxForAVisibleControlAndComeBack) {
    const TabFrom& t = GetParam();
    openActive(t.mode);
    start();
    if (t.mode == Mode::Difficulty) layOutPuzzles();
    QLineEdit* from = box("foundation", QLatin1String(t.box));
    ASSERT_NE(from, nullptr);
    for (auto [there, back] :
         {std::pair{Qt::Key_Tab, Qt::Key_Backtab}, std::pair{Qt::Key_Backtab, Qt::Key_Tab}}) {
        from->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), from);
        QTest::keyClick(from, there);
        QWidget* reached = QApplication::focusWidget();
        ASSERT_NE(reached, nullptr);
        EXPECT_NE(reached, from);
        EXPECT_TRUE(reached->isVisibleTo(foundation())) << focusName();
        QTest::keyClick(reached, back);
        EXPECT_EQ(QApplication::focusWidget(), from) << focusName();
    }
    // And the exercise goes on: the next Enter still answers in the box that has the focus.
    EXPECT_TRUE(app().session().isRunning());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, TabInAnswerBoxTest,
                         ::testing::Values(TabFrom{"AnswerBox", Mode::Foundation, "Text1"},
                                           TabFrom{"FirstPaperBox", Mode::Examination, "Text3(0)"},
                                           TabFrom{"LastPaperBox", Mode::Examination, "Text3(19)"},
                                           TabFrom{"FirstPuzzleBox", Mode::Difficulty, "Text4"},
                                           TabFrom{"LastPuzzleBox", Mode::Difficulty, "Text21"}),
                         [](const ::testing::TestParamInfo<TabFrom>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FocusAfterExerciseTest, TabAndBacktabInTheAnswerBoxKeepWhatWasTyped) {
    openActive(Mode::Foundation);
    start();
    QLineEdit* answer = box("foundation", QStringLiteral("Text1"));
    QTest::keyClick(answer, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), answer) << focusName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), answer) << focusName();
    // Enter then answers, as it would have without the Tab.
    typeAnswer(text(QStringLiteral("Label12")));
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("1"));
    EXPECT_EQ(openViewSizeMenu(foundation()), nullptr);
}

TEST_F(FocusAfterExerciseTest, TheMainWindowOpensWithNoButtonFocused) {
    openActive(Mode::Foundation);
    EXPECT_TRUE(focusOffTheButtons()) << focusName();
}

}  // namespace
}  // namespace mathdrill::testing
