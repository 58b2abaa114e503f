// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for number text and numeric reading: any bytes are read without a crash or undefined
// behaviour, and the laws that the game relies on hold. Built and run by scripts/fuzz.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/numbers.h"

namespace {

using mathdrill::numberText;
using mathdrill::numericReading;

constexpr std::int64_t kWholeBound = 1'000'000'000'000'000;  // 10^15: whole numbers below it are plain digits

[[noreturn]] void fail(const char* law, std::string_view input, const std::string& detail) {
    std::fprintf(stderr, "law broken: %s\ninput: [%.*s]\n%s\n", law, static_cast<int>(input.size()),
                 input.data(), detail.c_str());
    std::abort();
}

bool sameValue(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

std::string show(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Blanks (space, tab, line feed) anywhere in a text do not change what it reads as: none at all, or one
// after every character.
void checkBlanks(std::string_view text, double value) {
    std::string without;
    std::string spread;
    for (char c : text) {
        if (!isBlank(c)) without += c;
        spread += c;
        spread += " \t\n"[static_cast<unsigned char>(c) % 3];
    }
    const double a = numericReading(without);
    if (!sameValue(a, value))
        fail("blanks do not count", text, "without blanks: " + show(a) + " vs " + show(value));
    const double b = numericReading(spread);
    if (!sameValue(b, value))
        fail("blanks do not count", text, "blanks spread: " + show(b) + " vs " + show(value));
}

// A whole number below 10^15 is written as plain digits with an optional minus and reads back exactly.
void checkWholeRoundTrip(std::int64_t n, std::string_view input) {
    const std::string text = numberText(static_cast<double>(n));
    const std::string digits = text.substr(text[0] == '-' ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
        (digits.size() > 1 && digits[0] == '0'))
        fail("whole numbers are plain digits", input, std::to_string(n) + " -> " + text);
    if (numericReading(text) != static_cast<double>(n))
        fail("whole numbers round-trip", input,
             std::to_string(n) + " -> " + text + " -> " + show(numericReading(text)));
}

// Number text is a fixed point: the text of a value reads back as a value with the same text.
void checkTextIsStable(double value, std::string_view input) {
    const std::string text = numberText(value);
    if (text.empty()) fail("number text is never empty", input, show(value));
    const std::string again = numberText(numericReading(text));
    if (again != text)
        fail("number text reads back to itself", input, show(value) + " -> " + text + " -> " + again);
}

std::int64_t wholeFromBytes(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    const auto span = static_cast<std::uint64_t>(2 * kWholeBound - 1);
    return static_cast<std::int64_t>(bits % span) - (kWholeBound - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = numericReading(text);
    checkBlanks(text, value);
    checkTextIsStable(value, text);
    if (std::isfinite(value) && std::fabs(value) < static_cast<double>(kWholeBound) &&
        value == std::trunc(value))
        checkWholeRoundTrip(static_cast<std::int64_t>(value), text);
    checkWholeRoundTrip(wholeFromBytes(data, size), text);
    return 0;
}
