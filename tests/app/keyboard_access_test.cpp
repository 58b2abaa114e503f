// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard access: the start menu by the arrow keys and Enter, the main window's Start, Stop and record
// windows by function keys that typing an answer never presses, and a visible ring where the focus is.
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeySequence>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app/start_window.h"
#include "model/training_session.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

// Shared fixture for the keyboard tests. press sends one key press and release through QTest, and
// running asks the session whether an exercise is in progress.
class KeyboardAccessTest : public GameTest {
protected:
    QWidget* start() { return form("start"); }
    void press(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }
    bool running() { return app().session().isRunning(); }
};

// One start-menu case: keys sent in order, where all but the last only move the highlight, plus
// the option that must be lit and then chosen.
struct MenuKeysRow {
    const char* name;
    std::vector<Qt::Key> keys;  // the last one chooses
    // Indexes the test's modes array as option - 1: 1 Foundation, 2 Examination, 3 Difficulty, 4
    // Help. The fifth picture is never chosen here.
    int option;                 // the option chosen, 1 to 4
};

// Lets gtest show the case name instead of the struct's bytes.
void PrintTo(const MenuKeysRow& row, std::ostream* os) {
    *os << row.name;
}

class StartMenuKeysTest : public KeyboardAccessTest, public ::testing::WithParamInterface<MenuKeysRow> {};

// Sends all keys but the last and checks the highlight: option n shows stapic/Picture(2n) when lit
// and Picture(2n-1) otherwise, so option 3 lit shows Picture6. It then sends the last key and
// checks the chosen mode and window.
TEST_P(StartMenuKeysTest, ArrowKeysLightAnOptionAndEnterOrSpaceChoosesIt) {
    const MenuKeysRow& row = GetParam();
    // i + 1 < size stops before the last key without the size() - 1 wrap that an empty vector
    // would cause.
    for (std::size_t i = 0; i + 1 < row.keys.size(); ++i) press(start(), row.keys[i]);
    // The option about to be chosen shows its highlight image, the others their normal one.
    for (int option = 1; option <= 5; ++option)
        EXPECT_EQ(picture("start", QStringLiteral("Picture%1").arg(option))->image(),
                  QStringLiteral("stapic/Picture%1").arg(option == row.option ? 2 * option : 2 * option - 1))
            << option;
    press(start(), row.keys.back());
    // Indexed by row.option - 1, so option 4 gives Help.
    const Mode modes[] = {Mode::Foundation, Mode::Examination, Mode::Difficulty, Mode::Help};
    EXPECT_EQ(app().currentMode(), modes[row.option - 1]);
    EXPECT_TRUE(start()->isHidden());
    // Help opens helpfrm; the other three options open the foundation form.
    EXPECT_NE(form(row.option == 4 ? "helpfrm" : "foundation"), nullptr);
}

// Down and Right move forward, Up and Left move back, and Return, Enter and Space all choose. For
// example, DownDownReturn lights 1, then 2, and Enter chooses 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, StartMenuKeysTest,
    ::testing::Values(
        MenuKeysRow{"DownEnter", {Qt::Key_Down, Qt::Key_Return}, 1},
        MenuKeysRow{"DownDownReturn", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter}, 2},
        MenuKeysRow{"RightRightRightSpace", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}, 3},
        // Up from nothing lights the last option (Exit); up again, Help.
        MenuKeysRow{"UpUpEnter", {Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}, 4},
        // Past the last option, round to the first.
        MenuKeysRow{"UpDownEnter", {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return}, 1},
        MenuKeysRow{"DownLeftLeftLeftEnter", {Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Return}, 4}),
    [](const ::testing::TestParamInfo<MenuKeysRow>& info) { return std::string(info.param.name); });

// With no option lit, Return leaves the menu shown and opens no foundation form.
TEST_F(KeyboardAccessTest, EnterWithNoOptionLitChoosesNothing) {
    press(start(), Qt::Key_Return);
    EXPECT_TRUE(start()->isVisible());
    EXPECT_EQ(foundation(), nullptr);
}

// Starts at Picture1 and records up to twelve tab stops. Each listed name must be among them, in
// any order. The loop also ends if focus leaves the window.
TEST_F(KeyboardAccessTest, TabReachesTheOptionsAndTheAddedButtons) {
    start()->activateWindow();
    // Waits for the window to become active so that focus changes and key events take effect in
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(start()));
    picture("start", QStringLiteral("Picture1"))->setFocus(Qt::TabFocusReason);
    std::vector<QString> reached;
    // Twelve stops exceed the seven names required, leaving room for other focusable controls.
    for (int i = 0; i < 12 && start()->focusWidget(); ++i) {
        reached.push_back(start()->focusWidget()->objectName());
        press(start()->focusWidget(), Qt::Key_Tab);
    }
    for (const char* name :
         {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "progressButton", "viewSizeButton"})
        EXPECT_NE(std::find(reached.begin(), reached.end(), QLatin1String(name)), reached.end()) << name;
}

// Sends FocusIn by hand, since setFocus does not deliver it while the window is inactive. Option 2
// must then show its lit image Picture4 (2 × 2), and Return on it must choose Examination.
TEST_F(KeyboardAccessTest, AnOptionReachedByTabLightsUpAndEnterOnItChoosesIt) {
    PictureButton* exam = picture("start", QStringLiteral("Picture2"));
    exam->setFocus(Qt::TabFocusReason);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(exam, &in);
    EXPECT_EQ(exam->image(), QStringLiteral("stapic/Picture4"));
    press(exam, Qt::Key_Return);
    EXPECT_EQ(app().currentMode(), Mode::Examination);
}

// Grabs the button before and after it takes tab focus; differing images show that a ring is
// drawn. Any changed pixel passes.
TEST_F(KeyboardAccessTest, APictureButtonWithTheKeyboardFocusShowsARing) {
    start()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(start()));
    PictureButton* button = picture("start", QStringLiteral("viewSizeButton"));
    const QImage without = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    const QImage with = button->grab().toImage();
    EXPECT_NE(with, without);
}

// One record-window case: its key, its button on the foundation form, and the form name of the
// window it opens.
struct MainKeyRow {
    const char* name;
    Qt::Key key;
    const char* button;
    const char* window;  // the record window it shows, or nullptr
};

void PrintTo(const MainKeyRow& row, std::ostream* os) {
    *os << row.name;
}

class MainWindowKeysTest : public KeyboardAccessTest, public ::testing::WithParamInterface<MainKeyRow> {};

// Checks the button's shortcut and that its tooltip ends with the key in native text, e.g. "(F7)".
// Then, during an exercise, the key sent to the answer box must open the window and switch the
// button's image.
TEST_P(MainWindowKeysTest, EachRecordWindowHasAKeyNamedInItsButtonsTooltip) {
    const MainKeyRow& row = GetParam();
    chooseMode(Mode::Foundation);
    PictureButton* button = picture("foundation", QLatin1String(row.button));
    EXPECT_EQ(button->keyboardShortcut(), QKeySequence(row.key));
    EXPECT_TRUE(button->toolTipWithShortcut().endsWith(
        QStringLiteral("(%1)").arg(QKeySequence(row.key).toString(QKeySequence::NativeText))));
    // From the answer box too, while an exercise runs.
    clickMain(QStringLiteral("Picture9"));
    // The key is sent to the answer box, not the form, so it must work while typing has focus.
    press(box("foundation", QStringLiteral("Text1")), row.key);
    ASSERT_NE(form(row.window), nullptr);
    EXPECT_TRUE(form(row.window)->isVisible());
    EXPECT_EQ(button->image(), QStringLiteral("stapic/Picture19"));  // the button shows its window open
}

// F7, F8 and F9 map to Picture14, Picture15 and Picture16 and their record windows.
INSTANTIATE_TEST_SUITE_P(RecordWindows, MainWindowKeysTest,
                         ::testing::Values(MainKeyRow{"CompleteLog", Qt::Key_F7, "Picture14", "compWindow"},
                                           MainKeyRow{"ErrorLog", Qt::Key_F8, "Picture15", "Errorwindow"},
                                           MainKeyRow{"History", Qt::Key_F9, "Picture16", "List1window"}),
                         [](const ::testing::TestParamInfo<MainKeyRow>& info) {
                             return std::string(info.param.name);
                         });

// F5 starts and F6 stops the exercise. Both work from the answer box, while Enter there still
// confirms an answer.
TEST_F(KeyboardAccessTest, StartAndStopHaveKeysThatWorkFromTheAnswerBox) {
    chooseMode(Mode::Foundation);
    press(foundation(), Qt::Key_F5);
    ASSERT_TRUE(running());
    QLineEdit* answer = box("foundation", QStringLiteral("Text1"));
    // Enter still confirms the answer.
    typeAnswer(text(QStringLiteral("Label12")));
    pressEnter(answer);
    // One confirmed answer must make Label5 read 1, showing Enter was not taken by a shortcut.
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("1"));
    press(answer, Qt::Key_F6);
    EXPECT_FALSE(running());
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture47"))->isVisible());  // the results card
    // Stop's key does nothing while no exercise runs; Start's key starts the next one.
    press(foundation(), Qt::Key_F6);
    EXPECT_FALSE(running());
    press(foundation(), Qt::Key_F5);
    EXPECT_TRUE(running());
}

// Everything a learner may type: the digits and signs of answers, and every printable character.
QString everythingTypeable() {
    // Digits, minus and point first, then every character from space (32) to tilde (126): 12 + 95
    // = 107 characters.
    QString text = QStringLiteral("0123456789-.");
    // The loop ends at '~' (126), below char's maximum, so ++c never overflows.
    for (char c = ' '; c <= '~'; ++c) text += QLatin1Char(c);
    return text;
}

// Sends every typeable character plus Backspace during a running exercise. The exercise must keep
// running, no record window may open, and Label5 must stay 0, so no key acted as Enter or a
// shortcut.
TEST_F(KeyboardAccessTest, TypingInTheAnswerBoxNeverPressesAButton) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture9"));
    QTest::keyClicks(box("foundation", QStringLiteral("Text1")), everythingTypeable());
    QTest::keyClick(box("foundation", QStringLiteral("Text1")), Qt::Key_Backspace);
    EXPECT_TRUE(running());
    for (const char* window : {"compWindow", "Errorwindow", "List1window"})
        EXPECT_FALSE(form(window)->isVisible()) << window;
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("0"));
}

// The same check for the Difficulty mode's two puzzle boxes, once layOutPuzzles has placed them.
TEST_F(KeyboardAccessTest, TypingInThePuzzleBoxesNeverPressesAButton) {
    chooseMode(Mode::Difficulty);
    press(foundation(), Qt::Key_F5);
    ASSERT_TRUE(running());
    layOutPuzzles();
    for (const char* name : {"Text4", "Text5"}) {
        QLineEdit* puzzleBox = box("foundation", QLatin1String(name));
        ASSERT_NE(puzzleBox, nullptr) << name;
        QTest::keyClicks(puzzleBox, everythingTypeable());
    }
    EXPECT_TRUE(running());
    for (const char* window : {"compWindow", "Errorwindow", "List1window"})
        EXPECT_FALSE(form(window)->isVisible()) << window;
}

}  // namespace
}  // namespace mathdrill::testing
