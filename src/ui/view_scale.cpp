// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_scale.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "ui/twips.h"

namespace mathdrill {

namespace {

constexpr char kDesignRect[] = "designRect";
constexpr char kDesignPoints[] = "designPoints";
constexpr char kDesignPixels[] = "designPixels";

void applyDesignOf(QWidget* w) {
    const QVariant rect = w->property(kDesignRect);
    if (rect.isValid()) {
        const QRect r = rect.toRect();
        const QWidget* parent = w->parentWidget();
        if (!parent || !parent->layout() || parent->layout()->indexOf(w) < 0)
            w->setGeometry(twipsRect(r.x(), r.y(), r.width(), r.height()));
        else if (w->minimumSize() == w->maximumSize())
            w->setFixedSize(twipsSize(r.width(), r.height()));  // a layout places it; its size is ours
    }
    const QVariant points = w->property(kDesignPoints);
    if (points.isValid()) {
        w->setFont(scaledFont(w->font(), points.toDouble()));
        return;
    }
    const QVariant pixels = w->property(kDesignPixels);
    if (pixels.isValid()) {
        QFont font = w->font();
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels.toInt() * viewScale()))));
        w->setFont(font);
    }
}

}  // namespace

ViewScale& ViewScale::instance() {
    static ViewScale scale;
    return scale;
}

void ViewScale::setScale(double scale, std::optional<ViewSize> shownSize) {
    if (!(scale > 0)) return;
    shownSize_ = shownSize;
    if (scale == scale_) return;
    scale_ = scale;
    emit changed();
}

ScreenRoom ViewScale::screenRoom() const {
    if (screenSource_) return screenSource_();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {screen->availableGeometry(), screen->geometry().size()};
}

QRect ViewScale::availableArea(const QWidget* window) const {
    if (screenSource_) return screenSource_().available;
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QFont scaledFont(QFont font, double points) {
    font.setPointSizeF(points * viewScale());
    return font;
}

void setDesignGeometry(QWidget* widget, QRect g) {
    widget->setProperty(kDesignRect, g);
    widget->setGeometry(twipsRect(g.x(), g.y(), g.width(), g.height()));
}

void setDesignFont(QWidget* widget, const QFont& designFont) {
    if (designFont.pointSizeF() > 0) {
        widget->setProperty(kDesignPoints, designFont.pointSizeF());
        widget->setProperty(kDesignPixels, QVariant());
    } else {
        widget->setProperty(kDesignPixels, designFont.pixelSize());
        widget->setProperty(kDesignPoints, QVariant());
    }
    widget->setFont(designFont);
    applyDesignOf(widget);
}

namespace {

// A widget placed by hand in a plain container (the window, a picture panel, a frame without a layout),
// not by a layout or by the widget it is a part of (a scroll bar, a viewport).
bool placedByHand(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow() || parent->layout()) return false;
    const char* kind = parent->metaObject()->className();
    return parent->isWindow() || parent->property(kDesignRect).isValid() || qstrcmp(kind, "QWidget") == 0 ||
           qstrcmp(kind, "QFrame") == 0;
}

// A widget made without a design place or font follows the change of scale from where it stands.
void scaleFromCurrent(QWidget* w, double ratio) {
    if (!w->property(kDesignRect).isValid() && placedByHand(w)) {
        const QRect g = w->geometry();
        const auto scaled = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
        w->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()), scaled(g.height()));
    }
}

}  // namespace

namespace {

void adoptHandMadeFonts(QWidget* root) {
    // A font given without a design size is taken as one: the makers' fonts are design sizes too.
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->testAttribute(Qt::WA_SetFont) || w->property(kDesignPoints).isValid() ||
            w->property(kDesignPixels).isValid())
            continue;
        setDesignFont(w, w->font());
    }
}

}  // namespace

void applyDesignGeometry(QWidget* root, double ratio) {
    adoptHandMadeFonts(root);
    applyDesignOf(root);
    // Parents before their children: findChildren goes down the tree in that order.
    for (QWidget* w : root->findChildren<QWidget*>()) {
        applyDesignOf(w);
        if (ratio != 1.0 && !w->isWindow()) scaleFromCurrent(w, ratio);
    }
}

}  // namespace mathdrill
