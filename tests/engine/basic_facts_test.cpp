// SPDX-License-Identifier: GPL-3.0-or-later
// The basic facts: which questions are facts and which fact each is, read from the texts the engine draws,
// and the grids' places.

#include "engine/basic_facts.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/chained_kinds.h"
#include "engine/drills.h"
#include "engine/practice_plan.h"
#include "support/question_value.h"

namespace mathdrill {
namespace {

// These are short names for the four operations used in the tables below.
constexpr DrillOperation kAdd = DrillOperation::Addition;
constexpr DrillOperation kSub = DrillOperation::Subtraction;
constexpr DrillOperation kMul = DrillOperation::Multiplication;
constexpr DrillOperation kDiv = DrillOperation::Division;

// A nullopt fact means the text must not be read as a basic fact.
struct ReadingRow {
    const char* text;
    std::optional<BasicFact> fact;
};

// For + and X a fact is the two operands. For - it is the number taken away and the difference,
// and for / it is the divisor and the quotient. So 13-6= gives {Sub, 6, 7}. The limits are 0–10
// for both numbers of + and -, 0–12 for X, and a divisor of 1–12 with a quotient of 0–12 for /.
TEST(BasicFactReadingTest, ReadsTheFactsOfTheBasicTablesAndNothingElse) {
    const ReadingRow rows[] = {
        // the four operations as the drills and the plan write them
        {"3+4=", BasicFact{kAdd, 3, 4}},
        {"13-6=", BasicFact{kSub, 6, 7}},  // the number taken away, then the difference
        {"7X8=", BasicFact{kMul, 7, 8}},
        {"56/7=", BasicFact{kDiv, 7, 8}},  // the divisor, then the quotient
        // the edges of the tables
        {"0+0=", BasicFact{kAdd, 0, 0}},
        {"10+10=", BasicFact{kAdd, 10, 10}},
        {"20-10=", BasicFact{kSub, 10, 10}},
        {"10-0=", BasicFact{kSub, 0, 10}},
        {"0-0=", BasicFact{kSub, 0, 0}},
        {"0X12=", BasicFact{kMul, 0, 12}},
        {"12X12=", BasicFact{kMul, 12, 12}},
        {"0/1=", BasicFact{kDiv, 1, 0}},
        {"144/12=", BasicFact{kDiv, 12, 12}},
        {"12/1=", BasicFact{kDiv, 1, 12}},
        // printed signs, a lower-case x, blanks, no equals sign
        {"7\u00D78=", BasicFact{kMul, 7, 8}},
        {"7x8=", BasicFact{kMul, 7, 8}},
        {"56\u00F77=", BasicFact{kDiv, 7, 8}},
        {"13\u22126=", BasicFact{kSub, 6, 7}},
        {" 7 X 8 = ", BasicFact{kMul, 7, 8}},
        {"3+4", BasicFact{kAdd, 3, 4}},
        // beyond the tables
        {"11+0=", std::nullopt},
        {"0+11=", std::nullopt},
        {"21-10=", std::nullopt},  // 10 + 11
        {"21-11=", std::nullopt},
        {"5-6=", std::nullopt},  // below nought
        {"13X1=", std::nullopt},
        {"1X13=", std::nullopt},
        {"156/12=", std::nullopt},  // quotient 13
        {"13/13=", std::nullopt},   // divisor 13
        {"7/2=", std::nullopt},     // not exact
        {"0/0=", std::nullopt},
        {"5/0=", std::nullopt},
        // not two-operand questions of whole numbers as the game writes them
        {"2+3+4=", std::nullopt},
        {"2X3+4=", std::nullopt},
        {"(2+3)X4=", std::nullopt},
        {"(2+3)=", std::nullopt},
        {"-3+4=", std::nullopt},
        {"3+-4=", std::nullopt},
        {"3.5+4=", std::nullopt},
        {"03+4=", std::nullopt},
        {"7*8=", std::nullopt},
        {"3+4==", std::nullopt},
        {"3+4=7", std::nullopt},
        {"3+", std::nullopt},
        {"+4=", std::nullopt},
        {"34=", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999X1=", std::nullopt},
    };
    // SCOPED_TRACE adds the row's text to any failure, since the rows have no other identifier.
    for (const ReadingRow& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(basicFactOf(row.text), row.fact);
    }
}

// The grid sizes are 11 × 11 for + and -, 13 × 13 for X, and 12 divisors × 13 quotients = 156 for
// /. Each index must map to a fact whose index, parsed text and answer all round-trip. Collecting
// the texts in a set shows that no two facts share a question.
TEST(BasicFactGridTest, EveryFactHasOnePlaceAndItsQuestionReadsBackAsIt) {
    const std::tuple<DrillOperation, int> counts[] = {{kAdd, 121}, {kSub, 121}, {kMul, 169}, {kDiv, 156}};
    for (const auto& [operation, count] : counts) {
        EXPECT_EQ(factCount(operation), count);
        std::set<std::string> texts;
        for (int index = 0; index < count; ++index) {
            const BasicFact fact = factAt(operation, index);
            const std::string text = factQuestionText(fact);
            SCOPED_TRACE(text);
            texts.insert(text);
            EXPECT_EQ(factIndex(fact), index);
            EXPECT_EQ(basicFactOf(text), fact);
            // QuestionValue evaluates the text on its own, independently of factAnswer.
            EXPECT_EQ(testing::QuestionValue(text).wholeValue(), factAnswer(fact));
        }
        EXPECT_EQ(texts.size(), static_cast<std::size_t>(count));
    }
}

// An index is (first − firstFrom) × columns + second. So {Mul, 7, 8} gives 7 × 13 + 8 = 99, {Sub,
// 6, 7} gives 6 × 11 + 7 = 73, and {Div, 1, 0} gives 0 because division rows start at 1.
TEST(BasicFactGridTest, RowsAreTheFirstNumberAndColumnsTheSecond) {
    const FactGrid division = factGrid(kDiv);
    EXPECT_EQ(division.firstFrom, 1);  // the divisor: no row 0
    EXPECT_EQ(division.columns(), 13);
    EXPECT_EQ(factIndex({kDiv, 1, 0}), 0);
    EXPECT_EQ(factIndex({kMul, 7, 8}), 7 * 13 + 8);
    EXPECT_EQ(factIndex({kSub, 6, 7}), 6 * 11 + 7);
}

// What a drawn question is, by the test's own reading: its operation, the numbers either side of its sign
// and its answer as the engine keeps it. The fact is then (left, right) for + and X, and (right, answer)
// for - and /.
struct DrawnQuestion {
    DrillOperation operation;
    long long left;
    long long right;
    // This is the engine's own answer, so the difference or quotient is not recomputed from the
    // text.
    long long answer;
};

// Only accepts digits, one sign and a final "=" with no blanks, which is how the drills write
// questions. On a mismatch the expectation fails and all numbers come back as -1, which
// expectedFact rejects.
DrawnQuestion readDrawn(const std::string& text, long long answer) {
    static const std::regex form(R"(^(\d+)([+\-X/])(\d+)=$)");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, form)) << text;
    if (m.empty()) return {kAdd, -1, -1, -1};
    const char sign = m[2].str()[0];
    // The regex allows only four signs, so anything other than +, - or X is /.
    const DrillOperation operation = sign == '+' ? kAdd : sign == '-' ? kSub : sign == 'X' ? kMul : kDiv;
    return {operation, std::stoll(m[1]), std::stoll(m[3]), answer};
}

// An independent check on basicFactOf, using the same table limits. For 56/7= with answer 8 it
// gives first 7, second 8. For 21-10= with answer 11 the second number exceeds 10, so the result
// is nullopt.
std::optional<BasicFact> expectedFact(const DrawnQuestion& q) {
    const int top = q.operation == kAdd || q.operation == kSub ? 10 : 12;
    const bool added = q.operation == kAdd || q.operation == kMul;
    const long long first = added ? q.left : q.right;
    const long long second = added ? q.right : q.answer;
    const long long smallestFirst = q.operation == kDiv ? 1 : 0;
    // The first number of a division, the divisor, must be at least 1. The other operations allow
    // 0.
    if (first < smallestFirst || first > top || second < 0 || second > top) return std::nullopt;
    return BasicFact{q.operation, static_cast<int>(first), static_cast<int>(second)};
}

// paper is passed straight to buildDrill as its second argument.
struct DrawRow {
    QuestionKind kind;
    int limit;
    Level level;
    bool paper;
};

// Each row makes 20000 draws from a seed built from the kind number and the limit, so runs repeat
// exactly. Every drawn text must be read exactly as the independent check predicts.
TEST(BasicFactReadingTest, EveryDrawnDrillQuestionIsReadAsItsFact) {
    const DrawRow rows[] = {
        {QuestionKind::AdditionSubtraction, 22, Level::Easy, false},
        {QuestionKind::MultiplicationDivision, 30, Level::Easy, false},
        {QuestionKind::MultiplicationDivision, 150, Level::Easy, true},
        {QuestionKind::MultiplicationDivision, 40, Level::Hard, false},
        {QuestionKind::FourOperations, 100, Level::Easy, false},
        {QuestionKind::FourOperations, 1000, Level::Hard, true},
    };
    // This set gathers facts from all rows together, for the coverage check after the loop.
    std::set<std::tuple<DrillOperation, int, int>> seen;
    for (const DrawRow& row : rows) {
        OperandStore store;
        RandomSource rng(number(row.kind) * 7919 + row.limit);
        QuestionContext ctx{store, rng, row.limit, row.level};
        int facts = 0;
        for (int i = 0; i < 20000; ++i) {
            const std::string text = buildDrill(row.kind, row.paper, ctx);
            // Slot 8 of the store is read as the answer of the question just built.
            const DrawnQuestion q = readDrawn(text, static_cast<long long>(store.read(8)));
            const std::optional<BasicFact> fact = basicFactOf(text);
            ASSERT_EQ(fact, expectedFact(q)) << text;
            if (fact) {
                ++facts;
                seen.insert({fact->operation, fact->first, fact->second});
            }
        }
        // Each row must produce at least one fact; otherwise the comparisons above would only have
        // exercised nullopt.
        EXPECT_GT(facts, 0) << number(row.kind) << " at " << row.limit;
    }
    // At limit 22 the addition drill reaches every addition and subtraction fact of 1 to 10 (it draws no 0).
    for (DrillOperation operation : {kAdd, kSub})
        for (int a = 1; a <= 10; ++a)
            for (int b = 1; b <= 10; ++b)
                EXPECT_TRUE(seen.contains({operation, a, b}))
                    << static_cast<int>(operation) << " " << a << " " << b;
}

// The plan covers tables 2–12 and all four operations, with first numbers 1–12 and second numbers
// 1–13. checkPracticePlan must accept it, and 40000 draws from seed 23 are then checked the same
// way as the drills.
TEST(BasicFactReadingTest, EveryPlannedQuestionOfTheTablesIsReadAsItsFact) {
    PracticePlan plan;
    plan.tables = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    plan.operations = {kAdd, kSub, kMul, kDiv};
    plan.first = {1, 12};
    plan.second = {1, 13};
    const CheckedPlan checked = checkPracticePlan(plan);
    ASSERT_TRUE(checked.usable());
    RandomSource rng(23);
    std::set<std::tuple<DrillOperation, int, int>> seen;
    for (int i = 0; i < 40000; ++i) {
        const PlannedQuestion q = drawPlannedQuestion(checked.plan, rng);
        const std::optional<BasicFact> fact = basicFactOf(q.text);
        // The plan gives its answer as text, which stoll converts for the check.
        ASSERT_EQ(fact, expectedFact(readDrawn(q.text, std::stoll(q.expected)))) << q.text;
        if (fact) seen.insert({fact->operation, fact->first, fact->second});
    }
    // Every times-table and division fact of the tables 2 to 12 with a second number from 1.
    for (DrillOperation operation : {kMul, kDiv})
        for (int table = 2; table <= 12; ++table)
            for (int n = 1; n <= 12; ++n)
                EXPECT_TRUE(seen.contains({operation, table, n}))
                    << static_cast<int>(operation) << " " << table;
}

// Runs each chained kind at both levels, 300 times each, from a seed built from the kind and
// level. Not one resulting text may be read as a basic fact.
TEST(BasicFactReadingTest, NoChainedCalculationIsABasicFact) {
    ChainedKinds kinds;
    for (int n = 1; n <= kChainedKindCount; ++n) {
        for (const Level level : {Level::Easy, Level::Hard}) {
            OperandStore store;
            RandomSource rng(n * 31 + number(level));
            QuestionContext ctx{store, rng, 30, level};
            for (int i = 0; i < 300; ++i) {
                // generate fills the store, and questionText reads the question back from it, so
                // the order of these two calls matters.
                kinds.generate(chainedKind(n), ctx);
                const std::string text = ChainedKinds::questionText(chainedKind(n), store);
                ASSERT_EQ(basicFactOf(text), std::nullopt) << "kind " << n << ": " << text;
            }
        }
    }
}

}  // namespace
}  // namespace mathdrill
