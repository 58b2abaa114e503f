// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/lesson_memory.h"

namespace mathdrill {

// The operation times 1000 plus the fact's place in its grid, so keys stay distinct across
// operations while factIndex stays below 1000; for example, operation 2 with index 37 gives 2037.
int factKey(const BasicFact& fact) { return static_cast<int>(fact.operation) * 1000 + factIndex(fact); }

std::optional<LessonFactRecord> InMemoryLessonMemory::record(const BasicFact& fact) const {
    const auto found = records_.find(factKey(fact));
    if (found == records_.end()) return std::nullopt;
    return found->second;
}

std::vector<LessonFactRecord> InMemoryLessonMemory::records() const {
    std::vector<LessonFactRecord> all;
    all.reserve(records_.size());
    for (const auto& [key, record] : records_) all.push_back(record);
    return all;
}

// Replaces any earlier record with the same key, so each fact has at most one record.
void InMemoryLessonMemory::keep(const LessonFactRecord& record) { records_[factKey(record.fact)] = record; }

std::vector<int> InMemoryLessonMemory::learnedPerLesson() const { return {learned_.begin(), learned_.end()}; }

void InMemoryLessonMemory::addLesson(int newFactsLearned) {
    // Drops from the front past kLessonsRemembered, so the oldest lessons go first and the counts
    // stay oldest first.
    learned_.push_back(newFactsLearned);
    while (learned_.size() > static_cast<std::size_t>(kLessonsRemembered)) learned_.pop_front();
}

}  // namespace mathdrill
