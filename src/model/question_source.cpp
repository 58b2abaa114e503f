// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/question_source.h"

#include <QCoreApplication>
#include <set>

namespace mathdrill {

namespace {
// True for an empty string or one made only of spaces; a tab or any other character makes it
// non-blank. For example, "" and "   " are blank, while " 7" is not.
bool isBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}
}  // namespace

// Each question is listed at most once, at its first qualifying row. The insert into `listed` is
// tested last, so only a row that passes the other tests claims the question. A blank row of
// "6X7=" therefore does not hide a later wrong answer to the same question.
std::vector<DueMistake> missedIn(const ExerciseOutcome& outcome) {
    std::vector<DueMistake> missed;
    std::set<std::string> listed;
    // A new record copies the row's question and expected answer, leaves its third member empty
    // and sets its fourth to 1.
    for (const AnsweredItem& item : outcome.items)
        if (!item.right && !isBlank(item.answer) && isAskableQuestion(item.question) &&
            listed.insert(item.question).second)
            missed.push_back({item.question, item.expected, {}, 1});
    return missed;
}

std::vector<DueMistake> mistakesToPractise(const std::vector<DueMistake>& justMissed,
                                           const std::vector<DueMistake>& dueEarlier, std::size_t max) {
    std::vector<DueMistake> asked;
    std::set<std::string> listed;
    // Just-missed records go first, so on a duplicate question the just-missed record wins. For
    // example, justMissed {A,B}, dueEarlier {B,C,D} and max 3 give A, B, C. A max of 0 gives an
    // empty list.
    for (const auto* list : {&justMissed, &dueEarlier})
        for (const DueMistake& mistake : *list)
            if (asked.size() < max && listed.insert(mistake.question).second) asked.push_back(mistake);
    return asked;
}

// noneDue_ reflects only the list given at construction, so note() keeps saying the same thing
// after next() has used up the questions.
MistakeQuestions::MistakeQuestions(const std::vector<DueMistake>& due) : noneDue_(due.empty()) {
    for (const DueMistake& mistake : due)
        due_.push_back({QString::fromStdString(mistake.question), QString::fromStdString(mistake.expected)});
}

// Hands out the questions front first. Once empty, it returns nothing on every later call, and the
// session then falls back to the kind in force.
std::optional<SourcedQuestion> MistakeQuestions::next() {
    if (due_.empty()) return std::nullopt;
    SourcedQuestion question = std::move(due_.front());
    due_.pop_front();
    return question;
}

QString MistakeQuestions::note() const {
    return noneDue_
               ? QCoreApplication::translate(
                     "MistakeQuestions", "No missed questions are due today: here are ordinary questions.")
               : QString();
}

// rng_ is held by reference: the RandomSource must outlive this object.
PlannedQuestions::PlannedQuestions(PracticePlan plan, RandomSource& rng)
    : plan_(std::move(plan)), rng_(rng) {}

// Never returns nothing, so every question of an exercise using this source comes from the plan,
// each drawn afresh.
std::optional<SourcedQuestion> PlannedQuestions::next() {
    const PlannedQuestion q = drawPlannedQuestion(plan_, rng_);
    return SourcedQuestion{QString::fromStdString(q.text), QString::fromStdString(q.expected)};
}

QString PlannedQuestions::note() const {
    return QCoreApplication::translate("PlannedQuestions",
                                       "Questions from the practice plan, not from the kind chosen.");
}

}  // namespace mathdrill
