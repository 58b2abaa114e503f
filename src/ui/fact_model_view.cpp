// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fact_model_view.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace mathdrill {

namespace {

// Axis, ticks, numbers and the empty-array text use kLine. Hop arcs and the start dot use kHop.
// The answer's tick, number and landing dot use kLanding. Array dots use kDot, and the bands
// behind division rows use kShare.
const QColor kLine(0x34, 0x46, 0x5A);
const QColor kHop(0xF0, 0x8A, 0x24);
const QColor kLanding(0x3B, 0xA5, 0x5C);
const QColor kDot(0x4A, 0x90, 0xD9);
const QColor kShare(0xF2, 0xF7, 0xFD);

}  // namespace

FactModelView::FactModelView(QWidget* parent) : QWidget(parent) {
    // The widget does not promise to paint every pixel, so Qt provides what lies beneath.
    // paintEvent draws nothing before the first fact and only marks afterwards.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAccessibleDescription(tr("A picture of the fact"));
}

// Stores the fact, names the picture for screen readers and schedules a repaint. shape() follows
// the stored operation, so no other state needs changing.
void FactModelView::showFact(const BasicFact& fact) {
    fact_ = fact;
    // What the picture shows, for a screen reader.
    const int answer = factAnswer(fact);
    switch (fact.operation) {
    case DrillOperation::Addition:
        setAccessibleName(tr("Number line: from %1, %2 hops to %3").arg(fact.first).arg(fact.second).arg(answer));
        break;
    case DrillOperation::Subtraction:
        setAccessibleName(tr("Number line: from %1, %2 hops back to %3")
                              .arg(fact.first + fact.second).arg(fact.first).arg(answer));
        break;
    case DrillOperation::Multiplication:
        // With %n, fact.first picks the plural form: 1 gives "row", 3 gives "rows".
        setAccessibleName(tr("%n row(s) of %1 dots: %2 dots", nullptr, fact.first).arg(fact.second).arg(answer));
        break;
    case DrillOperation::Division:
        setAccessibleName(tr("%1 dots in %n row(s): %2 in each row", nullptr, fact.first)
                              .arg(fact.first * fact.second)
                              .arg(answer));
        break;
    }
    update();
}

FactModelView::Shape FactModelView::shape() const {
    // Without a fact this reports DotArray, though paintEvent then draws nothing.
    const bool line = fact_ && (fact_->operation == DrillOperation::Addition || fact_->operation == DrillOperation::Subtraction);
    return line ? Shape::NumberLine : Shape::DotArray;
}

void FactModelView::paintEvent(QPaintEvent*) {
    if (!fact_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (shape() == Shape::NumberLine) paintNumberLine(painter);
    else paintDots(painter);
}

void FactModelView::paintNumberLine(QPainter& painter) const {
    const bool adding = fact_->operation == DrillOperation::Addition;
    // For 3 and 4, addition starts at 3 and hops 4 times. Subtraction starts at the whole, 7, and
    // hops back 3 times, so its last arc ends at 4.
    const int whole = fact_->first + fact_->second;
    // Addition hops forward from the first number; subtraction hops back from the whole.
    const int from = adding ? fact_->first : whole;
    const int to = factAnswer(*fact_);
    const int hops = adding ? fact_->second : fact_->first;
    // The line always runs at least from 0 to 10, so small facts keep a steady scale. A larger
    // whole stretches it: 8 and 7 give 0 to 15.
    const int last = std::max(10, whole);

    const double margin = width() * 0.05;
    // A 420-pixel-wide widget with last 10 gives a margin of 21 and a step of (420 − 42) / 10 =
    // 37.8.
    const double step = (width() - 2 * margin) / last;
    const double baseY = height() * 0.72;
    const auto xAt = [&](int n) { return margin + n * step; };

    QFont font = painter.font();
    // The numbers fit both one step and the height, with a floor of 8 pixels.
    font.setPixelSize(std::max(8, static_cast<int>(std::min(step * 0.55, height() * 0.13))));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QPen(kLine, std::max(1.5, height() * 0.012)));
    painter.drawLine(QPointF(xAt(0), baseY), QPointF(xAt(last), baseY));
    const double tick = height() * 0.04;
    for (int n = 0; n <= last; ++n) {
        // drawText uses this same pen, so the answer's number is coloured like its tick.
        painter.setPen(QPen(n == to ? kLanding : kLine, std::max(1.0, height() * 0.008)));
        painter.drawLine(QPointF(xAt(n), baseY - tick), QPointF(xAt(n), baseY + tick));
        // The label box is one step wide and centred on its tick, so neighbouring numbers do not
        // overlap.
        const QRectF label(xAt(n) - step / 2, baseY + tick * 1.3, step, height() * 0.18);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
    }
    // One arc a unit, from the start to the answer.
    painter.setPen(QPen(kHop, std::max(2.0, height() * 0.018), Qt::SolidLine, Qt::RoundCap));
    const int direction = adding ? 1 : -1;
    for (int i = 0; i < hops; ++i) {
        const double x1 = xAt(from + direction * i);
        const double x2 = xAt(from + direction * (i + 1));
        QPainterPath arc(QPointF(x1, baseY - tick));
        // Each hop is a quadratic curve between neighbouring ticks. Its control point sits 42% of
        // the height above the line.
        arc.quadTo(QPointF((x1 + x2) / 2, baseY - height() * 0.42), QPointF(x2, baseY - tick));
        painter.drawPath(arc);
    }
    // The start and the landing.
    const double r = std::max(3.0, std::min(step * 0.18, height() * 0.035));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHop);
    // The landing is drawn last and 1.3 times larger, so where start and answer share a number the
    // landing still shows around the start.
    painter.drawEllipse(QPointF(xAt(from), baseY), r, r);
    painter.setBrush(kLanding);
    painter.drawEllipse(QPointF(xAt(to), baseY), r * 1.3, r * 1.3);
}

void FactModelView::paintDots(QPainter& painter) const {
    // Multiplication: first rows of second dots. Division: the whole in `divisor` rows, each row a share.
    const int rows = fact_->first;
    const int columns = fact_->second;
    const bool sharing = fact_->operation == DrillOperation::Division;
    // An empty row or column gets words instead. This also keeps the cell size below from dividing
    // by zero.
    if (rows == 0 || columns == 0) {
        painter.setPen(kLine);
        QFont font = painter.font();
        font.setPixelSize(std::max(10, height() / 8));
        painter.setFont(font);
        painter.drawText(rect(), Qt::AlignCenter, tr("No dots: %n row(s) of %1", nullptr, rows).arg(columns));
        return;
    }
    // Cells are square and fill at most 90% each way. For 300×200 with 3 rows of 4, the cell is
    // min(67.5, 60) = 60, left is 30, top is 10 and the dot radius is 20.4.
    const double cell = std::min(width() * 0.9 / columns, height() * 0.9 / rows);
    const double left = (width() - cell * columns) / 2;
    const double top = (height() - cell * rows) / 2;
    const double r = cell * 0.34;
    for (int row = 0; row < rows; ++row) {
        if (sharing) {
            painter.setPen(QPen(kDot.darker(130), std::max(1.0, cell * 0.05)));
            painter.setBrush(kShare);
            // The band is drawn before its row's dots, so they sit on it. It reaches a little past
            // the row on each side.
            painter.drawRoundedRect(QRectF(left - cell * 0.05, top + row * cell + cell * 0.06, cell * columns + cell * 0.1,
                                           cell * 0.88),
                                    cell * 0.3, cell * 0.3);
        }
        // The band set a pen, so it must be cleared before the dots.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kDot);
        for (int column = 0; column < columns; ++column)
            painter.drawEllipse(QPointF(left + (column + 0.5) * cell, top + (row + 0.5) * cell), r, r);
    }
}

}  // namespace mathdrill
