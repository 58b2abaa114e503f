#include "ui/picture_button.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <algorithm>

#include "ui/hand_cursor.h"
#include "ui/image_bank.h"
#include "ui/picture_button_accessible.h"

namespace mathdrill {

PictureButton::PictureButton(QWidget* parent, const QString& name, QRect geometry, const QString& image)
    : QWidget(parent) {
    installPictureButtonAccessibility();
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TranslucentBackground);
    setImage(image);
}

void PictureButton::setImage(const QString& key) {
    if (image_ == key) return;
    image_ = key;
    update();
}

void PictureButton::setPressedImage(const QString& pressedKey) {
    pressedImage_ = pressedKey;
    normalImage_ = image_;
}

void PictureButton::setImageSize(QSize logicalSize) {
    imageSize_ = logicalSize;
    update();
}

void PictureButton::setHandCursor() {
    setCursor(handCursor());
}

void PictureButton::setKeyboardFocusable(bool focusable) {
    setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
}

bool PictureButton::clickFromKeyboard() {
    if (!isVisible() || !isEnabled()) return false;
    QPointer<PictureButton> self(this);
    emit mouseDown(Qt::LeftButton);
    if (self) emit mouseUp(Qt::LeftButton);
    // A handler may have hidden, disabled or deleted the button, as after a mouse click.
    if (self && isVisible() && isEnabled()) emit clicked();
    return true;
}

void PictureButton::setKeyboardShortcut(const QKeySequence& key) {
    shortcut_ = key;
}

void PictureButton::setChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool PictureButton::event(QEvent* event) {
    // The tooltip names the key, whatever words the tooltip has (they change with the language).
    if (event->type() == QEvent::ToolTip && !shortcut_.isEmpty() && !toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), toolTipWithShortcut(), this);
        return true;
    }
    return QWidget::event(event);
}

QString PictureButton::toolTipWithShortcut() const {
    if (shortcut_.isEmpty()) return toolTip();
    return QStringLiteral("%1 (%2)").arg(toolTip(), shortcut_.toString(QKeySequence::NativeText));
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    // Only a picture the keyboard can reach answers these keys; in a panel they go on to the window.
    const bool pressKey =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!pressKey || focusPolicy() == Qt::NoFocus) return QWidget::keyPressEvent(event);
    if (!event->isAutoRepeat()) clickFromKeyboard();
    event->accept();
}

void PictureButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!image_.isEmpty()) {
        if (!isEnabled()) p.setOpacity(0.45);  // a locked button reads as locked at a glance
        const QSize size = imageSize_.isEmpty() ? this->size() : imageSize_;
        p.drawPixmap(0, 0, ImageBank::pixmap(image_, size, devicePixelRatioF()));
    }
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        // The keyboard's place, clear on any skin: a dark ring with a light one inside it.
        p.setOpacity(1.0);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal ring = std::max<qreal>(2.0, height() / 14.0);
        const QRectF outer = QRectF(rect()).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x1E, 0x4E, 0x8C), ring));
        p.drawRoundedRect(outer, ring * 3, ring * 3);
        p.setPen(QPen(QColor(0xF5, 0xB7, 0x00), ring / 2));
        p.drawRoundedRect(outer.adjusted(ring, ring, -ring, -ring), ring * 2, ring * 2);
    }
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    // A fresh press: a double click whose release never came here is over.
    doubleClicked_ &= ~event->button();
    held_ |= event->button();
    if (!pressedImage_.isEmpty()) setImage(pressedImage_);
    emit mouseDown(event->buttons());
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    held_ &= ~event->button();
    if (doubleClicked_.testFlag(event->button())) {
        doubleClicked_ &= ~event->button();
        return;
    }
    const bool inside = rect().contains(event->position().toPoint());
    QPointer<PictureButton> self(this);
    if (!pressedImage_.isEmpty()) setImage(normalImage_);
    emit mouseUp(event->button());
    // A handler of mouse up may have hidden, disabled or deleted the button.
    if (self && event->button() == Qt::LeftButton && inside && isVisible() && isEnabled()) emit clicked();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press that makes a click a double click: children double-click everything, and a second click
    // would answer a question nobody has seen yet. It and its release do nothing.
    doubleClicked_ |= event->button();
    event->accept();
}

}  // namespace mathdrill
