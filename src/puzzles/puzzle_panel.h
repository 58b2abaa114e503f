#pragma once
// The sequence puzzles (Picture51): ten puzzles built one per tick of Timer4, laid out, answered and marked.

#include <QObject>

namespace mathdrill {

class FoundationWindow;

class PuzzlePanel : public QObject {
    Q_OBJECT
public:
    explicit PuzzlePanel(FoundationWindow& window);

    // Start in Difficulty Practising: shows the panel and starts the stages.
    void beginExercise();
    // One stage per tick of Timer4.
    void stageTick();
    // markPuzzles: marks the puzzles at Stop, writes the logs, records the exercise and hides the panel.
    void markPuzzles();

private:
    FoundationWindow& w_;
};

}  // namespace mathdrill
