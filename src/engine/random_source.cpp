// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/random_source.h"

#include <chrono>
#include <ctime>

namespace mathdrill {

namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

RandomSource::RandomSource(std::uint64_t seed) : clock_(&RandomSource::systemTimeOfDayMs) {
    std::uint64_t s = seed;
    state_[0] = splitmix(s);
    state_[1] = splitmix(s) | 1;
}

std::uint64_t RandomSource::next64() {
    // xoroshiro128+
    const std::uint64_t s0 = state_[0];
    std::uint64_t s1 = state_[1];
    const std::uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = rotl(s1, 37);
    return result;
}

float RandomSource::uniformDraw() {
    return static_cast<float>(next64() >> 40) * (1.0f / 16777216.0f);
}

void RandomSource::reseed() { reseedWith(clock_ ? clock_() : 0); }

void RandomSource::reseedWith(std::int64_t timeOfDayMs) {
    // Half of the state is kept and the time and a reseed counter are folded into the other half, so a
    // frozen clock still moves the generator on.
    std::uint64_t mix = static_cast<std::uint64_t>(timeOfDayMs) ^ (++reseeds_ * 0xd1342543de82ef95ULL) ^ state_[1];
    state_[0] ^= splitmix(mix);
    if ((state_[0] | state_[1]) == 0) state_[1] = 1;
    next64();
}

void RandomSource::setClock(Clock clock) { clock_ = std::move(clock); }

std::int64_t RandomSource::systemTimeOfDayMs() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // Reseeds come hundreds at a time within one second; the local time is worked out once a second.
    thread_local std::time_t cachedSecond = -1;
    thread_local std::int64_t cachedSecondOfDay = 0;
    if (t != cachedSecond) {
        std::tm local{};
        localtime_r(&t, &local);
        cachedSecond = t;
        cachedSecondOfDay = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
    }
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return cachedSecondOfDay * 1000 + ms;
}

}  // namespace mathdrill
