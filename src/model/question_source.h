// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// QuestionSource: where a Foundation Practising exercise takes its questions from before the kind in
// force makes one. The session asks it for each question; when it has none, the kind's own question
// follows. Two sources: the learner's missed questions that are due, and the practice a parent picked.

#include <QString>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/practice_plan.h"
#include "engine/random_source.h"
#include "model/progress_store.h"
#include "model/training_state.h"

namespace mathdrill {

struct SourcedQuestion {
    QString text;      // as shown and logged, e.g. "7X9="
    QString expected;  // the expected answer as number text
};

class QuestionSource {
public:
    virtual ~QuestionSource() = default;
    // The next question, or nothing: the kind in force then makes it.
    virtual std::optional<SourcedQuestion> next() = 0;
    // One line for the learner when the exercise starts; empty when there is nothing to say.
    virtual QString note() const { return {}; }
    // The kind the exercise is kept under when the source replaces the kind in force; nothing when the
    // kind's own questions follow the source's.
    virtual std::optional<QuestionKind> keptKind() const { return std::nullopt; }
};

// The questions answered wrong in an exercise, in the order they were asked, each once. A row left blank
// (a paper stopped half done) is not a question the learner missed, and puzzle rows are not questions to
// ask again.
std::vector<DueMistake> missedIn(const ExerciseOutcome& outcome);

// What Practise my mistakes asks: the questions just missed (missedIn of the exercise that has just
// finished), then those due from earlier days that are not among them; at most `max`.
std::vector<DueMistake> mistakesToPractise(const std::vector<DueMistake>& justMissed,
                                           const std::vector<DueMistake>& dueEarlier, std::size_t max);

// The learner's due missed questions, in the order given, each asked once; then nothing.
class MistakeQuestions : public QuestionSource {
public:
    explicit MistakeQuestions(const std::vector<DueMistake>& due);
    std::optional<SourcedQuestion> next() override;
    QString note() const override;
    std::size_t remaining() const { return due_.size(); }

private:
    std::deque<SourcedQuestion> due_;
    bool noneDue_ = false;
};

// Every question from a plan that checkPracticePlan accepted.
class PlannedQuestions : public QuestionSource {
public:
    PlannedQuestions(PracticePlan plan, RandomSource& rng);
    std::optional<SourcedQuestion> next() override;
    // Says that the plan's questions stand in for the kind chosen in the settings.
    QString note() const override;
    std::optional<QuestionKind> keptKind() const override { return QuestionKind::PracticePlan; }

private:
    PracticePlan plan_;
    RandomSource& rng_;
};

}  // namespace mathdrill
