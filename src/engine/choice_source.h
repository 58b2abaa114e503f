// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ChoiceSource: where the exact samplers take their random choices from. Every choice is "one whole
// number k from lo to hi, with weight cum(k) - cum(k - 1)", so the same sampling code can be driven by
// the random generator or walked through every branch with its probability.

#include <cstdint>

#include "engine/function_ref.h"

namespace mathdrill {

class ChoiceSource {
public:
    // Cumulative weight: nondecreasing on [lo - 1, hi]; the weight of k is cum(k) - cum(k - 1).
    using Cumulative = FunctionRef<std::uint64_t(std::int64_t)>;

    virtual ~ChoiceSource() = default;

    // Picks k in [lo, hi] with probability (cum(k) - cum(k - 1)) / (cum(hi) - cum(lo - 1)). The total
    // weight must be positive.
    virtual std::int64_t pick(std::int64_t lo, std::int64_t hi, Cumulative cum) = 0;

    // Every whole number from lo to hi equally likely.
    std::int64_t pickUniform(std::int64_t lo, std::int64_t hi) {
        return pick(lo, hi, [lo](std::int64_t k) { return static_cast<std::uint64_t>(k - lo + 1); });
    }
};

}  // namespace mathdrill
