// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons of Learn my facts in the store: each lesson's own row and what the learner's lessons
// remember of each fact, written in the transaction of the lesson's exercise (so a lesson that waits for a
// busy file waits whole), and read back for the next lesson.
#include <algorithm>
#include <map>

#include "model/progress_queries.h"
#include "model/progress_store_impl.h"

namespace mathdrill {

using namespace progress_db;

// Runs inside the caller's transaction and throws on failure. Its two statements are prepared once
// per connection and dropped by closeConnection. Each lesson adds one lessons row, and each fact
// upserts its single row per learner, operation and fact.
void SqliteProgressStore::Impl::keepLesson(std::int64_t learnerId, const QVariant& exerciseId,
                                           const LessonKept& lesson) {
    QSqlQuery& row = prepared(saveLesson,
                              "INSERT INTO lessons (exercise, learner, facts_learned, facts_reviewed) "
                              "VALUES (?, ?, ?, ?)");
    row.addBindValue(exerciseId);
    row.addBindValue(QVariant::fromValue<qint64>(learnerId));
    row.addBindValue(lesson.factsLearned);
    row.addBindValue(lesson.factsReviewed);
    run(row);
    QSqlQuery& fact =
        prepared(saveLessonFact,
                 "INSERT INTO lesson_facts (learner, operation, fact, known, step, due) VALUES (?, ?, ?, ?, ?, ?) "
                 "ON CONFLICT (learner, operation, fact) DO UPDATE SET known = excluded.known, "
                 "step = excluded.step, due = excluded.due");
    for (const LessonFactRecord& record : lesson.facts) {
        fact.addBindValue(QVariant::fromValue<qint64>(learnerId));
        // Stored as the operation number and factIndex, the pair that storedFact turns back into
        // the fact.
        fact.addBindValue(static_cast<int>(record.fact.operation));
        fact.addBindValue(factIndex(record.fact));
        fact.addBindValue(record.known ? 1 : 0);
        fact.addBindValue(record.step);
        // dueDay is a Julian day number, written as day text in the yyyy-MM-dd form that
        // dayFromValue reads back.
        fact.addBindValue(dayText(QDate::fromJulianDay(record.dueDay)));
        run(fact);
    }
}

// Combines the file's memory with the lessons still waiting. Not ready or a failed read gives an
// empty memory, waiting lessons included.
LessonMemoryRecords SqliteProgressStore::lessonMemory(std::int64_t learnerId) const {
    LessonMemoryRecords memory;
    if (!impl_->ready()) return memory;
    std::map<int, LessonFactRecord> facts;  // by factKey, so that a waiting lesson replaces what it changed
    try {
        QSqlQuery query = prepare(impl_->db, QString::fromLatin1(progress_sql::kLessonFacts));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        run(query);
        while (query.next()) {
            // Rows whose numbers name no fact, or whose due text does not parse, are skipped
            // rather than failing the read.
            const std::optional<BasicFact> fact = storedFact(query.value(0).toInt(), query.value(1).toInt());
            const QDate due = dayFromValue(query.value(4));
            if (!fact || !due.isValid()) continue;
            // The step is clamped to an index of kReviewGapsDays: with five gaps, a stored 9
            // becomes 4 and -1 becomes 0.
            facts[factKey(*fact)] = LessonFactRecord{
                *fact, query.value(2).toInt() != 0,
                std::clamp(query.value(3).toInt(), 0, static_cast<int>(kReviewGapsDays.size()) - 1),
                static_cast<int>(due.toJulianDay())};
        }
        QSqlQuery lessons = prepare(impl_->db, QString::fromLatin1(progress_sql::kLastLessons));
        lessons.addBindValue(QVariant::fromValue<qint64>(learnerId));
        lessons.addBindValue(LessonMemory::kLessonsRemembered);
        run(lessons);
        while (lessons.next()) memory.learnedPerLesson.push_back(lessons.value(0).toInt());
        // Reversed so that the waiting lessons, appended below, follow it and the list ends with
        // the most recent lesson.
        std::reverse(memory.learnedPerLesson.begin(), memory.learnedPerLesson.end());
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return {};
    }
    // Waiting entries are applied in their order, so a later lesson's record of a fact replaces an
    // earlier one's.
    for (const Impl::Waiting& entry : impl_->waiting) {
        if (entry.learner.id != learnerId || !entry.outcome.lesson) continue;
        for (const LessonFactRecord& record : entry.outcome.lesson->facts)
            facts[factKey(record.fact)] = record;
        memory.learnedPerLesson.push_back(entry.outcome.lesson->factsLearned);
    }
    const auto remembered = static_cast<std::size_t>(LessonMemory::kLessonsRemembered);
    // Keeps only the last kLessonsRemembered counts: with 3 remembered, 3 from the file plus 2
    // waiting make 5, and the first 2 are dropped.
    if (memory.learnedPerLesson.size() > remembered)
        memory.learnedPerLesson.erase(
            memory.learnedPerLesson.begin(),
            memory.learnedPerLesson.end() - static_cast<std::ptrdiff_t>(remembered));
    // The map hands the facts back ordered by factKey, each once.
    for (const auto& [key, record] : facts) memory.facts.push_back(record);
    return memory;
}

}  // namespace mathdrill
