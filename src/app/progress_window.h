// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress window (progressWindow): what the learner's lasting progress shows: the totals, the weakest
// question kinds and number ranges, a chart of score and share right per exercise, and a CSV export.

#include <QDate>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/progress_export.h"
#include "model/progress_store.h"
#include "ui/form_window.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace mathdrill {

class GameClock;
class PictureButton;

// A question kind as the progress window names it: the drills and the mix of every kind as the settings
// panel does, the chained kinds by number, None as the puzzles.
QString progressKindText(QuestionKind kind);

// Score and share right of each exercise of one mode over time, on a chart (Qt Charts), with a chooser of
// the mode above it: three buttons chartMode1 to chartMode3 for the modes, and chartLessons for the
// lessons of Learn my facts (the chart's mode 4).
class ProgressChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kModes = 4;
    // What the chart's modes 1 to 4 show.
    static constexpr std::array<Mode, kModes> kShownModes{Mode::Foundation, Mode::Examination,
                                                          Mode::Difficulty, Mode::Lesson};
    explicit ProgressChart(QWidget* parent = nullptr);
    ~ProgressChart() override;

    // The exercises of each mode, oldest first (element 0: mode 1). The chart shows the mode the learner
    // chose in this window, else the mode of the latest exercise.
    void setSeries(std::array<std::vector<ExercisePoint>, kModes> byMode);
    void showMode(int mode);
    int mode() const { return mode_; }
    // The exercises of the mode shown.
    const std::vector<ExercisePoint>& points() const { return byMode_[mode_ - 1]; }
    // A day as the time axis writes it now, in the learner's language ("13 Dec", "13. Dez.").
    QString dateText(const QDate& day) const;

    // What the chart draws: one point per exercise (x: in ms since the epoch, on the day of the exercise,
    // y: the score or the share right in percent), and the texts of its axes. The exercises of one day
    // share the day out in the order they started, so that they stand apart however long the time axis.
    // A series of more than a few exercises per column of pixels (years of daily practice) draws the
    // first, lowest, highest and last point of each column. A short series marks every point, so that a
    // single exercise shows as a dot.
    QList<QPointF> scorePoints() const;
    QList<QPointF> sharePoints() const;
    QStringList axisTitles() const;
    QString shareLabelFormat() const;  // the printf format of the share axis's labels
    bool marksPoints() const;
    // Where the series are drawn, in the chart's own coordinates.
    QRect plotArea() const;

private:
    void draw();
    // What a screen reader is told of the chart: the mode it shows, and the score of each exercise.
    void nameChart();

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
    // The window at 100 %, in twips. Where the screen is smaller, the window is as large as the screen
    // allows and its page scrolls.
    static constexpr int kWidth = 11400;
    static constexpr int kHeight = kPracticePanelTop + kPracticePanelHeight + 240;

    // Asks where the export goes, starting from suggestedPath, and calls choose with the path picked (not
    // at all when the parent gives up). The window's own asks with a file dialog; tests pick the path.
    using ExportPathChooser =
        std::function<void(const QString& suggestedPath, std::function<void(const QString&)> choose)>;

    // Full: the learner's own window (progressWindow). ReadOnly: a learner's progress opened from the class
    // view for a grown-up to read (learnerProgress): nothing in it changes the learner's choices or records
    // anything for them, and it opens no class view.
    enum class Access { Full, ReadOnly };

    // learner gives the learner to show (0: none, the store is not available).
    ProgressWindow(ProgressStore& store, std::function<std::int64_t()> learner, const GameClock& clock,
                   Access access = Access::Full);

    Access access() const { return access_; }

    // Reads the store again.
    void refresh();
    // The export button: asks where to, then writes the learner's CSV there in the background, with a
    // progress bar and Cancel in place of the status line.
    void exportCsv();
    void setExportPathChooser(ExportPathChooser chooser);

    // Shows the window beside `owner`, the window it is opened from (the start menu or the main window),
    // clear of it where the screen has room, and hides it when the owner hides. Opened for another owner,
    // it is placed afresh.
    void showFor(QWidget* owner);
    // The page that holds the window's parts, at the design size, scrolled where the window is smaller:
    // the practice panel goes on it.
    QWidget* page() const { return page_; }

signals:
    // The fluencyCheck button: the fluency checks of the learner shown.
    void fluencyCheckRequested();
    // masteryButton: the learner shown wants to see which basic facts they know.
    void masteryRequested();
    // classButton: a grown-up wants the class view (behind the parent's PIN).
    void classRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString suggestedExportPath() const;
    void startExport(const QString& path);
    void exportFinished(const ProgressExport::Result& result);

    // The window as large as the page, or as the screen's room where that is smaller.
    void fitToScreen();

    QScrollArea* scroller_ = nullptr;
    QWidget* page_ = nullptr;
    QPointer<QWidget> owner_;
    ProgressStore& store_;
    std::function<std::int64_t()> learner_;
    const GameClock& clock_;
    ExportPathChooser chooseExportPath_;
    ProgressExport export_;
    QLabel* title_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* totals_ = nullptr;
    QPushButton* masteryButton_ = nullptr;
    ProgressChart* chart_ = nullptr;
    QTableWidget* weakSpots_ = nullptr;
    QLabel* exportStatus_ = nullptr;
    PictureButton* exportButton_ = nullptr;
    QProgressBar* exportProgress_ = nullptr;
    PictureButton* cancelExport_ = nullptr;
    QPushButton* fluencyButton_ = nullptr;
    QPushButton* classButton_ = nullptr;
    Access access_ = Access::Full;
};

}  // namespace mathdrill
