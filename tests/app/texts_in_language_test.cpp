// SPDX-License-Identifier: GPL-3.0-or-later
// What a child reads in English, German, Spanish and French: words drawn in the artwork at the size of their
// English neighbours, counts with the right form of their word, the first learner's name, the right-answer
// hint, the plan and the tiles with the signs of the learner's school, lines that fit their place, and
// sheets printed in the learner's language while their text files stay the same in every language.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <map>

#include "model/training_session.h"
#include "paper/pdf_tools.h"
#include "records/review_window.h"
#include "support/data_folder.h"
#include "support/game_fixture.h"
#include "support/raw_settings.h"
#include "ui/image_bank.h"
#include "ui/operator_signs.h"
#include "ui/translations.h"

namespace mathdrill::testing {
namespace {

// English in force and no saved choice left behind, whatever a test did.
class LanguageGuard {
public:
    // The saved choice is removed on entry, so a test starts without one.
    LanguageGuard() { gameSettings().remove(QStringLiteral("language")); }
    ~LanguageGuard() {
        useLanguage(kEnglish);
        // The key is removed after English is put back, so it is absent when the guard ends,
        // whatever useLanguage stored.
        gameSettings().remove(QStringLiteral("language"));
    }
};

// ---------------------------------------------------------------------------------------------------
// The artwork's words

struct DrawnText {
    QString words;
    double size = 0;
};

// Finds each text element whose content holds no tag, in document order. An element with child
// tags is not matched, because the content must be free of '<'.
std::vector<DrawnText> drawnTexts(const QByteArray& svg) {
    static const QRegularExpression element(QStringLiteral("<text\\b([^>]*)>([^<]+)</text>"));
    static const QRegularExpression fontSize(QStringLiteral("\\bfont-size=\"([0-9.]+)\""));
    std::vector<DrawnText> texts;
    for (auto it = element.globalMatch(QString::fromUtf8(svg)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QRegularExpressionMatch size = fontSize.match(m.captured(1));
        // A missing font-size is read as 16. Worked example: <text x="1"
        // font-size="12.5">Go</text> gives {"Go", 12.5}.
        texts.push_back({m.captured(2), size.hasMatch() ? size.captured(1).toDouble() : 16.0});
    }
    return texts;
}

class ArtworkSizeTest : public ::testing::TestWithParam<const char*> {};

// Each SVG resource is read twice: once as stored, in English, and once through ImageBank::artwork
// in the language. Texts are paired by position, and only pairs whose words differ are checked.
TEST_P(ArtworkSizeTest, NoTranslatedWordIsDrawnSmallerThanTheEnglishItReplaces) {
    LanguageGuard guard;
    // useLanguage gives the language that is now in force, so equality shows the translation was
    // loaded.
    ASSERT_EQ(useLanguage(QLatin1String(GetParam())), QLatin1String(GetParam()));
    const QDir assets(QStringLiteral(":/assets"));
    const QStringList files = assets.entryList({QStringLiteral("*.svg")}, QDir::Files);
    // The counts of more than 50 files and more than 50 translated words keep the test from
    // passing when it finds almost nothing.
    ASSERT_GT(files.size(), 50);
    int translated = 0;
    for (const QString& name : files) {
        const QString file = assets.filePath(name);
        QFile source(file);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
        const std::vector<DrawnText> english = drawnTexts(source.readAll());
        const std::vector<DrawnText> drawn = drawnTexts(ImageBank::artwork(file));
        ASSERT_EQ(drawn.size(), english.size()) << name.toStdString();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].words == english[i].words) continue;
            ++translated;
            EXPECT_EQ(drawn[i].size, english[i].size)
                << name.toStdString() << ": \"" << drawn[i].words.toStdString() << "\" for \""
                << english[i].words.toStdString() << "\"";
        }
    }
    EXPECT_GT(translated, 50);
}

INSTANTIATE_TEST_SUITE_P(Languages, ArtworkSizeTest, ::testing::Values("de", "es", "fr"));

// ---------------------------------------------------------------------------------------------------
// Counts

struct CountRow {
    const char* language;
    int count;
    const char* expected;  // what the streak reads
};

void PrintTo(const CountRow& row, std::ostream* os) {
    *os << row.language << " " << row.count;
}

class StreakCountTest : public ::testing::TestWithParam<CountRow> {};

TEST_P(StreakCountTest, TheWordOfACountTakesTheFormOfTheNumber) {
    LanguageGuard guard;
    // The language must be in force, because translate() below looks the text up in the installed
    // translators.
    ASSERT_EQ(useLanguage(QLatin1String(GetParam().language)), QLatin1String(GetParam().language));
    // The totals line of the progress window, as it asks for it.
    const QString totals =
        QCoreApplication::translate("mathdrill::ProgressWindow",
                                    "Days practised: %1    Current streak: %n day(s)    Exercises: %2\n"
                                    "Questions answered: %3    Time spent: %4",
                                    nullptr, GetParam().count);
    // The four spaces after the expected text stop a partial match. Worked example: "Current
    // streak: 1 day" plus four spaces cannot match "Current streak: 1 days    ".
    EXPECT_TRUE(totals.contains(QString::fromUtf8(GetParam().expected) + QStringLiteral("    ")))
        << totals.toStdString();
    // "(s)" left in the text would mean the count's plural forms were not applied.
    EXPECT_FALSE(totals.contains(QLatin1String("(s)"))) << totals.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, StreakCountTest,
    ::testing::Values(CountRow{"en", 1, "Current streak: 1 day"}, CountRow{"en", 2, "Current streak: 2 days"},
                      CountRow{"en", 0, "Current streak: 0 days"}, CountRow{"de", 1, "Tage am Stück: 1"},
                      CountRow{"de", 2, "Tage am Stück: 2"}, CountRow{"es", 1, "Racha actual: 1 día"},
                      CountRow{"es", 2, "Racha actual: 2 días"},
                      // French counts 0 like 1.
                      CountRow{"fr", 0, "Série en cours\u00a0: 0 jour"},
                      CountRow{"fr", 1, "Série en cours\u00a0: 1 jour"},
                      CountRow{"fr", 2, "Série en cours\u00a0: 2 jours"}));

// ---------------------------------------------------------------------------------------------------
// The game in a language

class LanguageGameTest : public OwnDataFolderGameTest {
protected:
    // The save folder is a temporary one, so readText can find the files a test saves.
    void SetUp() override {
        OwnDataFolderGameTest::SetUp();
        app().setSaveFolder(saveDir_.path());
    }
    void TearDown() override {
        OwnDataFolderGameTest::TearDown();
        // The learner a test named is remembered between runs: the next test starts as a first run does.
        for (const char* key : {"learners", "learner", "learnerName", "learnerColour"})
            gameSettings().remove(QLatin1String(key));
    }
    // Asserts that the asked language is really in force before the test reads any text.
    void speak(const char* language) {
        ASSERT_EQ(useLanguage(QLatin1String(language)), QLatin1String(language));
    }
    QCheckBox* checkBox(const QString& name) { return control<QCheckBox>("progressWindow", name); }
    // The aids and a plan of the 7 times table, X and / only, chosen in the progress window.
    void chooseTimesTablePractice(bool review) {
        app().showProgress();
        checkBox(QStringLiteral("aidCorrectAnswer"))->setChecked(true);
        checkBox(QStringLiteral("aidReview"))->setChecked(review);
        for (int t = 2; t <= 12; ++t) checkBox(arrayName("planTable", t))->setChecked(t == 7);
        for (const char* op : {"planAddition", "planSubtraction"})
            checkBox(QLatin1String(op))->setChecked(false);
        for (const char* op : {"planMultiplication", "planDivision"})
            checkBox(QLatin1String(op))->setChecked(true);
        checkBox(QStringLiteral("usePlan"))->setChecked(true);
        form("progressWindow")->hide();
    }
    QString readText(const QString& name) {
        QFile f(QDir(saveDir_.path()).filePath(name));
        // Gives an empty string when the file cannot be opened, so callers assert the text is not
        // empty.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // As a member, the guard is built before SetUp and destroyed after TearDown, so English is
    // restored last.
    LanguageGuard guard_;
    QTemporaryDir saveDir_;
};

// Whether a one-line label shows its whole text.
::testing::AssertionResult showsWholeText(const QLabel* label) {
    // Compares the width the whole text needs with the label's contents width; eliding or wrapping
    // is not considered.
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
    if (needed <= label->contentsRect().width()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << label->text().toStdString() << "\" needs " << needed << " px, "
           << label->objectName().toStdString() << " has " << label->contentsRect().width();
}

class LanguageWindowTest : public LanguageGameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LanguageWindowTest, TheNoteOfPractiseMistakesWithNothingDueFitsItsLine) {
    speak(GetParam());
    app().showProgress();
    // A fresh data folder has no mistakes due, so the practiceNote label is shown.
    click("progressWindow", QStringLiteral("practiseMistakes"));
    auto* note = control<QLabel>("foundation", QStringLiteral("practiceNote"));
    ASSERT_TRUE(note->isVisible());
    EXPECT_TRUE(showsWholeText(note));
}

TEST_P(LanguageWindowTest, TheEmptyChartSaysItsWholeLineTheFirstTimeTheWindowOpens) {
    speak(GetParam());
    app().showProgress();
    auto* empty = control<QLabel>("progressWindow", QStringLiteral("chartEmpty"));
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(empty->isVisible());
    EXPECT_TRUE(showsWholeText(empty));
}

TEST_P(LanguageWindowTest, TheFirstLearnerIsNamedInTheLanguageWhileTheStoreKeepsItsName) {
    speak(GetParam());
    const std::map<std::string, QString> names = {{"en", QStringLiteral("Learner")},
                                                  {"de", QStringLiteral("Spieler")},
                                                  {"es", QStringLiteral("Jugador")},
                                                  {"fr", QStringLiteral("Joueur")}};
    // names.at throws for a language missing from the map, which fails the test.
    const QString expected = names.at(GetParam());
    EXPECT_EQ(control<QLabel>("start", QStringLiteral("learnerName"))->text(), expected);
    app().showProgress();
    // The name stands isolated in the title, so that its direction cannot reorder the title's words.
    EXPECT_TRUE(form("progressWindow")->windowTitle().endsWith(QChar(0x2068) + expected + QChar(0x2069)))
        << form("progressWindow")->windowTitle().toStdString();
    ASSERT_FALSE(app().learners().empty());
    // The store keeps the English name whatever language the start menu shows it in.
    EXPECT_EQ(app().learners().front().name, QStringLiteral("Learner"));
    // A name of the learner's own choosing is never translated.
    ASSERT_TRUE(app().renameLearner(app().learnerId(), QStringLiteral("Player")));
    EXPECT_EQ(control<QLabel>("start", QStringLiteral("learnerName"))->text(), QStringLiteral("Player"));
}

// The signs of times and division each language's schools write, and the tiles that draw them.
struct SignRow {
    // One language's expected signs, tile names and label texts; the tiles are the file-name parts
    // that signTileFile puts in place of "times" and "divide".
    const char* language;
    const char* times;
    const char* divide;
    const char* timesTile;
    const char* divideTile;
    const char* tablesLabel;  // the plan's label over its tables
    const char* timesBox;     // the plan's check boxes of the two operations
    const char* divideBox;
    const char* kindRadio;    // the words the settings panel draws beside the kind of times and division
};

void PrintTo(const SignRow& row, std::ostream* os) {
    *os << row.language;
}

class OperatorSignTest : public LanguageGameTest, public ::testing::WithParamInterface<SignRow> {};

TEST_P(OperatorSignTest, TheHintThePlanAndTheTilesWriteTheSchoolsSignsWhileTheLogsKeepXAndSlash) {
    const SignRow& row = GetParam();
    speak(row.language);
    const QString times = QString::fromUtf8(row.times);
    const QString divide = QString::fromUtf8(row.divide);
    EXPECT_EQ(signTileFile(QStringLiteral(":/assets/glyph-large-times.svg")),
              QStringLiteral(":/assets/glyph-large-%1.svg").arg(QLatin1String(row.timesTile)));
    EXPECT_EQ(signTileFile(QStringLiteral(":/assets/glyph-small-divide.svg")),
              QStringLiteral(":/assets/glyph-small-%1.svg").arg(QLatin1String(row.divideTile)));
    // The plus tile is the same in every language.
    EXPECT_EQ(signTileFile(QStringLiteral(":/assets/glyph-large-plus.svg")),
              QStringLiteral(":/assets/glyph-large-plus.svg"));
    const QString panel = QString::fromUtf8(ImageBank::artwork(QStringLiteral(":/assets/skin-foundation.svg")));
    EXPECT_TRUE(panel.contains(QStringLiteral(">%1</text>").arg(QString::fromUtf8(row.kindRadio))));
    // The kind of addition and subtraction with times and division is drawn as "+ - " followed by
    // the same words.
    EXPECT_TRUE(panel.contains(QStringLiteral(">+ - %1</text>").arg(QString::fromUtf8(row.kindRadio))));

    chooseTimesTablePractice(false);
    app().showProgress();
    QStringList planLabels;
    for (const QLabel* label : form("progressWindow")->findChildren<QLabel*>()) planLabels << label->text();
    EXPECT_TRUE(planLabels.contains(QString::fromUtf8(row.tablesLabel)))
        << planLabels.join('|').toStdString();
    EXPECT_EQ(checkBox(QStringLiteral("planMultiplication"))->text(), QString::fromUtf8(row.timesBox));
    EXPECT_EQ(checkBox(QStringLiteral("planDivision"))->text(), QString::fromUtf8(row.divideBox));
    form("progressWindow")->hide();

    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture9"));
    auto* hint = control<QLabel>("foundation", QStringLiteral("correctAnswerHint"));
    bool sawTimes = false;
    bool sawDivide = false;
    // Up to 40 questions are answered until both a times and a division question have been seen.
    for (int i = 0; i < 40 && !(sawTimes && sawDivide); ++i) {
        const QString question = text(QStringLiteral("Label8"));
        const QString right = text(QStringLiteral("Label12"));
        // Appending "1" makes the typed answer differ from the right one, so the hint appears.
        // Worked example: a right answer of 21 is typed as 211.
        typeAnswer(right + QStringLiteral("1"));
        pressEnter(box("foundation", QStringLiteral("Text1")));
        ASSERT_TRUE(hint->isVisible());
        QString shown = question;
        // The questions use X and /; the hint must show them with the language's signs, for German
        // "·" and ":".
        shown.replace(QLatin1Char('X'), times).replace(QLatin1Char('/'), divide);
        EXPECT_TRUE(hint->text().endsWith(shown + right)) << hint->text().toStdString();
        EXPECT_FALSE(hint->text().contains(QLatin1Char('X')) || hint->text().contains(QLatin1Char('/')))
            << hint->text().toStdString();
        sawTimes = sawTimes || question.contains(QLatin1Char('X'));
        sawDivide = sawDivide || question.contains(QLatin1Char('/'));
    }
    EXPECT_TRUE(sawTimes && sawDivide);
    // The logs keep the signs they are written with.
    clickMain(QStringLiteral("Picture10"));
    const QString log = app().session().completeLog().text();
    EXPECT_TRUE(log.contains(QLatin1Char('X')) && log.contains(QLatin1Char('/'))) << log.toStdString();
    for (const QString& sign : {times, divide}) {
        // The colon is left out because the check is by character, and a colon is not peculiar to
        // the division sign.
        if (sign != QLatin1String(":")) {
            EXPECT_FALSE(log.contains(sign)) << log.toStdString();
        }
    }
}

// English keeps X and / on the plan's check boxes but draws × and ÷ in the hint and the tiles.
INSTANTIATE_TEST_SUITE_P(
    Languages, OperatorSignTest,
    ::testing::Values(SignRow{"en", "×", "÷", "times", "divide", "Tables (X /):", "X", "/", "x ÷"},
                      SignRow{"de", "·", ":", "dot", "colon", "Einmaleins (· :):", "·", ":", "· :"},
                      SignRow{"es", "×", ":", "times", "colon", "Tablas (× :):", "×", ":", "× :"},
                      SignRow{"fr", "×", ":", "times", "colon", "Tables (×\u00a0:)\u00a0:", "×", ":", "× :"}));

TEST_P(LanguageWindowTest, ThePuzzleReviewShowsEveryRowWhole) {
    speak(GetParam());
    chooseTimesTablePractice(true);
    chooseMode(Mode::Difficulty);
    clickMain(QStringLiteral("Picture9"));
    layOutPuzzles();
    clickMain(QStringLiteral("Picture10"));
    auto* review = qobject_cast<ReviewWindow*>(form("reviewWindow"));
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(review->isVisible());
    QTableWidget* rows = review->table();
    ASSERT_GT(rows->rowCount(), 0);
    const QFontMetrics metrics(rows->font());
    for (int r = 0; r < rows->rowCount(); ++r)
        for (int c = 0; c < 3; ++c) {
            const QString cell = rows->item(r, c)->text();
            // The cell's text and the margins the style gives it.
            EXPECT_LE(metrics.horizontalAdvance(cell) + 8, rows->columnWidth(c))
                << "row " << r << " column " << c << ": " << cell.toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWindowTest, ::testing::Values("en", "de", "es", "fr"));

// ---------------------------------------------------------------------------------------------------
// Printable sheets

struct SheetRow {
    const char* language;
    Mode mode;
    // pdfTextNoSpaces gives the sheet's text with its spaces taken out, so the expected words are
    // written without them.
    const char* pdfHeading;  // without spaces, as pdftotext gives it here
    const char* pdfWords;    // more words of the sheet, without spaces
};

// Printed with the mode's number, so each instance's name tells its language and mode apart.
void PrintTo(const SheetRow& row, std::ostream* os) {
    *os << row.language << " mode " << number(row.mode);
}

class PrintableSheetLanguageTest : public LanguageGameTest, public ::testing::WithParamInterface<SheetRow> {
protected:
    // Starts the mode's exercise and presses its Save; returns the stem the files took.
    QString saveSheet(Mode mode) {
        chooseMode(mode);
        // The clock is set to 9:05:03 and Timer1 fires, so that the saved file names carry that
        // time.
        now_ = QTime(9, 5, 3);
        timer("Timer1")->timeout({});
        clickMain(QStringLiteral("Picture9"));
        if (mode == Mode::Difficulty) layOutPuzzles();
        clickMain(mode == Mode::Examination ? QStringLiteral("Picture48") : QStringLiteral("Picture53"));
        // The stem is written out here, not read from the folder, so it must follow any change to
        // how saved files are named.
        return mode == Mode::Examination ? QStringLiteral("EHOMpaper09h05m03s")
                                         : QStringLiteral("TDPpuzzles09h05m03s");
    }
};

TEST_P(PrintableSheetLanguageTest, ThePdfSpeaksTheLearnersLanguageAndTheTextFileStaysAsItIs) {
    const SheetRow& row = GetParam();
    // The text file of the same sheet in English, to compare with.
    const QString stem = saveSheet(row.mode);
    const QString english = readText(stem + QStringLiteral(".txt"));
    ASSERT_FALSE(english.isEmpty());
    // The folder is emptied and made again, so the second save takes the same stem and not one
    // with a "-2" suffix.
    QDir(saveDir_.path()).removeRecursively();
    QDir().mkpath(saveDir_.path());

    speak(row.language);
    // Save is pressed again in the same exercise, now in the chosen language.
    clickMain(row.mode == Mode::Examination ? QStringLiteral("Picture48") : QStringLiteral("Picture53"));
    // The text file must be the same byte for byte as the English one.
    EXPECT_EQ(readText(stem + QStringLiteral(".txt")), english);
    const QString pdf = pdfTextNoSpaces(QDir(saveDir_.path()).filePath(stem + QStringLiteral(".pdf")));
    ASSERT_FALSE(pdf.isEmpty()) << "pdftotext could not read the PDF";
    EXPECT_TRUE(pdf.startsWith(QString::fromUtf8(row.pdfHeading))) << pdf.left(80).toStdString();
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(row.pdfWords))) << pdf.left(300).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PrintableSheetLanguageTest,
    ::testing::Values(SheetRow{"de", Mode::Examination, "Prüfungssaal", "Stufe:Leicht"},
                      SheetRow{"es", Mode::Examination, "Saladeexamen", "Nivel:Fácil"},
                      SheetRow{"de", Mode::Difficulty, "KniffligeAufgaben", "Zahlenbis:"},
                      SheetRow{"es", Mode::Difficulty, "Prácticadifícil", "Númeroshasta:"},
                      SheetRow{"fr", Mode::Examination, "Salled'examen", "Niveau:Facile"},
                      SheetRow{"fr", Mode::Difficulty, "Défisdecalcul", "Nombresjusqu'à:"},
                      SheetRow{"en", Mode::Examination, "ExaminationHall", "Level:Easy"},
                      SheetRow{"en", Mode::Difficulty, "DifficultyPractising", "Numberlimit:"}));

// The first answer is right and the second wrong by an appended "1"; the language stays English,
// so the text file starts with the English heading.
TEST_F(LanguageGameTest, AMarkedPaperIsSavedFromItsReviewWithEachRowsMark) {
    chooseTimesTablePractice(true);
    chooseMode(Mode::Examination);
    now_ = QTime(9, 5, 3);
    timer("Timer1")->timeout({});
    clickMain(QStringLiteral("Picture9"));
    const QString firstQuestion = text(QStringLiteral("Label14(0)"));
    const QString firstKey = app().answerKey(0)->text();
    QTest::keyClicks(box("foundation", QStringLiteral("Text3(0)")), firstKey);
    QTest::keyClicks(box("foundation", QStringLiteral("Text3(1)")), app().answerKey(1)->text() + "1");
    clickMain(QStringLiteral("Picture10"));

    ASSERT_NE(form("reviewWindow"), nullptr);
    ASSERT_TRUE(picture("reviewWindow", QStringLiteral("reviewSave"))->isVisible());
    click("reviewWindow", QStringLiteral("reviewSave"));
    const QString saved = readText(QStringLiteral("EHOMpaper09h05m03s.txt"));
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_TRUE(saved.startsWith(QStringLiteral("Examination Hall\r\n")));
    EXPECT_TRUE(saved.contains(QStringLiteral("\r\nScore: 5\r\n"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("\r\n1.  %1 %2   right\r\n").arg(firstQuestion, firstKey)))
        << saved.toStdString();
    EXPECT_TRUE(
        saved.contains(QStringLiteral("\r\n2.  %1 %2   wrong\r\n")
                           .arg(text(QStringLiteral("Label14(1)")), app().answerKey(1)->text() + "1")))
        << saved.toStdString();
    // Every row but the first is marked wrong, including the rows left unanswered: 19 in all.
    EXPECT_EQ(saved.count(QStringLiteral("   wrong\r\n")), 19);
    EXPECT_TRUE(control<QLabel>("reviewWindow", QStringLiteral("reviewSaveStatus"))
                    ->text()
                    .contains("EHOMpaper09h05m03s"));
    const QString pdf =
        pdfTextNoSpaces(QDir(saveDir_.path()).filePath(QStringLiteral("EHOMpaper09h05m03s.pdf")));
    // In the PDF the question, the answer and the mark run together because the spaces are taken
    // out.
    EXPECT_TRUE(pdf.contains(firstQuestion + firstKey + QStringLiteral("right"))) << pdf.toStdString();

    // A paper not yet marked carries no marks, and puzzles are not saved from their review.
    clickMain(QStringLiteral("Picture9"));
    clickMain(QStringLiteral("Picture48"));
    EXPECT_FALSE(readText(QStringLiteral("EHOMpaper09h05m03s-2.txt")).contains(QStringLiteral("right")));
}

}  // namespace
}  // namespace mathdrill::testing
