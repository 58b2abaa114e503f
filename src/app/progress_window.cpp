// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_window.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

#include "app/learner_chooser.h"
#include "engine/kind_names.h"
#include "files/save_file.h"
#include "files/save_status.h"
#include "model/game_clock.h"
#include "model/game_settings.h"
#include "model/progress_ranges.h"
#include "model/settings_file.h"
#include "model/training_state.h"
#include "ui/chart_canvas.h"
#include "ui/controls.h"
#include "ui/image_bank.h"
#include "ui/local_numbers.h"
#include "ui/picture_button.h"
#include "ui/skinned_page.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

constexpr int kWidth = ProgressWindow::kWidth;  // twips, as wide as the start menu
constexpr int kInnerWidth = kWidth - 600;
constexpr int kChartWidth = 6450;
constexpr int kStripHeight = 600;  // the title strip the skin draws
constexpr int kScrollBarWidth = 180;
constexpr int kWeakRowsEach = 5;
constexpr int kFluencyButtonWidth = 2400;
constexpr int kClassButtonWidth = 1500;
constexpr int kClassButtonLeft = kWidth - 555 - 150 - kClassButtonWidth;  // left of the close button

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
    return ms ? localSeconds(*ms / 1000.0) : QStringLiteral("-");
}

}  // namespace

QString progressKindText(QuestionKind kind) {
    const KindName name = kindName(kind, KindNamePlace::Progress);
    if (name.isEmpty()) return {};
    const QString text = QCoreApplication::translate(name.context, name.text);
    return name.isNumbered() ? text.arg(number(kind)) : text;
}

struct ProgressChart::Parts {
    // Qt Charts, from its module; without it an empty view, the points kept all the same.
    std::unique_ptr<ChartCanvas> canvas;
    QWidget* view = nullptr;
    QList<QPointF> score;
    QList<QPointF> share;
    bool marked = false;
    QLabel* empty = nullptr;
    std::array<QPushButton*, kModes> modeButtons{};
    QString timeFormat;
};

namespace {

const QColor kScoreColour(0x1E, 0x4E, 0x8C);
const QColor kShareColour(0x2D, 0x8A, 0x4E);
constexpr qint64 kHalfDayMs = 12LL * 60 * 60 * 1000;
constexpr qint64 kDayMs = 2 * kHalfDayMs;
// Up to this many exercises every point is marked with a dot; more would crowd the line.
constexpr std::size_t kMostMarked = 60;

// The start of a day, in ms since the epoch, for the time axis. Counted from the date directly:
// QDateTime's local-time conversion reads the time zone file for every point, which took most of the time
// of a chart of ten years. The zone's offset now stands for every date, so a point may be an hour off
// across a change of summer time: nothing at the scale of days that the axis shows.
qint64 midnightMs(const QDate& date) {
    static const qint64 offsetMs = QDateTime::currentDateTime().offsetFromUtc() * 1000LL;
    constexpr qint64 kEpochJulianDay = 2440588;  // 1970-01-01
    const qint64 day = date.isValid() ? date.toJulianDay() - kEpochJulianDay : 0;
    return day * kDayMs - offsetMs;
}

// When an exercise started.
qint64 whenMs(const ExercisePoint& point) {
    return midnightMs(point.date) + (point.start.isValid() ? point.start.msecsSinceStartOfDay() : 0);
}

// Where each exercise stands on the time axis: on its day, the day shared out among the exercises of that
// day in the order they started (one exercise at noon, two at 8:00 and 16:00). Minutes apart on a chart
// of weeks would draw them as one upright line.
std::vector<qint64> placesOnTheAxis(const std::vector<ExercisePoint>& points) {
    std::vector<qint64> places(points.size());
    std::size_t first = 0;
    while (first < points.size()) {
        std::size_t end = first;
        while (end < points.size() && points[end].date == points[first].date) ++end;
        std::vector<std::size_t> order(end - first);
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = first + i;
        std::stable_sort(order.begin(), order.end(), [&points](std::size_t a, std::size_t b) {
            return std::pair(points[a].start, points[a].exercise) <
                   std::pair(points[b].start, points[b].exercise);
        });
        const auto count = static_cast<qint64>(order.size());
        for (qint64 rank = 0; rank < count; ++rank)
            places[order[rank]] = midnightMs(points[first].date) + kDayMs * (2 * rank + 1) / (2 * count);
        first = end;
    }
    return places;
}

// Dates as a parent reads them: the day within a few months, the month over longer stretches.
QString dateFormatFor(qint64 spanMs) {
    if (spanMs <= 200 * kDayMs) return localDayMonthFormat();
    return localMonthYearFormat();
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
    // The lessons on a line of their own under the modes: the three modes' buttons fill the chart's width.
    auto* lessons = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    const QString names[kModes] = {tr("Foundation Practising"), tr("Examination Hall"),
                                   tr("Difficulty Practising"), tr("Lessons")};
    for (int m = 1; m <= kModes; ++m) {
        auto* button = new QPushButton(names[m - 1], this);
        button->setObjectName(kShownModes[m - 1] == Mode::Lesson ? QStringLiteral("chartLessons")
                                                                 : QStringLiteral("chartMode%1").arg(m));
        button->setCheckable(true);
        button->setFont(controlFont(QStringLiteral("Arial"), 8.25, true));
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: #1E4E8C; background: #FFFFFF; border: 1px solid #4A90D9; "
                           "border-radius: 9px;"
                           " padding: 2px 10px; }"
                           "QPushButton:checked { color: #FFFFFF; background: #4A90D9; }"));
        group->addButton(button, m);
        (kShownModes[m - 1] == Mode::Lesson ? lessons : modes)->addWidget(button);
        parts_->modeButtons[m - 1] = button;
    }
    modes->addStretch();
    layout->addLayout(modes);
    lessons->addStretch();
    layout->addLayout(lessons);
    connect(group, &QButtonGroup::idClicked, this, [this](int m) {
        modeChosen_ = true;
        showMode(m);
    });

    Parts& p = *parts_;
    ChartCanvas::Style style;
    style.firstColour = kScoreColour;
    style.secondColour = kShareColour;
    style.legendFont = controlFont(QStringLiteral("Arial"), 8.25);
    style.axisFont = controlFont(QStringLiteral("Arial"), 7.5);
    style.secondLeast = 0;
    style.secondMost = 100;
    style.secondTicks = 5;
    p.canvas = makeChartCanvas(style, this);
    p.view = p.canvas ? p.canvas->widget() : new QWidget(this);
    p.view->setObjectName(QStringLiteral("progressChartView"));
    // Nothing in the chart answers a key: Tab passes it by.
    p.view->setFocusPolicy(Qt::NoFocus);
    if (auto* scrolling = qobject_cast<QAbstractScrollArea*>(p.view))
        scrolling->viewport()->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(p.view, 1);

    p.empty = new QLabel(tr("No exercise finished yet"), p.view);
    p.empty->setObjectName(QStringLiteral("chartEmpty"));
    p.empty->setAlignment(Qt::AlignCenter);
    p.empty->setStyleSheet(QStringLiteral("QLabel { color: #808080; background: transparent; }"));
    p.empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Laid out over the whole view, so the line keeps the view's width as the window opens and grows.
    auto* emptyPlace = new QVBoxLayout(p.view);
    emptyPlace->setContentsMargins(0, 0, 0, 0);
    p.empty->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);  // the view's size is the chart's
    p.empty->setWordWrap(true);
    emptyPlace->addWidget(p.empty);
    followLanguage(this, [this] {
        Parts& parts = *parts_;
        const QString modeNames[kModes] = {tr("Foundation Practising"), tr("Examination Hall"),
                                           tr("Difficulty Practising"), tr("Lessons")};
        for (int m = 0; m < kModes; ++m) parts.modeButtons[m]->setText(modeNames[m]);
        if (parts.canvas)
            parts.canvas->setTexts(
                {tr("Score"), tr("Share right (%)"), tr("Date"), tr("Score"), tr("Share right"),
                 localPercentLabelFormat()});
        parts.empty->setText(tr("No exercise finished yet"));
        if (parts.view) nameChart();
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
    const std::vector<qint64> places = placesOnTheAxis(shown);
    QList<QPointF> score;
    QList<QPointF> share;
    score.reserve(static_cast<qsizetype>(shown.size()));
    share.reserve(static_cast<qsizetype>(shown.size()));
    int low = 0;
    int high = 10;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ExercisePoint& point = shown[i];
        const double x = static_cast<double>(places[i]);
        score.append(QPointF(x, point.score));
        low = std::min(low, point.score);
        high = std::max(high, point.score);
        if (point.shareRight)
            share.append(QPointF(x, *point.shareRight * 100.0));  // nothing answered: no share
    }
    const auto byTime = [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); };
    std::stable_sort(score.begin(), score.end(), byTime);
    std::stable_sort(share.begin(), share.end(), byTime);
    ChartCanvas::Plot plot;
    // A line needs two points: a single exercise is a dot, and a few are dots on the line.
    plot.marked = shown.size() <= kMostMarked;
    plot.first = thinnedToColumns(score, kMostColumns);
    plot.second = thinnedToColumns(share, kMostColumns);
    plot.markerSize = std::max(6, px(120));
    // A little room above the best score, so that its dot is not cut by the top of the plot.
    plot.firstLeast = low;
    plot.firstMost = high + std::max(1, (high - low) / 20);

    qint64 first = midnightMs(QDate::currentDate());
    qint64 last = first + kDayMs;
    if (!score.isEmpty()) {
        first = static_cast<qint64>(score.front().x());
        last = static_cast<qint64>(score.back().x());
    }
    if (last - first <= 3 * kDayMs) {
        // A few days: the whole days, a date at each midnight, the exercises of a day between its dates.
        const QDate firstDay = shown.empty() ? QDate::currentDate() : shown.front().date;
        const QDate lastDay = shown.empty() ? firstDay : shown.back().date;
        first = std::min(first, midnightMs(firstDay));
        last = std::max(last, midnightMs(lastDay) + kDayMs);
        plot.timeTicks = static_cast<int>((last - first + kHalfDayMs) / kDayMs) + 1;
    } else {
        plot.timeTicks = 6;
    }
    plot.timeFormat = dateFormatFor(last - first);
    plot.locale = languageLocale();
    p.timeFormat = plot.timeFormat;
    plot.timeFirst = first;
    plot.timeLast = last;
    if (p.canvas) p.canvas->draw(plot);
    p.score = std::move(plot.first);
    p.share = std::move(plot.second);
    p.marked = plot.marked;
    p.empty->setVisible(shown.empty());
    nameChart();
}

void ProgressChart::nameChart() {
    const Parts& p = *parts_;
    const QString modeName = p.modeButtons[mode_ - 1]->text();
    const std::vector<ExercisePoint>& shown = points();
    p.view->setAccessibleName(tr("Chart of %1").arg(modeName));
    if (shown.empty()) {
        p.view->setAccessibleDescription(tr("No exercise finished yet"));
        return;
    }
    // The latest exercises' scores, oldest first, as the chart draws them from left to right.
    constexpr std::size_t kMostSaid = 30;
    QStringList scores;
    for (std::size_t i = shown.size() > kMostSaid ? shown.size() - kMostSaid : 0; i < shown.size(); ++i)
        scores << QString::number(shown[i].score);
    const QString list = scores.join(QStringLiteral(", "));
    p.view->setAccessibleDescription(
        shown.size() > kMostSaid
            ? tr("Score of the last %1 of %n exercise(s): %2", nullptr, static_cast<int>(shown.size()))
                  .arg(kMostSaid)
                  .arg(list)
            : tr("Score per exercise: %1").arg(list));
}

QString ProgressChart::dateText(const QDate& day) const {
    return languageLocale().toString(day, parts_->timeFormat);
}

QList<QPointF> ProgressChart::scorePoints() const {
    return parts_->canvas ? parts_->canvas->firstPoints() : parts_->score;
}

QList<QPointF> ProgressChart::sharePoints() const {
    return parts_->canvas ? parts_->canvas->secondPoints() : parts_->share;
}

bool ProgressChart::marksPoints() const {
    const Parts& p = *parts_;
    return p.canvas ? p.canvas->marksPoints() : p.marked && !p.score.isEmpty();
}

QRect ProgressChart::plotArea() const {
    const Parts& p = *parts_;
    return p.canvas ? p.canvas->plotArea().translated(p.view->pos()) : QRect();
}

QString ProgressChart::shareLabelFormat() const {
    return parts_->canvas ? parts_->canvas->secondLabelFormat() : QString();
}

QStringList ProgressChart::axisTitles() const {
    if (parts_->canvas) return parts_->canvas->axisTitles();
    return {tr("Date"), tr("Score"), tr("Share right")};
}

namespace {

// The game's look for the standard controls of the window (the weak-spot table, the practice section's
// boxes, the scroll bars), in pixels at the view scale.
QString progressStyleSheet() {
    const QStringList rules = {
        QStringLiteral("QGroupBox { background: #FFFFFF; border: 1px solid #E3D3B0; border-radius: %1px;"
                       " margin-top: %2px; padding-top: %3px; }"),
        QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: %4px; padding: 0 %5px;"
                       " color: #1E4E8C; }"),
        QStringLiteral("QCheckBox { color: #27323F; spacing: %5px; }"),
        QStringLiteral("QCheckBox::indicator { width: %6px; height: %6px; border: %7px solid #9AA5B1;"
                       " border-radius: %8px; background: #FFFFFF; }"),
        QStringLiteral("QCheckBox::indicator:hover { border-color: #4A90D9; }"),
        QStringLiteral("QCheckBox::indicator:checked { background: #F5B700; border-color: #C9971C;"
                       " image: url(:/assets/check-mark.svg); }"),
        QStringLiteral("QTableWidget#weakSpots { background: #FFFFFF; border: 1px solid #E3D3B0;"
                       " border-radius: %1px; gridline-color: #F1E6D0; color: #27323F; }"),
        QStringLiteral("QTableWidget#weakSpots QHeaderView::section { background: #4A90D9; color: #FFFFFF;"
                       " border: none; border-right: 1px solid #3872AE; padding: %7px %5px; }"),
        QStringLiteral("QScrollBar:vertical { background: #FBE8C6; width: %9px; margin: 0; }"),
        QStringLiteral("QScrollBar:horizontal { background: #FBE8C6; height: %9px; margin: 0; }"),
        QStringLiteral("QScrollBar::handle { background: #4A90D9; border-radius: %8px; min-height: %10px;"
                       " min-width: %10px; }"),
        QStringLiteral("QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"),
        QStringLiteral("QScrollBar::add-page, QScrollBar::sub-page { background: none; }"),
    };
    return rules.join(QLatin1Char(' '))
        .arg(px(120))
        .arg(px(150))
        .arg(px(60))
        .arg(px(150))
        .arg(px(45))
        .arg(px(210))
        .arg(std::max(1, px(23)))
        .arg(px(45))
        .arg(px(kScrollBarWidth))
        .arg(px(450));
}

}  // namespace

ProgressWindow::ProgressWindow(ProgressStore& store, std::function<std::int64_t()> learner,
                               const GameClock& clock, Access access)
    : FormWindow(access == Access::Full ? QStringLiteral("progressWindow") : QStringLiteral("learnerProgress"),
                 QSize(kWidth, kHeight), QString()),
      store_(store),
      learner_(std::move(learner)),
      clock_(clock),
      chooseExportPath_([this](const QString& suggested, std::function<void(const QString&)> choose) {
          chooseWithFileDialog(this, suggested, std::move(choose));
      }),
      access_(access) {
    setWindowTitle(tr("My progress"));
    setDraggable(true);
    // Every part stands on a page of the design size; where the screen is smaller the page scrolls.
    const ScrolledPage scrolled =
        makeScrolledPage(this, QStringLiteral("skin/progressWindow"), QStringLiteral("progress"));
    scroller_ = scrolled.scroller;
    page_ = scrolled.page;
    setBackgroundPage(page_);
    QWidget* page = page_;

    const QFont font = controlFont(QStringLiteral("Arial"), 8.25);
    // The title names the learner: a child's own text, shown as plain text, white on the title strip.
    title_ = makeLabel(page, QStringLiteral("progressTitle"), QRect(660, 90, kWidth - 1440, 420),
                       tr("My progress"), controlFont(QStringLiteral("Arial"), 13, true),
                       Qt::AlignLeft | Qt::AlignVCenter);
    title_->setTextFormat(Qt::PlainText);
    title_->setStyleSheet(QStringLiteral("color: #FFFFFF"));
    status_ =
        makeLabel(page, QStringLiteral("progressStatus"), QRect(300, kStripHeight + 30, kInnerWidth, 240),
                  QString(), font, Qt::AlignLeft | Qt::AlignVCenter);
    status_->setStyleSheet(QStringLiteral("color: #A93D37"));
    totals_ = makeLabel(page, QStringLiteral("progressTotals"), QRect(300, 870, kInnerWidth, 540), QString(),
                        font, Qt::AlignLeft | Qt::AlignVCenter);
    totals_->setWordWrap(true);
    totals_->setStyleSheet(QStringLiteral("color: #1E4E8C"));
    // The fluency checks: in the totals' row, which their two lines leave free from the middle on; the
    // right end of the row is kept for a second button of the same size.
    // The class view: on the title strip, left of the close button; the title keeps the room left of it.
    if (access_ == Access::Full) {
        classButton_ = new QPushButton(page);
        classButton_->setObjectName(QStringLiteral("classButton"));
        classButton_->setFocusPolicy(Qt::TabFocus);  // never takes the focus from what the learner is on
        classButton_->setStyleSheet(
            QStringLiteral("QPushButton { color: #1E4E8C; background: #FFFFFF; border: 1px solid #1E4E8C; "
                           "border-radius: 9px; padding: 2px 10px; }"
                           "QPushButton:pressed { background: #D6E4F5; }"));
        setDesignFont(classButton_, controlFont(QStringLiteral("Arial"), 8.25, true));
        setDesignGeometry(classButton_, QRect(kClassButtonLeft, 105, kClassButtonWidth, 390));
        connect(classButton_, &QPushButton::clicked, this, &ProgressWindow::classRequested);
        // On a school's server a pupil's login sees nobody else: the class view is the teacher's.
        classButton_->setVisible(store_.reader() != ProgressReader::Pupil);
        followLanguage(classButton_, [this] {
            classButton_->setText(tr("C&lass"));
            classButton_->setAccessibleName(tr("Class"));
            classButton_->setToolTip(store_.reader() == ProgressReader::Teacher
                                         ? tr("Every pupil of your classes at a glance")
                                         : tr("Every learner at a glance, for a parent (asks for the parent's PIN)"));
            classButton_->setAccessibleDescription(classButton_->toolTip());
        });
    }

    // The row's two buttons, blue like the mode buttons.
    const auto makeRowButton = [page](const QString& name, QRect design) {
        auto* button = new QPushButton(page);
        button->setObjectName(name);
        setDesignGeometry(button, design);
        setDesignFont(button, controlFont(QStringLiteral("Arial"), 8.25, true));
        button->setStyleSheet(QStringLiteral("QPushButton#%1 { color: #FFFFFF; background: #4A90D9; border: 1px solid"
                                             " #1E4E8C; border-radius: 9px; padding: 2px 10px; }"
                                             "QPushButton#%1:pressed { background: #1E4E8C; }")
                                  .arg(name));
        return button;
    };
    fluencyButton_ = makeRowButton(QStringLiteral("fluencyCheck"),
                                   QRect(kWidth - 300 - 2700 - 150 - kFluencyButtonWidth, 930, kFluencyButtonWidth, 390));
    followLanguage(fluencyButton_, [this] {
        fluencyButton_->setText(tr("Fluency &check"));
        fluencyButton_->setAccessibleName(tr("Fluency check"));
        fluencyButton_->setToolTip(
            tr("A one-minute check of the basic facts, scored in digits correct per minute"));
        fluencyButton_->setAccessibleDescription(fluencyButton_->toolTip());
    });
    connect(fluencyButton_, &QPushButton::clicked, this, &ProgressWindow::fluencyCheckRequested);
    // A check is recorded for the learner who plays: not from a window opened to read another's progress.
    fluencyButton_->setEnabled(access_ == Access::Full);

    // The basic facts' grids: at the right of the totals, which take the left half of their line; made
    // after the fluency checks' button so that Tab reads the two left to right.
    masteryButton_ = makeRowButton(QStringLiteral("masteryButton"), QRect(kWidth - 300 - 2700, 930, 2700, 390));
    connect(masteryButton_, &QPushButton::clicked, this, &ProgressWindow::masteryRequested);
    followLanguage(masteryButton_, [this] {
        masteryButton_->setText(tr("&Facts I know"));
        masteryButton_->setToolTip(tr("Which basic facts you know by heart"));
        masteryButton_->setAccessibleName(tr("Facts I know"));
        masteryButton_->setAccessibleDescription(masteryButton_->toolTip());
    });

    chart_ = new ProgressChart(page);
    setDesignGeometry(chart_, QRect(300, 1470, kChartWidth, 4800));

    weakSpots_ = new QTableWidget(0, 4, page);
    weakSpots_->setObjectName(QStringLiteral("weakSpots"));
    weakSpots_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    weakSpots_->setSelectionMode(QAbstractItemView::NoSelection);
    weakSpots_->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move inside it
    weakSpots_->verticalHeader()->hide();
    weakSpots_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    weakSpots_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    weakSpots_->setFont(font);
    // A long name of a weak spot ("Sumas y restas hasta 100") takes a second line rather than an ellipsis.
    weakSpots_->setWordWrap(true);
    weakSpots_->setTextElideMode(Qt::ElideNone);
    weakSpots_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Beside the chart, from the height of its mode buttons down.
    setDesignGeometry(weakSpots_, QRect(450 + kChartWidth, 1470, kInnerWidth - 150 - kChartWidth, 4800));

    exportButton_ = makePicture(page, QStringLiteral("exportCsv"), QRect(300, 6390, 1110, 420),
                                QStringLiteral("progressWindow/exportCsv"));
    followLanguage(exportButton_, [this] { describe(exportButton_, tr("Export CSV")); });
    connect(exportButton_, &PictureButton::clicked, this, &ProgressWindow::exportCsv);
    exportStatus_ =
        makeLabel(page, QStringLiteral("exportStatus"), QRect(1560, 6390, kInnerWidth - 1260, 420), QString(),
                  font, Qt::AlignLeft | Qt::AlignVCenter);
    exportStatus_->hide();
    // While an export runs, its progress and Cancel stand where its status line will be.
    exportProgress_ = new QProgressBar(page);
    exportProgress_->setObjectName(QStringLiteral("exportProgress"));
    setDesignGeometry(exportProgress_, QRect(1560, 6450, kInnerWidth - 5310, 300));
    exportProgress_->hide();
    cancelExport_ =
        makePicture(page, QStringLiteral("cancelExport"), QRect(kInnerWidth - 3600, 6390, 1110, 420),
                    QStringLiteral("stapic/Picture13"));  // the Stop button of an exercise
    followLanguage(cancelExport_, [this] { describe(cancelExport_, tr("Cancel the export")); });
    connect(cancelExport_, &PictureButton::clicked, &export_, &ProgressExport::cancel);
    cancelExport_->hide();
    connect(&export_, &ProgressExport::progressed, this, [this](qint64 done, qint64 total) {
        exportProgress_->setRange(0, static_cast<int>(total));
        exportProgress_->setValue(static_cast<int>(done));
    });
    connect(&export_, &ProgressExport::finished, this, &ProgressWindow::exportFinished);
    // The close button on the title strip, as in the help window.
    auto* close = makePicture(page, QStringLiteral("closeProgress"), QRect(kWidth - 555, 98, 405, 405),
                              QStringLiteral("helpfrm/Picture2"));
    followLanguage(close, [close] { describe(close, tr("Close")); });
    close->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &PictureButton::clicked, this, &QWidget::hide);
    // The headings (short, so that the names of the weak spots have room; the tooltips say them in full),
    // and everything refresh() writes, follow the language.
    followLanguage(this, [this] {
        weakSpots_->setHorizontalHeaderLabels({tr("Weak spot"), tr("Questions"), tr("Right"), tr("Time")});
        weakSpots_->setAccessibleName(tr("Weak spots"));
        weakSpots_->horizontalHeaderItem(2)->setToolTip(tr("Share of the answers that were right"));
        weakSpots_->horizontalHeaderItem(3)->setToolTip(tr("Average time per answer"));
        refresh();
    });
    // After FormWindow's own rescale, which sizes the window to its design size.
    connect(&ViewScale::instance(), &ViewScale::changed, this, &ProgressWindow::fitToScreen);
    fitToScreen();
}

void ProgressWindow::fitToScreen() {
    const QSize full = twipsSize(kWidth, kHeight);
    page_->setFixedSize(full);
    scroller_->setStyleSheet(progressStyleSheet());
    QSize shown = full;
    const QRect area = ViewScale::instance().availableArea(this);
    if (!area.isEmpty()) {
        const int bar = px(kScrollBarWidth);
        // Too tall: as tall as the room, and wider by the scroll bar where the room allows.
        if (shown.height() > area.height()) shown = QSize(shown.width() + bar, area.height());
        if (shown.width() > area.width())
            shown = QSize(area.width(), std::min(area.height(), shown.height() + bar));
    }
    setFixedSize(shown);
    scroller_->setGeometry(rect());
    keepOnScreen();
}

void ProgressWindow::showFor(QWidget* owner) {
    if (owner != owner_) {
        if (owner_) owner_->removeEventFilter(this);
        owner_ = owner;
        if (owner_) owner_->installEventFilter(this);
        if (!isVisible()) forgetPlace();
    }
    showBeside(owner, {});
    raise();
}

bool ProgressWindow::eventFilter(QObject* watched, QEvent* event) {
    // The owner hidden by the game (not minimised by the desktop): the window goes with it.
    if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous()) hide();
    return FormWindow::eventFilter(watched, event);
}

void ProgressWindow::refresh() {
    const std::int64_t learner = learner_();
    QString name;
    for (const Learner& l : store_.learners())
        if (l.id == learner) name = isolatedName(shownLearnerName(l.name));
    const QString title = access_ == Access::ReadOnly
                              ? tr("Progress: %1 (to read only)").arg(name)
                          : name.isEmpty() ? tr("My progress")
                                           : tr("My progress: %1").arg(name);
    setWindowTitle(title);
    const int room = classButton_ ? classButton_->x() - title_->x() - px(150) : title_->width();
    title_->setText(elidedName(title, title_->font(), std::min(room, title_->width())));
    const QString why = store_.statusLine();
    status_->setText(why);  // the store's one line for the one state it is in
    status_->setVisible(!why.isEmpty());

    const ProgressTotals t = store_.totals(learner, clock_.today());
    // The streak's count chooses the form of its word ("1 day", "2 days") in every language.
    totals_->setText(tr("Days practised: %1    Current streak: %n day(s)    Exercises: %2\n"
                        "Questions answered: %3    Time spent: %4",
                        nullptr, t.currentStreakDays)
                         .arg(localWholeNumber(t.daysPractised), localWholeNumber(t.exercises),
                              localWholeNumber(t.questions), localHoursMinutes(t.secondsSpent)));

    std::array<std::vector<ExercisePoint>, ProgressChart::kModes> byMode;
    for (std::size_t i = 0; i < byMode.size(); ++i)
        byMode[i] = store_.exerciseSeries(learner, ProgressChart::kShownModes[i]);
    chart_->setSeries(std::move(byMode));

    std::vector<std::pair<QString, WeakSpot>> rows;
    const std::vector<WeakSpot> kinds = store_.weakestKinds(learner);
    const std::vector<WeakSpot> ranges = store_.weakestRanges(learner);
    for (std::size_t i = 0; i < kinds.size() && i < kWeakRowsEach; ++i)
        rows.emplace_back(progressKindText(kinds[i].kind), kinds[i]);
    for (std::size_t i = 0; i < ranges.size() && i < kWeakRowsEach; ++i)
        rows.emplace_back(tr("Numbers %1").arg(operandRangeLabel(ranges[i].range)), ranges[i]);
    weakSpots_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const WeakSpot& spot = rows[r].second;
        const QStringList cells = {rows[r].first, localWholeNumber(spot.questions),
                                   localPercent(spot.shareRight), averageText(spot.averageMs)};
        for (int c = 0; c < cells.size(); ++c) weakSpots_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void ProgressWindow::setExportPathChooser(ExportPathChooser chooser) {
    chooseExportPath_ = std::move(chooser);
}

// In the folder of the last export, else in the documents folder, named after the learner and the day.
QString ProgressWindow::suggestedExportPath() const {
    QString folder = GameSettings::game().exportFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QString name;
    for (const Learner& l : store_.learners())
        if (l.id == learner_()) name = fileNamePart(shownLearnerName(l.name));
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
    GameSettings::game().setExportFolder(QFileInfo(path).absolutePath());
    exportStatus_->hide();
    exportProgress_->setRange(0, 0);  // busy until the first exercises are written
    exportProgress_->show();
    cancelExport_->show();
    exportButton_->setEnabled(false);
    export_.start(store_, learner_(), ProgressCsvNames::translated(), path);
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
