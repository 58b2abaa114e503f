#pragma once
// PracticePreferences: what a parent chose for one learner, kept in the game's settings under the
// learner's id: the practice plan and whether it is in use, and the learning aids. Nothing is chosen until
// someone chooses it: no plan in use, every aid off.

#include <QSettings>
#include <cstdint>
#include <optional>

#include "engine/practice_plan.h"

namespace mathdrill {

struct LearningAids {
    bool showCorrectAnswer = false;  // after a wrong answer, the right one for a moment
    bool reviewMarkedWork = false;   // after a paper or the puzzles are marked, a review of each row
    friend bool operator==(const LearningAids&, const LearningAids&) = default;
};

class PracticePreferences {
public:
    // Reads and writes `settings`, which must outlive this object.
    explicit PracticePreferences(QSettings& settings) : settings_(settings) {}

    // The plan last saved for the learner (as saved, checked or not); a plan of the 2 to 5 tables and
    // all four operations up to 10 when none was.
    PracticePlan plan(std::int64_t learner) const;
    void setPlan(std::int64_t learner, const PracticePlan& plan);
    bool planInUse(std::int64_t learner) const;
    void setPlanInUse(std::int64_t learner, bool inUse);
    // The plan to play: the saved plan, checked, when it is in use and usable.
    std::optional<PracticePlan> planToPlay(std::int64_t learner) const;

    LearningAids aids(std::int64_t learner) const;
    void setAids(std::int64_t learner, const LearningAids& aids);

    static PracticePlan defaultPlan();

private:
    QString key(std::int64_t learner, const char* name) const;
    QSettings& settings_;
};

}  // namespace mathdrill
