// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/history_window.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include "model/exercise_history.h"
#include "model/log_format.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/translations.h"
#include "ui/view_scale.h"

namespace mathdrill {

HistoryWindow::HistoryWindow(ExerciseHistory& history)
    : FormWindow(QStringLiteral("List1window"), QSize(3810, 3960), QStringLiteral("skin/List1window"),
                 nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
      history_(history) {
    setDraggable(true);
    followLanguage(this, [this] { setWindowTitle(tr("mathdrill - History")); });
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    followLanguage(list_, [this] { list_->setAccessibleName(tr("Finished exercises")); });
    setDesignGeometry(list_, QRect(100, 510, 3615, 1710));
    setDesignFont(list_, controlFont(QStringLiteral("Arial"), 8.25));
    list_->setStyleSheet(
        QStringLiteral("QListWidget { background: #4A4F57; color: #F2F2F2; border: none; }"));

    detail_ = new QPlainTextEdit(this);
    detail_->setObjectName(QStringLiteral("Text1"));
    followLanguage(detail_, [this] { detail_->setAccessibleName(tr("Logs of the chosen exercise")); });
    setDesignGeometry(detail_, QRect(120, 2320, 3615, 1575));
    setDesignFont(detail_, controlFont(QStringLiteral("Arial"), 7.5));
    detail_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    detail_->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: #3A3F47; color: #FFFFFF; border: none; }"));
    detail_->setUndoRedoEnabled(false);
    detail_->setTabChangesFocus(true);  // Tab leaves the box; it never types into a log

    auto* close = makeButton(this, QStringLiteral("Picture28"), QRect(3360, 30, 405, 405),
                             QStringLiteral("stapic/Picture28"), QStringLiteral("stapic/Picture29"));
    followLanguage(close, [close] { describe(close, tr("Close")); });
    close->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &PictureButton::clicked, this, &HistoryWindow::closeWindow);
    // A line chosen by mouse or by the arrow keys; a click on the line already shown shows its record
    // again, over any edits made in the detail box. The list taking the focus (by Tab, or as its window
    // becomes active) moves its current line without choosing one, so only the selection counts.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (fillingList_) return;
        const QList<QListWidgetItem*> chosen = list_->selectedItems();
        if (!chosen.isEmpty()) showRecordOf(list_->row(chosen.first()));
    });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        if (row != shownRow_ || detailEdited_) showRecordOf(row);
    });
    connect(detail_, &QPlainTextEdit::textChanged, this, [this] { detailEdited_ = !showingRecord_; });
    setCloseHandler([this] { closeWindow(); });
    for (const QString& line : history_.lines()) addLine(line);
    connect(&history_, &ExerciseHistory::cleared, this, &HistoryWindow::clearList);
    connect(&history_, &ExerciseHistory::lineAdded, this, &HistoryWindow::addLine);
    // Its place is chosen when its record button first shows it, beside the main window.
}

void HistoryWindow::clearList() {
    fillingList_ = true;
    list_->clear();
    fillingList_ = false;
    shownRow_ = -1;
}

void HistoryWindow::addLine(const QString& line) {
    fillingList_ = true;
    list_->addItem(line);
    fillingList_ = false;
}

void HistoryWindow::showRecordOf(int row) {
    QString record = history_.recordAt(row);
    record.replace(kCrLf, QStringLiteral("\n"));
    showingRecord_ = true;
    detail_->setPlainText(record);
    showingRecord_ = false;
    detailEdited_ = false;
    shownRow_ = row;
}

void HistoryWindow::closeWindow() {
    hide();
    emit closed();
}

}  // namespace mathdrill
