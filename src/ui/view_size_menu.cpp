// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_size_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/translations.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

// The object name that openViewSizeMenu searches the window's children for, so the menu and the
// lookup must keep the same string.
const QString kMenuName = QStringLiteral("viewSizeMenu");

// The label of one choice: the fit mode has its own wording, and any other size shows its percent,
// so 150 becomes "150 %".
QString choiceText(const ViewSize& size) {
    if (size.mode == ViewSize::Mode::Fit)
        return QCoreApplication::translate("ViewSizeMenu", "Fit the screen");
    return QCoreApplication::translate("ViewSizeMenu", "%1 %").arg(size.percent);
}

void openMenu(PictureButton* button) {
    // A menu still open from an earlier click is closed first, so two menus never stand on top of
    // each other; its WA_DeleteOnClose then frees it.
    if (QMenu* open = openViewSizeMenu(button->window())) open->close();
    auto* menu = new QMenu(button);
    menu->setObjectName(kMenuName);
    // Each click builds a new menu, and closing it deletes it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(scaledFont(controlFont(QStringLiteral("Arial"), 9), 9));
    auto* group = new QActionGroup(menu);
    std::vector<ViewSize> sizes;
    // The choices are the percents of kViewPercents in their order, with Fit always last.
    for (int percent : kViewPercents) sizes.push_back(ViewSize::ofPercent(percent));
    sizes.push_back(ViewSize::fit());
    const std::optional<ViewSize> shown = ViewScale::instance().shownSize();
    for (const ViewSize& size : sizes) {
        QAction* action = menu->addAction(choiceText(size));
        action->setObjectName(QStringLiteral("viewSize-") + size.text());
        action->setCheckable(true);
        // When shownSize is empty, the comparison is false for every size, so no choice is ticked.
        action->setChecked(shown == size);
        group->addAction(action);
        // Each action keeps its own copy of `size`, and ViewScale is the context of the
        // connection, so the request goes to the one ViewScale instance.
        QObject::connect(action, &QAction::triggered, &ViewScale::instance(),
                         [size] { ViewScale::instance().request(size); });
    }
    // The menu opens under the button, or above it where the screen ends; popup() never waits.
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    // The ticked choice is highlighted, so the arrow keys start from it.
    if (QAction* checked = group->checkedAction()) menu->setActiveAction(checked);
}

}  // namespace

PictureButton* makeViewSizeButton(QWidget* window, QRect twipsGeometry) {
    auto* button = makePicture(window, QStringLiteral("viewSizeButton"), twipsGeometry,
                               QStringLiteral("stapic/viewSizeButton"));
    describeTranslated(button, "ViewSizeMenu", QT_TRANSLATE_NOOP("ViewSizeMenu", "View size"));
    button->setKeyboardFocusable(true);
    QObject::connect(button, &PictureButton::clicked, button, [button] { openMenu(button); });
    return button;
}

QMenu* openViewSizeMenu(const QWidget* window) {
    for (QMenu* menu : window->findChildren<QMenu*>(kMenuName))
        if (menu->isVisible()) return menu;
    return nullptr;
}

}  // namespace mathdrill
