// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recipes of the 25 chained-calculation kinds: for each kind one attempt of its validity loop (draws,
// computed slots and test, with what its retries do differently), its question text, where its loop
// reseeds, the slots it writes and the smallest limit at which an attempt can pass.

#include <cstdint>

#include "engine/recipe_attempt.h"
#include "engine/vocabulary.h"

namespace mathdrill {

// How many reseeds the loop makes at each point of a generation.
struct ReseedCounts {
    int beforeFirst;  // at the beginning of the first attempt
    int afterFirst;   // at the end of the first attempt
    int beforeRetry;  // at the beginning of every retry
    int afterRetry;   // at the end of every retry
};

struct ChainedRecipe {
    // One attempt of HEXNk, the kind's generator; true when the attempt passes the validity test.
    bool (*attempt)(RecipeAttempt&);
    // The question text: "A" and a digit stand for that slot's number text, everything else is literal.
    const char* questionFormat;
    int smallestLimit;           // below it no attempt can pass, at either level
    std::uint16_t writtenSlots;  // bit k set when the kind writes slot Ak
    ReseedCounts reseeds;
    bool retryDiffers;  // the retries draw differently from the first attempt

    bool writes(int slot) const { return (writtenSlots >> slot & 1) != 0; }
};

// Throws std::invalid_argument for a kind outside 1..25.
const ChainedRecipe& chainedRecipe(QuestionKind kind);

}  // namespace mathdrill
