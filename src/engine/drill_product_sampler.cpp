// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/drill_product_sampler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mathdrill {

namespace {

// The largest s with s * s <= n (n >= 0).
std::int64_t wholeSquareRoot(std::int64_t n) {
    // The double square root can land one off for large n, so the two loops step s down and then
    // up until s * s <= n < (s + 1) * (s + 1); for n = 9999 they give 99.
    auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (s > 0 && s * s > n) --s;
    while ((s + 1) * (s + 1) <= n) ++s;
    return s;
}

}  // namespace

DrillProductSampler::DrillProductSampler(DrawWeights first, DrawWeights second, std::int64_t limit)
    : first_(first), second_(second), limit_(limit) {
    // A pair passes when a * b < limit, so the largest passing product is limit - 1; at L = 10000
    // the split is 99, and a limit of 1 or less leaves 0 and no pair.
    const std::int64_t largest = std::max<std::int64_t>(limit - 1, 0);  // the largest product that passes
    split_ = wholeSquareRoot(largest);
    smallFirst_ = std::min(split_, first_.top());
    const std::int64_t smallSecond = std::min(split_, second_.top());
    cumulative_.reserve(static_cast<std::size_t>(smallFirst_ + smallSecond + 1));
    std::uint64_t total = 0;
    cumulative_.push_back(total);
    for (std::int64_t a = 1; a <= smallFirst_; ++a) {
        // Index a weighs w1(a) times the total weight of every b from 1 to largest / a.
        total += first_.weight(a) * second_.sum(1, largest / a);
        cumulative_.push_back(total);
    }
    // A first factor above s leaves the second at most s, and every such pair was left out above.
    for (std::int64_t b = 1; b <= smallSecond; ++b) {
        // The sum is zero when largest / b <= s, so such an index adds nothing and can never be
        // picked.
        total += second_.weight(b) * first_.sum(split_ + 1, largest / b);
        cumulative_.push_back(total);
    }
    if (total == 0) throw std::invalid_argument("no pair of factors has a product below the limit");
}

FactorPair DrillProductSampler::draw(ChoiceSource& choice) const {
    const std::int64_t largest = limit_ - 1;
    const auto last = static_cast<std::int64_t>(cumulative_.size()) - 1;
    const std::int64_t k =
        choice.pick(1, last, [this](std::int64_t i) { return cumulative_[static_cast<std::size_t>(i)]; });
    // An index up to smallFirst_ is the small first factor itself; b is then a weighted draw with
    // k * b <= largest.
    if (k <= smallFirst_) {
        const std::int64_t b = choice.pick(1, std::min(second_.top(), largest / k),
                                           [this](std::int64_t x) { return second_.sum(1, x); });
        return {k, b};
    }
    // Past smallFirst_ the index gives b, and a is drawn above s.
    const std::int64_t b = k - smallFirst_;
    const std::int64_t a = choice.pick(split_ + 1, std::min(first_.top(), largest / b),
                                       [this](std::int64_t x) { return first_.sum(1, x); });
    return {a, b};
}

}  // namespace mathdrill
