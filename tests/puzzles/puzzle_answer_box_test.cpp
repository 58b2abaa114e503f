// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle boxes take any character that can be typed, but never a line break or a control character,
// so each puzzle stays one line of the logs.
#include <functional>

#include "records/log_window.h"
#include "support/game_fixture.h"
#include "support/text_arrival.h"
#include "ui/key_filter.h"

namespace mathdrill::testing {
namespace {

class PuzzleAnswerBoxTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Difficulty);
        clickMain(QStringLiteral("Picture9"));
        // The setup starts an exercise in Difficulty mode and lays the puzzles out, so every box
        // below already stands in a built puzzle.
        layOutPuzzles();
    }
};

// One way of putting text into a box: the box's name, the way the text arrives, the text that
// arrives and the text the box must keep.
struct Arrival {
    const char* box;
    std::function<void(QLineEdit*, const QString&)> put;
    const char* arriving;
    const char* kept;
};

TEST_F(PuzzleAnswerBoxTest, PastedLineBreaksAndControlCharactersNeverReachALogLine) {
    // The last case keeps "12345678" out of "12\n345678901", so besides losing the line break the
    // box keeps no more than eight characters.
    const Arrival arrivals[] = {
        {"Text4", pasteFromClipboard, "7\r\n(2)  1", "7(2)  1"},
        {"Text2", pasteByShiftInsert, "-7.5\t", "-7.5"},
        {"Text22", composeByInputMethod, "a\u2028b\u0007", "ab"},
        {"Text21", dropOnto, "12\n345678901", "12345678"},
    };
    for (const Arrival& a : arrivals) {
        QLineEdit* b = box("foundation", QLatin1String(a.box));
        a.put(b, QString::fromUtf8(a.arriving));
        EXPECT_EQ(b->text(), QString::fromUtf8(a.kept)) << a.box;
    }
    clickMain(QStringLiteral("Picture10"));

    const QString log = app().completeWindow()->logText();
    // The logs join lines with CRLF: the header line and one line for each of the ten puzzles make
    // eleven.
    const QStringList lines = log.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 11) << log.toStdString();
    for (int p = 1; p <= 10; ++p) {
        EXPECT_TRUE(lines[p].startsWith(QStringLiteral("(%1)").arg(p))) << lines[p].toStdString();
        for (const QChar c : lines[p])
            EXPECT_TRUE(c.category() != QChar::Other_Control && c.category() != QChar::Separator_Line)
                << "puzzle " << p << " carries U+" << std::hex << int(c.unicode());
    }
    // Puzzle 1's first box kept "7(2)  1", and the log writes a box's text in parentheses, so the
    // line must hold "(7(2)  1)" as typed.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("(7(2)  1)")));
}

}  // namespace
}  // namespace mathdrill::testing
