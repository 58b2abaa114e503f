// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/mastery_grid.h"

namespace mathdrill {

// Cells are created in the grid's index order, so factIndex and at(row, column) find the same
// cell. Every fact starts as NotSeen, so the counts always add up to total().
MasteryGrid::MasteryGrid(DrillOperation operation) : operation_(operation), grid_(factGrid(operation)) {
    cells_.reserve(static_cast<std::size_t>(grid_.count()));
    for (int i = 0; i < grid_.count(); ++i) cells_.push_back({factAt(operation, i)});
    counts_[static_cast<int>(FactState::NotSeen)] = grid_.count();
}

void MasteryGrid::take(const FactRecord& record, int thresholdMs, TypingSpeed typing) {
    const BasicFact& fact = record.fact;
    // Records of another operation or with a number outside the grid's ranges are skipped, leaving
    // the cell and the counts as they were.
    if (fact.operation != operation_ || fact.first < grid_.firstFrom || fact.first > grid_.firstTo ||
        fact.second < grid_.secondFrom || fact.second > grid_.secondTo)
        return;
    MasteryCell& cell = cells_[factIndex(fact)];
    const FactStats& stats = record.stats;
    // The cell's old state is uncounted before the new one is counted. A second record for the
    // same fact therefore replaces the first without being counted twice.
    --counts_[static_cast<int>(cell.state)];
    cell.state = factState(stats, thresholdMs, typing);
    ++counts_[static_cast<int>(cell.state)];
    cell.attempts = stats.attempts;
    cell.shareRight = stats.shareRight();
    cell.medianMs = stats.medianMs();
    // A record with no day leaves lastSeen invalid.
    cell.lastSeen = stats.lastDay ? factDay(*stats.lastDay) : QDate();
}

Mastery masteryOf(std::span<const FactRecord> records, const FluencyProfile& profile) {
    Mastery mastery;
    // The threshold and typing speed are worked out once and shared by all four grids, so each
    // fact is judged the same way.
    mastery.thresholdMs = profile.effectiveThresholdMs();
    mastery.typing = profile.typing;
    for (const FactRecord& record : records) {
        // Grids are indexed from Addition in the same order as Mastery::grids; an operation
        // outside that range has no grid and its record is skipped.
        const int operation =
            static_cast<int>(record.fact.operation) - static_cast<int>(DrillOperation::Addition);
        if (operation < 0 || operation >= static_cast<int>(mastery.grids.size())) continue;
        mastery.grids[operation].take(record, mastery.thresholdMs, mastery.typing);
    }
    return mastery;
}

QLatin1String stateName(FactState state) {
    switch (state) {
        case FactState::NotSeen:
            return QLatin1String("notSeen");
        case FactState::Learning:
            return QLatin1String("learning");
        case FactState::Fluent:
            return QLatin1String("fluent");
    }
    // This is reached only for a value outside the three named states, which then reads as
    // notSeen.
    return QLatin1String("notSeen");
}

QDate factDay(int day) {
    // The day is stored as a Julian day number, and factDayNumber converts back the other way.
    return QDate::fromJulianDay(day);
}

int factDayNumber(QDate date) {
    return static_cast<int>(date.toJulianDay());
}

}  // namespace mathdrill
