// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class view on one A4 page for a parent or a teacher: a title and a line under it, then a table with
// a row per learner, its columns as the window shows them. Long names and columns are made smaller rather
// than cut, and a long class is set in smaller rows so that it stays on one page.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace mathdrill {

struct ClassSheet {
    QString title;                     // "Class"
    QStringList details;               // the date, what the week is
    QStringList headings;              // the columns
    std::vector<QStringList> rows;     // the cells of each learner, in the columns' order
};

// The PDF of one page.
QByteArray classPdf(const ClassSheet& sheet);

}  // namespace mathdrill
