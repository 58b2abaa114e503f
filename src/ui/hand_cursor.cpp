#include "ui/hand_cursor.h"

#include <QGuiApplication>

#include "ui/image_bank.h"

namespace mathdrill {

QCursor handCursor() {
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    return QCursor(ImageBank::pixmap(QStringLiteral("stapic/Picture27"), QSize(32, 32), dpr), 5, 0);
}

}  // namespace mathdrill
