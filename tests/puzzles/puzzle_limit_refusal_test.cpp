// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles that cannot be built under the limit in force are never marked: the exercise ends unmarked
// and unrecorded, instead of leaving Stop to mark placeholder rows as all right.
#include <QListWidget>

#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

class PuzzleLimitRefusalTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Difficulty);
    }
    FoundationWindow& window() { return *static_cast<FoundationWindow*>(foundation()); }
    void tick() { timer("Timer4")->timeout({}); }
};

TEST_F(PuzzleLimitRefusalTest, AStageRefusedByTheLimitEndsTheExerciseUnmarked) {
    for (const int refusedStage : {1, 2, 6, 10}) {
        clickMain(QStringLiteral("Picture9"));
        for (int stage = 1; stage < refusedStage; ++stage) tick();
        window().state().numberLimit = 10;  // below what the puzzles can be built under
        tick();
        EXPECT_FALSE(picture("foundation", QStringLiteral("Picture10"))->isEnabled()) << refusedStage;
        EXPECT_TRUE(picture("foundation", QStringLiteral("Picture9"))->isEnabled()) << refusedStage;
        EXPECT_FALSE(timer("Timer4")->isActive()) << refusedStage;
        EXPECT_FALSE(timer("Timer3")->isActive()) << refusedStage;
        EXPECT_TRUE(picture("foundation", QStringLiteral("Picture51"))->isHidden()) << refusedStage;
        EXPECT_EQ(window().state().puzzleStage, 0) << refusedStage;
        EXPECT_TRUE(label(QStringLiteral("exerciseMessage"))->isVisible()) << refusedStage;
        // Nothing marked, recorded or numbered.
        EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("0")) << refusedStage;
        EXPECT_EQ(control<QListWidget>("List1window", QStringLiteral("List1"))->count(), 0) << refusedStage;
        EXPECT_TRUE(picture("foundation", QStringLiteral("Picture47"))->isHidden()) << refusedStage;
        window().state().numberLimit = 100;
    }
}

}  // namespace
}  // namespace mathdrill::testing
