#include "exercise/results_heading.h"

namespace mathdrill {

ResultsHeading resultsHeading(double answered, double wrong) {
    if (!(answered > 0)) return {QStringLiteral("Ready when you are!"), QStringLiteral("results/ready")};
    const double right = answered - wrong;
    if (wrong <= 0 && answered >= kExcellentAnswers)
        return {QStringLiteral("Excellent!"), QStringLiteral("results/excellent")};
    if (4 * right >= 3 * answered) return {QStringLiteral("Well done!"), QStringLiteral("results/wellDone")};
    return {QStringLiteral("Good try! Keep practising."), QStringLiteral("results/keepGoing")};
}

}  // namespace mathdrill
