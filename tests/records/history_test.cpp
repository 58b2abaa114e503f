// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/training_session.h"
#include "records_fixture.h"

namespace mathdrill::testing {
namespace {

class HistoryTest : public RecordsTest {
protected:
    QString shown(const QString& record) {
        QString text = record;
        return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    QString completeLog() { return app().completeWindow()->logText(); }
    QString errorLog() { return app().errorWindow()->logText(); }
};

TEST_F(HistoryTest, EveryStopAddsOneLineInStopOrderWithTheStopTimeFirst) {
    chooseMode(Mode::Foundation);
    runExercise(QTime(10, 15, 35), QTime(10, 25, 31), 1, 0);
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("1"));
    runExercise(QTime(10, 30, 0), QTime(10, 31, 2), 0, 1);
    runExercise(QTime(23, 59, 50), QTime(0, 0, 5), 2, 2);
    EXPECT_EQ(historyLines(), (QStringList{QStringLiteral("0:   10:25:31  -  10:15:35"),
                                           QStringLiteral("1:   10:31:02  -  10:30:00"),
                                           QStringLiteral("2:   00:00:05  -  23:59:50")}));
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("3"));
    EXPECT_EQ(app().records().at(2), completeLog() + QStringLiteral("\r\n") + errorLog());
    EXPECT_TRUE(app().records().at(3).isEmpty());
}

TEST_F(HistoryTest, TheLineTakesTheClockAtStopWhichMayLagTheEndTime) {
    chooseMode(Mode::Foundation);
    setClock(10, 15, 35);
    start();
    setClock(10, 25, 30);
    now_ = QTime(10, 25, 31);  // Stop comes before the clock's next tick
    stop();
    EXPECT_EQ(text(QStringLiteral("Label4")), QStringLiteral("10:25:31"));
    EXPECT_EQ(historyLines(), QStringList{QStringLiteral("0:   10:25:30  -  10:15:35")});
}

TEST_F(HistoryTest, ClickingLineKShowsTheLogsOfExerciseK) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture16"));
    QStringList records;
    const int answers[][2] = {{1, 0}, {0, 2}, {3, 1}};
    for (const auto& [right, wrong] : answers) {
        runExercise(QTime(9, 0, 0), QTime(9, 10, 0), right, wrong);
        records << completeLog() + QStringLiteral("\r\n") + errorLog();
    }
    // The first exercise had one right answer: Complete:, its line, then Error: alone.
    EXPECT_EQ(records[0].count(QStringLiteral("\r\n")), 2);
    EXPECT_TRUE(records[0].startsWith(QStringLiteral("Complete:\r\n")));
    EXPECT_TRUE(records[0].endsWith(QStringLiteral("\r\nError:")));

    for (int k : {2, 0, 1, 1, 2}) {
        clickHistoryLine(k);
        EXPECT_EQ(historyList()->currentRow(), k);
        EXPECT_EQ(historyDetail()->toPlainText(), shown(records[k])) << k;
        EXPECT_EQ(app().records().at(k), records[k]) << k;
    }
    // The arrow keys choose a line as a click does.
    QTest::keyClick(historyList(), Qt::Key_Up);
    EXPECT_EQ(historyDetail()->toPlainText(), shown(records[1]));
    // A click on the line already shown shows its record again over the learner's edits.
    QTest::keyClicks(historyDetail(), QStringLiteral("scribble"));
    clickHistoryLine(1);
    EXPECT_EQ(historyDetail()->toPlainText(), shown(records[1]));
}

TEST_F(HistoryTest, TheDetailBoxChangesOnlyWhenTheLearnerChoosesALine) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture16"));
    runExercise(QTime(9, 0, 0), QTime(9, 5, 0), 1, 0);
    runExercise(QTime(9, 6, 0), QTime(9, 9, 0), 0, 1);
    historyDetail()->setPlainText(QStringLiteral("shown before"));
    // The list takes the keyboard focus without a click: by Tab, or as its window becomes active.
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason}) {
        historyList()->clearFocus();
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        QApplication::sendEvent(historyList(), &focusIn);
        EXPECT_EQ(historyDetail()->toPlainText(), QStringLiteral("shown before")) << reason;
    }
    // A line chosen by the keyboard is a choice like a click.
    QTest::keyClick(historyList(), Qt::Key_Down);
    ASSERT_GE(historyList()->currentRow(), 0);
    EXPECT_EQ(historyDetail()->toPlainText(), shown(app().records().at(historyList()->currentRow())));
}

TEST_F(HistoryTest, ARecordKeepsTheLogsAsTheyStoodAtStop) {
    chooseMode(Mode::Foundation);
    runExercise(QTime(9, 0, 0), QTime(9, 5, 0), 2, 1);
    const QString record0 = app().records().at(0);

    // An edit made during the next exercise goes into that exercise's record, before the later lines.
    setClock(9, 6, 0);
    start();
    const QString line1 = answerRight();
    QPlainTextEdit* box = logBox("compWindow");
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral(" (checked)"));
    const QString line2 = answerWrong();
    setClock(9, 7, 0);
    stop();
    const QString record1 =
        QStringLiteral("Complete:\r\n%1 (checked)\r\n%2\r\nError:\r\n%2").arg(line1, line2);
    EXPECT_EQ(app().records().at(1), record1);

    // Later edits of the logs, and later exercises, leave both records alone.
    box->moveCursor(QTextCursor::Start);
    QTest::keyClicks(box, QStringLiteral("edited "));
    QTest::keyClicks(logBox("Errorwindow"), QStringLiteral("more"));
    runExercise(QTime(9, 8, 0), QTime(9, 9, 0), 1, 1);
    EXPECT_EQ(app().records().at(0), record0);
    EXPECT_EQ(app().records().at(1), record1);
    clickHistoryLine(0);
    EXPECT_EQ(historyDetail()->toPlainText(), shown(record0));
}

TEST_F(HistoryTest, TheHistoryOutlivesTheWayBackToTheMenuUntilAModeIsChosenAgain) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture16"));
    runExercise(QTime(9, 0, 0), QTime(9, 5, 0), 1, 0);
    runExercise(QTime(9, 6, 0), QTime(9, 9, 0), 0, 1);
    const QString record1 = app().records().at(1);
    const QStringList lines = historyLines();

    clickMain(QStringLiteral("Picture11"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(foundation(), nullptr);
    QWidget* history = form("List1window");
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(historyLines(), lines);
    clickHistoryLine(1);
    EXPECT_EQ(historyDetail()->toPlainText(), shown(record1));

    // A new load empties the list and the records; the detail box keeps what it showed.
    chooseMode(Mode::Examination);
    EXPECT_EQ(form("List1window"), history);
    EXPECT_TRUE(history->isVisible());
    EXPECT_TRUE(historyLines().isEmpty());
    EXPECT_TRUE(app().records().at(1).isEmpty());
    EXPECT_EQ(historyDetail()->toPlainText(), shown(record1));
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("0"));

    // The first exercise of the new load is line 0 again, and its click shows the new record.
    app().session().recordExercise();
    ASSERT_EQ(historyList()->count(), 1);
    clickHistoryLine(0);
    EXPECT_EQ(historyDetail()->toPlainText(), shown(app().records().at(0)));
}

TEST_F(HistoryTest, ExerciseNumbersAboveTenThousandStillGetTheirRecords) {
    chooseMode(Mode::Foundation);
    app().session().setExerciseNumber(10000);
    QStringList records;
    for (int i = 0; i < 3; ++i) {
        runExercise(QTime(9, 2 * i, 0), QTime(9, 2 * i + 1, 0), 1, i);
        records << completeLog() + QStringLiteral("\r\n") + errorLog();
    }
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("10003"));
    EXPECT_EQ(historyLines(), (QStringList{QStringLiteral("10000:   09:01:00  -  09:00:00"),
                                           QStringLiteral("10001:   09:03:00  -  09:02:00"),
                                           QStringLiteral("10002:   09:05:00  -  09:04:00")}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(app().records().at(10000 + i), records[i]) << i;
    EXPECT_EQ(app().records().size(), 10003);
}

}  // namespace
}  // namespace mathdrill::testing
