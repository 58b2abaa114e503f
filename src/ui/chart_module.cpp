// SPDX-License-Identifier: GPL-3.0-or-later
// The chart canvas through Qt Charts, built as a module of its own (mathdrill-chart) that makeChartCanvas
// loads when the first chart is made: the start of the game never maps Qt Charts and the OpenGL
// libraries it brings.

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include "ui/chart_canvas.h"

namespace mathdrill {

namespace {

class QtChartCanvas : public ChartCanvas {
public:
    QtChartCanvas(const Style& style, QWidget* parent) {
        chart_ = new QChart;
        chart_->setAnimationOptions(QChart::NoAnimation);
        chart_->setBackgroundRoundness(8);
        chart_->setMargins(QMargins(4, 2, 4, 2));
        chart_->legend()->setAlignment(Qt::AlignTop);
        chart_->legend()->setFont(style.legendFont);
        first_ = new QLineSeries;
        first_->setPen(QPen(style.firstColour, 2));
        second_ = new QLineSeries;
        second_->setPen(QPen(style.secondColour, 2, Qt::DashLine));
        chart_->addSeries(first_);
        chart_->addSeries(second_);
        firstDots_ = new QScatterSeries;
        secondDots_ = new QScatterSeries;
        for (auto [dots, colour] :
             {std::pair(firstDots_, style.firstColour), std::pair(secondDots_, style.secondColour)}) {
            dots->setColor(colour);
            dots->setBorderColor(Qt::white);
            dots->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            chart_->addSeries(dots);
            for (QLegendMarker* marker : chart_->legend()->markers(dots)) marker->setVisible(false);
        }

        time_ = new QDateTimeAxis;
        firstAxis_ = new QValueAxis;
        firstAxis_->setLabelFormat(QStringLiteral("%d"));
        secondAxis_ = new QValueAxis;
        secondAxis_->setRange(style.secondLeast, style.secondMost);
        secondAxis_->setTickCount(style.secondTicks);
        for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{time_, firstAxis_, secondAxis_}) {
            axis->setLabelsFont(style.axisFont);
            axis->setTitleFont(style.axisFont);
        }
        firstAxis_->setLabelsColor(style.firstColour);
        firstAxis_->setTitleBrush(style.firstColour);
        secondAxis_->setLabelsColor(style.secondColour);
        secondAxis_->setTitleBrush(style.secondColour);
        chart_->addAxis(time_, Qt::AlignBottom);
        chart_->addAxis(firstAxis_, Qt::AlignLeft);
        chart_->addAxis(secondAxis_, Qt::AlignRight);
        for (QXYSeries* series : std::initializer_list<QXYSeries*>{first_, firstDots_}) {
            series->attachAxis(time_);
            series->attachAxis(firstAxis_);
        }
        for (QXYSeries* series : std::initializer_list<QXYSeries*>{second_, secondDots_}) {
            series->attachAxis(time_);
            series->attachAxis(secondAxis_);
        }

        view_ = new QChartView(chart_, parent);
        view_->setRenderHint(QPainter::Antialiasing);
        view_->setFrameShape(QFrame::NoFrame);
    }

    QWidget* widget() override { return view_; }

    void setTexts(const Texts& texts) override {
        first_->setName(texts.firstName);
        second_->setName(texts.secondName);
        time_->setTitleText(texts.timeTitle);
        firstAxis_->setTitleText(texts.firstTitle);
        secondAxis_->setTitleText(texts.secondTitle);
        secondAxis_->setLabelFormat(texts.secondLabelFormat);
    }

    void draw(const Plot& plot) override {
        // replace() hands the points over at once, without a signal per point.
        first_->replace(plot.first);
        second_->replace(plot.second);
        firstDots_->replace(plot.marked ? plot.first : QList<QPointF>());
        secondDots_->replace(plot.marked ? plot.second : QList<QPointF>());
        for (QScatterSeries* dots : {firstDots_, secondDots_}) dots->setMarkerSize(plot.markerSize);
        firstAxis_->setRange(plot.firstLeast, plot.firstMost);
        firstAxis_->applyNiceNumbers();
        // The month names of the time axis; the axes' whole numbers and percentages read the same.
        chart_->setLocale(plot.locale);
        time_->setTickCount(plot.timeTicks);
        time_->setFormat(plot.timeFormat);
        time_->setRange(QDateTime::fromMSecsSinceEpoch(plot.timeFirst),
                        QDateTime::fromMSecsSinceEpoch(plot.timeLast));
    }

    QRect plotArea() const override { return view_->mapFromScene(chart_->plotArea()).boundingRect(); }

    QStringList axisTitles() const override {
        return {time_->titleText(), firstAxis_->titleText(), secondAxis_->titleText()};
    }

    QString secondLabelFormat() const override { return secondAxis_->labelFormat(); }

    QList<QPointF> firstPoints() const override { return first_->points(); }
    QList<QPointF> secondPoints() const override { return second_->points(); }
    bool marksPoints() const override {
        return firstDots_->count() == first_->count() && first_->count() > 0;
    }

private:
    QChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    QLineSeries* first_ = nullptr;
    QLineSeries* second_ = nullptr;
    // A dot on each point of a short series: a line of one point draws nothing.
    QScatterSeries* firstDots_ = nullptr;
    QScatterSeries* secondDots_ = nullptr;
    QDateTimeAxis* time_ = nullptr;
    QValueAxis* firstAxis_ = nullptr;
    QValueAxis* secondAxis_ = nullptr;
};

}  // namespace

}  // namespace mathdrill

// The module's one entry point, found by name; the caller owns the canvas, the parent its widget.
extern "C" Q_DECL_EXPORT mathdrill::ChartCanvas* mathdrill_make_chart_canvas(
    const mathdrill::ChartCanvas::Style& style, QWidget* parent) {
    return new mathdrill::QtChartCanvas(style, parent);
}
