// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ExerciseOutcome: what one finished exercise leaves behind, in plain values: its settings, its times and
// counts, and every item the learner answered. The lasting progress store keeps it; the model fills it at
// Stop or when the countdown ends.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/lesson_memory.h"
#include "engine/vocabulary.h"

namespace mathdrill {

struct AnsweredItem {
    std::string question;  // as shown, e.g. "23+41=" (a puzzle row's text for the puzzles)
    std::string answer;    // as typed
    std::string expected;  // the expected answer as number text
    bool right = false;
    std::int64_t elapsedMs = -1;  // from the question shown to the answer; -1 where it is not measured
    // Typed again after a lesson's feedback showed the right answer: kept with the answers, but it is no
    // recall, so it counts neither for the fact's fluency nor in the mistake schedule.
    bool retyped = false;
};

// What a lesson of Learn my facts leaves in the learner's lesson memory, kept with its exercise.
struct LessonKept {
    std::vector<LessonFactRecord> facts;  // the facts whose record the lesson changed or made
    int factsLearned = 0;                 // new facts that became known
    int factsReviewed = 0;
    friend bool operator==(const LessonKept&, const LessonKept&) = default;
};

// A question worth asking again on its own: an arithmetic question ("7X8="), not a puzzle row.
inline bool isAskableQuestion(const std::string& question) {
    const auto last = question.find_last_not_of(' ');
    return last != std::string::npos && question[last] == '=';
}

struct ExerciseOutcome {
    Mode mode = Mode::None;                  // None: no exercise of a mode that keeps records
    QuestionKind kind = QuestionKind::None;  // the puzzles: None; a parent's practice plan: PracticePlan
    std::int32_t limit = 0;                  // number limit in force
    Level level = Level::Easy;
    std::int32_t durationMinutes = 10;
    std::string date;       // "yyyy-MM-dd", the local date the exercise ended
    std::string startTime;  // "hh:mm:ss"
    std::string endTime;    // "hh:mm:ss"
    std::int32_t answered = 0;
    std::int32_t wrong = 0;
    std::int32_t score = 0;
    std::vector<AnsweredItem> items;
    std::optional<LessonKept> lesson;  // a lesson (Mode::Lesson): what its memory keeps
};

}  // namespace mathdrill
