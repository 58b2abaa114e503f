// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson window of "Learn my facts" (learnWindow): one FactLesson, a fact at a time. The fact asked is
// the property `question` ("7X8="), the answer box learnAnswer, Enter answers. A right answer gets a sign
// and the game's sound; a miss, or no answer in ten seconds, shows the fact with its answer and a picture
// of it (feedbackModel), which then hides for the answer to be typed again from memory. The time left
// for an answer shows as a countdown (learnCountdown), counts unseen, or does not count, as the learner's
// settings say. At the end, a summary (learnSummary).

#include <QString>
#include <memory>

#include "engine/fact_lesson.h"
#include "model/game_settings.h"
#include "ui/form_window.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;

namespace mathdrill {

class FactModelView;
class PictureButton;

class LearnWindow : public FormWindow {
    Q_OBJECT
    Q_PROPERTY(QString question READ question NOTIFY questionChanged)
public:
    static constexpr QSize kSizeTwips{7200, 6000};
    static constexpr int kAnswerTimeMs = 10'000;
    static constexpr int kFeedbackMs = 5'000;
    static constexpr int kTickMs = 200;
    static constexpr int kSignMs = 1'200;  // the tick after a right answer stays this long

    LearnWindow(LessonMemory& memory, const LessonSettings& settings, int today, FactLesson::Clock clock);
    ~LearnWindow() override;

    // The fact asked (or shown in feedback) as the game writes its questions; empty at the end.
    QString question() const;
    const FactLesson& lesson() const { return *lesson_; }
    // The learner leaves the lesson (the window closes, another lesson starts, the game ends): it ends
    // here, and what was answered so far is over as at a proper end.
    void leave();

signals:
    void questionChanged();
    void answered(bool right);
    // The lesson reached its end and shows the summary.
    void lessonEnded();
    // The lesson is over, at its end or left before: once per lesson, with lesson() as it ended.
    void lessonOver();

private:
    void confirmAnswer();
    void tick();
    void showFact();
    void showFeedback();
    void hideFeedback();
    void showSummary();
    void tellOver();

    std::unique_ptr<FactLesson> lesson_;
    LessonTiming timing_;
    FactLesson::Clock clock_;
    std::int64_t askedAtMs_ = 0;
    bool modelShown_ = false;
    bool overTold_ = false;

    QLabel* fact_ = nullptr;
    QLabel* sign_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* timeLeft_ = nullptr;
    QLabel* summary_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QProgressBar* countdown_ = nullptr;
    FactModelView* model_ = nullptr;
    PictureButton* close_ = nullptr;
    QTimer* ticker_ = nullptr;
    QTimer* feedbackTimer_ = nullptr;
};

}  // namespace mathdrill
