// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the main window on the model alone: no window is built.
#include "model/training_session.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "engine/chained_kinds.h"
#include "engine/numbers.h"
#include "model/exercise_history.h"
#include "model/log_format.h"

namespace mathdrill {
namespace {

// Members are built in declaration order, so store, rng, kinds and history exist before session,
// which is handed all four in its constructor.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() : session(store, rng, kinds, history) {
        // A constant clock gives every run the same time reading.
        rng.setClock([] { return std::int64_t{36000000}; });
        // Each test starts from the state reset() produces, the same state the last test checks.
        session.reset();
    }

    void start(Mode mode) {
        session.setMode(mode);
        session.startExercise(QStringLiteral("10:15:35"));
    }
    QString expected() const { return session.expectedAnswer(); }
    // One more than the expected value, so it always differs as a number: an expected 12 gives 13.
    QString wrongAnswer() const {
        return QString::fromStdString(numberText(numericReading(expected().toStdString()) + 1));
    }

    OperandStore store;
    RandomSource rng{12345};
    ChainedKinds kinds;
    ExerciseHistory history;
    TrainingSession session;
};

TEST_F(SessionTest, RightAnswerScoresTwoWrongAnswerCostsTwoAndIsLoggedTwice) {
    start(Mode::Foundation);
    const QString first = session.question();
    const QString right = expected();
    EXPECT_TRUE(session.answerQuestion(right));
    const QString second = session.question();
    const QString wrong = wrongAnswer();
    EXPECT_FALSE(session.answerQuestion(wrong));
    EXPECT_EQ(session.answered(), 2);
    EXPECT_EQ(session.wrong(), 1);
    // A right answer adds 2 and a wrong one takes 2, so one of each leaves 0.
    EXPECT_EQ(session.score(), 0);
    // Each log starts with its header and CRLF, joins question and answer directly, and separates
    // entries with CRLF, with none after the last.
    EXPECT_EQ(session.completeLog().text(), "Complete:\r\n" + first + right + "\r\n" + second + wrong);
    EXPECT_EQ(session.errorLog().text(), "Error:\r\n" + second + wrong);
}

TEST_F(SessionTest, AnswersAreComparedAsNumbers) {
    start(Mode::Foundation);
    // An empty answer reads as 0, a leading zero changes nothing.
    EXPECT_TRUE(session.answerQuestion(QStringLiteral("0") + expected()));
    // For an expected 12 the answer 012 earns the 2 points of a right answer.
    EXPECT_EQ(session.score(), 2);
}

TEST_F(SessionTest, NoAnswerIsTakenOutsideARunningFoundationExercise) {
    session.setMode(Mode::Foundation);
    // Setting the mode alone starts nothing, so the answer is turned away.
    EXPECT_FALSE(session.answerQuestion(QStringLiteral("5")));
    start(Mode::Foundation);
    session.setClockText(QStringLiteral("10:20:00"));
    session.stopExercise(QStringLiteral("10:20:00"));
    const QString logAfterStop = session.completeLog().text();
    // After stop, answers are refused and neither the count nor the log moves.
    EXPECT_FALSE(session.answerQuestion(QStringLiteral("5")));
    EXPECT_EQ(session.answered(), 0);
    EXPECT_EQ(session.completeLog().text(), logAfterStop);
}

TEST_F(SessionTest, EveryHundredPointsLightsTheNextStarUntilTwoThousand) {
    start(Mode::Foundation);
    session.answerQuestion(expected());
    EXPECT_TRUE(session.starLit(0));  // 2 points
    // 49 more right answers bring the score to 50 × 2 = 100, lighting star 1.
    for (int i = 1; i < 50; ++i) session.answerQuestion(expected());
    EXPECT_TRUE(session.starLit(1));  // 100 points
    EXPECT_FALSE(session.starLit(2));
    // The wrong answer drops the score to 98.
    session.answerQuestion(wrongAnswer());
    EXPECT_TRUE(session.starLit(1));  // a lit star stays lit as the score falls
}

TEST_F(SessionTest, StopRecordsTheLogsAndAddsAHistoryLine) {
    QSignalSpy lines(&history, &ExerciseHistory::lineAdded);
    start(Mode::Foundation);
    session.answerQuestion(wrongAnswer());
    session.setClockText(QStringLiteral("10:25:31"));
    session.stopExercise(QStringLiteral("10:25:31"));
    ASSERT_EQ(lines.count(), 1);
    // The history line holds the exercise index, then the stop time, then the start time.
    EXPECT_EQ(history.lines().first(), "0:   10:25:31  -  10:15:35");
    // The stored record is the complete log, a CRLF, then the error log.
    EXPECT_EQ(history.recordAt(0), session.completeLog().text() + "\r\n" + session.errorLog().text());
    EXPECT_EQ(session.exerciseNumber(), 1);
    EXPECT_EQ(session.lastOutcome().answered, 1);
    EXPECT_EQ(session.lastOutcome().wrong, 1);
    // A single wrong answer leaves a score of −2.
    EXPECT_EQ(session.lastOutcome().score, -2);
    ASSERT_EQ(session.lastOutcome().items.size(), 1u);
    EXPECT_FALSE(session.lastOutcome().items[0].right);
}

TEST_F(SessionTest, PaperMarkingTakesFiveForEachWrongRowAndLightsAStarForEachRightOne) {
    start(Mode::Examination);
    // Rows 0, 4, 8, 12 and 16 get their key with a 1 appended, 12 becoming 121 for example, so 5
    // of the 20 rows are wrong.
    for (int row = 0; row < PaperSheet::kRows; ++row)
        session.setPaperAnswer(
            row, row % 4 == 0 ? session.paper().key(row) + QStringLiteral("1") : session.paper().key(row));
    session.setClockText(QStringLiteral("10:25:31"));
    session.stopExercise(QStringLiteral("10:25:31"));
    EXPECT_EQ(session.answered(), 20);
    EXPECT_EQ(session.wrong(), 5);
    // Five wrong rows at five each take 25, leaving 75.
    EXPECT_EQ(session.score(), 75);
    for (int row = 0; row < PaperSheet::kRows; ++row) EXPECT_EQ(session.starLit(row), row % 4 != 0) << row;
    // The header line plus five entries joined by CRLF gives 1 + 4 = 5 line ends.
    EXPECT_EQ(session.errorLog().text().count(QStringLiteral("\r\n")), 5);
    EXPECT_TRUE(session.completeLog().text().startsWith("Complete:\r\n" + session.paper().question(0)));
}

TEST_F(SessionTest, PuzzleMarkingTakesTenForEachWrongPuzzleAndLightsTwoStarsForEachRightOne) {
    // A limit of 100 lets the puzzles be built; the refusal test shows 10 is too low.
    session.state().numberLimit = 100;
    start(Mode::Difficulty);
    int stages = 0;
    while (session.puzzleStageTick()) ++stages;
    EXPECT_EQ(stages, PuzzleSheet::kPuzzles);
    for (int p = 1; p <= PuzzleSheet::kPuzzles; ++p)
        for (int side = 0; side < 2; ++side)
            session.setPuzzleTyped(p, side, p <= 7 ? session.puzzles().key(p, side) : QStringLiteral("x"));
    session.setClockText(QStringLiteral("10:25:31"));
    session.stopExercise(QStringLiteral("10:25:31"));
    EXPECT_EQ(session.answered(), 10);
    EXPECT_EQ(session.wrong(), 3);
    // Three wrong puzzles at ten each take 30, leaving 70.
    EXPECT_EQ(session.score(), 70);
    // Two stars for each of the seven right puzzles light indices 0 to 13.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(session.starLit(i), i < 14) << i;
    // The error log's first entry is puzzle 8, the first wrong one.
    EXPECT_TRUE(session.errorLog().text().startsWith(QStringLiteral("Error:\r\n(8)  ")));
}

TEST_F(SessionTest, PuzzleLinesFollowTheShapeOfEachPuzzle) {
    PuzzleSheet sheet;
    sheet.setPuzzle(1, {QStringLiteral("1 2 3 "), QStringLiteral(" 6")}, QStringLiteral("4"),
                    QStringLiteral("5"));
    sheet.setPuzzle(2, {QStringLiteral("2 4 "), QStringLiteral(" 8 ")}, QStringLiteral("6"),
                    QStringLiteral("10"));
    sheet.setPuzzle(5, {QStringLiteral("1 1 2 3 5 ")}, QStringLiteral("8"), QStringLiteral("13"));
    sheet.setTyped(1, 0, QStringLiteral("4"));
    // Typed text appears in parentheses and an empty answer as (); with two pieces of shown text,
    // a blank follows each piece.
    EXPECT_EQ(sheet.logLine(1), QStringLiteral("(1)   1 2 3  (4) () ") + QStringLiteral(" 6"));
    EXPECT_EQ(sheet.logLine(2), QStringLiteral("(2)  2 4  ()  8  ()"));
    // With a single piece, both blanks come after it.
    EXPECT_EQ(sheet.logLine(5), QStringLiteral("(5)  1 1 2 3 5  () ()"));
    // One side typed and the other empty still counts as wrong.
    EXPECT_TRUE(sheet.isWrong(1));
    sheet.setTyped(1, 1, QStringLiteral("5.0"));
    // 5.0 matches the key 5 as a number, so the puzzle is now right.
    EXPECT_FALSE(sheet.isWrong(1));
}

TEST_F(SessionTest, PuzzlesBelowTheirWorkableLimitAreRefusedNotMarkedRight) {
    QSignalSpy refused(&session, &TrainingSession::questionRefused);
    session.state().numberLimit = 10;
    session.setMode(Mode::Difficulty);
    // Starting below the workable limit throws QuestionRefused rather than starting a sheet that
    // would be marked right.
    EXPECT_THROW(session.startExercise(QStringLiteral("10:00:00")), QuestionRefused);
    EXPECT_FALSE(session.isRunning());
    EXPECT_FALSE(session.puzzleStageTick());
    // The refusal is also signalled, exactly once.
    EXPECT_EQ(refused.count(), 1);
}

TEST_F(SessionTest, ALimitNoKindAcceptsIsRefusedAndLeavesTheExerciseStopped) {
    const std::int32_t badLimits[] = {0, 1, 10001, -1};
    // The same session is reused for every limit and kind, so each refused start must leave it
    // stopped for the next try.
    for (std::int32_t limit : badLimits) {
        for (QuestionKind kind :
             {QuestionKind::FirstChained, QuestionKind::AdditionSubtraction, QuestionKind::All}) {
            session.state().numberLimit = limit;
            session.state().questionKind = kind;
            session.setMode(Mode::Foundation);
            EXPECT_THROW(session.startExercise(QStringLiteral("10:00:00")), QuestionRefused)
                << limit << " " << number(kind);
            EXPECT_FALSE(session.isRunning());
        }
    }
}

TEST_F(SessionTest, TheCountdownEndsOnItsFiveHundredAndNinetySixthTick) {
    Countdown countdown;
    int ticks = 0;
    while (!countdown.tick()) ++ticks;
    // 595 ticks return false and the 596th returns true.
    EXPECT_EQ(ticks + 1, 596);
}

TEST_F(SessionTest, LoadingTheWindowAgainEmptiesLogsHistoryCountsThePaperAndThePuzzles) {
    // The paper, puzzle and foundation runs each leave counts, logs, history lines and typed
    // answers behind for reset() to clear.
    start(Mode::Examination);
    session.setPaperAnswer(3, expected());
    session.stopExercise(QStringLiteral("10:20:00"));
    start(Mode::Difficulty);
    while (session.puzzleStageTick()) {
    }
    session.setPuzzleTyped(1, 0, session.puzzles().key(1, 0));
    session.stopExercise(QStringLiteral("10:22:00"));
    start(Mode::Foundation);
    session.answerQuestion(expected());
    session.setClockText(QStringLiteral("10:25:31"));
    session.stopExercise(QStringLiteral("10:25:31"));
    session.reset();
    EXPECT_EQ(session.completeLog().text(), QString());
    EXPECT_TRUE(history.lines().isEmpty());
    EXPECT_EQ(session.exerciseNumber(), 0);
    EXPECT_EQ(session.score(), 0);
    EXPECT_EQ(session.clockText(), QStringLiteral("00:00:00"));
    // reset() also puts the question kind back to AdditionSubtraction.
    EXPECT_EQ(session.state().questionKind, QuestionKind::AdditionSubtraction);
    EXPECT_EQ(session.lastOutcome().mode, Mode::None);
    // The paper and the puzzles as a first load has them: nothing typed, no question, no key.
    const PaperSheet freshPaper;
    // Freshly built sheets supply the expected values, so the check does not depend on what an
    // empty sheet shows.
    const PuzzleSheet freshPuzzles;
    for (int row = 0; row < PaperSheet::kRows; ++row) {
        EXPECT_EQ(session.paper().question(row), freshPaper.question(row)) << row;
        EXPECT_EQ(session.paper().key(row), freshPaper.key(row)) << row;
        EXPECT_EQ(session.paper().answer(row), QString()) << row;
    }
    for (int p = 1; p <= PuzzleSheet::kPuzzles; ++p)
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(session.puzzles().shownText(p, side), freshPuzzles.shownText(p, side)) << p;
            EXPECT_EQ(session.puzzles().key(p, side), freshPuzzles.key(p, side)) << p;
            EXPECT_EQ(session.puzzles().typed(p, side), QString()) << p;
        }
}

}  // namespace
}  // namespace mathdrill
