// SPDX-License-Identifier: GPL-3.0-or-later
// Every question shows whole: each tile of the glyph row lies inside the question panel, in order, for
// every length up to well past the row's own cells.
#include "exercise/question_cycle.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

struct RowCase {
    const char* name;  // the cells' array name
    int kind;          // a kind that draws its questions in this row
};

void PrintTo(const RowCase& row, std::ostream* out) {
    *out << row.name;
}

class GlyphRowFitTest : public GameTest, public ::testing::WithParamInterface<RowCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Foundation);
    }
    FoundationWindow& window() { return *static_cast<FoundationWindow*>(foundation()); }
    // A question of the given length that ends in "=", as every question does.
    static QString questionOfLength(int length) {
        QString text;
        for (int i = 0; i + 1 < length; ++i) text += QChar(u'0' + (i % 10));
        return text + QLatin1Char('=');
    }
};

TEST_P(GlyphRowFitTest, EveryTileOfEveryLengthLiesInsideThePanel) {
    const RowCase& row = GetParam();
    QWidget* panel = picture("foundation", QStringLiteral("Picture19"));
    const QRect inside = panel->rect();
    window().state().questionKind = static_cast<QuestionKind>(row.kind);
    for (int length = 1; length <= 40; ++length) {
        window().questions().showQuestionTiles(questionOfLength(length));
        int previousRight = -1;
        for (int i = 1; i <= length; ++i) {
            auto* tile = panel->findChild<PictureButton*>(arrayName(row.name, i));
            ASSERT_NE(tile, nullptr) << "length " << length << ", cell " << i;
            EXPECT_FALSE(tile->isHidden()) << "length " << length << ", cell " << i;
            EXPECT_TRUE(inside.contains(tile->geometry())) << "length " << length << ", cell " << i;
            EXPECT_GT(tile->geometry().left(), previousRight) << "length " << length << ", cell " << i;
            previousRight = tile->geometry().right();
        }
        EXPECT_EQ(panel->findChild<PictureButton*>(arrayName(row.name, length))->image(),
                  row.kind == 26 ? QStringLiteral("Numberpicfrm/Picture39")
                                 : QStringLiteral("Numberpicfrm/Picture17"))
            << "the = of length " << length;
    }
}

INSTANTIATE_TEST_SUITE_P(BothRows, GlyphRowFitTest,
                         ::testing::Values(RowCase{"Picture54", 29}, RowCase{"Picture61", 26}),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             return std::string(info.param.kind == 26 ? "Large" : "Small");
                         });

}  // namespace
}  // namespace mathdrill::testing
