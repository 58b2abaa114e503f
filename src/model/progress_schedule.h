// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mistake schedule: a question answered wrong comes back on later days, spaced out, until it has been
// answered right on two different days; then it counts as learned and is retired.

#include <QDate>

namespace mathdrill {

struct MistakeProgress {
    int misses = 0;     // times answered wrong, ever
    int rightDays = 0;  // different days answered right since the last miss
    QDate lastDay;      // the day of the last miss or of the last right day counted
    QDate due;          // the day it comes back; invalid once retired
    QDate retiredOn;    // the day it was learned; invalid while it is still practised

    bool isRetired() const { return !due.isValid(); }
    friend bool operator==(const MistakeProgress&, const MistakeProgress&) = default;
};

inline constexpr int kDaysAfterMiss = 1;           // a miss comes back the next day
inline constexpr int kDaysAfterFirstRightDay = 3;  // then three days after it was first answered right
inline constexpr int kRightDaysToRetire = 2;

// A wrong answer on `day`: back to the start of the schedule, whatever came before (even when retired).
MistakeProgress afterMiss(MistakeProgress progress, QDate day);

// A right answer on `day`. Counts only on a day later than the last miss or right day, so that a question
// answered wrong and then right within one day is not learned yet; a retired question stays retired.
MistakeProgress afterRightAnswer(MistakeProgress progress, QDate day);

}  // namespace mathdrill
