// SPDX-License-Identifier: GPL-3.0-or-later
// The answer boxes as a child meets them: nothing reaches a box once its exercise has ended, a double
// click answers once, and pasted text cannot forge a log line.
#include <QListWidget>
#include <functional>

#include "engine/numbers.h"
#include "records/log_window.h"
#include "support/double_click.h"
#include "support/game_fixture.h"
#include "support/text_arrival.h"
#include "ui/key_filter.h"

namespace mathdrill::testing {
namespace {

// The using declarations make these fixture helpers public, so the lambdas in kDoubleClicks, which
// receive only an AnswerBoxTest reference, can call them.
class AnswerBoxTest : public GameTest {
public:
    using GameTest::clickMain;
    using GameTest::text;
    using GameTest::typeAnswer;

protected:
    void start() { clickMain(QStringLiteral("Picture9")); }
    QString completeLog() { return app().completeWindow()->logText(); }
    QString errorLog() { return app().errorWindow()->logText(); }
    // Counts the rows of List1 in the List1window window, so a history entry added after the end
    // shows up in outcome().
    int historyLines() { return control<QListWidget>("List1window", QStringLiteral("List1"))->count(); }

    // Everything an exercise's end fixes: counters, results card, logs, history.
    std::string outcome() {
        // The six labels' texts, both logs and the history count are joined with " | " into one
        // std::string, so a failing EXPECT_EQ prints both snapshots and shows which part moved.
        QStringList s;
        for (const char* name : {"Label5", "Label6", "Label11", "Label17", "Label18", "Label19"})
            s << text(QLatin1String(name));
        s << completeLog() << errorLog() << QString::number(historyLines());
        return s.join(QStringLiteral(" | ")).toStdString();
    }
};

// ---- after the exercise has ended ---------------------------------------------------------------

struct Ending {
    const char* name;
    Mode mode;
    const char* box;
    bool byCountdown;
};

// Without this, googletest would print an Ending by its raw bytes; printing the name keeps failure
// messages readable.
void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class EndedExerciseTest : public AnswerBoxTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndedExerciseTest, TheHiddenAnswerBoxTakesNothingAndHasNoFocus) {
    const Ending& e = GetParam();
    chooseMode(e.mode);
    start();
    // Only Difficulty mode lays out its puzzles, and this happens before the box is looked up by
    // name.
    if (e.mode == Mode::Difficulty) layOutPuzzles();
    QLineEdit* answer = box("foundation", QLatin1String(e.box));
    ASSERT_NE(answer, nullptr);
    // "12" is typed while the exercise runs, so the box holds text whose survival is checked at
    // the end.
    QTest::keyClicks(answer, QStringLiteral("12"));
    if (e.byCountdown)
        runCountdownOut();
    else
        clickMain(QStringLiteral("Picture10"));
    // An ASSERT, because if the box were still visible the checks below would measure an exercise
    // that had not ended.
    ASSERT_FALSE(answer->isVisibleTo(foundation()));
    const std::string ended = outcome();
    const QString typed = answer->text();

    EXPECT_NE(foundation()->focusWidget(), answer);
    // The child keeps typing and pressing Enter, seconds later, and tries the OK button.
    QTest::keyClicks(answer, QStringLiteral("5"));
    QTest::keyClick(answer, Qt::Key_Return);
    QTest::keyClicks(answer, QStringLiteral("7"));
    QTest::keyClick(answer, Qt::Key_Enter);
    // Text from an input method arrives without key events, so it is tried apart from the
    // keystrokes.
    composeByInputMethod(answer, QStringLiteral("9"));
    clickMain(QStringLiteral("Picture20"));

    // Any answer, score, log line or history row added after the end makes this snapshot differ.
    EXPECT_EQ(outcome(), ended);
    EXPECT_EQ(answer->text().toStdString(), typed.toStdString());
}

// Each mode ends once by Picture10 and once by countdown; the paper rows try its first box,
// Text3(0), and its last, Text3(19).
INSTANTIATE_TEST_SUITE_P(EveryMode, EndedExerciseTest,
                         ::testing::Values(Ending{"FoundationByStop", Mode::Foundation, "Text1", false},
                                           Ending{"FoundationByCountdown", Mode::Foundation, "Text1", true},
                                           Ending{"PaperByStop", Mode::Examination, "Text3(0)", false},
                                           Ending{"PaperByCountdown", Mode::Examination, "Text3(19)", true},
                                           Ending{"PuzzlesByStop", Mode::Difficulty, "Text4", false},
                                           Ending{"PuzzlesByCountdown", Mode::Difficulty, "Text21", true}),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             // The name becomes the test's suffix, so it must hold only letters,
                             // digits and underscores.
                             return std::string(info.param.name);
                         });

// "12" is typed before Picture10 and "99" after; starting again must show only "12" in the box.
TEST_F(AnswerBoxTest, PuzzleBoxesCarryIntoTheNextExerciseOnlyWhatWasTypedBeforeStop) {
    chooseMode(Mode::Difficulty);
    start();
    layOutPuzzles();
    QLineEdit* first = box("foundation", QStringLiteral("Text4"));
    QTest::keyClicks(first, QStringLiteral("12"));
    clickMain(QStringLiteral("Picture10"));
    QTest::keyClicks(first, QStringLiteral("99"));
    start();
    EXPECT_EQ(first->text(), QStringLiteral("12"));
}

TEST_F(AnswerBoxTest, TheAnswerBoxWorksAgainInTheNextExercise) {
    chooseMode(Mode::Foundation);
    start();
    clickMain(QStringLiteral("Picture10"));
    start();
    QLineEdit* answer = box("foundation", QStringLiteral("Text1"));
    // After a stop and a second start, Text1 has the focus again. Typing Label12's text and
    // pressing Return moves Label5 to 1 and Label11 to 2.
    EXPECT_EQ(foundation()->focusWidget(), answer);
    QTest::keyClicks(answer, text(QStringLiteral("Label12")));
    QTest::keyClick(answer, Qt::Key_Return);
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("2"));
}

// ---- double clicks ----------------------------------------------------------------------------------

struct DoubleClickCase {
    const char* name;
    const char* button;
    // Runs on the fixture before the counter is read, to bring the window to the state where the
    // button acts.
    std::function<void(AnswerBoxTest&)> before;
    const char* counter;  // the label the click changes
    double change;        // what one click changes it by
};

void PrintTo(const DoubleClickCase& c, std::ostream* os) {
    *os << c.name;
}

class MainWindowDoubleClickTest : public AnswerBoxTest,
                                  public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(MainWindowDoubleClickTest, ADoubleClickActsOnce) {
    const DoubleClickCase& c = GetParam();
    chooseMode(Mode::Foundation);
    c.before(*this);
    // The reading is taken after before() has run, so the button's own effect is the only change
    // expected. For example, a Label13 reading of 600 must be 590 after a double click on
    // Picture34, not 580.
    const double was = numericReading(text(QLatin1String(c.counter)).toStdString());
    doubleClick(picture("foundation", QLatin1String(c.button)));
    EXPECT_EQ(numericReading(text(QLatin1String(c.counter)).toStdString()), was + c.change);
}

const DoubleClickCase kDoubleClicks[] = {
    // A second answer would go to a question the child never saw, empty and so wrong.
    {"OkAnswersOnce", "Picture20",
     [](AnswerBoxTest& t) {
         t.clickMain(QStringLiteral("Picture9"));
         t.typeAnswer(t.text(QStringLiteral("Label12")));
     },
     "Label5", 1},
    {"OkScoresOnce", "Picture20",
     [](AnswerBoxTest& t) {
         t.clickMain(QStringLiteral("Picture9"));
         t.typeAnswer(t.text(QStringLiteral("Label12")));
     },
     "Label11", 2},
    // The custom limit's steps act on mouse down: the second press would step again.
    {"LowerByTenOnce", "Picture34", [](AnswerBoxTest& t) { t.clickMain(QStringLiteral("Picture12")); },
     "Label13", -10},
    {"RaiseByFiveHundredOnce", "Picture39",
     [](AnswerBoxTest& t) { t.clickMain(QStringLiteral("Picture12")); }, "Label13", 500},
};

INSTANTIATE_TEST_SUITE_P(PictureButtons, MainWindowDoubleClickTest, ::testing::ValuesIn(kDoubleClicks),
                         [](const ::testing::TestParamInfo<DoubleClickCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- pasted text ------------------------------------------------------------------------------------

TEST_F(AnswerBoxTest, APastedLineBreakCannotForgeALogLine) {
    chooseMode(Mode::Foundation);
    start();
    QLineEdit* answer = box("foundation", QStringLiteral("Text1"));
    const QString question = text(QStringLiteral("Label8"));
    // Of "5\r\n3+4=7" only the digits 5, 3, 4 and 7 stay; the line break, "+" and "=" are dropped,
    // giving "5347".
    pasteFromClipboard(answer, QStringLiteral("5\r\n3+4=7"));
    EXPECT_EQ(answer->text(), QStringLiteral("5347"));
    QTest::keyClick(answer, Qt::Key_Return);
    // The whole answer sits after the question on the log's one entry line, so no second "3+4=7"
    // entry can appear.
    EXPECT_EQ(completeLog(), QStringLiteral("Complete:\r\n") + question + QStringLiteral("5347"));
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("1"));
}

TEST_F(AnswerBoxTest, AHugePasteLeavesAnAnswerTheBoxCanShow) {
    chooseMode(Mode::Foundation);
    start();
    QLineEdit* answer = box("foundation", QStringLiteral("Text1"));
    // 32767 sevens are pasted. The box keeps exactly KeyFilter::kMaxLength characters, and their
    // drawn width must fit inside the box's contents rectangle.
    pasteFromClipboard(answer, QString(32767, QLatin1Char('7')));
    EXPECT_EQ(answer->text().size(), KeyFilter::kMaxLength);
    EXPECT_LE(answer->fontMetrics().horizontalAdvance(answer->text()), answer->contentsRect().width());
}

}  // namespace
}  // namespace mathdrill::testing
