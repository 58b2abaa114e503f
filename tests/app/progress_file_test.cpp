// SPDX-License-Identifier: GPL-3.0-or-later
// The game and its progress file when the file is damaged or busy while the game runs: the learner plays
// on under the same id, the progress window tells the one state in one line, an exercise waiting is tried
// again without holding up the window (the learner button shows a sign meanwhile), and at exit the game says what waits for the next start.
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include "model/progress_store.h"
#include "model/progress_store_fixture.h"
#include "support/data_folder.h"

namespace mathdrill::testing {
namespace {

// Every test here plays on its own data folder's progress file and damages it, locks it or counts
// the exercises in it.
class ProgressFileTest : public OwnDataFolderGameTest {
protected:
    // The exit notice is a top-level widget that is looked up by its object name. It is deleted
    // after the base teardown so that a notice left by one test is never found by waitingNotice()
    // in the next.
    void TearDown() override {
        OwnDataFolderGameTest::TearDown();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("progressWaitingNotice")) delete w;
    }

    // Start, one answer, Stop in Foundation Practising.
    void playExercise() {
        // The typed answer is always 1, right or wrong. The tests count only finished exercises,
        // and the Stop click ends each exercise either way.
        if (!foundation()) chooseMode(Mode::Foundation);
        clickMain(QStringLiteral("Picture9"));
        typeAnswer(QStringLiteral("1"));
        pressEnter(box("foundation", QStringLiteral("Text1")));
        clickMain(QStringLiteral("Picture10"));
    }

    // Returns the first top-level widget named as the exit notice, or nullptr when there is none.
    // qobject_cast also gives nullptr if that widget is not a QLabel.
    QLabel* waitingNotice() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("progressWaitingNotice")) return qobject_cast<QLabel*>(w);
        return nullptr;
    }

    // This is the file the tests damage, lock with a second connection or count rows in.
    QString path() const { return ProgressStore::defaultFilePath(); }
    QDate today() const { return app_->clock().today(); }
};

// Sixty earlier days are stored for Ada first, so the damaged file holds a real history when the
// game finds the damage.
TEST_F(ProgressFileTest, DamageFoundAtStopKeepsTheLearnerAndTheWindowTellsOneLine) {
    const std::optional<std::int64_t> ada = app().addLearner(QStringLiteral("Ada"));
    ASSERT_TRUE(ada);
    ASSERT_EQ(app().progress().recordAll(*ada, sixtyDays(today().addDays(-90))),
              ProgressStore::RecordResult::Stored);
    click("start", QStringLiteral("progressButton"));
    ASSERT_NE(form("progressWindow"), nullptr);
    // The pages are damaged only after the window is open, so the damage is found by the write at
    // Stop and not by the opening. The window then has to update its status line while it is
    // shown.
    damagePagesOf(path());

    playExercise();
    // Queued work runs first, as the event loop would run it, so the checks see the state after
    // the recovery.
    GameDriver::settle();
    EXPECT_EQ(app().learnerId(), *ada);
    EXPECT_EQ(app().learnerName(), QStringLiteral("Ada"));
    EXPECT_FALSE(app().progress().setAsidePath().isEmpty());
    // The total is 1, not 61: the sixty earlier days went with the set-aside file, and the new
    // file holds only this exercise.
    EXPECT_EQ(app().progress().totals(*ada, today()).exercises, 1);
    const QString line = control<QLabel>("progressWindow", QStringLiteral("progressStatus"))->text();
    EXPECT_EQ(line, app().progress().statusLine());
    // The status line names the set-aside file. It does not say that progress is not kept, because
    // recording went on in a new file.
    EXPECT_TRUE(line.contains(QFileInfo(app().progress().setAsidePath()).fileName())) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("not being kept"))) << line.toStdString();
    EXPECT_TRUE(control<QLabel>("progressWindow", QStringLiteral("progressTotals"))
                    ->text()
                    .contains(QStringLiteral("Exercises: 1")));
}

// BEGIN IMMEDIATE on a second SQLite connection takes the write lock, so the exercise recorded at
// Stop cannot be written and waits.
TEST_F(ProgressFileTest, ExerciseWaitingForABusyFileIsWrittenByTheRetryAndTheWindowTellsOneLine) {
    app().learners();
    click("start", QStringLiteral("progressButton"));
    RawConnection other(path());
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    playExercise();
    EXPECT_EQ(app().progress().waitingCount(), 1);
    const QString line = control<QLabel>("progressWindow", QStringLiteral("progressStatus"))->text();
    EXPECT_TRUE(line.startsWith(QStringLiteral("Progress will be saved later"))) << line.toStdString();
    // The start menu's learner button shows the sign, and says what waits.
    QLabel* sign = control<QLabel>("start", QStringLiteral("learnerWaiting"));
    QWidget* learnerButton = control<QWidget>("start", QStringLiteral("learnerButton"));
    EXPECT_FALSE(sign->isHidden());
    EXPECT_TRUE(learnerButton->accessibleDescription().endsWith(QStringLiteral("1 exercise waiting to be saved")))
        << learnerButton->accessibleDescription().toStdString();
    // The lock is released here, but nothing is written until the retry timer fires. So the
    // exercise still waits at this point.
    ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));

    QTimer* retry = app().findChild<QTimer*>(QStringLiteral("progressRetry"));
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->isActive());
    // The timeout is emitted by hand instead of waiting for the interval. The {} builds the
    // private-signal tag that QTimer::timeout needs.
    emit retry->timeout({});
    // One retry empties the queue, stops the timer, writes the one row, and clears the status
    // line, the sign and the button description together.
    EXPECT_EQ(app().progress().waitingCount(), 0);
    EXPECT_FALSE(retry->isActive());
    EXPECT_EQ(exercisesIn(path()), 1);
    EXPECT_TRUE(control<QLabel>("progressWindow", QStringLiteral("progressStatus"))->text().isEmpty());
    EXPECT_TRUE(sign->isHidden());
    EXPECT_FALSE(learnerButton->accessibleDescription().contains(QStringLiteral("waiting")));
}

// The lock is held over two exercises and the exit, and the block ends the second connection
// before the checks.
TEST_F(ProgressFileTest, ExitSaysInOneLineWhatWaitsForTheNextStart) {
    app().learners();
    {
        RawConnection other(path());
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        playExercise();
        playExercise();
        app().exit();
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    QLabel* notice = waitingNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("2 exercises"))) << notice->text().toStdString();
    // The file is still empty, so the exit wrote nothing, while the notice reports 2 exercises
    // waiting.
    EXPECT_EQ(exercisesIn(path()), 0);
    // A new store opened after the exit finds the two waiting exercises and counts them for the
    // first learner.
    ProgressStore next;
    EXPECT_EQ(next.totals(next.learners().front().id, today()).exercises, 2);
}

// With no lock, the exercise is written at Stop. The exit then leaves no notice, and the file
// holds its one row.
TEST_F(ProgressFileTest, ExitSaysNothingWhenNothingWaits) {
    playExercise();
    app().exit();
    EXPECT_EQ(waitingNotice(), nullptr);
    EXPECT_EQ(exercisesIn(path()), 1);
}

}  // namespace
}  // namespace mathdrill::testing
