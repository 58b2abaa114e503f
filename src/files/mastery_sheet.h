// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mastery grids on one A4 page for a parent: a title and a few lines under it, a legend of the marks,
// then the four operations' grids two by two, each with its heading and its count of fluent facts. The
// cells are drawn as the mastery window draws them (ui/fact_marks.h), so the page reads the same in black
// and white.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

#include "model/mastery_grid.h"

namespace mathdrill {

// The words of the page, in the learner's language.
struct MasterySheetWords {
    QString title;                      // "Basic facts: Mia"
    QStringList details;                // the date, what fluent means
    std::array<QString, 3> stateWords;  // not seen, learning, fluent
    std::array<QString, 4> headings;    // per operation, addition first
    std::array<QString, 4> axes;        // what the rows and columns are
    std::array<QString, 4> counts;      // "58 of 121 addition facts fluent"
};

// The PDF of one page.
QByteArray masteryPdf(const Mastery& mastery, const MasterySheetWords& words);

}  // namespace mathdrill
