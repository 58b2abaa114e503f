// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fact_lesson.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace mathdrill {
namespace {

// The highest index into kReviewGapsDays; a right review never moves a fact's step past it.
constexpr int kLastStep = static_cast<int>(kReviewGapsDays.size()) - 1;

// Subtraction and division facts are held back at first sight until their inverse fact is known,
// when the inverse's operation is in the lesson.
bool undoes(DrillOperation operation) {
    return operation == DrillOperation::Subtraction || operation == DrillOperation::Division;
}

}  // namespace

// Rounds the mean of past lessons' learned counts, adds one and clamps to [1, most]; for counts
// {2, 3, 3} the mean 2.67 gives 3 + 1 = 4. With no history the cap is mostNewFacts, and a
// nonpositive mostNewFacts counts as 1.
int newFactCap(int mostNewFacts, std::span<const int> learnedPerLesson) {
    const int most = std::max(1, mostNewFacts);
    if (learnedPerLesson.empty()) return most;
    const double mean = std::accumulate(learnedPerLesson.begin(), learnedPerLesson.end(), 0.0) /
                        static_cast<double>(learnedPerLesson.size());
    return std::clamp(static_cast<int>(std::lround(mean)) + 1, 1, most);
}

FactLesson::FactLesson(LessonPlan plan, LessonMemory& memory, int today, Clock clock)
    : plan_(std::move(plan)), memory_(memory), today_(today), clock_(std::move(clock)) {
    // cap_ must be set before loadMemory, which stops filling learning_ at it, and startMs_ before
    // chooseNext, which reads elapsedMs.
    cap_ = newFactCap(plan_.mostNewFacts, memory_.learnedPerLesson());
    startMs_ = clock_();
    loadMemory();
    chooseNext();
}

void FactLesson::loadMemory() {
    const auto inLesson = [&](DrillOperation operation) {
        return std::find(plan_.operations.begin(), plan_.operations.end(), operation) != plan_.operations.end();
    };
    std::vector<LessonFactRecord> dueRecords;
    for (const LessonFactRecord& record : memory_.records()) {
        if (!inLesson(record.fact.operation)) continue;
        if (record.known) {
            known_.emplace(factKey(record.fact), record);
            if (record.dueDay <= today_) dueRecords.push_back(record);
        } else if (static_cast<int>(learning_.size()) < cap_) {
            learning_.push_back({record.fact});
            ++newFactCount_;
        }
    }
    // Most overdue first, then the ones on the shortest gap; the grid's order breaks ties.
    std::sort(dueRecords.begin(), dueRecords.end(), [](const LessonFactRecord& a, const LessonFactRecord& b) {
        return std::tuple(a.dueDay, a.step, factKey(a.fact)) < std::tuple(b.dueDay, b.step, factKey(b.fact));
    });
    for (const LessonFactRecord& record : dueRecords) due_.push_back(record.fact);
    noteOperations();
    std::sort(learning_.begin(), learning_.end(),
              [](const Learning& a, const Learning& b) { return factKey(a.fact) < factKey(b.fact); });

    // The operations take turns in the new-fact order.
    std::vector<std::vector<BasicFact>> orders;
    for (const DrillOperation operation : plan_.operations) {
        const bool addition = operation == DrillOperation::Addition || operation == DrillOperation::Subtraction;
        orders.push_back(newFactOrder(operation, addition ? plan_.additionOrder : plan_.multiplicationOrder));
    }
    // Interleaves the orders round by round: for orders [a1, a2, a3] and [m1] the result is a1,
    // m1, a2, a3. Facts that memory already has a record of are skipped.
    for (std::size_t place = 0;; ++place) {
        bool any = false;
        for (const auto& order : orders) {
            if (place >= order.size()) continue;
            any = true;
            if (!memory_.record(order[place])) unseen_.push_back(order[place]);
        }
        if (!any) break;
    }
}

std::optional<BasicFact> FactLesson::current() const {
    if (stage_ == Stage::Finished || !current_) return std::nullopt;
    return current_->fact;
}

std::int64_t FactLesson::elapsedMs() const {
    // After finish the end time freezes the result; a pause still open counts up to now.
    const std::int64_t now = endedAtMs_ ? *endedAtMs_ : clock_();
    const std::int64_t paused = pausedMs_ + (pauseStartMs_ ? now - *pauseStartMs_ : 0);
    return now - startMs_ - paused;
}

std::int64_t FactLesson::remainingMs() const { return std::max<std::int64_t>(0, plan_.lengthMs - elapsedMs()); }

bool FactLesson::isKnown(const BasicFact& fact) const { return known_.contains(factKey(fact)); }

FactLesson::Learning* FactLesson::learning(const BasicFact& fact) {
    for (Learning& item : learning_)
        if (item.fact == fact) return &item;
    return nullptr;
}

bool FactLesson::fitsOperations(const BasicFact& fact) const {
    // The same fact is never asked twice in a row, and once known facts span two operations, no
    // three asks in a row share an operation.
    if (!asks_.empty() && asks_.back().fact == fact) return false;
    if (!mixedOperations_ || asks_.size() < 2) return true;
    const auto n = asks_.size();
    return !(asks_[n - 1].fact.operation == fact.operation && asks_[n - 2].fact.operation == fact.operation);
}

int FactLesson::pendingNewReturns() const {
    return static_cast<int>(std::count_if(returns_.begin(), returns_.end(),
                                          [&](const Return& r) { return r.mustCome && !isKnown(r.fact); }));
}

bool FactLesson::mayAskNew() const {
    const int asked = static_cast<int>(asks_.size());
    // This ask and the return its miss would bring, besides the returns already owed.
    return notKnownAsks_ + pendingNewReturns() + 2 <= kNewShareAimed * (asked + 1);
}

std::optional<FactLesson::Candidate> FactLesson::returnDue(bool mustOnly) const {
    const int next = static_cast<int>(asks_.size());
    const Return* best = nullptr;
    for (const Return& r : returns_) {
        // Only returns whose earliest ask has come and of the wanted kind count; the one whose
        // latest ask is soonest wins, and later returns, whose latest is 0, go in list order.
        if (r.earliest > next || r.mustCome != mustOnly || !fitsOperations(r.fact)) continue;
        if (!mustOnly && !isKnown(r.fact) && !mayAskNew()) continue;
        if (!best || r.latest < best->latest) best = &r;
    }
    if (!best) return std::nullopt;
    return Candidate{best->fact, AskReason::Return};
}

std::optional<FactLesson::Candidate> FactLesson::rehearsal() const {
    const int next = static_cast<int>(asks_.size());
    const Learning* best = nullptr;
    for (const Learning& item : learning_) {
        // A learning fact needs at least two other asks since its last one and no return owed; the
        // one asked longest ago wins.
        if (item.setAside || next - item.lastAsked <= 2 || !fitsOperations(item.fact)) continue;
        const bool owed = std::any_of(returns_.begin(), returns_.end(), [&](const Return& r) { return r.fact == item.fact; });
        if (owed) continue;
        if (!best || item.lastAsked < best->lastAsked) best = &item;
    }
    if (!best) return std::nullopt;
    return Candidate{best->fact, AskReason::Rehearsal};
}

std::optional<FactLesson::Candidate> FactLesson::firstSight() const {
    if (newFactCount_ >= cap_) return std::nullopt;
    const auto inLesson = [&](DrillOperation operation) {
        return std::find(plan_.operations.begin(), plan_.operations.end(), operation) != plan_.operations.end();
    };
    for (const BasicFact& fact : unseen_) {
        if (undoes(fact.operation)) {
            const BasicFact inverse = inverseFact(fact);
            if (inLesson(inverse.operation) && !isKnown(inverse)) continue;
        }
        if (!fitsOperations(fact)) continue;
        return Candidate{fact, AskReason::FirstSight};
    }
    return std::nullopt;
}

std::optional<FactLesson::Candidate> FactLesson::review() const {
    for (const BasicFact& fact : due_)
        if (fitsOperations(fact)) return Candidate{fact, AskReason::Review};
    return std::nullopt;
}

std::optional<FactLesson::Candidate> FactLesson::knownFiller() const {
    // The known fact asked least lately in this lesson, on the shortest gap; the grid's order breaks ties.
    const LessonFactRecord* best = nullptr;
    // Ranks by the index of its last ask in this lesson (-1 if none), then step, then key; the
    // smallest rank wins.
    std::tuple<int, int, int> bestRank{};
    for (const auto& [key, record] : known_) {
        if (!fitsOperations(record.fact)) continue;
        const auto asked = lastAskedKnown_.find(key);
        const std::tuple rank(asked == lastAskedKnown_.end() ? -1 : asked->second, record.step, key);
        if (!best || rank < bestRank) {
            best = &record;
            bestRank = rank;
        }
    }
    if (!best) return std::nullopt;
    return Candidate{best->fact, AskReason::Known};
}

// Last resort before finishing; evenTheLast lets the fact just asked come again.
std::optional<FactLesson::Candidate> FactLesson::anyLearning(bool evenTheLast) const {
    const Learning* best = nullptr;
    for (const Learning& item : learning_) {
        if (item.setAside || (!evenTheLast && !asks_.empty() && asks_.back().fact == item.fact)) continue;
        if (!best || item.lastAsked < best->lastAsked) best = &item;
    }
    if (!best) return std::nullopt;
    return Candidate{best->fact, AskReason::Rehearsal};
}

// The lesson ends early only when nothing due, owed, in rehearsal or new is left and the share of
// not-known asks is already within bound.
bool FactLesson::nothingLeft() const {
    if (!due_.empty() || !returns_.empty()) return false;
    if (std::any_of(learning_.begin(), learning_.end(), [](const Learning& item) { return !item.setAside; }))
        return false;
    if (newFactCount_ < cap_ && firstSight()) return false;
    // Known facts fill in until the share of known ones holds.
    return notKnownAsks_ <= (1.0 - kLeastKnownShare) * static_cast<double>(asks_.size());
}

void FactLesson::chooseNext() {
    current_.reset();
    // Time is checked first, so an overrun lesson ends even with returns still owed.
    if (elapsedMs() >= plan_.lengthMs) return finish(true);
    if (nothingLeft()) return finish(false);

    // Order of preference: must-come returns, later returns, rehearsal and new facts while the new
    // share allows, reviews, known fillers, then rehearsal and new facts regardless of share.
    std::optional<Candidate> next = returnDue(true);
    if (!next) next = returnDue(false);
    if (!next && mayAskNew()) next = rehearsal();
    if (!next && mayAskNew()) next = firstSight();
    if (!next) next = review();
    if (!next) next = knownFiller();
    // With no known fact to ask, a beginner's lesson teaches all the same.
    if (!next) next = rehearsal();
    if (!next) next = firstSight();
    if (!next) next = anyLearning(false);
    if (!next) next = anyLearning(true);
    if (!next) return finish(false);
    show(*next);
}

void FactLesson::show(const Candidate& next) {
    current_ = next;
    shownAtClockMs_ = clock_();
    // Whatever reason picked the fact, an open return of it is consumed and the ask is recorded as
    // a return.
    const auto owedAt = std::find_if(returns_.begin(), returns_.end(), [&](const Return& r) {
        return r.fact == next.fact && r.earliest <= static_cast<int>(asks_.size());
    });
    if (owedAt != returns_.end()) {
        current_->reason = AskReason::Return;
        returns_.erase(owedAt);
    }
    // A review ask removes its fact from the due list so it is not reviewed twice.
    if (next.reason == AskReason::Review) due_.erase(std::find(due_.begin(), due_.end(), next.fact));
}

void FactLesson::finish(bool timeRanOut) {
    // Runs once; an open pause is closed so elapsedMs stays fixed after the end.
    if (stage_ == Stage::Finished) return;
    endedAtMs_ = clock_();
    if (pauseStartMs_) {
        pausedMs_ += *endedAtMs_ - *pauseStartMs_;
        pauseStartMs_.reset();
    }
    stage_ = Stage::Finished;
    current_.reset();
    timeRanOut_ = timeRanOut;
    // Nothing asked, nothing taught: a lesson left at once must not lower the next lesson's new facts.
    if (asks_.empty()) return;
    for (const auto& [key, record] : known_) memory_.keep(record);
    // Facts still in learning are kept as not known, step 0, due today.
    for (const Learning& item : learning_) memory_.keep({item.fact, false, 0, today_});
    memory_.addLesson(learned_);
}

void FactLesson::scheduleReturns(const BasicFact& fact) {
    dropReturns(fact);
    // The miss was already appended to asks_, so its index is the size minus one; both returns are
    // counted from it.
    const int missedAt = static_cast<int>(asks_.size()) - 1;
    returns_.push_back({fact, missedAt + kReturnFirstAfter, missedAt + kReturnLastAfter, true});
    returns_.push_back({fact, missedAt + kLaterReturnAfter, 0, false});
}

void FactLesson::dropReturns(const BasicFact& fact) {
    std::erase_if(returns_, [&](const Return& r) { return r.fact == fact; });
}

void FactLesson::markKnown(const BasicFact& fact) {
    known_[factKey(fact)] = LessonFactRecord{fact, true, 0, today_ + kReviewGapsDays[0]};
    std::erase_if(learning_, [&](const Learning& item) { return item.fact == fact; });
    noteOperations();
}

void FactLesson::noteOperations() {
    if (mixedOperations_ || known_.empty()) return;
    const DrillOperation first = known_.begin()->second.fact.operation;
    mixedOperations_ = std::any_of(known_.begin(), known_.end(),
                                   [&](const auto& entry) { return entry.second.fact.operation != first; });
}

bool FactLesson::answer(std::optional<int> value) {
    if (stage_ != Stage::Asking || !current_) return false;
    const Candidate asked = *current_;
    const BasicFact fact = asked.fact;
    const bool right = value && *value == factAnswer(fact);
    const std::int64_t now = clock_();
    // The answer time is measured from show, and the lesson time at showing is the elapsed time
    // less that answer time.
    LessonAsk ask{fact,
                  asked.reason,
                  isKnown(fact),
                  right,
                  value.has_value(),
                  value.value_or(0),
                  static_cast<int>(now - shownAtClockMs_),
                  elapsedMs() - (now - shownAtClockMs_)};
    lastTypedAtClockMs_ = now;
    const int index = static_cast<int>(asks_.size());

    // A miss on a known fact restarts its gaps at step 0; only a right review advances the step,
    // and other right asks leave the schedule alone.
    if (ask.knownWhenAsked) {
        lastAskedKnown_[factKey(fact)] = index;
        LessonFactRecord& record = known_[factKey(fact)];
        if (!right) {
            record.step = 0;
            record.dueDay = today_ + kReviewGapsDays[0];
        } else if (asked.reason == AskReason::Review) {
            record.step = std::min(record.step + 1, kLastStep);
            record.dueDay = today_ + kReviewGapsDays[static_cast<std::size_t>(record.step)];
            ++reviewed_;
        }
    } else if (Learning* item = learning(fact)) {
        item->lastAsked = index;
        item->rightInRow = right ? item->rightInRow + 1 : 0;
        if (!right) ++item->misses;
    } else {
        // Seen for the first time: known at first sight, or a new fact to teach.
        std::erase(unseen_, fact);
        // Right at first sight: counted as reviewed and made known below, not counted as learned.
        if (right) {
            ask.knownWhenAsked = true;
            ++reviewed_;
        } else {
            // A first-sight miss starts learning with one miss, asked at this index.
            learning_.push_back({fact, 0, 1, index});
            ++newFactCount_;
        }
    }
    // notKnownAsks_ feeds both the new-share test and the known-share test in nothingLeft.
    if (!ask.knownWhenAsked) ++notKnownAsks_;
    asks_.push_back(ask);
    LessonAsk& kept = asks_.back();

    if (right) {
        if (kept.reason == AskReason::FirstSight) {
            markKnown(fact);
        } else if (Learning* item = learning(fact); item && item->rightInRow >= kRightInRowToLearn) {
            markKnown(fact);
            ++learned_;
        }
        chooseNext();
        return true;
    }
    Learning* item = learning(fact);
    // Too many misses set the fact aside: no rehearsal, no fallback ask and no returns for it for
    // the rest of the lesson.
    if (item && item->misses >= kMostMissesInLesson) {
        item->setAside = true;
        kept.setAside = true;
        dropReturns(fact);
    } else {
        scheduleReturns(fact);
    }
    // Feedback pauses the lesson clock until retype gets the answer right.
    stage_ = Stage::Feedback;
    pauseStartMs_ = now;
    return false;
}

bool FactLesson::retype(int value) {
    if (stage_ != Stage::Feedback || !current_) return false;
    const std::int64_t now = clock_();
    const bool right = value == factAnswer(current_->fact);
    // Every retype is logged with its time since the previous typing; only a right one resumes
    // asking.
    asks_.back().retypes.push_back({value, right, static_cast<int>(now - lastTypedAtClockMs_)});
    lastTypedAtClockMs_ = now;
    if (!right) return false;
    pausedMs_ += now - *pauseStartMs_;
    pauseStartMs_.reset();
    stage_ = Stage::Asking;
    chooseNext();
    return true;
}

// Lets a caller end the lesson on time while no answer comes in.
bool FactLesson::endIfTimeUp() {
    if (stage_ == Stage::Finished || elapsedMs() < plan_.lengthMs) return false;
    finish(true);
    return true;
}

LessonSummary FactLesson::summary() const { return {learned_, reviewed_, elapsedMs(), timeRanOut_}; }

}  // namespace mathdrill
