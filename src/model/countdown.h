#pragma once
// The countdown of an exercise as the width of its bar in twips: it starts at 135, widens by 3 each
// tick, and the tick that takes it past 1920 ends the exercise (the 596th).

namespace mathdrill {

class Countdown {
public:
    static constexpr double kStartWidth = 135;
    static constexpr double kFullWidth = 1920;
    static constexpr double kStep = 3;
    // One tick every second for ten minutes, every two seconds for twenty.
    static constexpr int tickIntervalMs(int minutes) { return minutes == 20 ? 2000 : 1000; }

    void restart() { width_ = kStartWidth; }
    // One tick: true when this tick ends the exercise.
    bool tick() {
        width_ += kStep;
        return width_ > kFullWidth;
    }
    double width() const { return width_; }

private:
    double width_ = kStartWidth;
};

}  // namespace mathdrill
