// SPDX-License-Identifier: GPL-3.0-or-later
// The practice a parent picks: only questions of the plan, written as the drills write theirs, and plans
// that cannot be played refused or plainly corrected.
#include "engine/practice_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

namespace mathdrill {
namespace {

// These are short names for the four operations used in the plans below.
constexpr auto kAdd = DrillOperation::Addition;
constexpr auto kSub = DrillOperation::Subtraction;
constexpr auto kMul = DrillOperation::Multiplication;
constexpr auto kDiv = DrillOperation::Division;

// One parsed question: the left number, the sign character and the right number.
struct Parsed {
    long long left = 0;
    char sign = 0;
    long long right = 0;
};

// A question of the drills' form: two whole numbers, one sign, "=", nothing else.
bool parse(const std::string& text, Parsed& out) {
    // Each number must start with 1–9, so zero, leading zeros, signs inside numbers, and spaces
    // all fail. The '-' at the start of the bracket is a literal minus.
    static const std::regex form(R"(^([1-9][0-9]*)([-+X/])([1-9][0-9]*)=$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return false;
    out = {std::stoll(m[1]), m[2].str()[0], std::stoll(m[3])};
    return true;
}

// The span is inclusive at both ends.
bool inSpan(long long n, NumberSpan span) {
    return n >= span.from && n <= span.to;
}

// With 20000 draws from a fixed seed, every sign, every table and every second number in the spans
// is expected to appear. The checks below rebuild each answer from the question text.
TEST(PracticePlan, PickedTablesAndOperationsGiveOnlySuchQuestionsWithTheirAnswers) {
    PracticePlan plan;
    plan.tables = {3, 7, 12};
    plan.operations = {kAdd, kSub, kMul, kDiv};
    plan.first = {5, 20};
    plan.second = {2, 9};
    ASSERT_TRUE(checkPracticePlan(plan).usable());
    RandomSource rng(2024);
    std::set<char> signs;
    std::set<long long> tablesSeen;
    std::set<long long> secondsSeen;
    for (int i = 0; i < 20000; ++i) {
        const PlannedQuestion q = drawPlannedQuestion(plan, rng);
        Parsed p;
        ASSERT_TRUE(parse(q.text, p)) << q.text;
        signs.insert(p.sign);
        long long answer = 0;
        switch (p.sign) {
            case '+':
                EXPECT_TRUE(inSpan(p.left, plan.first) && inSpan(p.right, plan.second)) << q.text;
                answer = p.left + p.right;
                break;
            case '-':
                // (a + b) - a = b: a from the first span, the answer from the second.
                EXPECT_TRUE(inSpan(p.right, plan.first) && inSpan(p.left - p.right, plan.second)) << q.text;
                answer = p.left - p.right;
                break;
            case 'X':
                EXPECT_TRUE(std::count(plan.tables.begin(), plan.tables.end(), p.left)) << q.text;
                EXPECT_TRUE(inSpan(p.right, plan.second)) << q.text;
                tablesSeen.insert(p.left);
                secondsSeen.insert(p.right);
                answer = p.left * p.right;
                break;
            case '/':
                EXPECT_TRUE(std::count(plan.tables.begin(), plan.tables.end(), p.right)) << q.text;
                // The left number must be a table times a number from the second span, so the
                // division leaves no remainder.
                EXPECT_EQ(p.left % p.right, 0) << q.text;  // always exact
                EXPECT_TRUE(inSpan(p.left / p.right, plan.second)) << q.text;
                answer = p.left / p.right;
                break;
        }
        // The expected answer must be exactly the decimal text of the rebuilt answer.
        EXPECT_EQ(q.expected, std::to_string(answer)) << q.text;
    }
    EXPECT_EQ(signs, (std::set<char>{'+', '-', 'X', '/'}));
    EXPECT_EQ(tablesSeen, (std::set<long long>{3, 7, 12}));
    // Second numbers 2 through 9 make eight values.
    EXPECT_EQ(secondsSeen.size(), 8u);  // 2 to 9, every one drawn
}

// With only division and table 6 picked, each drawn question must divide by 6.
TEST(PracticePlan, OnlyTheOperationsPickedAreAsked) {
    PracticePlan plan;
    plan.tables = {6};
    plan.operations = {kDiv};
    RandomSource rng(7);
    for (int i = 0; i < 2000; ++i) {
        Parsed p;
        const PlannedQuestion q = drawPlannedQuestion(plan, rng);
        ASSERT_TRUE(parse(q.text, p)) << q.text;
        EXPECT_EQ(p.sign, '/');
        EXPECT_EQ(p.right, 6);
    }
}

TEST(PracticePlan, TheLargestNumbersStillFitTheLargeGlyphRow) {
    PracticePlan plan;
    plan.tables = {12};
    plan.operations = {kAdd, kSub, kMul, kDiv};
    plan.first = plan.second = {PracticePlan::kLargestNumber, PracticePlan::kLargestNumber};
    RandomSource rng(3);
    // Even with both spans at the largest number, each question's text must stay within 11
    // characters.
    for (int i = 0; i < 200; ++i) EXPECT_LE(drawPlannedQuestion(plan, rng).text.size(), 11u);
}

// When the plan is refused, the expected plan is left empty and is not compared; the corrections
// are compared in both cases.
struct PlanCase {
    const char* name;
    PracticePlan given;
    PlanMessage refusal;                   // None when the plan is usable
    PracticePlan expected;                 // when usable
    std::vector<PlanMessage> corrections;  // what the check says it changed
};

// The arguments fill the plan in field order: tables, operations, first span, then second span.
PracticePlan makePlan(std::vector<int> tables, std::vector<DrillOperation> ops, NumberSpan first,
                      NumberSpan second) {
    return PracticePlan{std::move(tables), std::move(ops), first, second};
}

class PlanCheck : public ::testing::TestWithParam<PlanCase> {};

// usable() must agree with the refusal being None.
TEST_P(PlanCheck, RefusesOrCorrectsWithAMessageTheWindowCanTranslate) {
    const PlanCase& c = GetParam();
    const CheckedPlan checked = checkPracticePlan(c.given);
    EXPECT_EQ(checked.refusal, c.refusal);
    EXPECT_EQ(checked.usable(), c.refusal == PlanMessage::None);
    if (checked.usable()) {
        EXPECT_EQ(checked.plan, c.expected);
    }
    EXPECT_EQ(checked.corrections, c.corrections);
}

using enum PlanMessage;

// The cases show that tables such as 0, 1, 13, 14 and 99 are dropped with TablesKeptInRange, and
// that this correction is still reported when the plan is then refused. Repeated tables and
// operations are removed, so 7, 3, 7, 14 becomes 3, 7. Reversed spans are swapped. Out-of-range
// numbers are clamped, so −5 becomes 1, 1000000 becomes 1000 and 0 becomes 1. The final lambda
// names each case in the test output.
INSTANTIATE_TEST_SUITE_P(
    Plans, PlanCheck,
    ::testing::Values(
        PlanCase{"Sound",
                 makePlan({2, 5}, {kMul}, {1, 10}, {1, 12}),
                 None,
                 makePlan({2, 5}, {kMul}, {1, 10}, {1, 12}),
                 {}},
        PlanCase{"NoOperation", makePlan({2}, {}, {1, 10}, {1, 10}), PickAnOperation, {}, {}},
        PlanCase{"TimesWithoutTables", makePlan({}, {kAdd, kMul}, {1, 10}, {1, 10}), PickATable, {}, {}},
        PlanCase{"DivisionWithOnlyTablesOutside",
                 makePlan({0, 1, 13, 99}, {kDiv}, {1, 10}, {1, 10}),
                 PickATable,
                 {},
                 {TablesKeptInRange}},
        PlanCase{"AdditionNeedsNoTables",
                 makePlan({}, {kAdd, kSub}, {1, 10}, {1, 10}),
                 None,
                 makePlan({}, {kAdd, kSub}, {1, 10}, {1, 10}),
                 {}},
        PlanCase{"ReversedSpansTurnedRound",
                 makePlan({3}, {kAdd}, {20, 5}, {9, 1}),
                 None,
                 makePlan({3}, {kAdd}, {5, 20}, {1, 9}),
                 {FirstNumberTurnedRound, SecondNumberTurnedRound}},
        PlanCase{"AbsurdNumbersBroughtInside",
                 makePlan({3}, {kSub}, {-5, 1000000}, {0, 0}),
                 None,
                 makePlan({3}, {kSub}, {1, 1000}, {1, 1}),
                 {FirstNumberKeptInRange, SecondNumberKeptInRange}},
        PlanCase{"RepeatsAndStrayTablesDropped",
                 makePlan({7, 3, 7, 14}, {kDiv, kMul, kDiv}, {1, 10}, {1, 10}),
                 None,
                 makePlan({3, 7}, {kMul, kDiv}, {1, 10}, {1, 10}),
                 {TablesKeptInRange}}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mathdrill
