// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focus_ring.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace mathdrill {

namespace {

// Lies over its control as a sibling just above it (inside a scroll area's frame the viewport would paint
// over a child), lets the mouse through, and is shown only while the control has the focus.
class FocusRing : public QWidget {
public:
    // The ring's parent is the control's parent, so both share one coordinate system and the
    // geometry can be copied as it is. It stays hidden until the first FocusIn.
    explicit FocusRing(QWidget* control) : QWidget(control->parentWidget()) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The ring's height equals the control's, because the watcher copies the geometry.
        paintFocusRing(p, rect(), focusRingBand(height()));
    }
};

class FocusWatcher : public QObject {
public:
    using QObject::QObject;
    // Returns false on every path, so every event still reaches its control. Only focus, resize,
    // move and hide events lead to any work.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::Resize &&
            type != QEvent::Move && type != QEvent::Hide)
            return false;
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control || control->isWindow() || !takesFocusRing(control)) return false;
        // The lookup inserts an empty entry for each watched control, but a ring is made only on
        // FocusIn. If a ring is deleted along with its parent, QPointer clears and the next
        // FocusIn makes a new one.
        QPointer<FocusRing>& ring = rings_[control];
        if (type == QEvent::FocusIn && !ring) {
            ring = new FocusRing(control);
            // Removing the entry on destruction keeps a later widget at the same address from
            // finding this ring.
            connect(control, &QObject::destroyed, this, [this, control] { rings_.remove(control); });
        }
        if (!ring) return false;
        // The geometry is copied on each handled event, so moves and resizes keep the ring on its
        // control.
        ring->setGeometry(control->geometry());
        if (type == QEvent::FocusIn) {
            // Raising on each focus keeps the ring above siblings created after it.
            ring->raise();
            ring->show();
        } else if (type == QEvent::FocusOut || type == QEvent::Hide) {
            ring->hide();
        }
        return false;
    }

private:
    QHash<QWidget*, QPointer<FocusRing>> rings_;
};

}  // namespace

int focusRingBand(int height) {
    // A control 42 pixels tall gets 3; one 41 pixels tall gets 2.
    return height >= 42 ? 3 : 2;
}

void paintFocusRing(QPainter& painter, const QRect& place, int band) {
    // QRect's right() and bottom() are inclusive, hence the +1. For a 100×30 rect at the origin
    // with width 2, the bottom strip covers rows 28 and 29.
    const auto frame = [&painter](const QRect& r, int width, const QColor& colour) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
        painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
        painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
        painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
    };
    painter.save();
    painter.setOpacity(1.0);
    painter.setRenderHint(QPainter::Antialiasing, false);
    frame(place, band, kFocusRingDark);
    // Inset by the band, the light frame sits directly inside the dark one.
    frame(place.adjusted(band, band, -band, -band), band, kFocusRingLight);
    painter.restore();
}

bool takesFocusRing(const QWidget* control) {
    // The box inside a spin box or a combo box is part of it; the outer control carries the ring.
    const QWidget* parent = control->parentWidget();
    // A line edit gets the ring only when it stands alone, not as the editor inside a spin box or
    // combo box.
    if (qobject_cast<const QLineEdit*>(control))
        return !parent ||
               (!qobject_cast<const QAbstractSpinBox*>(parent) && !qobject_cast<const QComboBox*>(parent));
    return qobject_cast<const QAbstractScrollArea*>(control) ||
           qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QComboBox*>(control);
}

void showFocusRings() {
    // The watcher's parent is qApp, so it dies with the application and the pointer clears.
    static QPointer<FocusWatcher> watcher;
    if (watcher || !qApp) return;
    watcher = new FocusWatcher(qApp);
    qApp->installEventFilter(watcher);
}

}  // namespace mathdrill
