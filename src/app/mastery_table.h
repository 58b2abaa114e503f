// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MasteryTable: one operation's mastery grid as an item model for a table view. A row is the first number
// of the facts, a column the second, each headed by its number; a cell's Qt::UserRole is its state as a
// word that never changes (notSeen, learning, fluent), its accessible text the fact and its state
// ("7 × 8: fluent") and its tooltip and accessible description what the learner's answers to it were.

#include <QAbstractTableModel>

#include "model/mastery_grid.h"

namespace mathdrill {

class MasteryTable : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MasteryTable(DrillOperation operation, QObject* parent = nullptr);

    void setGrid(const MasteryGrid& grid);
    const MasteryGrid& grid() const { return grid_; }
    // The texts follow the language: they are made each time they are asked for.
    void languageChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The fact as the grids write it: "3 + 4", "13 − 6", "7 × 8", "56 ÷ 7".
    static QString factText(const BasicFact& fact);
    // The state in the learner's words: not seen, learning, fluent.
    static QString stateText(FactState state);
    // "7 × 8: fluent".
    static QString cellName(const MasteryCell& cell);
    // What the answers to it were: attempts, share right, median time, the day last seen.
    static QString cellDetail(const MasteryCell& cell);

private:
    MasteryGrid grid_;
};

}  // namespace mathdrill
