// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/drills.h"

#include <optional>
#include <stdexcept>

#include "engine/drill_product_sampler.h"
#include "engine/random_choice.h"

namespace mathdrill {

namespace {

bool isProduct(DrillOperation op) {
    return op == DrillOperation::Multiplication || op == DrillOperation::Division;
}

// Writes A2 and A3, then the derived slots from the texts just written.
void writeAttempt(DrillOperation op, double first, double second, OperandStore& s) {
    s.write(2, first);
    s.write(3, second);
    const double a2 = s.read(2);
    const double a3 = s.read(3);
    switch (op) {
        case DrillOperation::Addition:
            s.write(8, a2 + a3);
            break;
        case DrillOperation::Subtraction:
            s.write(4, a2 + a3);
            s.write(8, s.read(3));
            break;
        case DrillOperation::Multiplication:
            s.write(8, a2 * a3);
            break;
        case DrillOperation::Division:
            s.write(4, a2 * a3);
            s.write(8, s.read(3));
            break;
    }
}

bool passes(DrillOperation op, bool boundDividend, const OperandStore& s, int limit) {
    bool valid = s.read(8) < limit && s.read(2) > 0 && s.read(3) > 0;
    if (op == DrillOperation::Division && boundDividend) valid = valid && s.read(4) < limit;
    return valid;
}

void runLoop(DrillOperation op, bool boundDividend, QuestionContext& ctx) {
    for (;;) {
        const double first = ctx.halfLimitDraw();
        const double second = isProduct(op) ? ctx.levelDraw() : ctx.halfLimitDraw();
        writeAttempt(op, first, second, ctx.store);
        ctx.reseed();
        if (passes(op, boundDividend, ctx.store, ctx.limit)) return;
    }
}

std::string questionText(DrillOperation op, const OperandStore& s) {
    switch (op) {
        case DrillOperation::Addition:
            return s.text(2) + "+" + s.text(3) + "=";
        case DrillOperation::Subtraction:
            return s.text(4) + "-" + s.text(2) + "=";
        case DrillOperation::Multiplication:
            return s.text(2) + "X" + s.text(3) + "=";
        case DrillOperation::Division:
            return s.text(4) + "/" + s.text(2) + "=";
    }
    return {};
}

// The counts of the hard products at the limit in force, kept for the next question (about 200 at
// L = 10000: building them costs about as much as the rest of the question).
const DrillProductSampler& hardProducts(int limit) {
    thread_local std::optional<DrillProductSampler> kept;
    thread_local int keptLimit = 0;
    if (!kept || keptLimit != limit) {
        kept.emplace(DrawWeights::halfLimit(limit), DrawWeights::halfLimit(limit), limit);
        keptLimit = limit;
    }
    return *kept;
}

void checkLimit(int limit) {
    if (limit < 3) throw std::invalid_argument("number limit too small for the drills");
}

}  // namespace

DrillOperation drillOperationFor(QuestionKind kind, float r) {
    // In double: in single precision 2r + 1 and 4r + 1 round up to 3 and 5 at the largest r.
    const double x = r;
    switch (kind) {
        case QuestionKind::AdditionSubtraction:
            return static_cast<DrillOperation>(static_cast<int>(2 * x + 1));
        case QuestionKind::MultiplicationDivision:
            return static_cast<DrillOperation>(static_cast<int>(2 * x + 1) + 2);
        case QuestionKind::FourOperations:
            return static_cast<DrillOperation>(static_cast<int>(4 * x + 1));
        default:
            throw std::invalid_argument("not a drill kind");
    }
}

DrillOperation drawDrillOperation(QuestionKind kind, RandomSource& rng) {
    if (!isDrill(kind)) throw std::invalid_argument("not a drill kind");
    return drillOperationFor(kind, rng.uniformDraw());
}

std::string buildDrill(QuestionKind kind, bool forPaper, QuestionContext& ctx) {
    checkLimit(ctx.limit);
    const DrillOperation op = drawDrillOperation(kind, ctx.rng);
    const bool boundDividend = !(forPaper && kind == QuestionKind::MultiplicationDivision);
    const bool productBelowLimit =
        op == DrillOperation::Multiplication || (op == DrillOperation::Division && boundDividend);
    // Hard products pass about 4 (1 + ln(L / 4)) / L of the attempts (one in 280 at L = 10000), so the
    // accepted pair is drawn directly from its law. Everything else passes at least two attempts in five at
    // every limit from 30 on, and the loop itself is exact and cheap there.
    if (productBelowLimit && ctx.level == Level::Hard) {
        RandomChoice choice(ctx.rng);
        const FactorPair pair = hardProducts(ctx.limit).draw(choice);
        writeAttempt(op, static_cast<double>(pair.first), static_cast<double>(pair.second), ctx.store);
        ctx.reseed();  // as the loop does after its accepted attempt
    } else {
        runLoop(op, boundDividend, ctx);
    }
    return questionText(op, ctx.store);
}

std::string buildDrillReference(QuestionKind kind, bool forPaper, QuestionContext& ctx) {
    checkLimit(ctx.limit);
    const DrillOperation op = drawDrillOperation(kind, ctx.rng);
    runLoop(op, !(forPaper && kind == QuestionKind::MultiplicationDivision), ctx);
    return questionText(op, ctx.store);
}

}  // namespace mathdrill
