// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RecipeAttempt: what one attempt of a chained kind's validity loop works with: the draws, each written
// straight into its slot, and the slots, read back as values. The game runs attempts on the operand
// store; tests also run them on plain values and walk every outcome of the draws.

#include "engine/vocabulary.h"

namespace mathdrill {

enum class DrawRange { Limit, Ten, HalfLimit };

class RecipeAttempt {
public:
    RecipeAttempt(int limit, Level level, bool retry) : limit(limit), level(level), retry(retry) {}
    virtual ~RecipeAttempt() = default;

    void drawLimit(int slot) { drawInto(slot, DrawRange::Limit); }
    void drawTen(int slot) { drawInto(slot, DrawRange::Ten); }
    void drawHalfLimit(int slot) { drawInto(slot, DrawRange::HalfLimit); }
    void drawLevel(int slot) { drawInto(slot, level == Level::Easy ? DrawRange::Ten : DrawRange::HalfLimit); }

    void set(int slot, double value) { write(slot, value); }
    double operator[](int slot) { return read(slot); }  // the slot's value, read back

    const int limit;  // L
    const Level level;
    const bool retry;  // false in the first attempt of a generation

protected:
    virtual void drawInto(int slot, DrawRange range) = 0;
    virtual double read(int slot) = 0;
    virtual void write(int slot, double value) = 0;
};

}  // namespace mathdrill
