// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start menu (start): five picture options that light up under the pointer, or as the learner moves
// through them with the arrow keys (Enter, Return or Space chooses the lit one). It opens with every option
// in its normal image: the keyboard lights one only once a key is pressed.

#include <array>

#include "ui/form_window.h"

namespace mathdrill {

class Learners;
class PictureButton;

class StartWindow : public FormWindow {
    Q_OBJECT
public:
    // The window's size in twips at 100 %, the largest of the game's windows.
    static constexpr QSize kSizeTwips{11400, 7200};

    // The learner control shows and changes who plays.
    explicit StartWindow(Learners& learners);

    // Puts the normal image back on all five options.
    void showOptionsUnlit();
    // The option the keyboard has lit, 0 to 4, or -1 for none.
    int keyboardOption() const { return keyboardOption_; }

signals:
    // An option chosen, 1 to 5 from the top (Picture1 to Picture5).
    void optionChosen(int option);
    void progressRequested();
    void learnFactsRequested();
    // The window's own close: the game ends.
    void exitRequested();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    std::array<PictureButton*, 5> options_{};
    int keyboardOption_ = -1;
    // Lights option i and gives it the keyboard focus.
    void lightOption(int i);
    // A move over an option: the keyboard lights nothing from now until its next key.
    void handOptionsToTheMouse();
};

}  // namespace mathdrill
