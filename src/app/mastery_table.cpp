// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mastery_table.h"

#include <QBrush>
#include <QLocale>

#include "ui/fact_marks.h"

namespace mathdrill {

// The grid for the operation is there from construction, so rowCount and columnCount are right
// before setGrid is first called; the window sizes each view from grid() straight after making the
// table.
MasteryTable::MasteryTable(DrillOperation operation, QObject* parent)
    : QAbstractTableModel(parent), grid_(operation) {}

// A full reset rather than dataChanged, because the new grid may differ in rows or columns; views
// drop their current index, which is why the window sets it again afterwards.
void MasteryTable::setGrid(const MasteryGrid& grid) {
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

// Nothing is cached: the header numbers and cell texts are made on each request, so telling the
// views that every header and cell changed makes them ask again and get the texts in the new
// language.
void MasteryTable::languageChanged() {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// A flat table: only the invisible root has rows; a valid parent has none.
int MasteryTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.rows();
}

int MasteryTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.columns();
}

QVariant MasteryTable::data(const QModelIndex& index, int role) const {
    // Indices outside the grid give an empty value instead of reaching grid_.at.
    if (!index.isValid() || index.row() >= grid_.rows() || index.column() >= grid_.columns()) return {};
    const MasteryCell& cell = grid_.at(index.row(), index.column());
    switch (role) {
        case Qt::UserRole:
            // The delegate maps this word back to a FactState to paint the cell, so the word must
            // stay the same in every language.
            return QString(stateName(cell.state));
        case Qt::AccessibleTextRole:
            return cellName(cell);
        case Qt::ToolTipRole:
            return cellName(cell) + QLatin1Char('\n') + cellDetail(cell);
        case Qt::AccessibleDescriptionRole:
            return cellDetail(cell);
        case Qt::BackgroundRole:
            return QBrush(factFill(cell.state));
        default:
            return {};
    }
}

// Only text and centring are given for headers; other roles such as tooltips or fonts fall to the
// view's defaults.
QVariant MasteryTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::TextAlignmentRole) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    const FactGrid numbers = grid_.numbers();
    // Rows count up from the grid's firstFrom and columns from its secondFrom: with firstFrom 0,
    // row section 7 is headed "7".
    return QString::number(orientation == Qt::Vertical ? numbers.firstFrom + section
                                                       : numbers.secondFrom + section);
}

Qt::ItemFlags MasteryTable::flags(const QModelIndex& index) const {
    // Read, never edited or chosen: the focus moves over the cells, nothing else.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// Subtraction and division are shown as the inverse of the stored pair: first 6 and second 7 give
// "13 − 6", and first 7 and second 8 give "56 ÷ 7".
QString MasteryTable::factText(const BasicFact& fact) {
    switch (fact.operation) {
        case DrillOperation::Addition:
            return QStringLiteral("%1 + %2").arg(fact.first).arg(fact.second);
        case DrillOperation::Subtraction:
            return QStringLiteral("%1 \u2212 %2").arg(fact.first + fact.second).arg(fact.first);
        case DrillOperation::Multiplication:
            return QStringLiteral("%1 \u00D7 %2").arg(fact.first).arg(fact.second);
        case DrillOperation::Division:
            return QStringLiteral("%1 \u00F7 %2").arg(fact.first * fact.second).arg(fact.first);
    }
    return {};
}

QString MasteryTable::stateText(FactState state) {
    switch (state) {
        case FactState::NotSeen:
            return tr("not seen");
        case FactState::Learning:
            return tr("learning");
        case FactState::Fluent:
            return tr("fluent");
    }
    return {};
}

QString MasteryTable::cellName(const MasteryCell& cell) {
    return tr("%1: %2").arg(factText(cell.fact), stateText(cell.state));
}

QString MasteryTable::cellDetail(const MasteryCell& cell) {
    // With no attempts there is nothing to report, so the median and day are not looked at.
    if (cell.attempts == 0) return tr("Not answered yet");
    const QLocale locale;
    // For example, 5 attempts, shareRight 0.8 and medianMs 2300 give "Answered: 5, right: 80%,
    // median time: 2.3 s", with the decimal sign of the locale; a missing median or invalid day
    // shows "-".
    const QString median =
        cell.medianMs ? locale.toString(*cell.medianMs / 1000.0, 'f', 1) : QStringLiteral("-");
    const QString day = cell.lastSeen.isValid() ? locale.toString(cell.lastSeen, QStringLiteral("d MMM yyyy"))
                                                : QStringLiteral("-");
    return tr("Answered: %1, right: %2%, median time: %3 s, last seen: %4")
        .arg(cell.attempts)
        .arg(qRound(cell.shareRight * 100))
        .arg(median, day);
}

}  // namespace mathdrill
