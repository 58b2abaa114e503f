// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mathdrill {
namespace {

struct ReadingCase {
    const char* text;
    double value;
};

class NumericReadingTest : public ::testing::TestWithParam<ReadingCase> {};

// The cases show how text is read. Spaces, tabs and line feeds are skipped even inside a number,
// so "1 2" gives 12, but a carriage return ends it, so "\r5" gives 0. "D" marks an exponent like
// "E". "&H" reads hexadecimal and "&O" octal, stopping at the first digit outside the base.
// Reading stops at the first character that cannot continue the number, and text with no number
// gives 0.
TEST_P(NumericReadingTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(numericReading(GetParam().text), GetParam().value)
        << "text: [" << GetParam().text << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, NumericReadingTest,
    ::testing::Values(ReadingCase{"12", 12}, ReadingCase{" 7", 7}, ReadingCase{"1 2", 12},
                      ReadingCase{"12abc", 12}, ReadingCase{"3.5.1", 3.5}, ReadingCase{"-99", -99},
                      ReadingCase{"", 0}, ReadingCase{"=", 0}, ReadingCase{"abc", 0}, ReadingCase{"+4", 4},
                      ReadingCase{"- 4", -4}, ReadingCase{"007", 7}, ReadingCase{"7.0", 7},
                      ReadingCase{".5", 0.5}, ReadingCase{"1e3", 1000}, ReadingCase{"2D2", 200},
                      ReadingCase{"1.5E-1", 0.15}, ReadingCase{"3e", 3}, ReadingCase{"3e+", 3},
                      ReadingCase{"\t1\n0", 10}, ReadingCase{"1\r2", 1}, ReadingCase{"\r5", 0},
                      ReadingCase{"&H1F", 31}, ReadingCase{"&hff", 255}, ReadingCase{"&O17", 15},
                      ReadingCase{"&O19", 1}, ReadingCase{"&X1", 0}, ReadingCase{"-", 0}, ReadingCase{".", 0},
                      ReadingCase{"1,000", 1}, ReadingCase{"99999999999999999999", 1e20}));

// Negative zero is written as "0", without a sign.
TEST(NumberTextTest, WritesWholeNumbersAsPlainDigits) {
    EXPECT_EQ(numberText(7), "7");
    EXPECT_EQ(numberText(-99), "-99");
    EXPECT_EQ(numberText(2500), "2500");
    EXPECT_EQ(numberText(0), "0");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(999999999999999), "999999999999999");
}

// 1/3 keeps exactly fifteen significant digits, and trailing zeros are dropped, so 0.5 stays
// "0.5".
TEST(NumberTextTest, WritesFractionsWithFifteenSignificantDigits) {
    EXPECT_EQ(numberText(0.5), "0.5");
    EXPECT_EQ(numberText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(numberText(-2.25), "-2.25");
    EXPECT_EQ(numberText(0.05), "0.05");
}

// From 1e15 upward the text takes the exponent form with 'E'; reading it back must land within a
// relative 1e-14 of the value.
TEST(NumberTextTest, LargeMagnitudesReadBackToTheSameMagnitude) {
    for (double v : {1e15, 123456789012345678.0, -4.2e20, 9.99e300}) {
        const std::string text = numberText(v);
        EXPECT_NE(text.find('E'), std::string::npos) << text;
        EXPECT_NEAR(numericReading(text) / v, 1.0, 1e-14) << text;
    }
}

// Every seventh whole number from −5000 to 200000 must read back exactly.
TEST(NumberTextTest, WholeNumbersRoundTrip) {
    for (double v = -5000; v <= 200000; v += 7) EXPECT_EQ(numericReading(numberText(v)), v);
}

}  // namespace
}  // namespace mathdrill

namespace mathdrill {
namespace {

// A value whose 15 significant digits round up into the next power of ten is written in the form of that
// power, so that its number text reads back to the same text.
TEST(NumberTextTest, ValuesThatRoundIntoTheNextDecadeTakeItsForm) {
    // Each value is paired with the text it must produce.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {9.9999999999999991e-06, "0.00001"},
        {-9.9999999999999991e-06, "-0.00001"},
        {999999999999999.9, "1E+15"},
    };
    // The second check writes the value, reads it back and writes it again, and must get the same
    // text both times.
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
        EXPECT_EQ(numberText(numericReading(numberText(c.value))), c.text) << c.value;
    }
}

}  // namespace
}  // namespace mathdrill
