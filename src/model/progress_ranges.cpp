// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/progress_ranges.h"

#include <array>
#include <charconv>

namespace mathdrill {

namespace {

// The top of each range in enum order, so index r holds the top of OperandRange r + 1; -1 marks
// the open range above 1000.
constexpr std::array<int, kOperandRanges> kRangeTops{10, 20, 50, 100, 1000, -1};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Trailing spaces are dropped and a final '=' is required; then every run of digits and dots is
// read as a number and the largest kept. For "3X(12+17)=" it reads 3, 12 and 17 and returns 17.
std::optional<double> largestOperand(std::string_view question) {
    while (!question.empty() && question.back() == ' ') question.remove_suffix(1);
    if (question.empty() || question.back() != '=') return std::nullopt;
    question.remove_suffix(1);
    std::optional<double> largest;
    std::size_t i = 0;
    while (i < question.size()) {
        if (!isDigit(question[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < question.size() && (isDigit(question[end]) || question[end] == '.')) ++end;
        double value = 0;
        const auto [stop, error] = std::from_chars(question.data() + i, question.data() + end, value);
        if (error == std::errc()) {
            if (!largest || value > *largest) largest = value;
            // from_chars may stop before the run ends: in "1.2.3" it reads 1.2, scanning resumes
            // at the second dot, which is skipped, and 3 is read next.
            end = static_cast<std::size_t>(stop - question.data());
        }
        i = end > i ? end : i + 1;
    }
    return largest;
}

OperandRange operandRangeOf(std::string_view question) {
    const std::optional<double> largest = largestOperand(question);
    if (!largest) return OperandRange::None;
    // Only the five closed tops are compared: for 15, 10 fails and 20 holds, giving UpTo20, while
    // 1000.5 passes every top and falls to Above1000.
    for (int r = 0; r < kOperandRanges - 1; ++r) {
        if (*largest <= kRangeTops[r]) return static_cast<OperandRange>(r + 1);
    }
    return OperandRange::Above1000;
}

OperandRangeBounds operandRangeBounds(OperandRange range) {
    const int index = static_cast<int>(range) - 1;
    if (index < 0 || index >= kOperandRanges) return {};
    // The first range starts at 1 although 0 also falls in it; the others start one above the
    // previous top, e.g. 21 for UpTo50.
    const int lowest = index == 0 ? 1 : kRangeTops[index - 1] + 1;
    if (kRangeTops[index] < 0) return {lowest, std::nullopt};
    return {lowest, kRangeTops[index]};
}

QString operandRangeLabel(OperandRange range) {
    if (range == OperandRange::None) return {};
    const OperandRangeBounds bounds = operandRangeBounds(range);
    if (!bounds.highest) return QStringLiteral("%1+").arg(bounds.lowest);
    return QStringLiteral("%1\u2013%2").arg(bounds.lowest).arg(*bounds.highest);
}

}  // namespace mathdrill
