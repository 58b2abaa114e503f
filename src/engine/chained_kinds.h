// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ChainedKinds: the generators HEXN1 to HEXN25 of the chained-calculation kinds and their question
// texts. generate() gives the questions of each kind's validity loop, with the same law, in a few
// microseconds: it runs the loop's first attempt as the loop does and, when that fails, draws the accepted
// retry directly from exact counts (KindSampler), whose tables it keeps for the most recent settings.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/draws.h"
#include "engine/kind_sampler.h"
#include "engine/operand_store.h"
#include "engine/random_source.h"
#include "engine/vocabulary.h"

namespace mathdrill {

class ChainedKinds {
public:
    // The largest limit generate() takes: the largest that the settings give. The samplers' counts would
    // fit in 64 bits well beyond it, but their tables grow with the limit.
    static constexpr int kLargestLimit = 10000;

    ChainedKinds();
    ~ChainedKinds();
    ChainedKinds(const ChainedKinds&) = delete;
    ChainedKinds& operator=(const ChainedKinds&) = delete;

    // Fills the store as the kind's validity loop would (same law, same slots written, A8 the answer;
    // kind 22 reads the A7 held in the store), in bounded time. Reseeds once. Throws
    // std::invalid_argument for a kind outside 1..25 or a limit below smallestWorkableLimit(kind) or above
    // kLargestLimit.
    void generate(QuestionKind kind, QuestionContext& ctx);

    // The literal validity loop: draw, test, retry, with the kind's reseeds; no yields. Its run time grows
    // with 1 / acceptance. Throws std::invalid_argument as generate() does below the smallest limit.
    static void generateReference(QuestionKind kind, QuestionContext& ctx);

    // The kind's question text built from the store, such as "3X(12+17)=".
    static std::string questionText(QuestionKind kind, const OperandStore& store);

    // Below this limit no attempt of the kind can pass, at either level.
    static int smallestWorkableLimit(QuestionKind kind);

    // The sampler of the kind at a limit and level, built on first use and kept with the recent settings.
    const KindSampler& sampler(QuestionKind kind, int limit, Level level);

private:
    // Tables of one (limit, level) setting, each kind's built when first needed.
    struct Setting {
        int limit;
        Level level;
        std::array<std::unique_ptr<KindSampler>, kChainedKindCount> kinds;
    };
    static constexpr std::size_t kKeptSettings = 3;

    // Puts the setting found (or a new one, when found is the end) first, dropping the oldest beyond the
    // kept number.
    void moveToFront(std::vector<std::unique_ptr<Setting>>::iterator found, int limit, Level level);

    std::vector<std::unique_ptr<Setting>> settings_;  // most recently used first
};

// Kind 29's draw of a kind: floor(25 r + 1), 1 to 25 each equally likely.
QuestionKind drawMixedKind(RandomSource& rng);

}  // namespace mathdrill
