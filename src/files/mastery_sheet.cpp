// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/mastery_sheet.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "files/pdf_page.h"
#include "ui/fact_marks.h"

namespace mathdrill {

namespace {

// Draws the mastery page as a PDF held in memory. masteryPdf sets up an A4 page, draws the title
// block and a legend of the three fact states, then splits the rest of the page into a two-by-two
// layout and gives each quarter to drawGrid. drawGrid stacks a heading, an axes line, the numbered
// grid of fact cells and a count line inside its quarter. It sizes square cells to whichever of
// width or height is tighter. All text goes through drawFittedLine, so long words shrink instead
// of overflowing.
const QColor kGridLine(0xFF, 0xFF, 0xFF);

// One line of text, made smaller rather than cut when it is wider than its place; returns its height.
double drawLine(QPainter& painter, const QRectF& place, const QString& text, const QFont& font,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    drawFittedLine(painter, place, text, font, align);
    // Returns the place's height so callers can move y down by it.
    return place.height();
}

// One operation's grid in `place`: heading, axes, the numbers and cells, the count under it.
void drawGrid(QPainter& painter, const QRectF& place, const MasteryGrid& grid, const QString& heading,
              const QString& axes, const QString& count) {
    const QFont headingFont = sheetFont(12, true);
    const QFont small = sheetFont(8);
    const double headingHeight = QFontMetricsF(headingFont, painter.device()).height() * 1.2;
    const double smallHeight = QFontMetricsF(small, painter.device()).height() * 1.25;
    double y = place.top();
    painter.setPen(kSheetInk);
    y += drawLine(painter, QRectF(place.left(), y, place.width(), headingHeight), heading, headingFont);
    painter.setPen(Qt::black);
    y += drawLine(painter, QRectF(place.left(), y, place.width(), smallHeight), axes, small);
    // Leaves 1.3 small lines under the cells: a 0.3 gap and the count line.
    const double cellsHeight = place.bottom() - y - smallHeight * 1.3;
    // One extra row and column hold the numbers. Example: width 1000 with 11 columns gives 1000/12
    // ≈ 83.3; height 900 with 11 rows gives 75; the cell is 75.
    const double cell = std::min(place.width() / (grid.columns() + 1), cellsHeight / (grid.rows() + 1));
    // Converts the cell from device pixels to points (72 per inch at kPdfResolution) and uses 45%
    // of it, never below 5 points.
    const QFont numbers = sheetFont(std::max(5.0, cell * 72.0 / kPdfResolution * 0.45));
    painter.setPen(Qt::black);
    // Column numbers count up from secondFrom and row numbers from firstFrom, one per cell.
    for (int c = 0; c < grid.columns(); ++c)
        drawLine(painter, QRectF(place.left() + (c + 1) * cell, y, cell, cell),
                 QString::number(grid.numbers().secondFrom + c), numbers, Qt::AlignCenter);
    for (int r = 0; r < grid.rows(); ++r)
        drawLine(painter, QRectF(place.left(), y + (r + 1) * cell, cell, cell),
                 QString::number(grid.numbers().firstFrom + r), numbers, Qt::AlignCenter);
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.columns(); ++c)
            paintFactCell(painter, QRectF(place.left() + (c + 1) * cell, y + (r + 1) * cell, cell, cell),
                          grid.at(r, c).state);
    // Thin white lines between the cells, so that neighbours of one state stay apart.
    painter.setPen(QPen(kGridLine, std::max(1.0, cell * 0.04)));
    // The top-left corner of the first fact cell, one cell in from the number row and column.
    const QPointF origin(place.left() + cell, y + cell);
    // columns + 1 lines, so the outer edges are drawn as well.
    for (int c = 0; c <= grid.columns(); ++c)
        painter.drawLine(origin + QPointF(c * cell, 0), origin + QPointF(c * cell, grid.rows() * cell));
    for (int r = 0; r <= grid.rows(); ++r)
        painter.drawLine(origin + QPointF(0, r * cell), origin + QPointF(grid.columns() * cell, r * cell));
    // Moves past the number row and every cell row, plus a small gap before the count.
    y += (grid.rows() + 1) * cell + smallHeight * 0.3;
    painter.setPen(kSheetInk);
    drawLine(painter, QRectF(place.left(), y, place.width(), smallHeight), count, sheetFont(9, true));
}

}  // namespace

// The writer and painter live in the inner block, so the painter ends and the PDF is finished
// before buffer.data() is read.
QByteArray masteryPdf(const Mastery& mastery, const MasterySheetWords& words) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        const QRectF area = setUpA4Page(writer, kSheetMarginMm, words.title);
        QPainter painter(&writer);

        const SheetHeading heading = drawSheetHeading(painter, area.width(), words.title, words.details);
        const QFont details = sheetFont(10);
        const double lineHeight = heading.lineHeight;
        double y = heading.bottom;
        // The legend: each state's cell and its word.
        y += lineHeight * 0.3;
        double x = 0;
        // Same order as words.stateWords, which the loop indexes in step.
        const FactState states[] = {FactState::NotSeen, FactState::Learning, FactState::Fluent};
        for (int s = 0; s < 3; ++s) {
            paintFactCell(painter, QRectF(x, y, lineHeight, lineHeight), states[s]);
            painter.setPen(Qt::black);
            const double word =
                QFontMetricsF(details, painter.device()).horizontalAdvance(words.stateWords[s]);
            // Two pixels of slack over the measured width, so drawFittedLine does not shrink the
            // word.
            drawLine(painter, QRectF(x + lineHeight * 1.3, y, word + 2, lineHeight), words.stateWords[s],
                     details);
            // The next legend entry starts after swatch, gap and word: with lineHeight 40 and a
            // word 100 wide, x advances by 52 + 100 + 80 = 232.
            x += lineHeight * 1.3 + word + lineHeight * 2;
        }
        y += lineHeight * 1.8;

        // The grids two by two in what is left of the page.
        const double gutter = area.width() * 0.05;
        // Two columns with one gutter between them, the gutter being 5% of the width and used
        // vertically as well.
        const double width = (area.width() - gutter) / 2;
        const double height = (area.height() - y - gutter) / 2;
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks the column and i / 2 the row: 0 top-left, 1 top-right, 2 bottom-left, 3
            // bottom-right, each using index i of the grids and of the word arrays.
            const QRectF place((i % 2) * (width + gutter), y + (i / 2) * (height + gutter), width, height);
            drawGrid(painter, place, mastery.grids[i], words.headings[i], words.axes[i], words.counts[i]);
        }
    }
    return buffer.data();
}

}  // namespace mathdrill
