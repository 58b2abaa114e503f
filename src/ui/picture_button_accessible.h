// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader learns of a picture control: a push button, a radio of a group or a check box as
// the picture behaves, a panel behind other controls, an image that only shows something; its checked state,
// a press action that clicks it, its name, and a description only where it says more than the name.

#include <QAccessibleWidget>

namespace mathdrill {

class PictureButton;

class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButton* button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    PictureButton* button() const;
    bool isPanel() const;
};

// Registers the interface for every picture control; the first picture control made calls it.
void installPictureButtonAccessibility();

}  // namespace mathdrill
