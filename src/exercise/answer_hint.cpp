// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/answer_hint.h"

#include <QLabel>
#include <QTimer>

#include "exercise/foundation_window.h"
#include "model/training_session.h"
#include "ui/controls.h"
#include "ui/operator_signs.h"

namespace mathdrill {

// The object is a child of the window and goes with it; the labels and the timer are created as
// children of the window itself.
AnswerHint::AnswerHint(FoundationWindow& window) : QObject(&window), w_(window) {
    // Under the question panel, on the free ruled paper.
    hint_ = makeLabel(&w_, QStringLiteral("correctAnswerHint"), QRect(3780, 3660, 7200, 480), QString(),
                      controlFont(QStringLiteral("Verdana"), 12, true));
    hint_->setStyleSheet(QStringLiteral("QLabel { color: #1E4E8C; background: transparent; }"));
    hint_->hide();
    note_ = makeLabel(&w_, QStringLiteral("practiceNote"), QRect(3780, 4140, 7200, 360), QString(),
                      controlFont(QStringLiteral("Verdana"), 9, true));
    note_->setStyleSheet(QStringLiteral("QLabel { color: #2D6A3E; background: transparent; }"));
    note_->hide();
    timer_ = new QTimer(&w_);
    timer_->setObjectName(QStringLiteral("correctAnswerTimer"));
    timer_->setSingleShot(true);
    timer_->setInterval(kShownMs);
    // Single-shot, so each wrong answer restarts the wait: the hint stays 2000 ms after the latest
    // wrong answer, then only the hint hides and the note stays.
    connect(timer_, &QTimer::timeout, hint_, &QWidget::hide);

    TrainingSession& session = w_.session();
    connect(&session, &TrainingSession::answerJudged, this, &AnswerHint::answerJudged);
    connect(&session, &TrainingSession::questionSourceNote, this, [this](const QString& note) {
        note_->setText(note);
        note_->show();
    });
    // Stopping the timer here keeps a pending timeout from firing later, though it would only hide
    // an already hidden label.
    const auto clear = [this] {
        timer_->stop();
        hint_->hide();
        note_->hide();
    };
    // A new exercise hides only the hint; the note stays shown, and the timer keeps running.
    connect(&session, &TrainingSession::exerciseStarted, this, [this] { hint_->hide(); });
    connect(&session, &TrainingSession::exerciseStopped, this, clear);
    connect(&session, &TrainingSession::exerciseAbandoned, this, clear);
}

QString AnswerHint::shownAnswer() const {
    // The empty string while hidden is what lets the announcements say only the verdict and score.
    return hint_->isHidden() ? QString() : hint_->text();
}

// An unset enabled_ counts as off and is never called, so no hint shows until setEnabledSource is
// given a source.
void AnswerHint::answerJudged(bool right) {
    // Judged before the next question is made: the question and answer are still the ones answered.
    if (right || !enabled_ || !enabled_()) return;
    const TrainingSession& session = w_.session();
    // The two parts are joined with nothing between them, so any sign before the answer must come
    // from the question text.
    hint_->setText(
        tr("Right answer: %1%2").arg(withShownSigns(session.question()), session.expectedAnswer()));
    hint_->show();
    // Raised so the hint stands above parts that were created later and overlap its place.
    hint_->raise();
    timer_->start();
}

}  // namespace mathdrill
