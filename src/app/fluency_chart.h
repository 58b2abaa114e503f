// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of a learner's fluency checks of one operation (fluencyChart): digits correct per minute by
// date, the usual instructional range of the learner's age as a band (both ranges when no age is set),
// and the learner's goal as a dashed line. Painted here at the widget's size, so it follows the view size;
// a screen reader is told the checks as text in its accessible description.

#include <QString>
#include <QWidget>
#include <vector>

#include "model/fluency_check.h"
#include "model/progress_store.h"

namespace mathdrill {

class FluencyChart : public QWidget {
    Q_OBJECT
public:
    explicit FluencyChart(QWidget* parent = nullptr);

    // The learner's checks (any operation, any order) and profile; the chart shows those of `operation`.
    void showChecks(const std::vector<FluencyCheckRecord>& checks, DrillOperation operation,
                    const FluencyProfile& profile);

    // What it draws: the checks of the operation, oldest first, the ranges and the goal.
    const std::vector<FluencyCheckRecord>& shownChecks() const { return shown_; }
    const std::vector<FluencyBand>& bands() const { return bands_; }
    int goal() const { return goal_; }
    // The highest value on the axis of digits correct per minute.
    int axisTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The accessible name and description: the operation, the range and goal, then each check as text.
    void describeChecks();

    std::vector<FluencyCheckRecord> shown_;
    DrillOperation operation_ = DrillOperation::Multiplication;
    std::vector<FluencyBand> bands_;
    int goal_ = 0;
};

// An operation's name as the fluency windows show it ("Multiplication").
QString fluencyOperationName(DrillOperation operation);

}  // namespace mathdrill
