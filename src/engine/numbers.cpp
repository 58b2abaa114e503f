// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mathdrill {

namespace {

// Space, tab and line feed; a carriage return ends the number like any other character.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Removes trailing zeros of a fractional part, and the point itself when nothing follows it.
void trimFraction(std::string& digits) {
    if (digits.find('.') == std::string::npos) return;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
}

}  // namespace

std::string numberText(double value) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) return value < 0 ? "-1.79769313486232E+308" : "1.79769313486232E+308";
    if (value == 0) return "0";
    const double magnitude = std::fabs(value);
    char buffer[64];
    if (magnitude < 1e15 && value == std::trunc(value)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    // The form follows the value as its 15 significant digits show it: 9.99999999999999991E-06 rounds to
    // 0.00001 and is written so, like 0.00001 itself, so that a number text reads back to the same text.
    std::snprintf(buffer, sizeof buffer, "%.14E", magnitude);
    const double shown = std::strtod(buffer, nullptr);
    if (shown < 1e15 && shown >= 1e-5) {
        // 15 significant digits in fixed notation.
        const int intDigits = shown >= 1 ? static_cast<int>(std::floor(std::log10(shown))) + 1 : 0;
        int decimals = 15 - intDigits;
        if (shown < 1) {
            // leading zeros after the point do not count as significant
            decimals = 15 + static_cast<int>(-std::floor(std::log10(shown))) - 1;
        }
        if (decimals < 0) decimals = 0;
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        std::string text = buffer;
        trimFraction(text);
        if (text == "-0") return "0";
        return text;
    }
    // Scientific form: mantissa of at most 15 significant digits, exponent with a sign.
    std::snprintf(buffer, sizeof buffer, "%.14E", value);
    std::string text = buffer;
    const auto e = text.find('E');
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    trimFraction(mantissa);
    const char sign = exponent[0];
    std::string expDigits = exponent.substr(1);
    while (expDigits.size() > 2 && expDigits[0] == '0') expDigits.erase(0, 1);
    return mantissa + "E" + sign + expDigits;
}

double numericReading(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i])) ++i;
    };
    auto peek = [&]() -> char {
        skipBlanks();
        return i < n ? text[i] : '\0';
    };

    if (peek() == '&' && i + 1 < n) {
        std::size_t j = i + 1;
        while (j < n && isBlank(text[j])) ++j;
        const char kind = j < n ? static_cast<char>(text[j] | 0x20) : '\0';
        if (kind == 'h' || kind == 'o') {
            const int base = kind == 'h' ? 16 : 8;
            i = j + 1;
            double value = 0;
            for (;;) {
                const char c = peek();
                int digit = -1;
                if (c >= '0' && c <= '9')
                    digit = c - '0';
                else if (base == 16 && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                    digit = (c | 0x20) - 'a' + 10;
                if (digit < 0 || digit >= base) break;
                value = value * base + digit;
                ++i;
            }
            return value;
        }
        return 0;
    }

    // Collect the number's characters without blanks, then let strtod do the rounding.
    std::string number;
    const char first = peek();
    if (first == '+' || first == '-') {
        number += first;
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (;;) {
        const char c = peek();
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return 0;
    const char e = static_cast<char>(peek() | 0x20);
    if (e == 'e' || e == 'd') {
        const std::size_t save = i;
        ++i;
        std::string exponent = "e";
        const char s = peek();
        if (s == '+' || s == '-') {
            exponent += s;
            ++i;
        }
        bool expDigits = false;
        while (peek() >= '0' && peek() <= '9') {
            exponent += text[i];
            expDigits = true;
            ++i;
        }
        if (expDigits)
            number += exponent;
        else
            i = save;
    }
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace mathdrill
