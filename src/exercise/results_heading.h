// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words and the picture at the top of the results card, chosen from the result: praise for a good
// one, a cheerful, encouraging line for a poor one, never a "well done" that was not earned.

#include <QString>

namespace mathdrill {

struct ResultsHeading {
    QString text;   // the heading of the card
    QString badge;  // the image key of the picture in its corner
};

// From the card's answered and wrong counts: nothing answered, mostly wrong (fewer than three in four
// right), mostly right, or every answer right with at least kExcellentAnswers of them.
ResultsHeading resultsHeading(double answered, double wrong);

inline constexpr int kExcellentAnswers = 10;

}  // namespace mathdrill
