// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time generator of the chained kinds against the literal validity loop: exact laws where every
// outcome can be walked, chi-square comparisons of samples elsewhere, and the shares of attempts that pass.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "chained_law_tools.h"
#include "engine/chained_kinds.h"
#include "engine/chained_recipes.h"
#include "engine/draws.h"
#include "engine/operand_store.h"

namespace mathdrill {
namespace {

using testing::Law;
using testing::Tuple;

std::string describe(const Tuple& t) {
    std::string s;
    for (std::size_t i = 1; i < t.size(); ++i)
        s += "A" + std::to_string(i + 1) + "=" + std::to_string(t[i]) + " ";
    return s;
}

// Exact equality of two laws given as probabilities (up to rounding of long double sums).
void expectSameLaw(const Law& expected, const Law& actual, const std::string& where) {
    int reported = 0;
    for (const auto& [t, p] : expected.weights) {
        auto it = actual.weights.find(t);
        const long double q = it == actual.weights.end() ? 0 : it->second;
        if (std::fabs(static_cast<double>(p - q)) > 1e-12 * static_cast<double>(p) + 1e-18 && reported++ < 5)
            ADD_FAILURE() << where << ": " << describe(t) << "loop " << static_cast<double>(p) << ", sampler "
                          << static_cast<double>(q);
    }
    for (const auto& [t, q] : actual.weights)
        if (expected.weights.find(t) == expected.weights.end() && reported++ < 5)
            ADD_FAILURE() << where << ": the sampler gives " << describe(t) << "which the loop never accepts";
}

struct Setting {
    int limit;
    int level;
};

std::string name(int kind, Setting s) {
    return "kind " + std::to_string(kind) + " at L=" + std::to_string(s.limit) + " level " +
           std::to_string(s.level);
}

std::int64_t levelTop(int limit, int level) {
    return level == 1 ? 10 : (limit + 1) / 2;
}

long double retryOutcomes(int kind, int limit, int level) {
    const long double n = testing::attemptOutcomes(kind, limit, level, true);
    return kind == 22 ? n * levelTop(limit, level) : n;
}

// Every accepted retry of the loop has the sampler's probability, and the sampler gives nothing else: at
// the smallest limits, odd and even, and at every limit up to 37 whose draws can be walked quickly.
TEST(ChainedKindsLaw, SamplerLawEqualsTheRetryLawOfTheLoop) {
    const long double outcomeBudget = testing::kSanitized ? 2.5e4 : 2.5e5;
    for (int kind = 1; kind <= kChainedKindCount; ++kind) {
        const int smallest = ChainedKinds::smallestWorkableLimit(chainedKind(kind));
        for (int level : {1, 2}) {
            for (int limit : {smallest, smallest + 1, 17, 20, 21, 24, 25, 30, 37}) {
                if (limit < smallest || (limit == 17 && smallest >= 16)) continue;
                if (limit > smallest + 1 && retryOutcomes(kind, limit, level) > outcomeBudget) continue;
                const Setting s{limit, level};
                const KindSampler sampler(chainedKind(kind), limit, *levelFromNumber(level));
                const Law loop = testing::retryAttempts(kind, limit, level).normalized();
                expectSameLaw(loop, testing::samplerLaw(sampler), name(kind, s));
                // the sampler's counts give the loop's share of passing retries
                EXPECT_NEAR(sampler.acceptance(), static_cast<double>(1 / loop.attempts),
                            1e-12 * sampler.acceptance())
                    << name(kind, s);
            }
        }
    }
}

// No attempt passes one below a kind's smallest workable limit, at either level; at that limit retries
// pass at both levels.
TEST(ChainedKindsLaw, SmallestWorkableLimitsAreWhereAttemptsStartToPass) {
    for (int kind = 1; kind <= kChainedKindCount; ++kind) {
        const int smallest = ChainedKinds::smallestWorkableLimit(chainedKind(kind));
        for (int level : {1, 2}) {
            // kind 22 reads the A7 it starts from: try every value a level draw can leave there
            std::map<std::int64_t, long double> earlier{{0, 1}};
            if (kind == 22) earlier = testing::levelDrawLaw(smallest - 1, level);
            for (bool retry : {false, true}) {
                long double passing = 0;
                for (const auto& [w, p] : earlier)
                    passing +=
                        testing::enumerateAttempt(kind, smallest - 1, level, retry, static_cast<double>(w))
                            .accepted;
                EXPECT_EQ(passing, 0)
                    << "kind " << kind << " level " << level << (retry ? " retry" : " first");
            }
            EXPECT_THROW(KindSampler(chainedKind(kind), smallest - 1, *levelFromNumber(level)),
                         std::invalid_argument)
                << "kind " << kind;
            EXPECT_GT(KindSampler(chainedKind(kind), smallest, *levelFromNumber(level)).acceptedWeight(), 0u)
                << "kind " << kind;
        }
    }
}

TEST(ChainedKindsLaw, FirstAttemptOfKind22NeverPassesWithAnEmptyA7) {
    std::vector<Setting> settings{{30, 1}, {30, 2}, {37, 2}, {100, 1}};
    if (testing::kSanitized) settings.resize(2);
    for (Setting s : settings)
        EXPECT_EQ(testing::enumerateAttempt(22, s.limit, s.level, false, 0).accepted, 0) << name(22, s);
}

// One attempt in how many passes, rounded: the known shares of every kind at L = 100 and 50, both levels.
struct ShareRow {
    int kind;
    bool firstAttempt;  // the row of the first attempt of a kind whose retries draw differently
    int oneIn[4];       // L = 100 level 1, L = 100 level 2, L = 50 level 1, L = 50 level 2
};

const std::vector<ShareRow> kShareRows = {
    {1, false, {27, 27, 29, 29}},
    {2, false, {6, 6, 7, 7}},
    {3, false, {27, 27, 29, 29}},
    {4, false, {6, 6, 7, 7}},
    {5, false, {13, 46, 15, 34}},
    {6, false, {74, 1028, 106, 538}},
    {7, false, {110, 2415, 211, 1311}},
    {8, false, {67, 1275, 92, 538}},
    {9, false, {291, 35112, 714, 11161}},
    {10, true, {59, 7102, 286, 4464}},
    {10, false, {2874, 70225, 3571, 22321}},
    {11, true, {49, 49, 88, 88}},
    {11, false, {49, 1378, 88, 719}},
    {12, false, {46, 222, 59, 147}},
    {13, false, {11, 33, 12, 22}},
    {14, false, {6, 17, 7, 12}},
    {15, true, {5, 5, 6, 6}},
    {15, false, {5, 15, 6, 10}},
    {16, false, {46, 222, 59, 147}},
    {17, false, {46, 222, 59, 147}},
    {18, false, {43, 201, 50, 124}},
    {19, true, {6, 17, 7, 11}},
    {19, false, {6, 6, 7, 7}},
    {20, false, {70, 792, 93, 386}},
    {21, false, {43, 522, 52, 226}},
    {22, false, {24, 292, 29, 130}},
    {23, false, {13, 37, 14, 26}},
    {24, false, {17, 50, 18, 34}},
    {25, false, {13, 37, 14, 26}},
};

TEST(ChainedKindsLaw, SharesOfPassingAttemptsAreTheKnownOnes) {
    const Setting settings[4] = {{100, 1}, {100, 2}, {50, 1}, {50, 2}};
    for (const ShareRow& row : kShareRows) {
        for (int i = 0; i < 4; ++i) {
            const Setting s = settings[i];
            if (testing::kSanitized && row.firstAttempt &&
                testing::attemptOutcomes(row.kind, s.limit, s.level, false) > 5e4)
                continue;
            const double share =
                row.firstAttempt
                    ? static_cast<double>(
                          testing::enumerateAttempt(row.kind, s.limit, s.level, false).acceptance())
                    : KindSampler(chainedKind(row.kind), s.limit, *levelFromNumber(s.level)).acceptance();
            EXPECT_EQ(std::lround(1 / share), row.oneIn[i])
                << name(row.kind, s) << (row.firstAttempt ? " first attempt" : "");
        }
    }
}

// The known shares at the largest custom limit, 9990, at level 2 (given to two figures, or as a range).
TEST(ChainedKindsLaw, SharesAtTheLargestCustomLimitAreTheKnownOnes) {
    struct Known {
        int kind;
        double low, high;  // one attempt in low to high passes
    };
    const Known known[] = {{9, 1.25e9, 1.35e9},  {10, 2.5e9, 2.7e9},   {6, 0.95e6, 2.4e6},
                           {7, 0.95e6, 2.4e6},   {8, 0.95e6, 2.4e6},   {12, 15.0e3, 16.2e3},
                           {5, 1.40e3, 1.52e3},  {16, 15.0e3, 16.2e3}, {17, 15.0e3, 16.2e3},
                           {18, 15.0e3, 16.2e3}, {22, 4.0e5, 4.4e5},   {21, 7.8e5, 8.6e5},
                           {20, 9.1e5, 9.9e5}};
    for (const Known& q : known) {
        const double oneIn = 1 / KindSampler(chainedKind(q.kind), 9990, Level::Hard).acceptance();
        EXPECT_GE(oneIn, q.low) << "kind " << q.kind;
        EXPECT_LE(oneIn, q.high) << "kind " << q.kind;
    }
}

// What precedes each question of a kind in a sample: kind 22 depends on the A7 left in the store.
enum class Before { Nothing, ProgramStart, Kind22, Kind20 };

struct Scenario {
    int kind;
    Before before;
};

std::string describe(Scenario sc) {
    static const char* const names[] = {"", " at program start", " after kind 22", " after kind 20"};
    return "kind " + std::to_string(sc.kind) + names[static_cast<int>(sc.before)];
}

std::vector<Scenario> allScenarios() {
    std::vector<Scenario> all;
    for (int kind = 1; kind <= kChainedKindCount; ++kind) {
        if (kind == 22) {
            for (Before b : {Before::ProgramStart, Before::Kind22, Before::Kind20}) all.push_back({kind, b});
        } else {
            all.push_back({kind, Before::Nothing});
        }
    }
    return all;
}

// Questions of the run-time generator, each after what the scenario puts before it.
std::vector<Tuple> generatorSample(Scenario sc, Setting s, int n, std::uint64_t seed) {
    ChainedKinds kinds;
    RandomSource rng(seed);
    rng.setClock([] { return std::int64_t{43200000}; });
    OperandStore store;
    QuestionContext ctx{store, rng, s.limit, *levelFromNumber(s.level)};
    if (sc.before == Before::Kind22) kinds.generate(chainedKind(22), ctx);  // so that A7 holds a kind-22 draw
    std::vector<Tuple> sample;
    for (int i = 0; i < n; ++i) {
        if (sc.before == Before::ProgramStart) store = OperandStore{};
        if (sc.before == Before::Kind20) kinds.generate(chainedKind(20), ctx);
        kinds.generate(chainedKind(sc.kind), ctx);
        SlotValues values{};
        for (int slot = 1; slot <= 8; ++slot)
            values[static_cast<std::size_t>(slot)] = static_cast<std::int64_t>(store.read(slot));
        sample.push_back(testing::writtenTuple(sc.kind, values));
    }
    return sample;
}

// Questions of the validity loop itself (on plain values), in the same scenario.
std::vector<Tuple> loopSample(Scenario sc, Setting s, int n, std::uint64_t seed) {
    RandomSource rng(seed);
    double heldA7 = 0;
    if (sc.before == Before::Kind22) testing::runLoop(22, s.limit, s.level, rng, heldA7);
    std::vector<Tuple> sample;
    for (int i = 0; i < n; ++i) {
        if (sc.before == Before::ProgramStart) heldA7 = 0;
        if (sc.before == Before::Kind20) testing::runLoop(20, s.limit, s.level, rng, heldA7);
        sample.push_back(testing::runLoop(sc.kind, s.limit, s.level, rng, heldA7));
    }
    return sample;
}

// The law of the A7 that kind 22 starts from in the scenario.
std::map<std::int64_t, long double> heldA7Law(Scenario sc, Setting s) {
    switch (sc.before) {
        case Before::Kind22:
            return testing::levelDrawLaw(s.limit, s.level);
        case Before::Kind20:
            return testing::marginal(testing::generationLaw(20, s.limit, s.level, {{0, 1}}), 7);
        default:
            return {{0, 1}};
    }
}

class GeneratorAgainstTheLoop : public ::testing::TestWithParam<Setting> {};

// The run-time generator gives the loop's questions: first attempts and retries mixed as in the loop, and
// kind 22 after kind 20, after kind 22 and at program start. The joint law of the written slots and each
// slot's own law are compared, with the loop's exact law where its outcomes can be walked cheaply and with
// a sample of the loop elsewhere.
TEST_P(GeneratorAgainstTheLoop, SamplesFollowTheLawOfTheLoop) {
    const Setting s = GetParam();
    const int n = testing::kSanitized ? 300 : 1000;
    const long double walkBudget = testing::kSanitized ? 3e4 : 2e5;
    const double attemptBudget = testing::kSanitized ? 2e5 : 1e6;
    ChainedKinds kinds;
    std::uint64_t seed = 1000u * static_cast<std::uint64_t>(s.limit) + static_cast<std::uint64_t>(s.level);
    for (Scenario sc : allScenarios()) {
        ++seed;
        const std::string where =
            describe(sc) + " at L=" + std::to_string(s.limit) + " level " + std::to_string(s.level);
        const std::vector<Tuple> generated = generatorSample(sc, s, n, seed);
        // outcomes to walk for the exact law: the first attempt from every A7 it may start from, the retries
        const long double startingA7s = sc.before == Before::Kind22   ? levelTop(s.limit, s.level)
                                        : sc.before == Before::Kind20 ? s.limit
                                                                      : 1;
        long double walk = testing::attemptOutcomes(sc.kind, s.limit, s.level, false) * startingA7s +
                           retryOutcomes(sc.kind, s.limit, s.level);
        if (sc.before == Before::Kind20) walk += testing::attemptOutcomes(20, s.limit, s.level, true);
        const std::vector<int> slots = [&] {
            std::vector<int> v{0};
            for (int slot = 1; slot <= 8; ++slot)
                if (chainedRecipe(chainedKind(sc.kind)).writes(slot)) v.push_back(slot);
            return v;
        }();
        double attemptsPerQuestion =
            1 / kinds.sampler(chainedKind(sc.kind), s.limit, *levelFromNumber(s.level)).acceptance();
        if (sc.before == Before::Kind20)
            attemptsPerQuestion +=
                1 / kinds.sampler(chainedKind(20), s.limit, *levelFromNumber(s.level)).acceptance();
        // walking an outcome costs about as much as two attempts of the loop
        if (walk <= walkBudget && (walk <= 5e4 || 2 * walk <= n * attemptsPerQuestion)) {
            const Law law = testing::generationLaw(sc.kind, s.limit, s.level, heldA7Law(sc, s));
            for (int slot : slots) {
                const testing::ChiSquare chi = testing::fitToLaw(generated, law, slot);
                EXPECT_TRUE(chi.passes())
                    << where << ", " << (slot == 0 ? std::string("all slots") : "A" + std::to_string(slot))
                    << ": chi-square " << chi.statistic << " on " << chi.degrees << " degrees";
            }
        } else {
            // as many questions of the loop as its attempts budget allows
            const int m = std::min(n, static_cast<int>(attemptBudget / attemptsPerQuestion));
            if (m < 40 && testing::kSanitized) continue;  // kinds 9 and 10 at L = 100, level 2
            const std::vector<Tuple> looped = loopSample(sc, s, std::max(m, 40), seed + 7777);
            for (int slot : slots) {
                const testing::ChiSquare chi = testing::twoSamples(generated, looped, slot);
                EXPECT_TRUE(chi.passes())
                    << where << ", " << (slot == 0 ? std::string("all slots") : "A" + std::to_string(slot))
                    << ": chi-square " << chi.statistic << " on " << chi.degrees
                    << " degrees (against a sample of the loop)";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, GeneratorAgainstTheLoop,
                         ::testing::Values(Setting{30, 1}, Setting{30, 2}, Setting{37, 1}, Setting{37, 2},
                                           Setting{50, 1}, Setting{50, 2}, Setting{100, 1}, Setting{100, 2}),
                         [](const ::testing::TestParamInfo<Setting>& info) {
                             return "L" + std::to_string(info.param.limit) + "Level" +
                                    std::to_string(info.param.level);
                         });

// Kinds whose first attempt draws differently from their retries: the share of questions that only a
// first attempt gives, or that a first attempt makes likelier or rarer, is that of the loop. Questions are
// binned by how much likelier the loop's whole generation makes them than its retries alone, which puts
// the power of the test where first attempts and retries differ. At L = 100 the retries' law is the
// sampler's own, which the exact comparisons above tie to the loop's.
TEST(ChainedKindsLaw, FirstAttemptsAndRetriesMixAsInTheLoop) {
    const int n = testing::kSanitized ? 1500 : 5000;
    struct Case {
        Scenario scenario;
        Setting setting;
    };
    // Where the two laws differ enough to be told apart by sampling: kinds 15 and 19 at level 2 (their
    // first attempts draw the multiplier or the answer from 1 to 10), kind 22 after kind 20 at level 1 (the
    // hidden factor of kind 20 can pass 10), and kind 11 at L = 100, level 2. Elsewhere (kinds 10 and 21,
    // level 1) first attempts and retries give the same or nearly the same law; the comparisons with the
    // loop's whole law above cover them.
    std::vector<Case> cases;
    for (int limit : {30, 37}) {
        for (int kind : {15, 19}) cases.push_back({{kind, Before::Nothing}, {limit, 2}});
        if (!testing::kSanitized) cases.push_back({{22, Before::Kind20}, {limit, 1}});
    }
    if (testing::kSanitized) cases.resize(2);
    if (!testing::kSanitized)
        for (int kind : {11, 15, 19}) cases.push_back({{kind, Before::Nothing}, {100, 2}});
    std::uint64_t seed = 99;
    for (const auto& [sc, s] : cases) {
        const std::string where =
            describe(sc) + " at L=" + std::to_string(s.limit) + " level " + std::to_string(s.level);
        const Law retries =
            s.limit <= 37
                ? testing::retryAttempts(sc.kind, s.limit, s.level).normalized()
                : testing::samplerLaw(KindSampler(chainedKind(sc.kind), s.limit, *levelFromNumber(s.level)));
        const Law generation = testing::generationLaw(sc.kind, s.limit, s.level, heldA7Law(sc, s), &retries);
        // bin 0: only first attempts give it; 1: likelier than in retries; 2: rarer; 3: as likely
        auto binOf = [&](const Tuple& t) {
            const auto r = retries.weights.find(t);
            const auto g = generation.weights.find(t);
            if (g == generation.weights.end()) return -1;
            if (r == retries.weights.end()) return 0;
            const long double ratio = g->second / r->second;
            return ratio > 1.05L ? 1 : ratio < 0.95L ? 2 : 3;
        };
        std::array<long double, 4> mass{};
        for (const auto& [t, p] : generation.weights) mass[static_cast<std::size_t>(binOf(t))] += p;
        if (mass[3] == 1) continue;  // here first attempts give the retries' law: nothing to tell apart
        std::array<long double, 4> observed{};
        for (const Tuple& t : generatorSample(sc, s, n, ++seed)) {
            const int bin = binOf(t);
            ASSERT_GE(bin, 0) << where << ": a question the loop never gives: " << describe(t);
            observed[static_cast<std::size_t>(bin)] += 1;
        }
        testing::ChiSquare chi;
        for (std::size_t b = 0; b < 4; ++b) {
            if (mass[b] == 0) {
                EXPECT_EQ(observed[b], 0) << where;
                continue;
            }
            const long double expected = mass[b] * n;
            chi.statistic +=
                static_cast<double>((observed[b] - expected) * (observed[b] - expected) / expected);
            ++chi.degrees;
        }
        chi.degrees = std::max(0, chi.degrees - 1);
        EXPECT_TRUE(chi.passes()) << where << ": chi-square " << chi.statistic << " on " << chi.degrees
                                  << " degrees; questions only a first attempt gives: " << observed[0]
                                  << " of " << n << ", expected " << static_cast<double>(mass[0] * n);
    }
}

}  // namespace
}  // namespace mathdrill
