// SPDX-License-Identifier: GPL-3.0-or-later
// Borderless windows: dragging by the bare background, the windows kept on top, the history window's
// place.
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>

#include "app/app.h"
#include "app/help_window.h"
#include "support/game_fixture.h"
#include "ui/form_window.h"

namespace mathdrill::testing {
namespace {

class WindowChromeTest : public GameTest {
protected:
    // Foundation mode is loaded and the four other windows are shown. Each draggable window is
    // then on screen with a real position to move from.
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Foundation);
        // The help window is asked for before the loop. The loop then shows the forms named
        // helpfrm, compWindow, Errorwindow and List1window by name.
        app().helpWindow();
        for (const char* name : {"compWindow", "Errorwindow", "List1window", "helpfrm"}) form(name)->show();
    }

    // qobject_cast yields null for a form that is not a FormWindow. The drag test asserts on that
    // before using it.
    FormWindow* window(const char* name) { return qobject_cast<FormWindow*>(form(name)); }

    // The pointer as the window system reports it: a position in the receiver and on the screen.
    static void mouse(QWidget* receiver, QEvent::Type type, QPoint local, QPoint global,
                      Qt::MouseButton button, Qt::MouseButtons held) {
        // The local and global positions are passed separately. A test can then make them
        // disagree, as under mouse capture when the pointer has left the window.
        QMouseEvent event(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
        QApplication::sendEvent(receiver, &event);
    }

    // A point of the window where no control lies.
    static QPoint bareBackground(QWidget* w) {
        // The scan covers every third pixel from row 2, only over the right half of the window. It
        // returns the first point with no child widget there.
        for (int y = 2; y < w->height(); y += 3)
            for (int x = w->width() / 2; x < w->width(); x += 3)
                if (!w->childAt(x, y)) return QPoint(x, y);
        ADD_FAILURE() << "no bare background on " << w->objectName().toStdString();
        // After the recorded failure the caller gets (0, 0), so the test goes on but is already
        // marked failed.
        return QPoint();
    }

    static QLabel* someLabel(QWidget* w) {
        // Only direct, visible labels wider and taller than 4 pixels count. Their centre is then
        // surely on the label.
        for (QLabel* label : w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->isVisible() && label->width() > 4 && label->height() > 4) return label;
        return nullptr;
    }
};

class DraggableWindowTest : public WindowChromeTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DraggableWindowTest, TheGrabbedPointStaysUnderThePointerAlsoFarBeyondTheEdge) {
    FormWindow* w = window(GetParam());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isDraggable());
    const QPoint start = w->pos();
    const QPoint grab = bareBackground(w);
    const QPoint pointer = w->mapToGlobal(grab);

    mouse(w, QEvent::MouseButtonPress, grab, pointer, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(w->isDragging());
    // The drag offset is the press point in window coordinates.
    EXPECT_EQ(w->dragOffset(), grab);

    // The steps add up to 37,-21, then 32,-18, then 1532,882, then 232,182. The third puts the
    // pointer far outside the window, yet the window must still move by the running total.
    const QPoint steps[] = {{37, -21}, {-5, 3}, {1500, 900}, {-1300, -700}};
    QPoint moved;
    for (const QPoint& step : steps) {
        moved += step;
        // Mouse capture: the window hears the pointer wherever it is, in its own coordinates or not.
        mouse(w, QEvent::MouseMove, grab + moved, pointer + moved, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(w->pos(), start + moved) << step.x() << "," << step.y();
        // The grabbed point must stay exactly under the pointer's global position after each step.
        EXPECT_EQ(w->mapToGlobal(grab), pointer + moved);
    }
    // The release ends the drag. The following move with no button held must leave the window
    // where the last step put it.
    mouse(w, QEvent::MouseButtonRelease, grab, pointer + moved, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(w->isDragging());
    // After the release the pointer moves alone.
    mouse(w, QEvent::MouseMove, grab + QPoint(50, 50), pointer + moved + QPoint(50, 50), Qt::NoButton,
          Qt::NoButton);
    EXPECT_EQ(w->pos(), start + moved);
}

TEST_P(DraggableWindowTest, TheRightButtonAloneDoesNothing) {
    FormWindow* w = window(GetParam());
    const QPoint start = w->pos();
    const QPoint grab = bareBackground(w);
    const QPoint pointer = w->mapToGlobal(grab);
    QSignalSpy clicks(w, &FormWindow::backgroundClicked);
    mouse(w, QEvent::MouseButtonPress, grab, pointer, Qt::RightButton, Qt::RightButton);
    // A right-button press starts no drag. The whole press, move and release must neither move the
    // window nor emit backgroundClicked.
    EXPECT_FALSE(w->isDragging());
    mouse(w, QEvent::MouseMove, grab + QPoint(30, 20), pointer + QPoint(30, 20), Qt::NoButton,
          Qt::RightButton);
    mouse(w, QEvent::MouseButtonRelease, grab + QPoint(30, 20), pointer + QPoint(30, 20), Qt::RightButton,
          Qt::NoButton);
    EXPECT_EQ(w->pos(), start);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_P(DraggableWindowTest, AMouseUpWithoutADragDoesNothing) {
    FormWindow* w = window(GetParam());
    const QPoint start = w->pos();
    const QPoint grab = bareBackground(w);
    QSignalSpy clicks(w, &FormWindow::backgroundClicked);
    // A release with no press before it is ignored: no drag starts, no click is reported, and the
    // later move does nothing.
    mouse(w, QEvent::MouseButtonRelease, grab, w->mapToGlobal(grab), Qt::LeftButton, Qt::NoButton);
    mouse(w, QEvent::MouseMove, grab + QPoint(9, 9), w->mapToGlobal(grab) + QPoint(9, 9), Qt::NoButton,
          Qt::NoButton);
    EXPECT_FALSE(w->isDragging());
    EXPECT_EQ(w->pos(), start);
    EXPECT_EQ(clicks.count(), 0);
}

// The main window, foundation, is checked along with the four windows shown in SetUp.
INSTANTIATE_TEST_SUITE_P(Windows, DraggableWindowTest,
                         ::testing::Values("foundation", "compWindow", "Errorwindow", "List1window",
                                           "helpfrm"));

TEST_F(WindowChromeTest, ALabelIsNotTheBackground) {
    for (const char* name : {"foundation", "helpfrm"}) {
        FormWindow* w = window(name);
        QLabel* label = someLabel(w);
        ASSERT_NE(label, nullptr) << name;
        const QPoint start = w->pos();
        const QPoint at(label->width() / 2, label->height() / 2);
        const QPoint pointer = label->mapToGlobal(at);
        QSignalSpy clicks(w, &FormWindow::backgroundClicked);
        // The label passes the press on to its window, which must see that it was not on the background.
        mouse(label, QEvent::MouseButtonPress, at, pointer, Qt::LeftButton, Qt::LeftButton);
        EXPECT_FALSE(w->isDragging()) << name;
        // The move goes to the window itself, in its coordinates: the label's position plus the
        // press point, shifted by 20, 20.
        mouse(w, QEvent::MouseMove, label->pos() + at + QPoint(20, 20), pointer + QPoint(20, 20),
              Qt::NoButton, Qt::LeftButton);
        mouse(label, QEvent::MouseButtonRelease, at, pointer, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(w->pos(), start) << name;
        EXPECT_EQ(clicks.count(), 0) << name;
    }
}
TEST_F(WindowChromeTest, ADragThroughTheWindowSystemFollowsThePointerOutsideTheWindow) {
    // The same drag as a learner makes it, through Qt's own delivery and its grab of the mouse.
    QWidget* w = form("helpfrm");
    // The help window is raised above the other windows shown in SetUp before Qt's own delivery
    // routes the events.
    w->raise();
    const QPoint start = w->pos();
    const QPoint grab = bareBackground(w);
    QTest::mousePress(w, Qt::LeftButton, {}, grab);
    // The target lies one window width to the right of the grab point, so it is outside the
    // window. The window must move by exactly that offset.
    const QPoint outside = grab + QPoint(w->width(), w->height() / 2);  // well past the right edge
    QTest::mouseMove(w, outside);
    EXPECT_EQ(w->pos(), start + (outside - grab));
    QTest::mouseRelease(w, Qt::LeftButton, {}, grab);
    EXPECT_FALSE(window("helpfrm")->isDragging());
}

// The start menu is not draggable. A full press, move and release on its background must leave its
// position unchanged.
TEST_F(WindowChromeTest, TheStartMenuStaysWhereItIs) {
    QWidget* menu = form("start");
    menu->show();
    const QPoint start = menu->pos();
    const QPoint grab = bareBackground(menu);
    mouse(menu, QEvent::MouseButtonPress, grab, menu->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton);
    mouse(menu, QEvent::MouseMove, grab + QPoint(40, 40), menu->mapToGlobal(grab) + QPoint(40, 40),
          Qt::NoButton, Qt::LeftButton);
    mouse(menu, QEvent::MouseButtonRelease, grab, menu->mapToGlobal(grab) + QPoint(40, 40), Qt::LeftButton,
          Qt::NoButton);
    EXPECT_EQ(menu->pos(), start);
}

TEST_F(WindowChromeTest, AClickOnTheBareBackgroundIsReportedOnce) {
    FormWindow* w = window("foundation");
    QSignalSpy clicks(w, &FormWindow::backgroundClicked);
    const QPoint grab = bareBackground(w);
    // A press and a release at the same point emit backgroundClicked exactly once.
    mouse(w, QEvent::MouseButtonPress, grab, w->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, grab, w->mapToGlobal(grab), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(WindowChromeTest, EveryWindowIsBorderlessAndTheHelpAndRecordWindowsStayOnTop) {
    struct Row {
        const char* name;
        bool onTop;
        bool tool;  // kept out of the taskbar
    };
    // Only start and foundation lack the on-top flag. The three record windows are also Tool
    // windows, and the help window is not.
    const Row rows[] = {{"start", false, false},     {"foundation", false, false},
                        {"helpfrm", true, false},    {"compWindow", true, true},
                        {"Errorwindow", true, true}, {"List1window", true, true}};
    for (const Row& row : rows) {
        QWidget* w = form(row.name);
        ASSERT_NE(w, nullptr) << row.name;
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags & Qt::FramelessWindowHint) << row.name;
        EXPECT_EQ(bool(flags & Qt::WindowStaysOnTopHint), row.onTop) << row.name;
        EXPECT_EQ(w->windowType() == Qt::Tool, row.tool) << row.name;
    }
}

TEST_F(WindowChromeTest, TheHistoryWindowStaysWhereTheLearnerPutsItWhileItIsLoaded) {
    // The place is offset from the primary screen's top left so it lies on a real screen.
    // Picture11 and choosing Foundation again reload the game, and the history window must not be
    // moved by that.
    const QPoint place = QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(200, 100);
    form("List1window")->move(place);
    clickMain(QStringLiteral("Picture11"));
    chooseMode(Mode::Foundation);
    EXPECT_EQ(form("List1window")->pos(), place);
    // Its record button shows it where it is.
    clickMain(QStringLiteral("Picture16"));
    EXPECT_EQ(form("List1window")->pos(), place);
}

}  // namespace
}  // namespace mathdrill::testing
