// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_driver.h"

#include <QApplication>
#include <QTest>

namespace mathdrill::testing {

// Looks in the named form for a label; a missing form or label both give an empty string.
QString GameDriver::text(const QString& formName, const QString& labelName) const {
    const QLabel* l = find<QLabel>(formName, labelName);
    return l ? l->text() : QString();
}

// Returns false and sends nothing when the form or button is missing. Otherwise it clicks at the
// button's centre, e.g. (50, 20) on a 100x40 button.
bool GameDriver::click(const QString& formName, const QString& name) {
    PictureButton* p = picture(formName, name);
    if (!p) return false;
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->width() / 2, p->height() / 2));
    return true;
}

// The keys go to the box one by one, so its key handlers see each character; Enter follows only
// when asked.
bool GameDriver::type(const QString& formName, const QString& boxName, const QString& text, bool enter) {
    QLineEdit* edit = box(formName, boxName);
    if (!edit) return false;
    QTest::keyClicks(edit, text);
    if (enter) QTest::keyClick(edit, Qt::Key_Return);
    return true;
}

// Emits timeout directly, so the handlers run now, whether or not the timer is active; times of
// zero or less fire nothing.
bool GameDriver::tick(const QString& timerName, int times) {
    QTimer* t = timer(timerName);
    if (!t) return false;
    for (int i = 0; i < times; ++i) emit t->timeout({});
    return true;
}

// Deferred deletes get their own second call, so objects closed by the last steps are gone before
// the test looks.
void GameDriver::settle() {
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace mathdrill::testing
