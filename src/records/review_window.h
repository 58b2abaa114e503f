// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review window (reviewWindow): after a paper or the puzzles are marked, each row as the learner can
// learn from it: the question, the answer given, the right answer, and a tick or a cross. A marked paper
// can be saved from here with its marks (reviewSave, its line reviewSaveStatus), since the paper and its
// own Save button are put away when it is marked.

#include <functional>
#include <vector>

#include "files/save_file.h"
#include "model/exercise_outcome.h"
#include "ui/form_window.h"

class QLabel;
class QTableWidget;

namespace mathdrill {

class ReviewWindow : public FormWindow {
    Q_OBJECT
public:
    static constexpr int kColumns = 4;  // question, answer given, right answer, tick or cross

    ReviewWindow();

    // Shows the rows of a marked exercise.
    void showItems(const std::vector<AnsweredItem>& items);
    QTableWidget* table() const { return table_; }
    // What Save does for the work shown; without one (work that is not saved this way) Save is hidden.
    void setSaveAction(std::function<SaveResult()> save);

private:
    std::function<SaveResult()> save_;
    class PictureButton* saveButton_ = nullptr;
    QLabel* saveStatus_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableWidget* table_ = nullptr;
};

}  // namespace mathdrill
