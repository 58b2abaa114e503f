// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QScreen>

#include "model/training_session.h"
#include "records_fixture.h"

namespace mathdrill::testing {
namespace {

// Adds one helper to RecordsTest: a Save made the way the learner makes it, so each save test goes
// through the record button and the window's own button.
class LogWindowTest : public RecordsTest {
protected:
    // Save as the learner makes it: the window shown by its record button, then its Save button.
    void save(const char* window) {
        // The record button is clicked only while the window is hidden. Picture14 opens
        // compWindow; any other window name gets Picture15, which the rows table below pairs with
        // Errorwindow.
        if (form(window)->isHidden())
            clickMain(QLatin1String(window) == QLatin1String("compWindow") ? QStringLiteral("Picture14")
                                                                           : QStringLiteral("Picture15"));
        // Picture1 is the Save button of both log windows, as the end of the next test shows by
        // its tooltip.
        click(window, QStringLiteral("Picture1"));
    }
};

// Each of the three windows starts hidden as a frameless tool window that stays on top. Its record
// button shows Picture19 while the window is shown and Picture20 while it is hidden.
TEST_F(LogWindowTest, RecordButtonsShowTheirWindowsAboveOthersAndCloseButtonsHideThem) {
    chooseMode(Mode::Foundation);
    const struct {
        const char* button;
        const char* window;
    } rows[] = {{"Picture14", "compWindow"}, {"Picture15", "Errorwindow"}, {"Picture16", "List1window"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.window);
        QWidget* w = form(r.window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isHidden());
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        // Masking with WindowType_Mask drops the hint flags tested above, so the window type
        // itself must be exactly Qt::Tool.
        EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_EQ(picture("foundation", QLatin1String(r.button))->image(),
                  QStringLiteral("stapic/Picture20"));

        clickMain(QLatin1String(r.button));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(picture("foundation", QLatin1String(r.button))->image(),
                  QStringLiteral("stapic/Picture19"));
        // A button that toggled would hide the window here, so it would fail the next check.
        clickMain(QLatin1String(r.button));  // showing a shown window changes nothing
        EXPECT_TRUE(w->isVisible());

        PictureButton* close = picture(r.window, QStringLiteral("Picture28"));
        EXPECT_EQ(close->toolTip(), QStringLiteral("Close"));
        EXPECT_EQ(close->accessibleName(), QStringLiteral("Close"));
        EXPECT_EQ(close->cursor().shape(), Qt::BitmapCursor);  // the pointing hand
        click(r.window, QStringLiteral("Picture28"));
        EXPECT_TRUE(w->isHidden());
        EXPECT_EQ(picture("foundation", QLatin1String(r.button))->image(),
                  QStringLiteral("stapic/Picture20"));
    }
    // Only the two log windows have a Save button; the history window is left out here.
    for (const char* window : {"compWindow", "Errorwindow"}) {
        PictureButton* save = picture(window, QStringLiteral("Picture1"));
        EXPECT_EQ(save->toolTip(), QStringLiteral("Save")) << window;
        EXPECT_EQ(save->accessibleName(), QStringLiteral("Save")) << window;
        EXPECT_EQ(save->cursor().shape(), Qt::BitmapCursor) << window;
    }
}

TEST_F(LogWindowTest, ACloseByTheWindowSystemActsAsTheCloseButton) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture15"));
    // close() goes the way a close from the window system goes, not through Picture28, yet must
    // end the same way, with the window hidden and the button back to Picture20.
    form("Errorwindow")->close();
    QApplication::sendPostedEvents();  // the close is handled once the close event is over
    EXPECT_TRUE(form("Errorwindow")->isHidden());
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture15"))->image(),
              QStringLiteral("stapic/Picture20"));
}

TEST_F(LogWindowTest, TheHistoryWindowOpensOnTheScreenOfTheMainWindow) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture16"));
    EXPECT_TRUE(form("List1window")->isVisible());
    // The frame, not only the client area, must fit in the available geometry of the main window's
    // screen, which leaves out areas such as task bars.
    EXPECT_TRUE(foundation()->screen()->availableGeometry().contains(form("List1window")->frameGeometry()));
}

// Save in each mode with a log file: the file is named from the mode, the log and the main clock, and
// holds the log as it stands in the window and one CR LF.
struct SaveCase {
    // Each mode has its own file prefix: TFP for Foundation and EHOM for Examination.
    Mode mode;
    const char* window;
    // The expected file name. For example, the Complete log in Foundation at clock 9:05:03 gives
    // TFP + compsave + 09h05m03s + .txt.
    const char* file;
};

// Parameterised on SaveCase, and it keeps the save() helper of LogWindowTest.
class LogSaveTest : public LogWindowTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(LogSaveTest, SaveWritesTheWholeLogAndCrLfToTheFileOfModeAndClock) {
    chooseMode(GetParam().mode);
    setClock(9, 5, 3);
    // The log is set with no trailing CR LF, so the one CR LF that ends the file must come from
    // Save.
    logWindow(GetParam().window)->setLogText(QStringLiteral("Log:\r\n12+5=17\r\n30-8=21"));
    save(GetParam().window);
    EXPECT_EQ(savedNames(), QStringList{QLatin1String(GetParam().file)});
    EXPECT_EQ(readFile(savePath(QLatin1String(GetParam().file))),
              QByteArray("Log:\r\n12+5=17\r\n30-8=21\r\n"));
    // A Save that went well says so, and where.
    EXPECT_TRUE(saveStatus(GetParam().window)->isVisible());
    // The status names the file and the program folder (saveDir_) with native separators.
    EXPECT_EQ(logWindow(GetParam().window)->saveStatus(),
              QStringLiteral("Saved %1 in %2")
                  .arg(QLatin1String(GetParam().file), QDir::toNativeSeparators(saveDir_.path())));
    // The dynamic property must hold the same path that the saveFilePath() accessor gives in the
    // tests further down.
    EXPECT_EQ(logWindow(GetParam().window)->property("saveFilePath").toString(),
              savePath(QLatin1String(GetParam().file)));
}

// Difficulty is left out because Save writes nothing in that mode, as a test below checks.
INSTANTIATE_TEST_SUITE_P(
    Modes, LogSaveTest,
    ::testing::Values(SaveCase{Mode::Foundation, "compWindow", "TFPcompsave09h05m03s.txt"},
                      SaveCase{Mode::Foundation, "Errorwindow", "TFPerrsave09h05m03s.txt"},
                      SaveCase{Mode::Examination, "compWindow", "EHOMcompsave09h05m03s.txt"},
                      SaveCase{Mode::Examination, "Errorwindow", "EHOMerrsave09h05m03s.txt"}));

// Traced: the Complete log gets the right line, then the wrong line with " good" after it, then
// the third line. The Error log holds only the wrong line.
TEST_F(LogWindowTest, AnExercisesLogsSaveAsTheyStandWithTheLearnersEdits) {
    chooseMode(Mode::Foundation);
    setClock(10, 15, 35);
    start();
    const QString right = answerRight();
    const QString wrong = answerWrong();
    // The learner writes into the Complete log; the next answer's line comes after the note.
    QPlainTextEdit* box = logBox("compWindow");
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral(" good"));
    const QString third = answerRight();
    // The clock is moved before Save, so the file takes 10h20m00s and not the start time 10:15:35.
    setClock(10, 20, 0);
    save("compWindow");
    save("Errorwindow");
    EXPECT_EQ(readFile(savePath(QStringLiteral("TFPcompsave10h20m00s.txt"))),
              QStringLiteral("Complete:\r\n%1\r\n%2 good\r\n%3\r\n").arg(right, wrong, third).toLocal8Bit());
    EXPECT_EQ(readFile(savePath(QStringLiteral("TFPerrsave10h20m00s.txt"))),
              QStringLiteral("Error:\r\n%1\r\n").arg(wrong).toLocal8Bit());
}

// Before any start both logs are empty, with no Complete: or Error: header, so each file holds the
// lone CR LF.
TEST_F(LogWindowTest, SaveBeforeAnyStartWritesOnlyCrLf) {
    chooseMode(Mode::Foundation);
    setClock(8, 0, 0);
    save("compWindow");
    save("Errorwindow");
    EXPECT_EQ(readFile(savePath(QStringLiteral("TFPcompsave08h00m00s.txt"))), QByteArray("\r\n"));
    EXPECT_EQ(readFile(savePath(QStringLiteral("TFPerrsave08h00m00s.txt"))), QByteArray("\r\n"));
}

// Both Saves fall in the same clock second, so they get the same name, and the second appends a
// whole copy of the log instead of making a new file.
TEST_F(LogWindowTest, SaveTwiceInOneSecondAppendsTheLogAgainToTheSameFile) {
    chooseMode(Mode::Foundation);
    setClock(9, 5, 3);
    start();
    const QString line = answerRight();
    save("compWindow");
    save("compWindow");
    const QByteArray once = QStringLiteral("Complete:\r\n%1\r\n").arg(line).toLocal8Bit();
    EXPECT_EQ(savedNames(), QStringList{QStringLiteral("TFPcompsave09h05m03s.txt")});
    EXPECT_EQ(readFile(savePath(QStringLiteral("TFPcompsave09h05m03s.txt"))), once + once);
}

// Each Save is named by its own clock reading, so the save at midnight makes a file of its own
// next to the 23:59:59 one.
TEST_F(LogWindowTest, SaveAtMidnightAndASecondBeforeMakesTwoFiles) {
    chooseMode(Mode::Foundation);
    logWindow("compWindow")->setLogText(QStringLiteral("Complete:"));
    setClock(23, 59, 59);
    save("compWindow");
    setClock(0, 0, 0);
    save("compWindow");
    EXPECT_EQ(savedNames(), (QStringList{QStringLiteral("TFPcompsave00h00m00s.txt"),
                                         QStringLiteral("TFPcompsave23h59m59s.txt")}));
    for (const QString& name : savedNames())
        EXPECT_EQ(readFile(savePath(name)), QByteArray("Complete:\r\n")) << name.toStdString();
}

// runExercise leaves the clock at the end time 10:25:31. The first Save uses that reading even
// though now_ has moved on, and the second uses 10:40:01.
TEST_F(LogWindowTest, TheFileIsNamedByTheMainWindowsClockNotByTheExerciseTimes) {
    chooseMode(Mode::Foundation);
    runExercise(QTime(10, 15, 35), QTime(10, 25, 31), 1, 0);
    now_ = QTime(10, 40, 0);  // the time of day moved on, the clock has not ticked yet
    save("compWindow");
    setClock(10, 40, 1);
    save("compWindow");
    EXPECT_EQ(savedNames(), (QStringList{QStringLiteral("TFPcompsave10h25m31s.txt"),
                                         QStringLiteral("TFPcompsave10h40m01s.txt")}));
}

// In Difficulty mode Save writes no file and shows no status. The documents folder is never even
// created, and saveFilePath stays empty.
TEST_F(LogWindowTest, NothingIsSavedOrSaidInDifficultyPractising) {
    chooseMode(Mode::Difficulty);
    setClock(9, 5, 3);
    for (const char* window : {"compWindow", "Errorwindow"}) {
        logWindow(window)->setLogText(QStringLiteral("Complete:\r\n(2)  1 2 (3) 4 (5)"));
        save(window);
        EXPECT_TRUE(saveStatus(window)->isHidden()) << window;
    }
    EXPECT_TRUE(savedNames().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(documentsFolder()));
    EXPECT_TRUE(logWindow("compWindow")->saveFilePath().isEmpty());
}

TEST_F(LogWindowTest, WhenTheProgramFolderCannotBeWrittenTheFileGoesToTheDocumentsAndTheWindowSaysWhere) {
    chooseMode(Mode::Foundation);
    setClock(9, 5, 3);
    const QString name = QStringLiteral("TFPcompsave09h05m03s.txt");
    // A folder with the file's name makes writing to the program folder fail, which forces the
    // fallback.
    ASSERT_TRUE(QDir().mkpath(savePath(name)));  // a folder has taken the file's name
    LogWindow* window = logWindow("compWindow");
    window->setLogText(QStringLiteral("Complete:\r\n2+2=4"));
    // The window is shown first, so save() skips the record button and the visibility of the
    // status line can be checked.
    clickMain(QStringLiteral("Picture14"));
    save("compWindow");

    EXPECT_EQ(readFile(documentsPath(name)), QByteArray("Complete:\r\n2+2=4\r\n"));
    EXPECT_EQ(window->saveFilePath(), documentsPath(name));
    EXPECT_EQ(window->logText(), QStringLiteral("Complete:\r\n2+2=4"));  // the log is kept
    // The fallback does not write into the blocking folder.
    EXPECT_TRUE(QDir(savePath(name)).isEmpty());
    QLabel* status = saveStatus("compWindow");
    EXPECT_TRUE(status->isVisible());
    const QString documents = QDir::toNativeSeparators(QDir(documentsFolder()).absolutePath());
    EXPECT_EQ(window->saveStatus(), QStringLiteral("Saved %1 in %2 instead").arg(name, documents));
    // The tooltip carries the full file path, while the status text names only the folder.
    EXPECT_TRUE(status->toolTip().contains(QDir::toNativeSeparators(documentsPath(name))));
    // The status line sits under the log, which gives up that room while it shows.
    EXPECT_LE(logBox("compWindow")->geometry().bottom(), status->geometry().top());
    // The status line must lie inside the window and not be cut off.
    EXPECT_TRUE(window->rect().contains(status->geometry()));

    // A second Save in that second appends there too; once the folder is free, Save goes home and the
    // status line says so.
    save("compWindow");
    EXPECT_EQ(readFile(documentsPath(name)), QByteArray("Complete:\r\n2+2=4\r\nComplete:\r\n2+2=4\r\n"));
    // Once the name is free, the next Save makes a new file in the program folder with one copy,
    // instead of appending to the copy in the documents folder.
    ASSERT_TRUE(QDir().rmdir(savePath(name)));
    save("compWindow");
    EXPECT_EQ(readFile(savePath(name)), QByteArray("Complete:\r\n2+2=4\r\n"));
    EXPECT_EQ(window->saveFilePath(), savePath(name));
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(window->saveStatus(),
              QStringLiteral("Saved %1 in %2").arg(name, QDir::toNativeSeparators(saveDir_.path())));
}

// The save folder is set to a regular file before the mode is chosen, so no file can be made below
// it. The empty Error log then lands in the documents folder as a lone CR LF.
TEST_F(LogWindowTest, AProgramFolderBelowARegularFileAlsoFallsBack) {
    QFile blocker(savePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    app().setSaveFolder(savePath(QStringLiteral("not-a-folder")));
    chooseMode(Mode::Examination);
    setClock(11, 0, 0);
    save("Errorwindow");
    EXPECT_EQ(readFile(documentsPath(QStringLiteral("EHOMerrsave11h00m00s.txt"))), QByteArray("\r\n"));
    EXPECT_FALSE(saveStatus("Errorwindow")->isHidden());
}

TEST_F(LogWindowTest, WhenNoFolderCanBeWrittenTheWindowSaysNothingWasSavedAndKeepsTheLog) {
    chooseMode(Mode::Foundation);
    setClock(9, 5, 3);
    // Both places fail here: the program folder by a folder with the file's name, and the
    // documents folder by being a regular file.
    ASSERT_TRUE(QDir().mkpath(savePath(QStringLiteral("TFPerrsave09h05m03s.txt"))));
    QFile documents(documentsFolder());  // the documents folder is a regular file
    ASSERT_TRUE(documents.open(QIODevice::WriteOnly));
    documents.close();
    LogWindow* window = logWindow("Errorwindow");
    window->setLogText(QStringLiteral("Error:\r\n30-8=21"));
    clickMain(QStringLiteral("Picture15"));
    save("Errorwindow");
    EXPECT_EQ(window->saveStatus(), QStringLiteral("Nothing was saved: the file could not be written."));
    // saveFilePath keeps the first path tried, in the program folder, even though nothing was
    // written there.
    EXPECT_EQ(window->saveFilePath(), savePath(QStringLiteral("TFPerrsave09h05m03s.txt")));
    EXPECT_TRUE(saveStatus("Errorwindow")->isVisible());
    EXPECT_EQ(window->logText(), QStringLiteral("Error:\r\n30-8=21"));
    EXPECT_TRUE(window->isVisible());
    // The regular file standing in for the documents folder is left empty, not appended to.
    EXPECT_EQ(readFile(documentsFolder()), QByteArray());
    // Closing the window clears the message.
    click("Errorwindow", QStringLiteral("Picture28"));
    // Closing the window clears the failure message, so reopening it shows no status line.
    EXPECT_TRUE(window->saveStatus().isEmpty());
    clickMain(QStringLiteral("Picture15"));
    EXPECT_TRUE(saveStatus("Errorwindow")->isHidden());
}

TEST_F(LogWindowTest, ALogOfSeveralMegabytesShowsSavesAndRecordsWhole) {
    chooseMode(Mode::Foundation);
    setClock(9, 5, 3);
    QString log = QStringLiteral("Complete:");
    const QString remark(100, QLatin1Char('.'));  // long lines keep the layout work of the test small
    // Lines are added until the log reaches about 2.1 million characters.
    for (int i = 0; log.size() < 2'100'000; ++i)
        log += QStringLiteral("\r\n%1+%2=%3 %4").arg(i).arg(i + 7).arg(2 * i + 7).arg(remark);
    LogWindow* window = logWindow("compWindow");
    window->setLogText(log);
    // appendLine puts a CR LF before the new line, as the expected text on the next line shows.
    window->appendLine(QStringLiteral("1+1=2"));
    log += QStringLiteral("\r\n1+1=2");
    EXPECT_EQ(window->logText(), log);

    save("compWindow");
    EXPECT_EQ(readFile(savePath(QStringLiteral("TFPcompsave09h05m03s.txt"))),
              (log + QStringLiteral("\r\n")).toLocal8Bit());

    app().session().recordExercise();
    // A record is the Complete log, then CR LF, then the Error log. The Error log is empty here,
    // so the record is the log plus one CR LF.
    EXPECT_EQ(app().records().at(0), log + QStringLiteral("\r\n"));
    clickHistoryLine(0);
    QString shown = historyDetail()->toPlainText();
    // The detail box turns each CR LF into one newline. The record has L+2 characters and c+1 CR
    // LF pairs, so the box shows L+2-(c+1) = L-c+1 characters.
    EXPECT_EQ(shown.size(), log.size() - log.count(QStringLiteral("\r\n")) + 1);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("1+1=2\n")));
}

TEST_F(LogWindowTest, LogWindowsGoWithTheMainWindowAndTheirButtonsNeedNoMainWindow) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture14"));
    clickMain(QStringLiteral("Picture16"));
    clickMain(QStringLiteral("Picture11"));  // back to the menu
    // Going back to the menu takes the two log windows away but keeps the history window.
    EXPECT_EQ(form("compWindow"), nullptr);
    EXPECT_EQ(form("Errorwindow"), nullptr);
    ASSERT_NE(form("List1window"), nullptr);
    // Deferred deletes are flushed so the main window is really gone before the history window's
    // close button is tried.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    click("List1window", QStringLiteral("Picture28"));
    EXPECT_TRUE(form("List1window")->isHidden());

    // A log window without a main window (a mode still chosen): no clock to name a file, nothing written.
    LogWindow* orphan = app().completeWindow();
    orphan->setLogText(QStringLiteral("Complete:"));
    orphan->show();
    // With no main clock, Save writes nothing in either folder.
    click("compWindow", QStringLiteral("Picture1"));
    click("compWindow", QStringLiteral("Picture28"));
    EXPECT_TRUE(orphan->isHidden());
    EXPECT_TRUE(savedNames().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(documentsFolder()));

    // The next load of the main window takes that window over with an empty log.
    chooseMode(Mode::Foundation);
    // The next load reuses this same window object, with its log emptied.
    EXPECT_EQ(form("compWindow"), orphan);
    EXPECT_TRUE(orphan->logText().isEmpty());
}

}  // namespace
}  // namespace mathdrill::testing
