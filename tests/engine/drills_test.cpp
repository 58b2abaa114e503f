// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/drills.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "engine/numbers.h"
#include "support/question_value.h"

namespace mathdrill {
namespace {

struct Parsed {
    double left;
    char op;
    double right;
};

// Matches the whole text as digits, one of + - X /, digits and a closing "=", so "12X3=" gives
// {12, 'X', 3}. A text that does not match is recorded as a failure, and {0, '?', 0} is returned
// so that the caller's later assertions fail instead of reading empty sub-matches.
Parsed parse(const std::string& text) {
    static const std::regex form(R"(^(\d+)([+\-X/])(\d+)=$)");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, form)) << text;
    if (m.empty()) return {0, '?', 0};
    return {std::stod(m[1]), m[2].str()[0], std::stod(m[3])};
}

// kind and level are numbers handed to kindFromNumber and levelFromNumber, and paper is passed
// straight to buildDrill.
struct DrillCase {
    int kind;
    int limit;
    int level;
    bool paper;
};

class DrillPropertyTest : public ::testing::TestWithParam<DrillCase> {};

TEST_P(DrillPropertyTest, EveryQuestionHasAWholePositiveAnswerBelowTheLimit) {
    const DrillCase c = GetParam();
    OperandStore store;
    // The seed comes from the case, so each instantiation draws its own repeatable sequence; for
    // example, {28, 10000, 2} seeds 28000 + 10000 + 2 = 38002.
    RandomSource rng(c.kind * 1000 + c.limit + c.level);
    QuestionContext ctx{store, rng, c.limit, *levelFromNumber(c.level)};
    std::set<char> ops;
    for (int i = 0; i < 4000; ++i) {
        const std::string text = buildDrill(*kindFromNumber(c.kind), c.paper, ctx);
        const Parsed p = parse(text);
        ops.insert(p.op);
        // Slot 8 holds the answer that buildDrill stored, and it must equal the value evaluated
        // from the shown text.
        const double answer = store.read(8);
        ASSERT_EQ(testing::QuestionValue(text).value(), answer) << text;
        ASSERT_EQ(answer, std::floor(answer)) << text;
        ASSERT_GE(answer, 1) << text;
        ASSERT_LT(answer, c.limit) << text;
        ASSERT_GT(p.left, 0) << text;
        ASSERT_GT(p.right, 0) << text;
        const int half = (c.limit + 1) / 2;  // the half-limit draw's top value, for odd limits too
        // For '+' both addends are bounded by half; for '-' the subtrahend and the difference are
        // bounded, so the minuend may reach the limit itself. With limit 100, half is 50 and
        // "100-50=" passes.
        if (p.op == '+' || p.op == '-') {
            ASSERT_LE(p.op == '+' ? p.left : p.right, half) << text;
            ASSERT_LE(p.op == '+' ? p.right : answer, half) << text;
        }
        if (p.op == 'X') {
            // At level 1 the right factor stays within ten, whatever the limit.
            ASSERT_LE(p.right, c.level == 1 ? 10 : half) << text;
        }
        if (p.op == '/') {
            ASSERT_LE(p.right, half) << text;
            ASSERT_LE(answer, c.level == 1 ? 10 : half) << text;
            // Kind 27 on paper may show a dividend at or above the limit, as a later test
            // requires, so only the other cases bound it.
            if (!(c.paper && c.kind == 27)) {
                ASSERT_LT(p.left, c.limit) << text;
            }
        }
        // the large glyph row holds eleven characters; kind 27's paper shows its long dividends in labels
        if (!(c.paper && c.kind == 27)) {
            ASSERT_LE(text.size(), 11u) << text;
        }
    }
    // After 4000 draws every operation of the kind must have appeared, and no other.
    const std::set<char> expected = c.kind == 26   ? std::set<char>{'+', '-'}
                                    : c.kind == 27 ? std::set<char>{'X', '/'}
                                                   : std::set<char>{'+', '-', 'X', '/'};
    EXPECT_EQ(ops, expected);
}

INSTANTIATE_TEST_SUITE_P(Drills, DrillPropertyTest,
                         ::testing::Values(DrillCase{26, 100, 1, false}, DrillCase{26, 100, 2, false},
                                           DrillCase{27, 100, 1, false}, DrillCase{27, 100, 2, false},
                                           DrillCase{28, 100, 1, false}, DrillCase{28, 10000, 2, false},
                                           DrillCase{27, 9990, 2, false}, DrillCase{28, 30, 1, true},
                                           DrillCase{27, 100, 1, true}, DrillCase{26, 50, 2, true},
                                           DrillCase{27, 10000, 2, true}, DrillCase{28, 9990, 2, true},
                                           DrillCase{27, 31, 2, false}, DrillCase{28, 3, 2, false}));

// Every uniform number r of the generator (a multiple of 2^-24 below 1) picks an operation of the kind,
// and each operation is picked by exactly the same number of them.
TEST(DrillTest, TheOperationDrawSplitsEveryUniformNumberEvenly) {
    // Each k / 2^24 with k below 2^24 fits exactly in a float's 24-bit significand, so the loop
    // feeds every such uniform number once.
    constexpr int kSteps = 1 << 24;
    const std::pair<int, std::vector<DrillOperation>> kinds[] = {
        {26, {DrillOperation::Addition, DrillOperation::Subtraction}},
        {27, {DrillOperation::Multiplication, DrillOperation::Division}},
        {28,
         {DrillOperation::Addition, DrillOperation::Subtraction, DrillOperation::Multiplication,
          DrillOperation::Division}}};
    for (const auto& [kind, operations] : kinds) {
        // Counts are indexed by the operation's value, which is checked to lie in 1..4.
        std::array<int, 6> counts{};
        for (int k = 0; k < kSteps; ++k) {
            const int op =
                static_cast<int>(drillOperationFor(*kindFromNumber(kind), static_cast<float>(k) / kSteps));
            ASSERT_TRUE(op >= 1 && op <= 4) << "kind " << kind << ", r = " << k << " / 2^24";
            ++counts[static_cast<std::size_t>(op)];
        }
        // 2^24 divides exactly by two or four, so an even split gives each operation the same
        // whole count.
        for (DrillOperation op : operations)
            EXPECT_EQ(counts[static_cast<std::size_t>(op)], kSteps / static_cast<int>(operations.size()))
                << kind;
    }
}

TEST(DrillTest, AdditionNeverReachesTheLimitWhileSubtractionMayStartAtIt) {
    OperandStore store;
    RandomSource rng(11);
    QuestionContext ctx{store, rng, 100, Level::Easy};
    std::set<std::string> seen;
    for (int i = 0; i < 60000; ++i) seen.insert(buildDrill(QuestionKind::AdditionSubtraction, false, ctx));
    // With limit 100, 50+50 equals the limit and must never appear, while 100-50 keeps the
    // subtrahend and the difference at 50. Sixty thousand draws are expected to show both allowed
    // texts.
    EXPECT_EQ(seen.count("50+50="), 0u);
    EXPECT_EQ(seen.count("100-50="), 1u);
    EXPECT_EQ(seen.count("49+50="), 1u);
}

TEST(DrillTest, KindTwentySevenOnThePaperMayShowADividendAboveTheLimit) {
    struct Row {
        int limit;
        int level;
        double largestDividend;  // the largest divisor times the largest quotient
    };
    // Each largestDividend is the divisor's top value, half the limit, times the quotient's top
    // value, which is 10 at level 1. For example, 50 × 10 = 500 and 4995 × 10 = 49950.
    for (const Row& r : {Row{100, 1, 500}, Row{10000, 2, 5000.0 * 5000}, Row{9990, 1, 49950}}) {
        OperandStore store;
        RandomSource rng(5);
        QuestionContext ctx{store, rng, r.limit, *levelFromNumber(r.level)};
        double largest = 0;
        for (int i = 0; i < 20000; ++i) {
            const Parsed p = parse(buildDrill(QuestionKind::MultiplicationDivision, true, ctx));
            if (p.op == '/') largest = std::max(largest, p.left);
        }
        // The largest dividend seen must pass the limit in every row, which the property test
        // forbids off paper.
        EXPECT_GT(largest, r.limit) << r.limit;
        EXPECT_LE(largest, r.largestDividend) << r.limit;
    }
}

// The hard products keep their counts for the limit in force: a change of limit between two questions must
// bound the very next question by the new limit, and free it up to the new limit.
TEST(DrillTest, HardProductsFollowEveryChangeOfLimit) {
    OperandStore store;
    RandomSource rng(21);
    // The cycle puts tiny limits right after large ones. Limit 3 gives a half of 2, so only
    // products 1×1, 1×2 and 2×1 stay below it.
    const int limits[] = {10000, 3, 9990, 31, 100};
    std::map<int, double> largestProduct;
    for (int round = 0; round < 500; ++round) {
        const int limit = limits[round % 5];
        QuestionContext ctx{store, rng, limit, Level::Hard};
        const std::string text = buildDrill(QuestionKind::MultiplicationDivision, false, ctx);
        // Slots 2 and 3 are read as the two factors, and their product must stay below the limit
        // in force for this question.
        const double product = store.read(2) * store.read(3);
        ASSERT_LT(product, limit) << text << " at " << limit;
        ASSERT_LE(store.read(2), (limit + 1) / 2) << text << " at " << limit;
        ASSERT_LE(store.read(3), (limit + 1) / 2) << text << " at " << limit;
        largestProduct[limit] = std::max(largestProduct[limit], product);
    }
    // Products above half the limit show that a large limit is used in full again after a small
    // one.
    EXPECT_GT(largestProduct[10000], 5000);
    EXPECT_GT(largestProduct[9990], 5000);
    EXPECT_GT(largestProduct[100], 50);
}

TEST(DrillTest, SlotsOutsideTheOperationKeepTheirTexts) {
    OperandStore store;
    // Marker texts go into slots 1 and 4 through 7, so any write to them shows up.
    for (int slot : {1, 4, 5, 6, 7}) store.setText(slot, "keep" + std::to_string(slot));
    RandomSource rng(9);
    QuestionContext ctx{store, rng, 100, Level::Easy};
    for (int i = 0; i < 200; ++i) {
        const Parsed p = parse(buildDrill(QuestionKind::MultiplicationDivision, false, ctx));
        for (int slot : {1, 5, 6, 7}) ASSERT_EQ(store.text(slot), "keep" + std::to_string(slot));
        if (p.op == 'X') {
            // multiplication leaves A4 as the last division or the original text
            ASSERT_TRUE(store.text(4).rfind("keep", 0) == 0 || numericReading(store.text(4)) > 0);
        } else {
            // A division question writes its dividend into slot 4.
            ASSERT_EQ(store.read(4), p.left);
        }
    }
}

TEST(DrillTest, LevelChangesNothingInKindTwentySix) {
    OperandStore a, b;
    RandomSource ra(3), rb(3);
    // Both sources share the same seed and fixed clock, so any difference in the texts could only
    // come from the level.
    ra.setClock([] { return std::int64_t{1}; });
    rb.setClock([] { return std::int64_t{1}; });
    QuestionContext easy{a, ra, 100, Level::Easy}, hard{b, rb, 100, Level::Hard};
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(buildDrill(QuestionKind::AdditionSubtraction, false, easy),
                  buildDrill(QuestionKind::AdditionSubtraction, false, hard));
}

}  // namespace
}  // namespace mathdrill
