// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fact_marks.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace mathdrill {

namespace {

// From the Okabe-Ito palette: blue and orange stay apart for every kind of colour blindness, and the
// three fills differ in lightness too.
const QColor kNotSeenFill(0xEE, 0xEE, 0xEE);
const QColor kNotSeenMark(0x76, 0x76, 0x76);
const QColor kLearningFill(0xF9, 0xDB, 0xA8);
const QColor kLearningMark(0x9A, 0x52, 0x00);
// Under the fluent fill the mark colour must stand out from a dark fill, unlike the other two
// states, where the mark is darker than its fill.
const QColor kFluentFill(0x00, 0x72, 0xB2);
const QColor kFluentMark(0xFF, 0xFF, 0xFF);

}  // namespace

// Each named state has its own case. The return after the switch catches only a value outside the
// three, such as one made by a cast, and gives it the not-seen fill.
QColor factFill(FactState state) {
    switch (state) {
        case FactState::NotSeen:
            return kNotSeenFill;
        case FactState::Learning:
            return kLearningFill;
        case FactState::Fluent:
            return kFluentFill;
    }
    return kNotSeenFill;
}

// Same fallback as factFill: a value outside the three states is drawn as not seen.
QColor factMarkColour(FactState state) {
    switch (state) {
        case FactState::NotSeen:
            return kNotSeenMark;
        case FactState::Learning:
            return kLearningMark;
        case FactState::Fluent:
            return kFluentMark;
    }
    return kNotSeenMark;
}

// Every size comes from the shorter side of `place`, so the mark stays round and centred in a cell
// that is not square. For a 40×30 cell the side is 30: the not-seen ring has radius 4.8 and pen
// 2.1, the learning disc radius 9 and outline 2.4, and the tick half-span 10.2 and pen 4.2.
void paintFactMark(QPainter& painter, const QRectF& place, FactState state) {
    const qreal side = std::min(place.width(), place.height());
    const QPointF centre = place.center();
    const QColor colour = factMarkColour(state);
    // Saving and restoring keeps the smoothing, pen and brush set below from reaching whatever the
    // caller draws next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel floor keeps marks visible in cells whose shorter side is under 10 pixels.
    const qreal pen = std::max<qreal>(1.0, side * 0.1);
    switch (state) {
        case FactState::NotSeen: {
            const qreal r = side * 0.16;
            painter.setPen(QPen(colour, std::max<qreal>(1.0, side * 0.07)));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, r, r);
            break;
        }
        case FactState::Learning: {
            const qreal r = side * 0.3;
            const QRectF disc(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            // Qt measures pie angles in sixteenths of a degree, counter-clockwise from three
            // o'clock. So the pie starts at the top (90°) and sweeps 180° through the left side to
            // the bottom.
            painter.drawPie(disc, 90 * 16, 180 * 16);  // the left half filled
            painter.setPen(QPen(colour, pen * 0.8));
            painter.setBrush(Qt::NoBrush);
            // The outline is drawn after the pie, so the empty right half still reads as part of a
            // whole circle.
            painter.drawEllipse(disc);
            break;
        }
        case FactState::Fluent: {
            const qreal s = side * 0.34;
            QPainterPath tick;
            // Qt's y axis points down. The tick starts just below the centre line on the left,
            // drops to its low corner left of the centre, then rises to the upper right. Round
            // caps and joins soften both ends and the corner.
            tick.moveTo(centre + QPointF(-s, 0.05 * s));
            tick.lineTo(centre + QPointF(-0.3 * s, 0.7 * s));
            tick.lineTo(centre + QPointF(s, -0.65 * s));
            painter.setPen(QPen(colour, pen * 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
            break;
        }
    }
    painter.restore();
}

// The fill comes first so the mark lands on top of it. fillRect leaves the pen and brush alone.
void paintFactCell(QPainter& painter, const QRectF& cell, FactState state) {
    painter.fillRect(cell, factFill(state));
    paintFactMark(painter, cell, state);
}

}  // namespace mathdrill
