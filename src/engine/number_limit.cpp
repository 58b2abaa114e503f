// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_limit.h"

#include <cmath>

#include "engine/numbers.h"

namespace mathdrill {

std::optional<std::int32_t> numberLimitFromText(std::string_view text) {
    const double rounded = std::round(numericReading(text));
    // Not a number fails both comparisons.
    if (!(rounded >= kSmallestNumberLimit && rounded <= kLargestNumberLimit)) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace mathdrill
