#pragma once
// Start and Stop of an exercise, the clock, the countdown bar, the status lights, the stars and the
// results panel of the main window.

#include <QObject>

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

    void hideStars();
    // The countdown's state: the bar's width in twips.
    double barWidth() const { return barWidth_; }

private:
    void setBarWidth(double twips);
    void setLights(bool running);

    FoundationWindow& w_;
    double barWidth_ = 135;
};

}  // namespace mathdrill
