// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draw primitives of question generation, bound to the limit and level in force and to the store.

#include "engine/operand_store.h"
#include "engine/random_source.h"
#include "engine/vocabulary.h"

namespace mathdrill {

// What one generation works with: the shared store and generator, and the settings read at each draw.
struct QuestionContext {
    OperandStore& store;
    RandomSource& rng;
    int limit = 100;  // numberLimit, L
    Level level = Level::Easy;

    int limitDraw() { return static_cast<int>(limit * static_cast<double>(rng.uniformDraw()) + 1); }
    // Kept in single precision on purpose: a double product sends a few draws next to each boundary to
    // the neighbouring value, which would change the questions that a seeded generator gives.
    int tenDraw() { return static_cast<int>(10.0f * rng.uniformDraw() + 1.0f); }
    int halfLimitDraw() { return static_cast<int>(limit / 2.0 * static_cast<double>(rng.uniformDraw()) + 1); }
    int levelDraw() { return level == Level::Easy ? tenDraw() : halfLimitDraw(); }
    void reseed() { rng.reseed(); }
};

}  // namespace mathdrill
