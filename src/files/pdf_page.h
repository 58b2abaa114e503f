// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's PDF sheets share: an A4 portrait page with even margins painted at 300 dots per inch
// (the text stays vector text), the sheets' font, and a line of text made smaller rather than cut.

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QPdfWriter;

namespace mathdrill {

inline constexpr int kPdfResolution = 300;

// Sets the writer to an A4 portrait page with `marginMm` on every side, titled `title`; returns the area
// inside the margins in the painter's pixels, from (0, 0).
QRectF setUpA4Page(QPdfWriter& writer, double marginMm, const QString& title);

// "Arial", which fontconfig maps to Liberation Sans or DejaVu Sans, at `points`.
QFont sheetFont(double points, bool bold = false);

// One line of text in `place`, made smaller rather than cut when it is wider than the place.
void drawFittedLine(QPainter& painter, const QRectF& place, const QString& text, const QFont& font,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

}  // namespace mathdrill
