// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PracticePlan: the practice a parent picks for a learner: which times tables, which operations and how
// large the numbers are. Foundation Practising then asks only questions of the plan, written as the
// drills write theirs (23+41=, 64-23=, 7X9=, 63/7=). Subtraction and division are built backwards from
// an addition and a multiplication, so every answer is a positive whole number.

#include <string>
#include <vector>

#include "engine/drills.h"
#include "engine/random_source.h"

namespace mathdrill {

// A closed span of whole numbers, from `from` to `to`.
struct NumberSpan {
    int from = 1;
    int to = 10;
    friend bool operator==(const NumberSpan&, const NumberSpan&) = default;
};

struct PracticePlan {
    static constexpr int kSmallestTable = 2;
    static constexpr int kLargestTable = 12;
    static constexpr int kSmallestNumber = 1;
    static constexpr int kLargestNumber = 1000;

    std::vector<int> tables;                 // 2 to 12: the first factor of x, the divisor of /
    std::vector<DrillOperation> operations;  // any of the four
    NumberSpan first{1, 10};                 // + : the first addend; - : the number taken away
    NumberSpan second{1, 10};  // + : the second addend; - and / : the answer; x : the other factor

    friend bool operator==(const PracticePlan&, const PracticePlan&) = default;
};

// What the check of a plan has to say: a correction it made or why it refuses the plan. The window
// that shows the plan says each in the learner's words.
enum class PlanMessage {
    None,
    FirstNumberKeptInRange,  // the first number is kept from 1 to 1000
    FirstNumberTurnedRound,  // the first number's range was given backwards
    SecondNumberKeptInRange,
    SecondNumberTurnedRound,
    TablesKeptInRange,  // only the tables from 2 to 12 are kept
    PickAnOperation,    // refusal: no operation chosen
    PickATable,         // refusal: times or division without a table
};

// A plan as checked: corrected where a correction is plain (numbers outside 1 to 1000 are brought inside,
// a span given backwards is turned round, tables outside 2 to 12 and repeats are dropped, operations
// repeat once), refused where nothing sensible can be asked.
struct CheckedPlan {
    PracticePlan plan;
    std::vector<PlanMessage> corrections;  // one per correction, in the order they were made
    PlanMessage refusal = PlanMessage::None;
    bool usable() const { return refusal == PlanMessage::None; }
};

CheckedPlan checkPracticePlan(PracticePlan plan);

struct PlannedQuestion {
    std::string text;      // e.g. "7X9="
    std::string expected;  // number text of the answer, e.g. "63"
};

// One question of a usable plan (checkPracticePlan(plan).usable()): the operation, then the numbers,
// each equally likely.
PlannedQuestion drawPlannedQuestion(const PracticePlan& plan, RandomSource& rng);

}  // namespace mathdrill
