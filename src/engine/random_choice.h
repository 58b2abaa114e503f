// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RandomChoice: the ChoiceSource of the game, an exact weighted pick from 64-bit draws of the one random
// generator (an unbiased draw below the total weight, then a binary search of the cumulative weights).

#include <cstdint>

#include "engine/choice_source.h"
#include "engine/random_source.h"

namespace mathdrill {

class RandomChoice : public ChoiceSource {
public:
    explicit RandomChoice(RandomSource& rng) : rng_(rng) {}

    std::int64_t pick(std::int64_t lo, std::int64_t hi, Cumulative cum) override;

    // A whole number from 0 to n - 1, each equally likely (n > 0).
    std::uint64_t below(std::uint64_t n);

private:
    RandomSource& rng_;
};

}  // namespace mathdrill
