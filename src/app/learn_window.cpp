// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/learn_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include "ui/controls.h"
#include "ui/fact_model_view.h"
#include "ui/picture_button.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

// The sign set after a right answer. showFact resets askedAtMs_ but leaves sign_ alone, so tick()
// clears the sign once kSignMs have passed since the next question was asked.
const QString kTick = QStringLiteral("\u2714");

// The fact as the lesson shows it to a child: "7 × 8 = ?" or, with its answer, "7 × 8 = 56".
QString factText(const BasicFact& fact, bool withAnswer) {
    // factQuestionText writes the fact as the game's questions do, e.g. "7X8=". After the chop and
    // the replacements that becomes "7 × 8", and the last line adds " = ?" or " = 56".
    QString text = QString::fromStdString(factQuestionText(fact));
    text.chop(1);  // the "="
    text.replace(QLatin1Char('X'), QStringLiteral(" \u00D7 "))
        .replace(QLatin1Char('/'), QStringLiteral(" \u00F7 "))
        .replace(QLatin1Char('+'), QStringLiteral(" + "))
        .replace(QLatin1Char('-'), QStringLiteral(" \u2212 "));
    return text + QStringLiteral(" = ") + (withAnswer ? QString::number(factAnswer(fact)) : QStringLiteral("?"));
}

QString minutesAndSeconds(std::int64_t ms) {
    // Rounds up to whole seconds, so any part of a second left still counts: 61 001 ms gives 62 s,
    // shown as "1:02", and only 0 ms shows "0:00".
    const std::int64_t seconds = (ms + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Builds every control at its design place in twips, then the lesson, and only then shows the
// first fact, since showFact reads lesson_. clock_ keeps a copy of the clock for timing answers.
LearnWindow::LearnWindow(LessonMemory& memory, const LessonSettings& settings, int today, FactLesson::Clock clock)
    : FormWindow(QStringLiteral("learnWindow"), kSizeTwips, QStringLiteral("skin/progressWindow"), nullptr, Qt::Tool),
      timing_(settings.timing), clock_(clock) {
    setWindowTitle(tr("Learn my facts"));
    setDraggable(true);
    // The title and the close button inside the skin's title strip (its 39 of 692 units: 338 twips here).
    auto* title = makeLabel(this, QStringLiteral("learnTitle"), QRect(480, 0, 5400, 338), tr("Learn my facts"),
                            controlFont(QStringLiteral("Arial"), 10, true), Qt::AlignLeft | Qt::AlignVCenter);
    title->setStyleSheet(QStringLiteral("QLabel { color: #FFFFFF; }"));
    close_ = makePicture(this, QStringLiteral("closeLearn"), QRect(6810, 24, 290, 290), QStringLiteral("helpfrm/Picture2"));
    describe(close_, tr("Close"));
    close_->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    close_->setKeyboardFocusable(true);
    connect(close_, &PictureButton::clicked, this, &QWidget::close);

    timeLeft_ = makeLabel(this, QStringLiteral("learnTimeLeft"), QRect(300, 600, 6600, 300), QString(),
                          controlFont(QStringLiteral("Arial"), 9), Qt::AlignRight | Qt::AlignVCenter);
    fact_ = makeLabel(this, QStringLiteral("learnFact"), QRect(300, 950, 6600, 900), QString(),
                      controlFont(QStringLiteral("Verdana"), 30, true));
    fact_->setStyleSheet(QStringLiteral("QLabel { color: #1E4E8C; }"));
    answer_ = makeTextBox(this, QStringLiteral("learnAnswer"), QRect(2700, 2000, 1800, 620),
                          controlFont(QStringLiteral("Verdana"), 20, true));
    answer_->setAlignment(Qt::AlignCenter);
    answer_->setAccessibleName(tr("Your answer"));
    // Enter answers, also with the box empty (the picture hides): no validator, which would hold it back.
    answer_->setMaxLength(3);
    connect(answer_, &QLineEdit::returnPressed, this, &LearnWindow::confirmAnswer);
    sign_ = makeLabel(this, QStringLiteral("learnSign"), QRect(4650, 2000, 1200, 620), QString(),
                      controlFont(QStringLiteral("Verdana"), 22, true));
    sign_->setStyleSheet(QStringLiteral("QLabel { color: #3BA55C; }"));
    countdown_ = new QProgressBar(this);
    countdown_->setObjectName(QStringLiteral("learnCountdown"));
    // The bar counts milliseconds. It is full at kAnswerTimeMs when a fact is asked, and tick sets
    // it to what is left: 7 300 ms waited leaves 2 700.
    countdown_->setRange(0, kAnswerTimeMs);
    countdown_->setTextVisible(false);
    countdown_->setAccessibleName(tr("Time left to answer"));
    countdown_->setStyleSheet(QStringLiteral("QProgressBar { background: #FBE8C6; border: none; border-radius: 3px; }"
                                             "QProgressBar::chunk { background: #E4574F; border-radius: 3px; }"));
    setDesignGeometry(countdown_, QRect(1800, 2760, 3600, 150));
    // Shown only for visible timing. With the other settings it stays hidden, and tick still times
    // the answer unless timing is Untimed.
    countdown_->setVisible(timing_ == LessonTiming::Visible);
    message_ = makeLabel(this, QStringLiteral("learnMessage"), QRect(300, 3000, 6600, 420), QString(),
                         controlFont(QStringLiteral("Arial"), 10), Qt::AlignCenter);
    message_->setWordWrap(true);
    model_ = new FactModelView(this);
    model_->setObjectName(QStringLiteral("feedbackModel"));
    setDesignGeometry(model_, QRect(450, 3450, 6300, 2300));
    model_->hide();
    summary_ = makeLabel(this, QStringLiteral("learnSummary"), QRect(300, 3450, 6600, 2000), QString(),
                         controlFont(QStringLiteral("Arial"), 12, true), Qt::AlignCenter);
    summary_->setWordWrap(true);
    summary_->hide();

    ticker_ = new QTimer(this);
    ticker_->setObjectName(QStringLiteral("learnTick"));
    ticker_->setInterval(kTickMs);
    connect(ticker_, &QTimer::timeout, this, &LearnWindow::tick);
    feedbackTimer_ = new QTimer(this);
    feedbackTimer_->setObjectName(QStringLiteral("learnFeedbackTimer"));
    feedbackTimer_->setSingleShot(true);
    feedbackTimer_->setInterval(kFeedbackMs);
    connect(feedbackTimer_, &QTimer::timeout, this, &LearnWindow::hideFeedback);

    lesson_ = std::make_unique<FactLesson>(settings.plan(), memory, today, std::move(clock));
    setTabOrder(answer_, close_);
    showFact();
    ticker_->start();
}

LearnWindow::~LearnWindow() {
    // A lesson left before its end keeps what it taught.
    if (!lesson_->finished()) lesson_->endNow();
}

// Ends the lesson and stops both timers, so neither tick nor hideFeedback acts on it afterwards.
// lessonOver is sent through tellOver; lessonEnded is sent only by showSummary.
void LearnWindow::leave() {
    if (!lesson_->finished()) lesson_->endNow();
    ticker_->stop();
    feedbackTimer_->stop();
    tellOver();
}

void LearnWindow::tellOver() {
    // Keeps lessonOver to once per lesson: showSummary and a later leave() both come here, and
    // only the first call emits it.
    if (overTold_) return;
    overTold_ = true;
    emit lessonOver();
}

QString LearnWindow::question() const {
    // Reports the raw form ("7X8=") for the property, not the spaced text on screen; with no
    // current fact it gives an empty string.
    const auto fact = lesson_->current();
    if (!fact) return {};
    return QString::fromStdString(factQuestionText(*fact));
}

void LearnWindow::showFact() {
    // A finished lesson has no current fact to show, so the summary takes its place.
    if (lesson_->finished()) return showSummary();
    fact_->setText(factText(*lesson_->current(), false));
    fact_->setAccessibleName(fact_->text());
    message_->clear();
    answer_->clear();
    answer_->setEnabled(true);
    answer_->setFocus(Qt::OtherFocusReason);
    askedAtMs_ = clock_();
    countdown_->setValue(kAnswerTimeMs);
    emit questionChanged();
}

void LearnWindow::confirmAnswer() {
    if (lesson_->finished()) return;
    bool read = false;
    // read is false for an empty box or for text that is not a number, such as "7a"; that text
    // never reaches the lesson.
    const int value = answer_->text().toInt(&read);
    // In feedback the child retypes the shown fact. A right retype moves on to the next fact; a
    // wrong one shows the picture again and restarts its timer. Neither emits answered.
    if (lesson_->stage() == FactLesson::Stage::Feedback) {
        // Enter while the picture shows: the child is ready to type it from memory.
        if (modelShown_) return hideFeedback();
        if (!read) return;
        if (lesson_->retype(value)) {
            sign_->setText(kTick);
            return showFact();
        }
        return showFeedback();
    }
    if (!read) return;
    const bool right = lesson_->answer(value);
    emit answered(right);
    if (right) {
        sign_->setText(kTick);
        return showFact();
    }
    showFeedback();
}

void LearnWindow::tick() {
    // Once finished, the tick does nothing. endIfTimeUp ends a lesson whose time is spent and
    // turns to the summary, which stops the ticker.
    if (lesson_->finished()) return;
    if (lesson_->endIfTimeUp()) return showSummary();
    if (timing_ == LessonTiming::Visible) timeLeft_->setText(tr("Lesson time left: %1").arg(minutesAndSeconds(lesson_->remainingMs())));
    // Milliseconds since the fact was asked. With kTickMs at 200, the sign clears at the first
    // tick past 1 200 ms.
    const std::int64_t waited = clock_() - askedAtMs_;
    if (waited > kSignMs) sign_->clear();
    // The answer is timed only while the lesson asks; during feedback or with Untimed timing the
    // countdown stands still.
    if (lesson_->stage() != FactLesson::Stage::Asking || timing_ == LessonTiming::Untimed) return;
    countdown_->setValue(static_cast<int>(std::max<std::int64_t>(0, kAnswerTimeMs - waited)));
    // No answer in time counts as a miss, passed to the lesson as an answer with no value and
    // reported like a wrong answer.
    if (waited >= kAnswerTimeMs) {
        lesson_->answer(std::nullopt);
        emit answered(false);
        showFeedback();
    }
}

void LearnWindow::showFeedback() {
    // Needs a current fact. The fact is shown with its answer, both large and in the message, and
    // the picture stays until Enter or kFeedbackMs.
    const BasicFact fact = *lesson_->current();
    sign_->clear();
    fact_->setText(factText(fact, true));
    fact_->setAccessibleName(fact_->text());
    message_->setText(tr("Look: %1. Remember it!").arg(factText(fact, true)));
    model_->showFact(fact);
    model_->show();
    modelShown_ = true;
    answer_->clear();
    answer_->setEnabled(true);
    answer_->setFocus(Qt::OtherFocusReason);
    // Restarted on each miss, so a wrong retype gives the picture its full kFeedbackMs again.
    feedbackTimer_->start();
    emit questionChanged();
}

void LearnWindow::hideFeedback() {
    // Both Enter and the feedback timer lead here; the flag makes the second of them do nothing,
    // and a finished lesson has no fact to show.
    if (!modelShown_ || lesson_->finished()) return;
    feedbackTimer_->stop();
    modelShown_ = false;
    model_->hide();
    fact_->setText(factText(*lesson_->current(), false));
    fact_->setAccessibleName(fact_->text());
    message_->setText(tr("Now type the answer from memory and press Enter."));
    answer_->clear();
    answer_->setFocus(Qt::OtherFocusReason);
    emit questionChanged();
}

void LearnWindow::showSummary() {
    // Stops both timers first, so no tick or hideFeedback runs on the finished lesson.
    ticker_->stop();
    feedbackTimer_->stop();
    modelShown_ = false;
    model_->hide();
    countdown_->hide();
    answer_->setEnabled(false);
    sign_->clear();
    fact_->setText(tr("Well done!"));
    fact_->setAccessibleName(fact_->text());
    message_->clear();
    const LessonSummary summary = lesson_->summary();
    summary_->setText(QStringList{tr("Facts learned: %1").arg(summary.factsLearned),
                                  tr("Facts reviewed: %1").arg(summary.factsReviewed),
                                  tr("Time: %1").arg(minutesAndSeconds(summary.timeMs))}
                          .join(QLatin1Char('\n')));
    summary_->show();
    close_->setFocus(Qt::OtherFocusReason);
    emit questionChanged();
    // lessonEnded is emitted before lessonOver, which tellOver sends at most once.
    emit lessonEnded();
    tellOver();
}

}  // namespace mathdrill
