// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a lesson of "Learn my facts" remembers between lessons: each fact met, whether it is known yet, its
// review step and the day it is due, and how many new facts became known in each of the last lessons.
// LessonMemory is the interface a store implements; InMemoryLessonMemory keeps it all in the process.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/basic_facts.h"

namespace mathdrill {

// Spaced review: a known fact comes back after these gaps in days, the next one after each right answer
// on its due day, the first again after a miss.
inline constexpr std::array<int, 5> kReviewGapsDays{1, 3, 7, 14, 30};

// One fact as a lesson remembers it.
struct LessonFactRecord {
    BasicFact fact;
    bool known = false;  // learned in a lesson (or answered right at first sight); else still learning
    int step = 0;        // the index in kReviewGapsDays of the gap that brought the due day
    int dueDay = 0;      // the day number on which the fact is due for review
    friend bool operator==(const LessonFactRecord&, const LessonFactRecord&) = default;
};

class LessonMemory {
public:
    static constexpr int kLessonsRemembered = 5;

    virtual ~LessonMemory() = default;

    virtual std::optional<LessonFactRecord> record(const BasicFact& fact) const = 0;
    // Every fact met so far, in no particular order.
    virtual std::vector<LessonFactRecord> records() const = 0;
    virtual void keep(const LessonFactRecord& record) = 0;

    // How many new facts became known in each of the last lessons, oldest first (at most five).
    virtual std::vector<int> learnedPerLesson() const = 0;
    virtual void addLesson(int newFactsLearned) = 0;
};

class InMemoryLessonMemory final : public LessonMemory {
public:
    std::optional<LessonFactRecord> record(const BasicFact& fact) const override;
    std::vector<LessonFactRecord> records() const override;
    void keep(const LessonFactRecord& record) override;
    std::vector<int> learnedPerLesson() const override;
    void addLesson(int newFactsLearned) override;

private:
    std::unordered_map<int, LessonFactRecord> records_;  // by operation and place in its grid
    std::deque<int> learned_;
};

// A key for a fact, unique over the four operations.
int factKey(const BasicFact& fact);

}  // namespace mathdrill
