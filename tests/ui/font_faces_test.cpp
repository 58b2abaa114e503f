// SPDX-License-Identifier: GPL-3.0-or-later
// The three font buttons of the paper and of the puzzles each show the questions in a face of their own.
#include <QFontInfo>
#include <QSet>

#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

struct FontButtonsCase {
    const char* panel;
    Mode mode;
    const char* shown;  // a control whose font the buttons change
    const char* buttons[3];
};

void PrintTo(const FontButtonsCase& c, std::ostream* os) {
    *os << c.panel;
}

class FontButtonsTest : public GameTest, public ::testing::WithParamInterface<FontButtonsCase> {};

TEST_P(FontButtonsTest, EachButtonShowsAVisiblyDifferentInstalledFace) {
    const FontButtonsCase& c = GetParam();
    chooseMode(c.mode);
    clickMain(QStringLiteral("Picture9"));
    QSet<QString> faces;
    QString seen;
    for (const char* button : c.buttons) {
        clickMain(QLatin1String(button));
        QWidget* shown = foundation()->findChild<QWidget*>(QLatin1String(c.shown));
        ASSERT_NE(shown, nullptr) << c.shown;
        const QString face = QFontInfo(shown->font()).family();
        seen += QStringLiteral(" %1 -> %2;").arg(shown->font().family(), face);
        faces.insert(face);
    }
    EXPECT_EQ(faces.size(), 3) << seen.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Panels, FontButtonsTest,
    ::testing::Values(
        FontButtonsCase{"paper", Mode::Examination, "Label14(0)", {"Picture60", "Picture59", "Picture58"}},
        FontButtonsCase{"puzzles", Mode::Difficulty, "Label25", {"Picture55", "Picture56", "Picture57"}}),
    [](const ::testing::TestParamInfo<FontButtonsCase>& info) { return std::string(info.param.panel); });

// Every family the windows name comes out in its own face, whichever control asks for it first.
TEST(FontFacesTest, EveryFamilyOfTheWindowsResolvesToADistinctInstalledFace) {
    QSet<QString> faces;
    for (const char* family : {"MS Sans Serif", "Arial", "Verdana", "Times New Roman"}) {
        const QString face = QFontInfo(controlFont(QLatin1String(family), 8.25)).family();
        EXPECT_FALSE(faces.contains(face)) << family << " shares " << face.toStdString();
        faces.insert(face);
    }
}

}  // namespace
}  // namespace mathdrill::testing
