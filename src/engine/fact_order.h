// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which a lesson brings in new basic facts: by strategy groups, in an order a parent can
// change. Addition: +0 and +1, doubles, near doubles, make ten, the rest. Multiplication: x0, x1, x2, x5,
// x10, then x9, x3, x4, the squares, the rest. A subtraction comes in the place of the addition it undoes
// (13-6 with 6+7), a division in the place of its multiplication (56/7 with 7X8).
//
// A fact belongs to the first group of the order that takes it: 2X5 is taught with x2 when x2 comes
// before x5. Within a group the facts with the smaller numbers come first, a fact beside its turnaround.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/basic_facts.h"

namespace mathdrill {

enum class StrategyGroup {
    // Addition (and the subtractions undoing it).
    PlusZeroOrOne,
    Doubles,
    NearDoubles,
    MakeTen,
    AdditionRest,
    // Multiplication (and the divisions undoing it).
    TimesZero,
    TimesOne,
    TimesTwo,
    TimesFive,
    TimesTen,
    TimesNine,
    TimesThree,
    TimesFour,
    Squares,
    MultiplicationRest,
};

// The groups of an operation's family, in their default order.
std::vector<StrategyGroup> defaultGroupOrder(DrillOperation operation);

// Whether the group takes the fact (a subtraction or division by its inverse fact).
bool groupTakes(StrategyGroup group, const BasicFact& fact);

// A short name for keeping an order in a text ("doubles", "times9"), and back.
std::string_view groupKey(StrategyGroup group);
std::optional<StrategyGroup> groupFromKey(std::string_view key);

// The groups of a family in the order given, each once, the family's groups missing from it appended in
// their default order; groups of the other family are dropped.
std::vector<StrategyGroup> completeGroupOrder(DrillOperation operation, std::span<const StrategyGroup> order);

// Every fact of the operation in teaching order.
std::vector<BasicFact> newFactOrder(DrillOperation operation, std::span<const StrategyGroup> order);

// The addition a subtraction undoes, the multiplication a division undoes; the fact itself otherwise.
BasicFact inverseFact(const BasicFact& fact);

}  // namespace mathdrill
