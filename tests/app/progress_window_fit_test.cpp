// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window on a laptop's screen and on a full-HD one at every view size: inside the screen's
// room with every part in reach, beside the window it was opened from where the screen has room for both,
// and gone when that window goes.
#include <QScrollArea>
#include <QTemporaryDir>

#include "app/progress_window.h"
#include "support/data_folder.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill::testing {
namespace {

// Screens with a task bar of 40 pixels.
const ScreenRoom kLaptop{QRect(0, 0, 1366, 728), QSize(1366, 768)};
// The rectangle is the room left above the task bar; the size is the whole screen.
const ScreenRoom kFullHd{QRect(0, 0, 1920, 1040), QSize(1920, 1080)};

class ProgressWindowScreenTest : public OwnDataFolderGameTest {
protected:
    // The screen is set before the base setup, so the game starts with the full-HD room already in
    // place.
    void SetUp() override {
        useScreen(kFullHd);
        OwnDataFolderGameTest::SetUp();
    }
    // ViewScale is one shared instance. Its screen source and scale go back to 100 % after each
    // test, or the next test would start on this test's screen and size.
    void TearDown() override {
        OwnDataFolderGameTest::TearDown();
        ViewScale::instance().setScreenSource({});
        ViewScale::instance().setScale(1.0, ViewSize::ofPercent(100));
    }
    void useScreen(const ScreenRoom& room) {
        room_ = room;
        // The lambda captures the room by value, so the source does not depend on the fixture's
        // room_ member.
        ViewScale::instance().setScreenSource([room] { return room; });
    }
    // The window the progress window is opened from, at the top left of the screen's room.
    void putAtTopLeft(QWidget* owner) { owner->move(room_.available.topLeft()); }
    // With the start menu in the top-left corner, the free room is to its right and below it,
    // where the progress window can be placed. The function returns nullptr if the form is not a
    // ProgressWindow.
    ProgressWindow* openFromStartMenu() {
        putAtTopLeft(form("start"));
        click("start", QStringLiteral("progressButton"));
        return qobject_cast<ProgressWindow*>(form("progressWindow"));
    }
    // Start followed by Stop with no answer is enough to reach the results card, which has the
    // progress button.
    ProgressWindow* openFromResultsCard() {
        chooseMode(Mode::Foundation);
        putAtTopLeft(foundation());
        clickMain(QStringLiteral("Picture9"));
        clickMain(QStringLiteral("Picture10"));
        clickMain(QStringLiteral("resultsProgressButton"));
        return qobject_cast<ProgressWindow*>(form("progressWindow"));
    }
    // Room for both means room side by side or room stacked. For example, on the laptop a 600-wide
    // menu and an 800-wide window need 1400 > 1366, so the test then asks whether their heights
    // fit in 728.
    static bool sideBySideFits(const QSize& a, const QSize& b, const QRect& area) {
        return a.width() + b.width() <= area.width() || a.height() + b.height() <= area.height();
    }

    ScreenRoom room_;
};

// Each case is one screen with one view size, printed by name.
struct ScreenCase {
    const char* name;
    ScreenRoom room;
    ViewSize size;
};

// Without this, gtest would print the case's raw bytes in failure messages.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgressWindowFitTest : public ProgressWindowScreenTest,
                              public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ProgressWindowFitTest, StaysInsideTheScreenWithThePlanAndTheAidsInReach) {
    useScreen(GetParam().room);
    app().setViewSize(GetParam().size);
    ProgressWindow* window = openFromStartMenu();
    ASSERT_NE(window, nullptr);
    const QRect area = room_.available;
    // frameGeometry includes the window frame, so the title bar must also be inside the room.
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();

    // Every part can be scrolled into the window: the plan, Use this practice, the aids, the buttons.
    auto* scroller = window->findChild<QScrollArea*>(QStringLiteral("progressScroller"));
    ASSERT_NE(scroller, nullptr);
    for (const char* name : {"usePlan", "planTable(12)", "planSecondTo", "aidReview", "practiseMistakes",
                             "exportCsv", "closeProgress", "weakSpots"}) {
        SCOPED_TRACE(name);
        auto* part = window->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(part, nullptr);
        // The part is scrolled into view with no margin. Its rectangle, mapped into the window,
        // must then lie wholly inside the window.
        scroller->ensureWidgetVisible(part, 0, 0);
        EXPECT_TRUE(window->rect().contains(QRect(part->mapTo(window, QPoint(0, 0)), part->size())));
    }

    // Clear of the start menu where the screen has room for both.
    const QWidget* start = form("start");
    // The menu and the window are only required not to overlap when the room holds both.
    if (sideBySideFits(start->frameGeometry().size(), window->frameGeometry().size(), area))
        EXPECT_FALSE(window->frameGeometry().intersects(start->frameGeometry()));
}

// Each case's name becomes the test name's suffix, for example
// Screens/ProgressWindowFitTest.StaysInside…/Laptop150.
INSTANTIATE_TEST_SUITE_P(Screens, ProgressWindowFitTest,
                         ::testing::Values(ScreenCase{"Laptop100", kLaptop, ViewSize::ofPercent(100)},
                                           ScreenCase{"Laptop150", kLaptop, ViewSize::ofPercent(150)},
                                           ScreenCase{"Laptop200", kLaptop, ViewSize::ofPercent(200)},
                                           ScreenCase{"LaptopFit", kLaptop, ViewSize::fit()},
                                           ScreenCase{"FullHd100", kFullHd, ViewSize::ofPercent(100)},
                                           ScreenCase{"FullHd150", kFullHd, ViewSize::ofPercent(150)},
                                           ScreenCase{"FullHd200", kFullHd, ViewSize::ofPercent(200)},
                                           ScreenCase{"FullHdFit", kFullHd, ViewSize::fit()}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.name);
                         });

// The window stays open while the view size changes, so it must refit and move on its own.
TEST_F(ProgressWindowScreenTest, FollowsAChangeOfViewSizeWhileOpenAndStaysInsideTheScreen) {
    useScreen(kLaptop);
    ProgressWindow* window = openFromStartMenu();
    for (const ViewSize& size :
         {ViewSize::ofPercent(150), ViewSize::ofPercent(200), ViewSize::ofPercent(100)}) {
        SCOPED_TRACE(size.text().toStdString());
        app().setViewSize(size);
        EXPECT_TRUE(room_.available.contains(window->frameGeometry()));
    }
    // Back at 100 %, the window returns to its full size in twips, which fits the laptop's room
    // without being shrunk.
    EXPECT_EQ(window->size(),
              twipsSize(ProgressWindow::kWidth, ProgressWindow::kHeight));  // all of it at 100 %
}

TEST_F(ProgressWindowScreenTest, OpensBesideTheMainWindowWhereTheScreenHasRoom) {
    ProgressWindow* window = openFromResultsCard();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(room_.available.contains(window->frameGeometry()));
    EXPECT_FALSE(window->frameGeometry().intersects(foundation()->frameGeometry()));
}

// Choosing a mode hides the window. The second half checks that the same window object, reopened
// from the results card, is placed beside the main window.
TEST_F(ProgressWindowScreenTest, HidesWhenTheStartMenuGoesIntoAMode) {
    ProgressWindow* window = openFromStartMenu();
    ASSERT_TRUE(window->isVisible());
    chooseMode(Mode::Foundation);
    EXPECT_FALSE(window->isVisible());
    // Opened again from the main window, it is placed beside that window.
    putAtTopLeft(foundation());
    clickMain(QStringLiteral("Picture9"));
    clickMain(QStringLiteral("Picture10"));
    clickMain(QStringLiteral("resultsProgressButton"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->frameGeometry().intersects(foundation()->frameGeometry()));
}

// Picture11 returns to the start menu, and the window opened from the results card goes with the
// main window.
TEST_F(ProgressWindowScreenTest, HidesWhenTheMainWindowGoesBackToTheStartMenu) {
    ProgressWindow* window = openFromResultsCard();
    ASSERT_TRUE(window->isVisible());
    clickMain(QStringLiteral("Picture11"));
    EXPECT_TRUE(form("start")->isVisible());
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace mathdrill::testing
