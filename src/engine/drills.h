// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two-operand drills, kinds AdditionSubtraction (+ -), MultiplicationDivision (x /) and FourOperations
// (all four): one operation and two operands, subtraction and division built backwards from their answer.

#include <string>

#include "engine/draws.h"
#include "engine/vocabulary.h"

namespace mathdrill {

enum class DrillOperation { Addition = 1, Subtraction, Multiplication, Division };

// Builds one question of the kind into the store (A8 the answer) and returns its question text, such as
// "23+41=". On the paper, MultiplicationDivision leaves its dividends unbounded. The question follows the law
// of the drill's validity loop (buildDrillReference) and reseeds at least once, but takes a few microseconds
// at every limit: the hard products, which pass rarely at large limits, are drawn directly from that law.
std::string buildDrill(QuestionKind kind, bool forPaper, QuestionContext& ctx);

// The literal validity loop of the drill: draw, reseed, test, draw again. Its run time grows with the
// number of attempts, about L / (4 + 4 ln(L / 4)) for the hard products.
std::string buildDrillReference(QuestionKind kind, bool forPaper, QuestionContext& ctx);

// The operation of a given draw, exposed for tests: AdditionSubtraction draws 1-2, MultiplicationDivision
// 3-4, FourOperations 1-4.
DrillOperation drawDrillOperation(QuestionKind kind, RandomSource& rng);
// The operation that the uniform number r (0 <= r < 1) picks for the kind.
DrillOperation drillOperationFor(QuestionKind kind, float r);

}  // namespace mathdrill
