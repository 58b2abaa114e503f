// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ExerciseHistory: every finished exercise of this load of the main window: its record (the Complete log,
// CR LF, the Error log) by exercise number, and its line in the history list. It outlives the main
// window, as the history window does; the next load of the main window empties it.

#include <QObject>
#include <QString>
#include <QStringList>

#include "model/exercise_records.h"

namespace mathdrill {

class ExerciseHistory : public QObject {
    Q_OBJECT
public:
    explicit ExerciseHistory(QObject* parent = nullptr) : QObject(parent) {}

    void clear();
    // Keeps the record of exercise `number` and adds its history line.
    void add(int number, const QString& record, const QString& line);

    const ExerciseRecords& records() const { return records_; }
    // The record shown for the history line at this position.
    QString recordAt(int row) const { return records_.at(row); }
    const QStringList& lines() const { return lines_; }

signals:
    void cleared();
    void lineAdded(const QString& line);

private:
    ExerciseRecords records_;
    QStringList lines_;
};

}  // namespace mathdrill
