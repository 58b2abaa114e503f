#include "ui/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "ui/image_bank.h"
#include "ui/twips.h"

namespace mathdrill {

FormWindow::FormWindow(const QString& name, QSize sizeInTwips, const QString& skin, QWidget* parent,
                       Qt::WindowFlags extraFlags)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | extraFlags), skin_(skin) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("mathdrill"));
    setFixedSize(twipsSize(sizeInTwips.width(), sizeInTwips.height()));
}

void FormWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (skin_.isEmpty()) {
        p.fillRect(rect(), QColor(0xFF, 0xF6, 0xE5));
        return;
    }
    p.drawPixmap(0, 0, ImageBank::pixmap(skin_, size(), devicePixelRatioF()));
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    pressedOnBackground_ = event->button() == Qt::LeftButton;
    if (draggable_ && (event->buttons() & Qt::LeftButton)) {
        dragging_ = true;
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    // Qt keeps the mouse grabbed by this window while a button is held, so the drag goes on far beyond
    // the window's edge.
    if (dragging_) move(event->globalPosition().toPoint() - dragOffset_);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressedOnBackground_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressedOnBackground_ = false;
    if (dragging_) dragging_ = false;
    if (click) emit backgroundClicked();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (!closeHandler_) return QWidget::closeEvent(event);
    event->ignore();
    // The handler may delete this window; let the close event finish first.
    QTimer::singleShot(0, this, [handler = closeHandler_] { handler(); });
}

}  // namespace mathdrill
