// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/settings_panel.h"

#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

// Image names a radio shows when selected and when not; the tests read a radio's state from the
// image on show.
const QString kSelected = QStringLiteral("stapic/Picture18");
const QString kUnselected = QStringLiteral("stapic/Picture17");

class SettingsPanelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Foundation);
    }
    // The cast holds only because SetUp chose Foundation mode, which makes foundation() a
    // FoundationWindow.
    FoundationWindow& window() { return *static_cast<FoundationWindow*>(foundation()); }
    QString image(const char* name) { return picture("foundation", QLatin1String(name))->image(); }
    // Clicks a button the given number of times; used for the steppers of the custom limit.
    void step(const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) clickMain(QLatin1String(button));
    }
    // Counts the members of a group that show the selected image; a count of 1 means the group
    // keeps exactly one selection.
    int selectedCount(std::initializer_list<const char*> group) {
        int n = 0;
        for (const char* name : group) n += image(name) == kSelected;
        return n;
    }
};

TEST_F(SettingsPanelTest, LimitRadiosSetTheLimitAndItsDisplay) {
    // Each row: the limit radio, the number limit it must set, and the text Label1 must show for
    // it.
    const std::tuple<const char*, int, const char*> rows[] = {
        {"Picture3", 50, "50"},   {"Picture4", 100, "100"},   {"Picture5", 200, "200"},
        {"Picture6", 500, "500"}, {"Picture7", 1000, "1000"}, {"Picture8", 10000, "10000"}};
    for (const auto& [radio, limit, shown] : rows) {
        clickMain(QLatin1String(radio));
        EXPECT_EQ(window().state().numberLimit, limit);
        EXPECT_EQ(text(QStringLiteral("Label1")), QLatin1String(shown));
        EXPECT_EQ(image(radio), kSelected);
        // Picture13 belongs to the limit group, so any fixed-limit click must also leave it
        // unselected.
        EXPECT_EQ(selectedCount(
                      {"Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture13"}),
                  1);
    }
}

TEST_F(SettingsPanelTest, KindLevelAndDurationGroupsKeepOneSelectedMember) {
    clickMain(QStringLiteral("Picture2"));
    EXPECT_EQ(number(window().state().questionKind), 27);
    clickMain(QStringLiteral("Picture21"));
    EXPECT_EQ(number(window().state().questionKind), 28);
    EXPECT_EQ(selectedCount({"Picture1", "Picture2", "Picture21", "Picture22"}), 1);
    clickMain(QStringLiteral("Picture29"));
    EXPECT_EQ(number(window().state().level), 2);
    EXPECT_EQ(selectedCount({"Picture28", "Picture29"}), 1);
    clickMain(QStringLiteral("Picture44"));
    // The duration radios set Timer3's interval: 2000 for Picture44, 1000 for Picture45.
    EXPECT_EQ(timer("Timer3")->interval(), 2000);
    clickMain(QStringLiteral("Picture45"));
    EXPECT_EQ(timer("Timer3")->interval(), 1000);
    EXPECT_EQ(selectedCount({"Picture44", "Picture45"}), 1);
}

TEST_F(SettingsPanelTest, TheCustomLimitStaysAMultipleOfTenFrom30To9990) {
    // Press and release are sent apart so that the pressed image can be seen while the button is
    // held; the panel Picture30 is already open on the press.
    QTest::mousePress(picture("foundation", QStringLiteral("Picture12")), Qt::LeftButton);
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture30"))->isHidden());
    EXPECT_EQ(image("Picture12"), QStringLiteral("stapic/Picture24"));  // pressed while held
    QTest::mouseRelease(picture("foundation", QStringLiteral("Picture12")), Qt::LeftButton);
    EXPECT_EQ(image("Picture12"), QStringLiteral("stapic/Picture23"));

    // From the starting value of 100, seven steps of -10 give 30; the eighth would give 20, below
    // the floor, and is refused.
    step("Picture34", 7);  // -10, on mouse down
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("30"));
    step("Picture34");
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("30"));
    // From 100, -50 gives 50; a second -50 would give 0 and leaves 50 as it was, so a step past
    // the floor is refused whole rather than stopped at 30.
    window().settings().setCustomLimit(100);
    step("Picture36");  // -50
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("50"));
    step("Picture36");
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("50"));

    // 9600 + 500 = 10100 is past the top of 9990, so that step is refused and 9600 stays.
    window().settings().setCustomLimit(9600);
    step("Picture39");  // +500 refused
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("9600"));
    step("Picture37");  // +100
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("9700"));
    step("Picture35", 5);  // +50 five times gives 9950, then 10000 is refused
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("9950"));
    // Four clicks take 9950 to 9990, ten each, landing exactly on the top.
    step("Picture33", 4);
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("9990"));
    // The downward steps from the top: 9990 - 500 = 9490, then 9490 - 100 = 9390.
    step("Picture40");  // -500
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("9490"));
    step("Picture38");  // -100
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("9390"));
}

TEST_F(SettingsPanelTest, OkAppliesTheCustomLimitAndCloseLeavesItAlone) {
    clickMain(QStringLiteral("Picture5"));  // limit 200
    QTest::mousePress(picture("foundation", QStringLiteral("Picture12")), Qt::LeftButton);
    QTest::mouseRelease(picture("foundation", QStringLiteral("Picture12")), Qt::LeftButton);
    // The custom limit starts at 100, so +500 gives 600.
    step("Picture39");  // 600
    // Picture31 closes the panel without applying: the limit in force stays 200, but the stepped
    // 600 is kept for the next time the panel opens.
    clickMain(QStringLiteral("Picture31"));
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture30"))->isHidden());
    EXPECT_EQ(window().state().numberLimit, 200);
    EXPECT_EQ(text(QStringLiteral("Label1")), QStringLiteral("200"));
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("600"));
    EXPECT_EQ(window().settings().customLimit(), 600);

    QTest::mousePress(picture("foundation", QStringLiteral("Picture12")), Qt::LeftButton);
    QTest::mouseRelease(picture("foundation", QStringLiteral("Picture12")), Qt::LeftButton);
    // The panel opens on the kept 600 and Picture32 applies it unchanged.
    clickMain(QStringLiteral("Picture32"));
    EXPECT_EQ(window().state().numberLimit, 600);
    EXPECT_EQ(text(QStringLiteral("Label1")), QStringLiteral("600"));
    // The limit in force is the custom one now, and the radios say so.
    EXPECT_EQ(image("Picture13"), kSelected);
    EXPECT_EQ(image("Picture5"), kUnselected);
}

// Clicking the User Defined radio itself selects it and opens the panel, but the limit stays at
// 100 until the panel applies a value.
TEST_F(SettingsPanelTest, UserDefinedRadioSelectsItselfAndOpensThePanel) {
    clickMain(QStringLiteral("Picture13"));
    EXPECT_EQ(image("Picture13"), kSelected);
    EXPECT_EQ(image("Picture4"), kUnselected);
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture30"))->isHidden());
    EXPECT_EQ(window().state().numberLimit, 100);
}

// Each row pairs a record button with the window it must show; the button also takes the image
// stapic/Picture19.
TEST_F(SettingsPanelTest, RecordButtonsShowTheirWindows) {
    const std::pair<const char*, const char*> rows[] = {
        {"Picture14", "compWindow"}, {"Picture15", "Errorwindow"}, {"Picture16", "List1window"}};
    for (const auto& [button, window] : rows) {
        clickMain(QLatin1String(button));
        EXPECT_EQ(image(button), QStringLiteral("stapic/Picture19"));
        EXPECT_TRUE(form(window)->isVisible()) << window;
    }
}

}  // namespace
}  // namespace mathdrill::testing
