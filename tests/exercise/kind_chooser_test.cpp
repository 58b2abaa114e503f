// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/kind_chooser.h"

#include <QRegularExpression>

#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

// Images the radio-style buttons show when selected and when not.
const QString kSelected = QStringLiteral("stapic/Picture18");
const QString kUnselected = QStringLiteral("stapic/Picture17");

// Fixture for the kind chooser, which is opened with Picture22 and shows one example row per kind.
class KindChooserTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Foundation);
    }
    FoundationWindow& window() { return *static_cast<FoundationWindow*>(foundation()); }
    QLabel* example(int row) { return label(arrayName("Label10", row)); }
    QString rowImage(int row) { return picture("foundation", arrayName("Picture27", row))->image(); }
    // Fires Timer2 by hand. Each call advances the example gallery by one step.
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) timer("Timer2")->timeout({});
    }
    // Counts the chooser rows whose button shows the selected image.
    int selectedRows() {
        int n = 0;
        for (int row = 0; row < KindChooser::kRows; ++row) n += rowImage(row) == kSelected;
        return n;
    }
};

// Opening the chooser changes nothing but the display. The kind stays 26 with Picture1 selected,
// and every example starts at "0" with the step at 0.
TEST_F(KindChooserTest, OpeningShowsTheExamplesWithoutChangingTheKind) {
    clickMain(QStringLiteral("Picture22"));
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture25"))->isHidden());
    EXPECT_EQ(number(window().state().questionKind), 26);
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture1"))->image(), kSelected);
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture22"))->image(), kUnselected);
    EXPECT_TRUE(timer("Timer2")->isActive());
    EXPECT_EQ(timer("Timer2")->interval(), 50);
    EXPECT_EQ(window().chooser().galleryStep(), 0);
    for (int row = 0; row < KindChooser::kRows; ++row) {
        EXPECT_EQ(label(arrayName("Label9", row))->text(), QStringLiteral("example %1:").arg(row + 1));
        EXPECT_EQ(example(row)->text(), QStringLiteral("0"));
    }
}

// Tick k writes only row k − 1. The tick after the last row writes nothing and resets the step to
// 0, and the next tick starts again at row 0.
TEST_F(KindChooserTest, TickKWritesRowKAndTickTwentyTwoWritesNothing) {
    clickMain(QStringLiteral("Picture22"));
    for (int k = 1; k <= KindChooser::kRows; ++k) {
        for (int row = 0; row < KindChooser::kRows; ++row) example(row)->setText(QStringLiteral("before"));
        tick();
        for (int row = 0; row < KindChooser::kRows; ++row) {
            if (row == k - 1)
                EXPECT_TRUE(example(row)->text().endsWith('=')) << k;
            else
                EXPECT_EQ(example(row)->text(), QStringLiteral("before")) << k << " " << row;
        }
    }
    for (int row = 0; row < KindChooser::kRows; ++row) example(row)->setText(QStringLiteral("before"));
    tick();
    EXPECT_EQ(window().chooser().galleryStep(), 0);
    for (int row = 0; row < KindChooser::kRows; ++row) EXPECT_EQ(example(row)->text(), QStringLiteral("before"));
    tick();
    EXPECT_NE(example(0)->text(), QStringLiteral("before"));
}

// Picking row r sets kind r + 1, closes the gallery and moves the selection from Picture1 to
// Picture22. Exactly one row is marked.
TEST_F(KindChooserTest, PickingARowChoosesItsKind) {
    for (int row : {0, 4, 20}) {
        clickMain(QStringLiteral("Picture22"));
        clickMain(arrayName("Picture27", row));
        EXPECT_EQ(number(window().state().questionKind), row + 1);
        EXPECT_TRUE(picture("foundation", QStringLiteral("Picture25"))->isHidden());
        EXPECT_EQ(picture("foundation", QStringLiteral("Picture22"))->image(), kSelected);
        EXPECT_EQ(picture("foundation", QStringLiteral("Picture1"))->image(), kUnselected);
        EXPECT_EQ(rowImage(row), kSelected);
        EXPECT_EQ(selectedRows(), 1);
        EXPECT_TRUE(timer("Timer2")->isActive());  // the hidden examples go on being refreshed
    }
}

// Choosing a drill afterwards deselects Picture22, yet row 4 keeps its selected image.
TEST_F(KindChooserTest, ARowPickStaysSelectedInTheChooserAfterADrillKind) {
    clickMain(QStringLiteral("Picture22"));
    clickMain(arrayName("Picture27", 4));
    clickMain(QStringLiteral("Picture1"));
    clickMain(QStringLiteral("Picture22"));
    EXPECT_EQ(number(window().state().questionKind), 26);
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture22"))->image(), kUnselected);
    EXPECT_EQ(rowImage(4), kSelected);
}

// Picture26 closes the gallery first. All then sets kind 29, clears every row mark and selects
// Picture22.
TEST_F(KindChooserTest, AllMixesEveryKindWithNoRowSelected) {
    clickMain(QStringLiteral("Picture22"));
    clickMain(arrayName("Picture27", 2));
    clickMain(QStringLiteral("Picture26"));
    clickMain(QStringLiteral("Picture41"));
    EXPECT_EQ(number(window().state().questionKind), 29);
    EXPECT_EQ(selectedRows(), 0);
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture22"))->image(), kSelected);
    EXPECT_TRUE(
        picture("foundation", QStringLiteral("Picture25"))->isHidden());  // All neither shows nor hides it
    EXPECT_TRUE(timer("Timer2")->isActive());
}

// Close stops Timer2 and the All button restarts it. Start stops it again, hides the gallery and
// locks Picture22.
TEST_F(KindChooserTest, CloseAndStartStopTheGallery) {
    clickMain(QStringLiteral("Picture22"));
    tick(3);
    clickMain(QStringLiteral("Picture26"));
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture25"))->isHidden());
    EXPECT_FALSE(timer("Timer2")->isActive());

    clickMain(QStringLiteral("Picture41"));
    EXPECT_TRUE(timer("Timer2")->isActive());
    clickMain(QStringLiteral("Picture9"));
    EXPECT_FALSE(timer("Timer2")->isActive());
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture25"))->isHidden());
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture22"))->isEnabled());
}

// Twenty-two ticks make one full cycle, so every example is rewritten after each limit change.
// With limit 50, no number in any example may exceed 50.
TEST_F(KindChooserTest, TheNextCycleShowsANewLimit) {
    clickMain(QStringLiteral("Picture3"));  // limit 50
    clickMain(QStringLiteral("Picture22"));
    tick(22);
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (int row = 0; row < KindChooser::kRows; ++row) {
        for (const auto& m : number.globalMatch(example(row)->text()))
            EXPECT_LE(m.captured().toInt(), 50) << row;
    }
    // After the limit is raised and hard is chosen, a fresh cycle must produce at least one number
    // above 50.
    clickMain(QStringLiteral("Picture8"));   // limit 10000
    clickMain(QStringLiteral("Picture29"));  // hard
    tick(22);
    int largest = 0;
    for (int row = 0; row < KindChooser::kRows; ++row)
        for (const auto& m : number.globalMatch(example(row)->text()))
            largest = std::max(largest, m.captured().toInt());
    EXPECT_GT(largest, 50);
}

}  // namespace
}  // namespace mathdrill::testing
