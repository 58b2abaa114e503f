// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tools for checking the laws of the chained-kind generators: the exact law of a recipe attempt by
// walking every outcome of its draws, the exact law of a KindSampler by walking every branch of its
// choices, a fast run of the validity loop on plain values, and chi-square comparisons.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/kind_sampler.h"
#include "engine/random_source.h"

namespace mathdrill::testing {

// Under the sanitizers everything runs many times slower: the law tests walk and sample less there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

// Values of the slots A1 to A8 that a kind writes, by slot number minus one; unwritten slots hold 0.
using Tuple = std::array<std::int64_t, 8>;

// Weights (or probabilities) of the outcomes that pass.
struct Law {
    std::map<Tuple, long double> weights;
    long double accepted = 0;  // total weight of the passing outcomes
    long double attempts = 0;  // total weight of all outcomes

    long double acceptance() const { return accepted / attempts; }
    Law normalized() const;  // probabilities of the passing outcomes
};

// Every outcome of one attempt of the kind's recipe (a retry or the first attempt), with A7 holding
// heldA7 when the attempt begins. Draws whose slot is overwritten before anything reads it are counted by
// their total weight instead of being walked.
Law enumerateAttempt(int kind, int limit, int level, bool retry, double heldA7 = 0);

// The probability of every value of a level draw.
std::map<std::int64_t, long double> levelDrawLaw(int limit, int level);

// Every outcome of a retry; kind 22's retry starts from the A7 of the attempt before, a level draw.
Law retryAttempts(int kind, int limit, int level);

// Number of outcomes enumerateAttempt walks for one held A7.
long double attemptOutcomes(int kind, int limit, int level, bool retry);

// The probability of every outcome of the sampler, by walking every branch of its choices.
Law samplerLaw(const KindSampler& sampler);

// The law of a whole generation when A7 holds w with probability heldA7Law[w]: the first attempt passes
// with its own share, otherwise a retry passes. Probabilities. The retries' law is walked unless given.
Law generationLaw(int kind, int limit, int level, const std::map<std::int64_t, long double>& heldA7Law,
                  const Law* retryLaw = nullptr);

// Marginal law of one slot.
std::map<std::int64_t, long double> marginal(const Law& law, int slot);

// One generation of the validity loop on plain values (no texts, no reseeds), from the held A7; returns
// the written slots and updates heldA7 to what the loop leaves in A7.
Tuple runLoop(int kind, int limit, int level, RandomSource& rng, double& heldA7);

Tuple writtenTuple(int kind, const SlotValues& values);

// Chi-square statistics compared with a threshold that a true hypothesis passes with probability
// 1 - 1e-9 or so. Bins pool neighbouring values of a projection until each holds enough mass.
struct ChiSquare {
    double statistic = 0;
    int degrees = 0;
    double threshold() const;
    bool passes() const { return degrees == 0 || statistic <= threshold(); }
};

// Goodness of fit of samples to an exact law, on the marginal of one slot (slot 0: the whole tuple).
ChiSquare fitToLaw(const std::vector<Tuple>& samples, const Law& probabilities, int slot);
// Two samples (of any sizes) drawn from the same law, on the marginal of one slot (0: the whole tuple).
ChiSquare twoSamples(const std::vector<Tuple>& first, const std::vector<Tuple>& second, int slot);

}  // namespace mathdrill::testing
