#include "app/progress_window.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <limits>
#include <utility>

#include "app/learner_chooser.h"
#include "model/game_clock.h"
#include "model/progress_ranges.h"
#include "model/training_state.h"
#include "records/save_file.h"
#include "records/save_status.h"
#include "ui/controls.h"
#include "ui/game_settings.h"
#include "ui/picture_button.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

constexpr int kWidth = 11400;  // twips, as wide as the start menu
constexpr int kInnerWidth = kWidth - 600;
constexpr int kChartWidth = 6450;
constexpr int kWeakRowsEach = 5;

QString durationText(std::int64_t seconds) {
    return QCoreApplication::translate("mathdrill::ProgressWindow", "%1 h %2 min")
        .arg(seconds / 3600)
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'));
}

// A kind as the settings panel names it where it has a name of its own; the chained kinds by number.
QString kindText(int kind) {
    switch (kind) {
        case 0:
            return QCoreApplication::translate("mathdrill::ProgressWindow", "Puzzles");
        case QuestionKind::kAdditionSubtraction:
            return QCoreApplication::translate("mathdrill::SettingsPanel", "Addition and subtraction");
        case QuestionKind::kMultiplicationDivision:
            return QCoreApplication::translate("mathdrill::SettingsPanel", "Multiplication and division");
        case QuestionKind::kFourOperations:
            return QCoreApplication::translate("mathdrill::SettingsPanel", "All four operations");
        case QuestionKind::kPracticePlan:
            return QCoreApplication::translate("mathdrill::PracticePanel", "Practice plan");
        default:
            return QCoreApplication::translate("mathdrill::ProgressWindow", "Question kind %1").arg(kind);
    }
}

QString shareText(double share) {
    return QStringLiteral("%1%").arg(qRound(share * 100));
}

// The settings key of the folder the last export went to.
constexpr auto kExportFolderKey = "progress/exportFolder";

// A learner's name as part of a file name: without the characters file systems refuse or that reorder
// text, on one line.
QString fileNamePart(const QString& name) {
    QString part;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool refused =
            c.isNonCharacter() || u < 0x20 || u == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c);
        const bool reorders =
            (u >= 0x200E && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        part += refused || reorders ? QLatin1Char(' ') : c;
    }
    part = part.simplified();
    while (part.startsWith(QLatin1Char('.'))) part.remove(0, 1);  // never a hidden file
    return part.left(80).trimmed();
}

// Asks with a file dialog, without waiting for it.
void chooseWithFileDialog(QWidget* parent, const QString& suggestedPath,
                          std::function<void(const QString&)> choose) {
    auto* dialog =
        new QFileDialog(parent, QCoreApplication::translate("mathdrill::ProgressWindow", "Export CSV"),
                        QFileInfo(suggestedPath).absolutePath(),
                        QCoreApplication::translate("mathdrill::ProgressWindow", "CSV files (*.csv)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->selectFile(suggestedPath);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [choose](const QString& path) { choose(path); });
    dialog->open();
}

QString averageText(const std::optional<double>& ms) {
    return ms ? QStringLiteral("%1 s").arg(*ms / 1000.0, 0, 'f', 1) : QStringLiteral("-");
}

}  // namespace

struct ProgressChart::Parts {
    QChartView* view = nullptr;
    QChart* chart = nullptr;
    QLineSeries* score = nullptr;
    QLineSeries* share = nullptr;
    QDateTimeAxis* time = nullptr;
    QValueAxis* scoreAxis = nullptr;
    QValueAxis* shareAxis = nullptr;
    QLabel* empty = nullptr;
    std::array<QPushButton*, kModes> modeButtons{};
};

namespace {

const QColor kScoreColour(0x1E, 0x4E, 0x8C);
const QColor kShareColour(0x2D, 0x8A, 0x4E);
constexpr qint64 kHalfDayMs = 12LL * 60 * 60 * 1000;

// When an exercise started, in ms since the epoch, for the time axis. Counted from the date and the clock
// text directly: QDateTime's local-time conversion reads the time zone file for every point, which took
// most of the time of a chart of ten years. The zone's offset now stands for every date, so a point may be
// an hour off across a change of summer time: nothing at the scale of days that the axis shows.
qint64 whenMs(const ExercisePoint& point) {
    static const qint64 offsetMs = QDateTime::currentDateTime().offsetFromUtc() * 1000LL;
    constexpr qint64 kEpochJulianDay = 2440588;  // 1970-01-01
    constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
    const qint64 day = point.date.isValid() ? point.date.toJulianDay() - kEpochJulianDay : 0;
    const qint64 time = point.start.isValid() ? point.start.msecsSinceStartOfDay() : 0;
    return day * kDayMs + time - offsetMs;
}

// Dates as a parent reads them: the day within a few months, the month over longer stretches.
QString dateFormatFor(qint64 spanMs) {
    constexpr qint64 kDayMs = 2 * kHalfDayMs;
    if (spanMs <= 3 * kDayMs) return QStringLiteral("d MMM hh:mm");
    if (spanMs <= 200 * kDayMs) return QStringLiteral("d MMM");
    return QStringLiteral("MMM yyyy");
}

// The most columns of pixels a chart's plot can have; more points than four per column are thinned.
constexpr int kMostColumns = 800;

// The points as a line through them draws them: in each of `columns` equal stretches of time, the first,
// the lowest, the highest and the last point. A line through these covers the same pixels as a line
// through all of them, so years of daily practice draw as fast as a few weeks. Fewer points than four a
// column are kept as they are, one per exercise.
QList<QPointF> thinnedToColumns(const QList<QPointF>& points, int columns) {
    if (points.size() <= 4LL * columns) return points;
    const double first = points.front().x();
    const double width = (points.back().x() - first) / columns;
    QList<QPointF> kept;
    kept.reserve(4LL * columns + 1);
    qsizetype start = 0;
    while (start < points.size()) {
        const auto column =
            std::min<qint64>(columns - 1, static_cast<qint64>((points[start].x() - first) / width));
        qsizetype end = start;
        qsizetype low = start;
        qsizetype high = start;
        while (end < points.size() &&
               std::min<qint64>(columns - 1, static_cast<qint64>((points[end].x() - first) / width)) ==
                   column) {
            if (points[end].y() < points[low].y()) low = end;
            if (points[end].y() > points[high].y()) high = end;
            ++end;
        }
        qsizetype order[] = {start, std::min(low, high), std::max(low, high), end - 1};
        for (int i = 0; i < 4; ++i)
            if (i == 0 || order[i] != order[i - 1]) kept.append(points[order[i]]);
        start = end;
    }
    return kept;
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {
    setObjectName(QStringLiteral("progressChart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* modes = new QHBoxLayout;
    modes->setSpacing(4);
    auto* group = new QButtonGroup(this);
    const QString names[kModes] = {tr("Foundation Practising"), tr("Examination Hall"),
                                   tr("Difficulty Practising")};
    for (int m = 1; m <= kModes; ++m) {
        auto* button = new QPushButton(names[m - 1], this);
        button->setObjectName(QStringLiteral("chartMode%1").arg(m));
        button->setCheckable(true);
        button->setFont(controlFont(QStringLiteral("Arial"), 8.25, true));
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: #1E4E8C; background: #FFFFFF; border: 1px solid #4A90D9; "
                           "border-radius: 9px;"
                           " padding: 2px 10px; }"
                           "QPushButton:checked { color: #FFFFFF; background: #4A90D9; }"));
        group->addButton(button, m);
        modes->addWidget(button);
        parts_->modeButtons[m - 1] = button;
    }
    modes->addStretch();
    layout->addLayout(modes);
    connect(group, &QButtonGroup::idClicked, this, [this](int m) {
        modeChosen_ = true;
        showMode(m);
    });

    Parts& p = *parts_;
    p.chart = new QChart;
    p.chart->setAnimationOptions(QChart::NoAnimation);
    p.chart->setBackgroundRoundness(8);
    p.chart->setMargins(QMargins(4, 2, 4, 2));
    p.chart->legend()->setAlignment(Qt::AlignTop);
    p.chart->legend()->setFont(controlFont(QStringLiteral("Arial"), 8.25));
    p.score = new QLineSeries;
    p.score->setName(tr("Score"));
    p.score->setPen(QPen(kScoreColour, 2));
    p.share = new QLineSeries;
    p.share->setName(tr("Share right (%)"));
    p.share->setPen(QPen(kShareColour, 2, Qt::DashLine));
    p.chart->addSeries(p.score);
    p.chart->addSeries(p.share);

    const QFont axisFont = controlFont(QStringLiteral("Arial"), 7.5);
    p.time = new QDateTimeAxis;
    p.time->setTitleText(tr("Date"));
    p.time->setTickCount(6);
    p.scoreAxis = new QValueAxis;
    p.scoreAxis->setTitleText(tr("Score"));
    p.scoreAxis->setLabelFormat(QStringLiteral("%d"));
    p.shareAxis = new QValueAxis;
    p.shareAxis->setTitleText(tr("Share right"));
    p.shareAxis->setRange(0, 100);
    p.shareAxis->setTickCount(5);
    p.shareAxis->setLabelFormat(QStringLiteral("%d%%"));
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{p.time, p.scoreAxis, p.shareAxis}) {
        axis->setLabelsFont(axisFont);
        axis->setTitleFont(axisFont);
    }
    p.scoreAxis->setLabelsColor(kScoreColour);
    p.scoreAxis->setTitleBrush(kScoreColour);
    p.shareAxis->setLabelsColor(kShareColour);
    p.shareAxis->setTitleBrush(kShareColour);
    p.chart->addAxis(p.time, Qt::AlignBottom);
    p.chart->addAxis(p.scoreAxis, Qt::AlignLeft);
    p.chart->addAxis(p.shareAxis, Qt::AlignRight);
    p.score->attachAxis(p.time);
    p.score->attachAxis(p.scoreAxis);
    p.share->attachAxis(p.time);
    p.share->attachAxis(p.shareAxis);

    p.view = new QChartView(p.chart, this);
    p.view->setObjectName(QStringLiteral("progressChartView"));
    p.view->setRenderHint(QPainter::Antialiasing);
    p.view->setFrameShape(QFrame::NoFrame);
    layout->addWidget(p.view, 1);

    p.empty = new QLabel(tr("No exercise finished yet"), p.view);
    p.empty->setObjectName(QStringLiteral("chartEmpty"));
    p.empty->setAlignment(Qt::AlignCenter);
    p.empty->setStyleSheet(QStringLiteral("QLabel { color: #808080; background: transparent; }"));
    p.empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    followLanguage(this, [this] {
        Parts& parts = *parts_;
        const QString modeNames[kModes] = {tr("Foundation Practising"), tr("Examination Hall"),
                                           tr("Difficulty Practising")};
        for (int m = 0; m < kModes; ++m) parts.modeButtons[m]->setText(modeNames[m]);
        parts.score->setName(tr("Score"));
        parts.share->setName(tr("Share right (%)"));
        parts.time->setTitleText(tr("Date"));
        parts.scoreAxis->setTitleText(tr("Score"));
        parts.shareAxis->setTitleText(tr("Share right"));
        parts.empty->setText(tr("No exercise finished yet"));
    });
    showMode(1);
}

ProgressChart::~ProgressChart() = default;

void ProgressChart::setSeries(std::array<std::vector<ExercisePoint>, kModes> byMode) {
    byMode_ = std::move(byMode);
    int latest = mode_;
    if (!modeChosen_) {
        // The latest by its start, then by the order it was kept in.
        std::pair<qint64, std::int64_t> latestSeen{std::numeric_limits<qint64>::min(), 0};
        for (int m = 1; m <= kModes; ++m) {
            const auto& points = byMode_[m - 1];
            if (points.empty()) continue;
            const std::pair<qint64, std::int64_t> last{whenMs(points.back()), points.back().exercise};
            if (last > latestSeen) {
                latestSeen = last;
                latest = m;
            }
        }
    }
    showMode(latest);
}

void ProgressChart::showMode(int mode) {
    mode_ = std::clamp(mode, 1, kModes);
    parts_->modeButtons[mode_ - 1]->setChecked(true);
    draw();
}

void ProgressChart::draw() {
    Parts& p = *parts_;
    const std::vector<ExercisePoint>& shown = points();
    QList<QPointF> score;
    QList<QPointF> share;
    score.reserve(static_cast<qsizetype>(shown.size()));
    share.reserve(static_cast<qsizetype>(shown.size()));
    int low = 0;
    int high = 10;
    for (const ExercisePoint& point : shown) {
        const double x = static_cast<double>(whenMs(point));
        score.append(QPointF(x, point.score));
        low = std::min(low, point.score);
        high = std::max(high, point.score);
        if (point.shareRight)
            share.append(QPointF(x, *point.shareRight * 100.0));  // nothing answered: no share
    }
    // replace() hands the points over at once, without a signal per point.
    p.score->replace(thinnedToColumns(score, kMostColumns));
    p.share->replace(thinnedToColumns(share, kMostColumns));
    p.scoreAxis->setRange(low, high);
    p.scoreAxis->applyNiceNumbers();

    qint64 first = QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch();
    qint64 last = first;
    if (!shown.empty()) {
        first = whenMs(shown.front());
        last = whenMs(shown.back());
    }
    if (last - first < 2 * kHalfDayMs) {  // one day or one exercise: a day around it
        first -= kHalfDayMs;
        last += kHalfDayMs;
    }
    p.time->setFormat(dateFormatFor(last - first));
    p.time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
    p.empty->setVisible(shown.empty());
    p.empty->setGeometry(p.view->rect());
}

QList<QPointF> ProgressChart::scorePoints() const {
    return parts_->score->points();
}

QList<QPointF> ProgressChart::sharePoints() const {
    return parts_->share->points();
}

QStringList ProgressChart::axisTitles() const {
    return {parts_->time->titleText(), parts_->scoreAxis->titleText(), parts_->shareAxis->titleText()};
}

ProgressWindow::ProgressWindow(ProgressStore& store, std::function<std::int64_t()> learner,
                               const GameClock& clock)
    : FormWindow(QStringLiteral("progressWindow"), QSize(kWidth, 7200 + kPracticePanelHeight),
                 QStringLiteral("skin/progressWindow")),
      store_(store),
      learner_(std::move(learner)),
      clock_(clock),
      chooseExportPath_([this](const QString& suggested, std::function<void(const QString&)> choose) {
          chooseWithFileDialog(this, suggested, std::move(choose));
      }) {
    setWindowTitle(tr("My progress"));
    setDraggable(true);
    const QFont font = controlFont(QStringLiteral("Arial"), 8.25);
    // The title names the learner: a child's own text, shown as plain text.
    title_ =
        makeLabel(this, QStringLiteral("progressTitle"), QRect(300, 150, kInnerWidth, 360), tr("My progress"),
                  controlFont(QStringLiteral("Arial"), 11, true), Qt::AlignLeft | Qt::AlignVCenter);
    title_->setTextFormat(Qt::PlainText);
    status_ = makeLabel(this, QStringLiteral("progressStatus"), QRect(300, 540, kInnerWidth, 300), QString(),
                        font, Qt::AlignLeft | Qt::AlignVCenter);
    status_->setStyleSheet(QStringLiteral("color: #A93D37"));
    totals_ = makeLabel(this, QStringLiteral("progressTotals"), QRect(300, 840, kInnerWidth, 600), QString(),
                        font, Qt::AlignLeft | Qt::AlignVCenter);
    totals_->setWordWrap(true);

    chart_ = new ProgressChart(this);
    chart_->setGeometry(twipsRect(300, 1500, kChartWidth, 4770));

    weakSpots_ = new QTableWidget(0, 4, this);
    weakSpots_->setObjectName(QStringLiteral("weakSpots"));
    weakSpots_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    weakSpots_->setSelectionMode(QAbstractItemView::NoSelection);
    weakSpots_->verticalHeader()->hide();
    weakSpots_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    weakSpots_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    weakSpots_->setFont(font);
    weakSpots_->setWordWrap(false);
    // Beside the chart, from the height of its mode buttons down.
    weakSpots_->setGeometry(twipsRect(450 + kChartWidth, 1500, kInnerWidth - 150 - kChartWidth, 4770));

    exportButton_ = makePicture(this, QStringLiteral("exportCsv"), QRect(300, 6420, 1110, 420),
                                QStringLiteral("progressWindow/exportCsv"));
    followLanguage(exportButton_, [this] { describe(exportButton_, tr("Export CSV")); });
    connect(exportButton_, &PictureButton::clicked, this, &ProgressWindow::exportCsv);
    exportStatus_ =
        makeLabel(this, QStringLiteral("exportStatus"), QRect(1560, 6420, kInnerWidth - 1800, 420), QString(),
                  font, Qt::AlignLeft | Qt::AlignVCenter);
    exportStatus_->hide();
    // While an export runs, its progress and Cancel stand where its status line will be.
    exportProgress_ = new QProgressBar(this);
    exportProgress_->setObjectName(QStringLiteral("exportProgress"));
    setDesignGeometry(exportProgress_, QRect(1560, 6480, kInnerWidth - 5310, 300));
    exportProgress_->hide();
    cancelExport_ =
        makePicture(this, QStringLiteral("cancelExport"), QRect(kInnerWidth - 3600, 6420, 1110, 420),
                    QStringLiteral("stapic/Picture13"));  // the Stop button of an exercise
    followLanguage(cancelExport_, [this] { describe(cancelExport_, tr("Cancel the export")); });
    connect(cancelExport_, &PictureButton::clicked, &export_, &ProgressExport::cancel);
    cancelExport_->hide();
    connect(&export_, &ProgressExport::progressed, this, [this](qint64 done, qint64 total) {
        exportProgress_->setRange(0, static_cast<int>(total));
        exportProgress_->setValue(static_cast<int>(done));
    });
    connect(&export_, &ProgressExport::finished, this, &ProgressWindow::exportFinished);
    auto* close = makePicture(this, QStringLiteral("closeProgress"), QRect(kWidth - 705, 6420, 405, 405),
                              QStringLiteral("helpfrm/Picture2"));
    followLanguage(close, [close] { describe(close, tr("Close")); });
    connect(close, &PictureButton::clicked, this, &QWidget::hide);
    // The headings (short, so that the names of the weak spots have room; the tooltips say them in full),
    // and everything refresh() writes, follow the language.
    followLanguage(this, [this] {
        weakSpots_->setHorizontalHeaderLabels({tr("Weak spot"), tr("Questions"), tr("Right"), tr("Time")});
        weakSpots_->horizontalHeaderItem(2)->setToolTip(tr("Share of the answers that were right"));
        weakSpots_->horizontalHeaderItem(3)->setToolTip(tr("Average time per answer"));
        refresh();
    });
}

void ProgressWindow::refresh() {
    const std::int64_t learner = learner_();
    QString name;
    for (const Learner& l : store_.learners())
        if (l.id == learner) name = singleLineName(l.name);
    const QString title = name.isEmpty() ? tr("My progress") : tr("My progress: %1").arg(name);
    setWindowTitle(title);
    title_->setText(elidedName(title, title_->font(), title_->width()));
    const QString why = store_.statusLine();
    status_->setText(why);  // the store's one line for the one state it is in
    status_->setVisible(!why.isEmpty());

    const ProgressTotals t = store_.totals(learner, clock_.today());
    totals_->setText(tr("Days practised: %1    Current streak: %2 days    Exercises: %3\n"
                        "Questions answered: %4    Time spent: %5")
                         .arg(t.daysPractised)
                         .arg(t.currentStreakDays)
                         .arg(t.exercises)
                         .arg(t.questions)
                         .arg(durationText(t.secondsSpent)));

    std::array<std::vector<ExercisePoint>, ProgressChart::kModes> byMode;
    for (int mode = 1; mode <= ProgressChart::kModes; ++mode)
        byMode[mode - 1] = store_.exerciseSeries(learner, mode);
    chart_->setSeries(std::move(byMode));

    std::vector<std::pair<QString, WeakSpot>> rows;
    const std::vector<WeakSpot> kinds = store_.weakestKinds(learner);
    const std::vector<WeakSpot> ranges = store_.weakestRanges(learner);
    for (std::size_t i = 0; i < kinds.size() && i < kWeakRowsEach; ++i)
        rows.emplace_back(kindText(kinds[i].kind), kinds[i]);
    for (std::size_t i = 0; i < ranges.size() && i < kWeakRowsEach; ++i)
        rows.emplace_back(tr("Numbers %1").arg(operandRangeLabel(ranges[i].range)), ranges[i]);
    weakSpots_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const WeakSpot& spot = rows[r].second;
        const QStringList cells = {rows[r].first, QString::number(spot.questions), shareText(spot.shareRight),
                                   averageText(spot.averageMs)};
        for (int c = 0; c < cells.size(); ++c) weakSpots_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void ProgressWindow::setExportPathChooser(ExportPathChooser chooser) {
    chooseExportPath_ = std::move(chooser);
}

// In the folder of the last export, else in the documents folder, named after the learner and the day.
QString ProgressWindow::suggestedExportPath() const {
    QString folder = gameSettings().value(QLatin1String(kExportFolderKey)).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QString name;
    for (const Learner& l : store_.learners())
        if (l.id == learner_()) name = fileNamePart(l.name);
    if (name.isEmpty()) name = tr("Learner");
    const QString file = tr("%1 progress %2").arg(name, clock_.today().toString(Qt::ISODate));
    return QDir(folder).filePath(file + QStringLiteral(".csv"));
}

void ProgressWindow::exportCsv() {
    if (export_.isRunning()) return;
    if (learner_() == 0 || !store_.isAvailable()) {
        SaveResult result;
        result.message = tr("Nothing exported: progress is not being kept");
        showSaveStatus(exportStatus_, result);
        exportStatus_->show();
        return;
    }
    chooseExportPath_(suggestedExportPath(), [this](const QString& path) {
        if (!path.isEmpty()) startExport(path);
    });
}

void ProgressWindow::startExport(const QString& path) {
    if (export_.isRunning() || learner_() == 0 || !store_.isAvailable()) return;
    gameSettings().setValue(QLatin1String(kExportFolderKey), QFileInfo(path).absolutePath());
    exportStatus_->hide();
    exportProgress_->setRange(0, 0);  // busy until the first exercises are written
    exportProgress_->show();
    cancelExport_->show();
    exportButton_->setEnabled(false);
    export_.start(store_.filePath(), learner_(), ProgressCsvNames::translated(), path);
}

void ProgressWindow::exportFinished(const ProgressExport::Result& result) {
    exportProgress_->hide();
    cancelExport_->hide();
    exportButton_->setEnabled(true);
    const QFileInfo file(result.path);
    SaveResult shown;
    shown.folder = QDir::toNativeSeparators(file.absolutePath());
    shown.folderText = shown.folder;
    switch (result.outcome) {
        case ProgressExport::Outcome::Saved:
            shown.saved = true;
            shown.paths = {result.path};
            shown.message = tr("Saved %1 in %2").arg(file.fileName(), shown.folder);
            shown.shortMessage = tr("Saved in %1").arg(shown.folder);
            shown.detail = QDir::toNativeSeparators(result.path);
            break;
        case ProgressExport::Outcome::ReadFailed:
            shown.message = tr("Nothing exported: the progress file could not be read");
            shown.detail = result.detail;
            break;
        case ProgressExport::Outcome::WriteFailed:
            shown.message = tr("Nothing exported: %1 could not be written").arg(file.fileName());
            shown.shortMessage = tr("Nothing exported: the file could not be written");
            shown.detail = QDir::toNativeSeparators(result.path) + QLatin1String(": ") + result.detail;
            break;
        case ProgressExport::Outcome::Cancelled:
            shown.message = tr("Export cancelled: nothing was saved");
            break;
    }
    showSaveStatus(exportStatus_, shown);
    exportStatus_->show();
    // A file that could not be read is the store's to look at again: the window shows what it finds now,
    // not the totals from before.
    if (result.outcome == ProgressExport::Outcome::ReadFailed) refresh();
}

}  // namespace mathdrill
