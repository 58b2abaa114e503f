// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/numbers.h"
#include "model/training_session.h"
#include "paper/pdf_tools.h"
#include "records/history_window.h"
#include "records/log_window.h"
#include "support/game_fixture.h"
#include "support/question_value.h"
#include "ui/twips.h"

namespace mathdrill::testing {
namespace {

// Fixture for the paper's tests: each test gets its own temporary save folder, set before any
// paper is started, so saved files land where the test can find them and are removed with the
// fixture.
class PaperTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // An assert in SetUp ends the test before the app is pointed at a folder that could not be
        // made.
        ASSERT_TRUE(saveDir_.isValid());
        app().setSaveFolder(saveDir_.path());
    }

    FoundationWindow* window() { return static_cast<FoundationWindow*>(foundation()); }
    void openHall() {
        chooseMode(Mode::Examination);
        ASSERT_NE(foundation(), nullptr);
    }
    void startPaper() { clickMain(QStringLiteral("Picture9")); }
    void stopPaper() { clickMain(QStringLiteral("Picture10")); }

    QLabel* question(int i) { return label(arrayName("Label14", i)); }
    QLineEdit* answerBox(int i) { return box("foundation", arrayName("Text3", i)); }
    QString key(int i) { return app().answerKey(i)->text(); }
    // The paper's answer key for a row, as the paper was made with it.
    void setKey(int i, const QString& key) {
        // Writes the row back with its own question and only a new key, so a test can choose the
        // expected answer without touching the printed question.
        app().session().paper().setRow(i, app().session().paper().question(i), key);
    }
    // The key read as a number; rightAnswer writes that number back as text, which is what a test
    // types for a right answer.
    double keyValue(int i) { return numericReading(key(i).toStdString()); }
    // Stars are looked up by index, and the paper has one more star than rows: index 20 is checked
    // to stay hidden.
    bool starShown(int i) { return !picture("foundation", arrayName("Image13", i))->isHidden(); }
    QWidget* focused() { return foundation()->focusWidget(); }
    QString completeLog() { return app().completeWindow()->logText(); }
    QString errorLog() { return app().errorWindow()->logText(); }
    void type(int i, const QString& keys) { QTest::keyClicks(answerBox(i), keys); }
    QString rightAnswer(int i) { return QString::fromStdString(numberText(keyValue(i))); }

    QTemporaryDir saveDir_;
};

// ---- the paper at Start ------------------------------------------------------------------------------

struct KindCase {
    // Each kind is chosen through its settings radio when one exists, or written straight into the
    // window state when radio is null.
    int kind;
    const char* radio;  // the radio that chooses it, where the settings have one
};

class PaperKindTest : public PaperTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PaperKindTest, StartWritesTwentyQuestionsWithTheirAnswersAndEmptiesTheBoxes) {
    openHall();
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture43"))->isHidden());  // the title overlay
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture42"))->isHidden());
    if (GetParam().radio)
        clickMain(QLatin1String(GetParam().radio));
    else
        window()->state().questionKind = static_cast<QuestionKind>(GetParam().kind);
    // Confirms the choice took hold before the paper is judged, so a wrong kind cannot pass as a
    // right one.
    ASSERT_EQ(number(window()->state().questionKind), GetParam().kind);

    // Leftovers of an earlier paper: typed answers and shown stars.
    startPaper();
    for (int i = 0; i < 20; ++i) type(i, QStringLiteral("12"));
    stopPaper();
    startPaper();

    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture42"))->isHidden());
    for (int i = 0; i < 20; ++i) {
        const QString q = question(i)->text();
        EXPECT_TRUE(q.endsWith(QLatin1Char('='))) << q.toStdString();
        // The question's own value, computed apart from the app, must match the key; the tolerance
        // scales with the size, e.g. an expected 250 allows 2.5e-7, while anything under 1 allows
        // 1e-9.
        const std::optional<double> value = QuestionValue(q.toStdString()).value();
        ASSERT_TRUE(value.has_value()) << i << ": " << q.toStdString();
        const double expected = *value;
        EXPECT_NEAR(keyValue(i), expected, 1e-9 * std::max(1.0, std::fabs(expected)))
            << i << ": " << q.toStdString();
        EXPECT_TRUE(answerBox(i)->text().isEmpty()) << i;
        EXPECT_FALSE(starShown(i)) << i;
    }
    EXPECT_EQ(focused(), answerBox(0));
    // A restart leaves each log with its header alone.
    EXPECT_EQ(completeLog(), QStringLiteral("Complete:"));
    EXPECT_EQ(errorLog(), QStringLiteral("Error:"));
}

// Kinds 26, 27 and 28 are reached by radio, 29 and 7 by setting the state; each case is named like
// "Kind26".
INSTANTIATE_TEST_SUITE_P(Kinds, PaperKindTest,
                         ::testing::Values(KindCase{26, "Picture1"}, KindCase{27, "Picture2"},
                                           KindCase{28, "Picture21"}, KindCase{29, nullptr},
                                           KindCase{7, nullptr}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return "Kind" + std::to_string(info.param.kind);
                         });

TEST_F(PaperTest, ThePaperIsLaidOutInTwoColumnsOfTen) {
    openHall();
    const auto at = [](int left, int top, int width, int height) {
        return twipsRect(left, top, width, height);
    };
    // Rows are 360 apart from a top of 360, so row 9 sits at 3600; the left column puts its
    // question at 300 and box at 2880, the right column at 4080 and 6660.
    for (int r = 0; r < 10; ++r) {
        const int top = 360 + 360 * r;
        EXPECT_EQ(question(r)->geometry(), at(300, top, 2535, 315)) << r;
        EXPECT_EQ(answerBox(r)->geometry(), at(2880, top, 855, 315)) << r;
        EXPECT_EQ(question(r + 10)->geometry(), at(4080, top, 2535, 315)) << r + 10;
        EXPECT_EQ(answerBox(r + 10)->geometry(), at(6660, top, 855, 315)) << r + 10;
    }
    const std::tuple<const char*, int, int, int> buttons[] = {{"Picture48", 140, 1110, 0},
                                                              {"Picture49", 1370, 1110, 0},
                                                              {"Picture60", 4500, 720, 0},
                                                              {"Picture59", 5340, 720, 0},
                                                              {"Picture58", 6180, 720, 0}};
    // All five buttons sit in Picture42 on one line, top 4830 and height 420, differing only in
    // left and width.
    for (const auto& [name, left, width, unused] : buttons) {
        auto* b = picture("foundation", QLatin1String(name));
        EXPECT_EQ(b->parentWidget(), picture("foundation", QStringLiteral("Picture42"))) << name;
        EXPECT_EQ(b->geometry(), at(left, 4830, width, 420)) << name;
        EXPECT_FALSE(b->pressedImage().isEmpty()) << name;
        // A picture alone tells neither the mouse nor a screen reader what the button does.
        EXPECT_FALSE(b->toolTip().trimmed().isEmpty()) << name;
        EXPECT_FALSE(b->accessibleName().trimmed().isEmpty()) << name;
    }
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture42"))->geometry(), at(3480, 810, 7815, 5355));
    // Questions use Arial at 8.25 points, and the answer boxes use Arial as well.
    EXPECT_EQ(question(0)->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(question(0)->font().pointSizeF(), 8.25);
    EXPECT_EQ(answerBox(19)->font().family(), QStringLiteral("Arial"));
}

// ---- marking -----------------------------------------------------------------------------------------

struct MarkCase {
    const char* name;
    bool typeAnswers;         // false: every box stays empty
    // Only read when typeAnswers is true; an untyped paper counts every row wrong.
    std::set<int> wrongRows;  // rows given a wrong answer when answers are typed
    const char* score;
    const char* wrong;
};

class PaperMarkTest : public PaperTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(PaperMarkTest, StopMarksEveryRowLogsAndRecordsThePaper) {
    const MarkCase& c = GetParam();
    openHall();
    startPaper();
    // Starts all false for an empty paper and all true for a typed one; typed rows are then
    // corrected one by one.
    std::vector<bool> right(20, !c.typeAnswers ? false : true);
    for (int i = 0; i < 20 && c.typeAnswers; ++i) {
        const bool wrong = c.wrongRows.count(i) > 0;
        // A wrong row gets the key plus one, which cannot read as the key.
        type(i, wrong ? QString::fromStdString(numberText(keyValue(i) + 1)) : rightAnswer(i));
        right[i] = !wrong;
    }
    // The clock is set and Timer1 ticked so the time 10:25:31 reaches the history line below.
    now_ = QTime(10, 25, 31);
    timer("Timer1")->timeout({});
    stopPaper();

    // Each row is worth 5: SevenWrong leaves 13 right, giving 65, and all empty gives 0 with 20
    // wrong.
    EXPECT_EQ(text(QStringLiteral("Label11")), QLatin1String(c.score));
    EXPECT_EQ(text(QStringLiteral("Label6")), QLatin1String(c.wrong));
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("20"));
    // The expected logs are rebuilt from the paper itself: every row goes to the complete log,
    // only wrong rows to the error log, each as question plus box text after a CRLF.
    QString complete = QStringLiteral("Complete:"), error = QStringLiteral("Error:");
    for (int i = 0; i < 20; ++i) {
        const QString line = question(i)->text() + answerBox(i)->text();
        complete += QStringLiteral("\r\n") + line;
        if (!right[i]) error += QStringLiteral("\r\n") + line;
        EXPECT_EQ(starShown(i), right[i]) << i;
    }
    EXPECT_FALSE(starShown(20));
    EXPECT_EQ(completeLog(), complete);
    EXPECT_EQ(errorLog(), error);
    // With nothing typed, all 20 rows reach the error log and each ends at its '='.
    if (!c.typeAnswers) {
        const QStringList errorLines = errorLog().split(QStringLiteral("\r\n")).mid(1);
        ASSERT_EQ(errorLines.size(), 20);
        for (const QString& line : errorLines)
            EXPECT_TRUE(line.endsWith(QLatin1Char('='))) << line.toStdString();
    }

    // The stored record is the complete log, a CRLF, then the error log.
    EXPECT_EQ(app().records().at(0), complete + QStringLiteral("\r\n") + error);
    QListWidget* history = app().historyWindow()->list();
    ASSERT_EQ(history->count(), 1);
    EXPECT_EQ(history->item(0)->text(), QStringLiteral("0:   10:25:31  -  10:15:35"));
    // Marking hides the paper (Picture42) and shows Picture47, whose labels repeat the total,
    // wrong count and score.
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture42"))->isHidden());
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture47"))->isHidden());
    const std::pair<const char*, const char*> results[] = {
        {"Label17", "20"}, {"Label18", c.wrong}, {"Label19", c.score}};
    for (const auto& [name, value] : results)
        EXPECT_EQ(text(QLatin1String(name)), QLatin1String(value)) << name;
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PaperMarkTest,
    ::testing::Values(MarkCase{"AllEmpty", false, {}, "0", "20"}, MarkCase{"AllRight", true, {}, "100", "0"},
                      MarkCase{"SevenWrong", true, {0, 3, 9, 10, 14, 18, 19}, "65", "7"}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// The key filter works only on typed keys; setText reaches the box without it, which is how rows 2
// and 3 carry letters and spaces.
TEST_F(PaperTest, BoxesTakeDigitsOnlyAndAreMarkedByTheirNumericReading) {
    openHall();
    startPaper();
    // Typing: everything but digits, Backspace and Enter is discarded.
    type(0, QStringLiteral("1a-2. 3+"));
    EXPECT_EQ(answerBox(0)->text(), QStringLiteral("123"));
    QTest::keyClick(answerBox(0), Qt::Key_Backspace);
    EXPECT_EQ(answerBox(0)->text(), QStringLiteral("12"));
    // After Backspace the box holds "12", so row 0 is made right by setting its key to match.
    setKey(0, QStringLiteral("12"));
    // Leading zeros: right, and logged as typed.
    setKey(1, QStringLiteral("7"));
    // "007" reads as 7, so it matches the key, yet the log keeps the three typed digits.
    type(1, QStringLiteral("007"));
    // A pasted text is read with the numeric reading and logged as it stands.
    setKey(2, QStringLiteral("45"));
    // The reading takes the leading number of " 45 apples", which is 45, the key set above.
    answerBox(2)->setText(QStringLiteral(" 45 apples"));
    // A pasted text that starts with no number reads as 0, which is not the key.
    answerBox(3)->setText(QStringLiteral("x") + rightAnswer(3));
    for (int i = 4; i < 20; ++i) type(i, rightAnswer(i));
    const QString q1 = question(1)->text(), q2 = question(2)->text(), q3 = question(3)->text();
    stopPaper();

    // Rows 0 to 2 and 4 to 19 are right: 19 times 5 gives 95, and row 3 alone is wrong.
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("95"));
    EXPECT_EQ(text(QStringLiteral("Label6")), QStringLiteral("1"));
    const QStringList lines = completeLog().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[2], q1 + QStringLiteral("007"));
    EXPECT_EQ(lines[3], q2 + QStringLiteral(" 45 apples"));
    EXPECT_EQ(errorLog(), QStringLiteral("Error:\r\n") + q3 + QStringLiteral("x") + rightAnswer(3));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(starShown(i)) << i;
    EXPECT_FALSE(starShown(3));
}

TEST_F(PaperTest, EnterWalksDownTheLeftColumnThenTheRightThenBackToTheFirstBox) {
    openHall();
    startPaper();
    // The cases cover a step within a column, the step from the foot of the left column to the
    // head of the right, and the wrap from row 19 to row 0.
    for (const auto& [from, to] :
         std::vector<std::pair<int, int>>{{0, 1}, {9, 10}, {10, 11}, {18, 19}, {19, 0}}) {
        answerBox(from)->setFocus();
        type(from, QStringLiteral("5"));
        QTest::keyClick(answerBox(from), Qt::Key_Return);
        EXPECT_EQ(focused(), answerBox(to)) << from << " -> " << to;
        EXPECT_EQ(answerBox(from)->text(), QStringLiteral("5")) << from;  // Enter changes no text
        answerBox(from)->clear();
    }
}

// Picture49 empties the boxes but keeps the questions and keys, so a later Stop marks the same
// paper.
TEST_F(PaperTest, ClearEmptiesEveryBoxAndAStopThenMarksAnEmptyPaper) {
    openHall();
    startPaper();
    QStringList questions, keys;
    for (int i = 0; i < 20; ++i) {
        type(i, rightAnswer(i));
        questions << question(i)->text();
        keys << key(i);
    }
    // Focus starts on box 7 to show that clearing moves it back to box 0.
    answerBox(7)->setFocus();
    clickMain(QStringLiteral("Picture49"));
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(answerBox(i)->text().isEmpty()) << i;
        EXPECT_EQ(question(i)->text(), questions[i]);
        EXPECT_EQ(key(i), keys[i]);
    }
    EXPECT_EQ(focused(), answerBox(0));
    // Clearing also sets Label5 back to 0 and leaves the complete log with its header only.
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("0"));
    EXPECT_EQ(completeLog(), QStringLiteral("Complete:"));
    stopPaper();
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("Label6")), QStringLiteral("20"));
}

struct FontCase {
    const char* button;
    const char* family;
};

class PaperFontTest : public PaperTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(PaperFontTest, AFontButtonChangesOnlyTheQuestionsFontNameAndItStaysForTheNextPaper) {
    openHall();
    startPaper();
    // Start from a font other than the button's, so that every button shows a change.
    for (int i = 0; i < 20; ++i) question(i)->setFont(controlFont(QStringLiteral("Times New Roman"), 8.25));
    const QRect place = question(12)->geometry();
    answerBox(5)->setFocus();
    clickMain(QLatin1String(GetParam().button));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(question(i)->font().family(), QLatin1String(GetParam().family)) << i;
        EXPECT_DOUBLE_EQ(question(i)->font().pointSizeF(), 8.25) << i;
        EXPECT_EQ(answerBox(i)->font().family(), QStringLiteral("Arial")) << i;
    }
    // The font change keeps the size at 8.25 and the questions' places, and leaves the answer
    // boxes in Arial.
    EXPECT_EQ(question(12)->geometry(), place);
    EXPECT_EQ(focused(), answerBox(0));
    stopPaper();
    // A new paper keeps the family chosen on the last one.
    startPaper();
    EXPECT_EQ(question(0)->font().family(), QLatin1String(GetParam().family));
}

INSTANTIATE_TEST_SUITE_P(Buttons, PaperFontTest,
                         ::testing::Values(FontCase{"Picture60", "MS Sans Serif"},
                                           FontCase{"Picture59", "Arial"}, FontCase{"Picture58", "Verdana"}),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                             return std::string(info.param.button);
                         });

TEST_F(PaperTest, TheEndOfTheCountdownMarksThePaper) {
    openHall();
    startPaper();
    for (int i = 0; i < 20; ++i) type(i, rightAnswer(i));
    // Typing "0" after row 4's right answer multiplies its reading by ten.
    type(4, QStringLiteral("0"));  // one row wrong
    // 595 ticks leave the paper open and unmarked; the 596th marks it, giving 95 for one wrong row
    // and writing a record and a history line.
    for (int tick = 1; tick <= 595; ++tick) timer("Timer3")->timeout({});
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture42"))->isHidden());
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("0"));
    timer("Timer3")->timeout({});
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture42"))->isHidden());
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("20"));
    EXPECT_EQ(text(QStringLiteral("Label11")), QStringLiteral("95"));
    EXPECT_FALSE(starShown(4));
    EXPECT_FALSE(app().records().at(0).isEmpty());
    EXPECT_EQ(app().historyWindow()->list()->count(), 1);
}

// ---- Save --------------------------------------------------------------------------------------------

TEST_F(PaperTest, SaveWritesTheTextAndAPrintablePdfOfThePaperAsItStands) {
    openHall();
    // The clock set here makes the saved names end in 09h05m03s and the text show "Time:
    // 09:05:03".
    now_ = QTime(9, 5, 3);
    timer("Timer1")->timeout({});
    startPaper();
    type(0, rightAnswer(0));
    type(11, QStringLiteral("0042"));
    clickMain(QStringLiteral("Picture48"));

    const QDir dir(saveDir_.path());
    ASSERT_TRUE(dir.exists(QStringLiteral("EHOMpaper09h05m03s.txt")));
    ASSERT_TRUE(dir.exists(QStringLiteral("EHOMpaper09h05m03s.pdf")));
    QFile textFile(dir.filePath(QStringLiteral("EHOMpaper09h05m03s.txt")));
    ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(textFile.readAll());
    EXPECT_TRUE(saved.startsWith(QStringLiteral("Examination Hall\r\n")));
    EXPECT_TRUE(saved.contains(QStringLiteral("Time: 09:05:03")));
    EXPECT_TRUE(
        saved.contains(QStringLiteral("Questions: Addition and subtraction   Limit: 100   Level: Easy")));
    // Each row is saved as "n.  question answer" between CRLFs; a box left empty is written as
    // "______".
    for (int i = 0; i < 20; ++i) {
        const QString answer = i == 0    ? rightAnswer(0)
                               : i == 11 ? QStringLiteral("0042")
                                         : QStringLiteral("______");
        EXPECT_TRUE(
            saved.contains(QStringLiteral("\r\n%1.  %2 %3\r\n").arg(i + 1).arg(question(i)->text(), answer)))
            << i;
    }
    EXPECT_FALSE(label(QStringLiteral("paperSaveStatus"))->text().isEmpty());
    EXPECT_TRUE(
        label(QStringLiteral("paperSaveStatus"))->text().contains(QStringLiteral("EHOMpaper09h05m03s")));

    const QString pdf = dir.filePath(QStringLiteral("EHOMpaper09h05m03s.pdf"));
    // pdfPages returns the page count; a PDF the tool cannot read does not give 1, hence the
    // message.
    EXPECT_EQ(pdfPages(pdf), 1) << "pdfinfo could not read the PDF";
    EXPECT_TRUE(pdfInfo(pdf).contains(QStringLiteral("(A4)")));
    // Spaces are removed from the PDF text, so the title is searched as "ExaminationHall" and row
    // 11 as its question run into "0042".
    const QString pdfText = pdfTextNoSpaces(pdf);
    EXPECT_TRUE(pdfText.contains(QStringLiteral("ExaminationHall")));
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(pdfText.contains(question(i)->text())) << i << " " << question(i)->text().toStdString();
    EXPECT_TRUE(pdfText.contains(question(11)->text() + QStringLiteral("0042")));

    // Saving again within the same second keeps the first files and writes the paper as it now stands
    // under the next free name.
    type(11, QStringLiteral("7"));
    clickMain(QStringLiteral("Picture48"));
    textFile.close();
    ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(textFile.readAll()), saved);
    QFile againFile(dir.filePath(QStringLiteral("EHOMpaper09h05m03s-2.txt")));
    ASSERT_TRUE(againFile.open(QIODevice::ReadOnly));
    const QString again = QString::fromUtf8(againFile.readAll());
    EXPECT_EQ(again.count(QStringLiteral("Examination Hall")), 1);
    EXPECT_TRUE(again.contains(question(11)->text() + QStringLiteral(" 00427")));
    EXPECT_FALSE(pdfTextNoSpaces(pdf).contains(question(11)->text() + QStringLiteral("00427")));
    EXPECT_TRUE(pdfTextNoSpaces(dir.filePath(QStringLiteral("EHOMpaper09h05m03s-2.pdf")))
                    .contains(question(11)->text() + QStringLiteral("00427")));
    EXPECT_TRUE(
        label(QStringLiteral("paperSaveStatus"))->text().contains(QStringLiteral("EHOMpaper09h05m03s-2")));
    // Save writes only the paper files, not a file under the name beginning EHOMcompsave.
    EXPECT_FALSE(dir.exists(QStringLiteral("EHOMcompsave09h05m03s.txt")));

    // The next paper starts without the old message.
    stopPaper();
    startPaper();
    EXPECT_TRUE(label(QStringLiteral("paperSaveStatus"))->text().isEmpty());
}

TEST_F(PaperTest, SaveNeverShowsTheExpectedAnswers) {
    openHall();
    startPaper();
    // Keys that no question text or setting of this paper can hold.
    for (int i = 0; i < 20; ++i) setKey(i, QStringLiteral("%1").arg(987650 + i));
    clickMain(QStringLiteral("Picture48"));
    const QStringList files = QDir(saveDir_.path()).entryList(QDir::Files);
    // Exactly one text file and one PDF; both must hold text so that the absence of "98765" means
    // something.
    ASSERT_EQ(files.size(), 2);
    for (const QString& name : files) {
        QFile f(QDir(saveDir_.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString content = name.endsWith(QStringLiteral(".pdf")) ? pdfTextNoSpaces(f.fileName())
                                                                      : QString::fromUtf8(f.readAll());
        ASSERT_FALSE(content.isEmpty()) << name.toStdString();
        EXPECT_FALSE(content.contains(QStringLiteral("98765"))) << name.toStdString();
    }
}

TEST_F(PaperTest, SaveChangesNeitherThePaperNorTheKeyNorTheCountersNorTheLogs) {
    openHall();
    startPaper();
    for (int i = 0; i < 20; i += 3) type(i, rightAnswer(i));
    answerBox(6)->setFocus();
    // Gathers every visible trace of the paper: questions, fonts, boxes, keys, seven labels, 21
    // stars, both logs, the first record and the history count.
    const auto snapshot = [this] {
        QStringList s;
        for (int i = 0; i < 20; ++i)
            s << question(i)->text() << question(i)->font().family() << answerBox(i)->text() << key(i);
        for (const char* name : {"Label5", "Label6", "Label7", "Label11", "Label12", "Label3", "Label4"})
            s << text(QLatin1String(name));
        for (int i = 0; i < 21; ++i) s << (starShown(i) ? QStringLiteral("*") : QStringLiteral("-"));
        s << completeLog() << errorLog() << app().records().at(0);
        s << QString::number(app().historyWindow()->list()->count());
        return s;
    };
    const QStringList before = snapshot();
    clickMain(QStringLiteral("Picture48"));
    EXPECT_EQ(snapshot(), before);
    // Save also keeps focus on box 6, leaves the paper shown and Picture10 enabled.
    EXPECT_EQ(focused(), answerBox(6));  // typing goes on where it was
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture42"))->isHidden());
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture10"))->isEnabled());
}

TEST_F(PaperTest, SaveFallsBackToTheDocumentsFolderAndSaysWhere) {
    // A regular file where the save folder should be: nothing can be written below it.
    QFile blocker(QDir(saveDir_.path()).filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    app().setSaveFolder(blocker.fileName());
    const QByteArray home = qgetenv("HOME");
    const QByteArray xdgConfig = qgetenv("XDG_CONFIG_HOME");
    // HOME and XDG_CONFIG_HOME point at a temporary home, so the documents folder resolves inside
    // it rather than the real one.
    QTemporaryDir fakeHome;
    qputenv("HOME", fakeHome.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (fakeHome.path() + QStringLiteral("/.config")).toUtf8());

    openHall();
    now_ = QTime(11, 0, 9);
    timer("Timer1")->timeout({});
    startPaper();
    clickMain(QStringLiteral("Picture48"));
    // The line may shorten a long folder in its middle; its tooltip holds the whole message.
    const QString status = label(QStringLiteral("paperSaveStatus"))->toolTip();

    // The old environment is put back before the checks; an XDG_CONFIG_HOME that was unset before
    // is unset again, not set empty.
    qputenv("HOME", home);
    if (xdgConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdgConfig);

    const QDir documents(fakeHome.path() + QStringLiteral("/Documents"));
    EXPECT_TRUE(documents.exists(QStringLiteral("EHOMpaper11h00m09s.txt")));
    EXPECT_TRUE(documents.exists(QStringLiteral("EHOMpaper11h00m09s.pdf")));
    // The message must name both files and the folder in native separators, followed by "instead".
    EXPECT_TRUE(status.startsWith(QStringLiteral("Saved EHOMpaper11h00m09s.txt and .pdf in %1 instead")
                                      .arg(QDir::toNativeSeparators(documents.absolutePath()))))
        << status.toStdString();
}

}  // namespace
}  // namespace mathdrill::testing

namespace mathdrill::testing {
namespace {

// Tab must move focus away and leave "12" as typed, adding nothing to the box.
TEST_F(PaperTest, TabLeavesABoxWithoutTypingIntoIt) {
    openHall();
    startPaper();
    answerBox(0)->setFocus();
    type(0, QStringLiteral("12"));
    QTest::keyClick(answerBox(0), Qt::Key_Tab);
    EXPECT_EQ(answerBox(0)->text(), QStringLiteral("12"));
    EXPECT_NE(focused(), answerBox(0));
}

}  // namespace
}  // namespace mathdrill::testing
