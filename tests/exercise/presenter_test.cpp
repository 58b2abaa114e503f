// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>

#include "exercise/question_cycle.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

// Fixture that picks a kind the way a user would and checks what Start leaves in the question
// label and the answer box.
class PresenterTest : public GameTest {
protected:
    FoundationWindow& window() { return *static_cast<FoundationWindow*>(foundation()); }
    // The drills and "All" have a button of their own; kinds 1 to 21 are picked in the chooser.
    void chooseKind(int kind) {
        static const std::map<int, const char*> buttons = {
            {26, "Picture1"}, {27, "Picture2"}, {28, "Picture21"}, {29, "Picture41"}};
        if (const auto it = buttons.find(kind); it != buttons.end()) {
            clickMain(QLatin1String(it->second));
        } else {
            clickMain(QStringLiteral("Picture22"));
            clickMain(arrayName("Picture27", kind - 1));
        }
        // A pick that did not land on the requested kind ends this helper.
        ASSERT_EQ(number(window().state().questionKind), kind);
    }
    QLabel* question() { return label(QStringLiteral("Label8")); }
    QLineEdit* answerBox() { return box("foundation", QStringLiteral("Text1")); }
};

// For each kind, Start hides the question, fills Label12 from store slot 8, and gives the enabled
// answer box the focus. Stop then resets for the next kind.
TEST_F(PresenterTest, ASingleQuestionIsKeptHiddenAndTheAnswerBoxIsReadyWithTheFocus) {
    chooseMode(Mode::Foundation);
    for (int kind : {26, 27, 28, 2, 12, 29}) {
        chooseKind(kind);
        clickMain(QStringLiteral("Picture9"));
        EXPECT_TRUE(question()->isHidden()) << kind;
        EXPECT_TRUE(question()->text().endsWith(QLatin1Char('='))) << kind;
        EXPECT_TRUE(answerBox()->isEnabled()) << kind;
        EXPECT_EQ(foundation()->focusWidget(), answerBox()) << kind;
        EXPECT_EQ(text(QStringLiteral("Label12")), QString::fromStdString(app().store().text(8))) << kind;
        clickMain(QStringLiteral("Picture10"));
    }
}

// In Examination mode a kind-26 paper leaves Label8 empty with the box still usable. A kind-2
// paper disables the box and focuses the first Text3 cell instead.
TEST_F(PresenterTest, APaperOfKindTwoLeavesTheQuestionHiddenAndTheAnswerBoxDisabled) {
    chooseMode(Mode::Examination);
    chooseKind(26);
    clickMain(QStringLiteral("Picture9"));
    EXPECT_TRUE(answerBox()->isEnabled());  // the drills' paper leaves the single question alone
    EXPECT_TRUE(question()->text().isEmpty());
    clickMain(QStringLiteral("Picture10"));

    chooseKind(2);
    clickMain(QStringLiteral("Picture9"));
    EXPECT_TRUE(question()->isHidden());
    EXPECT_FALSE(answerBox()->isEnabled());
    EXPECT_TRUE(question()->text().isEmpty());
    EXPECT_EQ(foundation()->focusWidget(), box("foundation", arrayName("Text3", 0)));
}

// In Difficulty Practising the presenters draw nothing and change no control; the next question step still
// copies A8.
TEST_F(PresenterTest, InDifficultyPractisingNoPresenterDrawsOrWrites) {
    chooseMode(Mode::Difficulty);
    for (int kind : {26, 28, 2, 12, 29}) {
        window().state().questionKind =
            static_cast<QuestionKind>(kind);  // the overlay of this mode covers the kind radios
        // Slots 1 to 8 are preloaded with 41 to 48, and each control gets a marker text, so any
        // write would show.
        for (int slot = 1; slot <= 8; ++slot) app().store().setText(slot, std::to_string(40 + slot));
        question()->setText(QStringLiteral("left="));
        label(arrayName("Label14", 0))->setText(QStringLiteral("paper="));
        app().answerKey(0)->setText(QStringLiteral("5"));
        // A copy of the random source taken before Start.
        const RandomSource before = app().rng();
        clickMain(QStringLiteral("Picture9"));

        for (int slot = 1; slot <= 8; ++slot)
            EXPECT_EQ(app().store().text(slot), std::to_string(40 + slot)) << kind;
        RandomSource untouched = before;
        // Both sources giving the same next draw shows Start consumed no random numbers.
        EXPECT_EQ(app().rng().uniformDraw(), untouched.uniformDraw()) << kind;
        EXPECT_EQ(question()->text(), QStringLiteral("left=")) << kind;
        EXPECT_EQ(label(arrayName("Label14", 0))->text(), QStringLiteral("paper=")) << kind;
        EXPECT_EQ(app().answerKey(0)->text(), QStringLiteral("5")) << kind;
        EXPECT_TRUE(answerBox()->isEnabled()) << kind;
        // Slot 8 was preloaded with 40 + 8, so Label12 reads "48".
        EXPECT_EQ(text(QStringLiteral("Label12")), QStringLiteral("48")) << kind;

        // Let the puzzles finish their stages so that Stop can end this exercise.
        layOutPuzzles();
        clickMain(QStringLiteral("Picture10"));
    }
}

}  // namespace
}  // namespace mathdrill::testing
