// SPDX-License-Identifier: GPL-3.0-or-later
// The chained-calculation kinds as the game uses them: question texts, what every question obeys, and the
// refusal of limits at which no question exists.

#include "engine/chained_kinds.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/chained_recipes.h"
#include "engine/numbers.h"
#include "support/question_value.h"

namespace mathdrill {
namespace {

// Under the sanitizers the literal loop runs many times slower: it is sampled less there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
// Outside AddressSanitizer builds this stays false, so the loop test below keeps its full counts
// (40 questions per setting) and its lower acceptance floor of 1 in 3000.
constexpr bool kSanitized = false;
#endif

using mathdrill::testing::QuestionValue;

// The test's own reading of a question, checked before the questions are checked against it.
struct ReadingRow {
    const char* text;
    std::optional<std::int64_t> whole;  // nothing: not a whole-number question
    std::optional<double> value;        // nothing: not a question at all
};

// The reader is used as the oracle in later tests, so its own behaviour is pinned first.
// Precedence is shown by "9X7-(50-44)=", read as 63 - 6 = 57. "7/2X2=" has value 7 but no whole
// value: one inexact step (7/2 = 3.5) is enough to withhold the whole reading, even when the final
// result is whole.
TEST(QuestionValueTest, FollowsPrecedenceAndTellsWholeFromInexact) {
    const ReadingRow rows[] = {
        {"3X(12+17)=", 87, 87},
        {"90-12-30-7=", 41, 41},
        {"48/3/2/2=", 4, 4},
        {"9X7-(50-44)=", 57, 57},
        {"(24/3+5)X4=", 52, 52},
        {"7/2X2=", std::nullopt, 7},          // the division leaves a remainder
        {"2.5X2=", std::nullopt, 5},          // a number with a decimal point
        {"7+2", std::nullopt, std::nullopt},  // no "="
        {"7+=", std::nullopt, std::nullopt},
        {"(7+2=", std::nullopt, std::nullopt},
        {"7/0=", std::nullopt, std::nullopt},
        {".=", std::nullopt, std::nullopt},
    };
    // Both readings are compared as optionals, so an expected nothing must match an absent reading
    // and not just any number.
    for (const ReadingRow& row : rows) {
        EXPECT_EQ(QuestionValue(row.text).wholeValue(), row.whole) << row.text;
        EXPECT_EQ(QuestionValue(row.text).value(), row.value) << row.text;
    }
}

// A store state, the text the kind must show for it, and the answer the test's reader computes
// from that text.
struct TextCase {
    int kind;
    std::vector<std::pair<int, int>> slots;  // slot, value
    const char* text;
    int answer;
};

// The examples of the kinds, as the store holds them after a generation.
const std::vector<TextCase> kTextCases = {
    {1, {{2, 12}, {3, 30}, {4, 7}, {5, 25}, {8, 74}}, "12+30+7+25=", 74},
    {2, {{2, 31}, {3, 8}, {4, 44}, {8, 83}}, "31+8+44=", 83},
    {3, {{6, 90}, {2, 12}, {3, 30}, {4, 7}, {5, 41}, {8, 41}}, "90-12-30-7=", 41},
    {4, {{6, 75}, {2, 20}, {3, 33}, {4, 22}, {8, 22}}, "75-20-33=", 22},
    {5, {{2, 7}, {3, 6}, {4, 15}, {6, 57}, {8, 57}}, "7X6+15=", 57},
    {6, {{2, 9}, {3, 4}, {4, 8}, {5, 5}, {8, 76}}, "9X4+8X5=", 76},
    {7, {{2, 3}, {3, 4}, {4, 5}, {5, 17}, {8, 77}}, "3X4X5+17=", 77},
    {8, {{2, 6}, {3, 3}, {4, 4}, {5, 25}, {8, 47}}, "6X3X4-25=", 47},
    {9, {{2, 3}, {3, 2}, {4, 4}, {5, 2}, {8, 48}}, "3X2X4X2=", 48},
    {10, {{6, 48}, {2, 3}, {3, 2}, {4, 2}, {5, 4}, {8, 4}}, "48/3/2/2=", 4},
    {11, {{2, 6}, {6, 72}, {3, 3}, {4, 4}, {5, 9}, {8, 15}}, "72/3/4+9=", 15},
    {12, {{2, 12}, {3, 9}, {4, 4}, {8, 84}}, "(12+9)X4=", 84},
    {13, {{2, 17}, {3, 31}, {4, 6}, {8, 8}}, "(17+31)/6=", 8},
    {14, {{2, 45}, {3, 38}, {4, 6}, {8, 42}}, "(45-38)X6=", 42},
    {15, {{4, 27}, {2, 3}, {3, 40}, {8, 41}}, "27X3-40=", 41},
    {16, {{2, 3}, {3, 12}, {4, 17}, {8, 87}}, "3X(12+17)=", 87},
    {17, {{2, 84}, {3, 9}, {4, 5}, {8, 6}}, "84/(9+5)=", 6},
    {18, {{2, 4}, {3, 23}, {4, 9}, {8, 56}}, "4X(23-9)=", 56},
    {19, {{2, 63}, {3, 30}, {4, 23}, {8, 9}}, "63/(30-23)=", 9},
    {20, {{2, 24}, {3, 3}, {4, 5}, {6, 4}, {7, 8}, {8, 52}}, "(24/3+5)X4=", 52},
    {21, {{2, 4}, {3, 5}, {4, 22}, {6, 7}, {8, 6}}, "(4X5+22)/7=", 6},
    {22, {{2, 6}, {3, 24}, {4, 3}, {6, 5}, {7, 2}, {8, 18}}, "6X(24/3-5)=", 18},
    {23, {{2, 15}, {3, 40}, {4, 33}, {6, 6}, {8, 57}}, "15+(40-33)X6=", 57},
    {24, {{2, 9}, {3, 7}, {4, 50}, {6, 44}, {8, 57}}, "9X7-(50-44)=", 57},
    {25, {{2, 2}, {3, 100}, {4, 99}, {6, 2}, {8, 4}}, "2+(100-99)X2=", 4},
};

// Each case starts from a fresh store, so the text depends only on the listed slots. For kind 22
// the slots 2, 3, 4 and 6 appear as "6X(24/3-5)=", read as 6 × (8 - 5) = 18, while A7 is written
// but not shown.
TEST(ChainedKindsTest, QuestionTextsShowTheSlotsInTheKindsForms) {
    for (const TextCase& c : kTextCases) {
        OperandStore store;
        for (auto [slot, value] : c.slots) store.write(slot, value);
        EXPECT_EQ(ChainedKinds::questionText(chainedKind(c.kind), store), c.text) << "kind " << c.kind;
        EXPECT_EQ(QuestionValue(c.text).wholeValue(), c.answer) << "kind " << c.kind;
    }
}

// The stored texts are not plain numbers. The question must show the number text of each value
// read back, " 7" as "7" and "6abc" as "6", not the stored text itself.
TEST(ChainedKindsTest, QuestionTextShowsTheNumberTextOfTheValueReadBack) {
    OperandStore store;
    store.setText(2, " 7");
    store.setText(3, "6abc");
    store.setText(4, "15");
    EXPECT_EQ(ChainedKinds::questionText(chainedKind(5), store), "7X6+15=");
}

// Ranges of what every question of a kind shows and hides, from the kinds' draws and tests.
enum class Top { Limit, BelowLimit, Level, Half, Ten, LevelOrTen };

struct SlotRule {
    int slot;
    int low;
    Top top;
};

// Worked values: at L = 37, level 2, half is 19, so Level, Half and LevelOrTen are all 19. At L =
// 30, level 1, Level is 10 and Half is 15. At L = 9, level 2, Level is 5 but LevelOrTen is still
// 10.
std::int64_t topValue(Top top, int limit, int level) {
    const int half = (limit + 1) / 2;
    const int levelTop = level == 1 ? 10 : half;
    switch (top) {
        case Top::Limit:
            return limit;
        case Top::BelowLimit:
            return limit - 1;
        case Top::Level:
            return levelTop;
        case Top::Half:
            return half;
        case Top::Ten:
            return 10;
        case Top::LevelOrTen:
            return std::max(levelTop, 10);
    }
    // Only an int outside the enumerators reaches here.
    return 0;
}

// Row k lists kind k's rules, with row 0 empty, so the kind number is the index directly. Each
// rule gives a slot, its smallest allowed value and which top bounds it. The precondition is a
// kind from 0 to 25.
const std::vector<SlotRule>& rulesOf(int kind) {
    using T = Top;
    static const std::vector<std::vector<SlotRule>> rules = {
        {},
        {{2, 1, T::BelowLimit}, {3, 1, T::BelowLimit}, {4, 1, T::BelowLimit}, {5, 1, T::BelowLimit}},
        {{2, 1, T::BelowLimit}, {3, 1, T::BelowLimit}, {4, 1, T::BelowLimit}},
        {{2, 1, T::BelowLimit},
         {3, 1, T::BelowLimit},
         {4, 1, T::BelowLimit},
         {5, 1, T::BelowLimit},
         {6, 4, T::BelowLimit}},
        {{2, 1, T::BelowLimit}, {3, 1, T::BelowLimit}, {4, 1, T::BelowLimit}, {6, 3, T::BelowLimit}},
        {{2, 2, T::Limit}, {3, 2, T::Level}, {4, 2, T::Limit}, {6, 6, T::BelowLimit}},
        {{2, 2, T::Limit}, {3, 2, T::Level}, {4, 2, T::Limit}, {5, 2, T::Level}},
        {{2, 2, T::Limit}, {3, 2, T::Level}, {4, 2, T::Level}, {5, 2, T::Limit}},
        {{2, 2, T::Limit}, {3, 2, T::Level}, {4, 2, T::Level}, {5, 2, T::Limit}},
        {{2, 2, T::Half}, {3, 2, T::Level}, {4, 2, T::Level}, {5, 2, T::Level}},
        {{2, 2, T::Level}, {3, 2, T::Level}, {4, 2, T::Half}, {5, 2, T::Limit}, {6, 16, T::BelowLimit}},
        {{2, 2, T::Limit},
         {3, 2, T::LevelOrTen},
         {4, 2, T::LevelOrTen},
         {5, 2, T::LevelOrTen},
         {6, 8, T::BelowLimit}},
        {{2, 2, T::Limit}, {3, 2, T::Limit}, {4, 2, T::Level}},
        {{2, 2, T::Limit}, {3, 2, T::Limit}, {4, 2, T::Limit}},
        {{2, 3, T::BelowLimit}, {3, 2, T::BelowLimit}, {4, 2, T::Level}},
        {{4, 2, T::Limit}, {2, 2, T::LevelOrTen}, {3, 2, T::Limit}},
        {{2, 2, T::Level}, {3, 2, T::Limit}, {4, 2, T::Limit}},
        {{2, 8, T::BelowLimit}, {3, 2, T::Limit}, {4, 2, T::Limit}},
        {{2, 2, T::Level}, {3, 3, T::Limit}, {4, 2, T::Limit}},
        {{2, 2, T::BelowLimit}, {3, 3, T::Limit}, {4, 2, T::Limit}},
        {{2, 4, T::BelowLimit}, {3, 2, T::Level}, {4, 2, T::Limit}, {6, 2, T::Level}, {7, 2, T::Limit}},
        {{2, 2, T::Limit}, {3, 2, T::Level}, {4, 2, T::BelowLimit}, {6, 2, T::Limit}},
        {{2, 2, T::Level}, {3, 2, T::BelowLimit}, {4, 2, T::Limit}, {6, 2, T::Level}, {7, 1, T::Level}},
        {{2, 2, T::Limit}, {3, 3, T::Limit}, {4, 2, T::Limit}, {6, 2, T::Level}},
        {{2, 2, T::Limit}, {3, 2, T::Level}, {4, 3, T::Limit}, {6, 2, T::Limit}},
        {{2, 2, T::Limit}, {3, 3, T::Limit}, {4, 2, T::Limit}, {6, 2, T::Level}},
    };
    return rules[static_cast<std::size_t>(kind)];
}

// Kind-specific relations beyond the ranges, with the level's own answer range.
void expectKindRelations(int kind, const OperandStore& s, int limit, int level) {
    // The cast drops any fraction, so these relations are exact only once the range checks have
    // found the slots whole.
    auto v = [&s](int slot) { return static_cast<std::int64_t>(s.read(slot)); };
    switch (kind) {
        case 10:
        case 19:
            // the answer of kind 10 is the fourth factor; a retry of kind 19 draws it from 1 to 10
            EXPECT_LE(v(8), kind == 10 ? limit / 8 : topValue(Top::LevelOrTen, limit, level));
            break;
        case 11:
            // The dividend is the product of the quotient and both divisors, so the divisions are
            // exact. For example, 6 × 3 × 4 = 72 gives "72/3/4+9=".
            EXPECT_EQ(v(6), v(2) * v(3) * v(4));
            break;
        case 13:
            // The sum in the bracket equals A4 × A8, so the second check keeps it below L. For
            // example, 6 × 8 = 48 in "(17+31)/6=".
            EXPECT_LE(v(8), topValue(Top::Level, limit, level));
            EXPECT_LT(v(4) * v(8), limit);
            break;
        case 17:
            EXPECT_LE(v(8), topValue(Top::Level, limit, level));
            break;
        case 20:
            EXPECT_EQ(v(2), v(7) * v(3));  // A7 is the hidden quotient
            break;
        case 21:
            // A6 × A8 is the bracketed sum, 7 × 6 = 42 in "(4X5+22)/7=", which must stay below L.
            EXPECT_LT(v(6) * v(8), limit);
            EXPECT_LE(v(8), topValue(Top::Level, limit, level));
            break;
        case 22:
            // The inner division A3/A4 must be exact, as 24/3 is.
            EXPECT_EQ(v(3) % v(4), 0);
            break;
        case 24:
            // A4 > A6 keeps the bracket positive, and A2 × A3 (9 × 7 = 63) is the first term,
            // which must stay below L.
            EXPECT_GT(v(4), v(6));
            EXPECT_LT(v(2) * v(3), limit);
            break;
        case 23:
        case 25:
            // A3 > A4 keeps the subtracted bracket positive, as in 40 - 33 or 100 - 99.
            EXPECT_GT(v(3), v(4));
            break;
        default:
            break;
    }
}

// What every generated question obeys: a whole answer from 1 to L - 1 equal to its text's value, exact
// divisions, shown numbers within the kind's ranges, and untouched slots that the kind does not write.
void expectQuestionObeysItsKind(int kind, const OperandStore& store, int limit, int level,
                                const std::array<std::string, 9>& before) {
    const ChainedRecipe& recipe = chainedRecipe(chainedKind(kind));
    const std::string text = ChainedKinds::questionText(chainedKind(kind), store);
    SCOPED_TRACE("kind " + std::to_string(kind) + " L=" + std::to_string(limit) + " level " +
                 std::to_string(level) + ": " + text + " A8=" + store.text(8));
    // The answer is read as a double. The ASSERT stops before the int64 casts below could silently
    // truncate a fractional answer.
    const double answer = store.read(8);
    ASSERT_EQ(answer, std::floor(answer));
    EXPECT_GE(answer, 1);
    EXPECT_LE(answer, limit - 1);
    // Rereading the shown text ties the question the learner sees to the stored answer. A
    // remainder anywhere in the chain makes the whole value absent.
    const auto value = QuestionValue(text).wholeValue();
    ASSERT_TRUE(value.has_value()) << "a division leaves a remainder or the text is malformed";
    EXPECT_EQ(*value, static_cast<std::int64_t>(answer));
    for (const SlotRule& rule : rulesOf(kind)) {
        const double v = store.read(rule.slot);
        EXPECT_EQ(v, std::floor(v)) << "A" << rule.slot;
        EXPECT_GE(v, rule.low) << "A" << rule.slot;
        EXPECT_LE(v, topValue(rule.top, limit, level)) << "A" << rule.slot;
    }
    expectKindRelations(kind, store, limit, level);
    // Written slots must hold exactly the canonical number text of their value. Unwritten slots
    // must still hold the marker texts recorded before the generation.
    for (int slot = 1; slot <= 8; ++slot) {
        if (recipe.writes(slot)) {
            EXPECT_EQ(store.text(slot), numberText(store.read(slot)))
                << "A" << slot << " holds a number text";
        } else {
            EXPECT_EQ(store.text(slot), before[static_cast<std::size_t>(slot)])
                << "A" << slot << " was written";
        }
    }
}

// Fills the slots a kind does not write with texts no generation produces.
std::array<std::string, 9> markUnwrittenSlots(int kind, OperandStore& store) {
    // Index 0 is unused. Written slots are recorded too but only unwritten ones are compared
    // later, against the "kept N" marker that no generation writes.
    std::array<std::string, 9> before{};
    for (int slot = 1; slot <= 8; ++slot) {
        if (!chainedRecipe(chainedKind(kind)).writes(slot))
            store.setText(slot, "kept " + std::to_string(slot));
        before[static_cast<std::size_t>(slot)] = store.text(slot);
    }
    return before;
}

class ChainedKindProperties : public ::testing::TestWithParam<int> {};

// One random source per kind, seeded 1000 + kind, runs through every limit and level. Each setting
// uses one store for all 150 questions, so a generation starts from whatever the previous one
// left, which matters to a kind that reads A7.
TEST_P(ChainedKindProperties, EveryQuestionObeysItsKind) {
    const int kind = GetParam();
    ChainedKinds kinds;
    RandomSource rng(1000 + kind);
    for (int limit : {30, 100, 1000, 9990, 10000}) {
        for (int level : {1, 2}) {
            OperandStore store;
            QuestionContext ctx{store, rng, limit, *levelFromNumber(level)};
            for (int i = 0; i < 150; ++i) {
                const auto before = markUnwrittenSlots(kind, store);
                kinds.generate(chainedKind(kind), ctx);
                expectQuestionObeysItsKind(kind, store, limit, level, before);
                // Stops at the first failing question, so one bad draw is reported once rather
                // than for each remaining question.
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// The literal loop obeys the same rules (where its acceptance lets it finish quickly).
TEST_P(ChainedKindProperties, EveryQuestionOfTheLoopObeysItsKind) {
    const int kind = GetParam();
    RandomSource rng(2000 + kind);
    // The clock is pinned, so every reseed the generation makes reads the same value.
    rng.setClock([] { return std::int64_t{0}; });
    ChainedKinds kinds;
    for (int limit : {30, 37, 100}) {
        for (int level : {1, 2}) {
            // Settings where the sampler predicts too many attempts per question are skipped. For
            // example, kind 9 at L = 100, level 2 passes 1 attempt in 35112, far under the
            // 1-in-3000 floor.
            if (kinds.sampler(chainedKind(kind), limit, *levelFromNumber(level)).acceptance() <
                (kSanitized ? 1.0 / 300 : 1.0 / 3000))
                continue;
            OperandStore store;
            QuestionContext ctx{store, rng, limit, *levelFromNumber(level)};
            for (int i = 0; i < (kSanitized ? 10 : 40); ++i) {
                const auto before = markUnwrittenSlots(kind, store);
                ChainedKinds::generateReference(chainedKind(kind), ctx);
                expectQuestionObeysItsKind(kind, store, limit, level, before);
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// At the smallest workable limit both generators work at both levels; one below, both refuse.
TEST_P(ChainedKindProperties, RefusesLimitsBelowItsSmallestWorkableLimit) {
    // One store serves both levels and the refused and accepted contexts, so the marker texts are
    // reset before each generation.
    const int kind = GetParam();
    const int smallest = ChainedKinds::smallestWorkableLimit(chainedKind(kind));
    ChainedKinds kinds;
    RandomSource rng(3000 + kind);
    OperandStore store;
    for (int level : {1, 2}) {
        QuestionContext below{store, rng, smallest - 1, *levelFromNumber(level)};
        EXPECT_THROW(kinds.generate(chainedKind(kind), below), std::invalid_argument) << "level " << level;
        EXPECT_THROW(ChainedKinds::generateReference(chainedKind(kind), below), std::invalid_argument)
            << "level " << level;
        QuestionContext at{store, rng, smallest, *levelFromNumber(level)};
        for (int i = 0; i < 20; ++i) {
            const auto before = markUnwrittenSlots(kind, store);
            kinds.generate(chainedKind(kind), at);
            expectQuestionObeysItsKind(kind, store, smallest, level, before);
        }
        // The reference loop returns only after an attempt passes, so reaching the next iteration
        // shows it finishes at the smallest limit.
        ChainedKinds::generateReference(chainedKind(kind), at);  // ends: some attempt passes
    }
}

// The range end is exclusive, so the instances are kinds 1 to kChainedKindCount.
INSTANTIATE_TEST_SUITE_P(Kinds, ChainedKindProperties, ::testing::Range(1, kChainedKindCount + 1));

// Every public entry point must reject a kind number outside 1 to 25 with invalid_argument, both
// just outside (0, 26) and far off (29, -1).
TEST(ChainedKindsTest, RefusesKindsOutsideOneToTwentyFive) {
    ChainedKinds kinds;
    RandomSource rng(5);
    OperandStore store;
    QuestionContext ctx{store, rng, 100, Level::Easy};
    for (int kind : {0, 26, 29, -1}) {
        EXPECT_THROW(kinds.generate(chainedKind(kind), ctx), std::invalid_argument) << kind;
        EXPECT_THROW(ChainedKinds::generateReference(chainedKind(kind), ctx), std::invalid_argument) << kind;
        EXPECT_THROW(ChainedKinds::questionText(chainedKind(kind), store), std::invalid_argument) << kind;
        EXPECT_THROW(ChainedKinds::smallestWorkableLimit(chainedKind(kind)), std::invalid_argument) << kind;
    }
    // A limit one above the largest is refused even for a kind and level that work at smaller
    // limits.
    QuestionContext huge{store, rng, ChainedKinds::kLargestLimit + 1, Level::Hard};
    EXPECT_THROW(kinds.generate(chainedKind(9), huge), std::invalid_argument);
}

TEST(ChainedKindsTest, SmallestWorkableLimitsOfEveryKind) {
    // Indexed by kind - 1. Kinds 15 and 19 work from L = 3; kinds 9 and 10 need L = 17.
    const int expected[] = {5, 4, 5, 4, 7, 9, 11, 9, 17, 17, 11, 9, 5, 4, 3, 9, 9, 7, 3, 9, 7, 7, 5, 5, 5};
    for (int kind = 1; kind <= 25; ++kind)
        EXPECT_EQ(ChainedKinds::smallestWorkableLimit(chainedKind(kind)), expected[kind - 1])
            << "kind " << kind;
}

TEST(ChainedKindsTest, EveryGenerationReseeds) {
    ChainedKinds kinds;
    RandomSource rng(8);
    int clockReads = 0;
    // The counter goes up on each clock read, so a generation that skipped reseeding would leave
    // clockReads unchanged.
    rng.setClock([&clockReads] { return std::int64_t{++clockReads}; });
    OperandStore store;
    QuestionContext ctx{store, rng, 100, Level::Hard};
    for (int kind = 1; kind <= 25; ++kind) {
        const int before = clockReads;
        kinds.generate(chainedKind(kind), ctx);
        EXPECT_GE(clockReads, before + 1) << "kind " << kind;
    }
}

// The tables of a kind are built once per setting and kept while the learner moves between a few
// settings; the mixed kinds use all 25 of one setting.
TEST(ChainedKindsTest, KeepsTheSamplersOfRecentSettings) {
    // The first sampler's address is taken before all 25 kinds and two other settings are
    // requested. Getting the same address afterwards shows that the cached table for (9, 10000,
    // Hard) was kept, not rebuilt.
    ChainedKinds kinds;
    const KindSampler* first = &kinds.sampler(chainedKind(9), 10000, Level::Hard);
    for (int kind = 1; kind <= 25; ++kind) kinds.sampler(chainedKind(kind), 10000, Level::Hard);
    kinds.sampler(chainedKind(9), 100, Level::Easy);
    kinds.sampler(chainedKind(9), 9990, Level::Hard);
    EXPECT_EQ(&kinds.sampler(chainedKind(9), 10000, Level::Hard), first);
    EXPECT_EQ(kinds.sampler(chainedKind(9), 10000, Level::Hard).limit(), 10000);
    EXPECT_EQ(kinds.sampler(chainedKind(9), 100, Level::Easy).level(), Level::Easy);
}

TEST(ChainedKindsTest, MixedKindDrawCoversOneToTwentyFiveEvenly) {
    RandomSource rng(29);
    std::array<int, 26> counts{};
    const int n = 250000;
    // Expected count per kind is 250000 / 25 = 10000. The ASSERTs stop before an out-of-range kind
    // could index outside counts, whose slot 0 is unused.
    for (int i = 0; i < n; ++i) {
        const int kind = number(drawMixedKind(rng));
        ASSERT_GE(kind, 1);
        ASSERT_LE(kind, 25);
        ++counts[static_cast<std::size_t>(kind)];
    }
    double chi = 0;
    // Each term is (observed - 10000)² / 10000. With 24 degrees of freedom the statistic averages
    // 24 with a spread of about 7.
    for (int k = 1; k <= 25; ++k) chi += (counts[k] - n / 25.0) * (counts[k] - n / 25.0) / (n / 25.0);
    EXPECT_LT(chi, 100.0);  // 24 degrees of freedom: 100 is far beyond any chance deviation
}

}  // namespace
}  // namespace mathdrill
