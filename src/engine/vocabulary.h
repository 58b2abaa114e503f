// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's words: the modes a learner picks on the start menu, the two levels, and the question kinds.
// Every layer passes them as these types. The progress store and the settings file keep each one as the
// same small integer it always had (mode 1 to 3 and 5, level 1 and 2, kind 1 to 30); `number()` and the
// `from…Number()` readers are the only crossings between the two.

#include <cstdint>
#include <optional>

namespace mathdrill {

enum class Mode : std::int32_t {
    None = 0,
    Foundation = 1,   // Foundation Practising: one question at a time
    Examination = 2,  // Examination Hall: a paper of twenty questions
    Difficulty = 3,   // Difficulty Practising: ten number-sequence puzzles
    Help = 4,         // the help window, chosen on the start menu: no exercise, nothing stored
    Lesson = 5,       // a lesson of Learn my facts, kept as an exercise of its own (never a start option)
};

enum class Level : std::int32_t { Easy = 1, Hard = 2 };

// Kinds 1 to 25 are chained calculations (the chooser offers 1 to 21), 26 to 28 the two-operand drills,
// 29 mixes the 25 chained kinds. 30 is not a kind to choose: the kind an exercise is kept under when a
// parent's practice plan asked its questions. None (0) is the puzzles' kind: they have no question kind.
enum class QuestionKind : std::int32_t {
    None = 0,
    FirstChained = 1,
    LocksAnswerBox = 2,  // its generator also hides the question and locks the answer box
    LastChosen = 21,     // the last chained kind the chooser offers
    LastChained = 25,
    AdditionSubtraction = 26,
    MultiplicationDivision = 27,
    FourOperations = 28,
    All = 29,
    PracticePlan = 30,
};

// The kinds a learner can be asked: 1 to 29.
inline constexpr int kQuestionKindCount = 29;

constexpr std::int32_t number(Mode mode) {
    return static_cast<std::int32_t>(mode);
}
constexpr std::int32_t number(Level level) {
    return static_cast<std::int32_t>(level);
}
constexpr std::int32_t number(QuestionKind kind) {
    return static_cast<std::int32_t>(kind);
}

constexpr bool isChained(QuestionKind kind) {
    return kind >= QuestionKind::FirstChained && kind <= QuestionKind::LastChained;
}
constexpr bool isDrill(QuestionKind kind) {
    return kind >= QuestionKind::AdditionSubtraction && kind <= QuestionKind::FourOperations;
}
constexpr bool isAskable(QuestionKind kind) {
    return kind >= QuestionKind::FirstChained && kind <= QuestionKind::All;
}

// Chained kind n (1 to 25).
constexpr QuestionKind chainedKind(std::int32_t n) {
    return static_cast<QuestionKind>(n);
}
// How many chained kinds there are: chainedKind(1) to chainedKind(kChainedKindCount).
inline constexpr int kChainedKindCount = number(QuestionKind::LastChained);

// Readers for stored numbers: nothing where the number names no such thing.
constexpr std::optional<Mode> modeFromNumber(std::int32_t n) {
    if (n == number(Mode::Lesson)) return Mode::Lesson;
    if (n < number(Mode::Foundation) || n > number(Mode::Difficulty)) return std::nullopt;
    return static_cast<Mode>(n);
}
constexpr std::optional<Level> levelFromNumber(std::int32_t n) {
    if (n != number(Level::Easy) && n != number(Level::Hard)) return std::nullopt;
    return static_cast<Level>(n);
}
constexpr std::optional<QuestionKind> kindFromNumber(std::int32_t n) {
    if (n < number(QuestionKind::FirstChained) || n > number(QuestionKind::PracticePlan)) return std::nullopt;
    return static_cast<QuestionKind>(n);
}

}  // namespace mathdrill
