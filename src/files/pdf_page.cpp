// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/pdf_page.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace mathdrill {

// Page helpers shared by the sheets. setUpA4Page makes a portrait A4 writer with equal margins and
// returns the paintable area in pixels at kPdfResolution, from origin (0, 0). sheetFont makes the
// Arial fonts. drawFittedLine and drawWrappedText shrink text to fit a rectangle. drawSheetHeading
// draws the title and detail lines and reports where they end and how tall a detail line is, so
// callers continue below.
QRectF setUpA4Page(QPdfWriter& writer, double marginMm, const QString& title) {
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("mathdrill"));
    // The size is taken at the same resolution the writer was given, so the area is in the
    // painter's units.
    return QRectF(QPointF(0, 0), QSizeF(writer.pageLayout().paintRectPixels(kPdfResolution).size()));
}

QFont sheetFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void drawFittedLine(QPainter& painter, const QRectF& place, const QString& text, const QFont& font,
                    Qt::Alignment align) {
    QFont fitted = font;
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    // Shrinks in proportion to the overflow: 12-point text 300 wide in a place 200 wide becomes 8
    // points, never under 4; the width > 0 test keeps the division off zero.
    if (width > place.width() && width > 0)
        fitted.setPointSizeF(std::max(4.0, font.pointSizeF() * place.width() / width));
    painter.setFont(fitted);
    painter.drawText(place, align | Qt::TextSingleLine, text);
}

void drawWrappedText(QPainter& painter, const QRectF& place, const QString& text, const QFont& font,
                     Qt::Alignment align) {
    constexpr double kSmallestPoints = 4;
    const int flags = static_cast<int>(align) | Qt::TextWordWrap;
    QFont fitted = font;
    // Shrinks by half a point until the wrapped text fits; at 4 points it is drawn even if it
    // still does not fit.
    while (fitted.pointSizeF() > kSmallestPoints) {
        const QRectF needed = QFontMetricsF(fitted, painter.device()).boundingRect(place, flags, text);
        if (needed.width() <= place.width() && needed.height() <= place.height()) break;
        fitted.setPointSizeF(std::max(kSmallestPoints, fitted.pointSizeF() - 0.5));
    }
    painter.setFont(fitted);
    painter.drawText(place, flags, text);
}

SheetHeading drawSheetHeading(QPainter& painter, double width, const QString& title, const QStringList& details) {
    const QFont titleFont = sheetFont(18, true);
    const QFont detailsFont = sheetFont(10);
    const double titleHeight = QFontMetricsF(titleFont, painter.device()).height() * 1.3;
    SheetHeading heading;
    // Returned so callers can space their own lines at the details' height.
    heading.lineHeight = QFontMetricsF(detailsFont, painter.device()).height() * 1.25;
    painter.setPen(kSheetInk);
    drawFittedLine(painter, QRectF(0, 0, width, titleHeight), title, titleFont);
    // bottom starts under the title and grows by one line per detail, ending under the last one.
    heading.bottom = titleHeight;
    painter.setPen(Qt::black);
    for (const QString& line : details) {
        drawFittedLine(painter, QRectF(0, heading.bottom, width, heading.lineHeight), line, detailsFont);
        heading.bottom += heading.lineHeight;
    }
    return heading;
}

}  // namespace mathdrill
