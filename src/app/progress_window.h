#pragma once
// The progress window (progressWindow): what the learner's lasting progress shows: the totals, the weakest
// question kinds and number ranges, a chart of score and share right per exercise, and a CSV export.

#include <QList>
#include <QPointF>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/progress_store.h"
#include "ui/form_window.h"

class QLabel;
class QTableWidget;

namespace mathdrill {

class GameClock;

// Score and share right of each exercise of one mode over time, on a chart (Qt Charts), with a chooser of
// the mode above it: three buttons chartMode1 to chartMode3.
class ProgressChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kModes = 3;
    explicit ProgressChart(QWidget* parent = nullptr);
    ~ProgressChart() override;

    // The exercises of each mode, oldest first (element 0: mode 1). The chart shows the mode the learner
    // chose in this window, else the mode of the latest exercise.
    void setSeries(std::array<std::vector<ExercisePoint>, kModes> byMode);
    void showMode(int mode);
    int mode() const { return mode_; }
    // The exercises of the mode shown.
    const std::vector<ExercisePoint>& points() const { return byMode_[mode_ - 1]; }

    // What the chart draws: one point per exercise (x: its start in ms since the epoch, y: the score or the
    // share right in percent), and the texts of its axes. A series of more than a few exercises per column
    // of pixels (years of daily practice) draws the first, lowest, highest and last point of each column.
    QList<QPointF> scorePoints() const;
    QList<QPointF> sharePoints() const;
    QStringList axisTitles() const;

private:
    void draw();

    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::array<std::vector<ExercisePoint>, kModes> byMode_;
    int mode_ = 1;
    bool modeChosen_ = false;  // the learner picked a mode: it stays when the chart is read again
};

class ProgressWindow : public FormWindow {
    Q_OBJECT
public:
    // The strip along the bottom where App puts the practice panel (practice_panel.h), in twips: it
    // spans the window but for a margin of 300 on each side.
    static constexpr int kPracticePanelTop = 6960;
    static constexpr int kPracticePanelHeight = 3180;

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
    QLabel* title_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* totals_ = nullptr;
    ProgressChart* chart_ = nullptr;
    QTableWidget* weakSpots_ = nullptr;
    QLabel* exportStatus_ = nullptr;
};

}  // namespace mathdrill
