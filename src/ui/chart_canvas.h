// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ChartCanvas: a chart of two series over time, each a line with a dot on each point when asked, the
// first on a value axis at the left, the second on one at the right. Drawn with Qt Charts in the module
// mathdrill-chart (ui/chart_module.cpp), which makeChartCanvas loads when the first chart is made, so
// that the start menu never waits for Qt Charts and the OpenGL libraries it brings.
//
//   std::unique_ptr<ChartCanvas> canvas = makeChartCanvas(style, parent);  // null without the module
//   layout->addWidget(canvas->widget());
//   canvas->draw(plot);

#include <QColor>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace mathdrill {

class ChartCanvas {
public:
    struct Style {
        QColor firstColour;
        QColor secondColour;  // drawn dashed
        QFont legendFont;
        QFont axisFont;
        double secondLeast = 0;  // the right axis's fixed range and its ticks
        double secondMost = 100;
        int secondTicks = 5;
    };
    struct Texts {
        QString firstName;  // in the legend
        QString secondName;
        QString timeTitle;  // the axes' titles
        QString firstTitle;
        QString secondTitle;
        QString secondLabelFormat;  // printf's, as the language writes the numbers: "%d%%", "%d %%"
    };
    struct Plot {
        QList<QPointF> first;  // x in ms since the epoch
        QList<QPointF> second;
        bool marked = false;  // a dot on every point
        int markerSize = 6;
        double firstLeast = 0;  // the left axis's range, made round by the chart
        double firstMost = 10;
        qint64 timeFirst = 0;  // the time axis, in ms since the epoch
        qint64 timeLast = 0;
        int timeTicks = 6;
        QString timeFormat;
        QLocale locale;  // of the time axis's month names
    };

    virtual ~ChartCanvas() = default;
    // The widget the chart is drawn on, a child of the parent the canvas was made for.
    virtual QWidget* widget() = 0;
    virtual void setTexts(const Texts& texts) = 0;
    virtual void draw(const Plot& plot) = 0;
    // Where the series are drawn, in the widget's coordinates.
    virtual QRect plotArea() const = 0;
    // The titles the axes show: time, first, second.
    virtual QStringList axisTitles() const = 0;
    // The format of the second axis's labels.
    virtual QString secondLabelFormat() const = 0;
    // The points each series holds, and whether each point has its dot.
    virtual QList<QPointF> firstPoints() const = 0;
    virtual QList<QPointF> secondPoints() const = 0;
    virtual bool marksPoints() const = 0;
};

// A canvas on `parent`, from the module; null when the module cannot be loaded.
std::unique_ptr<ChartCanvas> makeChartCanvas(const ChartCanvas::Style& style, QWidget* parent);

}  // namespace mathdrill
