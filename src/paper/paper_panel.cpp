#include "paper/paper_panel.h"

#include <QLineEdit>

#include "exercise/foundation_window.h"
#include "ui/controls.h"

namespace mathdrill {

PaperPanel::PaperPanel(FoundationWindow& window) : QObject(&window), w_(window) {
    auto* panel = makePanel(&w_, QStringLiteral("Picture42"), QRect(3480, 810, 7815, 5355), QStringLiteral("skin/Picture42"));
    panel->hide();
    const QFont arial = controlFont(QStringLiteral("Arial"), 8.25);
    for (int i = 0; i < 20; ++i) {
        const int column = i / 10;
        const int top = 360 + 360 * (i % 10);
        makeLabel(panel, arrayName("Label14", i), QRect(300 + 3780 * column, top, 2535, 315), QString(), arial);
        makeTextBox(panel, arrayName("Text3", i), QRect(2880 + 3780 * column, top, 855, 315), arial);
    }
}

void PaperPanel::beginExercise() {
    w_.picture(QStringLiteral("Picture42"))->show();
    for (int i = 0; i < 20; ++i) w_.control<QLineEdit>(arrayName("Text3", i))->clear();
}

void PaperPanel::markPaper() {
    w_.recordExercise();
    w_.picture(QStringLiteral("Picture42"))->hide();
}

}  // namespace mathdrill
