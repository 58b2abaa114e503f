// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_button.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <algorithm>

#include "ui/focus_ring.h"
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
    setFocusPolicy(focusable && behaviour_ != Behaviour::Panel ? Qt::TabFocus : Qt::NoFocus);
}

void PictureButton::setBehaviour(Behaviour behaviour) {
    behaviour_ = behaviour;
    if (behaviour == Behaviour::Panel || behaviour == Behaviour::Picture) setKeyboardFocusable(false);
}

void PictureButton::connectNotify(const QMetaMethod& signal) {
    // Whatever a mouse can press, the keyboard can reach.
    if (signal == QMetaMethod::fromSignal(&PictureButton::clicked) ||
        signal == QMetaMethod::fromSignal(&PictureButton::mouseDown))
        setKeyboardFocusable(true);
    QWidget::connectNotify(signal);
}

bool PictureButton::isPressable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&PictureButton::clicked)) ||
           isSignalConnected(QMetaMethod::fromSignal(&PictureButton::mouseDown));
}

void PictureButton::groupRadios(const QList<PictureButton*>& radios) {
    const auto group = std::make_shared<const QList<PictureButton*>>(radios);
    for (PictureButton* radio : radios) radio->radioGroup_ = group;
}

PictureButton* PictureButton::radioBeside(int step) const {
    if (!radioGroup_) return nullptr;
    const QList<PictureButton*>& group = *radioGroup_;
    const qsizetype here = group.indexOf(const_cast<PictureButton*>(this));
    if (here < 0) return nullptr;
    for (qsizetype i = 1; i < group.size(); ++i) {
        PictureButton* radio = group[(here + step * i + group.size() * i) % group.size()];
        if (radio->isVisible() && radio->isEnabled() && radio->focusPolicy() != Qt::NoFocus) return radio;
    }
    return nullptr;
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
    if (radioGroup_ && focusPolicy() != Qt::NoFocus) {
        int step = 0;
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Right) step = 1;
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Left) step = -1;
        if (step != 0) {
            event->accept();
            if (PictureButton* next = radioBeside(step)) next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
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
        paintFocusRing(p, rect(), focusRingBand(height()));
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
