// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OperandStore: the eight slots A1 to A8 in which a question is built. Each slot holds its number as text
// and every value is read back from that text; A8 holds the expected answer after every generation.

#include <array>
#include <string>

namespace mathdrill {

class OperandStore {
public:
    static constexpr int kSlots = 8;

    // Slots are numbered 1 to 8, as A1 to A8.
    const std::string& text(int slot) const { return texts_.at(slot - 1); }
    void setText(int slot, std::string text) { texts_.at(slot - 1) = std::move(text); }

    double read(int slot) const;         // numeric reading of the slot's text
    void write(int slot, double value);  // the slot's text becomes the number text of value

private:
    std::array<std::string, kSlots> texts_{};  // empty texts read as 0 at program start
};

}  // namespace mathdrill
