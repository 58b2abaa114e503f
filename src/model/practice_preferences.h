#pragma once
// PracticePreferences: what a parent chose for one learner, kept in the game's settings under the
// learner's id: the practice plan and whether it is in use, and the learning aids. Nothing is chosen until
// someone chooses it: no plan in use, every aid off. A saved choice that cannot be read (another type, out
// of range, nonsense) is its default, and is counted so the practice panel can say so.

#include <cstdint>
#include <optional>

#include "engine/practice_plan.h"
#include "model/settings_file.h"

namespace mathdrill {

struct LearningAids {
    bool showCorrectAnswer = false;  // after a wrong answer, the right one for a moment
    bool reviewMarkedWork = false;   // after a paper or the puzzles are marked, a review of each row
    friend bool operator==(const LearningAids&, const LearningAids&) = default;
};

class PracticePreferences {
public:
    explicit PracticePreferences(SettingsFile settings) : settings_(std::move(settings)) {}

    // The plan last saved for the learner (as saved, checked or not); a plan of the 2 to 5 tables and
    // all four operations up to 10 when none was. Each part that cannot be read is the default's.
    PracticePlan plan(std::int64_t learner) const;
    // Writes only the parts that differ from the saved ones.
    void setPlan(std::int64_t learner, const PracticePlan& plan);
    bool planInUse(std::int64_t learner) const;
    void setPlanInUse(std::int64_t learner, bool inUse);
    // The plan to play: the saved plan, checked, when it is in use and usable.
    std::optional<PracticePlan> planToPlay(std::int64_t learner) const;

    LearningAids aids(std::int64_t learner) const;
    void setAids(std::int64_t learner, const LearningAids& aids);

    // How many of the learner's saved choices are there but could not be read (their default is used).
    int unreadableChoices(std::int64_t learner) const;

    static PracticePlan defaultPlan();

private:
    QString key(std::int64_t learner, const char* name) const;
    std::optional<std::vector<int>> tables(std::int64_t learner) const;
    std::optional<std::vector<DrillOperation>> operations(std::int64_t learner) const;
    std::optional<int> number(std::int64_t learner, const char* name) const;

    SettingsFile settings_;
};

}  // namespace mathdrill
