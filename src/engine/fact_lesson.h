// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FactLesson: one lesson of "Learn my facts". It teaches a few new basic facts by incremental rehearsal
// among facts the learner knows, gives feedback on every miss and asks the missed fact again, and reviews
// known facts on their due days (spaced review). Plain C++ with a replaced clock; what a lesson must
// remember for the next one it reads from and writes to a LessonMemory.
//
// The rules:
// - New facts come in the order of fact_order.h, the operations of the lesson taking turns; a
//   subtraction or division only once the fact it undoes is known (when its operation is learned too).
//   At most newFactCap(...) of them a lesson, facts still learning from earlier lessons counted first.
// - An unseen fact is first asked as it is: right, it is known; missed, it is a new fact and taught.
// - Of the facts asked, at least 85 % are known ones: a new or learning fact is asked only while the
//   share of the others, with room kept for the returns of a miss, stays below 12 %.
// - A learning fact is known after three right answers in a row (the retyping after feedback is no
//   answer). Its fourth miss in a lesson sets it aside until the next lesson.
// - A missed fact comes back as the third to fifth fact after it, and once more at least eight later.
// - A known fact due today goes to the next gap of kReviewGapsDays when answered right; a miss on any
//   known fact brings it back to one day.
// - Once known facts of more than one operation are in the lesson, no three facts of one operation are
//   asked in a row.
// - The lesson ends once its time has run (the clock pauses during feedback), or when nothing is due,
//   no fact is learning or coming back and no new fact may come in.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/basic_facts.h"
#include "engine/fact_order.h"
#include "engine/lesson_memory.h"

namespace mathdrill {

struct LessonPlan {
    static constexpr int kDefaultNewFacts = 4;

    std::vector<DrillOperation> operations{DrillOperation::Addition};
    std::vector<StrategyGroup> additionOrder = defaultGroupOrder(DrillOperation::Addition);
    std::vector<StrategyGroup> multiplicationOrder = defaultGroupOrder(DrillOperation::Multiplication);
    int mostNewFacts = kDefaultNewFacts;  // the setting: the most new facts of a lesson
    std::int64_t lengthMs = 10 * 60 * 1000;
};

// The new facts a lesson may bring in: the setting's most when no lesson went before, else one more than
// the mean number that became known over the last five lessons (rounded), from 1 to the setting's most.
int newFactCap(int mostNewFacts, std::span<const int> learnedPerLesson);

enum class AskReason {
    Review,     // a known fact due today
    Known,      // a known fact asked among the new ones
    FirstSight, // an unseen fact, asked as it is
    Rehearsal,  // a fact being learned
    Return,     // a missed fact coming back
};

// An answer typed again after the feedback showed the right one: no recall, kept all the same.
struct LessonRetype {
    int value = 0;
    bool right = false;
    int responseMs = 0;  // from the answer before it (the miss, or the retype before) to this one
};

// One fact asked, as it went.
struct LessonAsk {
    BasicFact fact;
    AskReason reason = AskReason::Known;
    bool knownWhenAsked = false;  // known before this answer, or right at first sight
    bool right = false;
    bool answered = false;        // false: no answer in time
    int value = 0;                // the answer given, when one was
    int responseMs = 0;
    std::int64_t shownAtMs = 0;   // lesson time when it was shown
    bool setAside = false;        // this miss set the fact aside for the lesson
    std::vector<LessonRetype> retypes;  // after a miss: the answers typed again, the last one right
};

struct LessonSummary {
    int factsLearned = 0;   // new facts that became known
    int factsReviewed = 0;  // known facts answered on their due day, and unseen facts known at first sight
    std::int64_t timeMs = 0;
    bool timeRanOut = false;
};

class FactLesson {
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds, any fixed start

    enum class Stage { Asking, Feedback, Finished };

    static constexpr int kRightInRowToLearn = 3;
    static constexpr int kMostMissesInLesson = 4;
    static constexpr int kReturnFirstAfter = 3;
    static constexpr int kReturnLastAfter = 5;
    static constexpr int kLaterReturnAfter = 8;
    static constexpr double kLeastKnownShare = 0.85;
    static constexpr double kNewShareAimed = 0.12;

    FactLesson(LessonPlan plan, LessonMemory& memory, int today, Clock clock);

    Stage stage() const { return stage_; }
    bool finished() const { return stage_ == Stage::Finished; }
    // The fact asked, or shown with its answer in feedback; nothing once finished.
    std::optional<BasicFact> current() const;

    // The answer to the current fact; nothing when none came in time. Returns whether it was right; a
    // miss starts the feedback, and the clock stops until the answer is typed again right.
    bool answer(std::optional<int> value);
    // In feedback: the answer typed again from memory. Right goes on to the next fact.
    bool retype(int value);
    // Ends the lesson when its time has run; the fact on show is dropped. Returns whether it ended.
    bool endIfTimeUp();
    // Ends the lesson now (the learner left it); what it taught is kept as at a proper end. A lesson
    // that asked nothing leaves the memory as it was.
    void endNow() { finish(false); }

    // Lesson time: the clock's time since the start, less the feedback.
    std::int64_t elapsedMs() const;
    std::int64_t remainingMs() const;
    int cap() const { return cap_; }
    int newFacts() const { return newFactCount_; }
    const std::vector<LessonAsk>& asks() const { return asks_; }
    LessonSummary summary() const;

private:
    struct Learning {
        BasicFact fact;
        int rightInRow = 0;
        int misses = 0;
        int lastAsked = -100;
        bool setAside = false;
    };
    struct Return {
        BasicFact fact;
        int earliest = 0;
        int latest = 0;  // for the return within five; none for the later one
        bool mustCome = false;
    };
    struct Candidate {
        BasicFact fact;
        AskReason reason;
    };

    void loadMemory();
    void chooseNext();
    void finish(bool timeRanOut);
    void show(const Candidate& next);
    void scheduleReturns(const BasicFact& fact);
    void dropReturns(const BasicFact& fact);
    bool isKnown(const BasicFact& fact) const;
    Learning* learning(const BasicFact& fact);
    bool fitsOperations(const BasicFact& fact) const;
    bool mayAskNew() const;
    int pendingNewReturns() const;
    std::optional<Candidate> returnDue(bool mustOnly) const;
    std::optional<Candidate> rehearsal() const;
    std::optional<Candidate> firstSight() const;
    std::optional<Candidate> review() const;
    std::optional<Candidate> knownFiller() const;
    std::optional<Candidate> anyLearning(bool evenTheLast) const;
    bool nothingLeft() const;
    void noteOperations();
    void markKnown(const BasicFact& fact);

    LessonPlan plan_;
    LessonMemory& memory_;
    int today_;
    Clock clock_;
    int cap_ = 0;

    std::unordered_map<int, LessonFactRecord> known_;  // by factKey
    std::vector<BasicFact> due_;                 // due reviews not yet asked, first to ask first
    std::vector<Learning> learning_;
    std::vector<BasicFact> unseen_;              // the new-fact order, facts met taken out as they go
    std::vector<Return> returns_;
    std::unordered_map<int, int> lastAskedKnown_;  // factKey -> ask index
    bool mixedOperations_ = false;

    Stage stage_ = Stage::Asking;
    std::optional<Candidate> current_;
    std::vector<LessonAsk> asks_;
    int newFactCount_ = 0;
    int notKnownAsks_ = 0;
    int learned_ = 0;
    int reviewed_ = 0;
    bool timeRanOut_ = false;

    std::int64_t startMs_ = 0;
    std::int64_t pausedMs_ = 0;
    std::optional<std::int64_t> pauseStartMs_;
    std::int64_t shownAtClockMs_ = 0;
    std::int64_t lastTypedAtClockMs_ = 0;  // the clock at the last answer or retype
    std::optional<std::int64_t> endedAtMs_;
};

}  // namespace mathdrill
