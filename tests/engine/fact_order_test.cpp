// SPDX-License-Identifier: GPL-3.0-or-later
// The order of new facts: strategy groups in their default order and in one a parent chose, subtraction
// and division in the places of the facts they undo.

#include "engine/fact_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace mathdrill {
namespace {

int placeOf(const std::vector<BasicFact>& order, const BasicFact& fact) {
    return static_cast<int>(std::find(order.begin(), order.end(), fact) - order.begin());
}

TEST(FactOrder, EachOperationsFactsComeOnceEach) {
    for (const DrillOperation operation : {DrillOperation::Addition, DrillOperation::Subtraction,
                                           DrillOperation::Multiplication, DrillOperation::Division}) {
        const auto order = newFactOrder(operation, defaultGroupOrder(operation));
        std::set<int> places;
        for (const BasicFact& fact : order) {
            EXPECT_EQ(fact.operation, operation);
            places.insert(factIndex(fact));
        }
        EXPECT_EQ(static_cast<int>(order.size()), factCount(operation));
        EXPECT_EQ(static_cast<int>(places.size()), factCount(operation));
    }
}

// Each row: a fact taught before another, in the default order.
struct Before {
    BasicFact earlier;
    BasicFact later;
};

TEST(FactOrder, DefaultGroupsComeInTheirOrder) {
    using enum DrillOperation;
    const std::vector<Before> rows{
        {{Addition, 9, 1}, {Addition, 2, 2}},        // +1 before doubles
        {{Addition, 6, 6}, {Addition, 5, 6}},        // doubles before near doubles
        {{Addition, 7, 8}, {Addition, 3, 7}},        // near doubles before make ten
        {{Addition, 2, 8}, {Addition, 2, 4}},        // make ten before the rest
        {{Addition, 3, 4}, {Addition, 4, 3}},        // a fact beside its turnaround, the smaller first
        {{Multiplication, 12, 0}, {Multiplication, 1, 1}},
        {{Multiplication, 7, 1}, {Multiplication, 2, 2}},
        {{Multiplication, 12, 2}, {Multiplication, 5, 3}},
        {{Multiplication, 5, 12}, {Multiplication, 10, 3}},
        {{Multiplication, 10, 11}, {Multiplication, 9, 3}},
        {{Multiplication, 9, 12}, {Multiplication, 3, 4}},
        {{Multiplication, 3, 12}, {Multiplication, 4, 6}},
        {{Multiplication, 4, 12}, {Multiplication, 6, 6}},
        {{Multiplication, 12, 12}, {Multiplication, 6, 7}},
        {{Subtraction, 1, 9}, {Subtraction, 2, 2}},  // 10-1 undoes 1+9 (+1), 4-2 undoes 2+2 (doubles)
        {{Division, 7, 0}, {Division, 1, 5}},        // 0/7 undoes 7X0 (x0), 5/1 undoes 1X5 (x1)
    };
    for (const Before& row : rows) {
        const auto order = newFactOrder(row.earlier.operation, defaultGroupOrder(row.earlier.operation));
        EXPECT_LT(placeOf(order, row.earlier), placeOf(order, row.later))
            << factQuestionText(row.earlier) << " before " << factQuestionText(row.later);
    }
}

TEST(FactOrder, SubtractionAndDivisionFollowTheFactsTheyUndo) {
    for (const auto [operation, inverse] : {std::pair{DrillOperation::Subtraction, DrillOperation::Addition},
                                            std::pair{DrillOperation::Division, DrillOperation::Multiplication}}) {
        const auto order = newFactOrder(operation, defaultGroupOrder(operation));
        const auto inverseOrder = newFactOrder(inverse, defaultGroupOrder(inverse));
        std::vector<BasicFact> undone;
        for (const BasicFact& fact : order) undone.push_back(inverseFact(fact));
        // Division has no divisor 0: its order is multiplication's without the facts 0 X n.
        std::vector<BasicFact> expected = inverseOrder;
        std::erase_if(expected, [&](const BasicFact& fact) { return fact.first == 0 && operation == DrillOperation::Division; });
        EXPECT_EQ(undone, expected);
    }
}

TEST(FactOrder, AParentsOrderTeachesItsFirstGroupFirst) {
    const std::vector<StrategyGroup> mine{StrategyGroup::Squares, StrategyGroup::TimesNine};
    const auto order = newFactOrder(DrillOperation::Multiplication, mine);
    // The squares first (0X0 too: the square comes before x0 now), then x9, then the default order.
    EXPECT_EQ(order.front(), (BasicFact{DrillOperation::Multiplication, 0, 0}));
    EXPECT_LT(placeOf(order, {DrillOperation::Multiplication, 12, 12}), placeOf(order, {DrillOperation::Multiplication, 9, 1}));
    EXPECT_LT(placeOf(order, {DrillOperation::Multiplication, 9, 1}), placeOf(order, {DrillOperation::Multiplication, 0, 1}));
    EXPECT_EQ(completeGroupOrder(DrillOperation::Multiplication, mine).size(),
              defaultGroupOrder(DrillOperation::Multiplication).size());
}

TEST(FactOrder, GroupKeysReadBackAndAnOtherFamilysGroupIsDropped) {
    for (const DrillOperation operation : {DrillOperation::Addition, DrillOperation::Multiplication})
        for (const StrategyGroup group : defaultGroupOrder(operation))
            EXPECT_EQ(groupFromKey(groupKey(group)), group);
    EXPECT_EQ(groupFromKey("nonsense"), std::nullopt);
    const std::vector<StrategyGroup> mixed{StrategyGroup::TimesNine, StrategyGroup::MakeTen};
    EXPECT_EQ(completeGroupOrder(DrillOperation::Addition, mixed).front(), StrategyGroup::MakeTen);
}

}  // namespace
}  // namespace mathdrill
