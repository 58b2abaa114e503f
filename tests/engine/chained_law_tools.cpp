// SPDX-License-Identifier: GPL-3.0-or-later
#include "chained_law_tools.h"

#include <cmath>
#include <stdexcept>

#include "engine/chained_recipes.h"
#include "engine/choice_source.h"
#include "engine/draws.h"
#include "engine/operand_store.h"

namespace mathdrill::testing {

namespace {

// The law of one draw, written out here rather than taken from the engine: the limit and ten draws are
// uniform, and the half-limit draw floor(L / 2 x r + 1) of an odd L reaches its top value (L + 1) / 2 only
// for the last 1 / L of r, half as often as each other value.
struct DrawLaw {
    std::int64_t top;
    bool halfTop;
    // Integer weight of x, and zero outside 1..top. For limit 37's half-limit draw, weight(5) is
    // 2, weight(19) is 1 and weight(20) is 0.
    std::uint64_t weight(std::int64_t x) const {
        return x < 1 || x > top ? 0 : (halfTop ? (x == top ? 1 : 2) : 1);
    }
    // Sum of the weights over 1..top, the denominator of every probability: 2 x 19 - 1 = 37 for
    // limit 37, 15 for limit 30 and 10 for the ten draw.
    std::uint64_t total() const {
        return halfTop ? 2 * static_cast<std::uint64_t>(top) - 1 : static_cast<std::uint64_t>(top);
    }
};

// Limit and Ten return from the switch, and HalfLimit breaks out to the half-limit law. There
// (limit + 1) / 2 rounds up: 37 gives 19 with a half-weight top, and 30 gives 15 with none.
DrawLaw drawLaw(DrawRange range, int limit) {
    switch (range) {
        case DrawRange::Limit:
            return {limit, false};
        case DrawRange::Ten:
            return {10, false};
        case DrawRange::HalfLimit:
            break;
    }
    return {(limit + 1) / 2, limit % 2 == 1};
}

// Reads the slots the recipe writes (1 to 8) into a tuple at index slot minus one, leaving
// unwritten positions at 0. Throws logic_error if a written value has a fraction, because the law
// is keyed on whole numbers.
Tuple tupleOf(int kind, const std::array<double, 9>& slots) {
    const ChainedRecipe& recipe = chainedRecipe(chainedKind(kind));
    Tuple t{};
    for (int s = 1; s <= 8; ++s) {
        if (!recipe.writes(s)) continue;
        const double v = slots[static_cast<std::size_t>(s)];
        if (v != std::floor(v)) throw std::logic_error("a passing attempt holds a fraction");
        t[static_cast<std::size_t>(s - 1)] = static_cast<std::int64_t>(v);
    }
    return t;
}

// Walks every outcome of the draws of one attempt, like an odometer; a draw whose slot is overwritten
// before anything reads it stays at one value and counts with the total weight of its range.
class EnumeratingAttempt final : public RecipeAttempt {
public:
    // level is dereferenced from levelFromNumber, so it must be a number that function maps.
    // heldA7 seeds A7 of every walk, and the other slots start at 0.
    EnumeratingAttempt(int limit, int level, bool retry, double heldA7)
        : RecipeAttempt(limit, *levelFromNumber(level), retry) {
        initial_.fill(0);
        initial_[7] = heldA7;
    }

    // Runs before each replay of the recipe. It restores the starting slots and forgets sources
    // and reads, but keeps steps_, so the odometer's digits carry over.
    void begin() {
        slots_ = initial_;
        source_.fill(-1);
        readSinceWrite_.fill(false);
        depth_ = 0;
    }

    // The last live step below its top goes up by one and every later step returns to 1. Dead
    // steps are skipped because their weight already covers all their values. Returns false once
    // every live step sits at its top.
    bool advance() {
        for (std::size_t i = steps_.size(); i-- > 0;) {
            Step& s = steps_[i];
            if (s.dead) continue;
            if (s.value < s.weights.top) {
                ++s.value;
                for (std::size_t j = i + 1; j < steps_.size(); ++j) steps_[j].value = 1;
                return true;
            }
        }
        return false;
    }

    // A live step contributes its value's weight and a dead one its range's total. A live limit-37
    // half-limit draw at 19 with a dead ten draw weighs 1 x 10 = 10.
    long double weight() const {
        long double w = 1;
        for (const Step& s : steps_)
            w *= static_cast<long double>(s.dead ? s.weights.total() : s.weights.weight(s.value));
        return w;
    }

    const std::array<double, 9>& slots() const { return slots_; }

    // The product of the tops of the live steps: a live draw on 1..19 and one on 1..10 give 190.
    long double outcomes() const {
        long double n = 1;
        for (const Step& s : steps_)
            if (!s.dead) n *= static_cast<long double>(s.weights.top);
        return n;
    }

protected:
    void drawInto(int slot, DrawRange range) override {
        // The first walk to reach this depth adds a live step at value 1, and later walks reuse it
        // with its current value.
        if (depth_ == steps_.size()) steps_.push_back({drawLaw(range, limit), 1, false});
        write(slot, steps_[depth_].value);
        // Set after write, because write clears the slot's source; in the other order the draw
        // could never be marked dead.
        source_[static_cast<std::size_t>(slot)] = static_cast<int>(depth_);
        ++depth_;
    }

    // Once the slot is read, overwriting it no longer kills the draw whose value it holds.
    double read(int slot) override {
        readSinceWrite_[static_cast<std::size_t>(slot)] = true;
        return slots_[static_cast<std::size_t>(slot)];
    }

    void write(int slot, double value) override {
        const auto s = static_cast<std::size_t>(slot);
        // Nothing read this draw's value, so it cannot change the outcome and counts by its total
        // weight from now on.
        if (source_[s] >= 0 && !readSinceWrite_[s]) steps_[static_cast<std::size_t>(source_[s])].dead = true;
        slots_[s] = value;
        source_[s] = -1;
        readSinceWrite_[s] = false;
    }

private:
    struct Step {
        DrawLaw weights;
        std::int64_t value;
        // Set once the value is overwritten unread; neither begin nor advance clears it.
        bool dead;
    };
    std::vector<Step> steps_;
    std::size_t depth_ = 0;
    std::array<double, 9> initial_{};
    std::array<double, 9> slots_{};
    std::array<int, 9> source_{};  // the draw that wrote the slot's value, or -1
    std::array<bool, 9> readSinceWrite_{};
};

// Walks every branch of a sampler's choices, depth first, replaying the choices above the branch.
class PathEnumerator final : public ChoiceSource {
public:
    void begin() {
        depth_ = 0;
        probability_ = 1;
    }

    std::int64_t pick(std::int64_t lo, std::int64_t hi, Cumulative cum) override {
        if (depth_ == steps_.size()) steps_.push_back({lo, hi, lo - 1, 0, 0, true});
        Step& s = steps_[depth_++];
        // A replay of the same earlier choices must meet the same ranges, or the stored step would
        // describe another choice.
        if (s.lo != lo || s.hi != hi) throw std::logic_error("a replayed choice changed its range");
        if (s.fresh) {
            // The weight of k is cum(k) - cum(k - 1). With weights 2, 0, 1 on 1..3 the total is 3,
            // the first branch takes 1 with probability 2/3, and next skips 2 to reach 3.
            const std::uint64_t base = cum(lo - 1);
            const std::uint64_t total = cum(hi) - base;
            if (total == 0) throw std::logic_error("a choice without weight");
            auto weight = [&](std::int64_t k) { return cum(k) - cum(k - 1); };
            if (s.chosen < lo) {
                s.chosen = lo;
                while (weight(s.chosen) == 0) ++s.chosen;
            }
            s.probability = static_cast<long double>(weight(s.chosen)) / static_cast<long double>(total);
            // next lands past hi when no weighted value remains, which tells advance the step is
            // exhausted.
            s.next = s.chosen + 1;
            while (s.next <= hi && weight(s.next) == 0) ++s.next;
            s.fresh = false;
        }
        // Steps above the branch point are not fresh and reuse their stored probability.
        probability_ *= s.probability;
        return s.chosen;
    }

    // Depth-first backtracking: the deepest step with a further value takes it and turns fresh,
    // and exhausted steps are popped.
    bool advance() {
        while (!steps_.empty()) {
            Step& s = steps_.back();
            if (s.next <= s.hi) {
                s.chosen = s.next;
                s.fresh = true;
                return true;
            }
            steps_.pop_back();
        }
        return false;
    }

    long double probability() const { return probability_; }

private:
    struct Step {
        std::int64_t lo, hi, chosen, next;
        long double probability;
        bool fresh;
    };
    std::vector<Step> steps_;
    std::size_t depth_ = 0;
    long double probability_ = 1;
};

// An attempt on plain values with the game's draws, without texts or reseeds.
class PlainAttempt final : public RecipeAttempt {
public:
    // Values go to the caller's array, so runLoop's first attempt and its retries share slots, A7
    // included.
    PlainAttempt(QuestionContext& ctx, bool retry, std::array<double, 9>& slots)
        : RecipeAttempt(ctx.limit, ctx.level, retry), ctx_(ctx), slots_(slots) {}

protected:
    void drawInto(int slot, DrawRange range) override {
        const int v = range == DrawRange::Limit ? ctx_.limitDraw()
                      : range == DrawRange::Ten ? ctx_.tenDraw()
                                                : ctx_.halfLimitDraw();
        slots_[static_cast<std::size_t>(slot)] = v;
    }
    double read(int slot) override { return slots_[static_cast<std::size_t>(slot)]; }
    void write(int slot, double value) override { slots_[static_cast<std::size_t>(slot)] = value; }

private:
    QuestionContext& ctx_;
    std::array<double, 9>& slots_;
};

void addScaled(Law& into, const Law& from, long double scale) {
    for (const auto& [t, w] : from.weights) into.weights[t] += w * scale;
    into.accepted += from.accepted * scale;
}

}  // namespace

// Level 1 uses the ten draw and other levels the half-limit draw. For limit 37 at level 2, each of
// 1..18 gets 2/37 and 19 gets 1/37.
std::map<std::int64_t, long double> levelDrawLaw(int limit, int level) {
    const DrawLaw draw = drawLaw(level == 1 ? DrawRange::Ten : DrawRange::HalfLimit, limit);
    std::map<std::int64_t, long double> law;
    for (std::int64_t w = 1; w <= draw.top; ++w)
        law[w] = static_cast<long double>(draw.weight(w)) / static_cast<long double>(draw.total());
    return law;
}

Law retryAttempts(int kind, int limit, int level) {
    // Only kind 22's retry depends on the A7 before it; other kinds are walked once with A7 at 0.
    if (kind != 22) return enumerateAttempt(kind, limit, level, true);
    const DrawLaw earlier = drawLaw(level == 1 ? DrawRange::Ten : DrawRange::HalfLimit, limit);
    Law law;
    for (std::int64_t w = 1; w <= earlier.top; ++w) {
        // Each held w is weighted by its integer draw weight, so accepted and attempts keep their
        // ratio and normalized() divides the scale out.
        const Law part = enumerateAttempt(kind, limit, level, true, static_cast<double>(w));
        const auto scale = static_cast<long double>(earlier.weight(w));
        addScaled(law, part, scale);
        law.attempts += part.attempts * scale;
    }
    return law;
}

namespace {

// Wilson-Hilferty approximation k(1 - 2/(9k) + z sqrt(2/(9k)))^3. For k = 1 and z = 6, c is about
// 3.606 and the quantile about 46.9.
double wilsonHilfertyQuantile(int degrees, double z) {
    const double k = degrees;
    const double a = 2.0 / (9.0 * k);
    const double c = 1.0 - a + z * std::sqrt(a);
    return k * c * c * c;
}

}  // namespace

// After dividing by accepted, attempts is the mean number of attempts per passing one, the inverse
// of acceptance.
Law Law::normalized() const {
    Law p;
    for (const auto& [t, w] : weights) p.weights[t] = w / accepted;
    p.accepted = 1;
    p.attempts = attempts / accepted;
    return p;
}

// The first run also discovers the draws and which are dead. Every run adds its weight to
// attempts, and a passing run also adds it to its tuple and to accepted.
Law enumerateAttempt(int kind, int limit, int level, bool retry, double heldA7) {
    const ChainedRecipe& recipe = chainedRecipe(chainedKind(kind));
    EnumeratingAttempt attempt(limit, level, retry, heldA7);
    Law law;
    do {
        attempt.begin();
        const bool passed = recipe.attempt(attempt);
        const long double w = attempt.weight();
        law.attempts += w;
        if (passed) {
            law.weights[tupleOf(kind, attempt.slots())] += w;
            law.accepted += w;
        }
    } while (attempt.advance());
    return law;
}

// Replays one attempt with every draw at 1 only to find the draws and the dead ones; the recipe's
// result is ignored.
long double attemptOutcomes(int kind, int limit, int level, bool retry) {
    EnumeratingAttempt attempt(limit, level, retry, 0);
    attempt.begin();
    chainedRecipe(chainedKind(kind)).attempt(attempt);
    return attempt.outcomes();
}

Law samplerLaw(const KindSampler& sampler) {
    PathEnumerator choices;
    Law law;
    do {
        choices.begin();
        SlotValues values{};
        sampler.draw(choices, values);
        // The branches cover every choice, so accepted sums to about 1.
        law.weights[writtenTuple(number(sampler.kind()), values)] += choices.probability();
        law.accepted += choices.probability();
    } while (choices.advance());
    law.attempts = 1;
    return law;
}

Law generationLaw(int kind, int limit, int level, const std::map<std::int64_t, long double>& heldA7Law,
                  const Law* retryLaw) {
    // A given retryLaw is used as it stands, so it should already be normalized.
    const Law retry = retryLaw != nullptr ? *retryLaw : retryAttempts(kind, limit, level).normalized();
    Law law;
    for (const auto& [w, pw] : heldA7Law) {
        const Law first = enumerateAttempt(kind, limit, level, false, static_cast<double>(w));
        // The share of first attempts that pass while A7 holds w. The rest, pw x (1 - p1), follow
        // the retries' law, which does not depend on w.
        const long double p1 = first.accepted / first.attempts;
        // Skipped when nothing passes, since normalizing would divide by zero.
        if (first.accepted > 0) addScaled(law, first.normalized(), pw * p1);
        addScaled(law, retry, pw * (1 - p1));
    }
    law.attempts = 1;
    return law;
}

std::map<std::int64_t, long double> marginal(const Law& law, int slot) {
    std::map<std::int64_t, long double> m;
    for (const auto& [t, w] : law.weights) m[t[static_cast<std::size_t>(slot - 1)]] += w;
    return m;
}

// The store only serves to build the context. Retries repeat until one passes, with no bound.
Tuple runLoop(int kind, int limit, int level, RandomSource& rng, double& heldA7) {
    const ChainedRecipe& recipe = chainedRecipe(chainedKind(kind));
    OperandStore unused;
    QuestionContext ctx{unused, rng, limit, *levelFromNumber(level)};
    std::array<double, 9> slots{};
    slots[7] = heldA7;
    PlainAttempt first(ctx, false, slots);
    bool passed = recipe.attempt(first);
    PlainAttempt retry(ctx, true, slots);
    while (!passed) passed = recipe.attempt(retry);
    // A kind that never writes A7 leaves the held value unchanged.
    if (recipe.writes(7)) heldA7 = slots[7];
    return tupleOf(kind, slots);
}

Tuple writtenTuple(int kind, const SlotValues& values) {
    const ChainedRecipe& recipe = chainedRecipe(chainedKind(kind));
    Tuple t{};
    for (int s = 1; s <= 8; ++s)
        if (recipe.writes(s)) t[static_cast<std::size_t>(s - 1)] = values[static_cast<std::size_t>(s)];
    return t;
}

double ChiSquare::threshold() const {
    return wilsonHilfertyQuantile(degrees, 6.0);
}

namespace {

// Slot 0 keeps the whole tuple. Any other slot keeps only that slot's value at position 0, so
// tuples sharing it share a cell.
Tuple category(const Tuple& t, int slot) {
    if (slot == 0) return t;
    Tuple c{};
    c[0] = t[static_cast<std::size_t>(slot - 1)];
    return c;
}

}  // namespace

ChiSquare fitToLaw(const std::vector<Tuple>& samples, const Law& probabilities, int slot) {
    std::map<Tuple, std::pair<long double, long double>> cells;  // expected probability, observed count
    for (const auto& [t, p] : probabilities.weights) cells[category(t, slot)].first += p;
    for (const Tuple& t : samples) {
        auto& cell = cells[category(t, slot)];
        // A sample the law never gives fails at once, with a statistic above any threshold.
        if (cell.first == 0) return {1e300, 1};  // a sample the law never gives
        cell.second += 1;
    }
    const auto n = static_cast<long double>(samples.size());
    std::vector<std::pair<long double, long double>> bins;
    std::pair<long double, long double> open{0, 0};
    // Cells pool in key order until 10 are expected. With n = 100 and probabilities 0.05, 0.05,
    // 0.9, the bins expect 10 and 90, giving 1 degree.
    for (const auto& [key, cell] : cells) {
        open.first += cell.first * n;
        open.second += cell.second;
        if (open.first >= 10) {
            bins.push_back(open);
            open = {0, 0};
        }
    }
    // When no bin reaches 10, the default result has 0 degrees and passes.
    if (bins.empty()) return {};
    bins.back().first += open.first;
    bins.back().second += open.second;
    ChiSquare result;
    for (const auto& [expected, observed] : bins)
        result.statistic += static_cast<double>((observed - expected) * (observed - expected) / expected);
    result.degrees = static_cast<int>(bins.size()) - 1;
    return result;
}

ChiSquare twoSamples(const std::vector<Tuple>& first, const std::vector<Tuple>& second, int slot) {
    std::map<Tuple, std::pair<double, double>> cells;
    for (const Tuple& t : first) cells[category(t, slot)].first += 1;
    for (const Tuple& t : second) cells[category(t, slot)].second += 1;
    std::vector<std::pair<double, double>> bins;
    std::pair<double, double> open{0, 0};
    for (const auto& [key, cell] : cells) {
        open.first += cell.first;
        open.second += cell.second;
        // Bins here close on 20 observations of both samples together.
        if (open.first + open.second >= 20) {
            bins.push_back(open);
            open = {0, 0};
        }
    }
    if (bins.empty()) return {};
    bins.back().first += open.first;
    bins.back().second += open.second;
    ChiSquare result;
    // Each term is (x sqrt(N2/N1) - y sqrt(N1/N2))^2 / (x + y). For N1 = 50000, N2 = 2500, x =
    // 1000 and y = 50, the difference is 0.
    const double ratio = std::sqrt(static_cast<double>(second.size()) / static_cast<double>(first.size()));
    for (const auto& [x, y] : bins) {
        const double d = x * ratio - y / ratio;
        result.statistic += d * d / (x + y);
    }
    result.degrees = static_cast<int>(bins.size()) - 1;
    return result;
}

}  // namespace mathdrill::testing
