#include "app/progress_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTableWidget>
#include <algorithm>

#include "model/game_clock.h"
#include "model/progress_ranges.h"
#include "records/save_file.h"
#include "records/save_status.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/twips.h"

namespace mathdrill {

namespace {

constexpr int kModes[] = {1, 2, 3};
constexpr int kWeakRowsEach = 5;

QString durationText(std::int64_t seconds) {
    return QStringLiteral("%1 h %2 min")
        .arg(seconds / 3600)
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'));
}

QString kindText(int kind) {
    return kind == 0 ? QStringLiteral("Puzzles") : QStringLiteral("Question kind %1").arg(kind);
}

QString shareText(double share) {
    return QStringLiteral("%1%").arg(qRound(share * 100));
}

QString averageText(const std::optional<double>& ms) {
    return ms ? QStringLiteral("%1 s").arg(*ms / 1000.0, 0, 'f', 1) : QStringLiteral("-");
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("progressChart"));
}

void ProgressChart::setPoints(std::vector<ExercisePoint> points) {
    points_ = std::move(points);
    update();
}

void ProgressChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRectF area = QRectF(rect()).adjusted(34, 18, -34, -18);
    p.setPen(QColor(0xB0, 0xB0, 0xB0));
    p.drawRect(area);
    p.setFont(controlFont(QStringLiteral("Arial"), 7.5));
    const QColor scoreColour(0x1E, 0x4E, 0x8C);
    const QColor shareColour(0x2D, 0x8A, 0x4E);
    p.setPen(scoreColour);
    p.drawText(QRectF(4, 0, width() / 2.0, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Score"));
    p.setPen(shareColour);
    p.drawText(QRectF(width() / 2.0, 0, width() / 2.0 - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Share right"));
    if (points_.empty()) {
        p.setPen(Qt::gray);
        p.drawText(area, Qt::AlignCenter, QStringLiteral("No exercise finished yet"));
        return;
    }
    int maxScore = 1;
    for (const ExercisePoint& point : points_) maxScore = std::max(maxScore, point.score);
    p.setPen(scoreColour);
    p.drawText(QRectF(0, area.top() - 6, 30, 12), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(maxScore));
    p.drawText(QRectF(0, area.bottom() - 6, 30, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    p.setPen(shareColour);
    p.drawText(QRectF(area.right() + 4, area.top() - 6, 30, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("100%"));
    p.drawText(QRectF(area.right() + 4, area.bottom() - 6, 30, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("0%"));
    p.setPen(Qt::gray);
    p.drawText(QRectF(area.left(), area.bottom() + 2, area.width() / 2, 14), Qt::AlignLeft,
               points_.front().date.toString(QStringLiteral("yyyy-MM-dd")));
    p.drawText(QRectF(area.center().x(), area.bottom() + 2, area.width() / 2, 14), Qt::AlignRight,
               points_.back().date.toString(QStringLiteral("yyyy-MM-dd")));

    const auto x = [&](std::size_t i) {
        return points_.size() == 1
                   ? area.center().x()
                   : area.left() + area.width() * static_cast<double>(i) / (points_.size() - 1);
    };
    QPainterPath score;
    QPainterPath share;
    bool shareStarted = false;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const QPointF s(x(i), area.bottom() - area.height() * points_[i].score / maxScore);
        i == 0 ? score.moveTo(s) : score.lineTo(s);
        if (!points_[i].shareRight) continue;  // nothing answered: no share to show
        const QPointF r(x(i), area.bottom() - area.height() * *points_[i].shareRight);
        shareStarted ? share.lineTo(r) : share.moveTo(r);
        shareStarted = true;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(scoreColour, 2));
    p.drawPath(score);
    p.setPen(QPen(shareColour, 2, Qt::DashLine));
    p.drawPath(share);
}

ProgressWindow::ProgressWindow(ProgressStore& store, std::function<std::int64_t()> learner,
                               const GameClock& clock, std::function<QString()> saveFolder)
    : FormWindow(QStringLiteral("progressWindow"), QSize(9000, 7200), QStringLiteral("skin/progressWindow")),
      store_(store),
      learner_(std::move(learner)),
      clock_(clock),
      saveFolder_(std::move(saveFolder)) {
    setWindowTitle(QStringLiteral("My progress"));
    setDraggable(true);
    const QFont font = controlFont(QStringLiteral("Arial"), 8.25);
    makeLabel(this, QStringLiteral("progressTitle"), QRect(300, 150, 6000, 360),
              QStringLiteral("My progress"), controlFont(QStringLiteral("Arial"), 11, true),
              Qt::AlignLeft | Qt::AlignVCenter);
    status_ = makeLabel(this, QStringLiteral("progressStatus"), QRect(300, 540, 8400, 300), QString(), font,
                        Qt::AlignLeft | Qt::AlignVCenter);
    status_->setStyleSheet(QStringLiteral("color: #A93D37"));
    totals_ = makeLabel(this, QStringLiteral("progressTotals"), QRect(300, 840, 8400, 600), QString(), font,
                        Qt::AlignLeft | Qt::AlignVCenter);
    totals_->setWordWrap(true);

    chart_ = new ProgressChart(this);
    chart_->setGeometry(twipsRect(300, 1500, 8400, 2400));

    weakSpots_ = new QTableWidget(0, 4, this);
    weakSpots_->setObjectName(QStringLiteral("weakSpots"));
    weakSpots_->setHorizontalHeaderLabels({QStringLiteral("Weak spot"), QStringLiteral("Questions"),
                                           QStringLiteral("Share right"), QStringLiteral("Average time")});
    weakSpots_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    weakSpots_->setSelectionMode(QAbstractItemView::NoSelection);
    weakSpots_->verticalHeader()->hide();
    weakSpots_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    weakSpots_->setFont(font);
    weakSpots_->setGeometry(twipsRect(300, 4020, 8400, 2160));

    auto* exportButton = makePicture(this, QStringLiteral("exportCsv"), QRect(300, 6420, 1110, 420),
                                     QStringLiteral("progressWindow/exportCsv"));
    describe(exportButton, QStringLiteral("Export CSV"));
    connect(exportButton, &PictureButton::clicked, this, &ProgressWindow::exportCsv);
    exportStatus_ = makeLabel(this, QStringLiteral("exportStatus"), QRect(1560, 6420, 6300, 420), QString(),
                              font, Qt::AlignLeft | Qt::AlignVCenter);
    exportStatus_->hide();
    auto* close = makePicture(this, QStringLiteral("closeProgress"), QRect(8295, 6420, 405, 405),
                              QStringLiteral("helpfrm/Picture2"));
    describe(close, QStringLiteral("Close"));
    connect(close, &PictureButton::clicked, this, &QWidget::hide);
    refresh();
}

void ProgressWindow::refresh() {
    const std::int64_t learner = learner_();
    const QString why = store_.statusLine();
    status_->setText(why.isEmpty() ? QString() : QStringLiteral("Progress is not being kept: ") + why);
    status_->setVisible(!why.isEmpty());

    const ProgressTotals t = store_.totals(learner, clock_.today());
    totals_->setText(QStringLiteral("Days practised: %1    Current streak: %2 days    Exercises: %3\n"
                                    "Questions answered: %4    Time spent: %5")
                         .arg(t.daysPractised)
                         .arg(t.currentStreakDays)
                         .arg(t.exercises)
                         .arg(t.questions)
                         .arg(durationText(t.secondsSpent)));

    std::vector<ExercisePoint> points;
    for (int mode : kModes) {
        std::vector<ExercisePoint> series = store_.exerciseSeries(learner, mode);
        points.insert(points.end(), series.begin(), series.end());
    }
    std::stable_sort(points.begin(), points.end(), [](const ExercisePoint& a, const ExercisePoint& b) {
        return std::tie(a.date, a.start, a.exercise) < std::tie(b.date, b.start, b.exercise);
    });
    chart_->setPoints(std::move(points));

    std::vector<std::pair<QString, WeakSpot>> rows;
    const std::vector<WeakSpot> kinds = store_.weakestKinds(learner);
    const std::vector<WeakSpot> ranges = store_.weakestRanges(learner);
    for (std::size_t i = 0; i < kinds.size() && i < kWeakRowsEach; ++i)
        rows.emplace_back(kindText(kinds[i].kind), kinds[i]);
    for (std::size_t i = 0; i < ranges.size() && i < kWeakRowsEach; ++i)
        rows.emplace_back(QStringLiteral("Numbers ") + operandRangeLabel(ranges[i].range), ranges[i]);
    weakSpots_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const WeakSpot& spot = rows[r].second;
        const QStringList cells = {rows[r].first, QString::number(spot.questions), shareText(spot.shareRight),
                                   averageText(spot.averageMs)};
        for (int c = 0; c < cells.size(); ++c) weakSpots_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void ProgressWindow::exportCsv() {
    const std::int64_t learner = learner_();
    SaveResult result;
    if (learner == 0 || !store_.isAvailable()) {
        result.message = QStringLiteral("Nothing exported: progress is not being kept");
        result.shortMessage = result.message;
    } else {
        const QString stem =
            QStringLiteral("MathdrillProgress") + clock_.today().toString(QStringLiteral("yyyyMMdd"));
        result = saveFiles(saveFolders(saveFolder_()),
                           {stem, SaveMode::NewName, {{QStringLiteral(".csv"), store_.exportCsv(learner)}}});
    }
    showSaveStatus(exportStatus_, result);
    exportStatus_->show();
}

}  // namespace mathdrill
