// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_limit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/chained_kinds.h"
#include "engine/drills.h"
#include "engine/sequence_puzzles.h"

namespace mathdrill {
namespace {

// The expected value is std::nullopt where the text must be refused.
struct LimitText {
    std::string text;
    std::optional<std::int32_t> limit;
};

// Google Test uses this overload to print a failing parameter as its quoted text.
void PrintTo(const LimitText& row, std::ostream* out) {
    *out << '"' << row.text << '"';
}

class NumberLimitFromTextTest : public ::testing::TestWithParam<LimitText> {};

// The cases show that texts are rounded, so "29.5" gives 30 and "100.4" gives 100. Spaces inside
// are skipped, so " 5 0" gives 50, and exponents are read. Only results from 30 to 10000 are
// accepted, so 29 and 10001 are refused, as are texts that read as nothing.
TEST_P(NumberLimitFromTextTest, ReadsOnlyLimitsInsideTheRangeAndNeverWraps) {
    EXPECT_EQ(numberLimitFromText(GetParam().text), GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberLimitFromTextTest,
    ::testing::Values(LimitText{"30", 30}, LimitText{"100", 100}, LimitText{"9990", 9990},
                      LimitText{"10000", 10000}, LimitText{"1e4", 10000}, LimitText{"100.4", 100},
                      LimitText{"29.5", 30}, LimitText{" 5 0", 50},
                      // Below the range, where kinds and puzzles have no question or loop for ever.
                      LimitText{"", std::nullopt}, LimitText{"abc", std::nullopt},
                      LimitText{"0", std::nullopt}, LimitText{"1", std::nullopt},
                      LimitText{"29", std::nullopt}, LimitText{"-50", std::nullopt},
                      // Above it, and values that a 32-bit conversion would wrap into something usable.
                      LimitText{"10001", std::nullopt}, LimitText{"99999999999", std::nullopt},
                      LimitText{"&HFFFFFFFF", std::nullopt}, LimitText{"1e300", std::nullopt}));

// The range promises that the engine never refuses a limit inside it.
TEST(NumberLimitRangeTest, EveryKindAndThePuzzlesWorkAcrossTheWholeRange) {
    // Each of the chained kinds 1 to 25 must work at or below the smallest accepted limit.
    for (int kind = 1; kind <= 25; ++kind) {
        EXPECT_LE(ChainedKinds::smallestWorkableLimit(chainedKind(kind)), kSmallestNumberLimit)
            << "kind " << kind;
    }
    EXPECT_GE(ChainedKinds::kLargestLimit, kLargestNumberLimit);
    EXPECT_LE(kSmallestPuzzleLimit, kSmallestNumberLimit);

    // The random source has a fixed seed, so the run is the same each time.
    OperandStore store;
    RandomSource rng(7);
    ChainedKinds kinds;
    // Only the two ends of the range are tried, each at levels 1 and 2. Kinds 26 to 28 go through
    // buildDrill, and kinds 1 to 25 through ChainedKinds.
    for (const std::int32_t limit : {kSmallestNumberLimit, kLargestNumberLimit}) {
        for (const int level : {1, 2}) {
            QuestionContext ctx{store, rng, limit, *levelFromNumber(level)};
            for (int kind = 26; kind <= 28; ++kind)
                EXPECT_NO_THROW(buildDrill(*kindFromNumber(kind), false, ctx)) << kind;
            for (int kind = 1; kind <= 25; ++kind) {
                EXPECT_NO_THROW(kinds.generate(chainedKind(kind), ctx)) << "kind " << kind << " at " << limit;
            }
        }
        // Every puzzle stage is built at each end of the range, sharing the same random source.
        SequenceParameters params;
        for (int stage = 1; stage <= kSequencePuzzles; ++stage)
            EXPECT_NO_THROW(buildSequencePuzzle(stage, rng, limit, params)) << "stage " << stage;
    }
}

}  // namespace
}  // namespace mathdrill
