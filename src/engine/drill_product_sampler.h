// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DrillProductSampler: the two factors of a drill's multiplication or bounded division, drawn straight from
// the law of the attempt that the drill's loop accepts. An attempt draws a from one draw and b from
// another, independently, and passes when a × b is below the limit; so the accepted pair is (a, b) with
// probability proportional to the draws' weights w1(a) w2(b) among the pairs whose product is below the
// limit. Both factors of such a pair cannot exceed s = floor(sqrt(L - 1)), so the pairs split into those
// with a <= s and those with a > s (and then b <= s): about 2 sqrt(L) exact counts pick the small factor
// and its side, and the other factor is then a weighted draw on its range.

#include <cstdint>
#include <vector>

#include "engine/choice_source.h"
#include "engine/draw_weights.h"

namespace mathdrill {

struct FactorPair {
    std::int64_t first;   // a, written to A2
    std::int64_t second;  // b, written to A3
};

class DrillProductSampler {
public:
    // Pairs with first * second < limit. Throws std::invalid_argument when no pair passes.
    DrillProductSampler(DrawWeights first, DrawWeights second, std::int64_t limit);

    FactorPair draw(ChoiceSource& choice) const;

    // Weight of the pairs that pass and of all pairs; their ratio is the share of attempts that pass.
    std::uint64_t acceptedWeight() const { return cumulative_.back(); }
    std::uint64_t attemptWeight() const { return first_.total() * second_.total(); }

private:
    DrawWeights first_;
    DrawWeights second_;
    std::int64_t limit_;
    std::int64_t split_;       // s: the largest whole number whose square is below the limit
    std::int64_t smallFirst_;  // pairs 1..smallFirst_ of the index have a small first factor a = index
    // cumulative_[k]: weight of the pairs up to index k. Index a (1..smallFirst_): the pairs (a, any b).
    // Index smallFirst_ + b: the pairs (a > s, b).
    std::vector<std::uint64_t> cumulative_;
};

}  // namespace mathdrill
