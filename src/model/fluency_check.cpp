// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/fluency_check.h"

#include <algorithm>

#include "model/game_clock.h"

namespace mathdrill {

namespace {

constexpr int kDayMs = 24 * 60 * 60 * 1000;
constexpr int kOlderBandAge = 9;
constexpr FluencyBand kYoungerBand{14, 31};
constexpr FluencyBand kOlderBand{24, 49};

// A whole number 0 <= n < count from the source.
int drawBelow(RandomSource& rng, int count) {
    // The remainder of one 64-bit draw; count must be positive, and then 0 <= result < count
    // holds.
    return static_cast<int>(rng.next64() % static_cast<std::uint64_t>(count));
}

}  // namespace

int msBetween(QTime from, QTime to) {
    const int ms = from.msecsTo(to);
    // A negative span means the later time is past midnight: 23:59:59 to 00:00:01 gives -86398000,
    // and adding a day gives 2000.
    return ms < 0 ? ms + kDayMs : ms;
}

FluencyCheck::FluencyCheck(DrillOperation operation, int seconds, const GameClock& clock, std::uint64_t seed)
    : operation_(operation),
      seconds_(seconds),
      clock_(clock),
      rng_(seed),
      day_(clock.today()),
      started_(clock.timeOfDay()) {
    drawFact();
}

void FluencyCheck::drawFact() {
    // One place fewer than the grid when a fact was asked: the places from the last one on move up by one,
    // so that the same fact never comes twice in a row and every other is as likely.
    const int count = factCount(operation_);
    int index = drawBelow(rng_, lastIndex_ ? count - 1 : count);
    // For a grid of 10 with last index 3, draws 0 to 8 map to 0, 1, 2, 4, ..., 9.
    if (lastIndex_ && index >= *lastIndex_) ++index;
    lastIndex_ = index;
    fact_ = factAt(operation_, index);
}

std::string FluencyCheck::questionText() const {
    return factQuestionText(fact_);
}

std::string FluencyCheck::expectedText() const {
    return std::to_string(factAnswer(fact_));
}

int FluencyCheck::remainingMs() const {
    if (finished_) return 0;
    // Elapsed time is read from the clock on each call through msBetween, so a check that crosses
    // midnight still counts down; only tick() sets finished_.
    const int elapsed = msBetween(started_, clock_.timeOfDay());
    return std::max(0, seconds_ * 1000 - elapsed);
}

bool FluencyCheck::tick() {
    if (!finished_ && remainingMs() == 0) finished_ = true;
    return finished_;
}

bool FluencyCheck::answer(std::string_view given) {
    // Checking the time first finishes a check that ran out, so a late answer is neither stored
    // nor followed by a new fact.
    if (tick()) return false;
    FluencyAnswer answered;
    answered.fact = fact_;
    answered.given = std::string(given);
    const std::string expected = expectedText();
    answered.digitsCorrect = mathdrill::digitsCorrect(expected, given);
    // Right needs a non-blank answer with every expected digit in place and the same digit count,
    // so a longer answer is never right.
    answered.right = digitCount(given) > 0 && answered.digitsCorrect == digitCount(expected) &&
                     digitCount(given) == digitCount(expected);
    answers_.push_back(std::move(answered));
    drawFact();
    return true;
}

int FluencyCheck::digitsCorrect() const {
    int total = 0;
    for (const FluencyAnswer& a : answers_) total += a.digitsCorrect;
    return total;
}

FluencyCheckRecord FluencyCheck::record() const {
    FluencyCheckRecord record;
    // The end is the start plus the check's length, not the time of the last answer; addMSecs
    // carries it into the next day past midnight.
    record.taken = QDateTime(day_, started_).addMSecs(static_cast<qint64>(seconds_) * 1000);
    record.operation = operation_;
    record.seconds = seconds_;
    record.answered = static_cast<int>(answers_.size());
    // Blank answers count as answered but never as right.
    record.right = static_cast<int>(
        std::count_if(answers_.begin(), answers_.end(), [](const FluencyAnswer& a) { return a.right; }));
    record.digitsCorrect = digitsCorrect();
    return record;
}

TypingWarmUp::TypingWarmUp(const GameClock& clock, std::uint64_t seed) : clock_(clock) {
    RandomSource rng(seed);
    // As many numbers of each length as ten allows (4, 3, 3), in a shuffled order.
    constexpr int kLeast[] = {1, 10, 100};
    for (int i = 0; i < kNumbers; ++i) {
        const int digits = i % 3;
        // i % 3 cycles the length, so ten numbers give four of one digit, three of two and three
        // of three: 1 to 9, 10 to 99 and 100 to 999.
        numbers_.push_back(kLeast[digits] + drawBelow(rng, kLeast[digits] * 9));
    }
    // A Fisher-Yates shuffle from the same seeded source, so one seed always gives one order.
    for (int i = kNumbers - 1; i > 0; --i) std::swap(numbers_[i], numbers_[drawBelow(rng, i + 1)]);
    shown_ = clock_.timeOfDay();
}

void TypingWarmUp::answer(std::string_view typed) {
    if (finished()) return;
    const QTime now = clock_.timeOfDay();
    const std::string wanted = std::to_string(number());
    std::string_view trimmed = typed;
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
    // Spaces around the answer are ignored; the time is divided by the digit count, so 1200 ms for
    // 345 is 400 ms per digit.
    if (trimmed == wanted)
        msPerDigitRight_.push_back(static_cast<double>(msBetween(shown_, now)) /
                                   static_cast<double>(wanted.size()));
    // Position and the next number's start move on whether or not the answer was right; a wrong
    // answer only leaves no timing.
    ++position_;
    shown_ = now;
}

std::optional<int> TypingWarmUp::msPerDigit() const {
    if (msPerDigitRight_.empty()) return std::nullopt;
    std::vector<double> sorted = msPerDigitRight_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // Even counts average the middle two: 300, 400, 500 and 700 give 450; the result is then
    // rounded half up, so 412.5 gives 413.
    const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    return static_cast<int>(median + 0.5);
}

FluencyProfile TypingWarmUp::measuredProfile(FluencyProfile profile) const {
    if (const std::optional<int> ms = msPerDigit()) {
        profile.typing = TypingSpeed::measured(*ms);
        profile.typingMeasured = clock_.today();
    }
    return profile;
}

std::vector<FluencyBand> fluencyBands(std::optional<int> age) {
    if (!age) return {kYoungerBand, kOlderBand};
    return {*age >= kOlderBandAge ? kOlderBand : kYoungerBand};
}

int fluencyGoal(const FluencyProfile& profile) {
    if (profile.goalDigitsPerMinute) return *profile.goalDigitsPerMinute;
    // With no age, front() is the younger band, so the goal is 31.
    return fluencyBands(profile.age).front().most;
}

}  // namespace mathdrill
