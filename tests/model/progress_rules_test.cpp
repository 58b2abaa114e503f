// SPDX-License-Identifier: GPL-3.0-or-later
// The plain rules under the progress store: operand ranges of question texts, the mistake schedule, and
// CSV text.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "model/progress_csv.h"
#include "model/progress_ranges.h"
#include "model/progress_schedule.h"

namespace mathdrill::testing {
namespace {

// ---- operand ranges ---------------------------------------------------------------------------------

struct RangeCase {
    // One parameter row: the question text as shown to the learner and the range that
    // operandRangeOf is expected to give it.
    const char* question;
    OperandRange range;
};
// GoogleTest calls this PrintTo overload to name a parameter in failure output, so a failing row
// shows its question text and not a byte dump of the struct.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.question;
}

class OperandRangeTest : public ::testing::TestWithParam<RangeCase> {};

// The rows pin both sides of every boundary. For example, 10 is UpTo10 and 11 is UpTo20, and 1000
// is UpTo1000 and 1001 is Above1000. Only the largest number counts, not the result: "3X(12+17)="
// has largest operand 17, so it is UpTo20, though its answer is 87.
TEST_P(OperandRangeTest, LargestNumberBeforeTheEqualsSignPicksTheRange) {
    EXPECT_EQ(operandRangeOf(GetParam().question), GetParam().range) << GetParam().question;
}

// The None rows show what is refused: a text with no "=" at all, one with no number, and "12=13+".
// That last one has a number before "=" but does not end with "=". A trailing space after "=", as
// in "9999+1= ", still counts as a question.
INSTANTIATE_TEST_SUITE_P(
    QuestionTexts, OperandRangeTest,
    ::testing::Values(RangeCase{"3+4=", OperandRange::UpTo10}, RangeCase{"10-0=", OperandRange::UpTo10},
                      RangeCase{"11-3=", OperandRange::UpTo20}, RangeCase{"3X(12+17)=", OperandRange::UpTo20},
                      RangeCase{"20/2=", OperandRange::UpTo20}, RangeCase{"2X21=", OperandRange::UpTo50},
                      RangeCase{"50+50=", OperandRange::UpTo50}, RangeCase{"51-1=", OperandRange::UpTo100},
                      RangeCase{"(100-99)X3=", OperandRange::UpTo100},
                      RangeCase{"101+1=", OperandRange::UpTo1000},
                      RangeCase{"1000/10=", OperandRange::UpTo1000},
                      RangeCase{"1001-1=", OperandRange::Above1000},
                      RangeCase{"9999+1= ", OperandRange::Above1000},
                      // Not an arithmetic question: puzzle rows, texts without "=" or without a number.
                      RangeCase{"3 5 (?) 9 (?)", OperandRange::None}, RangeCase{"=", OperandRange::None},
                      RangeCase{"", OperandRange::None}, RangeCase{"12=13+", OperandRange::None},
                      RangeCase{"(+)=", OperandRange::None}));

// Casting 1 through kOperandRanges assumes that those numbers are the ranges in increasing order.
// Each range must start one past the previous range's highest, starting from 1. That leaves no gap
// and no overlap, and only the last range may be open-ended.
TEST(OperandRangeLabelTest, BoundsAndLabelsCoverEveryWholeNumberOnce) {
    int next = 1;
    for (int r = 1; r <= kOperandRanges; ++r) {
        const OperandRangeBounds bounds = operandRangeBounds(static_cast<OperandRange>(r));
        EXPECT_EQ(bounds.lowest, next) << r;
        if (r < kOperandRanges) {
            // This is an ASSERT, not an EXPECT, because the next line dereferences highest, and an
            // empty optional there would be undefined behaviour.
            ASSERT_TRUE(bounds.highest) << r;
            next = *bounds.highest + 1;
        } else {
            EXPECT_FALSE(bounds.highest);
        }
    }
    // Closed ranges are labelled with an en dash between their bounds, the open top range as its
    // lowest followed by "+", and None with an empty string.
    EXPECT_EQ(operandRangeLabel(OperandRange::UpTo10), QStringLiteral("1\u201310"));
    EXPECT_EQ(operandRangeLabel(OperandRange::UpTo1000), QStringLiteral("101\u20131000"));
    EXPECT_EQ(operandRangeLabel(OperandRange::Above1000), QStringLiteral("1001+"));
    EXPECT_TRUE(operandRangeLabel(OperandRange::None).isEmpty());
}

// ---- the mistake schedule ---------------------------------------------------------------------------

enum class Event { Miss, Right };

// One scheduling scenario. Events are applied in the listed order, and the expected due day and
// misses describe the state after the last one.
struct ScheduleCase {
    const char* name;
    std::vector<std::pair<Event, int>> events;  // what happened, on which day (days after a fixed date)
    std::optional<int> due;                     // day it comes back next; nothing when retired
    // Expected total number of misses. A right answer never lowers it, and a miss after retiring
    // adds to it.
    int misses;
};
void PrintTo(const ScheduleCase& c, std::ostream* os) {
    *os << c.name;
}

class MistakeScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

// The scenario is folded through afterMiss and afterRightAnswer, starting from a default
// MistakeProgress. Each call returns the next state, so the order of events decides the result.
// Days are offsets from one fixed origin, so the expected dates do not depend on the clock.
TEST_P(MistakeScheduleTest, FollowsMissesAndRightDays) {
    const QDate origin(2024, 1, 10);
    MistakeProgress progress;
    for (const auto& [event, day] : GetParam().events) {
        progress = event == Event::Miss ? afterMiss(progress, origin.addDays(day))
                                        : afterRightAnswer(progress, origin.addDays(day));
    }
    // A live mistake has a due date and no retiredOn, and a retired one has a valid retiredOn. The
    // test checks both halves so that neither field can go stale.
    if (GetParam().due) {
        EXPECT_FALSE(progress.isRetired());
        EXPECT_EQ(progress.due, origin.addDays(*GetParam().due));
        EXPECT_FALSE(progress.retiredOn.isValid());
    } else {
        EXPECT_TRUE(progress.isRetired());
        EXPECT_TRUE(progress.retiredOn.isValid());
    }
    EXPECT_EQ(progress.misses, GetParam().misses);
}

// Trace of the main path: a miss on day 0 is due on day 1. A right answer on day 1 moves it to day
// 4, three days on. A right answer on any later day retires it, even on day 2, before it was due.
// A miss after a right day resets the count, so day 4 after a miss on day 3 only gives day 7. A
// right answer on the day of the miss, or on an earlier day, is ignored.
INSTANTIATE_TEST_SUITE_P(
    Sequences, MistakeScheduleTest,
    ::testing::Values(
        ScheduleCase{"MissComesBackNextDay", {{Event::Miss, 0}}, 1, 1},
        ScheduleCase{"RightTheSameDayAsTheMissDoesNotCount", {{Event::Miss, 0}, {Event::Right, 0}}, 1, 1},
        ScheduleCase{"FirstRightDayWaitsThreeDays", {{Event::Miss, 0}, {Event::Right, 1}}, 4, 1},
        ScheduleCase{"TwoRightAnswersOnOneDayAreOneDay",
                     {{Event::Miss, 0}, {Event::Right, 2}, {Event::Right, 2}},
                     5,
                     1},
        ScheduleCase{"SecondRightDayRetires",
                     {{Event::Miss, 0}, {Event::Right, 1}, {Event::Right, 4}},
                     std::nullopt,
                     1},
        ScheduleCase{"RightBeforeItWasDueStillCounts",
                     {{Event::Miss, 0}, {Event::Right, 1}, {Event::Right, 2}},
                     std::nullopt,
                     1},
        ScheduleCase{
            "MissAfterARightDayStartsAgain", {{Event::Miss, 0}, {Event::Right, 1}, {Event::Miss, 3}}, 4, 2},
        ScheduleCase{"MissAfterARightDayNeedsTwoNewRightDays",
                     {{Event::Miss, 0}, {Event::Right, 1}, {Event::Miss, 3}, {Event::Right, 4}},
                     7,
                     2},
        ScheduleCase{"MissAfterRetiringBringsItBack",
                     {{Event::Miss, 0}, {Event::Right, 1}, {Event::Right, 4}, {Event::Miss, 9}},
                     10,
                     2},
        ScheduleCase{"RightAfterRetiringChangesNothing",
                     {{Event::Miss, 0}, {Event::Right, 1}, {Event::Right, 4}, {Event::Right, 9}},
                     std::nullopt,
                     1},
        ScheduleCase{"RightOnAnEarlierDayIsIgnored", {{Event::Miss, 5}, {Event::Right, 3}}, 6, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- CSV --------------------------------------------------------------------------------------------

struct CsvFieldCase {
    // The field as typed; a null QString stands for an empty field.
    QString field;
    // The exact bytes expected for a one-field record, including the CRLF that ends every record.
    QByteArray written;
};

// A field is quoted only when it holds a comma, a double quote, LF or CR, and inner quotes are
// doubled. Leading and trailing spaces are kept without quoting. Non-ASCII text comes out as its
// UTF-8 bytes.
TEST(CsvTest, QuotesOnlyFieldsThatNeedIt) {
    const std::vector<CsvFieldCase> cases = {
        {QStringLiteral("plain"), "plain\r\n"},
        {QString(), "\r\n"},
        {QStringLiteral("3X(12+17)="), "3X(12+17)=\r\n"},
        {QStringLiteral("a,b"), "\"a,b\"\r\n"},
        {QStringLiteral("say \"hi\""), "\"say \"\"hi\"\"\"\r\n"},
        {QStringLiteral("two\nlines"), "\"two\nlines\"\r\n"},
        {QStringLiteral("cr\rhere"), "\"cr\rhere\"\r\n"},
        {QStringLiteral("  spaced  "), "  spaced  \r\n"},
        {QStringLiteral("\u00e9l\u00e8ve \u5b66\u751f"), "\xc3\xa9l\xc3\xa8ve \xe5\xad\xa6\xe7\x94\x9f\r\n"},
    };
    for (const CsvFieldCase& c : cases) {
        // A fresh buffer for each case, because appendCsvRecord adds to what the buffer already
        // holds.
        QByteArray out;
        appendCsvRecord(out, {c.field});
        EXPECT_EQ(out, c.written) << c.field.toStdString();
    }
}

// A round-trip property: whatever appendCsvRecord writes, parseCsv must give back record for
// record and field for field.
TEST(CsvTest, ParsesWhatItWritesWhateverTheFieldsHold) {
    const QStringList awkward = {QString(),
                                 QStringLiteral(","),
                                 QStringLiteral("\""),
                                 QStringLiteral("\"\""),
                                 QStringLiteral("\r\n"),
                                 QStringLiteral("a\"b,c\nd"),
                                 QStringLiteral("'; DROP TABLE learners;--"),
                                 QStringLiteral("\u00c5sa \U0001F600"),
                                 QStringLiteral(" lead and trail ")};
    std::vector<QStringList> records;
    records.push_back(awkward);
    // A fixed seed makes any failing record reproduce. The alphabet mixes every character that
    // forces quoting with plain ones and a non-ASCII letter.
    QRandomGenerator random(20240304);
    const QString alphabet = QStringLiteral("ab,\"\r\n 1=\u00e9");
    for (int r = 0; r < 200; ++r) {
        QStringList record;
        // Each record gets 1 to 6 fields, and each field gets 0 to 7 characters, so empty fields
        // and quoted line breaks come up often.
        const int fields = 1 + static_cast<int>(random.bounded(6));
        for (int f = 0; f < fields; ++f) {
            QString field;
            const int length = static_cast<int>(random.bounded(8));
            for (int i = 0; i < length; ++i)
                field += alphabet[static_cast<int>(random.bounded(alphabet.size()))];
            record.append(field);
        }
        // A record of one empty field is a blank line, which reads back the same.
        records.push_back(record);
    }
    QByteArray text;
    for (const QStringList& record : records) appendCsvRecord(text, record);
    // parseCsv returns an empty optional when it refuses the text, so the ASSERT guards the
    // dereferences below.
    const auto parsed = parseCsv(text);
    ASSERT_TRUE(parsed);
    // An equal count shows that line breaks inside quoted fields did not split a record, and that
    // blank lines were not dropped.
    ASSERT_EQ(parsed->size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ((*parsed)[i], records[i]) << i;
}

// Reading accepts more than writing produces. A bare LF ends a record as CRLF does, a last line
// with no terminator is still a record, and a quoted field loses its quotes.
TEST(CsvTest, ReadsBareLineFeedsAndALastLineWithoutEnd) {
    const auto parsed = parseCsv("a,b\nc,\"d\"\ne,f");
    ASSERT_TRUE(parsed);
    const std::vector<QStringList> expected = {{QStringLiteral("a"), QStringLiteral("b")},
                                               {QStringLiteral("c"), QStringLiteral("d")},
                                               {QStringLiteral("e"), QStringLiteral("f")}};
    EXPECT_EQ(*parsed, expected);
    // Empty input is expected to parse to zero records, not to fail. The arrow dereference relies
    // on that.
    EXPECT_TRUE(parseCsv("")->empty());
}

// A leading =, @, +, -, tab or CR gets an apostrophe in front, so a spreadsheet shows the text and
// does not evaluate it. Text that reads as a number, signed or with an exponent, is left alone,
// and so is text that starts with a digit or letter.
TEST(CsvTest, TypedTextThatASpreadsheetWouldRunIsShownAsText) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("=HYPERLINK(\"http://x\")"), QStringLiteral("'=HYPERLINK(\"http://x\")")},
        {QStringLiteral("@SUM(A1)"), QStringLiteral("'@SUM(A1)")},
        {QStringLiteral("+1+1"), QStringLiteral("'+1+1")},
        {QStringLiteral("-1+1"), QStringLiteral("'-1+1")},
        {QStringLiteral("\tx"), QStringLiteral("'\tx")},
        {QStringLiteral("\rx"), QStringLiteral("'\rx")},
        // Numbers, negative ones included, stay numbers; ordinary text stays as it is.
        {QStringLiteral("-3"), QStringLiteral("-3")},
        {QStringLiteral("+2.5"), QStringLiteral("+2.5")},
        {QStringLiteral("-1E-05"), QStringLiteral("-1E-05")},
        {QStringLiteral("7X8="), QStringLiteral("7X8=")},
        {QStringLiteral("Zo\u00eb"), QStringLiteral("Zo\u00eb")},
        {QString(), QString()},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(spreadsheetText(typed), shown) << typed.toStdString();
}

// Each text is refused as a whole. The cases are: an unclosed quote, at the start or after a
// comma; text after a closing quote; a quote inside an unquoted field; and a space between a
// closing quote and the comma.
TEST(CsvTest, RefusesMalformedText) {
    for (const char* text : {"\"open", "a,\"b", "\"a\"b", "a\"b\"", "\"a\" ,b"}) {
        EXPECT_FALSE(parseCsv(text)) << text;
    }
}

}  // namespace
}  // namespace mathdrill::testing
