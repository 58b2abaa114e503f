// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/log_format.h"

#include <gtest/gtest.h>

namespace mathdrill::testing {
namespace {

// Pins down the exact text that model/log_format.h produces for the session logs. An answer line
// is the question followed directly by the typed answer. A puzzle line is a bracketed puzzle
// number, spacing, and the pieces in screen order, with each box rendered through boxPiece. A
// record joins the complete and error logs with CR LF, and a history line sets out the exercise
// number, stop time and start time with fixed spacing. Log file names are a mode-and-log prefix
// plus the clock. Most checks are tables of rows, and each failure is tagged with its row.
TEST(LogFormatTest, AnswerLinesJoinQuestionAndAnswerWithNothingBetween) {
    const struct {
        const char* question;
        const char* answer;
        const char* line;
    } rows[] = {
        {"12+5=", "17", "12+5=17"},            // Foundation Practising, right
        {"30-8=", "21", "30-8=21"},            // wrong: logged as typed
        {"12+5=", "", "12+5="},                // an empty answer leaves the line ending in "="
        {"3X(12+17)=", "87", "3X(12+17)=87"},  // a paper row: caption of Label14(i) and Text3(i)
        {"100/4=", " 025x", "100/4= 025x"},    // a pasted answer stands as it is
    };
    // The expected line is streamed after the check, so a failure names the row that produced it.
    for (const auto& r : rows)
        EXPECT_EQ(answerLine(QLatin1String(r.question), QLatin1String(r.answer)), QLatin1String(r.line))
            << r.line;
}

// The ten puzzle layouts, each built from its labels and boxes in screen order as the puzzle panel does.
TEST(LogFormatTest, PuzzleLinesCarryTheirTagTwoSpacesAndTheBodyInScreenOrder) {
    // boxPiece turns a box's text into its piece of the line: "8" becomes "(8)" and "" becomes
    // "()". An empty box therefore still leaves a visible slot.
    const auto box = [](const char* text) { return boxPiece(QLatin1String(text)); };
    // Each row holds a puzzle number, its labels and boxes in the order they appear, and the exact
    // line expected.
    const struct {
        int puzzle;
        QStringList pieces;
        const char* line;
    } rows[] = {
        {1, {"2 4 6", box("8"), box("10"), "12 14"}, "(1)   2 4 6 (8) (10) 12 14"},
        {2, {"3 6", box("9"), "12 15", box("18")}, "(2)  3 6 (9) 12 15 (18)"},
        {3, {"5 10", box(""), "20", box("25")}, "(3)  5 10 () 20 (25)"},
        {4, {"1 2", box("3"), box("4"), "5 6"}, "(4)  1 2 (3) (4) 5 6"},
        {5, {"1 3 5", box("7"), box("9")}, "(5)  1 3 5 (7) (9)"},
        {6, {"2 4 8", box("16"), box("")}, "(6)  2 4 8 (16) ()"},
        {7, {"1 4 9", box("16"), box("25")}, "(7)  1 4 9 (16) (25)"},
        {8, {"7", box("14"), "21 28", box("35")}, "(8)  7 (14) 21 28 (35)"},
        {9, {"9 8", box("7"), "6 5", box("4")}, "(9)  9 8 (7) 6 5 (4)"},
        {10, {"1 1", box("2"), box("3"), "5 8"}, "(10)  1 1 (2) (3) 5 8"},
    };
    // Puzzle 1's line has three spaces after its tag, while puzzles 2 to 10 have two; each line is
    // compared exactly and a failure names the puzzle number.
    for (const auto& r : rows) EXPECT_EQ(puzzleLine(r.puzzle, r.pieces), QLatin1String(r.line)) << r.puzzle;
    // The labels' own captions carry their spaces into the line.
    EXPECT_EQ(puzzleLine(1, {"2 4 6 ", box("8"), box("10"), " 12 14"}),
              QStringLiteral("(1)   2 4 6  (8) (10)  12 14"));
}

TEST(LogFormatTest, ARecordIsTheCompleteLogCrLfAndTheErrorLog) {
    // The complete log, one CR LF, then the error log, with nothing added after the error log.
    EXPECT_EQ(exerciseRecord(QStringLiteral("Complete:\r\n12+5=17"), QStringLiteral("Error:")),
              QStringLiteral("Complete:\r\n12+5=17\r\nError:"));
    // With both logs empty, the record is the separator alone, so the join never drops its CR LF.
    EXPECT_EQ(exerciseRecord(QString(), QString()), QStringLiteral("\r\n"));
}

TEST(LogFormatTest, AHistoryLineShowsNumberThenStopTimeThenStartTime) {
    // The number comes first, then a colon and three spaces, the stop time, space-hyphen-space
    // padded to two spaces each side, and the start time. The second call shows the times are laid
    // out as given, even when the stop reads earlier than the start.
    EXPECT_EQ(historyLine(QStringLiteral("0"), QStringLiteral("10:25:31"), QStringLiteral("10:15:35")),
              QStringLiteral("0:   10:25:31  -  10:15:35"));
    EXPECT_EQ(historyLine(QStringLiteral("10001"), QStringLiteral("00:00:01"), QStringLiteral("23:59:58")),
              QStringLiteral("10001:   00:00:01  -  23:59:58"));
}

// Only Foundation and Examination have a prefix, and the complete flag picks its comp or err form;
// every other mode listed gives an empty prefix.
TEST(LogFormatTest, LogFilesAreNamedByModeLogAndClock) {
    const struct {
        Mode mode;
        bool complete;
        const char* prefix;
    } prefixes[] = {
        {Mode::Foundation, true, "TFPcompsave"},
        {Mode::Foundation, false, "TFPerrsave"},
        {Mode::Examination, true, "EHOMcompsave"},
        {Mode::Examination, false, "EHOMerrsave"},
        {Mode::Difficulty, true, ""},
        {Mode::Difficulty, false, ""},
        {Mode::None, true, ""},
        {Mode::Help, false, ""},
    };
    // The mode's number and the flag go into the failure message, so a wrong prefix names its mode
    // and log.
    for (const auto& p : prefixes)
        EXPECT_EQ(logFilePrefix(p.mode, p.complete), QLatin1String(p.prefix))
            << number(p.mode) << " " << p.complete;

    // The name is the prefix, then the clock with its colons turned into h and m and an s
    // appended, then .txt: "09:05:03" gives "TFPcompsave09h05m03s.txt". Leading zeros stay, so
    // midnight is 00h00m00s.
    const std::pair<const char*, const char*> names[] = {{"09:05:03", "TFPcompsave09h05m03s.txt"},
                                                         {"23:59:59", "TFPcompsave23h59m59s.txt"},
                                                         {"00:00:00", "TFPcompsave00h00m00s.txt"}};
    for (const auto& [clock, name] : names)
        EXPECT_EQ(logFileName(QStringLiteral("TFPcompsave"), QLatin1String(clock)), QLatin1String(name));
}

TEST(LogFormatTest, AFileGetsTheWholeLogAndOneCrLf) {
    // An empty log still writes a file holding one CR LF.
    EXPECT_EQ(logFileContent(QString()), QByteArray("\r\n"));
    // The log text is written as it is with one CR LF appended, so an unanswered last line such as
    // "30-8=" is still closed off.
    EXPECT_EQ(logFileContent(QStringLiteral("Complete:\r\n12+5=17\r\n30-8=")),
              QByteArray("Complete:\r\n12+5=17\r\n30-8=\r\n"));
}

}  // namespace
}  // namespace mathdrill::testing
