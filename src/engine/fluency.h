#pragma once
// Fluency: whether a learner knows a basic fact by heart (right, and fast enough to be recalled rather
// than counted), and the digits-correct score of a timed fluency check.
//
// A fact is fluent when it was answered right on at least two different days, its last three answers were
// right, and the median of their recall times is at most the learner's threshold. The recall time of an
// answer is its response time less the time the learner needs to type its digits (never below 0). A miss,
// or a median above the threshold, takes a fluent fact back to learning; a fact never answered is not
// seen.

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace mathdrill {

enum class FactState { NotSeen, Learning, Fluent };

// One answer to a fact.
struct FactAttempt {
    int day = 0;  // the date as a day number (days since any fixed day)
    bool right = false;
    int responseMs = 0;   // from the question shown to the answer given
    int digitsTyped = 0;  // the digits of the answer given
};

// The threshold of a learner of this age: 3 s up to 8 years, 2 s from 9.
int defaultThresholdMs(int age);

// How long a learner takes to type one digit. Where it has not been measured, the default is 300 ms a
// digit: a child's quick key press, on the low side on purpose, so that a slow typist's counting is never
// taken for recall (a default too small keeps a fact learning a little longer, no more).
struct TypingSpeed {
    static constexpr int kDefaultMsPerDigit = 300;

    int msPerDigit = kDefaultMsPerDigit;
    bool isDefault = true;  // no measurement yet: say so where the figures are shown

    static TypingSpeed measured(int msPerDigit) { return {msPerDigit < 0 ? 0 : msPerDigit, false}; }
    static TypingSpeed assumed() { return {}; }
    friend bool operator==(const TypingSpeed&, const TypingSpeed&) = default;
};

// The response time less the typing time of the digits typed, at least 0.
int recallMs(const FactAttempt& attempt, TypingSpeed typing);

// What is kept of a fact's answers: enough to tell its state and to describe it, however long the history.
// add() takes the answers in the order they were given.
struct FactStats {
    static constexpr int kRecentAttempts = 3;

    int attempts = 0;
    int right = 0;
    // Two days right, told exactly in any order of days: right also on a day other than the first one.
    std::optional<int> firstDayRight;  // the day of the first right answer
    bool rightOnTwoDays = false;
    std::optional<int> lastDay;  // the day of the last answer
    // The last answers, oldest first: the first `recentCount` entries.
    std::array<FactAttempt, kRecentAttempts> recent{};
    int recentCount = 0;

    void add(const FactAttempt& attempt);

    // right / attempts, 0 before any answer.
    double shareRight() const;
    // The median response time of the last answers (up to three; of two, their mean), nothing before any
    // answer.
    std::optional<int> medianMs() const;
    // The same of their recall times.
    std::optional<int> medianRecallMs(TypingSpeed typing) const;
};

FactStats factStatsOf(std::span<const FactAttempt> history);

FactState factState(const FactStats& stats, int thresholdMs, TypingSpeed typing);
FactState factState(std::span<const FactAttempt> history, int thresholdMs, TypingSpeed typing);

// The digits of a given answer in their right places, by the usual rule of curriculum-based measurement:
// the digits are set under those of the expected answer by place value (units under units, tenths under
// tenths) and each one equal to the expected digit in its place counts, in a wrong answer too: expected 56
// given 54 scores 1, expected 108 given 18 scores 1 (the 8), expected 72 given 27 scores 0. A sign is not a
// digit and is not compared. A blank answer, or one that is not a number (digits with at most one point,
// an optional sign in front, blanks around), scores 0.
int digitsCorrect(std::string_view expected, std::string_view given);

// The digits of a number's text (its sign and point are not digits); 0 for a text that is not a number.
int digitCount(std::string_view numberText);

// A check's score: the digits correct in the time, per minute; 0 for no time.
double digitsCorrectPerMinute(int digitsCorrectTotal, double seconds);

}  // namespace mathdrill
