#pragma once
// The examination paper (Picture42): twenty questions in two columns with their answer boxes.

#include <QObject>

namespace mathdrill {

class FoundationWindow;

class PaperPanel : public QObject {
    Q_OBJECT
public:
    explicit PaperPanel(FoundationWindow& window);

    // Start in Examination Hall: shows the paper and empties the twenty boxes.
    void beginExercise();
    // markPaper: marks the paper at Stop, writes the logs, records the exercise and hides the paper.
    void markPaper();

private:
    FoundationWindow& w_;
};

}  // namespace mathdrill
