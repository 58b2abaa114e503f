// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/question_cycle.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

// Fixture that draws question tiles directly, without starting an exercise. SetUp opens Foundation
// mode first.
class GlyphDisplayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Foundation);
    }
    FoundationWindow& window() { return *static_cast<FoundationWindow*>(foundation()); }
    // The kind is written straight into the state, because it decides which glyph row
    // showQuestionTiles fills.
    void drawQuestion(int kind, const QString& question) {
        window().state().questionKind = static_cast<QuestionKind>(kind);
        window().questions().showQuestionTiles(question);
    }
    PictureButton* small(int i) { return picture("foundation", arrayName("Picture54", i)); }
    PictureButton* large(int i) { return picture("foundation", arrayName("Picture61", i)); }
    // Counts the visible cells among the first `cells` of a row.
    int visible(const char* row, int cells) {
        int n = 0;
        for (int i = 0; i < cells; ++i) n += !picture("foundation", arrayName(row, i))->isHidden();
        return n;
    }
};

// Under kind 26, character i of the question goes to large cell i + 1. Cell 0 stays hidden, so
// "23+41=" fills cells 1 to 6.
TEST_F(GlyphDisplayTest, DrillsUseTheLargeRowFromItsSecondCell) {
    drawQuestion(26, QStringLiteral("23+41="));
    EXPECT_TRUE(large(0)->isHidden());
    const char* glyphs[] = {"Picture27", "Picture28", "Picture35", "Picture29", "Picture26", "Picture39"};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(large(i)->isHidden());
        EXPECT_EQ(large(i)->image(), QStringLiteral("Numberpicfrm/") + QLatin1String(glyphs[i - 1]));
    }
    EXPECT_EQ(visible("Picture61", 12), 6);
    EXPECT_EQ(visible("Picture54", 22), 0);
    // The length counts the closing '=' too.
    EXPECT_EQ(window().questions().questionLength(), 6);
}

// Drawing a kind-12 question after a kind-26 one must clear the large row. "(3+4)X5=" fills small
// cells 1 to 8, with '(' at 1, 'X' at 6 and '=' at 8.
TEST_F(GlyphDisplayTest, ChainedKindsUseTheSmallRowAndSwitchingHidesTheOther) {
    drawQuestion(26, QStringLiteral("9X9="));
    drawQuestion(12, QStringLiteral("(3+4)X5="));
    EXPECT_EQ(visible("Picture61", 12), 0);
    EXPECT_EQ(visible("Picture54", 22), 8);
    EXPECT_EQ(small(1)->image(), QStringLiteral("Numberpicfrm/Picture15"));
    EXPECT_EQ(small(6)->image(), QStringLiteral("Numberpicfrm/Picture13"));
    EXPECT_EQ(small(8)->image(), QStringLiteral("Numberpicfrm/Picture17"));
}

// '(', '.', lowercase 'x' and ')' sit at cells 1, 3, 4 and 5, and each shows the blank tile.
TEST_F(GlyphDisplayTest, CharactersWithoutAGlyphShowTheBlankTile) {
    drawQuestion(26, QStringLiteral("(1.x)="));
    EXPECT_EQ(visible("Picture61", 12), 6);
    for (int i : {1, 3, 4, 5}) EXPECT_EQ(large(i)->image(), QStringLiteral("Numberpicfrm/Picture40")) << i;
}

// Twenty-one characters fill small cells 1 to 21, shrunk below the normal width. Cell 0 stays
// hidden.
TEST_F(GlyphDisplayTest, TwentyOneCharactersFillTheSmallRowAndLongerOnesShrinkToFit) {
    const QString full = QStringLiteral("(1234X5678+9012)/345=");
    ASSERT_EQ(full.size(), 21);
    drawQuestion(29, full);
    EXPECT_TRUE(small(0)->isHidden());
    EXPECT_FALSE(small(21)->isHidden());
    // Full-size tiles are 330 twips; twenty-one of them would run past the panel, so they shrink a little.
    const int normalWidth = 22;
    EXPECT_LT(small(21)->width(), normalWidth);

    const QString longer = QStringLiteral("(9999/9999+9999)X9999=");
    drawQuestion(20, longer);
    int shown = 0;
    int right = 0;
    // Scanning children by name prefix also counts cells past index 21, which the 22-character
    // question needs.
    for (PictureButton* cell : foundation()->findChildren<PictureButton*>()) {
        if (!cell->objectName().startsWith(QLatin1String("Picture54(")) || cell->isHidden()) continue;
        ++shown;
        right = std::max(right, cell->geometry().right());
        EXPECT_LT(cell->width(), normalWidth);
    }
    EXPECT_EQ(shown, longer.size());
    // The rightmost shrunk tile must still end inside the question panel.
    EXPECT_LE(right, picture("foundation", QStringLiteral("Picture19"))->width());
}

}  // namespace
}  // namespace mathdrill::testing
