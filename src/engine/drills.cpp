#include "engine/drills.h"

#include <stdexcept>

namespace mathdrill {

bool isDrillKind(int kind) { return kind >= 26 && kind <= 28; }

DrillOperation drillOperationFor(int kind, float r) {
    // In double: in single precision 2r + 1 and 4r + 1 round up to 3 and 5 at the largest r.
    const double x = r;
    switch (kind) {
        case 26: return static_cast<DrillOperation>(static_cast<int>(2 * x + 1));
        case 27: return static_cast<DrillOperation>(static_cast<int>(2 * x + 1) + 2);
        case 28: return static_cast<DrillOperation>(static_cast<int>(4 * x + 1));
        default: throw std::invalid_argument("not a drill kind");
    }
}

DrillOperation drawDrillOperation(int kind, RandomSource& rng) {
    if (!isDrillKind(kind)) throw std::invalid_argument("not a drill kind");
    return drillOperationFor(kind, rng.uniformDraw());
}

std::string buildDrill(int kind, bool forPaper, QuestionContext& ctx) {
    if (ctx.limit < 3) throw std::invalid_argument("number limit too small for the drills");
    OperandStore& s = ctx.store;
    const DrillOperation op = drawDrillOperation(kind, ctx.rng);
    const bool boundDividend = !(forPaper && kind == 27);
    // Each attempt is a handful of cheap steps; even the hard level at the largest limits passes about one
    // attempt in three hundred, so the loop needs no yield.
    for (;;) {
        s.write(2, ctx.halfLimitDraw());
        const bool product = op == DrillOperation::Multiplication || op == DrillOperation::Division;
        s.write(3, product ? ctx.levelDraw() : ctx.halfLimitDraw());
        const double a2 = s.read(2);
        const double a3 = s.read(3);
        switch (op) {
            case DrillOperation::Addition: s.write(8, a2 + a3); break;
            case DrillOperation::Subtraction:
                s.write(4, a2 + a3);
                s.write(8, s.read(3));
                break;
            case DrillOperation::Multiplication: s.write(8, a2 * a3); break;
            case DrillOperation::Division:
                s.write(4, a2 * a3);
                s.write(8, s.read(3));
                break;
        }
        ctx.reseed();
        bool valid = s.read(8) < ctx.limit && s.read(2) > 0 && s.read(3) > 0;
        if (op == DrillOperation::Division && boundDividend) valid = valid && s.read(4) < ctx.limit;
        if (valid) break;
    }
    switch (op) {
        case DrillOperation::Addition: return s.text(2) + "+" + s.text(3) + "=";
        case DrillOperation::Subtraction: return s.text(4) + "-" + s.text(2) + "=";
        case DrillOperation::Multiplication: return s.text(2) + "X" + s.text(3) + "=";
        case DrillOperation::Division: return s.text(4) + "/" + s.text(2) + "=";
    }
    return {};
}

}  // namespace mathdrill
