// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons of "Learn my facts" with a replaced clock and seeded simulated learners over sixty days: the
// properties every lesson keeps (the share of known facts, the cap on new facts, a missed fact back
// within five, the review gaps, the mix of operations, the lesson's time), and a few cases on their own.

#include "engine/fact_lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/seeded_source.h"

namespace mathdrill {
namespace {

using testing::seededSource;

constexpr std::int64_t kSecond = 1000;

// A child: knows some facts, answers them right (now and then a slip), answers the others wrong or not at
// all, and learns a fact after a few right rehearsals (an answer typed again after feedback is one). Now
// and then forgets a known fact overnight.
class SimulatedLearner {
public:
    SimulatedLearner(std::uint64_t seed, int rehearsalsToLearn) : random_(seededSource(seed)), rehearsalsToLearn_(rehearsalsToLearn) {}

    void knowAtStart(const BasicFact& fact, double chance) {
        if (random_.uniformDraw() < chance) knows_.insert(factKey(fact));
    }
    bool knows(const BasicFact& fact) const { return knows_.contains(factKey(fact)); }

    // The answer, and the milliseconds it took.
    std::pair<std::optional<int>, std::int64_t> answer(const BasicFact& fact) {
        const int right = factAnswer(fact);
        if (knows(fact)) {
            const std::int64_t ms = 1200 + static_cast<std::int64_t>(random_.uniformDraw() * 2500);
            if (random_.uniformDraw() < 0.03f) return {right + 1, ms};
            return {right, ms};
        }
        if (random_.uniformDraw() < 0.25f) return {std::nullopt, 10 * kSecond};
        return {right + 1 + static_cast<int>(random_.uniformDraw() * 3), 4000 + static_cast<std::int64_t>(random_.uniformDraw() * 5000)};
    }
    void rehearsed(const BasicFact& fact) {
        if (++rehearsals_[factKey(fact)] >= rehearsalsToLearn_) knows_.insert(factKey(fact));
    }
    void sleep() {
        std::erase_if(knows_, [&](int) { return random_.uniformDraw() < 0.002f; });
    }

private:
    RandomSource random_;
    int rehearsalsToLearn_;
    std::set<int> knows_;
    std::map<int, int> rehearsals_;
};

struct FakeClock {
    std::int64_t now = 0;
    FactLesson::Clock clock() {
        return [this] { return now; };
    }
};

// One lesson played through by the learner; feedback takes its time on the clock, which the lesson leaves
// out of its own.
void play(FactLesson& lesson, SimulatedLearner& learner, FakeClock& clock) {
    while (!lesson.finished()) {
        const BasicFact fact = *lesson.current();
        const auto [value, ms] = learner.answer(fact);
        clock.now += ms;
        if (lesson.answer(value)) continue;
        clock.now += 6 * kSecond;  // the model on show, then the answer typed again
        learner.rehearsed(fact);
        ASSERT_TRUE(lesson.retype(factAnswer(fact)));
    }
}

struct Scenario {
    std::string name;
    std::vector<DrillOperation> operations;
    int rehearsalsToLearn;
    int lengthMinutes;
    std::uint64_t seed;
};

std::vector<BasicFact> everyFact(const std::vector<DrillOperation>& operations) {
    std::vector<BasicFact> all;
    for (const DrillOperation operation : operations)
        for (int i = 0; i < factCount(operation); ++i) all.push_back(factAt(operation, i));
    return all;
}

class SixtyDays : public ::testing::TestWithParam<Scenario> {};

TEST_P(SixtyDays, EveryLessonKeepsTheRules) {
    const Scenario& scenario = GetParam();
    SimulatedLearner learner(scenario.seed, scenario.rehearsalsToLearn);
    // Knows the easy groups and some of the rest.
    for (const BasicFact& fact : everyFact(scenario.operations)) {
        const BasicFact inverse = inverseFact(fact);
        const bool easy = std::min(inverse.first, inverse.second) <= 1 || inverse.first == inverse.second;
        learner.knowAtStart(fact, easy ? 0.9 : 0.15);
    }
    InMemoryLessonMemory memory;
    LessonPlan plan;
    plan.operations = scenario.operations;
    plan.lengthMs = scenario.lengthMinutes * 60 * kSecond;
    FakeClock clock;
    std::set<int> gapsSeen;
    int learnedInAll = 0;
    bool sawMixedLesson = false;

    for (int day = 1; day <= 60; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        learner.sleep();
        if (day % 9 == 0) continue;  // a day without a lesson
        std::map<int, LessonFactRecord> before;
        std::set<DrillOperation> knownOperations;
        for (const LessonFactRecord& record : memory.records()) {
            before[factKey(record.fact)] = record;
            if (record.known) knownOperations.insert(record.fact.operation);
        }
        const int expectedCap = newFactCap(plan.mostNewFacts, memory.learnedPerLesson());

        FactLesson lesson(plan, memory, day, clock.clock());
        play(lesson, learner, clock);
        if (HasFatalFailure()) return;
        const auto& asks = lesson.asks();
        const LessonSummary summary = lesson.summary();
        learnedInAll += summary.factsLearned;

        // At least 85 % of the facts asked are known ones.
        const auto known = std::count_if(asks.begin(), asks.end(), [](const LessonAsk& a) { return a.knownWhenAsked; });
        if (!asks.empty()) {
            EXPECT_GE(static_cast<double>(known), 0.85 * static_cast<double>(asks.size()));
        }

        // New facts within the cap.
        EXPECT_EQ(lesson.cap(), expectedCap);
        std::set<int> newFacts;
        for (const LessonAsk& a : asks)
            if (!a.knownWhenAsked) newFacts.insert(factKey(a.fact));
        EXPECT_LE(static_cast<int>(newFacts.size()), lesson.cap());

        // A missed fact comes back within the next five facts, unless set aside or the lesson ended first.
        for (std::size_t i = 0; i < asks.size(); ++i) {
            if (asks[i].right || asks[i].setAside || i + 5 >= asks.size()) continue;
            bool back = false;
            for (std::size_t j = i + 1; j <= i + 5; ++j) back = back || asks[j].fact == asks[i].fact;
            EXPECT_TRUE(back) << factQuestionText(asks[i].fact) << " missed at " << i;
        }

        // No three facts of one operation in a row once known facts of two operations are reviewed.
        if (knownOperations.size() > 1) {
            sawMixedLesson = true;
            for (std::size_t i = 2; i < asks.size(); ++i)
                EXPECT_FALSE(asks[i].fact.operation == asks[i - 1].fact.operation &&
                             asks[i].fact.operation == asks[i - 2].fact.operation)
                    << "at " << i;
        }

        // The lesson ends in its time: no fact shown after it, and no more than one answer's time over.
        for (const LessonAsk& a : asks) EXPECT_LT(a.shownAtMs, plan.lengthMs);
        EXPECT_LE(summary.timeMs, plan.lengthMs + 10 * kSecond);

        // Review: the next gap after a right answer on the due day, one day after a miss.
        std::map<int, std::vector<const LessonAsk*>> byFact;
        for (const LessonAsk& a : asks) byFact[factKey(a.fact)].push_back(&a);
        for (const auto& [key, factAsks] : byFact) {
            const auto was = before.find(key);
            if (was == before.end() || !was->second.known) continue;
            const LessonFactRecord now = *memory.record(factAsks.front()->fact);
            const bool missed = std::any_of(factAsks.begin(), factAsks.end(), [](const LessonAsk* a) { return !a->right; });
            const bool reviewed = factAsks.front()->reason == AskReason::Review;
            if (missed) {
                EXPECT_EQ(now.step, 0);
                EXPECT_EQ(now.dueDay, day + 1);
            } else if (reviewed) {
                EXPECT_LE(was->second.dueDay, day);
                EXPECT_EQ(now.step, std::min(was->second.step + 1, 4));
                EXPECT_EQ(now.dueDay - day, kReviewGapsDays[static_cast<std::size_t>(now.step)]);
                gapsSeen.insert(now.dueDay - day);
            } else {
                EXPECT_EQ(now, was->second);
            }
        }
        // A lesson that did not run out of time reviewed everything due.
        if (!summary.timeRanOut) {
            for (const LessonFactRecord& record : memory.records())
                EXPECT_FALSE(record.known && record.dueDay <= day) << factQuestionText(record.fact);
        }
    }
    EXPECT_GT(learnedInAll, 10);
    EXPECT_EQ(gapsSeen, (std::set<int>{3, 7, 14, 30}));
    if (scenario.operations.size() > 1) {
        EXPECT_TRUE(sawMixedLesson);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Learners, SixtyDays,
    ::testing::Values(Scenario{"AdditionQuickLearner", {DrillOperation::Addition}, 2, 10, 11},
                      Scenario{"AdditionSubtraction", {DrillOperation::Addition, DrillOperation::Subtraction}, 3, 10, 12},
                      Scenario{"MultiplicationDivisionShort", {DrillOperation::Multiplication, DrillOperation::Division}, 3, 5, 13},
                      Scenario{"AllFourSlowLearner", {DrillOperation::Addition, DrillOperation::Subtraction,
                                                      DrillOperation::Multiplication, DrillOperation::Division}, 4, 15, 14}),
    [](const auto& info) { return info.param.name; });

TEST(NewFactCap, IsOneMoreThanTheMeanLearnedWithinOneAndTheSetting) {
    struct Row {
        int most;
        std::vector<int> learned;
        int cap;
    };
    const std::vector<Row> rows{
        {4, {}, 4}, {4, {0, 0, 0}, 1}, {4, {1, 1, 2, 1, 1}, 2}, {4, {4, 4, 4, 4, 4}, 4}, {6, {3, 3, 4, 3, 3}, 4}, {0, {}, 1},
    };
    for (const Row& row : rows) EXPECT_EQ(newFactCap(row.most, row.learned), row.cap);
}

TEST(FactLesson, TheClockStopsDuringFeedbackAndTheLessonEndsInItsTime) {
    InMemoryLessonMemory memory;
    LessonPlan plan;
    plan.lengthMs = 60 * kSecond;
    FakeClock clock;
    FactLesson lesson(plan, memory, 1, clock.clock());
    // Never right: each miss spends a minute in feedback, which the lesson does not count.
    while (!lesson.finished() && lesson.stage() == FactLesson::Stage::Asking) {
        const BasicFact fact = *lesson.current();
        clock.now += 5 * kSecond;
        ASSERT_FALSE(lesson.answer(factAnswer(fact) + 1));
        clock.now += 60 * kSecond;
        EXPECT_EQ(lesson.retype(factAnswer(fact) + 1), false) << "a wrong retype keeps the feedback";
        EXPECT_EQ(lesson.stage(), FactLesson::Stage::Feedback);
        ASSERT_TRUE(lesson.retype(factAnswer(fact)));
    }
    EXPECT_TRUE(lesson.finished());
    EXPECT_EQ(lesson.asks().size(), 12u) << "twelve answers of five seconds fill the minute";
    EXPECT_EQ(lesson.summary().timeMs, 60 * kSecond);
    EXPECT_TRUE(lesson.summary().timeRanOut);
}

TEST(FactLesson, EndsWhenTimeRunsOutWhileAFactIsAsked) {
    InMemoryLessonMemory memory;
    LessonPlan plan;
    plan.lengthMs = 30 * kSecond;
    FakeClock clock;
    FactLesson lesson(plan, memory, 1, clock.clock());
    clock.now += 29 * kSecond;
    EXPECT_FALSE(lesson.endIfTimeUp());
    clock.now += 1 * kSecond;
    EXPECT_TRUE(lesson.endIfTimeUp());
    EXPECT_TRUE(lesson.finished());
    EXPECT_FALSE(lesson.current());
    EXPECT_TRUE(lesson.asks().empty());
}

TEST(FactLesson, ABeginnerWhoKnowsNothingIsTaughtTheFirstFacts) {
    InMemoryLessonMemory memory;
    LessonPlan plan;
    FakeClock clock;
    SimulatedLearner learner(5, 2);
    FactLesson lesson(plan, memory, 1, clock.clock());
    play(lesson, learner, clock);
    EXPECT_GE(lesson.summary().factsLearned, 1);
    const auto order = newFactOrder(DrillOperation::Addition, plan.additionOrder);
    for (const LessonAsk& a : lesson.asks())
        EXPECT_LT(std::find(order.begin(), order.end(), a.fact) - order.begin(), plan.mostNewFacts)
            << factQuestionText(a.fact) << " is no first fact";
}

TEST(FactLesson, ASubtractionWaitsForTheAdditionItUndoes) {
    InMemoryLessonMemory memory;
    // Knows every addition but 3+4: 7-3 (the fact (3, 4)) must not come in.
    for (int i = 0; i < factCount(DrillOperation::Addition); ++i) {
        const BasicFact fact = factAt(DrillOperation::Addition, i);
        if (fact != BasicFact{DrillOperation::Addition, 3, 4}) memory.keep({fact, true, 4, 100});
    }
    LessonPlan plan;
    plan.operations = {DrillOperation::Addition, DrillOperation::Subtraction};
    plan.mostNewFacts = 10;
    FakeClock clock;
    SimulatedLearner learner(6, 2);
    FactLesson lesson(plan, memory, 1, clock.clock());
    play(lesson, learner, clock);
    bool subtractionCame = false;
    for (const LessonAsk& a : lesson.asks()) {
        if (a.fact.operation == DrillOperation::Subtraction && !a.knownWhenAsked) subtractionCame = true;
        if (a.fact == BasicFact{DrillOperation::Subtraction, 3, 4}) {
            EXPECT_TRUE(memory.record({DrillOperation::Addition, 3, 4}).has_value());
        }
    }
    EXPECT_TRUE(subtractionCame);
}

TEST(FactLesson, FactsStillLearningComeBackNextLessonAndCountAsItsNewFacts) {
    InMemoryLessonMemory memory;
    for (int i = 0; i < 30; ++i) memory.keep({factAt(DrillOperation::Addition, i), true, 2, 50});
    const BasicFact carried{DrillOperation::Addition, 7, 8};
    memory.keep({carried, false, 0, 1});
    memory.addLesson(0);  // a cap of one
    LessonPlan plan;
    FakeClock clock;
    FactLesson lesson(plan, memory, 2, clock.clock());
    EXPECT_EQ(lesson.cap(), 1);
    EXPECT_EQ(lesson.newFacts(), 1);
    SimulatedLearner learner(7, 2);
    play(lesson, learner, clock);
    std::set<int> notKnown;
    for (const LessonAsk& a : lesson.asks())
        if (!a.knownWhenAsked) notKnown.insert(factKey(a.fact));
    EXPECT_EQ(notKnown, std::set<int>{factKey(carried)});
    EXPECT_EQ(memory.learnedPerLesson(), (std::vector<int>{0, lesson.summary().factsLearned}));
}

TEST(InMemoryLessonMemory, KeepsTheLastFiveLessons) {
    InMemoryLessonMemory memory;
    for (int n = 1; n <= 7; ++n) memory.addLesson(n);
    EXPECT_EQ(memory.learnedPerLesson(), (std::vector<int>{3, 4, 5, 6, 7}));
    const LessonFactRecord record{{DrillOperation::Division, 7, 8}, true, 2, 40};
    memory.keep(record);
    memory.keep({{DrillOperation::Multiplication, 7, 8}, false, 0, 3});
    EXPECT_EQ(memory.record(record.fact), record);
    EXPECT_EQ(memory.records().size(), 2u);
}

// What a lesson keeps of each answer for the progress file: the value given, and after a miss every
// answer typed again with the time since the answer before it (the picture's time included).
TEST(FactLesson, KeepsTheAnswersTypedAgainAfterAMissWithTheirTimes) {
    InMemoryLessonMemory memory;
    LessonPlan plan;
    FakeClock clock;
    FactLesson lesson(plan, memory, 2, clock.clock());
    const BasicFact first = *lesson.current();
    const int right = factAnswer(first);
    clock.now += 4 * kSecond;
    ASSERT_FALSE(lesson.answer(right + 1));
    clock.now += 6 * kSecond;
    EXPECT_FALSE(lesson.retype(right + 2));
    clock.now += 2 * kSecond;
    EXPECT_TRUE(lesson.retype(right));
    ASSERT_EQ(lesson.asks().size(), 1u);
    const LessonAsk& ask = lesson.asks().front();
    EXPECT_EQ(ask.value, right + 1);
    EXPECT_EQ(ask.responseMs, 4 * kSecond);
    const std::vector<std::tuple<int, bool, int>> retypes = {
        {right + 2, false, static_cast<int>(6 * kSecond)}, {right, true, static_cast<int>(2 * kSecond)}};
    ASSERT_EQ(ask.retypes.size(), retypes.size());
    for (std::size_t i = 0; i < retypes.size(); ++i)
        EXPECT_EQ(std::tuple(ask.retypes[i].value, ask.retypes[i].right, ask.retypes[i].responseMs),
                  retypes[i]);
    // A right answer has nothing typed again.
    clock.now += kSecond;
    lesson.answer(factAnswer(*lesson.current()));
    EXPECT_TRUE(lesson.asks()[1].retypes.empty());
}

// A lesson left before its first answer taught nothing: the memory stays as it was, and the next lesson's
// new facts are not cut as if a lesson had learned none.
TEST(FactLesson, ALessonLeftBeforeAnyAnswerLeavesTheMemoryAsItWas) {
    InMemoryLessonMemory memory;
    memory.addLesson(3);
    memory.keep({{DrillOperation::Addition, 2, 2}, true, 1, 5});
    const auto before = memory.records();
    FakeClock clock;
    FactLesson lesson(LessonPlan{}, memory, 6, clock.clock());
    lesson.endNow();
    EXPECT_TRUE(lesson.finished());
    EXPECT_EQ(memory.learnedPerLesson(), std::vector<int>{3});
    EXPECT_EQ(memory.records(), before);
}

}  // namespace
}  // namespace mathdrill
