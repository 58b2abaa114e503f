#pragma once
// ExerciseOutcome: what one finished exercise leaves behind, in plain values: its settings, its times and
// counts, and every item the learner answered. The lasting progress store keeps it; the model fills it at
// Stop or when the countdown ends.

#include <cstdint>
#include <string>
#include <vector>

namespace mathdrill {

struct AnsweredItem {
    std::string question;  // as shown, e.g. "23+41=" (a puzzle row's text for the puzzles)
    std::string answer;    // as typed
    std::string expected;  // the expected answer as number text
    bool right = false;
    std::int64_t elapsedMs = -1;  // from the question shown to the answer; -1 where it is not measured
};

struct ExerciseOutcome {
    std::int32_t mode = 0;   // 1 Foundation Practising, 2 Examination Hall, 3 Difficulty Practising
    std::int32_t kind = 0;   // question kind 1..29 (the puzzles: 0, a practice plan: 30)
    std::int32_t limit = 0;  // number limit in force
    std::int32_t level = 1;  // 1 easy, 2 hard
    std::int32_t durationMinutes = 10;
    std::string date;       // "yyyy-MM-dd", the local date the exercise ended
    std::string startTime;  // "hh:mm:ss"
    std::string endTime;    // "hh:mm:ss"
    std::int32_t answered = 0;
    std::int32_t wrong = 0;
    std::int32_t score = 0;
    std::vector<AnsweredItem> items;
};

}  // namespace mathdrill
