// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ProductTable: weighted counts of ordered tuples of factors by their product, and an exact sampler of
// such tuples. Each factor runs over [lo, hi] with weights of its own; D(n), the total weight of the tuples
// whose product is n, is a Dirichlet convolution of the factor weights, built by a sieve in about N log N
// steps per factor for products up to N. A completion weight g(n) then counts the ways in which the rest
// of a question can be filled in around the product, and products are picked in proportion to D(n) g(n).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/choice_source.h"

namespace mathdrill {

class ProductTable {
public:
    using Weight = std::function<std::uint64_t(std::int64_t)>;

    struct Factor {
        std::int64_t lo;  // smallest value
        std::int64_t hi;  // largest value
        Weight weight;    // weight of a value in [lo, hi]
    };

    ProductTable() = default;
    // Products from 1 to maxProduct; without a completion every product weighs D(n). Throws
    // std::overflow_error when a count does not fit in 64 bits.
    ProductTable(std::initializer_list<Factor> factors, std::int64_t maxProduct,
                 const Weight& completion = {});

    std::int64_t maxProduct() const { return static_cast<std::int64_t>(cum_.size()) - 1; }
    std::uint64_t total() const { return cum_.empty() ? 0 : cum_.back(); }
    // Sum of D(m) g(m) over the products m from 1 to n.
    std::uint64_t cumulative(std::int64_t n) const;

    // A product from 1 to bound, with probability proportional to D(n) g(n).
    std::int64_t pickProduct(ChoiceSource& choice, std::int64_t bound) const;
    // Factors (first to last) of a tuple with product n, with probability proportional to its weight.
    void pickFactors(ChoiceSource& choice, std::int64_t n, std::int64_t* factors) const;

private:
    struct StoredFactor {
        std::int64_t lo;
        std::int64_t hi;
        std::vector<std::uint64_t> weights;  // weights[x - lo]
        std::uint64_t weight(std::int64_t x) const {
            return x < lo || x > hi ? 0 : weights[static_cast<std::size_t>(x - lo)];
        }
    };

    std::vector<StoredFactor> factors_;
    // suffix_[i][n]: total weight of the tuples of factors i, i + 1, ... whose product is n (i >= 1)
    std::vector<std::vector<std::uint64_t>> suffix_;
    std::vector<std::uint64_t> cum_;  // cum_[n] = cumulative(n)
};

}  // namespace mathdrill
