// SPDX-License-Identifier: GPL-3.0-or-later
// The fluency check and its typing warm-up on a replaced clock: a whole check scored against hand-scored
// answers, its time limit, its draws, and the warm-up's measure of typing speed.
#include "model/fluency_check.h"

#include <gtest/gtest.h>

#include <set>

#include "model/game_clock.h"

namespace mathdrill::testing {
namespace {

// A clock that stands still until the test moves it.
class SteppedClock {
public:
    SteppedClock() {
        clock_.setTimeSource([this] { return now_; });
        clock_.setDateSource([this] { return today_; });
    }
    const GameClock& clock() const { return clock_; }
    void advanceMs(int ms) { now_ = now_.addMSecs(ms); }
    void setTime(QTime time) { now_ = time; }
    QDate today_{2026, 12, 14};

private:
    QTime now_{10, 0, 0};
    GameClock clock_;
};

// One answer as a teacher scores it: the answer expected, what the learner wrote, the digits in their
// right places.
struct HandScored {
    const char* expected;
    const char* given;
    int digits;
};

// A check whose answers are typed by a rule from the fact asked: the facts are drawn at random, so each
// row gives what to type for its expected answer and the score a teacher gives that answer.
TEST(FluencyCheckTest, AWholeCheckScoresEachAnswerByItsDigitsInTheirPlaces) {
    // Each row is an expected answer, what was typed and its score, as marked by hand.
    const HandScored rows[] = {
        {"56", "56", 2},    // right: both digits
        {"56", "54", 1},    // the tens right
        {"56", "65", 0},    // both digits, neither in its place
        {"108", "18", 1},   // the units in their place
        {"108", "108", 3},  // multi-digit, right
        {"144", "154", 2},  // hundreds and units
        {"7", "", 0},       // blank: skipped
        {"0", "0", 1},      // a zero answer has one digit
        {"12", "120", 0},   // one digit too many moves every digit out of its place
        {"132", "32", 2},   // the last two digits
    };
    for (const HandScored& row : rows) {
        SCOPED_TRACE(std::string(row.expected) + " given " + row.given);
        EXPECT_EQ(digitsCorrect(row.expected, row.given), row.digits);
    }

    // A whole check of multiplication: the learner answers the facts drawn in turn, each with a rule that
    // gives one of the hand-scored kinds of answer.
    SteppedClock time;
    FluencyCheck check(DrillOperation::Multiplication, FluencyCheck::kShortSeconds, time.clock(), 23);
    int expectedDigits = 0;
    int expectedRight = 0;
    for (int i = 0; i < 30; ++i) {
        const int answer = factAnswer(check.fact());
        const std::string want = std::to_string(answer);
        std::string given;
        switch (i % 5) {
            case 0:  // right
                given = want;
                expectedDigits += static_cast<int>(want.size());
                ++expectedRight;
                break;
            case 1:  // the units wrong, every other digit right
                given = std::to_string(answer - answer % 10 + (answer % 10 + 1) % 10);
                expectedDigits += static_cast<int>(want.size()) - 1;
                break;
            case 2:  // blank
                break;
            case 3:  // a digit written in front: the digits below it still stand in their places
                given = "9" + want;
                expectedDigits += static_cast<int>(want.size());
                break;
            case 4:  // a zero written after: every digit moves one place, so only those equal to their
                     // left neighbour score, as the units of 0 do
                given = want + "0";
                for (std::size_t d = 0; d < want.size(); ++d) {
                    const char shifted = d + 1 < want.size() ? want[d + 1] : '0';
                    if (want[d] == shifted) ++expectedDigits;
                }
                break;
        }
        time.advanceMs(1500);
        ASSERT_TRUE(check.answer(given));
        EXPECT_EQ(check.answers().back().digitsCorrect, digitsCorrect(want, given));
    }
    EXPECT_EQ(check.digitsCorrect(), expectedDigits);
    const FluencyCheckRecord record = check.record();
    EXPECT_EQ(record.answered, 30);
    EXPECT_EQ(record.right, expectedRight);
    EXPECT_EQ(record.digitsCorrect, expectedDigits);
    EXPECT_EQ(record.operation, DrillOperation::Multiplication);
    EXPECT_EQ(record.seconds, 60);
    EXPECT_EQ(record.taken, QDateTime(QDate(2026, 12, 14), QTime(10, 1, 0)));  // the start and its minute
    EXPECT_DOUBLE_EQ(record.digitsCorrectPerMinute(), expectedDigits);
}

TEST(FluencyCheckTest, AnswersCountUntilTheTimeIsUpAndNotAfter) {
    for (const int seconds : {FluencyCheck::kShortSeconds, FluencyCheck::kLongSeconds}) {
        SCOPED_TRACE(seconds);
        SteppedClock time;
        FluencyCheck check(DrillOperation::Addition, seconds, time.clock(), 5);
        EXPECT_EQ(check.remainingMs(), seconds * 1000);
        time.advanceMs(seconds * 1000 - 1);
        EXPECT_FALSE(check.tick());
        EXPECT_EQ(check.remainingMs(), 1);
        EXPECT_TRUE(check.answer(check.expectedText()));  // in the last millisecond: counted
        time.advanceMs(1);
        EXPECT_FALSE(check.answer(check.expectedText()));  // at the time: too late
        EXPECT_TRUE(check.finished());
        EXPECT_EQ(check.remainingMs(), 0);
        const FluencyCheckRecord record = check.record();
        EXPECT_EQ(record.answered, 1);
        EXPECT_EQ(record.right, 1);
        EXPECT_EQ(record.seconds, seconds);
        // Per minute: a two-minute check's digits count half.
        EXPECT_DOUBLE_EQ(record.digitsCorrectPerMinute(), record.digitsCorrect * 60.0 / seconds);
    }
}

TEST(FluencyCheckTest, TheTimeRunsOnAcrossMidnight) {
    SteppedClock time;
    time.setTime(QTime(23, 59, 30));
    FluencyCheck check(DrillOperation::Division, FluencyCheck::kShortSeconds, time.clock(), 9);
    time.setTime(QTime(0, 0, 10));
    EXPECT_EQ(check.remainingMs(), 20'000);
    EXPECT_FALSE(check.tick());
    time.setTime(QTime(0, 0, 30));
    EXPECT_TRUE(check.tick());
}

TEST(FluencyCheckTest, FactsAreOfTheOperationNeverTheSameTwiceInARowAndReachTheWholeGrid) {
    for (const DrillOperation operation : {DrillOperation::Addition, DrillOperation::Subtraction,
                                           DrillOperation::Multiplication, DrillOperation::Division}) {
        SCOPED_TRACE(static_cast<int>(operation));
        SteppedClock time;
        FluencyCheck check(operation, FluencyCheck::kShortSeconds, time.clock(), 77);
        std::set<int> seen;
        int last = -1;
        for (int i = 0; i < 4000; ++i) {
            const BasicFact fact = check.fact();
            ASSERT_EQ(fact.operation, operation);
            const int index = factIndex(fact);
            ASSERT_NE(index, last) << "the same fact twice in a row at " << i;
            last = index;
            seen.insert(index);
            ASSERT_TRUE(check.answer(check.expectedText()));
        }
        EXPECT_EQ(static_cast<int>(seen.size()), factCount(operation));
    }
}

TEST(FluencyCheckTest, TheSameSeedAsksTheSameFacts) {
    SteppedClock time;
    FluencyCheck first(DrillOperation::Multiplication, FluencyCheck::kShortSeconds, time.clock(), 4);
    FluencyCheck second(DrillOperation::Multiplication, FluencyCheck::kShortSeconds, time.clock(), 4);
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(first.questionText(), second.questionText());
        first.answer("");
        second.answer("1");
    }
}

// Types each number of the warm-up in the time given per digit, or types it wrong.
struct WarmUpTyping {
    const char* name;
    std::vector<int> msPerDigit;  // per number; a negative value types the number wrong
    std::optional<int> measured;
};

TEST(TypingWarmUpTest, TheSpeedIsTheMedianTimePerDigitOfTheNumbersTypedRight) {
    const WarmUpTyping rows[] = {
        {"steady", {300, 300, 300, 300, 300, 300, 300, 300, 300, 300}, 300},
        {"one slow number does not move the median",
         {250, 260, 270, 280, 290, 300, 310, 320, 330, 5000},
         295},
        {"numbers typed wrong are left out", {200, -1, 200, -1, 400, -1, 400, -1, 400, -1}, 400},
        {"nothing typed right: nothing measured", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, std::nullopt},
    };
    for (const WarmUpTyping& row : rows) {
        SCOPED_TRACE(row.name);
        SteppedClock time;
        TypingWarmUp warmUp(time.clock(), 11);
        for (const int ms : row.msPerDigit) {
            ASSERT_FALSE(warmUp.finished());
            const std::string number = std::to_string(warmUp.number());
            time.advanceMs(std::abs(ms) * static_cast<int>(number.size()));
            warmUp.answer(ms < 0 ? number + "1" : number);
        }
        EXPECT_TRUE(warmUp.finished());
        EXPECT_EQ(warmUp.msPerDigit(), row.measured);

        FluencyProfile before{.age = 8};
        const FluencyProfile after = warmUp.measuredProfile(before);
        if (row.measured) {
            EXPECT_FALSE(after.typing.isDefault);
            EXPECT_EQ(after.typing.msPerDigit, *row.measured);
            EXPECT_EQ(after.typingMeasured, time.today_);
            EXPECT_FALSE(after.warmUpDue(time.today_));
            EXPECT_EQ(after.age, 8);
        } else {
            EXPECT_EQ(after, before);  // still due
        }
    }
}

TEST(TypingWarmUpTest, TenNumbersOfOneToThreeDigits) {
    SteppedClock time;
    TypingWarmUp warmUp(time.clock(), 3);
    ASSERT_EQ(warmUp.numbers().size(), static_cast<std::size_t>(TypingWarmUp::kNumbers));
    int byLength[4] = {};
    for (const int number : warmUp.numbers()) {
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 999);
        ++byLength[std::to_string(number).size()];
    }
    EXPECT_EQ(byLength[1], 4);
    EXPECT_EQ(byLength[2], 3);
    EXPECT_EQ(byLength[3], 3);
}

TEST(FluencyBandTest, TheRangeFollowsTheAgeAndTheGoalItsTopUnlessAParentSetOne) {
    struct Row {
        std::optional<int> age;
        std::optional<int> goal;
        std::vector<FluencyBand> bands;
        int shownGoal;
    };
    const Row rows[] = {
        {std::nullopt, std::nullopt, {{14, 31}, {24, 49}}, 31},
        {6, std::nullopt, {{14, 31}}, 31},
        {7, std::nullopt, {{14, 31}}, 31},
        {8, std::nullopt, {{14, 31}}, 31},
        {9, std::nullopt, {{24, 49}}, 49},
        {11, std::nullopt, {{24, 49}}, 49},
        {8, 40, {{14, 31}}, 40},
        {std::nullopt, 25, {{14, 31}, {24, 49}}, 25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.age.value_or(-1));
        EXPECT_EQ(fluencyBands(row.age), row.bands);
        EXPECT_EQ(fluencyGoal(FluencyProfile{.age = row.age, .goalDigitsPerMinute = row.goal}),
                  row.shownGoal);
    }
}

}  // namespace
}  // namespace mathdrill::testing
