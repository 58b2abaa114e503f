#pragma once
// The review window (reviewWindow): after a paper or the puzzles are marked, each row as the learner can
// learn from it: the question, the answer given, the right answer, and a tick or a cross.

#include <vector>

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

private:
    QLabel* summary_ = nullptr;
    QTableWidget* table_ = nullptr;
};

}  // namespace mathdrill
