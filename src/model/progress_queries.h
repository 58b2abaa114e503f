// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress store's questions to its file, in one place: the store runs them, and a test checks that
// each one of a learner's reads finds its rows through an index rather than by reading a whole table.
// An exercise without answers (started and stopped at once) stays in the history and the export, but not
// in the series, the totals or the weak spots (answer_groups has no row for it).

#include <array>

namespace mathdrill::progress_sql {

inline constexpr const char* kSeries =
    "SELECT id, date, start_time, end_time, kind, score, answered, wrong FROM exercises "
    "WHERE learner = ? AND mode = ? AND date >= ? AND date <= ? AND answered > 0 ORDER BY date, start_time, "
    "id";

inline constexpr const char* kWeakestKinds =
    "SELECT kind, sum(questions), sum(right_answers), sum(timed_answers), sum(time_ms) FROM answer_groups "
    "WHERE learner = ? AND date >= ? GROUP BY kind";

inline constexpr const char* kWeakestRanges =
    "SELECT operand_range, sum(questions), sum(right_answers), sum(timed_answers), sum(time_ms) "
    "FROM answer_groups WHERE learner = ? AND date >= ? AND operand_range > 0 GROUP BY operand_range";

inline constexpr const char* kTotals =
    "SELECT count(*), count(DISTINCT date), coalesce(sum(answered), 0), coalesce(sum(seconds_spent), 0) "
    "FROM exercises "
    "WHERE learner = ? AND answered > 0";

inline constexpr const char* kPractisedDays =
    "SELECT DISTINCT date FROM exercises WHERE learner = ? AND date <= ? AND answered > 0 "
    "ORDER BY date DESC";

inline constexpr const char* kExportExercises =
    "SELECT id, date, start_time, end_time, mode, kind, number_limit, level, duration_minutes, answered, "
    "wrong, "
    "score FROM exercises WHERE learner = ? ORDER BY date, start_time, id";

inline constexpr const char* kExportItems =
    "SELECT position, question, answer, expected, is_right, elapsed_ms FROM items WHERE exercise = ? "
    "ORDER BY position";

inline constexpr const char* kDueMistakes =
    "SELECT question, expected, due, misses FROM mistakes WHERE learner = ? AND due IS NOT NULL AND due <= ? "
    "ORDER BY due, misses DESC, question LIMIT ?";

inline constexpr const char* kFindMistake =
    "SELECT misses, right_days, last_day, due, retired_on FROM mistakes WHERE learner = ? AND question = ?";

// What the learner's lessons remember: each fact, and the new facts learned in the last lessons.
inline constexpr const char* kLessonFacts =
    "SELECT operation, fact, known, step, due FROM lesson_facts WHERE learner = ? ORDER BY operation, fact";

inline constexpr const char* kLastLessons =
    "SELECT facts_learned FROM lessons WHERE learner = ? ORDER BY exercise DESC LIMIT ?";

// Every read of one learner's records.
inline constexpr std::array kLearnerReads = {kSeries,        kWeakestKinds,    kWeakestRanges, kTotals,
                                             kPractisedDays, kExportExercises, kExportItems,   kDueMistakes,
                                             kFindMistake,   kLessonFacts,     kLastLessons};

}  // namespace mathdrill::progress_sql
