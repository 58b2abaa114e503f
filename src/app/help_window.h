// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window (helpfrm): four topic buttons and a support button fill one text area with their
// texts; the close button goes back to the start menu.

#include <array>
#include <functional>

#include "ui/form_window.h"

class QLabel;

namespace mathdrill {

class PictureButton;

class HelpWindow : public FormWindow {
    Q_OBJECT
public:
    // `saveFolder` gives the folder the Save buttons write to, which the support page and the How to play
    // card name.
    explicit HelpWindow(std::function<QString()> saveFolder);

    // What the text area shows, lines separated by CR LF.
    QString text() const;

    // The topic buttons Picture4 to Picture7 (topic 0 to 3) and the support page (Picture10).
    void showTopic(int topic);
    void showSupport();
    // The How to play card over the text area, until a topic or the support page is chosen.
    void showHowToPlay();
    // The language button: the next language the game speaks, kept for the next start.
    void nextLanguage();

signals:
    // The close button, or the window's own close: back to the start menu.
    void closeRequested();

private:
    static constexpr int kIntroShown = -1;
    static constexpr int kSupportShown = 4;

    std::function<QString()> saveFolder_;
    QLabel* text_ = nullptr;                    // Label1
    std::array<PictureButton*, 4> topics_{};    // Picture4 to Picture7
    PictureButton* support_ = nullptr;          // Picture10
    PictureButton* close_ = nullptr;            // Picture1
    QLabel* howToPlay_ = nullptr;               // howToPlay
    PictureButton* howToPlayButton_ = nullptr;  // howToPlayButton
    PictureButton* language_ = nullptr;         // languageButton
    int shown_ = kIntroShown;                   // a topic 0 to 3, the introduction or the support page

    // Writes what is shown in the language in force.
    void showShown();
};

}  // namespace mathdrill
