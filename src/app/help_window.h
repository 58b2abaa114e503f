#pragma once
// The help window (helpfrm): four topics and a support page in one text area.

#include "ui/form_window.h"

class QLabel;

namespace mathdrill {

class App;

class HelpWindow : public FormWindow {
    Q_OBJECT
public:
    explicit HelpWindow(App& app);

private:
    App& app_;
    QLabel* text_;
};

}  // namespace mathdrill
