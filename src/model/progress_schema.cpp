// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/progress_schema.h"

#include <array>

namespace mathdrill {

namespace {

// Version 1: learners, their exercises and answers, the per-exercise answer counts that the weak-spot
// queries read instead of a million answers, and the mistake schedule.
constexpr std::array kVersion1 = {
    "CREATE TABLE learners ("
    " id INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL,"
    " colour TEXT NOT NULL DEFAULT '',"
    " created TEXT NOT NULL)",

    "CREATE TABLE exercises ("
    " id INTEGER PRIMARY KEY,"
    " learner INTEGER NOT NULL REFERENCES learners(id),"
    " mode INTEGER NOT NULL,"
    " kind INTEGER NOT NULL,"
    " number_limit INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " duration_minutes INTEGER NOT NULL,"
    " date TEXT NOT NULL,"
    " start_time TEXT NOT NULL,"
    " end_time TEXT NOT NULL,"
    " seconds_spent INTEGER NOT NULL,"
    " answered INTEGER NOT NULL,"
    " wrong INTEGER NOT NULL,"
    " score INTEGER NOT NULL)",
    // Both indexes carry what their queries read, so that those never visit the table.
    "CREATE INDEX exercises_by_date ON exercises (learner, date, start_time, answered, seconds_spent)",
    "CREATE INDEX exercises_by_mode ON exercises"
    " (learner, mode, date, start_time, end_time, kind, score, answered, wrong)",

    "CREATE TABLE items ("
    " exercise INTEGER NOT NULL REFERENCES exercises(id),"
    " position INTEGER NOT NULL,"
    " question TEXT NOT NULL,"
    " answer TEXT NOT NULL,"
    " expected TEXT NOT NULL,"
    " is_right INTEGER NOT NULL,"
    " elapsed_ms INTEGER,"
    " PRIMARY KEY (exercise, position)) WITHOUT ROWID",

    // The exercise's learner, date and kind are repeated here so that the weak-spot queries read one
    // stretch of this table and nothing else.
    "CREATE TABLE answer_groups ("
    " learner INTEGER NOT NULL REFERENCES learners(id),"
    " date TEXT NOT NULL,"
    " exercise INTEGER NOT NULL REFERENCES exercises(id),"
    " kind INTEGER NOT NULL,"
    " operand_range INTEGER NOT NULL,"
    " questions INTEGER NOT NULL,"
    " right_answers INTEGER NOT NULL,"
    " timed_answers INTEGER NOT NULL,"
    " time_ms INTEGER NOT NULL,"
    " PRIMARY KEY (learner, kind, date, exercise, operand_range)) WITHOUT ROWID",
    // In the order of each query's groups, so that adding up needs no sorting.
    "CREATE INDEX answer_groups_by_range ON answer_groups"
    " (learner, operand_range, date, questions, right_answers, timed_answers, time_ms)",

    "CREATE TABLE mistakes ("
    " learner INTEGER NOT NULL REFERENCES learners(id),"
    " question TEXT NOT NULL,"
    " expected TEXT NOT NULL,"
    " misses INTEGER NOT NULL,"
    " right_days INTEGER NOT NULL,"
    " last_day TEXT NOT NULL,"
    " due TEXT,"
    " retired_on TEXT,"
    " PRIMARY KEY (learner, question)) WITHOUT ROWID",
    "CREATE INDEX mistakes_by_due ON mistakes (learner, due) WHERE due IS NOT NULL",
};

// Version 2: what each learner's answers have left of each basic fact (a FactStats in engine/fluency.h, row
// by row: days as "yyyy-MM-dd", the last answers oldest first, NULL past recent_count), and the fluency
// checks. A file of version 1 gets its fact rows from its items (progress_store_facts.cpp).
constexpr std::array kVersion2 = {
    "CREATE TABLE fact_stats ("
    " learner INTEGER NOT NULL REFERENCES learners(id),"
    " operation INTEGER NOT NULL,"
    " fact INTEGER NOT NULL,"
    " attempts INTEGER NOT NULL,"
    " right_answers INTEGER NOT NULL,"
    " first_day_right TEXT,"
    " right_on_two_days INTEGER NOT NULL,"
    " last_day TEXT NOT NULL,"
    " recent_count INTEGER NOT NULL,"
    " day_1 TEXT, right_1 INTEGER, ms_1 INTEGER, digits_1 INTEGER,"
    " day_2 TEXT, right_2 INTEGER, ms_2 INTEGER, digits_2 INTEGER,"
    " day_3 TEXT, right_3 INTEGER, ms_3 INTEGER, digits_3 INTEGER,"
    " PRIMARY KEY (learner, operation, fact)) WITHOUT ROWID",

    "CREATE TABLE fluency_checks ("
    " id INTEGER PRIMARY KEY,"
    " learner INTEGER NOT NULL REFERENCES learners(id),"
    " taken TEXT NOT NULL,"
    " operation INTEGER NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " answered INTEGER NOT NULL,"
    " right_answers INTEGER NOT NULL,"
    " digits_correct INTEGER NOT NULL)",
    "CREATE INDEX fluency_checks_by_learner ON fluency_checks (learner, taken, id)",
};

// Version 3: the lessons of Learn my facts. A lesson is an exercise of its own mode (5) whose items are
// every answer, the ones typed again after the feedback marked `retyped` (no recall: they count neither
// for the facts' statistics nor in the mistake schedule); `lessons` holds what the lesson did, and
// `lesson_facts` what the learner's lessons remember of each fact (a LessonFactRecord in
// engine/lesson_memory.h: known, the review step, the day it is due). Nothing to fill from earlier files.
constexpr std::array kVersion3 = {
    "ALTER TABLE items ADD COLUMN retyped INTEGER NOT NULL DEFAULT 0",

    "CREATE TABLE lessons ("
    " exercise INTEGER PRIMARY KEY REFERENCES exercises(id),"
    " learner INTEGER NOT NULL REFERENCES learners(id),"
    " facts_learned INTEGER NOT NULL,"
    " facts_reviewed INTEGER NOT NULL)",
    // The last lessons of a learner, newest first, read from the index alone.
    "CREATE INDEX lessons_by_learner ON lessons (learner, exercise, facts_learned)",

    "CREATE TABLE lesson_facts ("
    " learner INTEGER NOT NULL REFERENCES learners(id),"
    " operation INTEGER NOT NULL,"
    " fact INTEGER NOT NULL,"
    " known INTEGER NOT NULL,"
    " step INTEGER NOT NULL,"
    " due TEXT NOT NULL,"
    " PRIMARY KEY (learner, operation, fact)) WITHOUT ROWID",
};

// Version 4: each exercise's own id, made when it ends, so that an exercise sent again (to a school's
// server that went away before it could say it had it) is written once. Exercises recorded before have none.
constexpr std::array kVersion4 = {
    "ALTER TABLE exercises ADD COLUMN uid TEXT",
    "CREATE UNIQUE INDEX IF NOT EXISTS exercises_by_uid ON exercises (uid)",
};

constexpr std::array<std::span<const char* const>, 4> kSteps = {
    std::span<const char* const>(kVersion1),
    std::span<const char* const>(kVersion2),
    std::span<const char* const>(kVersion3),
    std::span<const char* const>(kVersion4),
};

constexpr std::array kTables = {"learners",   "exercises",      "items",   "answer_groups", "mistakes",
                                "fact_stats", "fluency_checks", "lessons", "lesson_facts"};

}  // namespace

std::span<const char* const> progressTables() {
    return kTables;
}

std::span<const std::span<const char* const>> progressSchemaSteps() {
    return kSteps;
}

int progressSchemaVersion() {
    return static_cast<int>(kSteps.size());
}

}  // namespace mathdrill
