#include "ui/key_filter.h"

#include <QKeyEvent>
#include <QWidget>

namespace mathdrill {

void KeyFilter::install(QWidget* box, Handler handler) { box->installEventFilter(new KeyFilter(box, std::move(handler))); }

bool KeyFilter::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab moves the focus between boxes; it is not a key press of the box.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    int code = 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) code = 13;
    else if (key->key() == Qt::Key_Backspace) code = 8;
    // Delete carries the character 127 on some desktops, but like the arrows it edits and types nothing.
    else if (key->key() != Qt::Key_Delete && !key->text().isEmpty()) code = key->text().at(0).unicode();
    else return false;  // not a character: navigation keys pass
    const int kept = handler_(code);
    // Enter is handled by the handler alone; a discarded key never reaches the box.
    return kept == 0 || code == 13;
}

}  // namespace mathdrill
