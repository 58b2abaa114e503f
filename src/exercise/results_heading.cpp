// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/results_heading.h"

#include <QCoreApplication>

namespace mathdrill {

ResultsHeading resultsHeading(double answered, double wrong) {
    const auto say = [](const char* text) {
        return QCoreApplication::translate("mathdrill::ResultsHeading", text);
    };
    // The negated test also catches zero, negative and NaN counts.
    if (!(answered > 0))
        return {say(QT_TRANSLATE_NOOP("mathdrill::ResultsHeading", "Ready when you are!")),
                QStringLiteral("results/ready")};
    const double right = answered - wrong;
    // Excellent needs no wrong answers and at least 10 answered; 9 right of 9 falls to Well done.
    if (wrong <= 0 && answered >= kExcellentAnswers)
        return {say(QT_TRANSLATE_NOOP("mathdrill::ResultsHeading", "Excellent!")),
                QStringLiteral("results/excellent")};
    // Three in four right, without division: 8 answered, 2 wrong gives 24 ≥ 24, Well done; 3 wrong
    // gives 20 < 24, Good try.
    if (4 * right >= 3 * answered)
        return {say(QT_TRANSLATE_NOOP("mathdrill::ResultsHeading", "Well done!")),
                QStringLiteral("results/wellDone")};
    return {say(QT_TRANSLATE_NOOP("mathdrill::ResultsHeading", "Good try! Keep practising.")),
            QStringLiteral("results/keepGoing")};
}

}  // namespace mathdrill
