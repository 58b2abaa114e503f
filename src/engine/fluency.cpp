// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fluency.h"

#include <algorithm>
#include <utility>

namespace mathdrill {

namespace {

// Age 9 and above gets 2000 ms, and any younger age gets 3000 ms.
constexpr int kYoungestOlderLearner = 9;
constexpr int kYoungThresholdMs = 3000;
constexpr int kOlderThresholdMs = 2000;

// Of one, three values the middle one, of two their mean.
template <typename Value>
std::optional<int> medianOf(const FactStats& stats, Value value) {
    // Sized for the window of recent answers; only the first recentCount entries are filled and
    // used.
    std::array<int, FactStats::kRecentAttempts> values{};
    const int n = stats.recentCount;
    for (int i = 0; i < n; ++i) values[i] = value(stats.recent[i]);
    // With no recent answers the copy above does nothing and there is no median.
    if (n == 0) return std::nullopt;
    // At most three values: sorted by insertion (std::sort here draws a false bounds warning from GCC 12).
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && values[j - 1] > values[j]; --j) std::swap(values[j - 1], values[j]);
    // With one value it returns that value; with three sorted values it returns the middle one.
    if (n % 2 == 1) return values[n / 2];
    // The sum is done in long long so that two large times cannot overflow, and the division
    // truncates: 1500 and 2001 give 1750.
    return static_cast<int>((static_cast<long long>(values[n / 2 - 1]) + values[n / 2]) / 2);
}

// A number's text split into the digits before and after its point; nothing when it is not a number.
struct NumberDigits {
    // Both parts point into the caller's text and stay valid only as long as it does.
    std::string_view whole;
    std::string_view fraction;
};

// Only spaces are trimmed, and at most one sign is removed, so "+-5" is not a number.
std::optional<NumberDigits> numberDigits(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    // A sign with nothing after it, such as "-", is not a number.
    if (text.empty()) return std::nullopt;
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // Only the first point splits the text; a second point ends up in the fraction and fails the
    // digit check.
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // A lone "." leaves both parts empty and is rejected, while "5." and ".5" are accepted.
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() + fraction.size() == 0) return std::nullopt;
    return NumberDigits{whole, fraction};
}

}  // namespace

int defaultThresholdMs(int age) {
    return age >= kYoungestOlderLearner ? kOlderThresholdMs : kYoungThresholdMs;
}

int recallMs(const FactAttempt& attempt, TypingSpeed typing) {
    // The product is taken in long long before it is subtracted; for example, 1200 ms with 2
    // digits at 300 ms each leaves 600 ms.
    const long long typingMs = static_cast<long long>(attempt.digitsTyped) * typing.msPerDigit;
    return static_cast<int>(std::max(0LL, attempt.responseMs - typingMs));
}

// Answers have to be added in the order they were given: lastDay and the recent window both follow
// that order.
void FactStats::add(const FactAttempt& attempt) {
    ++attempts;
    if (attempt.right) {
        ++right;
        // The first right answer sets the reference day, and any later right answer on a different
        // day sets rightOnTwoDays, which no later answer clears.
        if (!firstDayRight)
            firstDayRight = attempt.day;
        else if (*firstDayRight != attempt.day)
            rightOnTwoDays = true;
    }
    // Updated on every answer, right or wrong, to the day of the last one added, even when an
    // earlier answer had a later day.
    lastDay = attempt.day;
    // Once the window is full, the oldest answer is dropped: [a, b, c] plus d becomes [b, c, d].
    if (recentCount == kRecentAttempts) {
        std::shift_left(recent.begin(), recent.end(), 1);
        recent.back() = attempt;
    } else {
        recent[recentCount++] = attempt;
    }
}

double FactStats::shareRight() const {
    return attempts == 0 ? 0.0 : static_cast<double>(right) / attempts;
}

std::optional<int> FactStats::medianMs() const {
    return medianOf(*this, [](const FactAttempt& a) { return a.responseMs; });
}

std::optional<int> FactStats::medianRecallMs(TypingSpeed typing) const {
    return medianOf(*this, [typing](const FactAttempt& a) { return recallMs(a, typing); });
}

FactStats factStatsOf(std::span<const FactAttempt> history) {
    FactStats stats;
    for (const FactAttempt& attempt : history) stats.add(attempt);
    return stats;
}

FactState factState(const FactStats& stats, int thresholdMs, TypingSpeed typing) {
    // Checked first, so a fact with no answers is never called learning.
    if (stats.attempts == 0) return FactState::NotSeen;
    // The window has to be full and every entry right; two right answers out of two are not
    // enough.
    const bool lastThreeRight =
        stats.recentCount == FactStats::kRecentAttempts &&
        std::all_of(stats.recent.begin(), stats.recent.end(), [](const FactAttempt& a) { return a.right; });
    if (!stats.rightOnTwoDays || !lastThreeRight) return FactState::Learning;
    // The dereference relies on the window holding three answers, which lastThreeRight has already
    // made sure of. For example, recall times of 1800, 2100 and 1900 ms give a median of 1900,
    // which is within 2000 and so fluent.
    return *stats.medianRecallMs(typing) <= thresholdMs ? FactState::Fluent : FactState::Learning;
}

FactState factState(std::span<const FactAttempt> history, int thresholdMs, TypingSpeed typing) {
    return factState(factStatsOf(history), thresholdMs, typing);
}

int digitsCorrect(std::string_view expected, std::string_view given) {
    const std::optional<NumberDigits> want = numberDigits(expected);
    const std::optional<NumberDigits> got = numberDigits(given);
    // If either text is not a number, the score is 0, even when the two texts are equal.
    if (!want || !got) return 0;
    int count = 0;
    // Whole parts from the units leftwards, fractions from the tenths rightwards.
    const std::size_t wholePlaces = std::min(want->whole.size(), got->whole.size());
    // Whole digits are matched from the right: with expected "2.5" and given "12.50", the units 2
    // match and the tenths 5 match, which scores 2.
    for (std::size_t i = 1; i <= wholePlaces; ++i)
        if (want->whole[want->whole.size() - i] == got->whole[got->whole.size() - i]) ++count;
    const std::size_t fractionPlaces = std::min(want->fraction.size(), got->fraction.size());
    for (std::size_t i = 0; i < fractionPlaces; ++i)
        if (want->fraction[i] == got->fraction[i]) ++count;
    return count;
}

int digitCount(std::string_view numberText) {
    const std::optional<NumberDigits> digits = numberDigits(numberText);
    // For example, "-3.25" counts 3 digits.
    return digits ? static_cast<int>(digits->whole.size() + digits->fraction.size()) : 0;
}

double digitsCorrectPerMinute(int digitsCorrectTotal, double seconds) {
    // A time of zero or less gives 0; otherwise, 30 digits in 120 s gives 15 per minute.
    return seconds > 0 ? digitsCorrectTotal * 60.0 / seconds : 0.0;
}

}  // namespace mathdrill
