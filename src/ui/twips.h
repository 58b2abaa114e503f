#pragma once
// Twips, the unit of every place and size in the windows: 15 twips to a logical pixel. Qt's high-DPI
// scaling maps logical pixels to the screen.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace mathdrill {

constexpr int kTwipsPerPixel = 15;

inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double twips(int pixels) { return pixels * static_cast<double>(kTwipsPerPixel); }
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize twipsSize(int width, int height) { return QSize(px(width), px(height)); }
inline QPoint twipsPoint(int left, int top) { return QPoint(px(left), px(top)); }

}  // namespace mathdrill
