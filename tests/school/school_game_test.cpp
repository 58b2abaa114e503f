// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game on a school's server of its own (started and stopped by the program, as the other school
// tests do), played by the login running the tests made the teacher of class 3C, whose two pupils have
// each recorded an exercise: the game reads the class, the class view opens without a PIN, and a game
// played on the teacher's login is not kept. A pupil's progress window, on that pupil's own login, has no
// class button.
#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "app/class_window.h"
#include "app/progress_window.h"
#include "model/progress_store.h"
#include "model/progress_store_fixture.h"
#include "model/school_server.h"
#include "school/postgres_cluster.h"
#include "support/data_folder.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

const QString kDatabase = QStringLiteral("mathdrill");

class TeachersServer : public ::testing::Environment {
public:
    static TeachersServer* instance;

    void SetUp() override {
        login = currentLogin();
        // The cluster's own superuser cannot be a teacher of it.
        if (login.isEmpty() || login == QLatin1String(PostgresCluster::kSuperuser)) {
            skipReason = QStringLiteral("the tests run as the login \"%1\", which cannot be a teacher").arg(login);
            return;
        }
        cluster = PostgresCluster::startWithSchool(kDatabase, {QStringLiteral("class=3C")},
                                                   {QStringLiteral("CALL mathdrill.add_pupil('Anna', 'anna', '3C')"),
                                                    QStringLiteral("CALL mathdrill.add_pupil('Ben', 'ben', '3C')")},
                                                   &skipReason, &failure);
        if (!cluster) return;
        const QStringList database = {QStringLiteral("-q"), QStringLiteral("-d"), kDatabase};
        // Each pupil records an exercise today through their own login.
        QTemporaryDir scratch;
        for (const char* pupil : {"anna", "ben"}) {
            ProgressStore store(serverFor(QLatin1String(pupil)), scratch.filePath(QLatin1String(pupil)));
            const auto learners = store.learners();
            if (learners.empty() ||
                store.record(learners.front().id, exerciseOn(QDate::currentDate(), {rightAnswer("2+3=", "5")})) !=
                    ProgressStore::RecordResult::Stored) {
                failure = store.statusLine();
                return;
            }
        }
        const ProgramRun teacher = cluster->psql(
            database + QStringList{QStringLiteral("-c"), QStringLiteral("CALL mathdrill.add_class('3C', '%1')").arg(login)});
        if (teacher.exitCode != 0) {
            failure = teacher.output;
            return;
        }
        // The room's settings file, naming the server.
        settingsPath = settingsFolder.filePath(QStringLiteral("mathdrill.conf"));
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("school/host"), cluster->socketFolder());
        settings.setValue(QStringLiteral("school/port"), cluster->port());
        settings.setValue(QStringLiteral("school/database"), kDatabase);
    }

    void TearDown() override { cluster.reset(); }

    SchoolServer serverFor(const QString& role) const { return cluster->schoolServer(kDatabase, role); }

    std::unique_ptr<PostgresCluster> cluster;
    QString login;
    QTemporaryDir settingsFolder;
    QString settingsPath;
    QString skipReason;
    QString failure;
};

TeachersServer* TeachersServer::instance =
    static_cast<TeachersServer*>(::testing::AddGlobalTestEnvironment(new TeachersServer));

class SchoolGameTest : public GameTest {
protected:
    void SetUp() override {
        TeachersServer& server = *TeachersServer::instance;
        ASSERT_TRUE(server.failure.isEmpty()) << server.failure.toStdString();
        if (!server.cluster) GTEST_SKIP() << server.skipReason.toStdString();
        replaceSchoolSettingsFile(server.settingsPath);
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        replaceSchoolSettingsFile(QString());
    }

    OwnDataFolder dataFolder_;
};

TEST_F(SchoolGameTest, ATeachersLoginOpensItsClassWithoutAPinAndKeepsNoGame) {
    ProgressStore& store = app().progress();
    ASSERT_TRUE(store.isAvailable()) << store.statusLine().toStdString();
    EXPECT_EQ(store.reader(), ProgressReader::Teacher);
    ASSERT_EQ(app().learners().size(), 2u);

    click("start", QStringLiteral("progressButton"));
    auto* button = control<QPushButton>("progressWindow", QStringLiteral("classButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Every pupil of your classes at a glance"));
    EXPECT_TRUE(control<QLabel>("progressWindow", QStringLiteral("progressStatus"))
                    ->text()
                    .contains(QStringLiteral("teacher")));
    QTest::mouseClick(button, Qt::LeftButton);
    auto* window = static_cast<ClassWindow*>(form("classWindow"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isUnlocked());
    std::vector<QString> names;
    for (const ClassRow& row : window->rows()) {
        names.push_back(row.name);
        EXPECT_EQ(row.exercisesThisWeek, 1) << row.name.toStdString();
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("Anna"), QStringLiteral("Ben")}));
    EXPECT_EQ(control<QTableView>("classWindow", QStringLiteral("classTable"))->model()->rowCount(), 2);

    // A game played on the teacher's login goes nowhere, and nothing waits to be sent.
    const std::int64_t pupil = app().learnerId();
    playShortExercise(Mode::Foundation);
    EXPECT_EQ(store.waitingCount(), 0);
    EXPECT_EQ(store.totals(pupil, QDate::currentDate()).exercises, 1);
}

// A pupil's login sees only that pupil, so the class view is not offered at all.
TEST_F(SchoolGameTest, APupilsProgressWindowHasNoClassButton) {
    QTemporaryDir scratch;
    ProgressStore store(TeachersServer::instance->serverFor(QStringLiteral("anna")),
                        scratch.filePath(QStringLiteral("anna")));
    ASSERT_TRUE(store.isAvailable()) << store.statusLine().toStdString();
    EXPECT_EQ(store.reader(), ProgressReader::Pupil);
    const auto learners = store.learners();
    ASSERT_EQ(learners.size(), 1u);
    EXPECT_EQ(learners.front().name, QStringLiteral("Anna"));

    ProgressWindow window(store, [id = learners.front().id] { return id; }, app().clock());
    window.refresh();
    window.show();
    auto* button = window.findChild<QPushButton*>(QStringLiteral("classButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(store.totals(learners.front().id, QDate::currentDate()).exercises, 1);
}

}  // namespace
}  // namespace mathdrill::testing
