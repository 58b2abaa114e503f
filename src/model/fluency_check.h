// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fluency check and its typing warm-up, as plain objects on the game clock.
//
// FluencyCheck: a minute (or two) of mixed basic facts of one operation, one at a time, drawn from a seeded
// source and never the same fact twice in a row; each answer scored by the digits in their right places
// (digitsCorrect). Answers given after the time is up count for nothing. Its result is a
// FluencyCheckRecord.
//
// TypingWarmUp: "type the number you see", ten numbers of one to three digits; the learner's typing speed
// is the median, over the numbers typed right, of the time to answer divided by the number's digits.
//
// The window drives both: it shows what they ask, hands them what was typed, and asks the check on each
// tick of its timer whether the time is up.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/basic_facts.h"
#include "engine/random_source.h"
#include "model/game_settings.h"
#include "model/progress_store.h"

namespace mathdrill {

class GameClock;

// Milliseconds from one time of day to a later one, across midnight too.
int msBetween(QTime from, QTime to);

// One answer of a check: the fact, what was typed and what it scored.
struct FluencyAnswer {
    BasicFact fact;
    std::string given;
    int digitsCorrect = 0;
    bool right = false;
};

class FluencyCheck {
public:
    static constexpr int kShortSeconds = 60;
    static constexpr int kLongSeconds = 120;

    // A check of `seconds` (kShortSeconds or kLongSeconds), started at once: its first fact is drawn and
    // its time runs from the clock's time of day now.
    FluencyCheck(DrillOperation operation, int seconds, const GameClock& clock, std::uint64_t seed);

    DrillOperation operation() const { return operation_; }
    int seconds() const { return seconds_; }
    // The fact asked now, its question as the drills write it ("7X8=") and its answer's text.
    const BasicFact& fact() const { return fact_; }
    std::string questionText() const;
    std::string expectedText() const;

    // The time left, in ms (0 once the time is up); finished once it is up.
    int remainingMs() const;
    bool finished() const { return finished_; }
    // Ends the check when its time is up; true when it is over.
    bool tick();

    // The answer typed to the fact asked now (blank: the fact skipped, scoring 0). Counted only while time
    // is left; then the next fact comes. False when the time was already up (the check is over now).
    bool answer(std::string_view given);

    const std::vector<FluencyAnswer>& answers() const { return answers_; }
    int digitsCorrect() const;
    // What is kept: the end (the clock's date and the start plus the check's time), the operation, the
    // time, the answers, the right ones and the digits correct.
    FluencyCheckRecord record() const;

private:
    void drawFact();

    DrillOperation operation_;
    int seconds_;
    const GameClock& clock_;
    RandomSource rng_;
    QDate day_;
    QTime started_;
    BasicFact fact_;
    std::optional<int> lastIndex_;
    bool finished_ = false;
    std::vector<FluencyAnswer> answers_;
};

class TypingWarmUp {
public:
    static constexpr int kNumbers = 10;

    TypingWarmUp(const GameClock& clock, std::uint64_t seed);

    // The number to type now; its time runs from when it was shown.
    int number() const { return numbers_[static_cast<std::size_t>(position_)]; }
    int position() const { return position_; }  // 0 to kNumbers - 1 while it runs
    bool finished() const { return position_ >= kNumbers; }
    const std::vector<int>& numbers() const { return numbers_; }

    // The current number was typed (Enter): timed and marked, then the next number is shown.
    void answer(std::string_view typed);

    // The median time per digit of the numbers typed right; nothing when none was typed right.
    std::optional<int> msPerDigit() const;
    // The profile with the speed measured today, or as it was when nothing was typed right.
    FluencyProfile measuredProfile(FluencyProfile profile) const;

private:
    const GameClock& clock_;
    std::vector<int> numbers_;
    int position_ = 0;
    QTime shown_;
    std::vector<double> msPerDigitRight_;
};

// The usual instructional range of digits correct per minute for an age: 14 to 31 for ages 7 to 9, 24 to
// 49 for ages 9 to 11. An age below 9 takes the first, from 9 the second (the age the fluency threshold
// changes at); no age set: both.
struct FluencyBand {
    int least = 0;
    int most = 0;
    friend bool operator==(const FluencyBand&, const FluencyBand&) = default;
};
std::vector<FluencyBand> fluencyBands(std::optional<int> age);
// The learner's goal: the parent's when set, else the top of the age's range (with no age, of the
// younger range).
int fluencyGoal(const FluencyProfile& profile);

}  // namespace mathdrill
