// SPDX-License-Identifier: GPL-3.0-or-later
// The paper's answer boxes hold digits only, however the text arrives, and the marking logs them so.
#include <QRegularExpression>
#include <functional>

#include "records/log_window.h"
#include "support/game_fixture.h"
#include "support/text_arrival.h"
#include "ui/key_filter.h"

namespace mathdrill::testing {
namespace {

// Each test starts in Examination mode with a paper already begun by clicking Picture9, so the
// answer boxes hold a fresh paper.
class PaperAnswerBoxTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Examination);
        clickMain(QStringLiteral("Picture9"));
    }
    QLineEdit* answerBox(int i) { return box("foundation", arrayName("Text3", i)); }
};

// One case: the row's box, the way the text reaches it, the raw text, and the digits the box must
// keep.
struct Arrival {
    int row;
    std::function<void(QLineEdit*, const QString&)> put;
    const char* arriving;
    const char* kept;
};

TEST_F(PaperAnswerBoxTest, TextThatIsNotTypedReachesTheBoxesAndTheLogAsDigitsOnly) {
    // Every non-digit is dropped, as in "-12.5" giving "125"; on row 19 the ninth digit is lost
    // too, so the nine digits keep only "12345678".
    const Arrival arrivals[] = {
        {0, pasteFromClipboard, "5\r\n3+4=7", "5347"},
        {9, pasteByShiftInsert, "-12.5", "125"},
        {10, composeByInputMethod, "4\n2", "42"},
        {19, dropOnto, "1 2 3 4 5 6 7 8 9", "12345678"},
    };
    for (const Arrival& a : arrivals) {
        a.put(answerBox(a.row), QString::fromUtf8(a.arriving));
        EXPECT_EQ(answerBox(a.row)->text(), QLatin1String(a.kept)) << a.row;
    }
    clickMain(QStringLiteral("Picture10"));

    // The complete log is a "Complete:" header and then one line per row, so row r sits at lines[r
    // + 1].
    const QStringList lines = app().completeWindow()->logText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 21) << "one line per row, none forged";
    for (const Arrival& a : arrivals)
        EXPECT_TRUE(lines[a.row + 1].endsWith(QLatin1String("=") + QLatin1String(a.kept))) << a.row;
    // Every logged row must be a question of digits, signs, X, slashes and brackets, then '=',
    // then digits only; an empty box leaves nothing after '='.
    const QRegularExpression row(QStringLiteral("^[-0-9X/+()]+=[0-9]*$"));
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(row.match(lines[i]).hasMatch()) << lines[i].toStdString();
}

TEST_F(PaperAnswerBoxTest, AFullBoxShowsAllItHolds) {
    // One box from each column: 32767 pasted eights must be cut to the box's limit, and what is
    // left must fit inside the box's contents rectangle so none of it scrolls out of sight.
    for (int i : {0, 19}) {
        QLineEdit* b = answerBox(i);
        pasteFromClipboard(b, QString(32767, QLatin1Char('8')));
        EXPECT_EQ(b->text().size(), KeyFilter::kMaxLength);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->contentsRect().width()) << i;
    }
}

}  // namespace
}  // namespace mathdrill::testing
