// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one random generator of the game: uniform draws of single-precision resolution, and a reseed that
// mixes the time of day into the state while keeping the rest of it, so two reseeds within one clock tick
// still lead to different draws.

#include <cstdint>
#include <functional>

namespace mathdrill {

class RandomSource {
public:
    // Milliseconds since midnight; replaceable so tests can freeze or step the clock.
    using Clock = std::function<std::int64_t()>;

    explicit RandomSource(std::uint64_t seed = 0x5eed'1234'abcd'9876ULL);

    // A fresh number r with 0 <= r < 1, a multiple of 2^-24.
    float uniformDraw();

    // Mixes the clock's time of day into the state; the previous state is kept in the mix.
    void reseed();
    void reseedWith(std::int64_t timeOfDayMs);

    void setClock(Clock clock);
    static std::int64_t systemTimeOfDayMs();

    // Raw 64-bit output, for samplers that need more than 24 bits (exact sampling of large counts).
    std::uint64_t next64();

private:
    std::uint64_t state_[2];
    std::uint64_t reseeds_ = 0;
    Clock clock_;
};

}  // namespace mathdrill
