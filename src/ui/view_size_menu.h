// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view-size button (viewSizeButton): a small picture that opens a menu of the sizes the windows can
// be drawn at, the one in force ticked. A choice goes to ViewScale::request, for App to apply.

#include <QRect>

class QMenu;
class QWidget;

namespace mathdrill {

class PictureButton;

// Makes the button on `window` at a place in twips. Tab reaches it; Space, Enter or a click opens the menu.
PictureButton* makeViewSizeButton(QWidget* window, QRect twipsGeometry);

// The menu the button has open (object name viewSizeMenu), or nullptr.
QMenu* openViewSizeMenu(const QWidget* window);

}  // namespace mathdrill
