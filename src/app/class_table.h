// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ClassTable: the class view's rows (model/class_summary.h) as an item model for a table view: a row per
// learner, a column per figure, each column headed by its name. The name column's Qt::UserRole is the
// learner's id. The same texts make the printed page.

#include <QAbstractTableModel>
#include <QDate>
#include <QStringList>
#include <vector>

#include "model/class_summary.h"

namespace mathdrill {

class ClassTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Exercises, Minutes, Right, FactsFluent, WeakestKind, LastSeen, kColumns };

    explicit ClassTable(QObject* parent = nullptr);

    void setRows(std::vector<ClassRow> rows, QDate today);
    const std::vector<ClassRow>& rows() const { return rows_; }
    // The texts follow the language: they are made each time they are asked for.
    void languageChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The columns' headings, and a row's cells, as the window and the page show them.
    static QStringList headings();
    QStringList cells(int row) const;
    // The headings of the CSV export, which writes the numbers alone ("Right (%)", "Facts fluent (of 567)").
    QStringList csvHeadings() const;

private:
    QString cell(const ClassRow& row, int column) const;

    std::vector<ClassRow> rows_;
    QDate today_;
};

}  // namespace mathdrill
