// SPDX-License-Identifier: GPL-3.0-or-later
// The game's progress store comes from the module mathdrill-store, loaded the first time the store is
// needed: not with the start menu, and without it the game plays on as with a file it cannot open, saying
// so in one line and leaving the file and the exercises waiting for the next start as they are.
#include <QFile>
#include <QLabel>
#include <QMenu>

#include "model/progress_store.h"
#include "model/progress_store_fixture.h"
#include "model/training_session.h"
#include "support/data_folder.h"

namespace mathdrill::testing {
namespace {

// Whether a library whose file name contains `name` is mapped into this process.
bool loaded(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ProgressStoreModuleTest : public OwnDataFolderGameTest {
protected:
    // Start, one right answer, Stop in Foundation Practising.
    void playExercise() {
        if (!foundation()) chooseMode(Mode::Foundation);
        clickMain(QStringLiteral("Picture9"));
        typeAnswer(app().session().expectedAnswer());
        pressEnter(box("foundation", QStringLiteral("Text1")));
        clickMain(QStringLiteral("Picture10"));
    }

    QString path() const { return ProgressStore::defaultFilePath(); }
    QDate today() const { return app_->clock().today(); }
};

// Each test runs in a process of its own under ctest; run together, a module an earlier test loaded stays,
// and then only the first use can be checked.
TEST_F(ProgressStoreModuleTest, TheStoreComesFromItsModuleWithTheFirstUseNotWithTheStartMenu) {
    ASSERT_TRUE(form("start")->isVisible());
    if (!loaded("mathdrill-store")) {
        click("start", QStringLiteral("progressButton"));
        EXPECT_TRUE(loaded("mathdrill-store"));
    }
    playExercise();
    ASSERT_TRUE(app().progress().isAvailable()) << app().progress().statusLine().toStdString();
    const std::int64_t learner = app().learnerId();
    ASSERT_NE(learner, 0);
    EXPECT_EQ(app().progress().totals(learner, today()).exercises, 1);
    EXPECT_EQ(exercisesIn(path()), 1);
}

TEST_F(ProgressStoreModuleTest, WithoutTheModuleTheGamePlaysOnSaysWhyInOneLineAndLosesNothing) {
    // A learner's file with one exercise, and one exercise waiting from an earlier run.
    std::int64_t ada = 0;
    {
        ProgressStore earlier(path());
        ada = earlier.learners().front().id;
        ASSERT_EQ(earlier.record(ada, sixtyDays(today().addDays(-10)).front()),
                  ProgressStore::RecordResult::Stored);
    }
    const QString waiting = path() + QStringLiteral(".waiting");
    const QByteArray waitingBytes = R"({"version":1,"exercises":[]})";
    {
        QFile side(waiting);
        ASSERT_TRUE(side.open(QIODevice::WriteOnly));
        side.write(waitingBytes);
    }
    const QByteArray fileBytes = bytesOf(path());
    app().setProgressStoreModule(dataFolder_.path() + QStringLiteral("/missing/mathdrill-store.so"));

    click("start", QStringLiteral("learnerButton"));
    auto* menu = form("start")->findChild<QMenu*>(QStringLiteral("learnerMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList said;
    for (QAction* action : menu->actions()) said << action->text();
    EXPECT_TRUE(said.join(QLatin1Char('\n')).contains(QStringLiteral("SQLite support is missing")))
        << said.join(QLatin1Char('|')).toStdString();
    menu->hide();

    playExercise();
    playExercise();
    ProgressStore& store = app().progress();
    EXPECT_FALSE(store.isAvailable());
    EXPECT_EQ(store.statusLine(), QStringLiteral("Progress is not kept: SQLite support is missing."));
    EXPECT_EQ(app().learnerId(), 0);
    clickMain(QStringLiteral("resultsProgressButton"));
    auto* status = control<QLabel>("progressWindow", QStringLiteral("progressStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), store.statusLine());

    app().exit();
    EXPECT_EQ(bytesOf(path()), fileBytes);
    EXPECT_EQ(bytesOf(waiting), waitingBytes);
    ProgressStore later(path());
    EXPECT_EQ(later.totals(ada, today()).exercises, 1);
}

}  // namespace
}  // namespace mathdrill::testing
