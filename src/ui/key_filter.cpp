// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_filter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace mathdrill {

namespace {

// A box the learner cannot see or use: its window shows it nowhere, or it is locked.
bool unusable(const QWidget* box) {
    return !box->isEnabled() || !box->isVisibleTo(box->window());
}

}  // namespace

KeyFilter::KeyFilter(QLineEdit* box, Accepts accepts, Handler handler)
    : QObject(box), box_(box), accepts_(accepts), handler_(std::move(handler)) {}

void KeyFilter::install(QLineEdit* box, Accepts accepts, Handler handler) {
    auto* filter = new KeyFilter(box, accepts, std::move(handler));
    // Room for any text worth pasting, which keepTypeable then cuts down: a page of text is refused
    // before the box lays it out.
    box->setMaxLength(kLongestArrival);
    // On-screen keyboards and input methods offer the digits a digits-only box takes.
    if (accepts == Accepts::Digits) box->setInputMethodHints(Qt::ImhDigitsOnly);
    box->installEventFilter(filter);
    // Every change the learner makes, whatever its way in, passes here; the program's own setText does not.
    connect(box, &QLineEdit::textEdited, filter, &KeyFilter::keepTypeable);
}

bool KeyFilter::typeable(QChar c, Accepts accepts) {
    if (accepts == Accepts::Digits) return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    switch (c.category()) {
        case QChar::Other_Control:  // CR, LF, tab and the rest
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            return true;
    }
}

QString KeyFilter::typeableText(const QString& text, Accepts accepts) {
    QString kept;
    kept.reserve(std::min<qsizetype>(text.size(), kMaxLength));
    for (const QChar c : text) {
        if (kept.size() == kMaxLength) break;
        if (typeable(c, accepts)) kept += c;
    }
    return kept;
}

void KeyFilter::keepTypeable(const QString& edited) {
    const QString kept = typeableText(edited, accepts_);
    if (kept == edited) return;
    // The cursor stays after the last character kept from what stood before it.
    const int cursor = static_cast<int>(typeableText(edited.left(box_->cursorPosition()), accepts_).size());
    box_->setText(kept);
    box_->setCursorPosition(cursor);
}

bool KeyFilter::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            break;
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // Text that is not typed: welcome in a box in use, where keepTypeable cuts it down.
            if (!unusable(box_)) return false;
            event->ignore();
            return true;
        default:
            return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab moves the focus between boxes; it is not a key press of the box.
    // Esc is the window's (back to the menu, close), not a character of the answer.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape)
        return false;
    // A hidden or locked box answers nothing, and nothing typed there waits for a later exercise.
    if (unusable(box_)) return true;
    int code = 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        code = 13;
    else if (key->key() == Qt::Key_Backspace)
        code = 8;
    // Delete carries the character 127 on some desktops, but like the arrows it edits and types nothing.
    else if (key->key() != Qt::Key_Delete && !key->text().isEmpty())
        code = key->text().at(0).unicode();
    else
        return false;  // not a character: navigation keys pass
    const int kept = handler_(code);
    // Enter is handled by the handler alone; a discarded key never reaches the box.
    if (kept == 0 || code == kEnter) return true;
    // A full box takes no more characters, unless they replace a selection; shortcuts such as Ctrl+A pass.
    // (The box's own maxLength would also cut a pasted text before keepTypeable could drop its untypeable
    // characters.)
    const bool full = box_->text().size() - box_->selectedText().size() >= kMaxLength;
    const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    return full && !shortcut && typeable(QChar(kept), accepts_);
}

}  // namespace mathdrill
