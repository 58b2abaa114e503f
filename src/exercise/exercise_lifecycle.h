// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start and Stop of an exercise as the learner sees them: the clock, the countdown bar, the status
// lights, the counts, the score, the stars and the results card of the main window, each showing the
// session's state; Start, Stop and the timers' ticks are handed to the session. The panels of the other
// parts it shows and hides through their owners.

#include <QObject>
#include <QString>
#include <array>

#include "model/training_session.h"

class QLabel;

namespace mathdrill {

class FoundationWindow;
class PictureButton;
class ResultsCard;

class ExerciseLifecycle : public QObject {
    Q_OBJECT
public:
    explicit ExerciseLifecycle(FoundationWindow& window);

    void startExercise();  // Start, Picture9
    void stopExercise();   // Stop, Picture10, and the end of the countdown

    void clockTick();      // Timer1
    void countdownTick();  // Timer3
    void closeResults();   // a click on the background or on the results card
    ResultsCard& results() { return *results_; }

    // Tells the learner in one line on the board why something could not be done.
    void reportProblem(const QString& text);
    // The countdown bar's width in twips, before it is rounded to pixels: 135 at Start, 3 more a tick.
    double countdownBarTwips() const;

private:
    void showCounts();
    void showStars();
    void showExerciseStarted();
    void showExerciseStopped();
    // An exercise that could not go on (its questions or puzzles were refused): back to idle, with
    // nothing marked or recorded, and the reason shown.
    void showExerciseAbandoned(const QString& why);
    // The bar as wide as the countdown's progress.
    void showCountdown();
    // Label7 as wide as its number needs, growing to the left.
    void fitExerciseNumber();
    void setLights(bool running);
    // The lights' names for a screen reader: the lit one's meaning, the dark one as off.
    void nameLights();
    // After the exercise's end: the window keeps the keyboard focus that a hidden answer box had.
    void keepFocusWithTheWindow();

    FoundationWindow& w_;
    QLabel* answered_ = nullptr;
    QLabel* wrong_ = nullptr;
    QLabel* exerciseNumber_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* clock_ = nullptr;
    QLabel* startTime_ = nullptr;
    QLabel* endTime_ = nullptr;
    std::array<PictureButton*, TrainingSession::kStars> stars_{};
    PictureButton* start_ = nullptr;
    PictureButton* stop_ = nullptr;
    PictureButton* runningLight_ = nullptr;
    PictureButton* idleLight_ = nullptr;
    PictureButton* countdownBar_ = nullptr;
    ResultsCard* results_ = nullptr;
    QLabel* message_ = nullptr;  // exerciseMessage
};

}  // namespace mathdrill
