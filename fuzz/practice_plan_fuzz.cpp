// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the practice plan: any plan (any tables, operations and spans, as a hand-edited
// settings file or a bug might give) is checked without a crash or undefined behaviour, the check's laws
// hold, and every question of a usable plan is well formed and right. Built and run by scripts/fuzz.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/practice_plan.h"

namespace {

using mathdrill::CheckedPlan;
using mathdrill::checkPracticePlan;
using mathdrill::drawPlannedQuestion;
using mathdrill::DrillOperation;
using mathdrill::NumberSpan;
using mathdrill::PlannedQuestion;
using mathdrill::PracticePlan;
using mathdrill::RandomSource;

// Each usable plan is tested by drawing this many questions from one generator.
constexpr int kQuestionsPerPlan = 64;

// Operations are printed as their int values, so values that name no operation still show in a
// failure report.
std::string show(const PracticePlan& plan) {
    std::string text = "tables";
    for (int t : plan.tables) text += " " + std::to_string(t);
    text += "; operations";
    for (DrillOperation op : plan.operations) text += " " + std::to_string(static_cast<int>(op));
    text += "; first " + std::to_string(plan.first.from) + ".." + std::to_string(plan.first.to);
    text += "; second " + std::to_string(plan.second.from) + ".." + std::to_string(plan.second.to);
    return text;
}

// Aborting makes libFuzzer keep the input that broke the law, after the law, the plan and the
// detail are printed.
[[noreturn]] void fail(const char* law, const PracticePlan& plan, const std::string& detail) {
    std::fprintf(stderr, "law broken: %s\nplan: %s\n%s\n", law, show(plan).c_str(), detail.c_str());
    std::abort();
}

// The input read as the parts of a plan; missing bytes read as zero.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Past the end it returns 0 without moving on, so a short input gives zero for every later
    // part of the plan.
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Big-endian: bytes 01 02 03 04 give 0x01020304, and a high first byte gives a negative
    // number.
    std::int32_t int32() {
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n = n << 8 | byte();
        return static_cast<std::int32_t>(n);
    }
    // Mostly numbers near the ranges, sometimes anything at all.
    int number() {
        // One kind byte in four (kind % 4 == 0) gives any 32-bit value; the others give two bytes
        // read as a signed 16-bit value, from -32768 to 32767.
        const std::uint8_t kind = byte();
        if (kind % 4 == 0) return int32();
        return static_cast<int>(static_cast<std::int16_t>(byte() << 8 | byte()));
    }
    // Eight bytes, big-endian; all zeros once the input has run out.
    std::uint64_t seed() {
        std::uint64_t n = 0;
        for (int i = 0; i < 8; ++i) n = n << 8 | byte();
        return n;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Both ends count: a span 3..3 holds only 3.
bool within(int n, NumberSpan span) {
    return n >= span.from && n <= span.to;
}

bool spanIsKept(NumberSpan span) {
    return span.from >= PracticePlan::kSmallestNumber && span.to <= PracticePlan::kLargestNumber &&
           span.from <= span.to;
}

// A whole number written in digits, at most 7 of them (the largest answer is 12 x 1000).
bool readNumber(const std::string& text, std::size_t& at, long long& n) {
    // Up to eight digits are read, so an eighth digit fails the length test rather than being left
    // for the next read. A leading zero is refused except for "0" itself: "12X3=" reads 12 and
    // stops at 'X' with at = 2, while "07" fails.
    const std::size_t start = at;
    n = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 8)
        n = n * 10 + (text[at++] - '0');
    return at > start && at - start <= 7 && (at - start == 1 || text[start] != '0');
}

void checkQuestion(const PracticePlan& plan, const PlannedQuestion& q) {
    std::size_t at = 0;
    long long a = 0;
    long long b = 0;
    long long expected = 0;
    const std::string detail = q.text + " " + q.expected;
    if (!readNumber(q.text, at, a) || at >= q.text.size())
        fail("a question is number sign number =", plan, detail);
    const char sign = q.text[at++];
    // at + 1 == size together with the '=' test means the text ends at '=', with nothing after it.
    if (!readNumber(q.text, at, b) || at + 1 != q.text.size() || q.text[at] != '=')
        fail("a question is number sign number =", plan, detail);
    std::size_t e = 0;
    if (!readNumber(q.expected, e, expected) || e != q.expected.size())
        fail("the answer is a whole number", plan, detail);
    const auto has = [&](DrillOperation op) {
        return std::find(plan.operations.begin(), plan.operations.end(), op) != plan.operations.end();
    };
    const auto isTable = [&](long long t) {
        return std::find(plan.tables.begin(), plan.tables.end(), t) != plan.tables.end();
    };
    bool right = false;
    switch (sign) {
        case '+':
            right = has(DrillOperation::Addition) && within(a, plan.first) && within(b, plan.second) &&
                    expected == a + b;
            break;
        // The subtrahend comes from the first span and the difference from the second. For "9-4="
        // with answer 5: 4 must lie in first, 5 in second, and 9 == 4 + 5.
        case '-':
            right = has(DrillOperation::Subtraction) && within(b, plan.first) &&
                    within(expected, plan.second) && a == b + expected;
            break;
        // The first number must be a kept table. For "7X8=": 7 is a table, 8 lies in second, and
        // the answer is 56.
        case 'X':
            right = has(DrillOperation::Multiplication) && isTable(a) && within(b, plan.second) &&
                    expected == a * b;
            break;
        // The divisor must be a table and the quotient must lie in the second span, so the
        // division always comes out exact.
        case '/':
            right = has(DrillOperation::Division) && isTable(b) && within(expected, plan.second) &&
                    a == b * expected;
            break;
        // Any other character leaves right false, so the question fails.
        default:
            break;
    }
    if (!right) fail("a question is of the plan and its answer is right", plan, detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    PracticePlan plan;
    // Up to 15 tables. When a byte % 3 == 0 the table comes from number(); otherwise it is 0 to
    // 15, so duplicates and values out of range are common.
    const int tableCount = in.byte() % 16;
    for (int i = 0; i < tableCount; ++i)
        plan.tables.push_back(in.byte() % 3 == 0 ? in.number() : in.byte() % 16);
    // Up to 7 operations, with repeats allowed.
    const int operationCount = in.byte() % 8;
    // Any int is a value of the operation type; those that name no operation must be left out.
    for (int i = 0; i < operationCount; ++i)
        plan.operations.push_back(static_cast<DrillOperation>(in.byte() % 7 - 1));
    // A braced list is evaluated left to right, so from is read before to.
    plan.first = {in.number(), in.number()};
    plan.second = {in.number(), in.number()};
    const std::uint64_t seed = in.seed();

    const CheckedPlan checked = checkPracticePlan(plan);
    const PracticePlan& kept = checked.plan;
    // Sorted with no equal neighbours means the tables strictly ascend.
    if (!std::is_sorted(kept.tables.begin(), kept.tables.end()) ||
        std::adjacent_find(kept.tables.begin(), kept.tables.end()) != kept.tables.end())
        fail("tables are kept once each, in order", plan, show(kept));
    for (int t : kept.tables)
        if (t < PracticePlan::kSmallestTable || t > PracticePlan::kLargestTable)
            fail("only tables from 2 to 12 are kept", plan, show(kept));
    for (std::size_t i = 0; i < kept.operations.size(); ++i) {
        const int op = static_cast<int>(kept.operations[i]);
        // The values must strictly ascend within 1..4, which rules out repeats and values that
        // name no operation.
        if (op < 1 || op > 4 || (i > 0 && op <= static_cast<int>(kept.operations[i - 1])))
            fail("operations are kept once each, in order", plan, show(kept));
    }
    if (!spanIsKept(kept.first) || !spanIsKept(kept.second))
        fail("spans are kept inside 1 to 1000, the right way round", plan, show(kept));
    // This only checks spans: a span the check changed must come with at least one correction.
    if (checked.corrections.empty() && (kept.first != plan.first || kept.second != plan.second))
        fail("a changed span is told", plan, show(kept));
    const bool usesTables =
        std::any_of(kept.operations.begin(), kept.operations.end(), [](DrillOperation op) {
            return op == DrillOperation::Multiplication || op == DrillOperation::Division;
        });
    // A plan is usable exactly when it keeps an operation and, if multiplication or division is
    // kept, at least one table.
    if (checked.usable() != (!kept.operations.empty() && (!usesTables || !kept.tables.empty())))
        fail("a plan is refused exactly when nothing sensible can be asked", plan,
             "refusal " + std::to_string(static_cast<int>(checked.refusal)));

    // Checking again changes nothing.
    const CheckedPlan again = checkPracticePlan(kept);
    if (!(again.plan == kept) || !again.corrections.empty() || again.refusal != checked.refusal)
        fail("the check is idempotent", plan, show(again.plan));

    if (!checked.usable()) return 0;
    // Seeded from the input's last eight plan bytes.
    RandomSource rng(seed);
    // Every drawn question is checked against the kept plan, not the one that was given.
    for (int i = 0; i < kQuestionsPerPlan; ++i) checkQuestion(kept, drawPlannedQuestion(kept, rng));
    return 0;
}
