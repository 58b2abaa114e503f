// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_button_accessible.h"

#include "ui/picture_button.h"

namespace mathdrill {

namespace {

// Qt asks each installed factory with the object's class name; null leaves the object to other
// factories or Qt's default. A subclass reports its own class name and so is not matched here.
QAccessibleInterface* makePictureButtonAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(PictureButton::staticMetaObject.className())) return nullptr;
    auto* button = qobject_cast<PictureButton*>(object);
    return button ? new PictureButtonAccessible(button) : nullptr;
}

}  // namespace

// The function-local static is initialised once, so the factory is installed a single time however
// many picture controls are built.
void installPictureButtonAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(makePictureButtonAccessible);
        return true;
    }();
    (void)installed;
}

PictureButtonAccessible::PictureButtonAccessible(PictureButton* button) : QAccessibleWidget(button) {}

PictureButton* PictureButtonAccessible::button() const {
    // The cast holds because the factory makes this interface only for PictureButton objects.
    return static_cast<PictureButton*>(widget());
}

bool PictureButtonAccessible::isPanel() const {
    // Neither a panel nor a picture that only shows something is pressed.
    return button()->behaviour() == PictureButton::Behaviour::Panel ||
           button()->behaviour() == PictureButton::Behaviour::Picture;
}

// Push buttons leave the switch and share the final return, which also covers any value outside
// the enum.
QAccessible::Role PictureButtonAccessible::role() const {
    switch (button()->behaviour()) {
        case PictureButton::Behaviour::RadioLike:
            return QAccessible::RadioButton;
        case PictureButton::Behaviour::Toggle:
            return QAccessible::CheckBox;
        case PictureButton::Behaviour::Panel:
            return QAccessible::Pane;
        case PictureButton::Behaviour::Picture:
            return QAccessible::Graphic;
        case PictureButton::Behaviour::PushButton:
            break;
    }
    return QAccessible::PushButton;
}

// Only radio-like and toggling pictures are checkable; their checked state comes from isChecked,
// whose changes setChecked announces.
QAccessible::State PictureButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const auto behaviour = button()->behaviour();
    if (behaviour == PictureButton::Behaviour::RadioLike || behaviour == PictureButton::Behaviour::Toggle) {
        state.checkable = true;
        state.checked = button()->isChecked();
    }
    return state;
}

QString PictureButtonAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name: {
            // A picture with only a tooltip is still named by it.
            const QString name = button()->accessibleName();
            return name.isEmpty() ? button()->toolTip() : name;
        }
        // With no accessible name and no accessible description, both texts come from the tooltip,
        // so the description is empty.
        case QAccessible::Description: {
            // The tooltip says what the name says: a screen reader would speak it twice.
            QString description = button()->accessibleDescription();
            if (description.isEmpty()) description = button()->toolTip();
            return description == text(QAccessible::Name) ? QString() : description;
        }
        case QAccessible::Accelerator:
            return button()->keyboardShortcut().toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
    }
}

// The press action, and toggle for toggles, are offered only while the picture is enabled and is
// no panel or plain picture; Qt's own widget actions follow them.
QStringList PictureButtonAccessible::actionNames() const {
    QStringList names;
    if (!isPanel() && button()->isEnabled()) {
        names << pressAction();
        if (button()->behaviour() == PictureButton::Behaviour::Toggle) names << toggleAction();
    }
    return names + QAccessibleWidget::actionNames();
}

// Press and toggle both click; clickFromKeyboard still does nothing for a hidden or disabled
// picture.
void PictureButtonAccessible::doAction(const QString& actionName) {
    const bool clicks =
        actionName == pressAction() ||
        (actionName == toggleAction() && button()->behaviour() == PictureButton::Behaviour::Toggle);
    if (clicks && !isPanel()) {
        button()->clickFromKeyboard();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

// Only the press action names the window's shortcut key.
QStringList PictureButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction() && !isPanel() && !button()->keyboardShortcut().isEmpty())
        return {button()->keyboardShortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace mathdrill
