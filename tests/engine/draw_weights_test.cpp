// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/draw_weights.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/draws.h"

namespace mathdrill {
namespace {

struct DrawCase {
    const char* name;
    int limit;
    DrawWeights weights;
    // Member pointer to the context draw that the weights describe.
    int (QuestionContext::*draw)();
};

// The weights that the samplers use describe the game's draws: a chi-square of 300,000 draws against them
// stays far below the 1e-9 quantile (the odd half-limit draws' top value included).
TEST(DrawWeightsTest, WeightsAreTheLawOfTheDraws) {
    const std::vector<DrawCase> cases = {
        {"limit 37", 37, DrawWeights::limit(37), &QuestionContext::limitDraw},
        {"ten", 37, DrawWeights::ten(), &QuestionContext::tenDraw},
        {"half-limit 37", 37, DrawWeights::halfLimit(37), &QuestionContext::halfLimitDraw},
        {"half-limit 25", 25, DrawWeights::halfLimit(25), &QuestionContext::halfLimitDraw},
        {"half-limit 30", 30, DrawWeights::halfLimit(30), &QuestionContext::halfLimitDraw},
        {"level 1", 37, DrawWeights::level(37, Level::Easy), &QuestionContext::levelDraw},
    };
    for (const DrawCase& c : cases) {
        OperandStore store;
        RandomSource rng(77);
        // Only the case named "level 1" runs at level 1; every other case runs at level 2.
        QuestionContext ctx{store, rng, c.limit, *levelFromNumber(c.name == std::string("level 1") ? 1 : 2)};
        const int n = 300000;
        // Sized top + 2 so every value up to top can index it; index 0 stays unused.
        std::vector<int> counts(static_cast<std::size_t>(c.weights.top() + 2), 0);
        for (int i = 0; i < n; ++i) {
            const int v = (ctx.*c.draw)();
            ASSERT_GE(v, 1) << c.name;
            ASSERT_LE(v, c.weights.top()) << c.name;
            ++counts[static_cast<std::size_t>(v)];
        }
        double chi = 0;
        for (int v = 1; v <= c.weights.top(); ++v) {
            const double expected =
                n * static_cast<double>(c.weights.weight(v)) / static_cast<double>(c.weights.total());
            chi += (counts[static_cast<std::size_t>(v)] - expected) *
                   (counts[static_cast<std::size_t>(v)] - expected) / expected;
        }
        EXPECT_LT(chi, 120.0) << c.name;  // at most 36 degrees of freedom
    }
}

TEST(DrawWeightsTest, SumsCountTheWeightsOfARange) {
    const DrawWeights odd = DrawWeights::halfLimit(37);  // 1..19, the top value weighing half
    EXPECT_EQ(odd.top(), 19);
    EXPECT_EQ(odd.total(), 37u);
    // Values 2..18 weigh 2 each, so 17 x 2 = 34. 18 weighs 2 and 19 weighs 1, so 3. A reversed
    // range sums to 0.
    EXPECT_EQ(odd.sum(2, 18), 34u);
    EXPECT_EQ(odd.sum(18, 40), 3u);
    EXPECT_EQ(odd.sum(5, 4), 0u);
    const DrawWeights even = DrawWeights::halfLimit(30);
    EXPECT_EQ(even.top(), 15);
    EXPECT_EQ(even.total(), 15u);
    // Bounds outside 1..top are clipped, so -3..2 counts only 1 and 2.
    EXPECT_EQ(even.sum(-3, 2), 2u);
}

}  // namespace
}  // namespace mathdrill
