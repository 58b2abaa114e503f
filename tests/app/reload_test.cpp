// SPDX-License-Identifier: GPL-3.0-or-later
// A return to the start menu and the same mode again loads the main window afresh. What an exercise of
// the new load marks, logs, records and saves is what its window shows, never what the last load left
// behind; and before its first Start the new load looks as the first load of the game did.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <map>

#include "engine/numbers.h"
#include "model/training_session.h"
#include "puzzles/puzzle_rows.h"
#include "records/log_window.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct ReloadCase {
    const char* name;
    Mode mode;
    int fullMarks;
    int penaltyPerWrong;      // points off for each wrong row or puzzle
    const char* saveButton;   // the panel's Save, none in Foundation Practising
    const char* savedPrefix;  // the saved sheet's file name prefix
};

void PrintTo(const ReloadCase& c, std::ostream* os) {
    *os << c.name;
}

// What the window shows of a finished exercise: each row's line as the logs should carry it, whether
// the boxes as shown hold the key, and the line of the printable sheet.
struct Shown {
    QStringList lines;
    std::vector<bool> right;
    QStringList sheetLines;
};

class ReloadTest : public GameTest, public ::testing::WithParamInterface<ReloadCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(saveDir_.isValid());
        app().setSaveFolder(saveDir_.path());
    }

    bool puzzles() const { return GetParam().mode == Mode::Difficulty; }
    bool paper() const { return GetParam().mode == Mode::Examination; }

    // The main window of the mode, loaded from the start menu, with the limit the mode is played at.
    void load() {
        chooseMode(GetParam().mode);
        ASSERT_NE(foundation(), nullptr);
        app().session().state().numberLimit = 30;
    }
    void start() {
        clickMain(QStringLiteral("Picture9"));
        if (puzzles()) layOutPuzzles();
    }
    void stop() { clickMain(QStringLiteral("Picture10")); }
    void backToMenu() {
        clickMain(QStringLiteral("Picture11"));
        GameDriver::settle();
        ASSERT_EQ(foundation(), nullptr);
    }

    // Every caption of the main window by object name.
    std::map<QString, QString> captions() {
        std::map<QString, QString> all;
        for (QLabel* l : foundation()->findChildren<QLabel*>()) all[l->objectName()] = l->text();
        return all;
    }

    QLineEdit* answerBox(const QString& name) { return box("foundation", name); }

    // Right answers in every box of the mode (in Foundation Practising: ten questions answered right).
    void answerAllRight() {
        if (paper()) {
            for (int i = 0; i < 20; ++i)
                answerBox(arrayName("Text3", i))->setText(app().answerKey(i)->text());
        } else if (puzzles()) {
            for (const PuzzleRow& row : kPuzzleRows)
                for (int side = 0; side < 2; ++side)
                    answerBox(QLatin1String(row.boxes[side]))->setText(text(QLatin1String(row.keys[side])));
        } else {
            for (int i = 0; i < 10; ++i) {
                typeAnswer(text(QStringLiteral("Label12")));
                pressEnter(answerBox(QStringLiteral("Text1")));
            }
        }
    }

    static bool sameNumber(const QString& a, const QString& b) {
        return numericReading(a.toStdString()) == numericReading(b.toStdString());
    }

    Shown shown() {
        Shown s;
        if (paper()) {
            for (int i = 0; i < 20; ++i) {
                const QString question = text(arrayName("Label14", i));
                const QString typed = answerBox(arrayName("Text3", i))->text();
                s.lines << question + typed;
                s.right.push_back(sameNumber(typed, app().answerKey(i)->text()));
                s.sheetLines << QStringLiteral("%1.  %2 %3")
                                    .arg(i + 1)
                                    .arg(question, typed.isEmpty() ? QStringLiteral("______") : typed);
            }
        } else if (puzzles()) {
            for (int p = 0; p < 10; ++p) {
                const PuzzleRow& row = kPuzzleRows[p];
                QStringList pieces, printed;
                bool right = true;
                for (const Piece piece : row.chain) {
                    if (piece == Piece::End) break;
                    if (isSpacer(piece)) continue;
                    const QString n = QLatin1String(pieceName(row, piece));
                    if (QLineEdit* b = answerBox(n)) {
                        pieces << QLatin1Char('(') + b->text() + QLatin1Char(')');
                        printed << QLatin1Char('(') +
                                       (b->text().isEmpty() ? QStringLiteral("______") : b->text()) +
                                       QLatin1Char(')');
                        const int side = n == QLatin1String(row.boxes[0]) ? 0 : 1;
                        right = right && sameNumber(b->text(), text(QLatin1String(row.keys[side])));
                    } else {
                        pieces << text(n);
                        printed << text(n);
                    }
                }
                const QString tag = p == 0 ? QStringLiteral("(1) ") : QStringLiteral("(%1)").arg(p + 1);
                s.lines << tag + QStringLiteral("  ") + pieces.join(QLatin1Char(' '));
                s.right.push_back(right);
                s.sheetLines << QStringLiteral("%1.  %2").arg(p + 1).arg(
                    printed.join(QLatin1Char(' ')).simplified());
            }
        }
        return s;
    }

    QString savedSheet() {
        const QStringList files =
            QDir(saveDir_.path())
                .entryList({QLatin1String(GetParam().savedPrefix) + QStringLiteral("*.txt")});
        EXPECT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
        if (files.isEmpty()) return {};
        QFile file(QDir(saveDir_.path()).filePath(files.first()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir saveDir_;
};

TEST_P(ReloadTest, AnExerciseAfterAReturnToTheMenuMarksLogsAndSavesOnlyWhatItsWindowShows) {
    const ReloadCase& c = GetParam();
    load();
    const std::map<QString, QString> firstLoad = captions();
    start();
    answerAllRight();
    stop();
    ASSERT_GT(text(QStringLiteral("Label11")).toInt(), 0);

    backToMenu();
    load();
    // Nothing of the last load shows in the fresh window: not its puzzles, questions, counts or times.
    EXPECT_EQ(captions(), firstLoad);
    start();
    if (c.saveButton) clickMain(QLatin1String(c.saveButton));
    const Shown s = shown();
    stop();

    QString complete = QStringLiteral("Complete:");
    QString error = QStringLiteral("Error:");
    int wrong = 0;
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        complete += kCrLf + s.lines[i];
        if (s.right[i]) continue;
        error += kCrLf + s.lines[i];
        wrong += 1;
    }
    EXPECT_EQ(app().completeWindow()->logText(), complete);
    EXPECT_EQ(app().errorWindow()->logText(), error);
    // The fresh load's history starts again at exercise 0.
    EXPECT_EQ(app().records().at(0), complete + kCrLf + error);
    EXPECT_EQ(text(QStringLiteral("Label6")), QString::number(wrong));
    EXPECT_EQ(text(QStringLiteral("Label11")), QString::number(c.fullMarks - c.penaltyPerWrong * wrong));
    if (c.saveButton) {
        const QString sheet = savedSheet();
        for (const QString& line : s.sheetLines)
            EXPECT_TRUE(sheet.split(kCrLf).contains(line)) << line.toStdString() << "\nin\n"
                                                           << sheet.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, ReloadTest,
    ::testing::Values(ReloadCase{"FoundationPractising", Mode::Foundation, 0, 2, nullptr, ""},
                      ReloadCase{"ExaminationHall", Mode::Examination, 100, 5, "Picture48", "EHOMpaper"},
                      ReloadCase{"DifficultyPractising", Mode::Difficulty, 100, 10, "Picture53",
                                 "TDPpuzzles"}),
    [](const ::testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mathdrill::testing
