// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TrainingState: the settings and working values of one load of the main window.

#include <cstdint>

#include "engine/vocabulary.h"

namespace mathdrill {

struct TrainingState {
    QuestionKind questionKind = QuestionKind::AdditionSubtraction;
    std::int32_t numberLimit = 100;
    Level level = Level::Easy;
    QuestionKind mixedKind = QuestionKind::FirstChained;  // the kind All drew last
    std::int32_t puzzleStage = 0;     // 0 when no puzzle is being built, else the stage last run
    std::int32_t seqBase = 0;
    std::int32_t seqStep = 0;
    std::int32_t seqStep2 = 0;
    std::int32_t seqParam4 = 0;
};

}  // namespace mathdrill
