// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/practice_plan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/numbers.h"

namespace mathdrill {

namespace {

// Only these two operations draw from plan.tables, so only they make an empty table list a reason
// to refuse the plan.
bool usesTables(DrillOperation op) {
    return op == DrillOperation::Multiplication || op == DrillOperation::Division;
}

// Brings a span inside 1 to 1000 and the right way round, saying what changed.
NumberSpan correctedSpan(NumberSpan span, PlanMessage keptInRange, PlanMessage turnedRound,
                         std::vector<PlanMessage>& corrections) {
    const auto clamp = [](int n) {
        return std::clamp(n, PracticePlan::kSmallestNumber, PracticePlan::kLargestNumber);
    };
    // Both ends are clamped together and reported once, so {0, 2000} becomes {1, 1000} with a
    // single kept-in-range message.
    if (clamp(span.from) != span.from || clamp(span.to) != span.to) {
        span = {clamp(span.from), clamp(span.to)};
        corrections.push_back(keptInRange);
    }
    // Turning round runs after clamping, so {1500, 5} becomes {1000, 5} and then {5, 1000}, and
    // both messages are added in that order.
    if (span.from > span.to) {
        std::swap(span.from, span.to);
        corrections.push_back(turnedRound);
    }
    return span;
}

// A whole number from the span, each equally likely.
int drawFrom(NumberSpan span, RandomSource& rng) {
    // The span is already turned round, so count is at least 1; for example, {3, 7} gives 5.
    const int count = span.to - span.from + 1;
    // With r = 0.5 and span {3, 7}, floor(2.5) = 2 gives 5; the min keeps the offset at most count
    // - 1.
    const int offset = static_cast<int>(std::floor(static_cast<double>(rng.uniformDraw()) * count));
    return span.from + std::min(offset, count - 1);
}

template <class T>
const T& drawOne(const std::vector<T>& items, RandomSource& rng) {
    // The list must not be empty; a usable plan guarantees this for operations and, whenever times
    // or division can be drawn, for tables.
    const auto index = static_cast<std::size_t>(static_cast<double>(rng.uniformDraw()) * items.size());
    return items[std::min(index, items.size() - 1)];
}

// Every operand and answer is written through numberText, so question texts match the number texts
// used elsewhere.
std::string text(long long n) {
    return numberText(static_cast<double>(n));
}

}  // namespace

CheckedPlan checkPracticePlan(PracticePlan plan) {
    CheckedPlan checked;
    std::vector<PlanMessage>& corrections = checked.corrections;

    std::vector<int> tables;
    // Out-of-range tables are dropped and reported once; repeats are removed below with no
    // message, so {3, 3, 15} gives one message and {3}.
    for (int t : plan.tables)
        if (t >= PracticePlan::kSmallestTable && t <= PracticePlan::kLargestTable) tables.push_back(t);
    if (tables.size() != plan.tables.size()) corrections.push_back(PlanMessage::TablesKeptInRange);
    std::sort(tables.begin(), tables.end());
    tables.erase(std::unique(tables.begin(), tables.end()), tables.end());
    plan.tables = std::move(tables);

    std::vector<DrillOperation> operations;
    // Operations are rebuilt in this fixed order, which drops repeats: {Division, Addition,
    // Division} becomes {Addition, Division}, so drawOne gives each operation equal chance.
    for (DrillOperation op : {DrillOperation::Addition, DrillOperation::Subtraction,
                              DrillOperation::Multiplication, DrillOperation::Division})
        if (std::find(plan.operations.begin(), plan.operations.end(), op) != plan.operations.end())
            operations.push_back(op);
    plan.operations = std::move(operations);

    plan.first = correctedSpan(plan.first, PlanMessage::FirstNumberKeptInRange,
                               PlanMessage::FirstNumberTurnedRound, corrections);
    plan.second = correctedSpan(plan.second, PlanMessage::SecondNumberKeptInRange,
                                PlanMessage::SecondNumberTurnedRound, corrections);

    // The refusal is judged on the corrected plan, and the corrected plan is returned even when it
    // is refused.
    if (plan.operations.empty())
        checked.refusal = PlanMessage::PickAnOperation;
    else if (plan.tables.empty() && std::any_of(plan.operations.begin(), plan.operations.end(), usesTables))
        checked.refusal = PlanMessage::PickATable;
    checked.plan = std::move(plan);
    return checked;
}

// The operation is drawn first and the numbers second, in the order in which each case below takes
// its draws.
PlannedQuestion drawPlannedQuestion(const PracticePlan& plan, RandomSource& rng) {
    const DrillOperation op = drawOne(plan.operations, rng);
    switch (op) {
        case DrillOperation::Addition: {
            const int a = drawFrom(plan.first, rng);
            const int b = drawFrom(plan.second, rng);
            return {text(a) + "+" + text(b) + "=", text(a + b)};
        }
        case DrillOperation::Subtraction: {
            // Built from a sum, as the drills build theirs: (a + b) - a = b.
            const int a = drawFrom(plan.first, rng);
            const int b = drawFrom(plan.second, rng);
            // The minuend is a + b and the answer is b, which is at least 1 because every span
            // starts at 1 or more.
            return {text(a + b) + "-" + text(a) + "=", text(b)};
        }
        case DrillOperation::Multiplication: {
            const int table = drawOne(plan.tables, rng);
            const int n = drawFrom(plan.second, rng);
            // The product is formed in long long, so 12 X 1000 = 12000 is written through the same
            // text path as the factors.
            return {text(table) + "X" + text(n) + "=", text(static_cast<long long>(table) * n)};
        }
        case DrillOperation::Division: {
            // Built from a product, so it is always exact.
            const int table = drawOne(plan.tables, rng);
            const int n = drawFrom(plan.second, rng);
            // The dividend is table * n, so 63/7= comes from table 7 and n = 9 and has answer 9
            // with no remainder.
            return {text(static_cast<long long>(table) * n) + "/" + text(table) + "=", text(n)};
        }
    }
    // This is reached only for a value outside the four operations, and it yields empty question
    // and answer texts.
    return {};
}

}  // namespace mathdrill
