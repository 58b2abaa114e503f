// SPDX-License-Identifier: GPL-3.0-or-later
// The two boxes of each puzzle tell a screen reader the puzzle's sequence in words, the boxes as the
// first and the second blank in their places, in the language in use; each box keeps its name.
#include <QAccessible>
#include <QRegularExpression>

#include "engine/spoken_question.h"
#include "support/game_fixture.h"
#include "ui/translations.h"

namespace mathdrill::testing {
namespace {

// A puzzle as the learner sees it: its shown labels and its boxes, "?" for a box, in screen order.
struct PuzzleRow {
    int puzzle;
    std::vector<const char*> pieces;
    const char* leftBox;
    const char* rightBox;
};

void PrintTo(const PuzzleRow& row, std::ostream* out) {
    *out << "puzzle " << row.puzzle;
}

class PuzzleSequenceInWordsTest : public GameTest, public ::testing::WithParamInterface<PuzzleRow> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Difficulty);
        clickMain(QStringLiteral("Picture9"));
        layOutPuzzles();
    }
    void TearDown() override {
        useLanguage(kEnglish);
        GameTest::TearDown();
    }
    // The sequence read off the screen, in words.
    QString sequenceOnScreen(SpeechLanguage language) {
        std::string terms;
        for (const char* piece : GetParam().pieces)
            terms +=
                std::string(piece) == "?" ? std::string(" ? ") : text(QLatin1String(piece)).toStdString();
        return QString::fromStdString(spokenSequence(terms, language));
    }
    QAccessibleInterface* reader(const char* name) {
        return QAccessible::queryAccessibleInterface(box("foundation", QLatin1String(name)));
    }
    void expectBothBoxesSay(SpeechLanguage language, const char* first, const char* second) {
        const QString words = sequenceOnScreen(language);
        for (const char* b : {GetParam().leftBox, GetParam().rightBox}) {
            SCOPED_TRACE(b);
            EXPECT_EQ(reader(b)->text(QAccessible::Description), words);
        }
        // Each blank once, where the box stands; no digit is left to a reader.
        EXPECT_EQ(words.count(QString::fromUtf8(first)), 1) << words.toStdString();
        EXPECT_EQ(words.count(QString::fromUtf8(second)), 1) << words.toStdString();
        EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[0-9]")))) << words.toStdString();
    }
};

TEST_P(PuzzleSequenceInWordsTest, BothBoxesDescribeTheSequenceWithTheirBlanks) {
    expectBothBoxesSay(SpeechLanguage::English, "first blank", "second blank");
    const int p = GetParam().puzzle;
    EXPECT_EQ(reader(GetParam().leftBox)->text(QAccessible::Name),
              QStringLiteral("Puzzle %1, first answer").arg(p));
    EXPECT_EQ(reader(GetParam().rightBox)->text(QAccessible::Name),
              QStringLiteral("Puzzle %1, second answer").arg(p));
}

TEST_P(PuzzleSequenceInWordsTest, TheWordsFollowTheLanguage) {
    ASSERT_EQ(useLanguage(QStringLiteral("de")), QStringLiteral("de"));
    expectBothBoxesSay(SpeechLanguage::German, "erste Lücke", "zweite Lücke");
    ASSERT_EQ(useLanguage(QStringLiteral("es")), QStringLiteral("es"));
    expectBothBoxesSay(SpeechLanguage::Spanish, "primer hueco", "segundo hueco");
    ASSERT_EQ(useLanguage(QStringLiteral("fr")), QStringLiteral("fr"));
    expectBothBoxesSay(SpeechLanguage::French, "premier trou", "deuxième trou");
}

// Each shape of row: the second run after both boxes, between them, and one run only.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PuzzleSequenceInWordsTest,
    ::testing::Values(PuzzleRow{1, {"Label25", "?", "?", "Label21"}, "Text4", "Text2"},
                      PuzzleRow{3, {"Label35", "?", "Label34", "?"}, "Text7", "Text6"},
                      PuzzleRow{4, {"Label9(21)", "?", "?", "Label10(21)"}, "Text9", "Text8"},
                      PuzzleRow{6, {"Label45", "?", "?"}, "Text13", "Text12"},
                      PuzzleRow{8, {"Label54", "?", "Label52", "?"}, "Text17", "Text16"},
                      PuzzleRow{10, {"Label62", "?", "?", "Label63"}, "Text20", "Text21"}),
    [](const ::testing::TestParamInfo<PuzzleRow>& info) {
        return "Puzzle" + std::to_string(info.param.puzzle);
    });

}  // namespace
}  // namespace mathdrill::testing
