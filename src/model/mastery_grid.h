// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mastery grids of one learner: every basic fact of each operation, in its operation's grid, with its
// state (not seen, learning, fluent) and what a parent reads of it: attempts, share right, median time and
// the day it was last answered; and per operation how many facts are fluent.
//
//   const Mastery mastery = masteryOf(store.factRecords(learner), settings.fluencyProfile(learner));
//   mastery.grid(DrillOperation::Multiplication).cell(7, 8).state;   // 7 X 8

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/basic_facts.h"
#include "engine/fluency.h"
#include "model/game_settings.h"
#include "model/progress_store.h"

namespace mathdrill {

// One cell of a grid.
struct MasteryCell {
    BasicFact fact;
    FactState state = FactState::NotSeen;
    int attempts = 0;
    double shareRight = 0.0;      // right / attempts, 0 when not seen
    std::optional<int> medianMs;  // the median response time of the last answers (as the child took it)
    QDate lastSeen;               // the day of the last answer; invalid when not seen
};

// The facts of one operation, row by row: a row is the first number, a column the second (see
// engine/basic_facts.h: for subtraction the number taken away and the difference, for division the
// divisor and the quotient).
class MasteryGrid {
public:
    explicit MasteryGrid(DrillOperation operation);

    DrillOperation operation() const { return operation_; }
    // The numbers heading the rows and the columns.
    FactGrid numbers() const { return grid_; }
    int rows() const { return grid_.rows(); }
    int columns() const { return grid_.columns(); }
    // By place: row and column from 0.
    const MasteryCell& at(int row, int column) const { return cells_[row * grid_.columns() + column]; }
    // By the numbers themselves: cell(7, 8) is 7 X 8 in the multiplication grid.
    const MasteryCell& cell(int first, int second) const {
        return at(first - grid_.firstFrom, second - grid_.secondFrom);
    }
    int count(FactState state) const { return counts_[static_cast<int>(state)]; }
    int total() const { return grid_.count(); }

    // Takes a fact's statistics in; a fact of another operation or outside the grid is left out.
    void take(const FactRecord& record, int thresholdMs, TypingSpeed typing);

private:
    DrillOperation operation_;
    FactGrid grid_;
    std::vector<MasteryCell> cells_;
    std::array<int, 3> counts_{};
};

struct Mastery {
    // Addition, subtraction, multiplication, division.
    std::array<MasteryGrid, 4> grids{
        MasteryGrid(DrillOperation::Addition), MasteryGrid(DrillOperation::Subtraction),
        MasteryGrid(DrillOperation::Multiplication), MasteryGrid(DrillOperation::Division)};
    int thresholdMs = 0;  // what fluent asked of these facts
    TypingSpeed typing;   // and the typing time taken off; isDefault when not measured yet

    const MasteryGrid& grid(DrillOperation operation) const {
        return grids[static_cast<int>(operation) - static_cast<int>(DrillOperation::Addition)];
    }
};

// The grids of a learner from the statistics of the facts answered (ProgressStore::factRecords) and the
// learner's fluency profile. A fact without a record is not seen; when a fact has two records the later
// one counts.
Mastery masteryOf(std::span<const FactRecord> records, const FluencyProfile& profile);

// A state as a word that never changes with the language: notSeen, learning, fluent.
QLatin1String stateName(FactState state);

// The day of FactAttempt::day (a Julian day number, as QDate::toJulianDay gives) as a date.
QDate factDay(int day);
int factDayNumber(QDate date);

}  // namespace mathdrill
