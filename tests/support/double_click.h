// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A double click as the window system delivers it: press, release, double click, release.

#include <QPoint>
#include <QTest>
#include <QWidget>

namespace mathdrill::testing {

// At `at`, or in the middle of the widget when no point is given.
inline void doubleClick(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {-1, -1}) {
    if (at == QPoint(-1, -1)) at = QPoint(widget->width() / 2, widget->height() / 2);
    QTest::mouseClick(widget, button, {}, at);
    QTest::mouseDClick(widget, button, {}, at);
    QTest::mouseRelease(widget, button, {}, at);
}

}  // namespace mathdrill::testing
