// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_window_accessible.h"

#include <QAccessibleWidget>

#include "ui/form_window.h"

namespace mathdrill {

namespace {

// Qt asks the factories with each class name from the window's own class up, so one entry serves every
// kind of game window. A FormWindow used as a child (a page inside another window) keeps Qt's own interface.
QAccessibleInterface* makeFormWindowAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(FormWindow::staticMetaObject.className())) return nullptr;
    auto* window = qobject_cast<FormWindow*>(object);
    if (!window || !window->isWindow()) return nullptr;
    return new QAccessibleWidget(window, QAccessible::Window);
}

}  // namespace

void installFormWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(makeFormWindowAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace mathdrill
