// SPDX-License-Identifier: GPL-3.0-or-later
// Answer boxes take only what typing could put there, whichever way the text comes in, and a box the
// learner cannot see takes nothing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>

#include "support/text_arrival.h"
#include "ui/key_filter.h"

namespace mathdrill::testing {
namespace {

using Accepts = KeyFilter::Accepts;

// A window with one answer box, its filter and a count of what reached the handler.
class AnswerBoxInputTest : public ::testing::Test {
protected:
    // Builds a fresh window with one 200 by 30 box on each call. Calling it again replaces
    // window_, and deleting the old window deletes its box too, so each turn of the full-box loop
    // starts with a clean box.
    void makeBox(Accepts accepts) {
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 100);
        box_ = new QLineEdit(window_.get());
        box_->setGeometry(10, 10, 200, 30);
        // The handler counts every code it is given. In a Digits box it returns 0 for any code
        // that isDigitBackspaceOrEnter rejects, and it returns every other code unchanged.
        // keyPresses_ lets UnusableBoxTest show that nothing reached it.
        KeyFilter::install(box_, accepts, [this, accepts](int code) {
            ++keyPresses_;
            if (accepts == Accepts::Digits && !KeyFilter::isDigitBackspaceOrEnter(code)) return 0;
            return code;
        });
        window_->show();
        box_->setFocus();
    }

    std::unique_ptr<QWidget> window_;
    QLineEdit* box_ = nullptr;
    int keyPresses_ = 0;
};

// One way in for text: a name for the case label, and the text_arrival.h helper that delivers the
// text.
struct Route {
    const char* name;
    std::function<void(QLineEdit*, const QString&)> put;
};

const Route kRoutes[] = {
    {"Paste", pasteFromClipboard},
    {"ShiftInsert", pasteByShiftInsert},
    {"InputMethod", composeByInputMethod},
    {"Drop", dropOnto},
};

// One case: the route, the box kind, the text typed beforehand, the text arriving by the route,
// and the text the box must hold afterwards.
struct Arrival {
    Route route;
    Accepts accepts;
    const char* already;  // in the box before
    const char* arriving;
    const char* kept;
};

// Lets gtest print a failing case as its route and arriving text instead of raw bytes.
void PrintTo(const Arrival& a, std::ostream* os) {
    *os << a.route.name << " " << a.arriving;
}

// Every route gets the same seven rows, 28 cases in all, and each row must end the same whichever
// way the text came.
std::vector<Arrival> arrivals() {
    std::vector<Arrival> rows;
    for (const Route& r : kRoutes) {
        // A line break would forge a log line of its own; a long text would slow every check and save.
        rows.push_back({r, Accepts::Digits, "", "5\r\n3+4=7", "5347"});
        // The box already holds 1, so of -2.5 x only the 2 and the 5 are kept, after the 1; the
        // minus, point, space and x are dropped.
        rows.push_back({r, Accepts::Digits, "1", "-2.5 x", "125"});
        // Nine digits arrive but only 12345678 stays, so the rows expect the box to stop at eight
        // characters, as the eleven letters below also show.
        rows.push_back({r, Accepts::Digits, "", "1 2 3 4 5 6 7 8 9", "12345678"});
        rows.push_back({r, Accepts::Digits, "", "\u0662\uff13", ""});  // digits of other scripts read as 0
        // A box that takes any character still drops the carriage return and the line feed, but
        // keeps the brackets and both spaces.
        rows.push_back({r, Accepts::AnyCharacter, "", "7\r\n(2)  1", "7(2)  1"});
        rows.push_back({r, Accepts::AnyCharacter, "-", "7.5\t\u2028x", "-7.5x"});
        rows.push_back({r, Accepts::AnyCharacter, "", "abcdefghijk", "abcdefgh"});
    }
    return rows;
}

class TextArrivalTest : public AnswerBoxInputTest, public ::testing::WithParamInterface<Arrival> {};

// The earlier text is typed key by key first, so the arriving text lands after it.
TEST_P(TextArrivalTest, TheBoxKeepsOnlyWhatTypingCouldHaveGiven) {
    const Arrival& a = GetParam();
    makeBox(a.accepts);
    QTest::keyClicks(box_, QString::fromUtf8(a.already));
    a.route.put(box_, QString::fromUtf8(a.arriving));
    EXPECT_EQ(box_->text(), QString::fromUtf8(a.kept));
}

// Names run like Paste_Digits_0. The index counts across all 28 rows, so names stay distinct
// although each route repeats each box kind; the first ShiftInsert row, for example, is
// ShiftInsert_Digits_7.
INSTANTIATE_TEST_SUITE_P(EveryWayIn, TextArrivalTest, ::testing::ValuesIn(arrivals()),
                         [](const ::testing::TestParamInfo<Arrival>& info) {
                             return std::string(info.param.route.name) +
                                    (info.param.accepts == Accepts::Digits ? "_Digits_" : "_Any_") +
                                    std::to_string(info.index);
                         });

// 32767 nines pasted at once must still leave exactly kMaxLength of them.
TEST_F(AnswerBoxInputTest, AHugePasteLeavesNoMoreThanTheBoxTakes) {
    makeBox(Accepts::Digits);
    pasteFromClipboard(box_, QString(32767, QLatin1Char('9')));
    EXPECT_EQ(box_->text(), QString(KeyFilter::kMaxLength, QLatin1Char('9')));
}

// With 12 in the box and the cursor between the two digits, pasting a3b keeps only the 3, giving
// 132, and the cursor must sit at 2, right after the 3.
TEST_F(AnswerBoxInputTest, TheCursorStaysAfterWhatWasPastedAndKept) {
    makeBox(Accepts::Digits);
    QTest::keyClicks(box_, QStringLiteral("12"));
    box_->setCursorPosition(1);
    pasteFromClipboard(box_, QStringLiteral("a3b"));
    EXPECT_EQ(box_->text(), QStringLiteral("132"));
    EXPECT_EQ(box_->cursorPosition(), 2);
}

// For each kind: two keys beyond a full box are dropped, a 7 typed over a one-character selection
// still replaces it, and Backspace then removes that 7, leaving kMaxLength minus one characters.
TEST_F(AnswerBoxInputTest, AFullBoxTakesNoMoreKeysButStillReplacesASelectionAndTakesShortcuts) {
    for (const Accepts accepts : {Accepts::Digits, Accepts::AnyCharacter}) {
        makeBox(accepts);
        const QString full(KeyFilter::kMaxLength, QLatin1Char('4'));
        QTest::keyClicks(box_, full + QStringLiteral("56"));
        EXPECT_EQ(box_->text(), full);
        box_->setSelection(0, 1);
        QTest::keyClick(box_, Qt::Key_7);
        EXPECT_EQ(box_->text(), QStringLiteral("7") + full.mid(1));
        QTest::keyClick(box_, Qt::Key_Backspace);
        EXPECT_EQ(box_->text().size(), KeyFilter::kMaxLength - 1);
    }
    // A shortcut is not typing: it still works in a full box that takes letters.
    QTest::keyClicks(box_, QStringLiteral("x"));
    // The x typed above filled the last place again, so Ctrl+A selecting all kMaxLength characters
    // shows that the shortcut got through a full box.
    QTest::keyClick(box_, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box_->selectedText().size(), KeyFilter::kMaxLength);
}

TEST_F(AnswerBoxInputTest, TheProgramsOwnTextIsLeftAsItIs) {
    // Only the learner's edits are cut down; what the program writes stays whole.
    makeBox(Accepts::Digits);
    // setText puts a space and letters into a Digits box, and the test expects all of them to
    // stay.
    box_->setText(QStringLiteral(" 45 apples"));
    EXPECT_EQ(box_->text(), QStringLiteral(" 45 apples"));
}

// One way to make the box unusable, given the box and the panel that holds it; name labels the
// case.
struct Unusable {
    const char* name;
    std::function<void(QWidget* box, QWidget* holder)> make;
};

class UnusableBoxTest : public AnswerBoxInputTest, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableBoxTest, TakesNoKeyAndNoComposedText) {
    makeBox(Accepts::Digits);
    auto* holder = new QWidget(window_.get());
    // Reparenting hides a widget in Qt, hence the show calls that follow.
    box_->setParent(holder);
    holder->show();
    box_->show();
    QTest::keyClicks(box_, QStringLiteral("12"));
    GetParam().make(box_, holder);
    // Zeroed after 12 was typed while the box was still usable, so only what comes after counts.
    keyPresses_ = 0;

    QTest::keyClicks(box_, QStringLiteral("5"));
    QTest::keyClick(box_, Qt::Key_Return);
    QTest::keyClick(box_, Qt::Key_Backspace);
    pasteByShiftInsert(box_, QStringLiteral("7"));
    composeByInputMethod(box_, QStringLiteral("8"));
    dropOnto(box_, QStringLiteral("9"));
    EXPECT_EQ(box_->text(), QStringLiteral("12"));
    EXPECT_EQ(keyPresses_, 0) << "a key reached the handler of a box nobody can see";
}

INSTANTIATE_TEST_SUITE_P(
    HiddenOrLocked, UnusableBoxTest,
    ::testing::Values(Unusable{"HiddenItself", [](QWidget* b, QWidget*) { b->hide(); }},
                      Unusable{"OnAHiddenPanel", [](QWidget*, QWidget* h) { h->hide(); }},
                      Unusable{"Disabled", [](QWidget* b, QWidget*) { b->setEnabled(false); }}),
    [](const ::testing::TestParamInfo<Unusable>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mathdrill::testing
