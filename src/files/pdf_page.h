// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's PDF sheets share: an A4 portrait page with even margins painted at 300 dots per inch
// (the text stays vector text), the sheets' font and blue ink, a line of text made smaller rather than
// cut, and the heading each sheet opens with.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QPdfWriter;

namespace mathdrill {

inline constexpr int kPdfResolution = 300;
inline constexpr double kSheetMarginMm = 15;
// The blue of titles and headings.
inline constexpr QColor kSheetInk{0x1E, 0x4E, 0x8C};

// Sets the writer to an A4 portrait page with `marginMm` on every side, titled `title`; returns the area
// inside the margins in the painter's pixels, from (0, 0).
QRectF setUpA4Page(QPdfWriter& writer, double marginMm, const QString& title);

// "Arial", which fontconfig maps to Liberation Sans or DejaVu Sans, at `points`.
QFont sheetFont(double points, bool bold = false);

// One line of text in `place`, made smaller rather than cut when it is wider than the place.
void drawFittedLine(QPainter& painter, const QRectF& place, const QString& text, const QFont& font,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// Text in `place`, wrapped at spaces onto as many lines as the place holds, made smaller only where even
// wrapped it would not fit (a word wider than the place, or more lines than its height).
void drawWrappedText(QPainter& painter, const QRectF& place, const QString& text, const QFont& font,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

struct SheetHeading {
    double bottom = 0;      // where the heading ends, down from the top of the page's area
    double lineHeight = 0;  // the height of one of its detail lines, a measure for what follows
};

// The heading at the top of a sheet `width` wide: the title in blue, 18 pt bold, and under it each line of
// details in black, 10 pt.
SheetHeading drawSheetHeading(QPainter& painter, double width, const QString& title, const QStringList& details);

}  // namespace mathdrill
