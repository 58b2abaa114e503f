// SPDX-License-Identifier: GPL-3.0-or-later
// Fluency: a fact's state from its answers, the typing-time correction, and the digits-correct score of a
// fluency check against hand-scored answers.

#include "engine/fluency.h"

#include <gtest/gtest.h>

#include <vector>

namespace mathdrill {
namespace {

// Builds a right answer on the given day taking the given milliseconds; the digit count defaults
// to 0, so no typing time is taken off it (compare recallMs with 0 digits below, which returns the
// raw 1500 ms).
FactAttempt right(int day, int ms, int digits = 0) {
    return {day, true, ms, digits};
}
// Builds a wrong answer that counts as one typed digit, so a typing speed takes time off it too;
// its time still enters the median that FactStats keeps.
FactAttempt miss(int day, int ms = 1000) {
    return {day, false, ms, 1};
}

// Zero milliseconds a digit, so each raw time is compared with the threshold unchanged; unlike
// assumed(), it is marked as measured.
const TypingSpeed kNoTyping = TypingSpeed::measured(0);

// A row gives only its label, history and expected state unless it needs another threshold or
// typing speed; the defaults are 3000 ms and no typing time.
struct HistoryRow {
    const char* what;
    std::vector<FactAttempt> history;
    FactState state;
    int thresholdMs = 3000;
    TypingSpeed typing = kNoTyping;
};

// Turns a state into text, so that EXPECT_STREQ prints a readable name on failure; "?" is reached
// only by a value outside the three cases.
const char* name(FactState state) {
    switch (state) {
        case FactState::NotSeen:
            return "not seen";
        case FactState::Learning:
            return "learning";
        case FactState::Fluent:
            return "fluent";
    }
    return "?";
}

// The rows show a fact is fluent only with at least three answers, right answers on two different
// days, no miss among the last three, and a median of the last three at or under the threshold.
// For example, 1000, 3000 and 3000 give a median of 3000, which is fluent at 3000, while 3001 is
// not. The last three, 900, 9000 and 900, give a median of 900, so one slow answer does not count
// against the fact.
TEST(FactStateTest, FluentOnlyWhenEveryRuleHolds) {
    const std::vector<HistoryRow> rows = {
        {"never answered", {}, FactState::NotSeen},
        {"one right answer", {right(1, 900)}, FactState::Learning},
        {"only misses", {miss(1), miss(2), miss(3)}, FactState::Learning},
        {"every rule holds", {right(1, 1000), right(2, 1200), right(2, 800)}, FactState::Fluent},
        // each rule failing alone
        {"right on one day only", {right(2, 1000), right(2, 1000), right(2, 1000)}, FactState::Learning},
        {"a day of misses is not a day right",
         {miss(1), right(2, 900), right(2, 900), right(2, 900)},
         FactState::Learning},
        {"only two answers", {right(1, 1000), right(2, 1000)}, FactState::Learning},
        {"a miss among the last three",
         {right(1, 1000), right(2, 1000), miss(2), right(3, 1000)},
         FactState::Learning},
        {"median above the threshold", {right(1, 1000), right(2, 3100), right(2, 3200)}, FactState::Learning},
        // the edges and the median
        {"median at the threshold", {right(1, 1000), right(2, 3000), right(2, 3000)}, FactState::Fluent},
        {"median one ms above", {right(1, 1000), right(2, 3001), right(2, 3001)}, FactState::Learning},
        {"one slow answer of three", {right(1, 900), right(2, 9000), right(2, 900)}, FactState::Fluent},
        {"an old miss out of the last three",
         {miss(1), right(1, 900), right(2, 900), right(3, 900)},
         FactState::Fluent},
        {"days out of order are still two days",
         {right(5, 900), right(4, 900), right(5, 900)},
         FactState::Fluent},
        // the learner's threshold
        {"2.5 s for a learner of 9",
         {right(1, 2500), right(2, 2500), right(2, 2500)},
         FactState::Learning,
         defaultThresholdMs(9)},
        {"2.5 s for a learner of 8",
         {right(1, 2500), right(2, 2500), right(2, 2500)},
         FactState::Fluent,
         defaultThresholdMs(8)},
    };
    // SCOPED_TRACE adds the row's label to any failure, so the failing row can be found.
    for (const HistoryRow& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_STREQ(name(factState(row.history, row.thresholdMs, row.typing)), name(row.state));
    }
}

// The fluent history, then more answers.
std::vector<FactAttempt> fluentThen(std::vector<FactAttempt> more) {
    // Fluent at 3000 ms: right on days 1 and 2, with a median of 1000.
    std::vector<FactAttempt> history = {right(1, 1000), right(2, 1000), right(2, 1000)};
    history.insert(history.end(), more.begin(), more.end());
    return history;
}

// Each row adds answers to a fluent history, so only the last three decide. Two slow answers leave
// 1000, 4000 and 4500, a median of 4000, which is Learning. One slow answer leaves 1000, 1000 and
// 4000, a median of 1000, which stays Fluent. A miss followed by three right answers of 1500 on
// day 4 pushes the miss out of the last three, so the fact is Fluent again.
TEST(FactStateTest, AFluentFactGoesBackToLearningOnAMissOrASlowMedian) {
    ASSERT_EQ(factState(fluentThen({}), 3000, kNoTyping), FactState::Fluent);
    const std::vector<HistoryRow> rows = {
        {"then a miss", fluentThen({miss(3)}), FactState::Learning},
        {"then two slow answers", fluentThen({right(3, 4000), right(3, 4500)}), FactState::Learning},
        {"then one slow answer", fluentThen({right(3, 4000)}), FactState::Fluent},
        {"then a miss and three right again",
         fluentThen({miss(3), right(4, 1500), right(4, 1500), right(4, 1500)}), FactState::Fluent},
    };
    for (const HistoryRow& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_STREQ(name(factState(row.history, row.thresholdMs, row.typing)), name(row.state));
    }
}

// With two digits an answer, the median of 3600 loses 2 × the ms per digit: 250 gives 3100, which
// is over 3000; 300 gives exactly 3000, which counts as fluent; 400 gives 2800, which is still
// over a threshold of 2000.
TEST(FactStateTest, TypingTimeIsTakenOffBeforeTheThreshold) {
    // Raw median 3600 ms for a two-digit answer such as 56: above 3 s, until the typing is taken off.
    const std::vector<FactAttempt> history = {right(1, 3600, 2), right(2, 3600, 2), right(2, 3700, 2)};
    const std::vector<HistoryRow> rows = {
        {"no typing time", history, FactState::Learning, 3000, TypingSpeed::measured(0)},
        {"250 ms a digit: 3100 ms", history, FactState::Learning, 3000, TypingSpeed::measured(250)},
        {"300 ms a digit, the default: 3000 ms", history, FactState::Fluent, 3000, TypingSpeed::assumed()},
        {"400 ms a digit: 2800 ms", history, FactState::Fluent, 3000, TypingSpeed::measured(400)},
        {"400 ms a digit, learner of 9: 2800 ms", history, FactState::Learning, 2000,
         TypingSpeed::measured(400)},
    };
    for (const HistoryRow& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_STREQ(name(factState(row.history, row.thresholdMs, row.typing)), name(row.state));
    }
}

// The recall time is the raw time minus digits × ms per digit, floored at 0: 500 − 3 × 400 would
// be −700, so the result is 0. Also, 1500 − 1200 = 300, and with 0 digits the full 1500 is kept.
TEST(FactStateTest, RecallTimeIsNeverBelowNought) {
    EXPECT_EQ(recallMs({1, true, 500, 3}, TypingSpeed::measured(400)), 0);
    EXPECT_EQ(recallMs({1, true, 1500, 3}, TypingSpeed::measured(400)), 300);
    EXPECT_EQ(recallMs({1, true, 1500, 0}, TypingSpeed::measured(400)), 1500);
}

// Ages 4, 7 and 8 get 3000 ms, and ages 9, 10 and 14 get 2000 ms.
TEST(FactStateTest, ThresholdAndTypingSpeedDefaults) {
    for (int age : {4, 7, 8}) EXPECT_EQ(defaultThresholdMs(age), 3000) << age;
    for (int age : {9, 10, 14}) EXPECT_EQ(defaultThresholdMs(age), 2000) << age;
    EXPECT_TRUE(TypingSpeed::assumed().isDefault);
    EXPECT_EQ(TypingSpeed::assumed().msPerDigit, TypingSpeed::kDefaultMsPerDigit);
    EXPECT_FALSE(TypingSpeed::measured(250).isDefault);
    EXPECT_EQ(TypingSpeed::measured(250).msPerDigit, 250);
}

// Stats are built one answer at a time. When empty, the share right is 0.0 and there is no median
// and no last day.
TEST(FactStatsTest, SummarisesAttemptsShareMedianAndLastDay) {
    FactStats stats;
    EXPECT_EQ(stats.shareRight(), 0.0);
    EXPECT_EQ(stats.medianMs(), std::nullopt);
    EXPECT_EQ(stats.lastDay, std::nullopt);

    stats.add(right(10, 2000));
    stats.add(miss(11, 5000));
    // The median covers the last three answers, misses included; of two answers it is their mean:
    // (2000 + 5000) / 2 = 3500.
    EXPECT_EQ(stats.medianMs(), 3500);  // of two, their mean

    stats.add(right(12, 1200));
    stats.add(right(14, 1800));  // the first answer leaves the last three
    EXPECT_EQ(stats.attempts, 4);
    EXPECT_EQ(stats.right, 3);
    // The share right is 3 right of 4 attempts: 3 / 4 = 0.75.
    EXPECT_DOUBLE_EQ(stats.shareRight(), 0.75);
    EXPECT_EQ(stats.medianMs(), 1800);  // of 5000, 1200, 1800
    EXPECT_EQ(stats.lastDay, 14);
    // This is the day of the first right answer; the right answers on days 10, 12 and 14 also make
    // rightOnTwoDays true.
    EXPECT_EQ(stats.firstDayRight, 10);
    EXPECT_TRUE(stats.rightOnTwoDays);

    // The same answers with the digits typed: 5000 - 100, 1200 - 200, 1800 - 200.
    const std::vector<FactAttempt> history = {right(10, 2000, 2), miss(11, 5000), right(12, 1200, 2),
                                              right(14, 1800, 2)};
    // The batch form must agree with adding answers one by one.
    const FactStats batch = factStatsOf(history);
    EXPECT_EQ(batch.attempts, stats.attempts);
    EXPECT_EQ(batch.medianMs(), stats.medianMs());
    // At 100 ms a digit, the last three become 5000 − 100 = 4900, 1200 − 200 = 1000 and 1800 − 200
    // = 1600; sorted as 1000, 1600 and 4900, their median is 1600.
    EXPECT_EQ(batch.medianRecallMs(TypingSpeed::measured(100)), 1600);
}

struct DigitsRow {
    const char* expected;
    const char* given;
    int digits;
};

// Digits are compared with units under units, and with fractions aligned at the point. For
// example, "144" against "114" matches the hundreds and the units, giving 2. Also, "108" against
// "1008" matches the 8 and the 0 above it, giving 2. Surrounding spaces are ignored, but a space
// or letter inside, or a blank, scores 0. The minus sign is never a digit, so "12" still scores 2
// against "-12".
TEST(DigitsCorrectTest, ScoresEachRightDigitInItsPlaceAsScoredByHand) {
    const DigitsRow rows[] = {
        // right answers
        {"7", "7", 1},
        {"0", "0", 1},
        {"56", "56", 2},
        {"108", "108", 3},
        {"1000", "1000", 4},
        // wrong answers with some right digits, set units under units
        {"56", "54", 1},
        {"108", "18", 1},  // the 8
        {"72", "27", 0},
        {"144", "114", 2},
        {"108", "1008", 2},
        {"1000", "100", 2},
        {"7", "17", 1},
        {"12", "2", 1},
        {"63", "36", 0},
        // blanks and texts that are no answer
        {"56", "", 0},
        {"56", "   ", 0},
        {"0", "", 0},
        {"56", " 56 ", 2},
        {"56", "5a", 0},
        {"56", "5 6", 0},
        {"56", "-", 0},
        // negative answers: the minus sign is not a digit
        {"-12", "-12", 2},
        {"-12", "-13", 1},
        {"-12", "12", 2},
        {"-3", "-", 0},
        // fractions: tenths under tenths
        {"2.5", "2.5", 2},
        {"2.5", "12.5", 2},
        {"2.5", "2", 1},
        {"0.25", "0.2", 2},
    };
    for (const DigitsRow& row : rows) {
        // The trace names the expected answer and the given text in quotes, so a blank or spaced
        // answer is visible in the failure.
        SCOPED_TRACE(std::string(row.expected) + " given '" + row.given + "'");
        EXPECT_EQ(digitsCorrect(row.expected, row.given), row.digits);
    }
}

TEST(DigitsCorrectTest, ACheckScoresDigitsCorrectPerMinute) {
    // A one-minute check scored by hand: 2 + 1 + 0 + 1 + 0 + 2 + 1 = 7 digits correct.
    const DigitsRow answers[] = {{"56", "56", 2}, {"108", "18", 1}, {"72", "27", 0}, {"9", "9", 1},
                                 {"48", "", 0},   {"81", "81", 2},  {"35", "45", 1}};
    int total = 0;
    for (const DigitsRow& a : answers) total += digitsCorrect(a.expected, a.given);
    EXPECT_EQ(total, 7);
    // The per-minute rate is digits × 60 / seconds: 7 in 60 s is 7.0, and 45 in 120 s is 22.5. A
    // zero-second check gives 0.0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(digitsCorrectPerMinute(total, 60), 7.0);
    EXPECT_DOUBLE_EQ(digitsCorrectPerMinute(45, 120), 22.5);  // the two-minute check
    EXPECT_DOUBLE_EQ(digitsCorrectPerMinute(0, 60), 0.0);
    EXPECT_DOUBLE_EQ(digitsCorrectPerMinute(10, 0), 0.0);
}

TEST(DigitsCorrectTest, CountsTheDigitsOfAnAnswer) {
    const std::pair<const char*, int> rows[] = {{"56", 2},  {"-12", 2}, {"0", 1}, {"108", 3},
                                                {"2.5", 2}, {"", 0},    {"x", 0}};
    // Only digit characters count; the minus sign and the point do not, and text without digits
    // gives 0.
    for (const auto& [text, digits] : rows) EXPECT_EQ(digitCount(text), digits) << text;
}

}  // namespace
}  // namespace mathdrill
