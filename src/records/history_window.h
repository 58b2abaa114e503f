// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history window (List1window): a view of the exercise history, one line per finished exercise; a
// click on a line shows that exercise's record in the detail box.

#include "ui/form_window.h"

class QListWidget;
class QPlainTextEdit;

namespace mathdrill {

class ExerciseHistory;

class HistoryWindow : public FormWindow {
    Q_OBJECT
public:
    explicit HistoryWindow(ExerciseHistory& history);

    QListWidget* list() const { return list_; }

    // Close (Picture28): hides the window; the main window's record button then shows it as hidden.
    void closeWindow();

signals:
    void closed();

private:
    // The main window's load empties the history, and the list with it; the detail box keeps what it shows.
    void clearList();
    void addLine(const QString& line);
    // Click of List1: the detail box shows the record of the line at this position.
    void showRecordOf(int row);

    ExerciseHistory& history_;
    QListWidget* list_;
    QPlainTextEdit* detail_;
    int shownRow_ = -1;         // the line whose record the detail box shows, -1 for none of this list
    bool fillingList_ = false;  // the list changes by code, not by the learner
    bool showingRecord_ = false;
    bool detailEdited_ = false;  // the learner has typed into the detail box since it was filled
};

}  // namespace mathdrill
