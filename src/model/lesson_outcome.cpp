// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/lesson_outcome.h"

namespace mathdrill {

ExerciseOutcome lessonOutcome(const FactLesson& lesson, const LessonTimes& times,
                              std::vector<LessonFactRecord> factsKept) {
    constexpr int kPointsPerAnswer = 2;
    ExerciseOutcome outcome;
    outcome.mode = Mode::Lesson;
    outcome.kind = QuestionKind::None;
    outcome.limit = 0;
    outcome.durationMinutes = times.minutes;
    outcome.date = times.date;
    outcome.startTime = times.startTime;
    outcome.endTime = times.endTime;
    // Each asking gives one item for its first answer, with empty answer text when nothing was
    // typed, followed by one item per retype marked as retyped; the order matches how the answers
    // were typed.
    for (const LessonAsk& ask : lesson.asks()) {
        const std::string question = factQuestionText(ask.fact);
        const std::string expected = std::to_string(factAnswer(ask.fact));
        outcome.items.push_back(AnsweredItem{question,
                                             ask.answered ? std::to_string(ask.value) : std::string(),
                                             expected, ask.right, ask.responseMs});
        for (const LessonRetype& retype : ask.retypes)
            outcome.items.push_back(AnsweredItem{question, std::to_string(retype.value), expected,
                                                 retype.right, retype.responseMs, true});
        // Only askings are counted, never retypes, so a retype's right or wrong changes neither
        // the count nor the score.
        ++outcome.answered;
        if (!ask.right) ++outcome.wrong;
    }
    // Right answers add two points and misses take two away; for example, 8 askings with 2 misses
    // give 2×6 − 2×2 = 8.
    outcome.score = kPointsPerAnswer * (outcome.answered - outcome.wrong) - kPointsPerAnswer * outcome.wrong;
    const LessonSummary summary = lesson.summary();
    // The kept fact records are moved in as given, next to the counts of facts learned and
    // reviewed from the lesson's summary.
    outcome.lesson = LessonKept{std::move(factsKept), summary.factsLearned, summary.factsReviewed};
    return outcome;
}

}  // namespace mathdrill
