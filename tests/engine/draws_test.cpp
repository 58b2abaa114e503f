// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/draws.h"

#include <gtest/gtest.h>

#include <set>

namespace mathdrill {
namespace {

struct DrawRange {
    int limit;
    int level;
    int (QuestionContext::*draw)();
    int low;
    int high;
};

class DrawRangeTest : public ::testing::TestWithParam<DrawRange> {};

// Checks the smallest and largest values seen and that their count equals the width, so the range
// has no gaps. 200000 draws hit each of the widest range's 100 values almost surely.
TEST_P(DrawRangeTest, CoversExactlyItsRange) {
    OperandStore store;
    RandomSource rng(42);
    QuestionContext ctx{store, rng, GetParam().limit, *levelFromNumber(GetParam().level)};
    std::set<int> seen;
    for (int i = 0; i < 200000; ++i) seen.insert((ctx.*GetParam().draw)());
    EXPECT_EQ(*seen.begin(), GetParam().low);
    EXPECT_EQ(*seen.rbegin(), GetParam().high);
    EXPECT_EQ(static_cast<int>(seen.size()), GetParam().high - GetParam().low + 1);
}

// An odd limit's half range rounds up, 25 giving 1..13. levelDraw gives 1..10 at level 1 and the
// half range 1..50 at level 2 for limit 100.
INSTANTIATE_TEST_SUITE_P(Draws, DrawRangeTest,
                         ::testing::Values(DrawRange{100, 1, &QuestionContext::limitDraw, 1, 100},
                                           DrawRange{50, 1, &QuestionContext::halfLimitDraw, 1, 25},
                                           DrawRange{25, 1, &QuestionContext::halfLimitDraw, 1, 13},
                                           DrawRange{10000, 1, &QuestionContext::tenDraw, 1, 10},
                                           DrawRange{30, 1, &QuestionContext::tenDraw, 1, 10},
                                           DrawRange{100, 1, &QuestionContext::levelDraw, 1, 10},
                                           DrawRange{100, 2, &QuestionContext::levelDraw, 1, 50}));

TEST(OperandStoreTest, UnwrittenSlotsReadZeroAndWrittenSlotsRoundTrip) {
    OperandStore store;
    // Slots 1 to 8 all read 0 before any write.
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(store.read(slot), 0);
    store.write(3, -99);
    // A negative value keeps its sign through text and read.
    EXPECT_EQ(store.text(3), "-99");
    EXPECT_EQ(store.read(3), -99);
    store.write(8, 2500);
    EXPECT_EQ(store.read(8), 2500);
}

// The frozen clock gives both reseeds the same time, so differing draws show the reseed mixes in
// more than the clock.
TEST(RandomSourceTest, TwoReseedsWithinOneClockTickGiveDifferentDraws) {
    RandomSource rng(7);
    rng.setClock([] { return std::int64_t{36000000}; });  // frozen at 10:00:00
    rng.reseed();
    std::vector<float> first{rng.uniformDraw(), rng.uniformDraw(), rng.uniformDraw()};
    rng.reseed();
    std::vector<float> second{rng.uniformDraw(), rng.uniformDraw(), rng.uniformDraw()};
    EXPECT_NE(first, second);
}

TEST(RandomSourceTest, ReseedKeepsPartOfTheState) {
    // Two generators in different states reseeded at the same instant stay different.
    RandomSource a(1), b(2);
    // Same reseed value on generators built from different seeds.
    a.reseedWith(1000);
    b.reseedWith(1000);
    EXPECT_NE(a.uniformDraw(), b.uniformDraw());
}

TEST(RandomSourceTest, UniformDrawStaysBelowOne) {
    RandomSource rng(3);
    // Every draw of 100000 lies in [0, 1).
    for (int i = 0; i < 100000; ++i) {
        const float r = rng.uniformDraw();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

}  // namespace
}  // namespace mathdrill
