// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hand_cursor.h"

#include <QGuiApplication>
#include <QHash>

#include "ui/image_bank.h"

namespace mathdrill {

QCursor handCursor(const QString& imageKey) {
    // Drawn for the sharpest screen, so the hand stays crisp at 200 %; the hot spot is in logical pixels.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // A cursor made from a picture works out its mask when made: every clickable picture shares one.
    static QHash<QString, QCursor> made;
    const QString key = imageKey + QLatin1Char('|') + QString::number(dpr);
    if (auto it = made.constFind(key); it != made.constEnd()) return *it;
    const QPixmap hand = ImageBank::pixmap(imageKey, QSize(kHandCursorSize, kHandCursorSize), dpr);
    return *made.insert(key, QCursor(hand, kHandHotSpotX, kHandHotSpotY));
}

}  // namespace mathdrill
