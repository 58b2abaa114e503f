#pragma once
// TrainingState: the settings and working values of the main window.

#include <cstdint>

namespace mathdrill {

enum TrainingMode : std::int32_t {
    kNoMode = 0,
    kFoundationPractising = 1,
    kExaminationHall = 2,
    kDifficultyPractising = 3,
    kHelp = 4,
};

struct TrainingState {
    std::int32_t questionKind = 26;  // 1-25 chained, 26-28 drills, 29 all
    std::int32_t numberLimit = 100;
    std::int32_t level = 1;  // 1 easy, 2 hard
    std::int32_t mixedKind = 1;
    std::int32_t galleryStep = 0;
    std::int32_t puzzleStage = 0;
    std::int32_t questionLength = 0;
    std::int32_t seqBase = 0;
    std::int32_t seqStep = 0;
    std::int32_t seqStep2 = 0;
    std::int32_t seqParam4 = 0;
};

}  // namespace mathdrill
