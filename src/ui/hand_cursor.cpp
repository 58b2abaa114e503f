// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hand_cursor.h"

#include <QGuiApplication>

#include "ui/image_bank.h"

namespace mathdrill {

QCursor handCursor(const QString& imageKey) {
    // Drawn for the sharpest screen, so the hand stays crisp at 200 %; the hot spot is in logical pixels.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    const QPixmap hand = ImageBank::pixmap(imageKey, QSize(kHandCursorSize, kHandCursorSize), dpr);
    return QCursor(hand, kHandHotSpotX, kHandHotSpotY);
}

}  // namespace mathdrill
