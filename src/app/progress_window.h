#pragma once
// The progress window (progressWindow): what the learner's lasting progress shows: the totals, the weakest
// question kinds and number ranges, a chart of score and share right per exercise, and a CSV export.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/progress_store.h"
#include "ui/form_window.h"

class QLabel;
class QTableWidget;

namespace mathdrill {

class GameClock;

// Score and share right of each exercise, oldest on the left: two lines on one chart.
class ProgressChart : public QWidget {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent = nullptr);
    void setPoints(std::vector<ExercisePoint> points);
    const std::vector<ExercisePoint>& points() const { return points_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ExercisePoint> points_;
};

class ProgressWindow : public FormWindow {
    Q_OBJECT
public:
    // learner gives the learner to show (0: none, the store is not available); saveFolder the folder the
    // export goes to first.
    ProgressWindow(ProgressStore& store, std::function<std::int64_t()> learner, const GameClock& clock,
                   std::function<QString()> saveFolder);

    // Reads the store again.
    void refresh();
    void exportCsv();

private:
    ProgressStore& store_;
    std::function<std::int64_t()> learner_;
    const GameClock& clock_;
    std::function<QString()> saveFolder_;
    QLabel* status_ = nullptr;
    QLabel* totals_ = nullptr;
    ProgressChart* chart_ = nullptr;
    QTableWidget* weakSpots_ = nullptr;
    QLabel* exportStatus_ = nullptr;
};

}  // namespace mathdrill
