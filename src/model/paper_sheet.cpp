// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/paper_sheet.h"

#include "engine/numbers.h"
#include "model/log_format.h"

namespace mathdrill {

bool PaperSheet::isRight(int row) const {
    // Compared by their numeric readings: 7.0 and 07 are right where 7 is expected.
    return numericReading(rows_[row].answer.toStdString()) == numericReading(rows_[row].key.toStdString());
}

QString PaperSheet::logLine(int row) const {
    return answerLine(rows_[row].question, rows_[row].answer);
}

}  // namespace mathdrill
