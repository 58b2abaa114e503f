// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lesson of Learn my facts as the progress store keeps it: an exercise of Mode::Lesson whose items are
// every answer in the order typed, each fact asked ("7X8=") followed, after a miss, by the answers typed
// again from memory (marked retyped). Only the first answer to each asking counts for the fact's fluency
// and in the mistake schedule: it is the one recalled; a retype comes right after the answer was shown.

#include <string>
#include <vector>

#include "engine/fact_lesson.h"
#include "model/exercise_outcome.h"

namespace mathdrill {

struct LessonTimes {
    std::string date;       // "yyyy-MM-dd", the day the lesson ended
    std::string startTime;  // "hh:mm:ss"
    std::string endTime;
    int minutes = 10;  // the lesson's length as set
};

// The lesson's exercise: answered is the facts asked (an unanswered one too), wrong the misses, the score
// the game's +2 for a right and -2 for a wrong answer over those; no number limit (0), level easy. A
// lesson that asked nothing gives an exercise with no items, which is not worth keeping.
ExerciseOutcome lessonOutcome(const FactLesson& lesson, const LessonTimes& times,
                              std::vector<LessonFactRecord> factsKept);

}  // namespace mathdrill
