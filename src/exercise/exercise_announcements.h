// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window tells a screen reader as the exercise goes on, through its announcer: the verdict
// and the new score after each answer (and the right answer when the hint shows it), the result when the
// exercise stops or its countdown ends, the marking of a paper and of the puzzles.

#include <QObject>
#include <optional>

namespace mathdrill {

class Announcer;
class FoundationWindow;

class ExerciseAnnouncements : public QObject {
    Q_OBJECT
public:
    explicit ExerciseAnnouncements(FoundationWindow& window);

    Announcer& announcer() { return *announcer_; }

private:
    // The verdict waits for the counts that follow it, so the score said is the new one.
    void rememberVerdict(bool right);
    void announceVerdict();
    void announceResult();

    FoundationWindow& w_;
    Announcer* announcer_ = nullptr;
    std::optional<bool> verdict_;
};

}  // namespace mathdrill
