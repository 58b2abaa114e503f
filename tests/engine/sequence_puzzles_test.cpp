// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sequence_puzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "support/seeded_source.h"

namespace mathdrill {
namespace {

using testing::seededSource;

// Reads the label's whitespace-separated integers in order and stops at the first token that is
// not one. For example, " 12 15 " gives {12, 15}, and an empty text gives an empty vector.
std::vector<std::int64_t> termsOf(const std::string& text) {
    std::vector<std::int64_t> terms;
    std::istringstream in(text);
    for (std::int64_t term; in >> term;) terms.push_back(term);
    return terms;
}

// The spacing of a label's text, each number written as N: "N N N " or " N".
std::string shapeOf(const std::string& text) {
    std::string shape;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each run of digits becomes a single N, and every other character, spaces included, is
        // kept. So "12 150 " becomes "N N " and " 7" becomes " N".
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (!digit)
            shape += text[i];
        else if (i == 0 || text[i - 1] < '0' || text[i - 1] > '9')
            shape += 'N';
    }
    return shape;
}

// One piece of a puzzle as the learner sees it: a shown label (by its index) or one of the two boxes.
enum Piece { kLabel0, kLabel1, kLeftBox, kRightBox };

// The expected form of one stage: how many numbers each label holds and where its spaces sit, the
// screen order of labels and boxes, and the checks its terms and drawn parameters must pass.
struct PuzzleShape {
    int stage;
    std::vector<std::string> labelShapes;
    std::vector<Piece> screenOrder;
    int interleaved;              // 1: one sequence; 2: two sequences taking turns
    std::vector<int> directions;  // per sequence: +1 rising, -1 falling
    std::function<bool(const std::vector<std::int64_t>& seen)> rule;  // what the sequence also obeys
    // Evaluated against the parameters buildSequencePuzzle wrote back and the limit; the test
    // applies it only from stage 2 on.
    std::function<bool(const SequenceParameters& p, std::int64_t limit)> condition;
};

// Stages are listed from 1 to 10 in order. Each rule indexes the seen terms directly, so it relies
// on the label shapes and screen order giving enough terms. Stage 4 reads s[5], which exists
// because "N N N " gives three terms, the two boxes two more and " N" a sixth.
const std::vector<PuzzleShape>& puzzleShapes() {
    using Seen = const std::vector<std::int64_t>&;
    using Params = const SequenceParameters&;
    // Used by stages whose terms need no check beyond being arithmetic in the stated direction.
    auto anything = [](Seen) { return true; };
    // Multiples of B: the difference of the sequence is its first term's share.
    static const std::vector<PuzzleShape> shapes = {
        {1,
         {"N N N N N ", "N"},
         {kLabel0, kLeftBox, kRightBox, kLabel1},
         1,
         {+1},
         [](Seen s) { return s[1] - s[0] == 1; },
         [](Params, std::int64_t) { return true; }},
        {2,
         {"N N N N ", " N "},
         {kLabel0, kLeftBox, kLabel1, kRightBox},
         1,
         {+1},
         [](Seen s) { return s[0] == 3 * (s[1] - s[0]); },
         [](Params p, std::int64_t L) { return 9 * p.base < L; }},
        {3,
         {"N ", " N N "},
         {kLabel0, kLeftBox, kLabel1, kRightBox},
         1,
         {+1},
         [](Seen s) { return s[0] == s[1] - s[0]; },
         [](Params p, std::int64_t L) { return 5 * p.base < L; }},
        {4,
         {"N N N ", " N"},
         {kLabel0, kLeftBox, kRightBox, kLabel1},
         1,
         {-1},
         [](Seen s) { return s[5] == s[4] - s[5]; },
         [](Params p, std::int64_t L) { return 6 * p.base < L; }},
        {5,
         {"N N N N N N "},
         {kLabel0, kLeftBox, kRightBox},
         2,
         {+1, +1},
         [](Seen s) { return s[0] == s[2] - s[0]; },
         [](Params p, std::int64_t L) {
             // Requires step2 < step < base and keeps step + 4 * step2 and 4 * base below the
             // limit. With L = 100, base 20, step 5 and step2 1 this passes, since 5 + 4 < 100 and
             // 80 < 100.
             return p.step + 4 * p.step2 < L && p.step2 < p.step && p.step < p.base && 4 * p.base < L;
         }},
        {6,
         {"N N N N N N "},
         {kLabel0, kLeftBox, kRightBox},
         2,
         {-1, -1},
         [](Seen s) { return s[1] - s[3] == 1; },
         [](Params p, std::int64_t L) {
             // Same as stage 5 plus step - 4 * step2 > 0. With step 5, a step2 of 1 passes, while
             // 2 fails since 5 - 8 < 0.
             return p.step + 4 * p.step2 < L && p.step2 < p.step && p.step < p.base && 4 * p.base < L &&
                    p.step - 4 * p.step2 > 0;
         }},
        {7,
         {"N N N N N N "},
         {kLabel0, kLeftBox, kRightBox},
         1,
         {+1},
         anything,
         [](Params p, std::int64_t L) { return p.base + 7 * p.step < L; }},
        {8,
         {"N N N N N ", "N "},
         {kLabel0, kLeftBox, kLabel1, kRightBox},
         1,
         {+1},
         anything,
         [](Params p, std::int64_t L) { return p.base + 7 * p.step < L; }},
        {9,
         {"N N N N ", " N N "},
         {kLabel0, kLeftBox, kLabel1, kRightBox},
         1,
         {-1},
         anything,
         [](Params p, std::int64_t L) { return p.base < L && p.base - 7 * p.step > 0; }},
        {10,
         {"N N N N N N ", " N N"},
         {kLabel0, kLeftBox, kRightBox, kLabel1},
         2,
         {+1, -1},
         anything,
         [](Params p, std::int64_t L) { return p.base + 4 * p.step < L && p.step2 - 4 * p.param4 > 0; }},
    };
    // The table is a function-local static, built once on the first call and shared by every test
    // that reads it.
    return shapes;
}

// Flattens a puzzle into the numbers in the order the learner reads them: a label adds all its
// terms, a box adds its hidden answer. For stage 3 with labels "3 " and " 9 12 " and answers 6 and
// 15, the order label0, left box, label1, right box gives 3, 6, 9, 12, 15.
std::vector<std::int64_t> asSeen(const SequencePuzzle& puzzle, const std::vector<Piece>& order) {
    std::vector<std::int64_t> seen;
    for (Piece piece : order) {
        if (piece == kLeftBox)
            seen.push_back(puzzle.leftAnswer);
        else if (piece == kRightBox)
            seen.push_back(puzzle.rightAnswer);
        else
            for (std::int64_t t : termsOf(puzzle.shownTexts.at(piece == kLabel0 ? 0 : 1))) seen.push_back(t);
    }
    return seen;
}

// Every `interleaved`-th term from `start` moves by one fixed step in the given direction.
bool isArithmetic(const std::vector<std::int64_t>& seen, int start, int interleaved, int direction) {
    // The step is taken from the sequence's first two terms; at() throws if seen is too short to
    // hold them.
    const std::int64_t step = seen.at(start + interleaved) - seen.at(start);
    // Rejects a zero step and a step against the direction, so 5, 5, 5 fails either way and 9, 6,
    // 3 passes only with -1.
    if (step * direction <= 0) return false;
    // With interleaved 2, start 1 walks seen[1], seen[3], seen[5]. In 2, 9, 4, 7, 6, 5 that is 9,
    // 7, 5, a falling step of -2.
    for (std::size_t i = start + interleaved; i < seen.size(); i += interleaved)
        if (seen[i] - seen[i - interleaved] != step) return false;
    return true;
}

// The whole check runs once for each limit given to INSTANTIATE_TEST_SUITE_P below.
class SequencePuzzleLimitTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(SequencePuzzleLimitTest, EveryPuzzleIsAWholeSequenceWithinTheLimitAndItsExactSpaces) {
    const std::int32_t limit = GetParam();
    // One source per seed is shared by all ten stages, and params is kept between stages. So a
    // field a stage does not draw still holds whatever an earlier stage left in it.
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        RandomSource rng = seededSource(seed);
        SequenceParameters params;
        for (const PuzzleShape& shape : puzzleShapes()) {
            SCOPED_TRACE("limit " + std::to_string(limit) + ", seed " + std::to_string(seed) + ", puzzle " +
                         std::to_string(shape.stage));
            const SequencePuzzle puzzle = buildSequencePuzzle(shape.stage, rng, limit, params);
            EXPECT_EQ(puzzle.stage, shape.stage);
            EXPECT_GE(puzzle.attempts, 1);
            // Asserted rather than expected, because the shape loop and asSeen below index the
            // labels by position.
            ASSERT_EQ(puzzle.shownTexts.size(), shape.labelShapes.size());
            for (std::size_t i = 0; i < shape.labelShapes.size(); ++i)
                EXPECT_EQ(shapeOf(puzzle.shownTexts[i]), shape.labelShapes[i])
                    << '"' << puzzle.shownTexts[i] << '"';

            const std::vector<std::int64_t> seen = asSeen(puzzle, shape.screenOrder);
            // Every term, shown or hidden, must lie between 1 and the limit inclusive.
            for (std::int64_t term : seen) {
                EXPECT_GE(term, 1);
                EXPECT_LE(term, limit);
            }
            for (int s = 0; s < shape.interleaved; ++s)
                EXPECT_TRUE(isArithmetic(seen, s, shape.interleaved, shape.directions[s]))
                    << "sequence " << s;
            EXPECT_TRUE(shape.rule(seen));
            // Stage 1's condition is true for any parameters, so it is skipped.
            if (shape.stage > 1) {
                EXPECT_TRUE(shape.condition(params, limit))
                    << "B " << params.base << " S " << params.step << " T " << params.step2 << " P "
                    << params.param4;
            }
        }
    }
}

// Covers small limits (25, 30) as well as large ones (9990, 10000).
INSTANTIATE_TEST_SUITE_P(Limits, SequencePuzzleLimitTest, ::testing::Values(25, 30, 100, 9990, 10000));

TEST(SequencePuzzleTest, TheFirstPuzzleEndsAnywhereFromNineToTheLimit) {
    RandomSource rng = seededSource(2024);
    SequenceParameters params;
    // lowest starts above any value a limit of 100 allows and highest below any, so the first run
    // sets both.
    std::int64_t lowest = 1000, highest = 0, retried = 0;
    for (int run = 0; run < 4000; ++run) {
        const SequencePuzzle puzzle = buildSequencePuzzle(1, rng, 100, params);
        // Stage 1's single-number second label ends an eight-term run of step 1, so it equals the
        // first term plus 7.
        const std::int64_t x = termsOf(puzzle.shownTexts[1]).at(0);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        // With 4000 runs and a redraw chance of 8 in 100, about 320 retries are expected; the
        // bound of 150 leaves room for chance.
        if (puzzle.attempts > 1) ++retried;
    }
    EXPECT_EQ(lowest, 9);
    EXPECT_EQ(highest, 100);
    // A first draw of 8 or less (8 in 100) is drawn again.
    EXPECT_GT(retried, 150);
}

// Each stage starts from params set to the markers -1 to -4. A field counts as written when it no
// longer equals its marker.
TEST(SequencePuzzleTest, AStageWritesOnlyTheValuesItDraws) {
    const SequenceParameters marked{-1, -2, -3, -4};
    const struct {
        int stage;
        bool base, step, step2, param4;  // drawn by the stage
    } rows[] = {{1, false, false, false, false}, {2, true, false, false, false},
                {4, true, false, false, false},  {6, true, true, true, false},
                {8, true, true, false, false},   {10, true, true, true, true}};
    RandomSource rng = seededSource(5);
    for (const auto& row : rows) {
        // Reset for every row, so a field written by an earlier stage cannot count for this one.
        SequenceParameters params = marked;
        buildSequencePuzzle(row.stage, rng, 100, params);
        EXPECT_EQ(params.base != marked.base, row.base) << row.stage;
        EXPECT_EQ(params.step != marked.step, row.step) << row.stage;
        EXPECT_EQ(params.step2 != marked.step2, row.step2) << row.stage;
        EXPECT_EQ(params.param4 != marked.param4, row.param4) << row.stage;
    }
}

// Refusal is checked for each stage from 1 to kSequencePuzzles with a limit one below
// kSmallestPuzzleLimit and with zero. It is also checked for stages 0 and 11 with a valid limit.
TEST(SequencePuzzleTest, ALimitTooSmallOrAnUnknownStageIsRefusedInsteadOfLoopingForEver) {
    RandomSource rng = seededSource(9);
    SequenceParameters params;
    for (int stage = 1; stage <= kSequencePuzzles; ++stage) {
        EXPECT_THROW(buildSequencePuzzle(stage, rng, kSmallestPuzzleLimit - 1, params),
                     std::invalid_argument);
        EXPECT_THROW(buildSequencePuzzle(stage, rng, 0, params), std::invalid_argument);
    }
    EXPECT_THROW(buildSequencePuzzle(0, rng, 100, params), std::invalid_argument);
    EXPECT_THROW(buildSequencePuzzle(11, rng, 100, params), std::invalid_argument);
}

}  // namespace
}  // namespace mathdrill
