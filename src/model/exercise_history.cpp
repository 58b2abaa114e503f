// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exercise_history.h"

namespace mathdrill {

void ExerciseHistory::clear() {
    // Both stores are emptied before cleared is emitted, so a listener that reads lines() or
    // records() sees the empty state.
    records_.clear();
    lines_.clear();
    emit cleared();
}

void ExerciseHistory::add(int number, const QString& record, const QString& line) {
    records_.set(number, record);
    lines_.append(line);
    emit lineAdded(line);
}

}  // namespace mathdrill
