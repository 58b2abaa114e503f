// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mastery_window.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "app/learner_chooser.h"
#include "app/mastery_table.h"
#include "files/mastery_sheet.h"
#include "files/save_status.h"
#include "model/game_clock.h"
#include "ui/controls.h"
#include "ui/fact_marks.h"
#include "ui/focus_ring.h"
#include "ui/picture_button.h"
#include "ui/skinned_page.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

constexpr int kWidth = MasteryWindow::kWidth;
// The page's margin is 300 twips on each side: the left grids start at 300 and the right ones end
// at 300 + 4200 + 300 + 4200 = 9000, so the inner width is 9300 − 600 = 8700.
constexpr int kInnerWidth = kWidth - 600;
// Added to the window's width or height, in twips, when the page has to scroll the other way.
constexpr int kScrollBarWidth = 180;
// The grids, in twips at 100 %: a cell, the column of row numbers, the row of column numbers.
constexpr int kCell = 225;
constexpr int kRowHeader = 300;
constexpr int kColumnHeader = 255;
constexpr int kGridSlack = 150;  // the frame, rounding to pixels, and room for the focus ring drawn over the edge
// A block is heading (270), axes line (225), grid and count line: 525 + 255 + 13 × 225 + 150 + 30
// + 255 = 4140, the block height, so the count lines sit as if under a grid of 13 rows whatever
// the grid's own size.
constexpr int kBlockWidth = 4200;
constexpr int kBlockHeight = 4140;
// Below the title (to 510), the criteria (660 to 1080) and the legend (1110 to 1350).
constexpr int kFirstBlockTop = 1440;
constexpr int kBlockGap = 105;

// This order must match the indices of mastery_.grids, kGridPlaces and the sheet's headings, axes
// and counts.
constexpr std::array<DrillOperation, 4> kOperations = {DrillOperation::Addition, DrillOperation::Subtraction,
                                                       DrillOperation::Multiplication,
                                                       DrillOperation::Division};
// The order of the legend and of the printed state words; the legend's three words follow it.
constexpr std::array<FactState, 3> kStates = {FactState::NotSeen, FactState::Learning, FactState::Fluent};

// Each grid's object name and place: the four in two rows of two.
struct GridPlace {
    const char* name;
    int left;
    int top;
};
// The right column starts at 300 + 4200 + 300 = 4800 and the second row at 1440 + 4140 + 105 =
// 5685.
constexpr std::array<GridPlace, 4> kGridPlaces = {{
    {"masteryAddition", 300, kFirstBlockTop},
    {"masterySubtraction", 300 + kBlockWidth + 300, kFirstBlockTop},
    {"masteryMultiplication", 300, kFirstBlockTop + kBlockHeight + kBlockGap},
    {"masteryDivision", 300 + kBlockWidth + 300, kFirstBlockTop + kBlockHeight + kBlockGap},
}};

// Translated in MasteryWindow's context, so these words sit with the window's other texts.
QString operationName(DrillOperation operation) {
    switch (operation) {
        case DrillOperation::Addition:
            return MasteryWindow::tr("Addition");
        case DrillOperation::Subtraction:
            return MasteryWindow::tr("Subtraction");
        case DrillOperation::Multiplication:
            return MasteryWindow::tr("Multiplication");
        case DrillOperation::Division:
            return MasteryWindow::tr("Division");
    }
    return {};
}

// What the rows and the columns of a grid are.
QString axesText(DrillOperation operation) {
    switch (operation) {
        case DrillOperation::Addition:
        case DrillOperation::Multiplication:
            return MasteryWindow::tr("Rows: the first number. Columns: the second number.");
        case DrillOperation::Subtraction:
            return MasteryWindow::tr("Rows: the number taken away. Columns: the difference.");
        case DrillOperation::Division:
            return MasteryWindow::tr("Rows: the divisor. Columns: the quotient.");
    }
    return {};
}

// "58 of 121 addition facts fluent": one sentence per operation, so that each language words it whole.
QString countText(const MasteryGrid& grid) {
    const int fluent = grid.count(FactState::Fluent);
    const int total = grid.total();
    switch (grid.operation()) {
        case DrillOperation::Addition:
            return MasteryWindow::tr("%1 of %2 addition facts fluent").arg(fluent).arg(total);
        case DrillOperation::Subtraction:
            return MasteryWindow::tr("%1 of %2 subtraction facts fluent").arg(fluent).arg(total);
        case DrillOperation::Multiplication:
            return MasteryWindow::tr("%1 of %2 multiplication facts fluent").arg(fluent).arg(total);
        case DrillOperation::Division:
            return MasteryWindow::tr("%1 of %2 division facts fluent").arg(fluent).arg(total);
    }
    return {};
}

// Milliseconds as seconds with one decimal in the locale's own form: 1500 gives "1.5", or "1,5"
// where the comma is the decimal sign.
QString secondsText(int ms) {
    return QLocale().toString(ms / 1000.0, 'f', 1);
}

// What fluent asks, with the typing time taken off and whether it was measured.
QString criteriaText(const Mastery& mastery) {
    // The chosen phrase keeps its %1, which is filled with the per-digit time below and then
    // placed as %2 of the sentence.
    const QString typing = mastery.typing.isDefault
                               ? MasteryWindow::tr("typing time taken off: %1 s a digit, not measured yet")
                               : MasteryWindow::tr("typing time taken off: %1 s a digit, as measured");
    return MasteryWindow::tr(
               "Fluent: right on two different days, the last three answers right, and their middle time "
               "%1 s or less (%2).")
        .arg(secondsText(mastery.thresholdMs), typing.arg(secondsText(mastery.typing.msPerDigit)));
}

// A cell: its state's fill and mark, and a ring on the cell the keyboard is on.
class FactCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The state comes back from the word in Qt::UserRole; a word that matches none of the
        // three leaves the cell painted as not seen.
        const QString state = index.data(Qt::UserRole).toString();
        FactState shown = FactState::NotSeen;
        for (const FactState s : kStates)
            if (stateName(s) == state) shown = s;
        paintFactCell(*painter, option.rect, shown);
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            // The ring is one pixel thinner than focusRingBand gives for the cell's height, but
            // never under one pixel; save and restore keep its pen and brush from reaching the
            // next cell painted.
            paintFocusRing(*painter, option.rect, std::max(1, focusRingBand(option.rect.height()) - 1));
            painter->restore();
        }
    }
};

// The legend: each state's cell and its word, on one line.
class MasteryLegend : public QWidget {
public:
    explicit MasteryLegend(QWidget* parent) : QWidget(parent) {}
    // The accessible name carries the three words, since the legend draws its text rather than
    // holding child labels.
    void setWords(const std::array<QString, 3>& words) {
        words_ = words;
        setAccessibleName(MasteryWindow::tr("Key: %1, %2, %3").arg(words[0], words[1], words[2]));
        update();
    }

protected:
    // Each entry is a square cell as high as the widget, a gap of a third of that, the word, then
    // a gap a whole side wide: at a height of 24 pixels, 24 + 8 + word + 24.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(QColor(0x27, 0x32, 0x3F));
        const int side = height();
        int x = 0;
        for (std::size_t s = 0; s < kStates.size(); ++s) {
            paintFactCell(p, QRectF(x, 0, side, side), kStates[s]);
            x += side + side / 3;
            const int word = fontMetrics().horizontalAdvance(words_[s]);
            p.drawText(QRect(x, 0, word + 2, side), Qt::AlignLeft | Qt::AlignVCenter, words_[s]);
            x += word + side;
        }
    }

private:
    std::array<QString, 3> words_;
};

}  // namespace

MasteryWindow::MasteryWindow(std::function<QString()> saveFolder, const GameClock& clock)
    : FormWindow(QStringLiteral("masteryWindow"), QSize(kWidth, kHeight), QString()),
      saveFolder_(std::move(saveFolder)),
      clock_(clock) {
    setWindowTitle(tr("Basic facts"));
    setDraggable(true);
    // The page holds every control and scrolls inside the window when the screen is too small for
    // it (see fitToScreen).
    const ScrolledPage scrolled =
        makeScrolledPage(this, QStringLiteral("skin/sheet"), QStringLiteral("mastery"));
    scroller_ = scrolled.scroller;
    page_ = scrolled.page;
    setBackgroundPage(page_);

    const QFont font = controlFont(QStringLiteral("Arial"), 8.25);
    const QFont small = controlFont(QStringLiteral("Arial"), 7.5);
    title_ = makeLabel(page_, QStringLiteral("masteryTitle"), QRect(660, 90, kWidth - 1440, 420), QString(),
                       controlFont(QStringLiteral("Arial"), 13, true), Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text, so a learner's name that looks like markup is shown as typed.
    title_->setTextFormat(Qt::PlainText);
    title_->setStyleSheet(QStringLiteral("color: #FFFFFF"));
    criteria_ = makeLabel(page_, QStringLiteral("masteryCriteria"), QRect(300, 660, kInnerWidth, 420),
                          QString(), small, Qt::AlignLeft | Qt::AlignVCenter);
    criteria_->setWordWrap(true);
    criteria_->setStyleSheet(QStringLiteral("color: #27323F"));
    legend_ = new MasteryLegend(page_);
    legend_->setObjectName(QStringLiteral("masteryLegend"));
    setDesignGeometry(legend_, QRect(300, 1110, kInnerWidth, 240));
    setDesignFont(legend_, small);

    // One delegate is shared by the four views; it is parented to the window, so it outlives them
    // all.
    auto* delegate = new FactCellDelegate(this);
    for (std::size_t i = 0; i < kOperations.size(); ++i) {
        Grid& g = grids_[i];
        const GridPlace& place = kGridPlaces[i];
        // Object names come from the place: "masteryAddition" gives "masteryAdditionHeading",
        // "masteryAdditionAxes" and "masteryAdditionCount".
        g.heading =
            makeLabel(page_, QStringLiteral("%1Heading").arg(QLatin1String(place.name)),
                      QRect(place.left, place.top, kBlockWidth, 270), QString(),
                      controlFont(QStringLiteral("Arial"), 9, true), Qt::AlignLeft | Qt::AlignVCenter);
        g.heading->setStyleSheet(QStringLiteral("color: #1E4E8C"));
        g.axes = makeLabel(page_, QStringLiteral("%1Axes").arg(QLatin1String(place.name)),
                           QRect(place.left, place.top + 270, kBlockWidth, 225), QString(), small,
                           Qt::AlignLeft | Qt::AlignVCenter);
        // The table exists with its grid before the geometry below reads grid().rows() and
        // columns(); a later setMastery does not resize the view.
        g.table = new MasteryTable(kOperations[i], this);
        g.view = new QTableView(page_);
        g.view->setObjectName(QLatin1String(place.name));
        g.view->setModel(g.table);
        g.view->setItemDelegate(delegate);
        g.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g.view->setSelectionMode(QAbstractItemView::NoSelection);
        g.view->setTabKeyNavigation(false);  // Tab goes on to the next grid; the arrows move inside one
        g.view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g.view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g.view->setCornerButtonEnabled(false);
        g.view->setShowGrid(true);
        g.view->setMouseTracking(true);  // the detail line follows the pointer
        g.view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        g.view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        g.view->horizontalHeader()->setMinimumSectionSize(1);
        g.view->verticalHeader()->setMinimumSectionSize(1);
        g.view->horizontalHeader()->setHighlightSections(false);
        g.view->verticalHeader()->setHighlightSections(false);
        setDesignFont(g.view, small);
        const MasteryGrid& grid = g.table->grid();
        // The view is the row-number column, the cells and the slack: 11 columns give 300 + 11 ×
        // 225 + 150 = 2925 twips wide.
        setDesignGeometry(g.view,
                          QRect(place.left, place.top + 525, kRowHeader + grid.columns() * kCell + kGridSlack,
                                kColumnHeader + grid.rows() * kCell + kGridSlack));
        // A current cell from the start, so focus arriving by Tab lands on a cell that the arrows
        // can move from.
        g.view->setCurrentIndex(g.table->index(0, 0));
        // Hovering (through mouse tracking) and moving with the arrows both end in showDetail, so
        // the detail line says the same either way.
        connect(g.view, &QAbstractItemView::entered, this, &MasteryWindow::showDetail);
        connect(g.view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) { showDetail(current); });
        g.count = makeLabel(page_, QStringLiteral("%1Count").arg(QLatin1String(place.name)),
                            QRect(place.left, place.top + 525 + kColumnHeader + 13 * kCell + kGridSlack + 30,
                                  kBlockWidth, 255),
                            QString(), controlFont(QStringLiteral("Arial"), 8.25, true),
                            Qt::AlignLeft | Qt::AlignVCenter);
        g.count->setStyleSheet(QStringLiteral("color: #27323F"));
    }
    // 1440 + 2 × 4140 + 105 = 9825: under the second row of blocks; the print row then ends at
    // 9825 + 405 + 390 = 10620, inside kHeight.
    const int bottom = kFirstBlockTop + 2 * kBlockHeight + kBlockGap;
    detail_ = makeLabel(page_, QStringLiteral("masteryDetail"), QRect(300, bottom + 45, kInnerWidth, 270),
                        QString(), font, Qt::AlignLeft | Qt::AlignVCenter);
    detail_->setStyleSheet(QStringLiteral("color: #1E4E8C"));

    printButton_ = new QPushButton(page_);
    printButton_->setObjectName(QStringLiteral("masteryPrint"));
    printButton_->setShortcut(QKeySequence::Print);
    printButton_->setStyleSheet(
        QStringLiteral("QPushButton { color: #FFFFFF; background: #4A90D9; border: 1px solid #1E4E8C; "
                       "border-radius: 9px; padding: 2px 10px; }"
                       "QPushButton:pressed { background: #1E4E8C; }"));
    setDesignFont(printButton_, controlFont(QStringLiteral("Arial"), 9, true));
    setDesignGeometry(printButton_, QRect(300, bottom + 405, 1500, 390));
    connect(printButton_, &QPushButton::clicked, this, &MasteryWindow::print);
    // The status starts right of the button (300 + 1500 = 1800) and ends at 1950 + 8700 − 1650 =
    // 9000, the right margin.
    printStatus_ = makeLabel(page_, QStringLiteral("masteryPrintStatus"),
                             QRect(1950, bottom + 405, kInnerWidth - 1650, 390), QString(),
                             controlFont(QStringLiteral("Arial"), 8), Qt::AlignLeft | Qt::AlignVCenter);
    printStatus_->setStyleSheet(QStringLiteral("QLabel { color: #1E4E8C; }"));

    // Top right: 9300 − 555 = 8745, ending at 9150.
    auto* close = makePicture(page_, QStringLiteral("closeMastery"), QRect(kWidth - 555, 98, 405, 405),
                              QStringLiteral("helpfrm/Picture2"));
    followLanguage(close, [close] { describe(close, tr("Close")); });
    close->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    // Hidden, not closed, so the window and its grids are kept for the next showFor.
    connect(close, &PictureButton::clicked, this, &QWidget::hide);

    // Tab goes from grid to grid, then to Print and Close.
    QWidget* previous = grids_[0].view;
    // Each view follows the one before in kOperations order; with tabKeyNavigation off, Tab leaves
    // a grid instead of walking its cells.
    for (std::size_t i = 1; i < grids_.size(); ++i) {
        setTabOrder(previous, grids_[i].view);
        previous = grids_[i].view;
    }
    setTabOrder(previous, printButton_);
    setTabOrder(printButton_, close);

    followLanguage(this, [this] { showTexts(); });
    // Twips turn into other pixel sizes when the scale changes, so the cells, page and window are
    // measured again.
    connect(&ViewScale::instance(), &ViewScale::changed, this, &MasteryWindow::fitToScreen);
    fitToScreen();
}

MasteryWindow::~MasteryWindow() = default;

// The tables are reset, which drops each view's current cell, so it is set back to the first cell;
// the status of an earlier print is cleared, as it may be about another learner.
void MasteryWindow::setMastery(const Mastery& mastery, const QString& learnerName) {
    mastery_ = mastery;
    learnerName_ = learnerName;
    for (std::size_t i = 0; i < grids_.size(); ++i) grids_[i].table->setGrid(mastery_.grids[i]);
    for (const Grid& g : grids_) g.view->setCurrentIndex(g.table->index(0, 0));
    clearSaveStatus(printStatus_);
    showTexts();
}

// Every text that follows the language is made here, both for a new learner and on a language
// change.
void MasteryWindow::showTexts() {
    const QString title =
        learnerName_.isEmpty() ? tr("Basic facts") : tr("Basic facts: %1").arg(learnerName_);
    setWindowTitle(title);
    // The title is shortened to the label's width so a long name cannot run under the close
    // button.
    title_->setText(elidedName(title, title_->font(), title_->width()));
    criteria_->setText(criteriaText(mastery_));
    static_cast<MasteryLegend*>(legend_)->setWords({MasteryTable::stateText(FactState::NotSeen),
                                                    MasteryTable::stateText(FactState::Learning),
                                                    MasteryTable::stateText(FactState::Fluent)});
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        Grid& g = grids_[i];
        const QString name = operationName(kOperations[i]);
        g.heading->setText(name);
        g.axes->setText(axesText(kOperations[i]));
        g.view->setAccessibleName(name);
        g.view->setAccessibleDescription(axesText(kOperations[i]));
        g.count->setText(countText(mastery_.grids[i]));
        // The headers and cells are not set here; the table is told to have them asked for again.
        g.table->languageChanged();
    }
    printButton_->setText(tr("&Print"));
    printButton_->setToolTip(tr("Save the four grids on one page to print (PDF)"));
    printButton_->setAccessibleName(tr("Print"));
    printButton_->setAccessibleDescription(printButton_->toolTip());
    // The hint replaces any shown fact, which may belong to the previous learner or be in the old
    // language.
    detail_->setText(tr("Point at a fact, or move to it with the arrow keys, to see your answers."));
}

void MasteryWindow::showDetail(const QModelIndex& index) {
    // Pointing between or off the cells gives an invalid index; the line then keeps what it said.
    if (!index.isValid()) return;
    const QString name = index.data(Qt::AccessibleTextRole).toString();
    detail_->setText(name + QStringLiteral(" \u2013 ") +
                     index.data(Qt::AccessibleDescriptionRole).toString());
}

// The headers are in Fixed resize mode, so the section sizes are set here in pixels from twips and
// set again on each scale change.
void MasteryWindow::sizeCells() {
    for (const Grid& g : grids_) {
        g.view->horizontalHeader()->setDefaultSectionSize(px(kCell));
        g.view->verticalHeader()->setDefaultSectionSize(px(kCell));
        g.view->horizontalHeader()->setFixedHeight(px(kColumnHeader));
        g.view->verticalHeader()->setFixedWidth(px(kRowHeader));
    }
}

// The vertical test comes first, because the scroll bar it adds to the width may push the window
// past the screen's width. With the page taller than the room, the width grows by the bar and the
// height is the room's; wider still, the width is the room's and the height grows by the bar for
// the horizontal scroll bar, capped at the room's height. An empty area leaves the full page size.
void MasteryWindow::fitToScreen() {
    sizeCells();
    const QSize full = twipsSize(kWidth, kHeight);
    page_->setFixedSize(full);
    QSize shown = full;
    const QRect area = ViewScale::instance().availableArea(this);
    if (!area.isEmpty()) {
        const int bar = px(kScrollBarWidth);
        if (shown.height() > area.height()) shown = QSize(shown.width() + bar, area.height());
        if (shown.width() > area.width())
            shown = QSize(area.width(), std::min(area.height(), shown.height() + bar));
    }
    setFixedSize(shown);
    // The scroll area fills the window, whose size was just fixed.
    scroller_->setGeometry(rect());
    keepOnScreen();
}

// The words are made by the same helpers as the screen's, so the PDF reads in the language shown
// now; the folder is asked for at each print, so a folder changed meanwhile is used.
SaveResult MasteryWindow::print() {
    MasterySheetWords words;
    words.title = learnerName_.isEmpty() ? tr("Basic facts") : tr("Basic facts: %1").arg(learnerName_);
    const QDate today = clock_.today();
    words.details = {QLocale().toString(today, QStringLiteral("d MMMM yyyy")), criteriaText(mastery_)};
    for (std::size_t s = 0; s < kStates.size(); ++s)
        words.stateWords[s] = MasteryTable::stateText(kStates[s]);
    for (std::size_t i = 0; i < kOperations.size(); ++i) {
        words.headings[i] = operationName(kOperations[i]);
        words.axes[i] = axesText(kOperations[i]);
        words.counts[i] = countText(mastery_.grids[i]);
    }
    // The file name has the day's date in ISO form, read from the game's clock rather than the
    // system's.
    const QString stem = tr("Basic facts %1").arg(today.toString(Qt::ISODate));
    const SaveResult result =
        saveFiles(saveFolders(saveFolder_()),
                  {stem, SaveMode::NewName, {{QStringLiteral(".pdf"), masteryPdf(mastery_, words)}}});
    showSaveStatus(printStatus_, result);
    return result;
}

void MasteryWindow::showFor(QWidget* owner) {
    // The event filter moves only when the owner changes, so showing again for the same owner does
    // not install it twice.
    if (owner != owner_) {
        if (owner_) owner_->removeEventFilter(this);
        owner_ = owner;
        if (owner_) owner_->installEventFilter(this);
        // Where an earlier owner placed the window is forgotten, so a hidden window is put beside
        // the new owner afresh.
        if (!isVisible()) forgetPlace();
    }
    showBeside(owner, {});
    raise();
    activateWindow();
}

bool MasteryWindow::eventFilter(QObject* watched, QEvent* event) {
    // The progress window hidden by the game: this window goes with it.
    if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous()) hide();
    // The event goes on to FormWindow either way and is never taken here.
    return FormWindow::eventFilter(watched, event);
}

}  // namespace mathdrill
