#pragma once
#include <string>
#include "engine/draws.h"
namespace mathdrill {
class ChainedKinds {
public:
    void generate(int, QuestionContext& ctx) { ctx.store.write(2, 1); ctx.store.write(3, 2); ctx.store.write(8, 3); }
    static void generateReference(int, QuestionContext&) {}
    static std::string questionText(int, const OperandStore& s) { return s.text(2) + "+" + s.text(3) + "="; }
    static int smallestWorkableLimit(int) { return 17; }
};
inline int drawMixedKind(RandomSource& rng) { return static_cast<int>(25 * rng.uniformDraw() + 1); }
}
