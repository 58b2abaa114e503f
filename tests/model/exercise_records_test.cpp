// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exercise_records.h"

#include <gtest/gtest.h>

namespace mathdrill::testing {
namespace {

// A fresh store already holds slots 0 through 10000, so its size is 10001 before any write and
// every slot reads empty; writing the two end slots must leave the size unchanged.
TEST(ExerciseRecordsTest, HoldsNumbersZeroToTenThousandEmptyAtFirst) {
    ExerciseRecords records;
    EXPECT_EQ(records.size(), 10001);
    for (int n : {0, 1, 5000, 10000}) EXPECT_TRUE(records.at(n).isEmpty()) << n;
    records.set(0, QStringLiteral("first"));
    records.set(10000, QStringLiteral("last"));
    EXPECT_EQ(records.size(), 10001);
    EXPECT_EQ(records.at(0), QStringLiteral("first"));
    EXPECT_EQ(records.at(10000), QStringLiteral("last"));
}

// Writing past the last slot grows the store to that number plus one: 10001 gives size 10002, then
// 25000 gives 25001. Slots set before growing keep their text, and slots skipped over, such as
// 10002, read empty.
TEST(ExerciseRecordsTest, GrowsAboveTenThousandAndKeepsEveryEarlierRecord) {
    ExerciseRecords records;
    for (int n = 0; n <= 10000; n += 2500) records.set(n, QStringLiteral("r%1").arg(n));
    records.set(10001, QStringLiteral("r10001"));
    EXPECT_EQ(records.size(), 10002);
    records.set(25000, QStringLiteral("r25000"));
    EXPECT_EQ(records.size(), 25001);
    for (int n = 0; n <= 10000; n += 2500) EXPECT_EQ(records.at(n), QStringLiteral("r%1").arg(n));
    EXPECT_EQ(records.at(10001), QStringLiteral("r10001"));
    EXPECT_TRUE(records.at(10002).isEmpty());
    EXPECT_EQ(records.at(25000), QStringLiteral("r25000"));
}

// A negative number writes nothing and leaves the size at 10001; reads below zero or beyond the
// current size, up to 1 << 30, return empty text.
TEST(ExerciseRecordsTest, NumbersOutsideTheStoreReadEmptyAndWriteNothing) {
    ExerciseRecords records;
    records.set(-1, QStringLiteral("never"));
    EXPECT_EQ(records.size(), 10001);
    for (int n : {-1, 10001, 1 << 30}) EXPECT_TRUE(records.at(n).isEmpty()) << n;
}

// The write at 12000 grows the store to 12001 slots; clear drops it back to 10001 and both old
// records then read empty.
TEST(ExerciseRecordsTest, ClearEmptiesEveryRecordAndGoesBackToTheFirstSize) {
    ExerciseRecords records;
    records.set(3, QStringLiteral("x"));
    records.set(12000, QStringLiteral("y"));
    records.clear();
    EXPECT_EQ(records.size(), 10001);
    EXPECT_TRUE(records.at(3).isEmpty());
    EXPECT_TRUE(records.at(12000).isEmpty());
}

}  // namespace
}  // namespace mathdrill::testing
