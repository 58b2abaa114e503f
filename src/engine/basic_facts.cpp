// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/basic_facts.h"

#include <array>
#include <stdexcept>

namespace mathdrill {

namespace {

// Addends run 0..10, so there are 11 x 11 = 121 addition facts. Factors run 0..12, so there are
// 169 multiplication facts.
constexpr int kLargestAddend = 10;
constexpr int kLargestFactor = 12;

// Reads a question's text from left to right.
class QuestionReader {
public:
    // Keeps only a view, so the question text must outlive the reader.
    explicit QuestionReader(std::string_view text) : text_(text) {}

    // Only the space character counts as a blank; a tab stops the skipping.
    void skipBlanks() {
        while (!text_.empty() && text_.front() == ' ') text_.remove_prefix(1);
    }

    // A whole number as the game writes one: digits without a leading zero. More than four digits are
    // beyond every basic fact, and are not read.
    std::optional<long long> number() {
        skipBlanks();
        std::size_t length = 0;
        while (length < text_.size() && text_[length] >= '0' && text_[length] <= '9') ++length;
        // Rejects a missing number, five or more digits, and a leading zero. "0" alone is read,
        // "07" and "12345" are not. On rejection nothing is consumed.
        if (length == 0 || length > 4 || (length > 1 && text_.front() == '0')) return std::nullopt;
        long long value = 0;
        for (std::size_t i = 0; i < length; ++i) value = value * 10 + (text_[i] - '0');
        text_.remove_prefix(length);
        return value;
    }

    std::optional<DrillOperation> sign() {
        skipBlanks();
        struct Sign {
            std::string_view text;
            DrillOperation operation;
        };
        // No sign text is the start of another, so the order of the entries does not change which
        // sign is matched.
        static constexpr std::array<Sign, 8> kSigns{{
            {"+", DrillOperation::Addition},
            {"-", DrillOperation::Subtraction},
            {"\u2212", DrillOperation::Subtraction},  // −
            {"X", DrillOperation::Multiplication},
            {"x", DrillOperation::Multiplication},
            {"\u00D7", DrillOperation::Multiplication},  // ×
            {"/", DrillOperation::Division},
            {"\u00F7", DrillOperation::Division},  // ÷
        }};
        for (const Sign& s : kSigns) {
            if (text_.starts_with(s.text)) {
                text_.remove_prefix(s.text.size());
                return s.operation;
            }
        }
        return std::nullopt;
    }

    // The end of the question: "=" or nothing, and blanks.
    bool atEnd() {
        skipBlanks();
        // At most one "=" is taken, so "7X8==" is not at its end.
        if (text_.starts_with("=")) text_.remove_prefix(1);
        skipBlanks();
        return text_.empty();
    }

private:
    std::string_view text_;
};

// Both bounds are inclusive.
bool within(long long n, int from, int to) {
    return n >= from && n <= to;
}

}  // namespace

// Turns the written operands into grid coordinates. For 13-6: 6 lies in 0..10 and 13-6 = 7 lies in
// 0..10, giving the fact (6, 7). For 56/7: 7 lies in 1..12, 56 % 7 is 0 and 8 lies in 0..12,
// giving (7, 8).
std::optional<BasicFact> basicFactOf(DrillOperation operation, long long left, long long right) {
    switch (operation) {
        case DrillOperation::Addition:
            if (within(left, 0, kLargestAddend) && within(right, 0, kLargestAddend))
                return BasicFact{operation, static_cast<int>(left), static_cast<int>(right)};
            break;
        case DrillOperation::Subtraction:
            if (within(right, 0, kLargestAddend) && within(left - right, 0, kLargestAddend))
                return BasicFact{operation, static_cast<int>(right), static_cast<int>(left - right)};
            break;
        case DrillOperation::Multiplication:
            if (within(left, 0, kLargestFactor) && within(right, 0, kLargestFactor))
                return BasicFact{operation, static_cast<int>(left), static_cast<int>(right)};
            break;
        case DrillOperation::Division:
            // The divisor range is tested first, so the modulo and division never run with a zero
            // divisor.
            if (within(right, 1, kLargestFactor) && left >= 0 && left % right == 0 &&
                within(left / right, 0, kLargestFactor))
                return BasicFact{operation, static_cast<int>(right), static_cast<int>(left / right)};
            break;
    }
    return std::nullopt;
}

// Reads a number, a sign, a number and the end in that order; any failed step gives nothing. The
// ranges are then checked by the numeric overload, so "11+3=" reads cleanly but still gives
// nothing.
std::optional<BasicFact> basicFactOf(std::string_view questionText) {
    QuestionReader reader(questionText);
    const std::optional<long long> left = reader.number();
    if (!left) return std::nullopt;
    const std::optional<DrillOperation> operation = reader.sign();
    if (!operation) return std::nullopt;
    const std::optional<long long> right = reader.number();
    if (!right || !reader.atEnd()) return std::nullopt;
    return basicFactOf(*operation, *left, *right);
}

FactGrid factGrid(DrillOperation operation) {
    switch (operation) {
        case DrillOperation::Addition:
        case DrillOperation::Subtraction:
            return {0, kLargestAddend, 0, kLargestAddend};
        case DrillOperation::Multiplication:
            return {0, kLargestFactor, 0, kLargestFactor};
        case DrillOperation::Division:
            // Division rows start at 1 because a divisor of zero is excluded, giving 12 rows of 13
            // columns: 156 facts.
            return {1, kLargestFactor, 0, kLargestFactor};
    }
    // Reached only for a value that is none of the four enumerators.
    throw std::invalid_argument("no such operation");
}

int factCount(DrillOperation operation) {
    return factGrid(operation).count();
}

// Row by row: (first - firstFrom) x columns + (second - secondFrom). The division fact (7, 8)
// gives (7-1) x 13 + 8 = 86, and the multiplication fact 7X8 gives 7 x 13 + 8 = 99.
int factIndex(const BasicFact& fact) {
    const FactGrid grid = factGrid(fact.operation);
    return (fact.first - grid.firstFrom) * grid.columns() + (fact.second - grid.secondFrom);
}

// Inverts factIndex: for division, 86 / 13 = 6 gives first 1 + 6 = 7, and 86 % 13 = 8 gives second
// 8. The index is not range-checked.
BasicFact factAt(DrillOperation operation, int index) {
    const FactGrid grid = factGrid(operation);
    return {operation, grid.firstFrom + index / grid.columns(), grid.secondFrom + index % grid.columns()};
}

std::string factQuestionText(const BasicFact& fact) {
    const std::string first = std::to_string(fact.first);
    const std::string second = std::to_string(fact.second);
    switch (fact.operation) {
        case DrillOperation::Addition:
            return first + "+" + second + "=";
        case DrillOperation::Subtraction:
            // The minuend is rebuilt as first + second, so (6, 7) gives "13-6=". Each text written
            // here reads back through basicFactOf to the same fact.
            return std::to_string(fact.first + fact.second) + "-" + first + "=";
        case DrillOperation::Multiplication:
            return first + "X" + second + "=";
        case DrillOperation::Division:
            // The dividend is rebuilt as first x second, so (7, 8) gives "56/7=".
            return std::to_string(fact.first * fact.second) + "/" + first + "=";
    }
    return {};
}

int factAnswer(const BasicFact& fact) {
    switch (fact.operation) {
        case DrillOperation::Addition:
            return fact.first + fact.second;
        // For subtraction and division the grid's second number already is the answer.
        case DrillOperation::Subtraction:
        case DrillOperation::Division:
            return fact.second;
        case DrillOperation::Multiplication:
            return fact.first * fact.second;
    }
    return 0;
}

}  // namespace mathdrill
