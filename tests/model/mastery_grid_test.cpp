// SPDX-License-Identifier: GPL-3.0-or-later
// The mastery grids: each fact's cell from its statistics and the learner's profile, the counts, and
// what a cell tells of a fact.
#include "model/mastery_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace mathdrill {
namespace {

// Checks masteryOf, which turns a list of per-fact records and a FluencyProfile into one
// MasteryGrid per operation. Each record pairs a BasicFact with statistics that factStatsOf builds
// from dated attempts. The grid places that fact's cell by its two numbers and rates it NotSeen,
// Learning or Fluent from those statistics, the profile's time allowance, and the typing time
// taken off. Attempts are dated as day offsets from kMonday, so how they spread over days can be
// controlled. Each test then reads states, counts and cell details back out of the grids.
const QDate kMonday(2026, 12, 7);

// Builds one attempt on a day counted from kMonday, converted to factDayNumber's day count.
// digits, 2 unless given, is the answer length the typing allowance is counted for, as the cases
// below rely on.
FactAttempt answer(int daysAfterMonday, bool right, int responseMs, int digits = 2) {
    return {factDayNumber(kMonday.addDays(daysAfterMonday)), right, responseMs, digits};
}

// Wraps a history into a record: the fact is the operation with its two numbers, and factStatsOf
// condenses the attempts.
FactRecord record(DrillOperation operation, int first, int second, const std::vector<FactAttempt>& history) {
    return {{operation, first, second}, factStatsOf(history)};
}

// A profile with only the age set, so the age's own threshold and the default typing time apply.
FluencyProfile ageProfile(int age) {
    FluencyProfile profile;
    profile.age = age;
    return profile;
}

TEST(MasteryGridTest, EveryGridStartsNotSeenWithItsNumbersAsHeadings) {
    // With no records at all, every cell of every grid must be NotSeen.
    const Mastery mastery = masteryOf({}, FluencyProfile{});
    struct Row {
        DrillOperation operation;
        int rows, columns, firstRow, firstColumn;
    };
    // Addition and subtraction span 0..10 on both sides (11 by 11), and multiplication spans 0..12
    // (13 by 13). Division's rows start at 1, leaving 12 rows by 13 columns.
    const Row rows[] = {{DrillOperation::Addition, 11, 11, 0, 0},
                        {DrillOperation::Subtraction, 11, 11, 0, 0},
                        {DrillOperation::Multiplication, 13, 13, 0, 0},
                        {DrillOperation::Division, 12, 13, 1, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.operation));
        const MasteryGrid& grid = mastery.grid(row.operation);
        EXPECT_EQ(grid.operation(), row.operation);
        EXPECT_EQ(grid.rows(), row.rows);
        EXPECT_EQ(grid.columns(), row.columns);
        EXPECT_EQ(grid.numbers().firstFrom, row.firstRow);
        EXPECT_EQ(grid.numbers().secondFrom, row.firstColumn);
        // count(NotSeen) equal to total() means no cell has been touched.
        EXPECT_EQ(grid.count(FactState::NotSeen), grid.total());
        EXPECT_EQ(grid.count(FactState::Fluent), 0);
        // The cell at a place is the fact of that row and column.
        const MasteryCell& last = grid.at(grid.rows() - 1, grid.columns() - 1);
        // The bottom-right cell holds firstTo and secondTo, so at(row, column) counts from
        // firstFrom and secondFrom.
        EXPECT_EQ(last.fact, (BasicFact{row.operation, grid.numbers().firstTo, grid.numbers().secondTo}));
        EXPECT_FALSE(last.lastSeen.isValid());
        // An unseen cell has an invalid lastSeen date and a medianMs that reads as false.
        EXPECT_FALSE(last.medianMs);
    }
}

// Each history lands in its own cell with the state the learner's profile gives it.
TEST(MasteryGridTest, CellStateFromHistoryAndProfile) {
    struct Case {
        const char* what;
        FluencyProfile profile;
        std::vector<FactAttempt> history;
        FactState state;
    };
    // slowAllowed sets a 5 s threshold and no age.
    FluencyProfile slowAllowed;
    slowAllowed.thresholdMs = 5000;
    // A measured 600 ms per digit gives 1.2 s for two digits, against the 0.6 s the default gives.
    FluencyProfile slowTypist = ageProfile(10);
    slowTypist.typing = TypingSpeed::measured(600);
    // Speed alone is not enough for Fluent. The first three cases show that three right answers on
    // a single day, or a history ending in a miss, stay Learning, while the same answers spread
    // over two days are Fluent.
    const Case cases[] = {
        {"right on two days, quick",
         ageProfile(7),
         {answer(0, true, 1500), answer(1, true, 1600), answer(1, true, 1400)},
         FactState::Fluent},
        {"right on one day only",
         ageProfile(7),
         {answer(0, true, 1500), answer(0, true, 1600), answer(0, true, 1400)},
         FactState::Learning},
        {"last answer a miss",
         ageProfile(7),
         {answer(0, true, 1500), answer(1, true, 1600), answer(1, false, 1400)},
         FactState::Learning},
        // 3.2 s less 0.6 s for typing two digits is 2.6 s: within 3 s at 7, beyond 2 s at 10.
        {"age 7 allows 3 s",
         ageProfile(7),
         {answer(0, true, 3200), answer(1, true, 3300), answer(2, true, 3100)},
         FactState::Fluent},
        {"age 10 allows 2 s",
         ageProfile(10),
         {answer(0, true, 3200), answer(1, true, 3300), answer(2, true, 3100)},
         FactState::Learning},
        // 2.8 s less 1.2 s for a slow typist's two digits is 1.6 s; by the default 0.6 s it would be 2.2 s.
        {"a measured slow typist's typing is taken off",
         slowTypist,
         {answer(0, true, 2800), answer(1, true, 2800), answer(2, true, 2800)},
         FactState::Fluent},
        {"the default typing time at age 10",
         ageProfile(10),
         {answer(0, true, 2800), answer(1, true, 2800), answer(2, true, 2800)},
         FactState::Learning},
        {"a parent's threshold wins over the age",
         [&] {
             // The parent's 5 s threshold replaces age 10's 2 s, and 4.5 s less 0.6 s typing is
             // 3.9 s, inside it.
             FluencyProfile p = ageProfile(10);
             p.thresholdMs = 5000;
             return p;
         }(),
         {answer(0, true, 4500), answer(1, true, 4500), answer(2, true, 4500)},
         FactState::Fluent},
        {"one answer", slowAllowed, {answer(0, false, 900)}, FactState::Learning},
    };
    // Each case puts one record at 7 by 8 in the multiplication grid and then checks that only
    // that cell changed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FactRecord> records = {record(DrillOperation::Multiplication, 7, 8, c.history)};
        const Mastery mastery = masteryOf(records, c.profile);
        const MasteryGrid& grid = mastery.grid(DrillOperation::Multiplication);
        EXPECT_EQ(grid.cell(7, 8).state, c.state);
        // The ternary keeps this count check valid for a NotSeen expectation, where the whole grid
        // would count.
        EXPECT_EQ(grid.count(c.state), c.state == FactState::NotSeen ? grid.total() : 1);
        EXPECT_EQ(grid.count(FactState::NotSeen), grid.total() - 1);
        // Its neighbours and the same numbers in other operations stay not seen.
        EXPECT_EQ(grid.cell(8, 7).state, FactState::NotSeen);
        // The same numbers in other operations' grids stay untouched, so records are kept apart by
        // operation.
        EXPECT_EQ(mastery.grid(DrillOperation::Addition).cell(7, 8).state, FactState::NotSeen);
        EXPECT_EQ(mastery.grid(DrillOperation::Division).cell(7, 8).state, FactState::NotSeen);
    }
}

TEST(MasteryGridTest, CellDescribesAttemptsShareMedianAndLastDay) {
    // A miss on day 0, then right answers on days 2, 5 and 9.
    const std::vector<FactRecord> records = {record(
        DrillOperation::Subtraction, 6, 7,
        {answer(0, false, 9000), answer(2, true, 2000), answer(5, true, 4000), answer(9, true, 3000)})};
    const Mastery mastery = masteryOf(records, ageProfile(8));
    const MasteryCell& cell = mastery.grid(DrillOperation::Subtraction).cell(6, 7);  // 13-6
    EXPECT_EQ(cell.fact, (BasicFact{DrillOperation::Subtraction, 6, 7}));
    // All four attempts count, and three of the four are right, giving shareRight 0.75.
    EXPECT_EQ(cell.attempts, 4);
    EXPECT_DOUBLE_EQ(cell.shareRight, 0.75);
    EXPECT_EQ(cell.medianMs, 3000);  // of the last three, the miss long gone
    // lastSeen is the date of the latest attempt, day 9.
    EXPECT_EQ(cell.lastSeen, kMonday.addDays(9));
    // The median of 3.0 s less 0.6 s typing is 2.4 s, inside age 8's 3 s, and the last answer is
    // right, so the cell is Fluent.
    EXPECT_EQ(cell.state, FactState::Fluent);
    // masteryOf reports the threshold it applied and the typing speed it used, here the default
    // since none was measured.
    EXPECT_EQ(mastery.thresholdMs, 3000);
    EXPECT_TRUE(mastery.typing.isDefault);
}

TEST(MasteryGridTest, CountsPerOperation) {
    std::vector<FactRecord> records;
    const std::vector<FactAttempt> fluent = {answer(0, true, 1000), answer(1, true, 1000),
                                             answer(2, true, 1000)};
    const std::vector<FactAttempt> learning = {answer(0, false, 1000)};
    // Thirteen fluent facts 7X0..7X12, then five learning facts 8X0..8X4, then eleven fluent
    // additions b+b.
    for (int b = 0; b <= 12; ++b) records.push_back(record(DrillOperation::Multiplication, 7, b, fluent));
    for (int b = 0; b <= 4; ++b) records.push_back(record(DrillOperation::Multiplication, 8, b, learning));
    for (int b = 0; b <= 10; ++b) records.push_back(record(DrillOperation::Addition, b, b, fluent));
    const Mastery mastery = masteryOf(records, ageProfile(8));
    const MasteryGrid& times = mastery.grid(DrillOperation::Multiplication);
    EXPECT_EQ(times.count(FactState::Fluent), 13);
    EXPECT_EQ(times.count(FactState::Learning), 5);
    // The 169 cells of the 13 by 13 grid, less the 18 seen.
    EXPECT_EQ(times.count(FactState::NotSeen), 169 - 18);
    EXPECT_EQ(mastery.grid(DrillOperation::Addition).count(FactState::Fluent), 11);
    // No division records, so all 12 by 13 cells stay NotSeen.
    EXPECT_EQ(mastery.grid(DrillOperation::Division).count(FactState::NotSeen), 156);
    for (int b = 0; b <= 12; ++b) EXPECT_EQ(times.cell(7, b).state, FactState::Fluent);
}

// Records that are no basic fact are left out, and a fact met twice counts once, as its later record.
TEST(MasteryGridTest, StrayAndRepeatedRecordsKeepTheCountsWhole) {
    const std::vector<FactAttempt> fluent = {answer(0, true, 1000), answer(1, true, 1000),
                                             answer(2, true, 1000)};
    const std::vector<FactAttempt> missed = {answer(3, false, 1000)};
    // Three strays come first. The two 3+4 records come last, and the later one, a single miss,
    // decides that cell.
    const std::vector<FactRecord> records = {
        record(DrillOperation::Multiplication, 13, 2, fluent),  // beyond the tables
        record(DrillOperation::Division, 0, 5, fluent),         // no division by 0
        record(DrillOperation::Addition, -1, 5, fluent),       record(DrillOperation::Addition, 3, 4, fluent),
        record(DrillOperation::Addition, 3, 4, missed),
    };
    const Mastery mastery = masteryOf(records, ageProfile(8));
    const MasteryGrid& plus = mastery.grid(DrillOperation::Addition);
    // The repeated 3+4 is Learning from its later, missed record, not Fluent from the earlier one.
    EXPECT_EQ(plus.cell(3, 4).state, FactState::Learning);
    EXPECT_EQ(plus.count(FactState::Learning), 1);
    EXPECT_EQ(plus.count(FactState::Fluent), 0);
    // The 121 addition cells less the one seen; the -1 + 5 record placed no cell.
    EXPECT_EQ(plus.count(FactState::NotSeen), 120);
    // 13 by 2 lies past the multiplication table, so no multiplication cell changed.
    EXPECT_EQ(mastery.grid(DrillOperation::Multiplication).count(FactState::NotSeen), 169);
    // The division record with 0 as its first number placed no cell, leaving all 156 unseen.
    EXPECT_EQ(mastery.grid(DrillOperation::Division).count(FactState::NotSeen), 156);
}

TEST(MasteryGridTest, StateNamesNeverChange) {
    // The names are fixed strings, so anything that stores or compares them sees the same
    // spelling.
    EXPECT_EQ(stateName(FactState::NotSeen), QLatin1String("notSeen"));
    EXPECT_EQ(stateName(FactState::Learning), QLatin1String("learning"));
    EXPECT_EQ(stateName(FactState::Fluent), QLatin1String("fluent"));
}

}  // namespace
}  // namespace mathdrill
