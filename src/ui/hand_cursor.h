// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pointing-hand cursor of clickable pictures: 32 x 32 with its hot spot at (5, 0), drawn from the
// hand image of an image bank (stapic's Picture27 unless a window keeps its own, as the help window does).

#include <QCursor>
#include <QString>

namespace mathdrill {

inline constexpr int kHandCursorSize = 32;
inline constexpr int kHandHotSpotX = 5;
inline constexpr int kHandHotSpotY = 0;

QCursor handCursor(const QString& imageKey = QStringLiteral("stapic/Picture27"));

}  // namespace mathdrill
