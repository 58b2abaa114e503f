// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DrawWeights: the law of one draw of the validity loops as whole-number weights. The limit and ten draws
// are uniform; the half-limit draw of an odd limit L gives its top value (L + 1) / 2 half the chance of
// the others, so there the others weigh 2 and the top value 1.

#include <cstdint>

#include "engine/vocabulary.h"

namespace mathdrill {

class DrawWeights {
public:
    static DrawWeights limit(std::int64_t limit) { return {limit, false}; }
    static DrawWeights ten() { return {10, false}; }
    static DrawWeights halfLimit(std::int64_t limit) { return {(limit + 1) / 2, limit % 2 != 0}; }
    // the level draw: a ten draw at the easy level, a half-limit draw at the hard one
    static DrawWeights level(std::int64_t limit, Level level) {
        return level == Level::Easy ? ten() : halfLimit(limit);
    }

    std::int64_t top() const { return top_; }  // the largest value; the smallest is 1

    std::uint64_t weight(std::int64_t x) const {
        if (x < 1 || x > top_) return 0;
        if (!halfTop_) return 1;
        return x == top_ ? 1 : 2;
    }

    // Total weight of the values from a to b (none when b < a).
    std::uint64_t sum(std::int64_t a, std::int64_t b) const {
        if (a < 1) a = 1;
        if (b > top_) b = top_;
        if (a > b) return 0;
        const auto count = static_cast<std::uint64_t>(b - a + 1);
        if (!halfTop_) return count;
        return 2 * count - (b == top_ ? 1 : 0);
    }

    std::uint64_t total() const { return sum(1, top_); }

private:
    DrawWeights(std::int64_t top, bool halfTop) : top_(top), halfTop_(halfTop) {}

    std::int64_t top_;
    bool halfTop_;
};

}  // namespace mathdrill
