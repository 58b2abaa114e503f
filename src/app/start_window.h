#pragma once
// The start menu (start): five picture options that light up under the pointer.

#include <array>

#include "ui/form_window.h"

namespace mathdrill {

class App;
class PictureButton;

class StartWindow : public FormWindow {
    Q_OBJECT
public:
    explicit StartWindow(App& app);

    // Puts the normal image back on all five options.
    void showOptionsUnlit();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    App& app_;
    std::array<PictureButton*, 5> options_{};
};

}  // namespace mathdrill
