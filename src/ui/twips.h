// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Twips, the unit of every place and size in the windows: 15 twips to a logical pixel at 100 %, and the
// view scale (view_scale.h) on top. Qt's high-DPI scaling maps logical pixels to the screen.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

#include "ui/view_scale.h"

namespace mathdrill {

constexpr int kTwipsPerPixel = 15;

// Logical pixels to a twip at the view scale.
inline double pixelsPerTwip() {
    return viewScale() / kTwipsPerPixel;
}
// (Multiplied before dividing, so that at 100 % both are exact as they were without a scale.)
inline int px(double twips) {
    return static_cast<int>(std::lround(twips * viewScale() / kTwipsPerPixel));
}
// The design twips that `pixels` logical pixels stand for at the view scale.
inline double twips(int pixels) {
    return pixels * static_cast<double>(kTwipsPerPixel) / viewScale();
}
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize twipsSize(int width, int height) {
    return QSize(px(width), px(height));
}
inline QPoint twipsPoint(int left, int top) {
    return QPoint(px(left), px(top));
}

}  // namespace mathdrill
