// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/product_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace mathdrill {

namespace {

// Each count in the tables goes through these two helpers, so an overflow throws instead of
// wrapping silently.
std::uint64_t checkedMultiply(std::uint64_t a, std::uint64_t b) {
    std::uint64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("ProductTable: count beyond 64 bits");
    return r;
}

std::uint64_t checkedAdd(std::uint64_t a, std::uint64_t b) {
    std::uint64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("ProductTable: count beyond 64 bits");
    return r;
}

// Enough for every n below 10^6.
constexpr std::size_t kMaxDivisors = 256;

}  // namespace

// The constructor has three steps: it stores each factor's clamped weights, builds the suffix
// tables from the last factor back to the first, then takes the prefix sums of D(n) g(n).
ProductTable::ProductTable(std::initializer_list<Factor> factors, std::int64_t maxProduct,
                           const Weight& completion) {
    if (factors.size() == 0) throw std::invalid_argument("ProductTable: no factors");
    // A negative maxProduct is treated as 0; cum_ then holds only the entry for 0, so total() is
    // 0.
    const std::int64_t n = std::max<std::int64_t>(maxProduct, 0);
    for (const Factor& f : factors) {
        // Values are kept inside [1, n]; an empty range is stored with hi = lo - 1 and no weights,
        // so Factor{5, 3} with n = 10 stores lo 5 and hi 4.
        StoredFactor stored{std::max<std::int64_t>(f.lo, 1), std::min(f.hi, n), {}};
        if (stored.hi < stored.lo) stored.hi = stored.lo - 1;
        stored.weights.resize(static_cast<std::size_t>(stored.hi - stored.lo + 1));
        for (std::int64_t x = stored.lo; x <= stored.hi; ++x)
            stored.weights[static_cast<std::size_t>(x - stored.lo)] = f.weight(x);
        factors_.push_back(std::move(stored));
    }

    const std::size_t k = factors_.size();
    // Each table is indexed directly by the product, from 0 to n; entry 0 stays 0.
    const auto size = static_cast<std::size_t>(n + 1);
    suffix_.assign(k, {});
    suffix_[k - 1].assign(size, 0);
    for (std::int64_t x = factors_[k - 1].lo; x <= factors_[k - 1].hi; ++x)
        suffix_[k - 1][static_cast<std::size_t>(x)] = factors_[k - 1].weight(x);
    // The loop runs i from k - 2 down to 0; with a single factor it does not run at all.
    for (std::size_t i = k - 1; i-- > 0;) {
        std::vector<std::uint64_t>& table = suffix_[i];
        const std::vector<std::uint64_t>& next = suffix_[i + 1];
        table.assign(size, 0);
        const StoredFactor& f = factors_[i];
        for (std::int64_t x = f.lo; x <= f.hi; ++x) {
            const std::uint64_t w = f.weight(x);
            if (w == 0) continue;
            // This sieve visits the multiples x * y up to n, about n / x steps for each x; two
            // factors weighted 1 on [1, 3] give suffix_[0][6] = 2, from 2 * 3 and 3 * 2.
            for (std::int64_t y = 1, product = x; product <= n; ++y, product += x) {
                const std::uint64_t rest = next[static_cast<std::size_t>(y)];
                if (rest == 0) continue;
                auto& cell = table[static_cast<std::size_t>(product)];
                cell = checkedAdd(cell, checkedMultiply(w, rest));
            }
        }
    }

    // cum_[m] adds D(m) g(m) to cum_[m - 1]; g is called only when D(m) is non-zero, and it counts
    // as 1 when no completion is given.
    cum_.assign(size, 0);
    for (std::int64_t m = 1; m <= n; ++m) {
        const std::uint64_t d = suffix_[0][static_cast<std::size_t>(m)];
        const std::uint64_t g = d == 0 ? 0 : (completion ? completion(m) : 1);
        cum_[static_cast<std::size_t>(m)] =
            checkedAdd(cum_[static_cast<std::size_t>(m - 1)], checkedMultiply(d, g));
    }
    // The first factor's table is folded into cum_; splitting needs only the later ones.
    suffix_[0].clear();
    suffix_[0].shrink_to_fit();
}

// n is clamped to maxProduct, and a default-constructed table returns 0 for every n.
std::uint64_t ProductTable::cumulative(std::int64_t n) const {
    if (n < 1 || cum_.empty()) return 0;
    return cum_[static_cast<std::size_t>(std::min(n, maxProduct()))];
}

// pick gets the products 1 to bound, with cumulative as its prefix sums of D(n) g(n).
std::int64_t ProductTable::pickProduct(ChoiceSource& choice, std::int64_t bound) const {
    bound = std::min(bound, maxProduct());
    return choice.pick(1, bound, [this](std::int64_t m) { return cumulative(m); });
}

// n must be a product with non-zero weight, and factors must have room for one value per factor.
// Each step picks a divisor x of the remainder in proportion to w(x) times the weight of the later
// factors' tuples whose product is rest / x.
void ProductTable::pickFactors(ChoiceSource& choice, std::int64_t n, std::int64_t* factors) const {
    const std::size_t k = factors_.size();
    std::int64_t rest = n;
    std::array<std::int64_t, kMaxDivisors> divisors;      // NOLINT: filled before use
    std::array<std::uint64_t, kMaxDivisors + 1> running;  // NOLINT: running[0] set below, the rest as filled
    running[0] = 0;
    for (std::size_t i = 0; i + 1 < k; ++i) {
        const StoredFactor& f = factors_[i];
        const std::vector<std::uint64_t>& next = suffix_[i + 1];
        std::size_t count = 0;
        auto consider = [&](std::int64_t x) {
            const std::uint64_t w = f.weight(x);
            if (w == 0) return;
            const std::uint64_t r = next[static_cast<std::size_t>(rest / x)];
            if (r == 0) return;
            if (count == kMaxDivisors) throw std::logic_error("ProductTable: too many divisors");
            divisors[count] = x;
            running[count + 1] = running[count] + w * r;
            ++count;
        };
        // Divisors come in pairs d and m / d; the check below keeps the square root from being
        // taken twice, as with 6 for 36.
        const auto m = static_cast<std::uint32_t>(rest);
        for (std::uint32_t d = 1; d * d <= m; ++d) {
            if (m % d != 0) continue;
            consider(d);
            if (d != m / d) consider(m / d);
        }
        // running[0] is 0, so the pick's cumulative value below index 0 is 0. With the two factors
        // above and n = 6, both 2 and 3 have weight 1, giving {2, 3} or {3, 2}.
        const std::int64_t index = choice.pick(0, static_cast<std::int64_t>(count) - 1, [&](std::int64_t j) {
            return running[static_cast<std::size_t>(j + 1)];
        });
        factors[i] = divisors[static_cast<std::size_t>(index)];
        rest /= factors[i];
    }
    // The last factor takes whatever remains, since its own weight was already counted in
    // suffix_[k - 1].
    factors[k - 1] = rest;
}

}  // namespace mathdrill
