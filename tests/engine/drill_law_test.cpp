// SPDX-License-Identifier: GPL-3.0-or-later
// The drills' direct draw of their hard products against the literal validity loop: the exact law of every
// accepted pair at small limits (odd ones included), chi-square comparisons of whole questions at the
// largest limits, and the single attempt and reseed that a hard product now costs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "chained_law_tools.h"
#include "engine/choice_source.h"
#include "engine/draw_weights.h"
#include "engine/drill_product_sampler.h"
#include "engine/drills.h"

namespace mathdrill {
namespace {

using testing::ChiSquare;
using testing::Law;
using testing::Tuple;

// The weight of a value of one draw, written out from the draw's formula rather than taken from the
// engine: floor(L / 2 x r + 1) of an odd L reaches (L + 1) / 2 only for the last 1 / L of r, half as often
// as each other value; the ten draw is uniform on 1..10.
struct DrawLaw {
    std::int64_t top;
    bool halfTop;
    std::uint64_t weight(std::int64_t x) const {
        if (x < 1 || x > top) return 0;
        return halfTop ? (x == top ? 1 : 2) : 1;
    }
};

DrawLaw halfLimitLaw(std::int64_t limit) {
    return {(limit + 1) / 2, limit % 2 == 1};
}
DrawLaw levelLaw(std::int64_t limit, int level) {
    return level == 1 ? DrawLaw{10, false} : halfLimitLaw(limit);
}

using Pair = std::pair<std::int64_t, std::int64_t>;

struct PairLaw {
    std::map<Pair, long double> probability;
    std::uint64_t accepted = 0;
    std::uint64_t attempts = 0;
};

// Every attempt of the loop's product: A2 from the half-limit draw, A3 from the level draw, kept when the
// product (the answer, or the dividend) is below the limit.
PairLaw loopPairLaw(std::int64_t limit, int level) {
    const DrawLaw first = halfLimitLaw(limit);
    const DrawLaw second = levelLaw(limit, level);
    PairLaw law;
    std::uint64_t firstTotal = 0;
    std::uint64_t secondTotal = 0;
    for (std::int64_t a = 1; a <= first.top; ++a) firstTotal += first.weight(a);
    for (std::int64_t b = 1; b <= second.top; ++b) secondTotal += second.weight(b);
    law.attempts = firstTotal * secondTotal;
    std::map<Pair, std::uint64_t> weights;
    for (std::int64_t a = 1; a <= first.top; ++a)
        for (std::int64_t b = 1; b <= second.top && a * b < limit; ++b) {
            weights[{a, b}] = first.weight(a) * second.weight(b);
            law.accepted += weights[{a, b}];
        }
    for (const auto& [pair, w] : weights)
        law.probability[pair] = static_cast<long double>(w) / static_cast<long double>(law.accepted);
    return law;
}

// Walks every branch of the sampler's choices, depth first, replaying the choices above the branch, and
// multiplies the probabilities of the choices along each branch.
class ChoiceWalker final : public ChoiceSource {
public:
    std::int64_t pick(std::int64_t lo, std::int64_t hi, Cumulative cum) override {
        if (depth_ == path_.size()) path_.push_back({lo, hi, nextWithWeight(lo - 1, hi, cum), 0});
        Step& s = path_[depth_++];
        if (s.lo != lo || s.hi != hi) throw std::logic_error("a replayed choice changed its range");
        const std::uint64_t total = cum(hi) - cum(lo - 1);
        if (total == 0) throw std::logic_error("a choice without weight");
        s.next = nextWithWeight(s.chosen, hi, cum);
        probability_ *=
            static_cast<long double>(cum(s.chosen) - cum(s.chosen - 1)) / static_cast<long double>(total);
        return s.chosen;
    }

    template <class Sample>
    std::map<Pair, long double> walk(Sample sample) {
        std::map<Pair, long double> law;
        for (;;) {
            depth_ = 0;
            probability_ = 1;
            const FactorPair pair = sample(*this);
            law[{pair.first, pair.second}] += probability_;
            while (!path_.empty() && path_.back().next > path_.back().hi) path_.pop_back();
            if (path_.empty()) return law;
            path_.back().chosen = path_.back().next;
        }
    }

private:
    struct Step {
        std::int64_t lo, hi, chosen, next;
    };

    static std::int64_t nextWithWeight(std::int64_t after, std::int64_t hi, Cumulative cum) {
        std::int64_t k = after + 1;
        while (k <= hi && cum(k) == cum(k - 1)) ++k;
        return k;
    }

    std::vector<Step> path_;
    std::size_t depth_ = 0;
    long double probability_ = 1;
};

std::string where(std::int64_t limit, int level) {
    return "L=" + std::to_string(limit) + " level " + std::to_string(level);
}

// Small limits, odd ones included (where the half-limit draw's top value weighs half), and both levels:
// the sampler gives every accepted pair with the loop's probability and no other pair.
TEST(DrillLawTest, DirectProductDrawHasTheLoopsLawPairByPair) {
    std::vector<std::int64_t> limits;
    for (std::int64_t limit = 3; limit <= 64; ++limit) limits.push_back(limit);
    for (std::int64_t limit : {99, 100, 101, 143, 144, 145, 250, 257}) limits.push_back(limit);
    for (std::int64_t limit : limits)
        for (int level : {1, 2}) {
            const PairLaw loop = loopPairLaw(limit, level);
            const DrillProductSampler sampler(DrawWeights::halfLimit(limit),
                                              DrawWeights::level(limit, *levelFromNumber(level)), limit);
            EXPECT_EQ(sampler.acceptedWeight(), loop.accepted) << where(limit, level);
            EXPECT_EQ(sampler.attemptWeight(), loop.attempts) << where(limit, level);
            ChoiceWalker walker;
            const auto direct = walker.walk([&](ChoiceSource& c) { return sampler.draw(c); });
            ASSERT_EQ(direct.size(), loop.probability.size()) << where(limit, level);
            int reported = 0;
            for (const auto& [pair, p] : loop.probability) {
                const auto it = direct.find(pair);
                const long double q = it == direct.end() ? 0 : it->second;
                if (std::fabs(static_cast<double>(p - q)) > 1e-12 * static_cast<double>(p) && reported++ < 3)
                    ADD_FAILURE() << where(limit, level) << ": " << pair.first << " x " << pair.second
                                  << " loop " << static_cast<double>(p) << ", direct "
                                  << static_cast<double>(q);
            }
        }
}

// The sampler stands on its own for any two draws: uneven ranges and the split at the square root.
TEST(DrillLawTest, DirectProductDrawCountsEveryPairBelowTheLimit) {
    struct Row {
        DrawWeights first, second;
        std::int64_t limit;
        std::uint64_t accepted;  // counted by hand
    };
    const std::vector<Row> rows = {
        {DrawWeights::ten(), DrawWeights::ten(), 10, 9 + 4 + 3 + 2 + 5 * 1},  // pairs with a x b <= 9
        {DrawWeights::halfLimit(3), DrawWeights::halfLimit(3), 3, 2 * 2 + 2 * 1 + 1 * 2},  // 1x1, 1x2, 2x1
        {DrawWeights::limit(5), DrawWeights::ten(), 2, 1},                                 // only 1x1
        {DrawWeights::limit(17), DrawWeights::ten(), 17, 16 + 8 + 5 + 4 + 3 + 2 + 2 + 2 + 1 + 1},
    };
    for (const Row& r : rows) {
        const DrillProductSampler sampler(r.first, r.second, r.limit);
        EXPECT_EQ(sampler.acceptedWeight(), r.accepted) << "L=" << r.limit;
    }
    EXPECT_THROW(DrillProductSampler(DrawWeights::ten(), DrawWeights::ten(), 1), std::invalid_argument);
}

// Whole questions as the tuple of the operation (in the place of A1, which drills never write) and the
// slots they write.
Tuple questionTuple(const std::string& text, const OperandStore& store) {
    Tuple t{};
    const auto op = text.find_first_of("+-X/");
    t[0] = std::string("+-X/").find(text[op]) + 1;
    t[1] = static_cast<std::int64_t>(store.read(2));
    t[2] = static_cast<std::int64_t>(store.read(3));
    if (text[op] == '-' || text[op] == '/') t[3] = static_cast<std::int64_t>(store.read(4));
    t[7] = static_cast<std::int64_t>(store.read(8));
    return t;
}

using Builder = std::string (*)(QuestionKind, bool, QuestionContext&);

std::vector<Tuple> sample(Builder build, int kind, bool paper, int limit, int level, int n,
                          std::uint64_t seed) {
    OperandStore store;
    RandomSource rng(seed);
    QuestionContext ctx{store, rng, limit, *levelFromNumber(level)};
    std::vector<Tuple> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::string text = build(*kindFromNumber(kind), paper, ctx);
        out.push_back(questionTuple(text, store));
    }
    return out;
}

struct LargeCase {
    int kind;
    int limit;
    int level;
    bool paper;
};

std::string describe(const LargeCase& c) {
    return "kind " + std::to_string(c.kind) + " " + where(c.limit, c.level) + (c.paper ? " paper" : "");
}

// At the largest limits whole questions of the game's generator and of the literal loop come from the same
// law: the operation, each slot and the whole question (neighbouring questions pooled into bins).
TEST(DrillLawTest, QuestionsAtTheLargestLimitsFollowTheLoop) {
    const std::vector<LargeCase> cases = {
        {27, 10000, 2, false}, {28, 10000, 2, false}, {28, 5000, 2, true},
        {27, 10000, 2, true},  {27, 9999, 2, false},
    };
    const int direct = testing::kSanitized ? 10000 : 50000;
    const int loop = testing::kSanitized ? 300 : 2500;
    for (const LargeCase& c : cases) {
        const auto fast = sample(&buildDrill, c.kind, c.paper, c.limit, c.level, direct, 1000 + c.limit);
        const auto reference =
            sample(&buildDrillReference, c.kind, c.paper, c.limit, c.level, loop, 7 + c.limit);
        for (int slot : {0, 1, 2, 3, 4, 8}) {
            const ChiSquare chi = testing::twoSamples(fast, reference, slot);
            EXPECT_TRUE(chi.passes()) << describe(c) << ", slot " << slot << ": chi-square " << chi.statistic
                                      << " with " << chi.degrees << " degrees";
        }
    }
}

// Many direct questions against the exact law of the loop's accepted products at the largest limits: the
// fine structure (the factors near the square root, the top value of an odd limit) that a comparison with
// the slow loop cannot resolve.
TEST(DrillLawTest, HardProductsAtTheLargestLimitsFitTheExactLaw) {
    const std::vector<int> limits =
        testing::kSanitized ? std::vector<int>{9999} : std::vector<int>{10000, 9990, 9999};
    for (int limit : limits) {
        const PairLaw pairs = loopPairLaw(limit, 2);
        Law law;
        for (const auto& [pair, p] : pairs.probability) {
            Tuple t{};
            t[0] = 3;  // kind 27 on a single question: both operations carry the same pairs
            t[1] = pair.first;
            t[2] = pair.second;
            law.weights[t] = p;
        }
        const int n = testing::kSanitized ? 20000 : 150000;
        auto samples = sample(&buildDrill, 27, false, limit, 2, n, 99);
        for (Tuple& t : samples) t = {3, t[1], t[2]};
        for (int slot : {0, 2, 3}) {
            const ChiSquare chi = testing::fitToLaw(samples, law, slot);
            EXPECT_TRUE(chi.passes()) << "L=" << limit << ", slot " << slot << ": chi-square "
                                      << chi.statistic << " with " << chi.degrees << " degrees";
        }
    }
}

// A hard product used to take hundreds of attempts at the largest limits, each with its own reseed; now it is
// one attempt at every limit, and every question, whatever its operation, still reseeds.
TEST(DrillLawTest, HardProductsTakeOneAttemptAndEveryQuestionReseeds) {
    struct Row {
        int kind;
        int level;
        bool paper;
        bool oneAttempt;  // every question of the row is a product bounded by the limit at the hard level
    };
    const std::vector<Row> rows = {
        {27, 2, false, true},  {28, 2, true, false}, {26, 2, false, false},
        {27, 1, false, false}, {27, 2, true, false},
    };
    for (int limit : {30, 50, 100, 1000, 5000, 9990, 10000})
        for (const Row& r : rows) {
            OperandStore store;
            RandomSource rng(limit);
            int reseeds = 0;
            rng.setClock([&reseeds] { return std::int64_t{++reseeds}; });
            QuestionContext ctx{store, rng, limit, *levelFromNumber(r.level)};
            const int questions = 300;
            for (int i = 0; i < questions; ++i) buildDrill(*kindFromNumber(r.kind), r.paper, ctx);
            const std::string name = "kind " + std::to_string(r.kind) + " " + where(limit, r.level);
            if (r.oneAttempt)
                EXPECT_EQ(reseeds, questions) << name;
            else
                EXPECT_GE(reseeds, questions) << name;
        }
}

// Where the loop itself still runs, a good share of the attempts passes at every limit of the settings: the
// easy products pass two in five or more (the sums all but one pair, the differences all).
TEST(DrillLawTest, TheLoopRunsOnlyWhereMostAttemptsPass) {
    for (int limit = 30; limit <= 10000; limit += 10) {
        const DrillProductSampler easy(DrawWeights::halfLimit(limit), DrawWeights::ten(), limit);
        EXPECT_GE(static_cast<double>(easy.acceptedWeight()), 0.4 * static_cast<double>(easy.attemptWeight()))
            << limit;
    }
}

}  // namespace
}  // namespace mathdrill
