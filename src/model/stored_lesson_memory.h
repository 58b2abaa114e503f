// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// StoredLessonMemory: the lesson memory of one learner as the progress store keeps it. It starts from what
// the store read (ProgressStore::lessonMemory), answers the lesson from there, and notes what the lesson
// changes, which goes back to the store with the lesson's exercise (ExerciseOutcome::lesson).

#include <map>

#include "engine/lesson_memory.h"
#include "model/progress_store.h"

namespace mathdrill {

class StoredLessonMemory final : public LessonMemory {
public:
    explicit StoredLessonMemory(const LessonMemoryRecords& kept);

    std::optional<LessonFactRecord> record(const BasicFact& fact) const override;
    std::vector<LessonFactRecord> records() const override;
    void keep(const LessonFactRecord& record) override;
    std::vector<int> learnedPerLesson() const override;
    void addLesson(int newFactsLearned) override;

    // The records kept since the store was read that differ from what it held, in the grid's order.
    std::vector<LessonFactRecord> changed() const;

private:
    InMemoryLessonMemory memory_;
    std::map<int, LessonFactRecord> changed_;  // by factKey
};

}  // namespace mathdrill
