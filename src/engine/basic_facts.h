// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The basic facts: the two-operand questions of the four operations with the operands of the basic
// tables, each known by its operation and two numbers, and its place in the operation's grid.
//
//   +  a+b       a, b in 0..10     first = a, second = b                       121 facts
//   -  c-a       c = a+b, a and b in 0..10: the subtraction undoing a+b,
//                first = a (the number taken away), second = b (the answer)    121 facts
//   X  a X b     a, b in 0..12     first = a, second = b                       169 facts
//   /  c/a       c = a b, a in 1..12, b in 0..12: the division undoing a X b,
//                first = a (the divisor), second = b (the answer)              156 facts
//
// So 13-6= is the fact (6, 7) and 56/7= the fact (7, 8): a grid's row is the first number and its column
// the second, for subtraction the number taken away and the difference, for division the divisor and the
// quotient. 7X8 and 8X7 are two facts, as 3+4 and 4+3 are.

#include <optional>
#include <string>
#include <string_view>

#include "engine/drills.h"

namespace mathdrill {

struct BasicFact {
    DrillOperation operation = DrillOperation::Addition;
    int first = 0;
    int second = 0;
    friend bool operator==(const BasicFact&, const BasicFact&) = default;
};

// The fact a question is, read from its text as the game shows it ("7X8=", "13-6=", "56/7=", "3+4="):
// two whole numbers written as the game writes them (digits, no sign, no leading zero) around one sign,
// then "=" (or nothing). Blanks around the numbers and signs are skipped. The signs read are + ; - and the
// printed minus −; X, x and the printed ×; / and the printed ÷. Nothing for any other question: three
// operands, brackets, signed or fractional numbers, numbers beyond the basic tables.
std::optional<BasicFact> basicFactOf(std::string_view questionText);

// The same from the numbers as the question writes them: left and right of the sign (for 13-6, 13 and 6).
std::optional<BasicFact> basicFactOf(DrillOperation operation, long long left, long long right);

// The numbers of an operation's grid: rows first..., columns second...
struct FactGrid {
    int firstFrom;
    int firstTo;
    int secondFrom;
    int secondTo;
    int rows() const { return firstTo - firstFrom + 1; }
    int columns() const { return secondTo - secondFrom + 1; }
    int count() const { return rows() * columns(); }
};
FactGrid factGrid(DrillOperation operation);

// How many facts the operation has: 121, 121, 169, 156.
int factCount(DrillOperation operation);

// The fact's place in its operation's grid, row by row: 0 to factCount - 1. It never changes, so it can
// be kept. The fact must be a basic fact (as basicFactOf gives).
int factIndex(const BasicFact& fact);

// The fact at a place (0 <= index < factCount(operation)).
BasicFact factAt(DrillOperation operation, int index);

// The question as the drills write it ("7X8=", "13-6=", "56/7=") and its answer.
std::string factQuestionText(const BasicFact& fact);
int factAnswer(const BasicFact& fact);

}  // namespace mathdrill
