// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random source for the engine's tests: seeded, and with a clock frozen at ten in the morning, so that
// the same seed draws the same questions on every run (the reseeds still move the generator on).

#include <cstdint>

#include "engine/random_source.h"

namespace mathdrill::testing {

inline constexpr std::int64_t kTenAm = 36'000'000;

inline RandomSource seededSource(std::uint64_t seed) {
    RandomSource rng(seed);
    rng.setClock([] { return kTenAm; });
    return rng;
}

}  // namespace mathdrill::testing
