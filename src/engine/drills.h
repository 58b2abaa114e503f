#pragma once
// The two-operand drills, kinds 26 (+ -), 27 (x /) and 28 (all four): one operation and two operands,
// subtraction and division built backwards from their answer.

#include <string>

#include "engine/draws.h"

namespace mathdrill {

enum class DrillOperation { Addition = 1, Subtraction, Multiplication, Division };

bool isDrillKind(int kind);

// Builds one question of the kind into the store (A8 the answer) and returns its question text, such as
// "23+41=". On the paper, kind 27 leaves its dividends unbounded. The question follows the law of the
// drill's validity loop (buildDrillReference) and reseeds at least once, but takes a few microseconds at
// every limit: the hard products, which pass rarely at large limits, are drawn directly from that law.
std::string buildDrill(int kind, bool forPaper, QuestionContext& ctx);

// The literal validity loop of the drill: draw, reseed, test, draw again. Its run time grows with the
// number of attempts, about L / (4 + 4 ln(L / 4)) for the hard products.
std::string buildDrillReference(int kind, bool forPaper, QuestionContext& ctx);

// The operation of a given draw, exposed for tests: kind 26 draws 1-2, 27 draws 3-4, 28 draws 1-4.
DrillOperation drawDrillOperation(int kind, RandomSource& rng);
// The operation that the uniform number r (0 <= r < 1) picks for the kind.
DrillOperation drillOperationFor(int kind, float r);

}  // namespace mathdrill
