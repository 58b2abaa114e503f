// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ui/focus_ring.h"
#include "ui/form_window_accessible.h"
#include "ui/image_bank.h"
#include "ui/picture_button.h"
#include "ui/twips.h"
#include "ui/view_scale.h"
#include "ui/window_placement.h"

namespace mathdrill {

namespace {

// Fonts that a window's parts set by hand are design sizes: drawn at the view scale from each show.
class HandMadeFontsOnShow : public QObject {
public:
    explicit HandMadeFontsOnShow(QWidget* window) : QObject(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && viewScale() != 1.0)
            applyDesignGeometry(static_cast<QWidget*>(watched), 1.0);
        return false;
    }
};

}  // namespace

FormWindow::FormWindow(const QString& name, QSize sizeInTwips, const QString& skin, QWidget* parent,
                       Qt::WindowFlags extraFlags)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | extraFlags),
      skin_(skin),
      designSize_(sizeInTwips),
      shownScale_(viewScale()) {
    installFormWindowAccessibility();
    setObjectName(name);
    setWindowTitle(QStringLiteral("mathdrill"));
    setFixedSize(twipsSize(sizeInTwips.width(), sizeInTwips.height()));
    // Controls that inherit the window's font are drawn at the view scale like the others.
    if (shownScale_ != 1.0 && font().pointSizeF() > 0) setFont(scaledFont(font(), font().pointSizeF()));
    // Connected before any part of the window connects: the controls stand at their new places before
    // the parts with a layout of their own lay out again.
    connect(&ViewScale::instance(), &ViewScale::changed, this, &FormWindow::rescale);
    installEventFilter(new HandMadeFontsOnShow(this));
    showFocusRings();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const QKeySequence key(event->keyCombination());
    QList<PictureButton*> candidates;
    for (PictureButton* button : findChildren<PictureButton*>())
        if (!button->keyboardShortcut().isEmpty() && button->keyboardShortcut() == key)
            candidates.append(button);
    const auto depth = [this](const QWidget* w) {
        int d = 0;
        for (; w && w != this; w = w->parentWidget()) ++d;
        return d;
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const QWidget* a, const QWidget* b) { return depth(a) > depth(b); });
    for (PictureButton* button : candidates) {
        if (!button->isVisible() || !button->isEnabled()) continue;
        if (!event->isAutoRepeat()) button->clickFromKeyboard();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FormWindow::coveredByPanel(const QWidget* control) const {
    const QWidget* branch = control;
    while (branch && branch->parentWidget() != this) branch = branch->parentWidget();
    if (!branch) return false;
    const QPoint middle = control->mapTo(this, control->rect().center());
    const QObjectList& parts = children();
    for (qsizetype i = parts.indexOf(const_cast<QWidget*>(branch)) + 1; i < parts.size(); ++i) {
        const auto* panel = qobject_cast<const PictureButton*>(parts[i]);
        if (panel && panel->behaviour() == PictureButton::Behaviour::Panel && panel->isVisible() &&
            panel->geometry().contains(middle))
            return true;
    }
    return false;
}

bool FormWindow::focusNextPrevChild(bool next) {
    QWidget* from = focusWidget() ? focusWidget() : this;
    // Qt's own walk of the focus chain, passing over covered controls as well.
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        const bool takesTab = (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
                              w->window() == this && w->isVisibleTo(this) && w->isEnabled();
        if (!takesTab || coveredByPanel(w)) continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void FormWindow::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    keepOnScreen();
}

void FormWindow::rescale() {
    const QPoint centre = geometry().center();
    const double ratio = viewScale() / shownScale_;
    shownScale_ = viewScale();
    setFixedSize(twipsSize(designSize_.width(), designSize_.height()));
    // The window's own font is what controls without a font of their own inherit.
    if (testAttribute(Qt::WA_SetFont) || ratio != 1.0) {
        QFont font = this->font();
        if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * ratio);
        setFont(font);
    }
    applyDesignGeometry(this, ratio);
    // The window grows or shrinks about its centre, and stays on its screen.
    move(centre - QPoint(width() / 2, height() / 2));
    keepOnScreen();
    update();
}

void FormWindow::keepOnScreen() {
    const QRect area = ViewScale::instance().availableArea(this);
    if (area.isEmpty()) return;
    const QRect frame = frameGeometry();
    // The top left corner wins where the window is larger than the screen: the title and menu stay in reach.
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        move(pos() + QPoint(left - frame.left(), top - frame.top()));
}

void FormWindow::showBeside(const QWidget* anchor, const QList<const FormWindow*>& neighbours) {
    // A window already on screen stays where it is.
    if (!placed_ && !isVisible() && anchor) {
        // Where the desktop leaves placing windows to the program, it would open at the screen's corner,
        // over the other record windows. The anchor's screen, or the one the view size pretends.
        QList<QRect> taken;
        for (const FormWindow* n : neighbours)
            if (n && n != this && (n->isVisible() || n->isPlaced())) taken.append(n->frameGeometry());
        const QRect screenArea = ViewScale::instance().availableArea(anchor);
        const QRect area = !screenArea.isEmpty() ? screenArea : anchor->frameGeometry();
        move(placeBeside(frameGeometry().size(), anchor->frameGeometry(), taken, area).topLeft());
        placed_ = true;
        keepOnScreen();
    }
    show();
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (skin_.isEmpty()) {
        p.fillRect(rect(), QColor(0xFF, 0xF6, 0xE5));
        return;
    }
    p.drawPixmap(0, 0, ImageBank::pixmap(skin_, size(), devicePixelRatioF()));
}

bool FormWindow::isBackground(QPoint position) const {
    // A label or box passes its presses on to the window; they are not the background.
    const QWidget* child = childAt(position);
    return rect().contains(position) && (!child || child == backgroundPage_);
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    const bool onBackground = isBackground(event->position().toPoint());
    pressedOnBackground_ = onBackground && event->button() == Qt::LeftButton;
    // Only a press with the left button among the held ones starts a drag; the right button alone does not.
    if (!draggable_ || !onBackground || !(event->buttons() & Qt::LeftButton) || dragging_) return;
    dragging_ = true;
    systemMoveTried_ = false;
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // The grabbed point stays under the pointer. Qt keeps the mouse grabbed by this window while a button
    // is held, so the drag goes on far beyond the window's edge.
    move(event->globalPosition().toPoint() - dragOffset_);
    if (systemMoveTried_) return;
    systemMoveTried_ = true;
    // Where the desktop moves windows itself (Wayland cannot move them from here at all), it takes over
    // from this point on; without such support the moves above go on.
    QWindow* window = windowHandle();
    if (window && window->startSystemMove()) {
        endDrag();
        pressedOnBackground_ = false;
    }
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressedOnBackground_ && event->button() == Qt::LeftButton &&
                       isBackground(event->position().toPoint());
    pressedOnBackground_ = false;
    // Any button let go ends a drag; a release without a drag changes nothing.
    if (dragging_) endDrag();
    if (click) emit backgroundClicked();
}

void FormWindow::endDrag() {
    dragging_ = false;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (!closeHandler_) return QWidget::closeEvent(event);
    event->ignore();
    // The handler may delete this window; let the close event finish first.
    QTimer::singleShot(0, this, [handler = closeHandler_] { handler(); });
}

}  // namespace mathdrill
