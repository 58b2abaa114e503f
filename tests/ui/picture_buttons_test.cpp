// SPDX-License-Identifier: GPL-3.0-or-later
// Picture buttons across every window: pressed images, the hand cursor, tooltips and accessible names.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include "app/app.h"
#include "app/help_window.h"
#include "support/game_fixture.h"
#include "ui/hand_cursor.h"

namespace mathdrill::testing {
namespace {

// One picture button, found by form and control name, with the image it must show while held and
// at rest.
struct ButtonRow {
    const char* form;
    const char* button;
    const char* pressed;
    const char* normal;
};

// Every picture button of the game with its pressed and normal image.
const ButtonRow kButtons[] = {
    {"foundation", "Picture9", "stapic/Picture12", "stapic/Picture11"},
    {"foundation", "Picture10", "stapic/Picture14", "stapic/Picture13"},
    {"foundation", "Picture11", "stapic/Picture16", "stapic/Picture15"},
    {"foundation", "Picture20", "stapic/Picture22", "stapic/Picture21"},
    {"foundation", "Picture41", "stapic/Picture39", "stapic/Picture38"},
    {"foundation", "Picture26", "stapic/Picture29", "stapic/Picture28"},
    {"foundation", "Picture31", "stapic/Picture29", "stapic/Picture28"},
    {"foundation", "Picture32", "stapic/Picture37", "stapic/Picture36"},
    {"foundation", "Picture33", "stapic/Picture33", "stapic/Picture32"},
    {"foundation", "Picture35", "stapic/Picture33", "stapic/Picture32"},
    {"foundation", "Picture37", "stapic/Picture33", "stapic/Picture32"},
    {"foundation", "Picture39", "stapic/Picture33", "stapic/Picture32"},
    {"foundation", "Picture34", "stapic/Picture35", "stapic/Picture34"},
    {"foundation", "Picture36", "stapic/Picture35", "stapic/Picture34"},
    {"foundation", "Picture38", "stapic/Picture35", "stapic/Picture34"},
    {"foundation", "Picture40", "stapic/Picture35", "stapic/Picture34"},
    {"foundation", "Picture12", "stapic/Picture24", "stapic/Picture23"},
    {"foundation", "Picture48", "stapic/Picture41", "stapic/Picture40"},
    {"foundation", "Picture53", "stapic/Picture41", "stapic/Picture40"},
    {"foundation", "Picture49", "stapic/Picture43", "stapic/Picture42"},
    {"foundation", "Picture52", "stapic/Picture43", "stapic/Picture42"},
    {"foundation", "Picture60", "Numberpicfrm/Picture20", "Numberpicfrm/Picture19"},
    {"foundation", "Picture55", "Numberpicfrm/Picture20", "Numberpicfrm/Picture19"},
    {"foundation", "Picture59", "Numberpicfrm/Picture22", "Numberpicfrm/Picture21"},
    {"foundation", "Picture56", "Numberpicfrm/Picture22", "Numberpicfrm/Picture21"},
    {"foundation", "Picture58", "Numberpicfrm/Picture24", "Numberpicfrm/Picture23"},
    {"foundation", "Picture57", "Numberpicfrm/Picture24", "Numberpicfrm/Picture23"},
    {"compWindow", "Picture1", "stapic/Picture31", "stapic/Picture30"},
    {"compWindow", "Picture28", "stapic/Picture29", "stapic/Picture28"},
    {"Errorwindow", "Picture1", "stapic/Picture31", "stapic/Picture30"},
    {"Errorwindow", "Picture28", "stapic/Picture29", "stapic/Picture28"},
    {"List1window", "Picture28", "stapic/Picture29", "stapic/Picture28"},
    {"helpfrm", "Picture1", "helpfrm/Picture3", "helpfrm/Picture2"},
    {"helpfrm", "Picture4", "helpPIC/Picture2", "helpPIC/Picture1"},
    {"helpfrm", "Picture5", "helpPIC/Picture4", "helpPIC/Picture3"},
    {"helpfrm", "Picture6", "helpPIC/Picture6", "helpPIC/Picture5"},
    {"helpfrm", "Picture7", "helpPIC/Picture8", "helpPIC/Picture7"},
};

// Prints a case as form/button in gtest messages.
void PrintTo(const ButtonRow& row, std::ostream* os) {
    *os << row.form << "/" << row.button;
}

// The forms whose children are searched; each one must be loaded, or the search reports it.
const char* const kWindows[] = {"start", "foundation", "compWindow", "Errorwindow", "List1window", "helpfrm"};

// A hand means a cursor set on the widget itself, so an inherited cursor does not count, and a
// bitmap shape, which the standard shapes are not. A label under a panel with the hand therefore
// gives false.
bool showsHand(const QWidget* w) {
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::BitmapCursor;
}

class PictureButtonsTest : public GameTest {
protected:
    // Each test starts in Foundation mode with the help window shown.
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Foundation);
        app().helpWindow()->show();
    }

    // Sends a mouse event straight to w with both local and global positions and an explicit set
    // of held buttons. A move with a button down and a release outside the button both need these.
    static void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                      QPoint at) {
        QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

    // Every picture of every window that shows the hand, named "form/control".
    std::vector<std::pair<QString, PictureButton*>> clickablePictures() {
        std::vector<std::pair<QString, PictureButton*>> found;
        for (const char* name : kWindows) {
            QWidget* f = form(name);
            // A missing form counts as a failure, but the loop goes on so the other windows are
            // still searched.
            if (!f) {
                ADD_FAILURE() << name << " is not loaded";
                continue;
            }
            // Only pictures that show the hand count, and their names come out like
            // foundation/Picture9.
            for (PictureButton* p : f->findChildren<PictureButton*>())
                if (showsHand(p))
                    found.emplace_back(QLatin1String(name) + QLatin1Char('/') + p->objectName(), p);
        }
        return found;
    }
};

class PressedImageTest : public PictureButtonsTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(PressedImageTest, AnyButtonHeldShowsThePressedImageUntilItIsLetGo) {
    const ButtonRow& row = GetParam();
    PictureButton* p = picture(row.form, QLatin1String(row.button));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->image(), QLatin1String(row.normal));
    // Every listed button must also show the hand.
    EXPECT_TRUE(showsHand(p));
    p->setEnabled(true);  // Stop is locked until Start; the rule is the same for every button
    // Right, middle and left in turn: press in the centre and the pressed image shows; drag out to
    // (-5, -5) and it still shows; let go there and the normal image returns.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        mouse(p, QEvent::MouseButtonPress, button, button, QPoint(p->width() / 2, p->height() / 2));
        EXPECT_EQ(p->image(), QLatin1String(row.pressed)) << int(button);
        mouse(p, QEvent::MouseMove, Qt::NoButton, button, QPoint(-5, -5));
        EXPECT_EQ(p->image(), QLatin1String(row.pressed)) << int(button);
        // Let go away from the button, so that no click acts on the window.
        mouse(p, QEvent::MouseButtonRelease, button, Qt::NoButton, QPoint(-5, -5));
        EXPECT_EQ(p->image(), QLatin1String(row.normal)) << int(button);
    }
}

// Case names join form and button, such as foundation_Picture9. Button names like Picture1 repeat
// across forms, so the form keeps the names unique.
INSTANTIATE_TEST_SUITE_P(EveryButton, PressedImageTest, ::testing::ValuesIn(kButtons),
                         [](const ::testing::TestParamInfo<ButtonRow>& info) {
                             return std::string(info.param.form) + "_" + info.param.button;
                         });

// Help topic Picture6 rests on helpPIC/Picture5. A right press shows helpPIC/Picture6, the release
// restores Picture5, and clicked never fires.
TEST_F(PictureButtonsTest, ARightButtonPressShowsThePressedImageUntilReleaseAndDoesNotClick) {
    PictureButton* topic = picture("helpfrm", QStringLiteral("Picture6"));
    QSignalSpy clicks(topic, &PictureButton::clicked);
    QTest::mousePress(topic, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(topic->image(), QStringLiteral("helpPIC/Picture6"));
    QTest::mouseRelease(topic, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(topic->image(), QStringLiteral("helpPIC/Picture5"));
    EXPECT_EQ(clicks.count(), 0);
}

// The press sees the pressed helpPIC/Picture2, while the release and the click after it both see
// helpPIC/Picture1 again.
TEST_F(PictureButtonsTest, TheClickFindsTheNormalImageInPlace) {
    PictureButton* topic = picture("helpfrm", QStringLiteral("Picture4"));
    QStringList seen;
    QObject::connect(topic, &PictureButton::mouseDown, topic,
                     [&] { seen << QStringLiteral("down ") + topic->image(); });
    QObject::connect(topic, &PictureButton::mouseUp, topic,
                     [&] { seen << QStringLiteral("up ") + topic->image(); });
    QObject::connect(topic, &PictureButton::clicked, topic,
                     [&] { seen << QStringLiteral("click ") + topic->image(); });
    QTest::mouseClick(topic, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("down helpPIC/Picture2"), QStringLiteral("up helpPIC/Picture1"),
                           QStringLiteral("click helpPIC/Picture1")}));
}

// The pixmap is measured in device-independent pixels, so a high-density screen must still give
// kHandCursorSize square. The hot spot must be at kHandHotSpotX, kHandHotSpotY.
TEST_F(PictureButtonsTest, ClickablePicturesShowThe32PixelHandWithItsHotSpotAtTheFingertip) {
    const auto pictures = clickablePictures();
    ASSERT_FALSE(pictures.empty());
    for (const auto& [name, p] : pictures) {
        const QCursor cursor = p->cursor();
        EXPECT_EQ(cursor.pixmap().deviceIndependentSize().toSize(), QSize(kHandCursorSize, kHandCursorSize))
            << name.toStdString();
        EXPECT_EQ(cursor.hotSpot(), QPoint(kHandHotSpotX, kHandHotSpotY)) << name.toStdString();
    }
    // The start menu's options and the help window's topics, support and close are among them.
    for (const char* name : {"start/Picture1", "start/Picture5", "foundation/Picture9",
                             "foundation/Picture22", "foundation/Picture27(0)", "foundation/Picture27(20)",
                             "compWindow/Picture1", "Errorwindow/Picture28", "List1window/Picture28",
                             "helpfrm/Picture4", "helpfrm/Picture7", "helpfrm/Picture10", "helpfrm/Picture1"})
        EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [&](const auto& e) {
            // Each listed name must be among the pictures found, which shows that these controls
            // show the hand.
            return e.first == QLatin1String(name);
        })) << name;
}

// Each form itself, and every label, line edit and plain text edit on it, must show no hand. A
// cursor set to a standard shape also passes showsHand as false.
TEST_F(PictureButtonsTest, LabelsBoxesAndBackgroundsKeepTheStandardCursor) {
    for (const char* name : kWindows) {
        QWidget* f = form(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_FALSE(showsHand(f)) << name;
        for (QLabel* label : f->findChildren<QLabel*>())
            EXPECT_FALSE(showsHand(label)) << name << "/" << label->objectName().toStdString();
        for (QLineEdit* box : f->findChildren<QLineEdit*>())
            EXPECT_FALSE(showsHand(box)) << name << "/" << box->objectName().toStdString();
        for (QPlainTextEdit* box : f->findChildren<QPlainTextEdit*>())
            EXPECT_FALSE(showsHand(box)) << name << "/" << box->objectName().toStdString();
    }
}

TEST_F(PictureButtonsTest, EveryClickablePictureSaysWhatItDoes) {
    // Tooltips for the mouse, accessible names for screen readers: a picture alone tells neither.
    QStringList missingTip, missingName;
    // Names are gathered instead of failing one by one, so a single run lists every picture that
    // still lacks text.
    for (const auto& [name, p] : clickablePictures()) {
        // trimmed() makes a tip or name made only of spaces count as missing.
        if (p->toolTip().trimmed().isEmpty()) missingTip << name;
        if (p->accessibleName().trimmed().isEmpty()) missingName << name;
    }
    EXPECT_TRUE(missingTip.isEmpty())
        << "no tooltip: " << missingTip.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(missingName.isEmpty())
        << "no accessible name: " << missingName.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
}  // namespace mathdrill::testing
