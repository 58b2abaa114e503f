// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makers of the named controls every window is built from; places and sizes in twips, fonts in design
// points. Each control keeps its design place and font, so a change of the view scale re-applies them.

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "ui/picture_button.h"

namespace mathdrill {

// "Name(i)", the object name of element i of a control array.
inline QString arrayName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// What a picture does, for a new learner (tooltip) and for a screen reader (accessible name).
inline void describe(QWidget* w, const QString& text) {
    w->setToolTip(text);
    w->setAccessibleName(text);
}

// The installed face each family of the windows stands for, one face per family, so that the font
// buttons of the paper and the puzzles give three faces that look different. Runs once; controlFont calls it.
void installFontFaces();

// A font of the family, in design points (the makers below scale it); the first call maps the families
// to their installed faces.
QFont controlFont(const QString& family, double points, bool bold = false);

QLabel* makeLabel(QWidget* parent, const QString& name, QRect twipsGeometry, const QString& text,
                  const QFont& font, Qt::Alignment align = Qt::AlignCenter);

PictureButton* makePicture(QWidget* parent, const QString& name, QRect twipsGeometry, const QString& image,
                           bool clickable = true);

// A clickable picture that shows `pressed` while a mouse button is held on it, `normal` otherwise.
PictureButton* makeButton(QWidget* parent, const QString& name, QRect twipsGeometry, const QString& normal,
                          const QString& pressed);

QLineEdit* makeTextBox(QWidget* parent, const QString& name, QRect twipsGeometry, const QFont& font);

// A panel: a picture with a skin that holds other controls.
PictureButton* makePanel(QWidget* parent, const QString& name, QRect twipsGeometry, const QString& skin);

}  // namespace mathdrill
