// SPDX-License-Identifier: GPL-3.0-or-later
// The log and history windows open beside the main window, inside the screen, without covering each
// other.
#include "ui/window_placement.h"

#include <QScreen>
#include <vector>

#include "support/game_fixture.h"
#include "ui/form_window.h"

namespace mathdrill::testing {
namespace {

// ---- the placement rule ------------------------------------------------------------------------------

struct ScreenCase {
    const char* name;
    // The screen's available area, which may start away from 0, 0, as in the second-screen case.
    QRect area;
    // The main window's rectangle, 759 x 479 in every case.
    QRect anchor;
    bool roomBeside;  // the three windows fit beside the anchor without covering it
};

// This lets the parameterised test print the case's name rather than its raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// The sizes of the Complete, Error and history windows at 100 %.
const std::vector<QSize> kRecordSizes = {{255, 156}, {255, 156}, {254, 264}};

class PlacementRuleTest : public ::testing::TestWithParam<ScreenCase> {};

// Windows are placed one by one, each given the earlier placements in taken. Each keeps its size,
// lies in the area and overlaps no earlier one. It must stay clear of the anchor only where
// roomBeside is set.
TEST_P(PlacementRuleTest, EachWindowFitsTheAreaClearOfTheOthersAndBesideTheAnchorWhereThereIsRoom) {
    const ScreenCase& c = GetParam();
    QList<QRect> taken;
    for (const QSize& size : kRecordSizes) {
        const QRect placed = placeBeside(size, c.anchor, taken, c.area);
        EXPECT_EQ(placed.size(), size);
        EXPECT_TRUE(c.area.contains(placed)) << placed.x() << "," << placed.y();
        for (const QRect& other : taken)
            EXPECT_FALSE(placed.intersects(other)) << placed.x() << "," << placed.y();
        if (c.roomBeside) EXPECT_FALSE(placed.intersects(c.anchor)) << placed.x() << "," << placed.y();
        taken.append(placed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementRuleTest,
    ::testing::Values(
        ScreenCase{"small_screen_filled_by_the_main_window", {0, 0, 800, 600}, {20, 60, 759, 479}, false},
        ScreenCase{"wide_screen_centred", {0, 0, 1366, 768}, {303, 144, 759, 479}, true},
        ScreenCase{"main_window_at_the_right_edge", {0, 0, 1920, 1080}, {1150, 300, 759, 479}, true},
        ScreenCase{"main_window_in_the_top_left_corner", {0, 0, 1280, 1024}, {0, 0, 759, 479}, true},
        ScreenCase{"second_screen_with_a_panel", {1920, 32, 1600, 868}, {2300, 100, 759, 479}, true},
        ScreenCase{
            "main_window_dragged_half_off_the_screen", {0, 0, 1024, 768}, {700, 500, 759, 479}, false}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST(PlacementRuleTest, WithRoomTheWindowsStackInAColumnRightOfTheAnchorFromItsTop) {
    const QRect anchor(303, 144, 759, 479);
    // With a gap of 4, the column starts at 303 + 759 + 4 = 1066. The windows stack at y 144, 304
    // and 464, and the last one ends at 728, inside the 768-pixel height.
    const int column = anchor.right() + 1 + 4;
    const QPoint expected[] = {{column, 144}, {column, 144 + 156 + 4}, {column, 144 + 156 + 4 + 156 + 4}};
    QList<QRect> taken;
    for (std::size_t i = 0; i < kRecordSizes.size(); ++i) {
        // The last argument is the spacing, seen both between the anchor and the column and
        // between the windows.
        taken.append(placeBeside(kRecordSizes[i], anchor, taken, QRect(0, 0, 1366, 768), 4));
        EXPECT_EQ(taken.back().topLeft(), expected[i]) << i;
    }
}

TEST(PlacementRuleTest, AnAreaTooSmallForAnyClearPlaceStillKeepsTheWindowOnIt) {
    const QRect area(0, 0, 300, 200);
    // Both the anchor and the one taken rectangle cover the whole 300 x 200 area. No clear place
    // exists, yet the 255 x 156 window must still lie on the area.
    const QRect placed = placeBeside({255, 156}, QRect(0, 0, 300, 200), {QRect(0, 0, 300, 200)}, area);
    EXPECT_TRUE(area.contains(placed));
}

// ---- the record buttons ------------------------------------------------------------------------------

class RecordWindowPlacementTest : public GameTest {
protected:
    void show(const char* button) { clickMain(QLatin1String(button)); }
    // Frames are compared, so any decoration counts in the overlap and on-screen checks.
    QRect frame(const char* name) { return form(name)->frameGeometry(); }

    void expectApartAndOnScreen() {
        // The area is the available geometry of the screen the main window is on.
        const QRect area = foundation()->screen()->availableGeometry();
        const char* names[] = {"compWindow", "Errorwindow", "List1window"};
        for (const char* name : names) {
            EXPECT_TRUE(form(name)->isVisible()) << name;
            EXPECT_TRUE(area.contains(frame(name))) << name;
        }
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                EXPECT_FALSE(frame(names[i]).intersects(frame(names[j]))) << names[i] << " and " << names[j];
    }
};

class RecordButtonOrderTest : public RecordWindowPlacementTest,
                              public ::testing::WithParamInterface<std::vector<const char*>> {};

// Picture14, Picture15 and Picture16 open compWindow, Errorwindow and List1window. Whatever the
// order, all three must end up apart and inside the screen.
TEST_P(RecordButtonOrderTest, TheThreeRecordWindowsOpenApartInsideTheScreen) {
    chooseMode(Mode::Foundation);
    for (const char* button : GetParam()) show(button);
    expectApartAndOnScreen();
}

INSTANTIATE_TEST_SUITE_P(Orders, RecordButtonOrderTest,
                         ::testing::Values(std::vector<const char*>{"Picture14", "Picture15", "Picture16"},
                                           std::vector<const char*>{"Picture16", "Picture15", "Picture14"},
                                           std::vector<const char*>{"Picture15", "Picture16", "Picture14"}),
                         [](const ::testing::TestParamInfo<std::vector<const char*>>& info) {
                             // The case name joins the button names, for example
                             // Picture14Picture15Picture16.
                             std::string name;
                             for (const char* button : info.param) name += button;
                             return name;
                         });

TEST_F(RecordWindowPlacementTest, LogWindowsOfANewLoadAvoidTheHistoryWindowThatStayedOpen) {
    chooseMode(Mode::Foundation);
    show("Picture16");
    show("Picture14");
    const QRect history = frame("List1window");
    clickMain(QStringLiteral("Picture11"));
    chooseMode(Mode::Examination);
    // The history window keeps its frame across the reload into Examination mode. The new log
    // windows must be placed around it.
    EXPECT_EQ(frame("List1window"), history);
    show("Picture14");
    show("Picture15");
    expectApartAndOnScreen();
}

TEST_F(RecordWindowPlacementTest, AWindowDraggedByTheLearnerReopensWhereTheLearnerLeftIt) {
    chooseMode(Mode::Foundation);
    show("Picture15");
    const QPoint moved = form("Errorwindow")->pos() + QPoint(-30, 20);
    form("Errorwindow")->move(moved);
    // Picture28 hides the Error window. Opening it again must reuse the place the learner dragged
    // it to rather than placing it afresh.
    click("Errorwindow", QStringLiteral("Picture28"));
    ASSERT_TRUE(form("Errorwindow")->isHidden());
    show("Picture15");
    EXPECT_EQ(form("Errorwindow")->pos(), moved);
}

TEST_F(RecordWindowPlacementTest, AHiddenWindowThatWasPlacedKeepsItsPlaceFree) {
    chooseMode(Mode::Foundation);
    show("Picture14");
    // The Complete window is placed and then hidden. The two windows opened next must leave its
    // place free, so that it fits there again when reopened.
    click("compWindow", QStringLiteral("Picture28"));
    show("Picture15");
    show("Picture16");
    show("Picture14");
    expectApartAndOnScreen();
}

}  // namespace
}  // namespace mathdrill::testing
