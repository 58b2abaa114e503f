// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/class_sheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "files/pdf_page.h"

namespace mathdrill {

namespace {

constexpr double kRowPoints = 10;    // the rows' type where the class fits at this size
constexpr double kLeastPoints = 5;   // and never smaller
constexpr double kHeadingRows = 1.5;  // the headings' row, in rows: room for two lines
const QColor kBand(0xE8, 0xF0, 0xFA);
const QColor kRule(0x9D, 0xB4, 0xCF);

// How much of the width each column takes: the name and the weakest kind have the most to say.
std::vector<double> columnShares(int columns) {
    static const double kShares[] = {2.6, 1.1, 1.1, 1.0, 1.4, 2.4, 1.4};
    std::vector<double> shares;
    for (int c = 0; c < columns; ++c) shares.push_back(c < 7 ? kShares[c] : 1.0);
    double total = 0;
    for (double s : shares) total += s;
    for (double& s : shares) s /= total;
    return shares;
}

}  // namespace

QByteArray classPdf(const ClassSheet& sheet) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        const QRectF area = setUpA4Page(writer, kSheetMarginMm, sheet.title);
        QPainter painter(&writer);

        const SheetHeading heading = drawSheetHeading(painter, area.width(), sheet.title, sheet.details);
        double y = heading.bottom + heading.lineHeight * 0.5;

        // The rows as large as kRowPoints allows, smaller when the class would not fit the page. The
        // headings' row holds two lines, for the long headings of the narrow columns.
        const auto rows = static_cast<double>(sheet.rows.size());
        double points = kRowPoints;
        auto rowHeight = [&painter](double pt) { return QFontMetricsF(sheetFont(pt), painter.device()).height() * 1.6; };
        while (points > kLeastPoints && y + (rows + kHeadingRows) * rowHeight(points) > area.height()) points -= 0.5;
        const double height = rowHeight(points);
        const double headingHeight = height * kHeadingRows;
        const QFont cellFont = sheetFont(points);
        const QFont headingFont = sheetFont(points, true);
        const std::vector<double> shares = columnShares(static_cast<int>(sheet.headings.size()));
        const double pad = height * 0.2;

        // A row's cells: the name and the weakest kind from the left, the figures centred. The headings
        // wrap; a learner's cells keep to one line.
        auto drawRow = [&](const QStringList& cells, const QFont& font, double top, double rowHeight, bool wrap) {
            double x = 0;
            for (int c = 0; c < static_cast<int>(shares.size()); ++c) {
                const double width = shares[c] * area.width();
                const QRectF place(x + pad, top, width - 2 * pad, rowHeight);
                const Qt::Alignment align =
                    (c == 0 || c == 5 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
                if (wrap)
                    drawWrappedText(painter, place, cells.value(c), font, align);
                else
                    drawFittedLine(painter, place, cells.value(c), font, align);
                x += width;
            }
        };
        painter.fillRect(QRectF(0, y, area.width(), headingHeight), kBand);
        painter.setPen(kSheetInk);
        drawRow(sheet.headings, headingFont, y, headingHeight, true);
        y += headingHeight;
        painter.setPen(QPen(kRule, std::max(1.0, height * 0.03)));
        painter.drawLine(QPointF(0, y), QPointF(area.width(), y));
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            if (r % 2 == 1) painter.fillRect(QRectF(0, y, area.width(), height), kBand);
            painter.setPen(Qt::black);
            drawRow(sheet.rows[r], cellFont, y, height, false);
            y += height;
        }
        painter.setPen(QPen(kRule, std::max(1.0, height * 0.03)));
        painter.drawLine(QPointF(0, y), QPointF(area.width(), y));
    }
    return buffer.data();
}

}  // namespace mathdrill
