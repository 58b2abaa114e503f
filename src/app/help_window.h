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

private:
    App& app_;
    QLabel* text_ = nullptr;
};

}  // namespace mathdrill
