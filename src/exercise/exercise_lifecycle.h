#pragma once
// Start and Stop of an exercise as the learner sees them: the clock, the countdown bar, the status
// lights, the counts, the score, the stars and the results panel of the main window, each showing the
// session's state; Start, Stop and the timers' ticks are handed to the session.

#include <QObject>
#include <QString>

class QLabel;

namespace mathdrill {

class FoundationWindow;

class ExerciseLifecycle : public QObject {
    Q_OBJECT
public:
    explicit ExerciseLifecycle(FoundationWindow& window);

    void startExercise();  // Start, Picture9
    void stopExercise();   // Stop, Picture10, and the end of the countdown

    void clockTick();      // Timer1
    void countdownTick();  // Timer3
    void closeResults();   // a click on the background or on the results panel

    // Tells the learner in one line on the board why something could not be done.
    void reportProblem(const QString& text);

private:
    void showCounts();
    void showStars();
    void showExerciseStarted();
    void showExerciseStopped();
    // An exercise that could not go on (its questions or puzzles were refused): back to idle, with
    // nothing marked or recorded, and the reason shown.
    void showExerciseAbandoned(const QString& why);
    void showBarWidth(double twips);
    // Label7 as wide as its number needs, growing to the left.
    void fitExerciseNumber();
    // The results card's heading and picture for the result it shows.
    void showResultsHeading();
    // The heading in the largest type that fits the card.
    void fitResultsHeading();
    void setLights(bool running);
    // After the exercise's end: the window keeps the keyboard focus that a hidden answer box had.
    void keepFocusWithTheWindow();

    FoundationWindow& w_;
    QLabel* message_ = nullptr;  // exerciseMessage
};

}  // namespace mathdrill
