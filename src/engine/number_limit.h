// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number limits the game works with: from the smallest custom limit, 30, to the largest preset,
// 10000. Every question kind and the sequence puzzles have acceptable questions across this whole range,
// so a limit that passes here never makes the engine refuse.

#include <cstdint>
#include <optional>
#include <string_view>

namespace mathdrill {

inline constexpr std::int32_t kSmallestNumberLimit = 30;
inline constexpr std::int32_t kLargestNumberLimit = 10000;

// True for a limit from kSmallestNumberLimit to kLargestNumberLimit.
constexpr bool isNumberLimitInRange(std::int64_t limit) {
    return limit >= kSmallestNumberLimit && limit <= kLargestNumberLimit;
}

// The limit a text reads as (numeric reading, rounded to a whole number), or nothing when that lies
// outside the range: checked before it is narrowed, so that 99999999999 or "&HFFFFFFFF" can never
// wrap into a limit that looks usable.
std::optional<std::int32_t> numberLimitFromText(std::string_view text);

}  // namespace mathdrill
