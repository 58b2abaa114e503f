// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/review_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "files/save_status.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

// The mark shown in the last column of a row that was answered right.
const QString kTick = QStringLiteral("\u2714");
// The mark shown in the last column of a row that was answered wrong.
const QString kCross = QStringLiteral("\u2718");

}  // namespace

ReviewWindow::ReviewWindow()
    : FormWindow(QStringLiteral("reviewWindow"), QSize(7200, 6000), QStringLiteral("skin/progressWindow"),
                 nullptr, Qt::Tool) {
    setWindowTitle(tr("Review"));
    setDraggable(true);
    const QFont font = controlFont(QStringLiteral("Arial"), 9);
    // The title and the close button inside the skin's title strip (its 39 of 692 units: 338 twips here).
    auto* title = makeLabel(this, QStringLiteral("reviewTitle"), QRect(480, 0, 5400, 338), tr("Let's look back"),
                            controlFont(QStringLiteral("Arial"), 10, true), Qt::AlignLeft | Qt::AlignVCenter);
    title->setStyleSheet(QStringLiteral("QLabel { color: #FFFFFF; }"));
    summary_ = makeLabel(this, QStringLiteral("reviewSummary"), QRect(300, 540, 6600, 300), QString(), font,
                         Qt::AlignLeft | Qt::AlignVCenter);
    // The table starts with no rows; showItems sets the row count each time it fills it, and the
    // last of the kColumns columns holds the mark.
    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName(QStringLiteral("reviewRows"));
    table_->setAccessibleName(tr("Your answers, marked"));
    table_->setHorizontalHeaderLabels({tr("Question"), tr("Your answer"), tr("Right answer"), QString()});
    // Read-only and without selection, so the rows can only be read and scrolled.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move inside it
    table_->verticalHeader()->hide();
    // The answers are short, a puzzle's row is long: the question takes what the answers leave.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The per-column modes set after the general one override it for those columns only: the
    // question column takes the width the others leave, and the mark column keeps the fixed width
    // set just below.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(kColumns - 1, QHeaderView::Fixed);
    table_->setColumnWidth(kColumns - 1, px(600));
    setDesignFont(table_, font);
    setDesignGeometry(table_, QRect(300, 900, 6600, 4620));
    auto* close = makePicture(this, QStringLiteral("closeReview"), QRect(6810, 24, 290, 290),
                              QStringLiteral("helpfrm/Picture2"));
    describe(close, tr("Close"));
    close->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    // Close only hides the window, so the same window and its table can be filled and shown again.
    connect(close, &PictureButton::clicked, this, &QWidget::hide);
    // Under the table: Save, as on the paper, and the line that says where the files went.
    saveButton_ = makePicture(this, QStringLiteral("reviewSave"), QRect(300, 5550, 1110, 420),
                              QStringLiteral("stapic/Picture40"));
    describe(saveButton_, tr("Save the marked paper to print"));
    // save_ may be empty when no action is set, so it is checked before the call; whatever the
    // action returns is shown on the status line.
    connect(saveButton_, &PictureButton::clicked, this, [this] {
        if (save_) showSaveStatus(saveStatus_, save_());
    });
    saveStatus_ = makeLabel(this, QStringLiteral("reviewSaveStatus"), QRect(1530, 5550, 5370, 420), QString(),
                            controlFont(QStringLiteral("Arial"), 8), Qt::AlignLeft | Qt::AlignVCenter);
    saveStatus_->setStyleSheet(QStringLiteral("QLabel { color: #1E4E8C; }"));
    // This comes last because setSaveAction uses saveButton_ and saveStatus_. With an empty
    // action, Save starts hidden and the status line empty.
    setSaveAction({});
}

// Each new action clears the previous status, so a line about earlier work is never left under new
// work.
void ReviewWindow::setSaveAction(std::function<SaveResult()> save) {
    save_ = std::move(save);
    saveButton_->setVisible(static_cast<bool>(save_));
    clearSaveStatus(saveStatus_);
}

// Refills the whole table. setRowCount drops rows beyond the new count, setItem replaces the cell
// each row already had, and an empty list leaves no rows with the summary "0 of 0 right".
void ReviewWindow::showItems(const std::vector<AnsweredItem>& items) {
    table_->setRowCount(static_cast<int>(items.size()));
    int right = 0;
    for (int r = 0; r < static_cast<int>(items.size()); ++r) {
        const AnsweredItem& item = items[r];
        right += item.right ? 1 : 0;
        const QStringList cells = {QString::fromStdString(item.question), QString::fromStdString(item.answer),
                                   QString::fromStdString(item.expected), item.right ? kTick : kCross};
        for (int c = 0; c < kColumns; ++c) {
            auto* cell = new QTableWidgetItem(cells[c]);
            // Only the mark column is centred and coloured, with one colour for a right answer and
            // another for a wrong one.
            if (c == kColumns - 1) {
                cell->setTextAlignment(Qt::AlignCenter);
                cell->setForeground(item.right ? QColor(0x2D, 0x8A, 0x4E) : QColor(0xB8, 0x43, 0x3C));
            }
            table_->setItem(r, c, cell);
        }
    }
    // For example, three items with two marked right give "2 of 3 right".
    summary_->setText(tr("%1 of %2 right").arg(right).arg(items.size()));
}

}  // namespace mathdrill
