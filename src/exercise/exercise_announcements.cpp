// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/exercise_announcements.h"

#include "exercise/answer_hint.h"
#include "exercise/foundation_window.h"
#include "model/training_session.h"
#include "ui/announcer.h"

namespace mathdrill {

// The announcer is made a child of the window, so it lives as long as the window does.
ExerciseAnnouncements::ExerciseAnnouncements(FoundationWindow& window) : QObject(&window), w_(window) {
    announcer_ = new Announcer(&w_);
    const TrainingSession& session = w_.session();
    connect(&session, &TrainingSession::answerJudged, this, &ExerciseAnnouncements::rememberVerdict);
    // A countsChanged with no verdict waiting, such as when the counts change for another reason,
    // says nothing.
    connect(&session, &TrainingSession::countsChanged, this, &ExerciseAnnouncements::announceVerdict);
    connect(&session, &TrainingSession::exerciseStopped, this, &ExerciseAnnouncements::announceResult);
    // Clearing at Start keeps a verdict left from the last exercise from being spoken at the new
    // one's first count change.
    connect(&session, &TrainingSession::exerciseStarted, this, [this] { verdict_.reset(); });
}

void ExerciseAnnouncements::rememberVerdict(bool right) {
    verdict_ = right;
}

void ExerciseAnnouncements::announceVerdict() {
    if (!verdict_) return;
    const bool right = *verdict_;
    // Reset before speaking, so each verdict is spoken at most once however many times the counts
    // change afterwards.
    verdict_.reset();
    const int score = w_.session().score();
    if (right) {
        announcer_->announce(tr("Right. Score: %1").arg(score));
        return;
    }
    // AnswerHint handles the same answerJudged, which comes before countsChanged, so a hint shown
    // for this answer is already there; when the aid is off it is usually empty.
    const QString rightAnswer = w_.answerHint().shownAnswer();
    if (rightAnswer.isEmpty())
        announcer_->announce(tr("Wrong. Score: %1").arg(score));
    else
        announcer_->announce(tr("Wrong. %1. Score: %2").arg(rightAnswer).arg(score));
}

void ExerciseAnnouncements::announceResult() {
    // A verdict still waiting is dropped, so the result is not followed by a stray verdict.
    verdict_.reset();
    const TrainingSession& session = w_.session();
    const int answered = session.answered();
    const int wrong = session.wrong();
    // For example, 10 answered with 3 wrong gives "7 of 10 right".
    const int right = answered - wrong;
    switch (session.mode()) {
        case Mode::Examination:
            announcer_->announce(
                tr("Paper marked: %1 of %2 right. Score: %3.").arg(right).arg(answered).arg(session.score()));
            return;
        case Mode::Difficulty:
            announcer_->announce(tr("Puzzles marked: %1 of %2 right. Score: %3.")
                                     .arg(right)
                                     .arg(answered)
                                     .arg(session.score()));
            return;
        // Every other mode, Foundation among them, gets the full line with all four values.
        default:
            announcer_->announce(tr("Exercise over. Questions answered: %1. Right: %2. Wrong: %3. Score: %4.")
                                     .arg(answered)
                                     .arg(right)
                                     .arg(wrong)
                                     .arg(session.score()));
    }
}

}  // namespace mathdrill
