// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GameSettings: every key of the game's settings file (~/.config/mathdrill/mathdrill.conf on Linux), each
// with its type and the value the game uses when the key is missing or cannot be read. Nothing else in
// the program names a key or opens the file; reads and writes go through SettingsFile (typed readers, a
// write of the one line that changed).
//
// The keys:
//   learner, learnerName, learnerColour   who played last, and how to show them before the store is open
//   sound/muted                           the mute choice
//   viewSize                              the view size ("100", "125", "150", "200", "fit")
//   language                              the language code chosen in the help window
//   progress/exportFolder                 the folder of the last CSV export
//   learners/<id>/plan/...                a parent's practice plan for the learner, and whether it is in use
//   learners/<id>/aids/...                the learner's learning aids
//   learners/<id>/readAloud               whether the learner has the questions read aloud
//   learners/<id>/fluency/...             the learner's age, fluency threshold, typing speed and goal
//   learners/<id>/lesson/...              the learner's lessons of "Learn my facts": length, timing, new
//                                         facts, operations, the order of the strategy groups
//   parent/pinSalt, pinHash, pinRounds    the parent's PIN before the class view, as a salted hash only
//
// A parent's choices are off until someone chooses them: no plan in use, every aid off. A saved choice
// that cannot be read (another type, out of range, nonsense) is its default, and is counted so the
// practice panel can say so.
//
//   GameSettings settings = GameSettings::game();
//   const bool muted = settings.muted();
//   settings.setMuted(true);   // rewrites the one line "muted=..." of [sound]

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "engine/fact_lesson.h"
#include "engine/fluency.h"
#include "engine/practice_plan.h"
#include "model/parent_pin.h"
#include "model/settings_file.h"

namespace mathdrill {

struct LearningAids {
    bool showCorrectAnswer = false;  // after a wrong answer, the right one for a moment
    bool reviewMarkedWork = false;   // after a paper or the puzzles are marked, a review of each row
    friend bool operator==(const LearningAids&, const LearningAids&) = default;
};

// What tells whether a learner recalls a fact fluently: the time allowed, from the learner's age or as a
// parent set it, and the learner's typing speed, measured by the warm-up of a fluency check.
struct FluencyProfile {
    static constexpr int kYoungestAge = 4;
    static constexpr int kOldestAge = 14;
    static constexpr int kLeastThresholdMs = 500;
    static constexpr int kMostThresholdMs = 10000;
    static constexpr int kWarmUpEveryDays = 30;
    static constexpr int kLeastGoal = 1;
    static constexpr int kMostGoal = 200;

    std::optional<int> age{};        // set by a parent, kYoungestAge..kOldestAge
    std::optional<int> thresholdMs{};  // set by a parent; wins over the age's
    TypingSpeed typing{};            // the default until the warm-up measured it
    QDate typingMeasured{};          // the day of the last warm-up; invalid when never
    // The digits correct per minute a parent set as the learner's goal in the fluency checks, or nothing:
    // the top of the age's instructional range (fluencyGoal in model/fluency_check.h).
    std::optional<int> goalDigitsPerMinute{};

    // The parent's threshold, else the age's (defaultThresholdMs), else 3 s.
    int effectiveThresholdMs() const;
    // Before the first check, and once a month after: never measured, or kWarmUpEveryDays ago or more.
    bool warmUpDue(QDate today) const;
    friend bool operator==(const FluencyProfile&, const FluencyProfile&) = default;
};

// How a learner's lessons of "Learn my facts" go. Left unset, they follow the learner's age: up to 7 (or
// with no age set) hidden timing and addition and subtraction, from 8 a visible countdown and all four.
enum class LessonTiming { Visible, Hidden, Untimed };

struct LessonSettings {
    static constexpr int kLengths[] = {5, 10, 15};
    static constexpr int kDefaultMinutes = 10;
    static constexpr int kMostNewFacts = 10;
    static constexpr int kOldestYoungChild = 7;

    int minutes = kDefaultMinutes;
    LessonTiming timing = LessonTiming::Hidden;
    int newFacts = LessonPlan::kDefaultNewFacts;
    std::vector<DrillOperation> operations{DrillOperation::Addition, DrillOperation::Subtraction};
    std::vector<StrategyGroup> additionOrder = defaultGroupOrder(DrillOperation::Addition);
    std::vector<StrategyGroup> multiplicationOrder = defaultGroupOrder(DrillOperation::Multiplication);

    // The defaults for a learner of this age (none: the youngest).
    static LessonSettings forAge(std::optional<int> age);
    LessonPlan plan() const;
    friend bool operator==(const LessonSettings&, const LessonSettings&) = default;
};

class GameSettings {
public:
    // The names tests use to put values in place behind the game's back.
    static constexpr const char* kLearnerKey = "learner";
    static constexpr const char* kLearnerNameKey = "learnerName";
    static constexpr const char* kLearnerColourKey = "learnerColour";
    static constexpr const char* kMutedKey = "sound/muted";
    static constexpr const char* kViewSizeKey = "viewSize";
    static constexpr const char* kLanguageKey = "language";
    static constexpr const char* kExportFolderKey = "progress/exportFolder";

    explicit GameSettings(SettingsFile file) : file_(std::move(file)) {}
    // The game's own file (tests redirect it with QSettings::setPath).
    static GameSettings game() { return GameSettings(SettingsFile::game()); }
    const QString& path() const { return file_.path(); }

    // The learner chosen last, by id; 0 when none is remembered or the value is not a positive number.
    std::int64_t rememberedLearner() const;
    void rememberLearner(std::int64_t id);
    // How the learner playing was shown at the end of the last run: the name ("Learner" when there is none
    // or it is blank) and the colour (empty when there is none; the caller checks it is a colour).
    QString shownLearnerName() const;
    QString shownLearnerColour() const;
    void setShownLearner(const QString& name, const QString& colour);

    // Muted only when the file says "true".
    bool muted() const;
    void setMuted(bool muted);

    // The view size and the language as saved: a short text, empty when there is none or it is no short
    // plain text. What the text means (a size, a language the game speaks) the caller decides.
    QString viewSize() const;
    void setViewSize(const QString& size);
    QString language() const;
    void setLanguage(const QString& code);

    // The folder of the last CSV export; empty when none.
    QString exportFolder() const;
    void setExportFolder(const QString& folder);

    // A parent's choices for one learner.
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

    // Whether the learner has the questions read aloud: only when the file says "true" (off by default).
    bool readAloud(std::int64_t learner) const;
    void setReadAloud(std::int64_t learner, bool on);

    // The learner's fluency profile; each part that is missing or cannot be read is its default (no age,
    // no threshold of a parent's, the default typing speed, never measured).
    FluencyProfile fluencyProfile(std::int64_t learner) const;
    // Writes only the parts that differ from the saved ones; a part without a value is removed.
    void setFluencyProfile(std::int64_t learner, const FluencyProfile& profile);

    // The learner's lessons; each part missing or unreadable is the default for the learner's age.
    LessonSettings lessonSettings(std::int64_t learner) const;
    void setLessonSettings(std::int64_t learner, const LessonSettings& lesson);

    // The parent's PIN as kept: nothing when none was set or what is kept is not a whole digest.
    std::optional<PinDigest> parentPin() const;
    // Keeps the digest (never the PIN itself); false when the file could not be written.
    bool setParentPin(const PinDigest& digest);

    // How many of the learner's saved choices are there but could not be read (their default is used).
    int unreadableChoices(std::int64_t learner) const;

    static PracticePlan defaultPlan();

private:
    QString key(std::int64_t learner, const char* name) const;
    std::optional<std::vector<int>> tables(std::int64_t learner) const;
    std::optional<std::vector<DrillOperation>> operations(std::int64_t learner, const char* name) const;
    std::optional<std::vector<StrategyGroup>> groupOrder(std::int64_t learner, const char* name, DrillOperation family) const;
    std::optional<LessonTiming> lessonTiming(std::int64_t learner) const;
    std::optional<int> number(std::int64_t learner, const char* name) const;

    SettingsFile file_;
};

}  // namespace mathdrill
