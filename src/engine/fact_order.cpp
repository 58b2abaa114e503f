// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fact_order.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace mathdrill {
namespace {

// Subtraction is grouped with addition, and every other operation with multiplication, so a
// subtraction is ordered by the addition groups and a division by the multiplication ones.
bool isAdditionFamily(DrillOperation operation) {
    return operation == DrillOperation::Addition || operation == DrillOperation::Subtraction;
}

struct GroupName {
    StrategyGroup group;
    std::string_view key;
};
// One row for each of the fifteen groups, read both ways by groupKey and groupFromKey; the keys
// must stay distinct, because groupFromKey returns the first row whose key matches.
constexpr std::array kGroupNames{
    GroupName{StrategyGroup::PlusZeroOrOne, "plus01"},  GroupName{StrategyGroup::Doubles, "doubles"},
    GroupName{StrategyGroup::NearDoubles, "nearDoubles"}, GroupName{StrategyGroup::MakeTen, "makeTen"},
    GroupName{StrategyGroup::AdditionRest, "additionRest"}, GroupName{StrategyGroup::TimesZero, "times0"},
    GroupName{StrategyGroup::TimesOne, "times1"},         GroupName{StrategyGroup::TimesTwo, "times2"},
    GroupName{StrategyGroup::TimesFive, "times5"},        GroupName{StrategyGroup::TimesTen, "times10"},
    GroupName{StrategyGroup::TimesNine, "times9"},        GroupName{StrategyGroup::TimesThree, "times3"},
    GroupName{StrategyGroup::TimesFour, "times4"},        GroupName{StrategyGroup::Squares, "squares"},
    GroupName{StrategyGroup::MultiplicationRest, "multiplicationRest"},
};

// Relies on the enum's order: the five addition groups are declared before TimesZero, so a new
// group has to go on its own family's side of AdditionRest.
bool isAdditionGroup(StrategyGroup group) { return group <= StrategyGroup::AdditionRest; }

bool hasFactor(const BasicFact& fact, int n) { return fact.first == n || fact.second == n; }

}  // namespace

// Any operation outside the addition family gets the multiplication order.
std::vector<StrategyGroup> defaultGroupOrder(DrillOperation operation) {
    if (isAdditionFamily(operation))
        return {StrategyGroup::PlusZeroOrOne, StrategyGroup::Doubles, StrategyGroup::NearDoubles,
                StrategyGroup::MakeTen, StrategyGroup::AdditionRest};
    return {StrategyGroup::TimesZero,  StrategyGroup::TimesOne,  StrategyGroup::TimesTwo,
            StrategyGroup::TimesFive,  StrategyGroup::TimesTen,  StrategyGroup::TimesNine,
            StrategyGroup::TimesThree, StrategyGroup::TimesFour, StrategyGroup::Squares,
            StrategyGroup::MultiplicationRest};
}

// Only the operation changes; first and second are carried over as they stand, so a fact and its
// inverse rank on the same numbers.
BasicFact inverseFact(const BasicFact& fact) {
    switch (fact.operation) {
    case DrillOperation::Subtraction: return {DrillOperation::Addition, fact.first, fact.second};
    case DrillOperation::Division: return {DrillOperation::Multiplication, fact.first, fact.second};
    default: return fact;
    }
}

bool groupTakes(StrategyGroup group, const BasicFact& given) {
    const BasicFact fact = inverseFact(given);
    // A group never takes a fact of the other family, so a multiplication square is not caught by
    // Doubles.
    if (isAdditionGroup(group) != (fact.operation == DrillOperation::Addition)) return false;
    switch (group) {
    // Uses <= 1, so both 0+7 and 1+7 land here.
    case StrategyGroup::PlusZeroOrOne: return fact.first <= 1 || fact.second <= 1;
    case StrategyGroup::Doubles: return fact.first == fact.second;
    // Operands one apart, such as 6+7 or 7+6.
    case StrategyGroup::NearDoubles: return std::abs(fact.first - fact.second) == 1;
    case StrategyGroup::MakeTen: return fact.first + fact.second == 10;
    case StrategyGroup::TimesZero: return hasFactor(fact, 0);
    case StrategyGroup::TimesOne: return hasFactor(fact, 1);
    case StrategyGroup::TimesTwo: return hasFactor(fact, 2);
    case StrategyGroup::TimesFive: return hasFactor(fact, 5);
    case StrategyGroup::TimesTen: return hasFactor(fact, 10);
    case StrategyGroup::TimesNine: return hasFactor(fact, 9);
    case StrategyGroup::TimesThree: return hasFactor(fact, 3);
    case StrategyGroup::TimesFour: return hasFactor(fact, 4);
    // The same test as Doubles; the family check above keeps the two apart.
    case StrategyGroup::Squares: return fact.first == fact.second;
    case StrategyGroup::AdditionRest:
    // The rest groups take every fact of their family, so a fact that no other group in the order
    // takes still gets a place.
    case StrategyGroup::MultiplicationRest: return true;
    }
    // Reached only for a value outside the enumerators listed above.
    return false;
}

std::string_view groupKey(StrategyGroup group) {
    for (const GroupName& name : kGroupNames)
        if (name.group == group) return name.key;
    // An empty view for a group with no row in the table.
    return {};
}

std::optional<StrategyGroup> groupFromKey(std::string_view key) {
    for (const GroupName& name : kGroupNames)
        if (name.key == key) return name.group;
    // Matching is exact, so a key that differs in case or spacing is unknown.
    return std::nullopt;
}

// For example, multiplication with {Doubles, TimesNine, TimesNine} drops Doubles as addition and
// the second TimesNine as a repeat, and then appends x0, x1, x2, x5, x10, x3, x4, the squares and
// the rest.
std::vector<StrategyGroup> completeGroupOrder(DrillOperation operation, std::span<const StrategyGroup> order) {
    const bool addition = isAdditionFamily(operation);
    std::vector<StrategyGroup> complete;
    const auto take = [&](StrategyGroup group) {
        if (isAdditionGroup(group) == addition && std::find(complete.begin(), complete.end(), group) == complete.end())
            complete.push_back(group);
    };
    // The given order goes first, so an earlier place in it wins over the default place.
    for (const StrategyGroup group : order) take(group);
    for (const StrategyGroup group : defaultGroupOrder(operation)) take(group);
    return complete;
}

std::vector<BasicFact> newFactOrder(DrillOperation operation, std::span<const StrategyGroup> order) {
    const std::vector<StrategyGroup> groups = completeGroupOrder(operation, order);
    struct Ranked {
        int group;
        int larger;
        int smaller;
        int first;
        BasicFact fact;
    };
    std::vector<Ranked> ranked;
    const int count = factCount(operation);
    ranked.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const BasicFact fact = factAt(operation, index);
        const BasicFact inverse = inverseFact(fact);
        // The first group in the complete order that takes the fact decides its rank, so with the
        // default addition order 6+7 falls to NearDoubles (index 2) rather than AdditionRest.
        const auto group = std::find_if(groups.begin(), groups.end(),
                                        [&](StrategyGroup g) { return groupTakes(g, fact); });
        // The operands are taken from the inverse, so a subtraction or division sorts with the
        // fact it undoes, and the larger and smaller values together keep a fact next to its
        // turnaround.
        ranked.push_back({static_cast<int>(group - groups.begin()), std::max(inverse.first, inverse.second),
                          std::min(inverse.first, inverse.second), inverse.first, fact});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        // The key is group index, larger, smaller, then first: 3+4 and 4+3 tie until the last
        // field, which puts 3+4 first.
        return std::tie(a.group, a.larger, a.smaller, a.first) < std::tie(b.group, b.larger, b.smaller, b.first);
    });
    std::vector<BasicFact> facts;
    facts.reserve(ranked.size());
    for (const Ranked& r : ranked) facts.push_back(r.fact);
    return facts;
}

}  // namespace mathdrill
