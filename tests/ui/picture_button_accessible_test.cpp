// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control as a screen reader finds it: its role, name, description, checked state and press
// action, through the accessibility interface Qt hands to the platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QWidget>

#include "ui/controls.h"
#include "ui/picture_button.h"

namespace mathdrill::testing {
namespace {

using Behaviour = PictureButton::Behaviour;

// Each test gets a 40 by 40 picture button with no image inside a 200 by 200 window. The window
// member is the button's parent, so the button goes when the fixture does.
class PictureButtonAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(200, 200);
        button_ = new PictureButton(&window_, QStringLiteral("button"), QRect(10, 10, 40, 40));
        window_.show();
    }

    QAccessibleInterface* reader() { return QAccessible::queryAccessibleInterface(button_); }
    QAccessibleActionInterface* actions() { return reader()->actionInterface(); }

    QWidget window_;
    PictureButton* button_ = nullptr;
};

// Expected accessibility for one behaviour: its role, whether it is checkable, and the actions
// that must lead the action list.
struct RoleRow {
    Behaviour behaviour;
    QAccessible::Role role;
    bool checkable;
    QStringList actions;  // ahead of the focus action every widget may have
};

void PrintTo(const RoleRow& row, std::ostream* os) {
    *os << "role " << row.role;
}

class PictureButtonRoleTest : public PictureButtonAccessibleTest,
                              public ::testing::WithParamInterface<RoleRow> {};

// Checked is set first, so the checkable roles must report checked and the others must not, even
// then. After unchecking, none may report checked.
TEST_P(PictureButtonRoleTest, TheRoleStateAndActionsFollowHowThePictureBehaves) {
    const RoleRow& row = GetParam();
    button_->setBehaviour(row.behaviour);
    button_->setChecked(true);
    ASSERT_NE(reader(), nullptr);
    EXPECT_EQ(reader()->role(), row.role);
    EXPECT_EQ(bool(reader()->state().checkable), row.checkable);
    EXPECT_EQ(bool(reader()->state().checked), row.checkable);
    button_->setChecked(false);
    EXPECT_FALSE(reader()->state().checked);
    ASSERT_NE(actions(), nullptr);
    // Only the leading names are compared, since others may follow. For Panel the list is empty,
    // so the next check makes sure press appears nowhere.
    EXPECT_EQ(actions()->actionNames().mid(0, row.actions.size()), row.actions);
    if (row.actions.isEmpty()) {
        EXPECT_FALSE(actions()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
}

// A push button offers press only. A radio-like picture is a checkable radio button with press. A
// toggle is a checkable check box with press and toggle. A panel is a pane with no press.
INSTANTIATE_TEST_SUITE_P(Behaviours, PictureButtonRoleTest,
                         ::testing::Values(RoleRow{Behaviour::PushButton,
                                                   QAccessible::PushButton,
                                                   false,
                                                   {QAccessibleActionInterface::pressAction()}},
                                           RoleRow{Behaviour::RadioLike,
                                                   QAccessible::RadioButton,
                                                   true,
                                                   {QAccessibleActionInterface::pressAction()}},
                                           RoleRow{Behaviour::Toggle,
                                                   QAccessible::CheckBox,
                                                   true,
                                                   {QAccessibleActionInterface::pressAction(),
                                                    QAccessibleActionInterface::toggleAction()}},
                                           RoleRow{Behaviour::Panel, QAccessible::Pane, false, {}}));

// makePanel and makePicture must give these roles by themselves, without setBehaviour, here for a
// 1500-square panel and a 255-square picture.
TEST_F(PictureButtonAccessibleTest, APanelIsAPaneAndAPictureAButton) {
    PictureButton* panel = makePanel(&window_, QStringLiteral("panel"), QRect(0, 0, 1500, 1500), QString());
    PictureButton* picture =
        makePicture(&window_, QStringLiteral("picture"), QRect(0, 0, 255, 255), QString());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->role(), QAccessible::Pane);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::PushButton);
}

// The texts set on the button, and what a screen reader must get back as its name and description.
struct TextRow {
    const char* what;
    const char* accessibleName;
    const char* toolTip;
    const char* accessibleDescription;
    const char* name;         // as a screen reader hears it
    const char* description;  // as a screen reader hears it
};

void PrintTo(const TextRow& row, std::ostream* os) {
    *os << row.what;
}

class PictureButtonTextTest : public PictureButtonAccessibleTest,
                              public ::testing::WithParamInterface<TextRow> {};

TEST_P(PictureButtonTextTest, TheNameIsSpokenOnceAndTheDescriptionOnlyWhenItSaysMore) {
    const TextRow& row = GetParam();
    button_->setAccessibleName(QString::fromUtf8(row.accessibleName));
    button_->setToolTip(QString::fromUtf8(row.toolTip));
    button_->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
    EXPECT_EQ(reader()->text(QAccessible::Name), QString::fromUtf8(row.name));
    EXPECT_EQ(reader()->text(QAccessible::Description), QString::fromUtf8(row.description));
}

// In the tooltip says more row, the name stays Start and the longer tooltip becomes the
// description. When the tooltip or the description only repeats the name, the description comes
// back empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, PictureButtonTextTest,
    ::testing::Values(
        TextRow{"described", "Limit 100", "Limit 100", "", "Limit 100", ""},
        TextRow{"tooltip only", "", "Start", "", "Start", ""},
        TextRow{"tooltip says more", "Start", "Start a new exercise", "", "Start", "Start a new exercise"},
        TextRow{"own description", "Start", "Start", "Begins the questions", "Start", "Begins the questions"},
        TextRow{"description as the name", "Start", "", "Start", "Start", ""}));

// One press action must emit the same mouseDown, mouseUp and clicked as a mouse click. Once the
// button toggles, the toggle action adds a second click.
TEST_F(PictureButtonAccessibleTest, ThePressActionClicksAsTheMouseDoes) {
    QSignalSpy down(button_, &PictureButton::mouseDown);
    QSignalSpy up(button_, &PictureButton::mouseUp);
    QSignalSpy clicked(button_, &PictureButton::clicked);
    actions()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
    button_->setBehaviour(Behaviour::Toggle);
    actions()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicked.count(), 2);
}

// Press leaves the action list, and calling it anyway emits no click.
TEST_F(PictureButtonAccessibleTest, ADisabledPictureIsUnavailableAndCannotBePressed) {
    QSignalSpy clicked(button_, &PictureButton::clicked);
    button_->setEnabled(false);
    EXPECT_TRUE(reader()->state().disabled);
    EXPECT_FALSE(actions()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 0);
}

// A panel is a pane, so even a direct press request emits nothing.
TEST_F(PictureButtonAccessibleTest, APanelCannotBePressed) {
    button_->setBehaviour(Behaviour::Panel);
    QSignalSpy clicked(button_, &PictureButton::clicked);
    actions()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 0);
}

// An F7 shortcut must come back as the press action's only binding, written as F7.
TEST_F(PictureButtonAccessibleTest, TheWindowKeyIsThePressActionsBinding) {
    button_->setKeyboardShortcut(QKeySequence(Qt::Key_F7));
    EXPECT_EQ(actions()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("F7")});
}

}  // namespace
}  // namespace mathdrill::testing
