#pragma once
// The help window (helpfrm): four topic buttons and a support button fill one text area with their
// texts; the close button goes back to the start menu.

#include "ui/form_window.h"

class QLabel;

namespace mathdrill {

class App;
class PictureButton;

class HelpWindow : public FormWindow {
    Q_OBJECT
public:
    explicit HelpWindow(App& app);

    // What the text area shows, lines separated by CR LF.
    QString text() const;

    // The topic buttons Picture4 to Picture7 (topic 0 to 3) and the support page (Picture10).
    void showTopic(int topic);
    void showSupport();
    // The How to play card over the text area, until a topic or the support page is chosen.
    void showHowToPlay();
    // The language button: the next language the game speaks, kept for the next start.
    void nextLanguage();

private:
    static constexpr int kIntroShown = -1;
    static constexpr int kSupportShown = 4;

    App& app_;
    QLabel* text_ = nullptr;
    QLabel* howToPlay_ = nullptr;
    int shown_ = kIntroShown;  // a topic 0 to 3, the introduction or the support page

    // Writes what is shown in the language in force.
    void showShown();
};

}  // namespace mathdrill
