#pragma once
// The modes of the game, the question kinds by name, and TrainingState: the settings and working values
// of one load of the main window.

#include <cstdint>

namespace mathdrill {

enum TrainingMode : std::int32_t {
    kNoMode = 0,
    kFoundationPractising = 1,
    kExaminationHall = 2,
    kDifficultyPractising = 3,
    kHelp = 4,
};

// Question kinds: 1 to 25 chained calculations (1 to 21 offered by the chooser), three two-operand
// drills, and All, which mixes the 25 chained kinds.
namespace QuestionKind {
inline constexpr std::int32_t kFirstChained = 1;
inline constexpr std::int32_t kLastChosen = 21;  // the last kind the chooser offers
inline constexpr std::int32_t kLastChained = 25;
inline constexpr std::int32_t kAdditionSubtraction = 26;
inline constexpr std::int32_t kMultiplicationDivision = 27;
inline constexpr std::int32_t kFourOperations = 28;
inline constexpr std::int32_t kAll = 29;
// Not a kind to choose: the kind an exercise is kept under when a parent's practice plan asked its
// questions instead of the kind in force.
inline constexpr std::int32_t kPracticePlan = 30;
// Kind 2's generator also hides the question and locks the answer box.
inline constexpr std::int32_t kLocksAnswerBox = 2;

inline constexpr bool isChained(std::int32_t kind) {
    return kind >= kFirstChained && kind <= kLastChained;
}
inline constexpr bool isDrill(std::int32_t kind) {
    return kind >= kAdditionSubtraction && kind <= kFourOperations;
}
inline constexpr bool isKnown(std::int32_t kind) {
    return kind >= kFirstChained && kind <= kAll;
}
}  // namespace QuestionKind

namespace Level {
inline constexpr std::int32_t kEasy = 1;
inline constexpr std::int32_t kHard = 2;
}  // namespace Level

struct TrainingState {
    std::int32_t questionKind = QuestionKind::kAdditionSubtraction;
    std::int32_t numberLimit = 100;
    std::int32_t level = Level::kEasy;
    std::int32_t mixedKind = 1;       // the kind All drew last
    std::int32_t puzzleStage = 0;     // 0 when no puzzle is being built, else the stage last run
    std::int32_t seqBase = 0;
    std::int32_t seqStep = 0;
    std::int32_t seqStep2 = 0;
    std::int32_t seqParam4 = 0;
};

}  // namespace mathdrill
