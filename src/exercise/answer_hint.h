// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AnswerHint: two short lines of the main window under the question, in its free space. After a wrong
// answer, when the learner's aid is on, the right answer shows for a moment (correctAnswerHint, hidden
// again by the timer correctAnswerTimer) while the next question is already there. And a line about where
// the exercise's questions come from (practiceNote), such as "no missed questions are due".

#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QTimer;

namespace mathdrill {

class FoundationWindow;

class AnswerHint : public QObject {
    Q_OBJECT
public:
    static constexpr int kShownMs = 2000;

    explicit AnswerHint(FoundationWindow& window);

    // Whether the aid is on, asked at each wrong answer; off until set.
    void setEnabledSource(std::function<bool()> enabled) { enabled_ = std::move(enabled); }
    // The right answer as the hint shows it now ("Right answer: 3+4=7"), empty while it is hidden.
    QString shownAnswer() const;

private:
    void answerJudged(bool right);

    FoundationWindow& w_;
    std::function<bool()> enabled_;
    QLabel* hint_ = nullptr;
    QLabel* note_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace mathdrill
