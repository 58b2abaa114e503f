// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kind_sampler.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace mathdrill {

namespace {

__extension__ typedef unsigned __int128 Wide;

using Factor = ProductTable::Factor;
using Int = std::int64_t;
using Count = std::uint64_t;

// A factor that is one of the loop's draws, from lo up to its top (or hi, when smaller).
Factor drawFactor(const DrawWeights& draw, Int lo = 2, Int hi = std::numeric_limits<Int>::max()) {
    return {lo, std::min(hi, draw.top()), [draw](Int x) { return draw.weight(x); }};
}

// Number of ordered pairs of limit draws from 2 to L whose sum is s.
Int pairsWithSum(Int s, Int limit) {
    return std::max<Int>(0, std::min(s - 2, limit) - std::max<Int>(2, s - limit) + 1);
}

// A factor that stands for the sum s of two limit draws from 2 to L, weighed by the number of such pairs.
Factor sumFactor(Int limit) {
    return {4, 2 * limit, [limit](Int s) { return static_cast<Count>(pairsWithSum(s, limit)); }};
}

// A factor d = x - y for limit draws x, y with y >= 2 and x <= top, weighed by the number of such pairs.
Factor differenceFactor(Int top) {
    return {1, top - 2, [top](Int d) { return static_cast<Count>(std::max<Int>(0, top - 1 - d)); }};
}

// C(n, r) for small r (0 when n < r); exact below 2^64.
Count binomial(Int n, int r) {
    if (n < r || n < 0) return 0;
    Wide value = 1;
    for (int i = 0; i < r; ++i) value = value * static_cast<Wide>(n - i) / static_cast<Wide>(i + 1);
    return static_cast<Count>(value);
}

// parts positive whole numbers whose sum is at most maxSum, every such tuple equally likely: each part is
// picked in proportion to the number of ways the later parts can follow it.
void pickComposition(ChoiceSource& choice, int parts, Int maxSum, Int* out) {
    Int room = maxSum;
    for (int i = 0; i < parts; ++i) {
        const int left = parts - i;
        const Count all = binomial(room, left);
        out[i] = choice.pick(1, room - (left - 1),
                             [room, left, all](Int k) { return all - binomial(room - k, left); });
        room -= out[i];
    }
}

// A value of the draw from lo to hi, picked by the draw's weights.
Int pickDraw(ChoiceSource& choice, const DrawWeights& draw, Int lo, Int hi) {
    hi = std::min(hi, draw.top());
    return choice.pick(lo, hi, [&draw, lo](Int k) { return draw.sum(lo, k); });
}

long double box(std::initializer_list<const DrawWeights*> draws) {
    long double total = 1;
    for (const DrawWeights* d : draws) total *= static_cast<long double>(d->total());
    return total;
}

struct KindPlan {
    void (*build)(KindTables&);
    void (*draw)(const KindTables&, ChoiceSource&, SlotValues&);
};

// Kinds 1 to 4: sums of positive limit draws below L, every tuple equally likely.
template <int Parts>
void buildSum(KindTables& t) {
    t.accepted = binomial(t.limit - 1, Parts);
    t.attempts = 1;
    for (int i = 0; i < Parts; ++i) t.attempts *= static_cast<long double>(t.limit);
}

void draw1(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    pickComposition(c, 4, t.limit - 1, &v[2]);
    v[8] = v[2] + v[3] + v[4] + v[5];
}

void draw2(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    pickComposition(c, 3, t.limit - 1, &v[2]);
    v[8] = v[2] + v[3] + v[4];
}

void draw3(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    pickComposition(c, 4, t.limit - 1, &v[2]);
    v[6] = v[2] + v[3] + v[4] + v[5];
    v[8] = v[5];
}

void draw4(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    pickComposition(c, 3, t.limit - 1, &v[2]);
    v[6] = v[2] + v[3] + v[4];
    v[8] = v[4];
}

// Kind 5: A2 x A3 + A4 < L.
void build5(KindTables& t) {
    const Int L = t.limit;
    t.core = ProductTable({drawFactor(t.limitDraw), drawFactor(t.levelDraw)}, L - 1,
                          [L](Int n) { return static_cast<Count>(std::max<Int>(0, L - 2 - n)); });
    t.attempts = box({&t.limitDraw, &t.levelDraw, &t.limitDraw});
}

void draw5(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    const Int n = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, n, &v[2]);  // A2, A3
    v[4] = c.pickUniform(2, t.limit - 1 - n);
    v[6] = v[8] = n + v[4];
}

// Kind 6: A2 x A3 + A4 x A5 < L; both products are a limit draw times a level draw.
void build6(KindTables& t) {
    const Int L = t.limit;
    t.pairs = ProductTable({drawFactor(t.limitDraw), drawFactor(t.levelDraw)}, L - 1);
    const ProductTable& pairs = t.pairs;
    t.core = ProductTable({drawFactor(t.limitDraw), drawFactor(t.levelDraw)}, L - 1,
                          [&pairs, L](Int n) { return pairs.cumulative(L - 1 - n); });
    t.attempts = box({&t.limitDraw, &t.levelDraw, &t.levelDraw, &t.limitDraw});
}

void draw6(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    const Int first = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, first, &v[2]);  // A2, A3
    const Int second = t.pairs.pickProduct(c, t.limit - 1 - first);
    t.pairs.pickFactors(c, second, &v[4]);  // A4, A5
    v[8] = first + second;
}

// Kinds 7, 8 and 11: the product A2 x A3 x A4 of a limit draw and two level draws, then A5.
void build7(KindTables& t) {
    const Int L = t.limit;
    t.core = ProductTable({drawFactor(t.limitDraw), drawFactor(t.levelDraw), drawFactor(t.levelDraw)}, L - 1,
                          [L](Int n) { return static_cast<Count>(std::max<Int>(0, L - 2 - n)); });
    t.attempts = box({&t.limitDraw, &t.levelDraw, &t.levelDraw, &t.limitDraw});
}

void draw7(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    const Int n = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, n, &v[2]);  // A2, A3, A4
    v[5] = c.pickUniform(2, t.limit - 1 - n);
    v[8] = n + v[5];
}

void build8(KindTables& t) {
    t.core = ProductTable({drawFactor(t.limitDraw), drawFactor(t.levelDraw), drawFactor(t.levelDraw)},
                          t.limit - 1, [](Int n) { return static_cast<Count>(std::max<Int>(0, n - 2)); });
    t.attempts = box({&t.limitDraw, &t.levelDraw, &t.levelDraw, &t.limitDraw});
}

void draw8(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    const Int n = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, n, &v[2]);  // A2, A3, A4
    v[5] = c.pickUniform(2, n - 1);
    v[8] = n - v[5];
}

void build11(KindTables& t) {
    const Int L = t.limit;
    const DrawWeights level = t.levelDraw;
    t.core = ProductTable({drawFactor(t.limitDraw), drawFactor(t.levelDraw), drawFactor(t.levelDraw)}, L - 1,
                          [L, level](Int n) { return level.sum(2, L - 1 - n); });
    t.attempts = box({&t.limitDraw, &t.levelDraw, &t.levelDraw, &t.levelDraw});
}

void draw11(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    const Int n = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, n, &v[2]);  // A2, A3, A4
    v[5] = pickDraw(c, t.levelDraw, 2, t.limit - 1 - n);
    v[6] = n;
    v[8] = v[2] + v[5];
}

// Kinds 9 and 10: a product of four draws below L.
void build9(KindTables& t) {
    t.core = ProductTable({drawFactor(t.halfLimitDraw), drawFactor(t.levelDraw), drawFactor(t.levelDraw),
                           drawFactor(t.levelDraw)},
                          t.limit - 1);
    t.attempts = box({&t.halfLimitDraw, &t.levelDraw, &t.levelDraw, &t.levelDraw});
}

void draw9(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    v[8] = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, v[8], &v[2]);  // A2, A3, A4, A5
}

void build10(KindTables& t) {
    // retries: A2, A3 ten and A4 half-limit draws at the easy level, all three half-limit at the hard one;
    // A5 limit
    const DrawWeights& small = t.level == Level::Easy ? t.tenDraw : t.halfLimitDraw;
    t.core = ProductTable(
        {drawFactor(small), drawFactor(small), drawFactor(t.halfLimitDraw), drawFactor(t.limitDraw)},
        t.limit - 1);
    t.attempts = box({&small, &small, &t.halfLimitDraw, &t.limitDraw});
}

void draw10(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    v[6] = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, v[6], &v[2]);  // A2, A3, A4, A5
    v[8] = v[5];
}

// Kind 12: (A2 + A3) x A4 < L.
void build12(KindTables& t) {
    t.core = ProductTable({sumFactor(t.limit), drawFactor(t.levelDraw)}, t.limit - 1);
    t.attempts = box({&t.limitDraw, &t.limitDraw, &t.levelDraw});
}

// Fills two limit draws from 2 to L with the given sum.
void pickSumParts(ChoiceSource& c, Int sum, Int limit, Int& first, Int& second) {
    first = c.pickUniform(std::max<Int>(2, sum - limit), std::min(limit, sum - 2));
    second = sum - first;
}

void draw12(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    Int f[2];
    v[8] = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, v[8], f);
    pickSumParts(c, f[0], t.limit, v[2], v[3]);
    v[4] = f[1];
}

// Kind 13: A4 x A8 = A2 + A3 < L.
void build13(KindTables& t) {
    t.core = ProductTable({drawFactor(t.limitDraw), drawFactor(t.levelDraw)}, t.limit - 1,
                          [](Int n) { return static_cast<Count>(std::max<Int>(0, n - 3)); });
    t.attempts = box({&t.limitDraw, &t.levelDraw, &t.limitDraw});
}

void draw13(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    Int f[2];
    const Int n = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, n, f);
    v[4] = f[0];
    v[8] = f[1];
    v[2] = c.pickUniform(2, n - 2);
    v[3] = n - v[2];
}

// Kind 14: (A2 - A3) x A4 < L with A2 < L.
void build14(KindTables& t) {
    t.core = ProductTable({differenceFactor(t.limit - 1), drawFactor(t.levelDraw)}, t.limit - 1);
    t.attempts = box({&t.limitDraw, &t.limitDraw, &t.levelDraw});
}

void draw14(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    Int f[2];
    v[8] = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, v[8], f);
    v[3] = c.pickUniform(2, t.limit - 1 - f[0]);
    v[2] = v[3] + f[0];
    v[4] = f[1];
}

// Kind 15 (retries): A4 x A2 - A3 from 2 to L - 1, with A3 a limit draw; the product may reach 2L - 1.
Int kind15Subtrahends(Int product, Int limit, Int& lo, Int& hi) {
    lo = std::max<Int>(2, product - limit + 1);
    hi = std::min(limit, product - 2);
    return std::max<Int>(0, hi - lo + 1);
}

void build15(KindTables& t) {
    const Int L = t.limit;
    t.core =
        ProductTable({drawFactor(t.limitDraw), drawFactor(t.levelDraw, 2, L - 1)}, 2 * L - 1, [L](Int p) {
            Int lo = 0, hi = 0;
            return static_cast<Count>(kind15Subtrahends(p, L, lo, hi));
        });
    t.attempts = box({&t.limitDraw, &t.levelDraw, &t.limitDraw});
}

void draw15(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    Int f[2];
    const Int p = t.core.pickProduct(c, t.core.maxProduct());
    t.core.pickFactors(c, p, f);
    v[4] = f[0];
    v[2] = f[1];
    Int lo = 0, hi = 0;
    kind15Subtrahends(p, t.limit, lo, hi);
    v[3] = c.pickUniform(lo, hi);
    v[8] = p - v[3];
}

// Kinds 16 and 17: a level draw times the sum of two limit draws.
void build16(KindTables& t) {
    t.core = ProductTable({drawFactor(t.levelDraw), sumFactor(t.limit)}, t.limit - 1);
    t.attempts = box({&t.levelDraw, &t.limitDraw, &t.limitDraw});
}

void draw16(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    Int f[2];
    v[8] = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, v[8], f);
    v[2] = f[0];
    pickSumParts(c, f[1], t.limit, v[3], v[4]);
}

void draw17(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    Int f[2];
    v[2] = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, v[2], f);
    v[8] = f[0];
    pickSumParts(c, f[1], t.limit, v[3], v[4]);
}

// Kind 18: A2 x A3 < L with 2 <= A4 < A3.
void build18(KindTables& t) {
    const Factor minuend{3, t.limit, [](Int a3) { return static_cast<Count>(a3 - 2); }};
    t.core = ProductTable({drawFactor(t.levelDraw), minuend}, t.limit - 1);
    t.attempts = box({&t.levelDraw, &t.limitDraw, &t.limitDraw});
}

void draw18(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    const Int n = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, n, &v[2]);  // A2, A3
    v[4] = c.pickUniform(2, v[3] - 1);
    v[8] = v[2] * (v[3] - v[4]);
}

// Kind 19 (retries): A2 = (A3 - A4) x A8 < L with A8 a ten draw.
void build19(KindTables& t) {
    t.core = ProductTable({differenceFactor(t.limit), drawFactor(t.tenDraw)}, t.limit - 1);
    t.attempts = box({&t.limitDraw, &t.limitDraw, &t.tenDraw});
}

void draw19(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    Int f[2];
    v[2] = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, v[2], f);
    v[4] = c.pickUniform(2, t.limit - f[0]);
    v[3] = v[4] + f[0];
    v[8] = f[1];
}

// Kind 20: A2 = A7 x A3 < L and (A7 + A4) x A6 < L. The product is t x A6 with t = A7 + A4; side[a] sums,
// over A7 from 2 to a, the weight of the divisors A3 that keep A7 x A3 below L.
void build20(KindTables& t) {
    const Int L = t.limit;
    t.side.assign(static_cast<std::size_t>(L + 1), 0);
    for (Int a = 2; a <= L; ++a)
        t.side[static_cast<std::size_t>(a)] =
            t.side[static_cast<std::size_t>(a - 1)] + t.levelDraw.sum(2, (L - 1) / a);
    const std::vector<Count>& side = t.side;
    const Factor bracket{
        4, 2 * L, [&side, L](Int sum) {
            const Int lo = std::max<Int>(2, sum - L), hi = std::min(L, sum - 2);
            return lo > hi ? 0 : side[static_cast<std::size_t>(hi)] - side[static_cast<std::size_t>(lo - 1)];
        }};
    t.core = ProductTable({bracket, drawFactor(t.levelDraw)}, L - 1);
    t.attempts = box({&t.levelDraw, &t.levelDraw, &t.limitDraw, &t.limitDraw});
}

void draw20(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    const Int L = t.limit;
    Int f[2];
    v[8] = t.core.pickProduct(c, L - 1);
    t.core.pickFactors(c, v[8], f);
    const Int sum = f[0];
    v[6] = f[1];
    v[7] = c.pick(std::max<Int>(2, sum - L), std::min(L, sum - 2),
                  [&t](Int k) { return t.side[static_cast<std::size_t>(k)]; });
    v[3] = pickDraw(c, t.levelDraw, 2, (L - 1) / v[7]);
    v[2] = v[7] * v[3];
    v[4] = sum - v[7];
}

// Kind 21: (A2 x A3 + A4) / A6 = A8 with A6 x A8 < L; A2 x A3 may take all of A6 x A8 but 2.
void build21(KindTables& t) {
    const Int L = t.limit;
    t.pairs = ProductTable({drawFactor(t.limitDraw), drawFactor(t.levelDraw)}, L - 1);
    const ProductTable& pairs = t.pairs;
    t.core = ProductTable({drawFactor(t.limitDraw), drawFactor(t.levelDraw, 1)}, L - 1,
                          [&pairs](Int p) { return pairs.cumulative(p - 2); });
    t.attempts = box({&t.limitDraw, &t.levelDraw, &t.levelDraw, &t.limitDraw});
}

void draw21(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    Int f[2];
    const Int p = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, p, f);
    v[6] = f[0];
    v[8] = f[1];
    const Int q = t.pairs.pickProduct(c, p - 2);
    t.pairs.pickFactors(c, q, &v[2]);  // A2, A3
    v[4] = p - q;
}

// Kind 22 (retries, where the earlier A7, w, is itself a level draw): A3 = A4 x w < L and
// A8 = A2 x (w - A6) < L. The product is A2 x e with e = w - A6; side[w] sums, over w' up to w, the weight
// of w' times the number of A4 with A4 x w' < L. A6 = w - e is never the level draw's top value, so its
// weight is the same for every tuple.
void build22(KindTables& t) {
    const Int L = t.limit;
    const DrawWeights& level = t.levelDraw;
    const Int top = level.top();
    t.side.assign(static_cast<std::size_t>(top + 1), 0);
    for (Int w = 1; w <= top; ++w) {
        const Count multipliers = static_cast<Count>(std::max<Int>(0, (L - 1) / w - 1));
        t.side[static_cast<std::size_t>(w)] =
            t.side[static_cast<std::size_t>(w - 1)] + level.weight(w) * multipliers;
    }
    const std::vector<Count>& side = t.side;
    const Count unit = level.weight(1);
    const Factor gap{1, top - 2, [&side, top, unit](Int e) {
                         return unit *
                                (side[static_cast<std::size_t>(top)] - side[static_cast<std::size_t>(e + 1)]);
                     }};
    t.core = ProductTable({drawFactor(level), gap}, L - 1);
    t.attempts = box({&t.limitDraw, &level, &level, &level});
}

void draw22(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    const Int L = t.limit;
    Int f[2];
    v[8] = t.core.pickProduct(c, L - 1);
    t.core.pickFactors(c, v[8], f);
    v[2] = f[0];
    const Int gap = f[1];
    const Int earlier =
        c.pick(gap + 2, t.levelDraw.top(), [&t](Int k) { return t.side[static_cast<std::size_t>(k)]; });
    v[4] = c.pickUniform(2, (L - 1) / earlier);
    v[3] = v[4] * earlier;
    v[6] = earlier - gap;
    v[7] = pickDraw(c, t.levelDraw, 1, t.levelDraw.top());  // the new hidden factor, which no test reads
}

// Kinds 23 and 25: A2 + (A3 - A4) x A6 < L.
void build23(KindTables& t) {
    const Int L = t.limit;
    t.core = ProductTable({differenceFactor(L), drawFactor(t.levelDraw)}, L - 1,
                          [L](Int n) { return static_cast<Count>(std::max<Int>(0, L - 2 - n)); });
    t.attempts = box({&t.limitDraw, &t.limitDraw, &t.limitDraw, &t.levelDraw});
}

void draw23(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    Int f[2];
    const Int n = t.core.pickProduct(c, t.limit - 1);
    t.core.pickFactors(c, n, f);
    v[4] = c.pickUniform(2, t.limit - f[0]);
    v[3] = v[4] + f[0];
    v[6] = f[1];
    v[2] = c.pickUniform(2, t.limit - 1 - n);
    v[8] = v[2] + n;
}

// Kind 24: A2 x A3 - (A4 - A6) with A2 x A3 < L and 1 <= A4 - A6 <= A2 x A3 - 2.
Count kind24Differences(Int upTo, Int limit) {
    // pairs (A4, A6) with a difference e from 1 to upTo: L - 1 - e of them for each e
    return static_cast<Count>(upTo * (limit - 1) - upTo * (upTo + 1) / 2);
}

void build24(KindTables& t) {
    const Int L = t.limit;
    t.core = ProductTable({drawFactor(t.limitDraw), drawFactor(t.levelDraw)}, L - 1,
                          [L](Int p) { return p < 3 ? 0 : kind24Differences(p - 2, L); });
    t.attempts = box({&t.limitDraw, &t.levelDraw, &t.limitDraw, &t.limitDraw});
}

void draw24(const KindTables& t, ChoiceSource& c, SlotValues& v) {
    const Int L = t.limit;
    const Int p = t.core.pickProduct(c, L - 1);
    t.core.pickFactors(c, p, &v[2]);  // A2, A3
    const Int e = c.pick(1, p - 2, [L](Int k) { return kind24Differences(k, L); });
    v[6] = c.pickUniform(2, L - e);
    v[4] = v[6] + e;
    v[8] = p - e;
}

constexpr KindPlan kPlans[kChainedKindCount] = {
    {buildSum<4>, draw1}, {buildSum<3>, draw2}, {buildSum<4>, draw3}, {buildSum<3>, draw4}, {build5, draw5},
    {build6, draw6},      {build7, draw7},      {build8, draw8},      {build9, draw9},      {build10, draw10},
    {build11, draw11},    {build12, draw12},    {build13, draw13},    {build14, draw14},    {build15, draw15},
    {build16, draw16},    {build16, draw17},    {build18, draw18},    {build19, draw19},    {build20, draw20},
    {build21, draw21},    {build22, draw22},    {build23, draw23},    {build24, draw24},    {build23, draw23},
};

// A sum of limit draws (kinds 1 to 4), whose build counts the accepted attempts itself.
bool isSum(const KindPlan& plan) {
    return plan.build == buildSum<3> || plan.build == buildSum<4>;
}

const KindPlan& planOf(QuestionKind kind) {
    if (!isChained(kind))
        throw std::invalid_argument("KindSampler: no chained kind " + std::to_string(number(kind)));
    return kPlans[number(kind) - number(QuestionKind::FirstChained)];
}

}  // namespace

KindTables::KindTables(std::int64_t limit, Level level)
    : limit(limit),
      level(level),
      limitDraw(DrawWeights::limit(limit)),
      tenDraw(DrawWeights::ten()),
      halfLimitDraw(DrawWeights::halfLimit(limit)),
      levelDraw(DrawWeights::level(limit, level)) {}

KindSampler::KindSampler(QuestionKind kind, std::int64_t limit, Level level)
    : kind_(kind), tables_(limit, level) {
    const KindPlan& plan = planOf(kind);
    if (limit < 1) throw std::invalid_argument("KindSampler: limit below 1");
    plan.build(tables_);
    if (!isSum(plan)) tables_.accepted = tables_.core.total();
    if (tables_.accepted == 0)
        throw std::invalid_argument("KindSampler: no attempt of kind " + std::to_string(number(kind)) +
                                    " can pass at limit " + std::to_string(limit));
}

void KindSampler::draw(ChoiceSource& choice, SlotValues& values) const {
    planOf(kind_).draw(tables_, choice, values);
}

}  // namespace mathdrill
