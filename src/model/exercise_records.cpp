// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exercise_records.h"

namespace mathdrill {

void ExerciseRecords::set(int number, const QString& record) {
    if (number < 0) return;
    // A number past the end grows the store to exactly number + 1 slots, so number 10001 makes
    // 10002.
    if (number >= size()) records_.resize(static_cast<std::size_t>(number) + 1);
    records_[static_cast<std::size_t>(number)] = record;
}

QString ExerciseRecords::at(int number) const {
    // Negative or unstored numbers read as an empty record.
    if (number < 0 || number >= size()) return {};
    return records_[static_cast<std::size_t>(number)];
}

}  // namespace mathdrill
