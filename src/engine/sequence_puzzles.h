// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten number-sequence puzzles of Difficulty Practising. Each stage draws fresh values until its
// puzzle has every term, shown or missing, a whole number from 1 to the number limit, and gives the texts
// of the puzzle's shown labels and its two missing terms.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random_source.h"

namespace mathdrill {

// The four drawn values the stages share, kept by the main window between stages:
// B seqBase, S seqStep, T seqStep2, P seqParam4. A stage writes only the values it draws.
struct SequenceParameters {
    std::int32_t base = 0;    // B
    std::int32_t step = 0;    // S
    std::int32_t step2 = 0;   // T
    std::int32_t param4 = 0;  // P
};

struct SequencePuzzle {
    int stage = 0;
    // The texts of the puzzle's shown labels in screen order (one or two labels), spaces included.
    std::vector<std::string> shownTexts;
    // The missing terms of the left and the right answer box (the puzzle key).
    std::int64_t leftAnswer = 0;
    std::int64_t rightAnswer = 0;
    // How many attempts the stage took (at least 1).
    std::int64_t attempts = 0;
};

inline constexpr int kSequencePuzzles = 10;
// Below this limit stage 6 has no acceptable draw (S - 4T > 0, S < B and 4B < limit need B >= 6).
inline constexpr std::int32_t kSmallestPuzzleLimit = 25;

// Runs stage 1 to 10: attempts repeat until the stage's condition holds, each attempt reseeding the
// generator and drawing whole numbers from 1 to limit. Updates the parameters the stage draws.
// Throws std::invalid_argument for a stage outside 1 to 10 or a limit below kSmallestPuzzleLimit, which
// would never finish.
SequencePuzzle buildSequencePuzzle(int stage, RandomSource& rng, std::int32_t limit,
                                   SequenceParameters& params);

}  // namespace mathdrill
