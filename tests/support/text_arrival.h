// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways text reaches a text box without a key press of each character: paste, drop, input method.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace mathdrill::testing {

// Paste from the clipboard, as Ctrl+V, the context menu's Paste and a middle click do.
inline void pasteFromClipboard(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->paste();
}

inline void pasteByShiftInsert(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
}

// An input method composes the text, then commits it.
inline void composeByInputMethod(QLineEdit* box, const QString& text) {
    QInputMethodEvent preedit(text, {});
    QApplication::sendEvent(box, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

// Text dragged from elsewhere and dropped after the text already in the box.
inline void dropOnto(QLineEdit* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF at(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

}  // namespace mathdrill::testing
