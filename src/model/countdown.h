// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The countdown of an exercise in ticks: an exercise lasts 595 ticks, and the 596th ends it.

namespace mathdrill {

class Countdown {
public:
    static constexpr int kTicks = 595;
    // One tick every second for ten minutes, every two seconds for twenty.
    static constexpr int tickIntervalMs(int minutes) { return minutes == 20 ? 2000 : 1000; }

    void restart() { ticks_ = 0; }
    // One tick: true when this tick ends the exercise.
    bool tick() {
        ++ticks_;
        return ticks_ > kTicks;
    }
    // The ticks since Start.
    int ticks() const { return ticks_; }

private:
    int ticks_ = 0;
};

}  // namespace mathdrill
