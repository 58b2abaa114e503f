// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PracticePanel (practicePanel): the progress window's part for practice: the Practise my mistakes button,
// the practice plan a parent picks (times tables, operations, the range of each number, and whether it is
// in use) and the learning aids. Every change is kept at once for the learner shown.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "engine/practice_plan.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace mathdrill {

class PictureButton;
class GameSettings;

class PracticePanel : public QWidget {
    Q_OBJECT
public:
    PracticePanel(GameSettings& preferences, std::function<std::int64_t()> learner,
                  QWidget* parent = nullptr);

    // Shows the learner's choices again (another learner, or changed elsewhere).
    void refresh();
    // The plan as the boxes show it, before any check.
    PracticePlan shownPlan() const;

signals:
    void practiseMistakesRequested();
    void learnFactsRequested();

protected:
    // Shown again: the learner may have changed, or the choices elsewhere.
    void showEvent(QShowEvent* event) override;

private:
    void keep();
    void showPlanStatus();

    GameSettings& preferences_;
    std::function<std::int64_t()> learner_;
    bool loading_ = false;
    std::array<QCheckBox*, PracticePlan::kLargestTable + 1> tables_{};
    std::array<QCheckBox*, 4> operations_{};  // + - X /
    QSpinBox* firstFrom_ = nullptr;
    QSpinBox* firstTo_ = nullptr;
    QSpinBox* secondFrom_ = nullptr;
    QSpinBox* secondTo_ = nullptr;
    QCheckBox* usePlan_ = nullptr;
    QLabel* planStatus_ = nullptr;
    QCheckBox* aidCorrectAnswer_ = nullptr;
    QCheckBox* aidReview_ = nullptr;
};

}  // namespace mathdrill
