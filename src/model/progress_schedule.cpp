// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/progress_schedule.h"

namespace mathdrill {

// Clears retiredOn too, so even a retired question is due again the next day.
MistakeProgress afterMiss(MistakeProgress progress, QDate day) {
    progress.misses += 1;
    progress.rightDays = 0;
    progress.lastDay = day;
    progress.due = day.addDays(kDaysAfterMiss);
    progress.retiredOn = QDate();
    return progress;
}

MistakeProgress afterRightAnswer(MistakeProgress progress, QDate day) {
    // A day not after lastDay counts nothing: a miss and a right answer both on the 5th leave
    // rightDays at 0. The first later right day makes it due three days on, and the second retires
    // it.
    if (progress.isRetired() || !day.isValid() || (progress.lastDay.isValid() && day <= progress.lastDay)) {
        return progress;
    }
    progress.rightDays += 1;
    progress.lastDay = day;
    if (progress.rightDays >= kRightDaysToRetire) {
        progress.due = QDate();
        progress.retiredOn = day;
    } else {
        progress.due = day.addDays(kDaysAfterFirstRightDay);
    }
    return progress;
}

}  // namespace mathdrill
