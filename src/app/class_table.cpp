// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/class_table.h"

#include <QLocale>

#include "app/learner_chooser.h"
#include "app/progress_window.h"
#include "ui/local_numbers.h"

namespace mathdrill {

namespace {

// The en dash stands in the Right and Weakest kind cells for a learner with no figure there.
QString dash() {
    return QStringLiteral("\u2013");
}

}  // namespace

ClassTable::ClassTable(QObject* parent) : QAbstractTableModel(parent) {}

// The reset tells attached views to drop their indexes and selection before the rows change. Rows
// and the date they were summed on are swapped together, because the Last seen column compares
// each date with today_ and not with the clock.
void ClassTable::setRows(std::vector<ClassRow> rows, QDate today) {
    beginResetModel();
    rows_ = std::move(rows);
    today_ = today;
    endResetModel();
}

// Cell and heading texts are built afresh on each data() call, so nothing is stored here; the
// views are only told to ask again. The empty check matters: with no rows, index(rowCount() - 1,
// ...) would be index(-1, ...), an invalid range.
void ClassTable::languageChanged() {
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

// A flat table: any valid parent has no children, so views never look for a tree.
int ClassTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QStringList ClassTable::headings() {
    return {tr("Learner"),      tr("Exercises this week"), tr("Minutes this week"), tr("Right"),
            tr("Facts fluent"), tr("Weakest kind"),        tr("Last seen")};
}

// The FactsFluent heading names the largest factsTotal over the rows, or 0 when there are none.
// For example, rows with totals 540 and 567 give "Facts fluent (of 567)". Only the Right and
// FactsFluent headings differ from the ones on screen.
QStringList ClassTable::csvHeadings() const {
    int total = 0;
    for (const ClassRow& row : rows_) total = std::max(total, row.factsTotal);
    QStringList names = headings();
    names[Right] = tr("Right (%)");
    names[FactsFluent] = tr("Facts fluent (of %1)").arg(total);
    return names;
}

QString ClassTable::cell(const ClassRow& row, int column) const {
    switch (column) {
        case Name:
            return isolatedName(shownLearnerName(row.name));
        case Exercises:
            return localWholeNumber(row.exercisesThisWeek);
        case Minutes:
            return localWholeNumber(row.minutesThisWeek);
        case Right:
            return row.percentRight ? localPercent(*row.percentRight / 100.0) : dash();
        case FactsFluent:
            return tr("%1 of %2").arg(localWholeNumber(row.factsFluent), localWholeNumber(row.factsTotal));
        case WeakestKind:
            return row.weakestKind ? progressKindText(*row.weakestKind) : dash();
        case LastSeen:
            if (!row.lastSeen.isValid()) return tr("Never");
            if (row.lastSeen == today_) return tr("Today");
            if (row.lastSeen == today_.addDays(-1)) return tr("Yesterday");
            return QLocale().toString(row.lastSeen, QLocale::ShortFormat);
        default:
            return {};
    }
}

// The row must be within rows_; there is no bounds check here, unlike data().
QStringList ClassTable::cells(int row) const {
    QStringList out;
    for (int c = 0; c < kColumns; ++c) out << cell(rows_[row], c);
    return out;
}

// Rows past rowCount() and invalid indexes give an empty QVariant. Qt::UserRole carries the
// learner's id only in the Name column, and the window's activated handler reads it there,
// whichever cell was activated.
QVariant ClassTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ClassRow& row = rows_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return cell(row, index.column());
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            return index.column() == Name ? tr("Enter: the progress of %1, to read only").arg(cell(row, Name))
                                          : headings().value(index.column());
        case Qt::TextAlignmentRole:
            return index.column() == Name || index.column() == WeakestKind
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignCenter);
        case Qt::UserRole:
            return index.column() == Name ? QVariant::fromValue<qint64>(row.learnerId) : QVariant();
        default:
            return {};
    }
}

// The vertical header names each row by its learner. A section past the last row gives an empty
// QVariant. Other roles fall back to the base model.
QVariant ClassTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return headings().value(section);
    if (orientation == Qt::Vertical && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return section < rowCount() ? cell(rows_[section], Name) : QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Cells can be selected but never edited, because no ItemIsEditable flag is set.
Qt::ItemFlags ClassTable::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace mathdrill
