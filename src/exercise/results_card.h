// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results card of the main window (Picture47): the start and end times, the counts and the score of
// the exercise just ended, a heading and a picture chosen from the result, the My progress button, and
// Practise my mistakes hanging from its lower edge.

#include <QObject>

class QLabel;

namespace mathdrill {

class FoundationWindow;
class PictureButton;

class ResultsCard : public QObject {
    Q_OBJECT
public:
    explicit ResultsCard(FoundationWindow& window);

    // The card and Practise my mistakes on top, with the result of the session's last exercise.
    void showResults();
    // The card and Practise my mistakes go (a click on the background or on the card, a new Start).
    void close();
    // Only the card goes; Practise my mistakes stays (the kind chooser opens over the card's place).
    void hideCard();

private:
    // The card's heading and picture for the result it shows.
    void showHeading();
    // The heading in the largest type that fits the card.
    void fitHeading();

    FoundationWindow& w_;
    PictureButton* card_ = nullptr;
    QLabel* startTime_ = nullptr;
    QLabel* endTime_ = nullptr;
    QLabel* answered_ = nullptr;
    QLabel* wrong_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* heading_ = nullptr;
    PictureButton* badge_ = nullptr;
    PictureButton* practiseMistakes_ = nullptr;
};

}  // namespace mathdrill
