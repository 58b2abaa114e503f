// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fluency-check window (fluencyWindow), opened by the progress window's fluencyCheck button for the
// learner shown there. The learner chooses the operation and one or two minutes; the typing warm-up comes
// first when it is due (before the first check, then monthly); then the check: one fact at a time, shown
// large, answered in a box with Enter, with the time left counting down; then the score in digits correct
// per minute. Beside it the chart of the learner's checks of the operation chosen, and below the choice a
// parent's settings: the learner's age, the fluency threshold and the goal.

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/fluency_check.h"
#include "model/progress_store.h"
#include "ui/form_window.h"

class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTimer;

namespace mathdrill {

class FluencyChart;
class GameClock;
class GameSettings;

class FluencyWindow : public FormWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 10500;  // twips at 100 %
    static constexpr int kHeight = 6600;
    static constexpr int kTickMs = 200;  // how often the time left is looked at

    enum class Stage { Choosing, WarmUp, Checking, Score };

    // learner gives the learner shown (0: none, the store is not available: nothing is kept).
    FluencyWindow(ProgressStore& store, GameSettings& settings, std::function<std::int64_t()> learner,
                  const GameClock& clock);
    ~FluencyWindow() override;

    // Reads the learner's checks and profile again and goes back to the choice (a check running is
    // dropped).
    void refresh();
    // Shows the window beside `owner` (the progress window) and reads the learner again.
    void showFor(QWidget* owner);

    Stage stage() const { return stage_; }
    // The check or warm-up running, else nullptr.
    const FluencyCheck* check() const { return check_.get(); }
    const TypingWarmUp* warmUp() const { return warmUp_.get(); }
    // The check finished last, while its score shows.
    const std::optional<FluencyCheckRecord>& lastCheck() const { return lastCheck_; }
    FluencyChart* chart() const { return chart_; }

    // Start: the warm-up when it is due, else the check, of the operation and time chosen.
    void start();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void showStage(Stage stage);
    void beginCheck();
    void answerWarmUp();
    void showWarmUpNumber();
    void answerCheck();
    void showQuestion();
    void tick();
    void finishCheck();
    void showChart();
    void showProfile();
    void keepProfile();
    DrillOperation chosenOperation() const;
    int chosenSeconds() const;
    std::uint64_t nextSeed();
    void retranslate();

    ProgressStore& store_;
    GameSettings& settings_;
    std::function<std::int64_t()> learner_;
    const GameClock& clock_;
    std::uint64_t seeds_ = 0;
    Stage stage_ = Stage::Choosing;
    bool loadingProfile_ = false;
    std::unique_ptr<TypingWarmUp> warmUp_;
    std::unique_ptr<FluencyCheck> check_;
    std::optional<FluencyCheckRecord> lastCheck_;
    std::vector<FluencyCheckRecord> stored_;   // the learner's checks as the store gives them
    std::vector<FluencyCheckRecord> notKept_;  // checks of this window that the store could not keep
    std::int64_t shownLearner_ = -1;

    QLabel* title_ = nullptr;
    QStackedWidget* stages_ = nullptr;
    // The choice.
    QLabel* operationHeading_ = nullptr;
    QButtonGroup* operations_ = nullptr;
    QLabel* timeHeading_ = nullptr;
    QButtonGroup* lengths_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QLabel* warmUpNote_ = nullptr;
    QWidget* parentSettings_ = nullptr;
    QLabel* parentHeading_ = nullptr;
    QLabel* ageLabel_ = nullptr;
    QSpinBox* age_ = nullptr;
    QLabel* thresholdLabel_ = nullptr;
    QDoubleSpinBox* threshold_ = nullptr;
    QLabel* goalLabel_ = nullptr;
    QSpinBox* goal_ = nullptr;
    QLabel* typingLine_ = nullptr;
    // The warm-up.
    QLabel* warmUpPrompt_ = nullptr;
    QLabel* warmUpNumber_ = nullptr;
    QLineEdit* warmUpAnswer_ = nullptr;
    QLabel* warmUpProgress_ = nullptr;
    // The check.
    QLabel* countdown_ = nullptr;
    QProgressBar* timeBar_ = nullptr;
    QLabel* question_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QLabel* checkHint_ = nullptr;
    QTimer* timer_ = nullptr;
    // The score.
    QLabel* score_ = nullptr;
    QLabel* details_ = nullptr;
    QLabel* keepStatus_ = nullptr;
    QPushButton* againButton_ = nullptr;
    // The chart.
    QLabel* chartTitle_ = nullptr;
    FluencyChart* chart_ = nullptr;
};

}  // namespace mathdrill
