// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view scale: how many times larger than their design size the windows are drawn (1 at 100 %). Every
// place and size in twips and every font in points is multiplied by it when it reaches the screen, so a
// change of scale is a change of what px() and scaledFont() give. Changing it tells every loaded window,
// which re-applies the design places and fonts its controls keep (setDesignGeometry, setDesignFont) and
// lets the parts with a layout of their own lay out again.

#include <QFont>
#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

#include "ui/view_size.h"

class QWidget;

namespace mathdrill {

// The room a screen gives the windows, in logical pixels.
struct ScreenRoom {
    QRect available;  // the screen less its panels and docks
    QSize whole;      // the whole screen
};

class ViewScale : public QObject {
    Q_OBJECT
public:
    static ViewScale& instance();

    double scale() const { return scale_; }
    // The learner's size that the scale comes from, as the view-size menus tick it; nothing for a scale
    // that is none of the menu's sizes.
    std::optional<ViewSize> shownSize() const { return shownSize_; }
    // Sets the scale; when it changes, every window and part that listens to changed() follows it.
    void setScale(double scale, std::optional<ViewSize> shownSize);

    // A view-size menu asks for a size; App decides, applies and remembers it.
    void request(ViewSize size) { emit requested(size); }

    // The primary screen's room, unless replaced (tests and the screenshot tool pretend a screen).
    ScreenRoom screenRoom() const;
    // The room of the screen a window stands on (the replaced one, when replaced).
    QRect availableArea(const QWidget* window) const;
    void setScreenSource(std::function<ScreenRoom()> source) { screenSource_ = std::move(source); }

signals:
    // Windows first (each connects as it is made, before its parts), then the parts of each window.
    void changed();
    void requested(ViewSize size);

private:
    ViewScale() = default;
    double scale_ = 1.0;
    std::optional<ViewSize> shownSize_ = ViewSize::ofPercent(100);
    std::function<ScreenRoom()> screenSource_;
};

inline double viewScale() {
    return ViewScale::instance().scale();
}

// A font of `points` design points, as drawn at the view scale.
QFont scaledFont(QFont font, double points);

// Places a widget at a design place in twips, and keeps the place so that a change of scale places it
// again.
void setDesignGeometry(QWidget* widget, QRect twipsGeometry);
// Gives a widget a font whose size, in points, is a design size (font.pointSizeF(), or its pixel size
// for a font sized in pixels); a change of scale sizes it again, keeping any later change of face.
void setDesignFont(QWidget* widget, const QFont& designFont);
// Re-applies the design places and font sizes of `root`'s widgets, `root` itself included. Widgets
// placed by hand without a design place are scaled by `ratio` (the new scale over the one they stand at),
// and fonts given without a design size are taken as design sizes, so that controls made some other way
// follow too.
void applyDesignGeometry(QWidget* root, double ratio);

}  // namespace mathdrill
