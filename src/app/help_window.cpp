#include "app/help_window.h"

#include <QLabel>

#include "app/app.h"
#include "ui/button_images.h"
#include "ui/controls.h"

namespace mathdrill {

HelpWindow::HelpWindow(App& app)
    : FormWindow(QStringLiteral("helpfrm"), QSize(11400, 7200), QStringLiteral("skin/helpfrm"), nullptr,
                 Qt::WindowStaysOnTopHint),
      app_(app) {
    setDraggable(true);
    centreOnScreen();
    text_ = makeLabel(this, QStringLiteral("Label1"), QRect(3450, 1500, 7660, 3375), QString(),
                      controlFont(QStringLiteral("Arial"), 9), Qt::AlignLeft | Qt::AlignTop);
    text_->setWordWrap(true);
    auto* close = makePicture(this, QStringLiteral("Picture1"), QRect(10890, 90, 405, 405), QStringLiteral("helpfrm/Picture2"));
    applyButtonImages(this);
    connect(close, &PictureButton::clicked, this, [this] { app_.closeHelp(); });
    setCloseHandler([this] { app_.closeHelp(); });
}

}  // namespace mathdrill
