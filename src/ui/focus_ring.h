// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ring that shows where the keyboard's focus is on the controls Qt draws (boxes, lists, text views,
// spin boxes, check boxes, push buttons): drawn over the control's own edge, inside its rect, while it
// has the focus, so that no control moves or grows and a screen with nothing focused looks as before.
// Picture buttons draw their own ring. Both use these colours: a dark ring with a light one inside it,
// so that one of the two stands out on any skin.

#include <QColor>

class QPainter;
class QRect;
class QWidget;

namespace mathdrill {

inline const QColor kFocusRingDark{0x1E, 0x4E, 0x8C};
inline const QColor kFocusRingLight{0xFF, 0xF8, 0xDC};  // a pale cream: 3:1 on red, mid blue and dark skins

// Paints the ring inside `place`: a dark band of `band` pixels along the edge and a light one inside it,
// square and without smoothing, so that every pixel of both bands has its full colour.
void paintFocusRing(QPainter& painter, const QRect& place, int band);
// The band for a control of this height: 2 pixels, 3 on tall controls.
int focusRingBand(int height);

// Watches the focus in the whole program from the first call on; later calls do nothing.
void showFocusRings();

// Whether a control gets the ring of showFocusRings (picture buttons draw their own).
bool takesFocusRing(const QWidget* control);

}  // namespace mathdrill
