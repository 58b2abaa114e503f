// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions and the puzzle sequences in words, in the language in use, for a screen reader and for a
// voice that reads them aloud: "7X(3+4)=" is "seven times, open bracket, three plus four, close bracket,
// equals" (engine/spoken_question.h says how each language reads).

#include <QString>

namespace mathdrill {

// A question text in words; empty for an empty question.
QString questionInWords(const QString& question);

// The terms of a number sequence in words, each "?" a box: "3 6 ? 12 ?" is "three, six, first blank,
// twelve, second blank".
QString sequenceInWords(const QString& terms);

}  // namespace mathdrill
