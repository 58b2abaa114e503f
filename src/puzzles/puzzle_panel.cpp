#include "puzzles/puzzle_panel.h"

#include <QTimer>

#include "exercise/foundation_window.h"
#include "ui/controls.h"

namespace mathdrill {

PuzzlePanel::PuzzlePanel(FoundationWindow& window) : QObject(&window), w_(window) {
    makePanel(&w_, QStringLiteral("Picture51"), QRect(3480, 820, 7815, 5355), QStringLiteral("skin/Picture51"))->hide();
}

void PuzzlePanel::beginExercise() {
    w_.picture(QStringLiteral("Picture51"))->show();
    w_.timer(4)->start();
}

void PuzzlePanel::stageTick() { w_.timer(4)->stop(); }

void PuzzlePanel::markPuzzles() {
    w_.recordExercise();
    w_.picture(QStringLiteral("Picture51"))->hide();
}

}  // namespace mathdrill
