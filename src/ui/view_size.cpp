// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_size.h"

#include <algorithm>
#include <cmath>

namespace mathdrill {

std::optional<ViewSize> ViewSize::parse(QStringView text) {
    // Blanks around the word are trimmed, so "FIT" and " fit " both give fit().
    const QStringView word = text.trimmed();
    if (word.compare(QLatin1String("fit"), Qt::CaseInsensitive) == 0) return fit();
    // Only the plain digits of a listed size: no sign, no "%", no "125.0".
    for (int percent : kViewPercents)
        if (word == QString::number(percent)) return ofPercent(percent);
    return std::nullopt;
}

QString ViewSize::choices() {
    QString text;
    for (int percent : kViewPercents) text += QString::number(percent) + QStringLiteral(", ");
    // chop drops the last ", " so the list reads "100, 125, 150, 200" before " or fit".
    text.chop(2);
    return text + QStringLiteral(" or fit");
}

double viewScaleFor(const std::optional<ViewSize>& chosen, QSize mainWindow, QSize available,
                    int screenHeight) {
    if (mainWindow.isEmpty() || available.isEmpty()) return 1.0;
    // The largest scale at which the main window fits the room.
    const auto roomFor = [&](int height) {
        // A 1920×1040 room for an 800×600 window gives min(2.4, 1.733) = 1.733. The height can be
        // capped below the available height.
        return std::min(static_cast<double>(available.width()) / mainWindow.width(),
                        static_cast<double>(std::min(available.height(), height)) / mainWindow.height());
    };
    const double room = roomFor(available.height());
    const auto largestListedWithin = [](double limit) -> std::optional<double> {
        std::optional<double> best;
        for (int percent : kViewPercents)
            if (percent / 100.0 <= limit + 1e-9) best = percent / 100.0;
        return best;
    };
    if (chosen && chosen->mode == ViewSize::Mode::Percent) return std::min(chosen->percent / 100.0, room);
    // With fit chosen and no listed size within the room (even 100 % is too large), the scale is
    // the room itself.
    if (chosen) return largestListedWithin(room).value_or(room);
    // Two thirds of the screen's height, but never less than 100 % where 100 % fits.
    const double comfortable = roomFor(screenHeight > 0 ? screenHeight * 2 / 3 : available.height());
    if (const std::optional<double> listed = largestListedWithin(comfortable)) return *listed;
    // This is reached only when 100 % exceeds two thirds of the screen: the result is 100 % if
    // that fits the room, else the room.
    return std::min(1.0, room);
}

std::optional<ViewSize> listedSizeOf(double scale) {
    for (int percent : kViewPercents)
        if (std::abs(scale * 100.0 - percent) < 1e-6) return ViewSize::ofPercent(percent);
    return std::nullopt;
}

QString ViewSize::text() const {
    return mode == Mode::Fit ? QStringLiteral("fit") : QString::number(percent);
}

}  // namespace mathdrill
