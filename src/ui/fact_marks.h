// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a basic fact's state is drawn, on the screen and on paper: a fill from a palette that readers with
// any colour vision tell apart (grey, light orange, blue) and a mark of its own for each state, so that
// colour is never the only cue: a small hollow dot for not seen, a half-filled disc for learning, a check
// mark for fluent.

#include <QColor>
#include <QRectF>

#include "engine/fluency.h"

class QPainter;

namespace mathdrill {

QColor factFill(FactState state);
QColor factMarkColour(FactState state);

// Fills the cell with the state's colour and draws its mark in the middle.
void paintFactCell(QPainter& painter, const QRectF& cell, FactState state);
// The mark alone, centred in `place` (a legend).
void paintFactMark(QPainter& painter, const QRectF& place, FactState state);

}  // namespace mathdrill
