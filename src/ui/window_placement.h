// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a small window opens beside a large one, for desktops that leave placing windows to the program.

#include <QList>
#include <QRect>
#include <QSize>

namespace mathdrill {

// A place for a window of `size`: inside `area`, clear of every rectangle in `taken`, and beside `anchor`
// (right, then left, then below, then above) where the area leaves room; otherwise where it covers the
// least of `anchor`. Only when no place is clear of `taken` does it fall back to the place right of
// `anchor`, pulled into `area`. `gap` pixels separate it from its neighbours.
QRect placeBeside(QSize size, const QRect& anchor, const QList<QRect>& taken, const QRect& area, int gap = 4);

}  // namespace mathdrill
