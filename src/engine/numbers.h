// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number text and numeric reading: the two conversions between numbers and the texts that labels, slots
// and text boxes hold. Every number the game keeps on screen goes through them.

#include <string>
#include <string_view>

namespace mathdrill {

// Whole numbers below 1e15 as plain digits ("7", "-99"); fractions with at most 15 significant digits and a
// leading 0 ("0.5"); larger magnitudes with a mantissa and a decimal exponent ("1.23456789012345E+15").
std::string numberText(double value);

// Reads the leading number of a text: blanks anywhere are skipped, an optional sign, digits with at most
// one point, an optional E or D exponent; "&H" and "&O" prefixes read hexadecimal and octal. Anything that
// does not begin with a number reads as 0.
double numericReading(std::string_view text);

}  // namespace mathdrill
