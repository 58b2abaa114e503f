// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fluency_chart.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "ui/controls.h"
#include "ui/translations.h"
#include "ui/twips.h"

namespace mathdrill {

namespace {

// The colours of the checks' line and dots, the goal's dashed line and its legend sample, the
// axes, and every word drawn on the chart.
const QColor kLineColour(0x1E, 0x4E, 0x8C);
const QColor kGoalColour(0xC9, 0x5B, 0x12);
const QColor kAxisColour(0x9A, 0xA5, 0xB1);
const QColor kTextColour(0x27, 0x32, 0x3F);
// The two ranges in colours told apart by colour-blind eyes too, and each labelled in words.
const QColor kBandColours[] = {QColor(0x56, 0xB4, 0xE9, 70), QColor(0x00, 0x9E, 0x73, 60)};
// The value axis never ends below this, so a chart of low scores still leaves room above them.
constexpr int kLeastAxisTop = 60;
// Grid lines and value labels fall on multiples of this step, and axisTop rounds up to one.
constexpr int kAxisStep = 10;
// One day in milliseconds, the unit of the time axis; it is 64-bit so that spans of many days
// cannot overflow.
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// The whole minutes of a check go to the plural-aware translation: 120 seconds gives "2 minutes",
// and any seconds short of a full minute are dropped by the integer division.
QString checkLengthText(int seconds) {
    return QCoreApplication::translate("mathdrill::FluencyChart", "%n minute(s)", nullptr, seconds / 60);
}

// A range reads "least to most (ages …)"; the age words are chosen only by whether the band's
// least value is under 20, the same test paintEvent uses for the band's colour and legend words.
QString bandText(const FluencyBand& band) {
    return QCoreApplication::translate("mathdrill::FluencyChart", "%1 to %2 (ages %3)")
        .arg(band.least)
        .arg(band.most)
        .arg(band.least < 20 ? QStringLiteral("7\u20139") : QStringLiteral("9\u201311"));
}

}  // namespace

// Translated in the chart's context, so the chart and the window share one string for each
// operation; a value outside the four cases gives an empty string.
QString fluencyOperationName(DrillOperation operation) {
    switch (operation) {
        case DrillOperation::Addition:
            return QCoreApplication::translate("mathdrill::FluencyChart", "Addition");
        case DrillOperation::Subtraction:
            return QCoreApplication::translate("mathdrill::FluencyChart", "Subtraction");
        case DrillOperation::Multiplication:
            return QCoreApplication::translate("mathdrill::FluencyChart", "Multiplication");
        case DrillOperation::Division:
            return QCoreApplication::translate("mathdrill::FluencyChart", "Division");
    }
    return {};
}

// The object name lets style sheets and lookups find the chart.
FluencyChart::FluencyChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fluencyChart"));
    // Nothing in the chart answers a key; a screen reader reads it as an image with its description.
    setFocusPolicy(Qt::NoFocus);
    // Rebuilds the accessible text whenever the language changes, so a screen reader hears the new
    // language without a new showChecks.
    followLanguage(this, [this] { describeChecks(); });
    // Starts with no checks and a default profile, so the bands, goal and description are set
    // before the owner's first showChecks.
    showChecks({}, operation_, {});
}

void FluencyChart::showChecks(const std::vector<FluencyCheckRecord>& checks, DrillOperation operation,
                              const FluencyProfile& profile) {
    // Keeps the operation for describeChecks, which names it in the accessible name.
    operation_ = operation;
    shown_.clear();
    // Only checks of the chosen operation are kept; the rest of the learner's checks are ignored.
    std::copy_if(checks.begin(), checks.end(), std::back_inserter(shown_),
                 [operation](const FluencyCheckRecord& c) { return c.operation == operation; });
    // The order is by time taken, oldest first, which sets the order the line joins the dots in;
    // being stable, checks taken at the same moment keep their given order.
    std::stable_sort(
        shown_.begin(), shown_.end(),
        [](const FluencyCheckRecord& a, const FluencyCheckRecord& b) { return a.taken < b.taken; });
    // Both the bands and the goal come from the profile, so a change of age or goal needs a new
    // showChecks to show.
    bands_ = fluencyBands(profile.age);
    goal_ = fluencyGoal(profile);
    // The text is rebuilt before the repaint is asked for, so the tooltip and description always
    // match what is drawn.
    describeChecks();
    update();
}

int FluencyChart::axisTop() const {
    // Starts from the goal or the last band's upper end, whichever is higher, then raises it to
    // the best check.
    double most = std::max(goal_, bands_.empty() ? 0 : bands_.back().most);
    for (const FluencyCheckRecord& c : shown_) most = std::max(most, c.digitsCorrectPerMinute());
    // Rounds down to a step and adds one step, so the top always sits above the highest value:
    // 47.3 gives 47 / 10 + 1 = 5, so 50; exactly 50 gives 60.
    const int top = (static_cast<int>(most) / kAxisStep + 1) * kAxisStep;
    return std::max(kLeastAxisTop, top);
}

void FluencyChart::describeChecks() {
    setAccessibleName(tr("Fluency checks: %1").arg(fluencyOperationName(operation_)));
    QStringList lines;
    QStringList ranges;
    for (const FluencyBand& band : bands_) ranges << bandText(band);
    // Every range goes on one line, joined by semicolons, so a screen reader hears the ranges
    // before the checks.
    lines << tr("Usual range in digits correct per minute: %1").arg(ranges.join(QStringLiteral("; ")));
    lines << tr("Goal: %1 digits correct per minute").arg(goal_);
    if (shown_.empty()) lines << tr("No fluency check yet");
    // One line for each check, oldest first: its date in the locale's long form, its score rounded
    // to a whole number, and its length in minutes.
    for (const FluencyCheckRecord& c : shown_)
        lines << tr("%1: %2 digits correct per minute, %3")
                     .arg(QLocale().toString(c.taken.date(), QLocale::LongFormat))
                     .arg(qRound(c.digitsCorrectPerMinute()))
                     .arg(checkLengthText(c.seconds));
    // The description ends each line with a full stop so a screen reader pauses between them; the
    // tooltip keeps plain lines.
    setAccessibleDescription(lines.join(QStringLiteral(".\n")) + QLatin1Char('.'));
    setToolTip(lines.join(QLatin1Char('\n')));
}

void FluencyChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // The layout is worked out again from the font at every paint, so it follows the widget's
    // size.
    QFont font = controlFont(QStringLiteral("Arial"), 7.5);
    // The font is at least 8 pixels high, however small the view.
    font.setPixelSize(std::max(8, px(150)));
    p.setFont(font);
    const QFontMetrics metrics(font);
    // The gap between parts, never under 3 pixels; most margins below are built from it and the
    // line height.
    const int gap = std::max(3, px(60));
    // A legend above the plot names the goal and the ranges, so that no word lies on a check: each entry
    // a sample (the goal's dashed line, a band's colour) and its words, on as many lines as they need.
    struct LegendEntry {
        QColor band;  // invalid for the goal's line
        QString words;
        QPointF at;   // the sample's top left
    };
    // The goal's entry comes first and has an invalid colour, which later marks it for a
    // dashed-line sample instead of a filled bar.
    std::vector<LegendEntry> legend{{QColor(), tr("Goal %1").arg(goal_), {}}};
    for (const FluencyBand& band : bands_)
        legend.push_back({kBandColours[band.least < 20 ? 0 : 1],
                          tr("Usual range, ages %1")
                              .arg(band.least < 20 ? QStringLiteral("7\u20139") : QStringLiteral("9\u201311")),
                          {}});
    // Every sample is two line heights wide, whether a dashed line or a colour bar.
    const int sample = metrics.height() * 2;
    // The legend starts at the same left edge as the plot, whose margin is given the same sum
    // below.
    const int legendLeft = metrics.horizontalAdvance(QStringLiteral("000")) + 3 * gap + metrics.height();
    double legendX = legendLeft;
    double legendY = gap / 2.0;
    for (LegendEntry& entry : legend) {
        const int width = sample + gap + metrics.horizontalAdvance(entry.words);
        // An entry moves to a new line only when it is not first on its line, so an entry wider
        // than the widget still goes at a line's start instead of wrapping without end.
        if (legendX > legendLeft && legendX + width > this->width() - 2 * gap) {
            legendX = legendLeft;
            legendY += metrics.height() + gap / 2.0;
        }
        entry.at = QPointF(legendX, legendY);
        legendX += width + 3 * gap;
    }
    // The legend's height is the top of its last line plus one line height.
    const int legendHeight = static_cast<int>(legendY) + metrics.height();
    // The plot leaves room on the left for three-digit value labels, the rotated axis title and
    // gaps; at the top for the legend; at the bottom for the dates and the word "Date".
    const QRect plot =
        rect().adjusted(metrics.horizontalAdvance(QStringLiteral("000")) + 3 * gap + metrics.height(),
                        legendHeight + gap / 2 + metrics.height() / 2, -2 * gap, -(2 * metrics.height() + 2 * gap));
    // When the widget is too small to plot, only the white fill is drawn: no legend, axes or
    // checks.
    if (plot.width() < 10 || plot.height() < 10) return;
    const int top = axisTop();
    // Maps a value to a height, 0 at the plot's bottom and top at its top: with top 60 and a plot
    // 300 pixels high, 30 lies 150 pixels above the bottom.
    const auto yOf = [&](double value) { return plot.bottom() - value / top * plot.height(); };

    // The time axis: from the first check to the last, a week when there are fewer than two days.
    qint64 first = QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch();
    // With no checks the span starts as today's midnight alone, and is widened to a week below.
    qint64 last = first;
    if (!shown_.empty()) {
        first = shown_.front().taken.toMSecsSinceEpoch();
        last = shown_.back().taken.toMSecsSinceEpoch();
    }
    // A span under seven days is widened to seven, centred on its middle: one check gives three
    // and a half days either side, while checks ten days apart keep their own span.
    if (last - first < 7 * kDayMs) {
        const qint64 middle = (first + last) / 2;
        first = middle - 7 * kDayMs / 2;
        last = middle + 7 * kDayMs / 2;
    }
    // Five per cent more on each side keeps the first and last dots off the plot's edges; on a
    // seven-day span that is 8.4 hours each side.
    const qint64 pad = (last - first) / 20;
    first -= pad;
    last += pad;
    // A straight mapping from time to x; the widening above means last minus first is never zero
    // here.
    const auto xOf = [&](qint64 ms) {
        return plot.left() +
               static_cast<double>(ms - first) / static_cast<double>(last - first) * plot.width();
    };

    // The legend, and the ranges, each a band across the plot.
    const QPen goalPen(kGoalColour, std::max(2, px(30)), Qt::DashLine);
    for (const LegendEntry& entry : legend) {
        const double middle = entry.at.y() + metrics.height() / 2.0;
        // A band's sample is a bar two thirds of a line high, centred on the line of its words.
        if (entry.band.isValid()) {
            p.fillRect(QRectF(entry.at.x(), middle - metrics.height() / 3.0, sample, 2 * metrics.height() / 3.0),
                       entry.band);
        } else {
            p.setPen(goalPen);
            p.drawLine(QPointF(entry.at.x(), middle), QPointF(entry.at.x() + sample, middle));
        }
        p.setPen(kTextColour);
        // The text box is one pixel wider than its words, so they are not cut off.
        p.drawText(QRectF(entry.at.x() + sample + gap, entry.at.y(), metrics.horizontalAdvance(entry.words) + 1,
                          metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, entry.words);
    }
    // Each band fills the plot's width from its upper value down to its lower; both bands are
    // partly transparent, so where two overlap both still show.
    for (const FluencyBand& band : bands_)
        p.fillRect(QRectF(QPointF(plot.left(), yOf(band.most)), QPointF(plot.right(), yOf(band.least))),
                   kBandColours[band.least < 20 ? 0 : 1]);

    // The value axis and its grid.
    p.setPen(QPen(kAxisColour, 1));
    // A label at every step from 0 up to and including the top; the grid line at 0 is left out
    // because the axis itself lies there.
    for (int value = 0; value <= top; value += kAxisStep) {
        const double y = yOf(value);
        p.setPen(QPen(QColor(0xE6, 0xEA, 0xEE), 1));
        if (value > 0) p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(kTextColour);
        p.drawText(QRectF(0, y - metrics.height() / 2.0, plot.left() - gap, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    // The axes are drawn after the grid so that they lie over it.
    p.setPen(QPen(kAxisColour, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.save();
    p.setPen(kTextColour);
    // The axis title is turned upright about a point in the left margin, level with the plot's
    // middle, then drawn centred on that point.
    p.translate(metrics.height() / 2.0 + gap / 2.0, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2.0, -metrics.height() / 2.0, plot.height(), metrics.height()),
               Qt::AlignCenter, tr("Digits correct per minute"));
    p.restore();

    // Dates under the axis: as many as fit, at most six.
    const int labels =
        std::clamp(plot.width() / std::max(1, metrics.horizontalAdvance(QStringLiteral("00 MMM 00"))), 2, 6);
    // Spans over 300 days show month and year; shorter ones show day and month.
    const QString format = last - first > 300 * kDayMs ? QStringLiteral("MMM yyyy") : QStringLiteral("d MMM");
    p.setPen(kTextColour);
    for (int i = 0; i < labels; ++i) {
        // The dates spread across the span without its padding: the first label sits at the first
        // check's time and the last at the last check's.
        const qint64 at = first + pad + (last - first - 2 * pad) * i / (labels - 1);
        const double x = xOf(at);
        const QString text = QLocale().toString(QDateTime::fromMSecsSinceEpoch(at).date(), format);
        const int width = metrics.horizontalAdvance(text);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + gap));
        // Each date is centred on its tick, but pushed back inside the widget when it would run
        // off either side.
        p.drawText(QRectF(std::clamp(x - width / 2.0, 0.0, double(this->width() - width)),
                          plot.bottom() + gap, width, metrics.height()),
                   Qt::AlignCenter, text);
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + gap + metrics.height(), plot.width(), metrics.height()),
               Qt::AlignCenter, tr("Date"));

    // The goal: a dashed line across the plot.
    p.setPen(goalPen);
    // The goal is drawn after the bands and grid so it lies over them; axisTop includes the goal,
    // so the line always falls within the plot.
    const double goalY = yOf(goal_);
    p.drawLine(QPointF(plot.left(), goalY), QPointF(plot.right(), goalY));

    // The checks: a line through them and a dot on each.
    if (shown_.empty()) {
        // With no checks a grey note is drawn instead of the line, and painting ends there.
        p.setPen(QColor(0x80, 0x80, 0x80));
        // Above the bands and the goal, where no line crosses the words.
        p.drawText(plot.adjusted(0, gap, 0, 0), Qt::AlignTop | Qt::AlignHCenter, tr("No fluency check yet"));
        return;
    }
    QPainterPath line;
    // The line goes from the oldest check to the newest, in the order showChecks sorted them.
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const QPointF at(xOf(shown_[i].taken.toMSecsSinceEpoch()), yOf(shown_[i].digitsCorrectPerMinute()));
        if (i == 0)
            line.moveTo(at);
        else
            line.lineTo(at);
    }
    p.setPen(QPen(kLineColour, std::max(2, px(35))));
    // Without clearing the brush the path would be filled as a shape.
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.setBrush(kLineColour);
    // The dots are drawn after the line so that they lie on top of it, filled with the line's
    // colour.
    const double radius = std::max(3, px(60));
    for (const FluencyCheckRecord& c : shown_)
        p.drawEllipse(QPointF(xOf(c.taken.toMSecsSinceEpoch()), yOf(c.digitsCorrectPerMinute())), radius,
                      radius);
}

}  // namespace mathdrill
