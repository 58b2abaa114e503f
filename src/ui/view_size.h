// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How large the windows are drawn: a fixed percentage of their design size, or as large as fits the
// screen. Chosen from the windows' view-size menu or on the command line (--view-size); App turns the
// choice into the view scale (view_scale.h).

#include <QSize>
#include <QString>
#include <QStringView>
#include <optional>

namespace mathdrill {

struct ViewSize {
    enum class Mode { Percent, Fit };

    Mode mode = Mode::Percent;
    int percent = 100;  // meaningful when mode is Percent

    static ViewSize fit() { return ViewSize{Mode::Fit, 0}; }
    static ViewSize ofPercent(int percent) { return ViewSize{Mode::Percent, percent}; }

    // "100", "125", "150", "200" or "fit" (any case, surrounding blanks ignored); nothing for any other
    // text.
    static std::optional<ViewSize> parse(QStringView text);
    // The accepted texts, for messages: "100, 125, 150, 200 or fit".
    static QString choices();
    // The text that parse() reads back to this value.
    QString text() const;

    friend bool operator==(const ViewSize&, const ViewSize&) = default;
};

// The listed sizes, smallest first, in per cent.
inline constexpr int kViewPercents[] = {100, 125, 150, 200};

// The scale to draw the windows at (1 at 100 %), for the main window's size in logical pixels at 100 %
// and the screen's available size and whole height:
// - a percentage is taken as it is where the main window fits the available room, and capped to the room
//   where it does not;
// - fit is the largest listed size whose main window fits the room;
// - no choice (a first start) is fit with the main window at most two thirds of the screen's height, and
//   never below 100 % where 100 % fits the room.
// Where even 100 % does not fit, the scale is the largest that does.
double viewScaleFor(const std::optional<ViewSize>& chosen, QSize mainWindow, QSize available,
                    int screenHeight);

// The listed size a scale stands for, or nothing for a scale between them.
std::optional<ViewSize> listedSizeOf(double scale);

}  // namespace mathdrill
