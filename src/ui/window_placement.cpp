// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace mathdrill {

namespace {

std::int64_t overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
}

// `rect` moved into `area` as far as it fits; a rectangle larger than the area keeps its top left inside.
QRect pulledInto(QRect rect, const QRect& area) {
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() - rect.width() + 1)));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() - rect.height() + 1)));
    return rect;
}

}  // namespace

QRect placeBeside(QSize size, const QRect& anchor, const QList<QRect>& taken, const QRect& area, int gap) {
    const int w = size.width();
    const int h = size.height();

    // Along a side of the anchor the window lines up with the anchor's edge, or follows on from a window
    // already there, or failing that stands at an end of the area.
    std::vector<int> tops = {anchor.top()};
    std::vector<int> lefts = {anchor.left()};
    for (const QRect& t : taken) {
        tops.push_back(t.bottom() + 1 + gap);
        lefts.push_back(t.right() + 1 + gap);
    }
    for (const QRect& t : taken) {
        tops.push_back(t.top() - gap - h);
        lefts.push_back(t.left() - gap - w);
    }
    tops.insert(tops.end(), {area.top(), area.bottom() - h + 1});
    lefts.insert(lefts.end(), {area.left(), area.right() - w + 1});

    // In order of preference: a column right of the anchor, one left of it, a row below, a row above; then
    // columns at the right and left edges of the area, over the anchor.
    std::vector<QPoint> candidates;
    for (int x : {anchor.right() + 1 + gap, anchor.left() - gap - w})
        for (int y : tops) candidates.emplace_back(x, y);
    for (int y : {anchor.bottom() + 1 + gap, anchor.top() - gap - h})
        for (int x : lefts) candidates.emplace_back(x, y);
    for (int x : {area.right() - w + 1, area.left()})
        for (int y : tops) candidates.emplace_back(x, y);

    const auto clear = [&](const QRect& r) {
        return area.contains(r) && std::none_of(taken.begin(), taken.end(), [&](const QRect& t) {
                   return t.adjusted(-gap, -gap, gap, gap).intersects(r);
               });
    };
    const auto best = [&](const std::vector<QPoint>& points) {
        QRect chosen;
        std::int64_t least = std::numeric_limits<std::int64_t>::max();
        for (const QPoint& p : points) {
            const QRect r(p, size);
            if (!clear(r)) continue;
            const std::int64_t covered = overlap(r, anchor);
            if (covered < least) {
                least = covered;
                chosen = r;
            }
        }
        return chosen;
    };

    QRect chosen = best(candidates);
    if (chosen.isNull()) {
        // A crowded area: any clear place, searched on a grid.
        std::vector<QPoint> grid;
        const int step = std::max(8, std::min(w, h) / 8);
        for (int y = area.top(); y <= area.bottom() - h + 1; y += step)
            for (int x = area.left(); x <= area.right() - w + 1; x += step) grid.emplace_back(x, y);
        chosen = best(grid);
    }
    if (chosen.isNull())
        chosen = pulledInto(QRect(QPoint(anchor.right() + 1 + gap, anchor.top()), size), area);
    return chosen;
}

}  // namespace mathdrill
