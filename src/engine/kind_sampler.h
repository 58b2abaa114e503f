// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KindSampler: draws one question of a chained-calculation kind straight from the law of its validity
// loop's retries at one limit and level. A retry draws its numbers independently, so the attempt that
// passes is one attempt conditioned on passing: the sampler picks, with exact whole-number counts, from
// the accepted attempts in proportion to their draw weights, and never rejects.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/choice_source.h"
#include "engine/draw_weights.h"
#include "engine/product_table.h"
#include "engine/vocabulary.h"

namespace mathdrill {

// Values of the slots A1 to A8 by slot number (index 0 unused).
using SlotValues = std::array<std::int64_t, 9>;

// The tables one kind draws from at one setting; which of them a kind fills is its own business.
struct KindTables {
    KindTables(std::int64_t limit, Level level);

    std::int64_t limit;  // L
    Level level;
    DrawWeights limitDraw, tenDraw, halfLimitDraw, levelDraw;
    ProductTable core;                // the product at the heart of the question, with its completions
    ProductTable pairs;               // a second product bounded by what the first leaves (kinds 6, 21)
    std::vector<std::uint64_t> side;  // cumulative weights of a side choice (kinds 20, 22)
    std::uint64_t accepted = 0;       // weight of the accepted retry attempts
    long double attempts = 0;         // weight of all retry attempts
};

class KindSampler {
public:
    // Throws std::invalid_argument for a kind outside 1..25, and when no retry attempt can pass.
    KindSampler(QuestionKind kind, std::int64_t limit, Level level);

    // Fills the values of the slots that the kind writes (A8 the answer); other entries are left alone.
    void draw(ChoiceSource& choice, SlotValues& values) const;

    QuestionKind kind() const { return kind_; }
    std::int64_t limit() const { return tables_.limit; }
    Level level() const { return tables_.level; }

    // Weight of the accepted retry attempts and of all of them; their ratio is the share that passes.
    std::uint64_t acceptedWeight() const { return tables_.accepted; }
    long double attemptWeight() const { return tables_.attempts; }
    double acceptance() const { return static_cast<double>(tables_.accepted / tables_.attempts); }

private:
    QuestionKind kind_;
    KindTables tables_;
};

}  // namespace mathdrill
