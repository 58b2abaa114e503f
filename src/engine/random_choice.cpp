// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/random_choice.h"

#include <stdexcept>

namespace mathdrill {

namespace {
// The full 128-bit product of a 64-bit draw and n holds the result in its high half and the
// rejection test in its low half.
__extension__ typedef unsigned __int128 Wide;
}

std::uint64_t RandomChoice::below(std::uint64_t n) {
    // Multiply-and-shift with rejection of the few low products that would favour some results.
    Wide product = static_cast<Wide>(rng_.next64()) * n;
    auto low = static_cast<std::uint64_t>(product);
    if (low < n) {
        // In unsigned arithmetic, (0 - n) % n is 2^64 mod n, which is always below n; for n = 3 it
        // is 1, so only a low half of 0 is drawn again.
        const std::uint64_t threshold = (0 - n) % n;
        while (low < threshold) {
            product = static_cast<Wide>(rng_.next64()) * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

// base takes away the weight below lo. With cumulative values 2, 2, 5 for 1 to 3, u = 0 or 1 gives
// 1 and u = 2 to 4 gives 3; the zero-weight 2 is never picked.
std::int64_t RandomChoice::pick(std::int64_t lo, std::int64_t hi, Cumulative cum) {
    if (lo > hi) throw std::logic_error("RandomChoice::pick: empty range");
    const std::uint64_t base = cum(lo - 1);
    const std::uint64_t total = cum(hi) - base;
    if (total == 0) throw std::logic_error("RandomChoice::pick: nothing to choose from");
    const std::uint64_t u = below(total);
    // smallest k whose cumulative weight passes u
    std::int64_t a = lo;
    std::int64_t b = hi;
    while (a < b) {
        const std::int64_t mid = a + (b - a) / 2;
        if (cum(mid) - base > u) {
            b = mid;
        } else {
            a = mid + 1;
        }
    }
    return a;
}

}  // namespace mathdrill
