// SPDX-License-Identifier: GPL-3.0-or-later
// The progress chart for a learner with few exercises: one exercise shows as a dot, and the exercises of
// one day stand apart on the time axis, in the order they started.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "app/progress_window.h"

namespace mathdrill {
namespace {

ExercisePoint exercise(std::int64_t id, QDate date, QTime start, int score) {
    ExercisePoint point;
    point.exercise = id;
    point.date = date;
    point.start = start;
    point.end = start.addSecs(300);
    point.score = score;
    point.answered = 10;
    point.wrong = 2;
    point.shareRight = 0.8;
    return point;
}

std::array<std::vector<ExercisePoint>, ProgressChart::kModes> foundationOnly(
    std::vector<ExercisePoint> points) {
    std::array<std::vector<ExercisePoint>, ProgressChart::kModes> byMode;
    byMode[0] = std::move(points);
    return byMode;
}

// Pixels of the score's colour inside the plot area, where only the series draw in that colour.
int scorePixelsInThePlot(ProgressChart& chart) {
    const QImage image = chart.grab().toImage();
    const double ratio = static_cast<double>(image.width()) / chart.width();
    const QRect plot = chart.plotArea().adjusted(2, 2, -2, -2);
    const QColor score(0x1E, 0x4E, 0x8C);
    int count = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x) {
            const QColor c = image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
            const int distance = std::abs(c.red() - score.red()) + std::abs(c.green() - score.green()) +
                                 std::abs(c.blue() - score.blue());
            if (distance < 60) ++count;
        }
    return count;
}

TEST(ProgressChartPointsTest, ASingleExerciseIsDrawnAsAMarkedPoint) {
    ProgressChart chart;
    chart.resize(430, 320);
    chart.show();
    chart.setSeries(foundationOnly({exercise(1, QDate::currentDate(), QTime(16, 0), 6)}));
    ASSERT_EQ(chart.scorePoints().size(), 1);
    EXPECT_TRUE(chart.marksPoints());
    EXPECT_GE(scorePixelsInThePlot(chart), 10);
}

TEST(ProgressChartPointsTest, ExercisesOfOneDayStandApartInTheOrderTheyStarted) {
    const QDate today = QDate::currentDate();
    ProgressChart chart;
    chart.resize(430, 320);
    chart.show();
    // A month ago, then three exercises today: two minutes apart and two begun the same second.
    chart.setSeries(foundationOnly(
        {exercise(1, today.addDays(-30), QTime(16, 0), 5), exercise(2, today, QTime(16, 0), 10),
         exercise(3, today, QTime(16, 2), 20), exercise(4, today, QTime(16, 2), 30)}));
    const QList<QPointF> points = chart.scorePoints();
    ASSERT_EQ(points.size(), 4);
    const double midnight = static_cast<double>(QDateTime(today, QTime(0, 0)).toMSecsSinceEpoch());
    constexpr double kHourMs = 60.0 * 60 * 1000;
    // Today's exercises lie within today, in the order they started, each a good part of the day apart:
    // on a chart of a month they draw as three points, not as one upright line.
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].y(), 10.0 * i);
        EXPECT_GE(points[i].x(), midnight);
        EXPECT_LT(points[i].x(), midnight + 24 * kHourMs);
        EXPECT_GE(points[i].x() - points[i - 1].x(), 6 * kHourMs);
    }
    EXPECT_EQ(chart.sharePoints().size(), 4);
    EXPECT_EQ(chart.sharePoints()[2].x(), points[2].x());
}

TEST(ProgressChartPointsTest, TwoExercisesOfTheOnlyDayDrawALineBetweenTwoDots) {
    ProgressChart chart;
    chart.resize(430, 320);
    chart.show();
    chart.setSeries(foundationOnly({exercise(1, QDate::currentDate(), QTime(9, 0), 10),
                                    exercise(2, QDate::currentDate(), QTime(9, 5), 40)}));
    const QList<QPointF> points = chart.scorePoints();
    ASSERT_EQ(points.size(), 2);
    EXPECT_GE(points[1].x() - points[0].x(), 6 * 60.0 * 60 * 1000);
    EXPECT_TRUE(chart.marksPoints());
    // The line from one dot to the other crosses the plot: more pixels than two dots alone.
    EXPECT_GE(scorePixelsInThePlot(chart), 40);
}

}  // namespace
}  // namespace mathdrill
