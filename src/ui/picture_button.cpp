#include "ui/picture_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "ui/hand_cursor.h"
#include "ui/image_bank.h"

namespace mathdrill {

PictureButton::PictureButton(QWidget* parent, const QString& name, QRect geometry, const QString& image)
    : QWidget(parent) {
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

void PictureButton::paintEvent(QPaintEvent*) {
    if (image_.isEmpty()) return;
    QPainter p(this);
    if (!isEnabled()) p.setOpacity(0.45);  // a locked button reads as locked at a glance
    const QSize size = imageSize_.isEmpty() ? this->size() : imageSize_;
    p.drawPixmap(0, 0, ImageBank::pixmap(image_, size, devicePixelRatioF()));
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
