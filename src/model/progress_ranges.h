// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Operand ranges: the bands of numbers by which the progress queries group questions, taken from the
// largest number a question text holds ("3X(12+17)=" falls in 11-20).

#include <QString>
#include <optional>
#include <string_view>

namespace mathdrill {

enum class OperandRange : int {
    None = 0,  // not an arithmetic question (a puzzle row) or no number in it
    UpTo10 = 1,
    UpTo20 = 2,
    UpTo50 = 3,
    UpTo100 = 4,
    UpTo1000 = 5,
    Above1000 = 6,
};
inline constexpr int kOperandRanges = 6;  // UpTo10 .. Above1000

// The largest number before the "=" of a question text that ends in "=", or nothing for any other text.
std::optional<double> largestOperand(std::string_view question);
OperandRange operandRangeOf(std::string_view question);

// The smallest and largest whole number of a range; `highest` is nothing for the open top range.
struct OperandRangeBounds {
    int lowest = 0;
    std::optional<int> highest;
};
OperandRangeBounds operandRangeBounds(OperandRange range);
// "1–10", "11–20", ..., "1001+" (the first range also holds 0).
QString operandRangeLabel(OperandRange range);

}  // namespace mathdrill
