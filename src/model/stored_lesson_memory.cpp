// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/stored_lesson_memory.h"

namespace mathdrill {

// Loads through memory_ directly rather than through keep(), so what the store already held is
// never reported by changed().
StoredLessonMemory::StoredLessonMemory(const LessonMemoryRecords& kept) {
    for (const LessonFactRecord& record : kept.facts) memory_.keep(record);
    for (const int learned : kept.learnedPerLesson) memory_.addLesson(learned);
}

std::optional<LessonFactRecord> StoredLessonMemory::record(const BasicFact& fact) const {
    return memory_.record(fact);
}

std::vector<LessonFactRecord> StoredLessonMemory::records() const {
    return memory_.records();
}

void StoredLessonMemory::keep(const LessonFactRecord& record) {
    // The comparison runs before the record is kept. A record equal to the one held is not noted.
    // Keying by factKey means a fact kept several times leaves only its latest record in changed_.
    if (memory_.record(record.fact) != record) changed_[factKey(record.fact)] = record;
    memory_.keep(record);
}

std::vector<int> StoredLessonMemory::learnedPerLesson() const {
    return memory_.learnedPerLesson();
}

void StoredLessonMemory::addLesson(int newFactsLearned) {
    memory_.addLesson(newFactsLearned);
}

// Listed in ascending factKey order, the order of the map.
std::vector<LessonFactRecord> StoredLessonMemory::changed() const {
    std::vector<LessonFactRecord> records;
    records.reserve(changed_.size());
    for (const auto& [key, record] : changed_) records.push_back(record);
    return records;
}

}  // namespace mathdrill
