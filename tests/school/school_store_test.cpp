// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store on both of its databases: one table of cases, run on a family's SQLite file and on a
// school's PostgreSQL server (a real one, started here, with school/setup.sql), where each case plays as a
// pupil of its own through that pupil's database role. Then what only a server has: its layout agreeing
// with the file's, and exercises kept while it is away and sent once when it is back.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>
#include <chrono>
#include <set>
#include <thread>

#include "model/progress_csv.h"
#include "model/progress_export.h"
#include "model/progress_schema.h"
#include "model/progress_store.h"
#include "model/progress_store_fixture.h"
#include "model/school_server.h"
#include "school/postgres_cluster.h"

namespace mathdrill::testing {
namespace {

// One database serves every case: StoreServer starts the cluster with it, addPupil and the raw
// checks name it with psql's -d, each login's SchoolServer is made for it, and the deadlock count
// at the end is read from its row of pg_stat_database.
const QString kDatabase = QStringLiteral("mathdrill");

// The server for the whole run: the school's layout and a class for the pupils the cases add.
class StoreServer : public ::testing::Environment {
public:
    // Set once, while statics are initialised, by the registration below. googletest owns the
    // object, so the fixtures only ever dereference it through server().
    static StoreServer* instance;

    // One cluster for the whole run, with the school's layout and class 3C but no pupils yet; each
    // server case adds its own pupil. The fixtures read the outcome: a non-empty failure fails
    // every server case, while no cluster and no failure skips them with skipReason.
    void SetUp() override {
        cluster = PostgresCluster::startWithSchool(kDatabase, {QStringLiteral("class=3C")}, {}, &skipReason,
                                                   &failure);
    }

    // The superuser connection is closed and removed before the cluster is reset, so no Qt
    // connection is left pointing at a server that has gone. Passing false looks the connection up
    // without opening it only to close it again.
    void TearDown() override {
        if (QSqlDatabase::contains(kSuperuserConnection)) {
            QSqlDatabase::database(kSuperuserConnection, false).close();
            QSqlDatabase::removeDatabase(kSuperuserConnection);
        }
        cluster.reset();
    }

    // A pupil of class 3C with a learner named after them; their login.
    QString addPupil() {
        // The counter goes up before psql runs, so the number is used up even when the call fails.
        // The first call gives the login pupil1 with the learner "Pupil 1", and the second gives
        // pupil2. The learner-name case compares against the latest number in pupils.
        const QString login = QStringLiteral("pupil%1").arg(++pupils);
        const ProgramRun added = cluster->psql(
            {QStringLiteral("-q"), QStringLiteral("-d"), kDatabase, QStringLiteral("-c"),
             QStringLiteral("CALL mathdrill.add_pupil('Pupil %1', '%2', '3C')").arg(pupils).arg(login)});
        // An empty login means the roster refused the pupil; both fixtures assert that it is not
        // empty.
        return added.exitCode == 0 ? login : QString();
    }

    // The connection for one database role. A pupil's login sees only that pupil's rows, a
    // teacher's login sees its classes, and a login that is not on the roll sees nothing.
    SchoolServer serverFor(const QString& login) const { return cluster->schoolServer(kDatabase, login); }

    // As the superuser, past every policy: one value, or an invalid one.
    QVariant superuserValue(const QString& sql) {
        // The superuser connection is made on the first call and kept under its name for every
        // later call.
        if (!QSqlDatabase::contains(kSuperuserConnection))
            cluster->connect(QString::fromLatin1(PostgresCluster::kSuperuser), kDatabase,
                             kSuperuserConnection);
        QSqlDatabase db = QSqlDatabase::database(kSuperuserConnection, false);
        // An invalid QVariant reads as 0 through toInt and as an empty string through toString,
        // which is what the callers get when the server cannot be reached.
        if (!db.isOpen() && !db.open()) return {};
        QSqlQuery query(db);
        // The search_path is set on each call so the checks can name schema_version, exercises and
        // learners without the mathdrill schema. A query that gives no row takes the same retry
        // path as a dead connection, and after the second try it returns an invalid value.
        if (!query.exec(QStringLiteral("SET search_path = mathdrill")) || !query.exec(sql) || !query.next()) {
            // The server was restarted under the connection: once more on a fresh one.
            db.close();
            if (!db.open()) return {};
            QSqlQuery again(db);
            if (!again.exec(QStringLiteral("SET search_path = mathdrill")) || !again.exec(sql) ||
                !again.next())
                return {};
            // The first column of the first row. Every query passed here is written to give a
            // single value, often through string_agg or count.
            return again.value(0);
        }
        return query.value(0);
    }

    std::unique_ptr<PostgresCluster> cluster;
    QString skipReason;
    QString failure;
    // The number of pupils added over the whole run. It is shared by every case and by both
    // suites, because there is only one StoreServer.
    int pupils = 0;

private:
    // The name under which QSqlDatabase keeps the superuser connection between calls, so that
    // TearDown can find it and remove it.
    const QString kSuperuserConnection = QStringLiteral("store-superuser");
};

// Registering the environment makes googletest run SetUp once before the first test and TearDown
// once after the last one, whatever the filter selects.
StoreServer* StoreServer::instance =
    static_cast<StoreServer*>(::testing::AddGlobalTestEnvironment(new StoreServer));

// The parameter of the table of cases. Sqlite runs on a file in the case's scratch folder, and
// Postgres runs on the shared server as a new pupil.
enum class Driver { Sqlite, Postgres };

// The suffix of each parameterised test name, so a case is reported as, for example,
// Drivers/StoreOnBothTest.RecordRefusesAnUnknownLearnerAndKeepsNothing/PostgreSQL.
std::string driverName(const ::testing::TestParamInfo<Driver>& info) {
    return info.param == Driver::Sqlite ? "SQLite" : "PostgreSQL";
}

// A store on the driver of the case: a file in a scratch folder, or the server as a new pupil.
class StoreOnBothTest : public ::testing::TestWithParam<Driver> {
protected:
    // On the server, every case gets a pupil of its own, so one case's exercises never appear in
    // another case's totals, series or due mistakes. A failed start fails the case, and a missing
    // server skips it.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        if (GetParam() == Driver::Postgres) {
            ASSERT_TRUE(server().failure.isEmpty()) << server().failure.toStdString();
            if (!server().cluster) GTEST_SKIP() << server().skipReason.toStdString();
            login_ = server().addPupil();
            ASSERT_FALSE(login_.isEmpty());
        }
    }

    static StoreServer& server() { return *StoreServer::instance; }

    // The busy timeout stays short here. The thirty-pupil case raises it to 30000 for connections
    // made all at once.
    ProgressStoreOptions options() const {
        ProgressStoreOptions options;
        options.busyTimeoutMs = 50;
        options.serverRetryMs = 0;
        // A fixed clock, so whatever the store stamps with "now" is the same on every run and on
        // both drivers.
        options.now = [] { return QDateTime(QDate(2024, 3, 4), QTime(15, 45, 30)); };
        return options;
    }

    // The file, or beside which a server's store keeps what waits for it.
    QString localPath() const { return dir_.filePath(QStringLiteral("progress.sqlite")); }
    // The side file: the local path with ".waiting" appended. The duplicate case writes it by
    // hand, and the server cases check that it is there while the server is away and gone once
    // everything is sent.
    QString waitingPath() const { return localPath() + QStringLiteral(".waiting"); }

    // Each call makes a fresh store. A case that resets its store and opens another therefore
    // reads back from the file or the server, not from anything the first store held in memory. On
    // the server, the local path only places the side file.
    std::unique_ptr<ProgressStore> open() {
        if (GetParam() == Driver::Sqlite) return std::make_unique<ProgressStore>(localPath(), options());
        return std::make_unique<ProgressStore>(server().serverFor(login_), localPath(), options());
    }

    // The first listed learner, or -1 when the store lists none. An id of -1 then makes later
    // calls fail rather than crash.
    static std::int64_t firstLearner(const ProgressStore& store) {
        const auto learners = store.learners();
        return learners.empty() ? -1 : learners.front().id;
    }

    // A scratch folder for each case, removed with it. It holds the SQLite file, the side file
    // and, in the load case, one local path per pupil.
    QTemporaryDir dir_;
    // Empty in SQLite cases; in server cases, the login that addPupil made for this case.
    QString login_;
};

// ---- learners ---------------------------------------------------------------------------------------

TEST_P(StoreOnBothTest, OpensWithOneLearnerAndKeepsNamesExactly) {
    auto store = open();
    ASSERT_TRUE(store->isAvailable()) << store->statusLine().toStdString();
    // A healthy open has nothing to say. The teacher's store, by contrast, is expected to show a
    // status line even when it is available.
    EXPECT_TRUE(store->statusLine().isEmpty()) << store->statusLine().toStdString();
    ASSERT_EQ(store->learners().size(), 1u);
    // The family's first learner, or the pupil's learner that the roster made.
    EXPECT_EQ(store->learners()[0].name, GetParam() == Driver::Sqlite
                                             ? QStringLiteral("Learner")
                                             : QStringLiteral("Pupil %1").arg(server().pupils));

    // Each name must come back exactly: empty, with a quote, shaped like SQL, in several scripts
    // with a character outside the Basic Multilingual Plane, ten thousand characters long, and
    // with surrounding spaces and a newline.
    std::vector<QString> names = {
        QString(),
        QStringLiteral("O'Brien"),
        QStringLiteral("'); DROP TABLE learners; --"),
        QStringLiteral("\u00c5sa \u5b66\u751f \u0639\u0644\u064a \U0001F600"),
        QString(10000, QLatin1Char('x')),
        QStringLiteral("  spaces  \n new line"),
    };
    // PostgreSQL's text holds no NUL character; SQLite's does.
    if (GetParam() == Driver::Sqlite)
        names.push_back(QStringLiteral("nul") + QChar(u'\0') + QStringLiteral("in"));
    std::vector<std::int64_t> ids;
    for (const QString& name : names) {
        const auto id = store->addLearner(name, QStringLiteral("#F5B700"));
        // The message shows only the first 40 characters, so a failure on the
        // ten-thousand-character name stays readable.
        ASSERT_TRUE(id) << name.left(40).toStdString() << " " << store->statusLine().toStdString();
        ids.push_back(*id);
    }
    // The store is dropped and reopened before reading, so the names are checked as they were
    // stored, not as they were held in memory.
    store.reset();
    store = open();
    const auto learners = store->learners();
    // One more than the names added: the learner the store opened with comes first. The loop
    // expects the added learners in the order they were added, with their ids and colour
    // unchanged.
    ASSERT_EQ(learners.size(), names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(learners[i + 1].id, ids[i]);
        EXPECT_EQ(learners[i + 1].name, names[i]) << i;
        EXPECT_EQ(learners[i + 1].colour, QStringLiteral("#F5B700"));
    }
    ASSERT_TRUE(store->renameLearner(learners[0].id, QStringLiteral("Zo\u00eb")));
    EXPECT_EQ(store->learners()[0].name, QStringLiteral("Zo\u00eb"));
    // Renaming an id that no learner has returns false rather than succeeding with nothing
    // changed.
    EXPECT_FALSE(store->renameLearner(987654, QStringLiteral("nobody")));
}

// ---- recording and reading back ---------------------------------------------------------------------

TEST_P(StoreOnBothTest, RecordKeepsTheExerciseAndEveryAnswer) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    // The 2 and the 7 passed to exerciseOn come back below as the Examination series and kind 7.
    // The third answer is right but has an elapsed time of -1, which means no time.
    ExerciseOutcome outcome =
        exerciseOn(kDay0,
                   {rightAnswer("23+41=", "64", 1500), wrongAnswer("7X8=", "54", "56", 4000),
                    AnsweredItem{"9-3=", "6", "6", true, -1}},
                   2, 7);
    outcome.limit = 1000;
    outcome.level = Level::Hard;
    outcome.durationMinutes = 20;
    outcome.startTime = "09:00:05";
    outcome.endTime = "09:12:35";
    ASSERT_EQ(store->record(learner, outcome), ProgressStore::RecordResult::Stored)
        << store->statusLine().toStdString();

    const auto series = store->exerciseSeries(learner, Mode::Examination);
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series[0].date, kDay0);
    EXPECT_EQ(series[0].start, QTime(9, 0, 5));
    EXPECT_EQ(series[0].end, QTime(9, 12, 35));
    EXPECT_EQ(number(series[0].kind), 7);
    EXPECT_EQ(series[0].answered, 3);
    EXPECT_EQ(series[0].wrong, 1);
    // Three answered with one wrong gives a share right of 2/3.
    EXPECT_DOUBLE_EQ(series[0].shareRight.value_or(-1), 2.0 / 3.0);

    const auto rows = parseCsv(store->exportCsv(learner).value_or(QByteArray()));
    ASSERT_TRUE(rows);
    // The export has one row per answer, not one per exercise, so row 2 is the second answer: the
    // wrong 7X8=.
    ASSERT_EQ(rows->size(), 4u);  // header and three answers
    // mid(2, 12) skips the first two columns and compares the twelve columns that describe the
    // exercise. mid(14) gives the answer's own columns: the question, the given answer, the
    // expected answer, 0 for wrong, and the 4000 ms.
    EXPECT_EQ((*rows)[2].mid(2, 12), QStringList({"2024-03-04", "09:00:05", "09:12:35", "2", "7", "1000", "2",
                                                  "20", "3", "1", "2", "2"}));
    EXPECT_EQ((*rows)[2].mid(14), QStringList({"7X8=", "54", "56", "0", "4000"}));
    // The -1 given as the third answer's time is exported as an empty cell.
    EXPECT_EQ((*rows)[3].last(), QString());  // an answer without a time

    const ProgressTotals totals = store->totals(learner, kDay0);
    EXPECT_EQ(totals.exercises, 1);
    EXPECT_EQ(totals.questions, 3);
    // This is 750 seconds, the span from 09:00:05 to 09:12:35, and not the 20 minutes set in
    // durationMinutes (1200 seconds). The totals take the exercise's start and end times.
    EXPECT_EQ(totals.secondsSpent, 12 * 60 + 30);
    // The streak is one day, because kDay0 is the only day with an exercise.
    EXPECT_EQ(totals.currentStreakDays, 1);
}

// The export a progress window streams on a thread of its own reads where the store reads.
TEST_P(StoreOnBothTest, StreamedExportReadsWhereTheStoreReads) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    store->record(learner,
                  exerciseOn(kDay0, {rightAnswer("1+1=", "2", 700), wrongAnswer("5-8=", "@SUM(A1)", "-3")}));
    // An exercise with no answers still gets one row in the export, as the row count below relies
    // on.
    store->record(learner, exerciseOn(kDay0.addDays(1), {}));
    QBuffer out;
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const std::atomic<bool> cancelled{false};
    QString error;
    // The writer is called with the store's filePath and its own output device and cancel flag,
    // away from the store object, much as a worker thread would call it. It must still reach the
    // same data on both drivers.
    ASSERT_EQ(store->csvWriter()(store->filePath(), learner, out, ProgressCsvNames::translated(), {},
                                 cancelled, &error),
              ProgressCsvStatus::Written)
        << error.toStdString();
    const auto rows = parseCsv(out.data());
    ASSERT_TRUE(rows);
    // Four rows: the header, the two answers of the first exercise, and one row for the empty
    // exercise of the next day.
    ASSERT_EQ(rows->size(), 4u);  // the header, two answers, an exercise without any
    // The column is found by its header name. The answer that began with '@' is written with a
    // leading apostrophe, while the right answer is left as it is.
    EXPECT_EQ((*rows)[2][(*rows)[0].indexOf(QStringLiteral("answer"))], QStringLiteral("'@SUM(A1)"));
}

TEST_P(StoreOnBothTest, RecordRefusesAnUnknownLearnerAndKeepsNothing) {
    auto store = open();
    // Id 4242 belongs to no learner, so the record is refused outright. On the server it is also
    // not queued to try again later, which the waiting count checks.
    EXPECT_EQ(store->record(4242, exerciseOn(kDay0, {rightAnswer("1+1=", "2")})),
              ProgressStore::RecordResult::NotKept);
    EXPECT_EQ(store->waitingCount(), 0);
    EXPECT_EQ(store->totals(firstLearner(*store), kDay0).exercises, 0);
}

TEST_P(StoreOnBothTest, EachLearnersRecordsStaySeparate) {
    auto store = open();
    const std::int64_t ada = firstLearner(*store);
    const std::int64_t ben = store->addLearner(QStringLiteral("Ben"), QStringLiteral("#4A90D9")).value_or(-1);
    ASSERT_GT(ben, 0);
    store->record(ada, exerciseOn(kDay0, {wrongAnswer("6X7=", "41", "42"), rightAnswer("2+2=", "4")}));
    // Ben's first exercise is the only one made with the arguments 2 and 5, so only Ben has an
    // Examination series. Ada's two answers share the default kind, which gives her one weak kind
    // with two questions.
    store->record(ben, exerciseOn(kDay0.addDays(1), {wrongAnswer("9X9=", "80", "81")}, 2, 5));
    store->record(ben, exerciseOn(kDay0.addDays(2), {rightAnswer("1+2=", "3")}));

    EXPECT_EQ(store->totals(ada, kDay0.addDays(5)).exercises, 1);
    EXPECT_EQ(store->totals(ben, kDay0.addDays(5)).exercises, 2);
    EXPECT_EQ(store->exerciseSeries(ada, Mode::Examination).size(), 0u);
    EXPECT_EQ(store->exerciseSeries(ben, Mode::Examination).size(), 1u);
    ASSERT_EQ(store->weakestKinds(ada).size(), 1u);
    EXPECT_EQ(store->weakestKinds(ada)[0].questions, 2);
    // Ten days on, each learner's single missed question is due, and only that learner's: Ada's
    // 6X7= and Ben's 9X9=.
    const auto adaDue = store->dueMistakes(ada, kDay0.addDays(10), 10);
    ASSERT_EQ(adaDue.size(), 1u);
    EXPECT_EQ(adaDue[0].question, "6X7=");
    const auto benDue = store->dueMistakes(ben, kDay0.addDays(10), 10);
    ASSERT_EQ(benDue.size(), 1u);
    EXPECT_EQ(benDue[0].question, "9X9=");
}

TEST_P(StoreOnBothTest, WeakSpotsComeWeakestFirstWithTheirShareAndTime) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    // The answers, by kind: kind 5 has one wrong at 9000 ms and one right at 7000 ms, which gives
    // a share of 0.5 and an average of 8000. Kind 26 has two right at 500 and 700 ms, an average
    // of 600. The puzzle the next day has kind 0 and one wrong answer without a time.
    store->record(
        learner,
        exerciseOn(kDay0, {wrongAnswer("2X3+4=", "9", "10", 9000), rightAnswer("2X4+1=", "9", 7000)}, 1, 5));
    store->record(learner,
                  exerciseOn(kDay0, {rightAnswer("1+1=", "2", 500), rightAnswer("2+2=", "4", 700)}, 1, 26));
    store->record(learner, exerciseOn(kDay0.addDays(1),
                                      {AnsweredItem{"3 5 (?) 9 (?)", "7 12", "7 11", false, -1}}, 3, 0));

    const auto kinds = store->weakestKinds(learner);
    ASSERT_EQ(kinds.size(), 3u);
    // Weakest first: kind 0 with a share of 0 comes before 0.5 and then 1.0. With no timed answer,
    // kind 0 has no average at all rather than an average of 0.
    EXPECT_EQ(number(kinds[0].kind), 0);
    EXPECT_FALSE(kinds[0].averageMs);
    EXPECT_EQ(number(kinds[1].kind), 5);
    EXPECT_DOUBLE_EQ(kinds[1].shareRight, 0.5);
    EXPECT_DOUBLE_EQ(kinds[1].averageMs.value_or(0), 8000);
    EXPECT_EQ(number(kinds[2].kind), 26);
    EXPECT_DOUBLE_EQ(kinds[2].averageMs.value_or(0), 600);
    // Given the day after kDay0, only the puzzle's exercise is counted, leaving one kind.
    EXPECT_EQ(store->weakestKinds(learner, kDay0.addDays(1)).size(), 1u);

    const auto ranges = store->weakestRanges(learner);  // the puzzle has no operand range
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].range, OperandRange::UpTo10);
    // The four arithmetic answers all fall in the range up to 10, and three of them are right:
    // 0.75. The puzzle adds no range.
    EXPECT_EQ(ranges[0].questions, 4);
    EXPECT_DOUBLE_EQ(ranges[0].shareRight, 0.75);
}

TEST_P(StoreOnBothTest, MissedQuestionComesBackUntilRightOnTwoDays) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    auto dueOn = [&](int day) {
        std::vector<std::string> questions;
        for (const DueMistake& m : store->dueMistakes(learner, kDay0.addDays(day), 10))
            questions.push_back(m.question);
        return questions;
    };
    using Questions = std::vector<std::string>;
    // Missing a question and then answering it right in the same exercise does not clear it; it is
    // due from the next day.
    store->record(learner, exerciseOn(kDay0, {wrongAnswer("7X8=", "54", "56"), rightAnswer("7X8=", "56")}));
    EXPECT_EQ(dueOn(0), Questions{});
    EXPECT_EQ(dueOn(1), Questions{"7X8="});
    // The trace: after the right answer on day 1 the question is quiet until day 4 and due again
    // on day 4. After the right answer on day 4 it is not due even on day 30. One wrong answer on
    // day 40 makes it due the next day once more.
    store->record(learner, exerciseOn(kDay0.addDays(1), {rightAnswer("7X8=", "56")}));
    EXPECT_EQ(dueOn(3), Questions{});
    EXPECT_EQ(dueOn(4), Questions{"7X8="});
    store->record(learner, exerciseOn(kDay0.addDays(4), {rightAnswer("7X8=", "56")}));
    EXPECT_EQ(dueOn(30), Questions{});
    store->record(learner, exerciseOn(kDay0.addDays(40), {wrongAnswer("7X8=", "58", "56")}));
    EXPECT_EQ(dueOn(41), Questions{"7X8="});
}

TEST_P(StoreOnBothTest, FactsAndFluencyChecksAreKeptPerLearner) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    store->record(learner,
                  exerciseOn(kDay0, {rightAnswer("7X8=", "56", 1800), wrongAnswer("6X7=", "41", "42", 900)}));
    store->record(learner, exerciseOn(kDay0.addDays(1), {rightAnswer("7X8=", "56", 1500)}));
    // Two facts: 7x8 has two right answers on two different days, which sets rightOnTwoDays, and
    // recent[1] is the later 1500 ms answer. 6x7 has only a wrong answer.
    const auto facts = store->factRecords(learner);
    ASSERT_EQ(facts.size(), 2u);
    for (const FactRecord& record : facts) {
        if (record.fact == BasicFact{DrillOperation::Multiplication, 7, 8}) {
            EXPECT_EQ(record.stats.attempts, 2);
            EXPECT_EQ(record.stats.right, 2);
            EXPECT_TRUE(record.stats.rightOnTwoDays);
            EXPECT_EQ(record.stats.recentCount, 2);
            EXPECT_EQ(record.stats.recent[1].responseMs, 1500);
        } else {
            EXPECT_EQ(record.stats.right, 0);
        }
    }

    FluencyCheckRecord check;
    check.taken = QDateTime(kDay0, QTime(10, 0));
    check.operation = DrillOperation::Addition;
    check.answered = 30;
    check.right = 28;
    check.digitsCorrect = 40;
    // Two checks a day apart are both kept, read back oldest first. The third check is refused
    // because id 4242 has no learner.
    ASSERT_TRUE(store->recordFluencyCheck(learner, check));
    check.taken = check.taken.addDays(1);
    check.digitsCorrect = 44;
    ASSERT_TRUE(store->recordFluencyCheck(learner, check));
    EXPECT_FALSE(store->recordFluencyCheck(4242, check));
    const auto checks = store->fluencyChecks(learner);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].digitsCorrect, 40);
    EXPECT_EQ(checks[1].taken, check.taken);
}

// An exercise that waited (the side file of an earlier run) and was sent before the answer got back is in
// the side file still: sent again, it is written once, and a fresh one beside it once as well.
TEST_P(StoreOnBothTest, AnExerciseSentTwiceIsWrittenOnce) {
    std::int64_t learner = 0;
    {
        // The learner's id is read from a store that is closed again straight away, so the side
        // file written next is found by the store that opens after it.
        auto store = open();
        learner = firstLearner(*store);
    }
    // One side-file entry in the JSON that a store reads back. The uid identifies the exercise;
    // the two uids used here differ only in their last character.
    const auto entry = [&](const char* uid, const char* start) {
        return QJsonObject{
            {QStringLiteral("learner"), QJsonObject{{QStringLiteral("id"), double(learner)},
                                                    {QStringLiteral("name"), QStringLiteral("x")}}},
            {QStringLiteral("mode"), 1},
            {QStringLiteral("kind"), 26},
            {QStringLiteral("limit"), 100},
            {QStringLiteral("date"), QStringLiteral("2024-03-04")},
            {QStringLiteral("startTime"), QString::fromLatin1(start)},
            {QStringLiteral("endTime"), QStringLiteral("10:10:00")},
            {QStringLiteral("answered"), 1},
            {QStringLiteral("items"), QJsonArray{QJsonObject{{QStringLiteral("question"), "1+1="},
                                                             {QStringLiteral("answer"), "2"},
                                                             {QStringLiteral("expected"), "2"},
                                                             {QStringLiteral("right"), true},
                                                             {QStringLiteral("elapsedMs"), 800}}}},
            {QStringLiteral("uid"), QString::fromLatin1(uid)}};
    };
    const auto sideFile = [&](QJsonArray entries) {
        writeFile(waitingPath(), QJsonDocument(QJsonObject{{QStringLiteral("version"), 1},
                                                           {QStringLiteral("exercises"), entries}})
                                     .toJson());
    };
    const char* first = "0b5cf6c4-6a53-4f3e-9a51-3a1d9e1f0001";
    const char* second = "0b5cf6c4-6a53-4f3e-9a51-3a1d9e1f0002";
    // The same uid twice in one file ends as one exercise. The case runs on both drivers, so a
    // file store reads the side file too.
    sideFile({entry(first, "10:00:00"), entry(first, "10:00:00")});
    {
        auto store = open();
        EXPECT_EQ(store->waitingCount(), 0) << store->statusLine().toStdString();
        EXPECT_EQ(store->totals(learner, kDay0).exercises, 1);
    }
    // The first uid again, beside a new one: only the second is added. That gives two Foundation
    // exercises, and weakestKinds counts two kind-26 answers, one for each exercise.
    sideFile({entry(first, "10:00:00"), entry(second, "11:00:00")});
    auto store = open();
    EXPECT_EQ(store->waitingCount(), 0);
    const auto series = store->exerciseSeries(learner, Mode::Foundation);
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[1].start, QTime(11, 0));
    EXPECT_EQ(store->weakestKinds(learner)[0].questions, 2);  // the answers of the first once
    // Once everything in it has been written, the side file is deleted.
    EXPECT_FALSE(QFile::exists(waitingPath()));
}

// A lesson with its answers typed again, and what the lessons remember of each fact: a later lesson's
// change to a fact replaces the fact's row, and the last lessons' new facts come back in order.
TEST_P(StoreOnBothTest, ALessonAndWhatItRemembersAreKept) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    // The kind of reader depends on the driver: a family for the file, a pupil for a pupil's own
    // login.
    EXPECT_EQ(store->reader(), GetParam() == Driver::Sqlite ? ProgressReader::Family : ProgressReader::Pupil);
    const BasicFact sevenEights{DrillOperation::Multiplication, 7, 8};
    const BasicFact twoTwos{DrillOperation::Addition, 2, 2};
    // Days in the lesson records are Julian day numbers, so day0 + 4 is four days after kDay0.
    const int day0 = static_cast<int>(kDay0.toJulianDay());
    const auto lesson = [&](QDate day, LessonKept kept) {
        AnsweredItem typedAgain = rightAnswer("7X8=", "56", 2000);
        typedAgain.retyped = true;
        // Each lesson has three items: the miss of 7X8, the same question typed again (marked
        // retyped), and 2+2. The counts set below are 2 answered and 1 wrong, so the retyped
        // answer is not counted.
        ExerciseOutcome outcome = exerciseOn(
            day, {wrongAnswer("7X8=", "54", "56", 4000), typedAgain, rightAnswer("2+2=", "4", 1500)},
            static_cast<int>(Mode::Lesson), 0);
        outcome.limit = 0;
        outcome.answered = 2;
        outcome.wrong = 1;
        outcome.score = 0;
        outcome.lesson = std::move(kept);
        return outcome;
    };
    // The first lesson keeps 7x8 as not learned and 2+2 as learned, with the numbers 1 and 0. The
    // second lesson changes only 7x8, and has the numbers 2 and 1.
    ASSERT_EQ(store->record(learner, lesson(kDay0, LessonKept{{{sevenEights, false, 0, day0},
                                                                {twoTwos, true, 0, day0 + 1}},
                                                               1, 0})),
              ProgressStore::RecordResult::Stored)
        << store->statusLine().toStdString();
    ASSERT_EQ(store->record(learner, lesson(kDay0.addDays(1), LessonKept{{{sevenEights, true, 1, day0 + 4}}, 2, 1})),
              ProgressStore::RecordResult::Stored)
        << store->statusLine().toStdString();
    store.reset();

    auto reopened = open();
    const LessonMemoryRecords memory = reopened->lessonMemory(learner);
    // One value per lesson, in the order of the lessons: 1, then 2.
    EXPECT_EQ(memory.learnedPerLesson, (std::vector<int>{1, 2}));
    std::map<int, LessonFactRecord> byFact;
    for (const LessonFactRecord& record : memory.facts) byFact[factKey(record.fact)] = record;
    ASSERT_EQ(byFact.size(), 2u);
    // The 7x8 record is the second lesson's, because it replaced the first. The 2+2 record is
    // still the first lesson's, because the second lesson left it alone.
    EXPECT_EQ(byFact[factKey(sevenEights)], (LessonFactRecord{sevenEights, true, 1, day0 + 4}));
    EXPECT_EQ(byFact[factKey(twoTwos)], (LessonFactRecord{twoTwos, true, 0, day0 + 1}));
    EXPECT_EQ(reopened->exerciseSeries(learner, Mode::Lesson).size(), 2u);
    // The answer typed again after the feedback counts for nothing: 7 x 8 was missed on the first day.
    for (const FactRecord& record : reopened->factRecords(learner))
        if (record.fact == sevenEights) {
            // Both lessons missed 7x8 before it was retyped, so no right answer is counted for it
            // on either day.
            EXPECT_EQ(record.stats.right, 0);
        }
}

// Every case runs once for each driver. The SQLite cases run even on a machine where the server
// cannot start; only the PostgreSQL ones skip.
INSTANTIATE_TEST_SUITE_P(Drivers, StoreOnBothTest, ::testing::Values(Driver::Sqlite, Driver::Postgres),
                         driverName);

// ---- what only a server has --------------------------------------------------------------------------

class SchoolStoreTest : public StoreOnBothTest {};

// The columns of a table: name -> (SQLite's type affinity as INTEGER or TEXT, NOT NULL).
using Columns = std::map<QString, std::pair<QString, bool>>;

// The school's layout (school/setup.sql) is the family's (model/progress_schema.cpp) with the school's
// own additions: the same tables, columns, types, NOT NULLs and indexes, and row-level security on each.
TEST_P(SchoolStoreTest, TheSchoolsLayoutIsTheFamilysWithRowLevelSecurity) {
    { ProgressStore made(localPath(), options()); }
    // A throwaway store creates the family's file with its layout; the raw connection then reads
    // that layout straight from SQLite.
    RawConnection file(localPath());
    // Columns that only the school has. They are named as table.column and left out of the
    // server's side before comparing.
    const std::set<QString> schoolOnly = {QStringLiteral("learners.login")};
    // The server's layout must be at the same schema version the program writes into the family's
    // file.
    EXPECT_EQ(server().superuserValue(QStringLiteral("SELECT max(version) FROM schema_version")).toInt(),
              progressSchemaVersion());
    for (const char* table : progressTables()) {
        const QString name = QString::fromLatin1(table);
        Columns inFile;
        for (const QString& row :
             // A primary key's column is NOT NULL on the server whether written so or not; SQLite's
             // INTEGER PRIMARY KEY likewise.
             file.column(QStringLiteral("SELECT name || ':' || type || ':' || (\"notnull\" OR pk > 0) "
                                        "FROM pragma_table_info('%1')")
                             .arg(name))) {
            const QStringList parts = row.split(QLatin1Char(':'));
            inFile[parts[0]] = {parts[1], parts[2] == QStringLiteral("1")};
        }
        // Every column of the table on the server in one string, such as
        // "id:bigint:NO;name:text:YES". A table that is missing gives NULL, which reads as an
        // empty string.
        const QString onServer =
            server()
                .superuserValue(QStringLiteral("SELECT string_agg(column_name || ':' || data_type || ':' || "
                                               "is_nullable, ';') FROM information_schema.columns "
                                               "WHERE table_schema = 'mathdrill' AND table_name = '%1'")
                                    .arg(name))
                .toString();
        ASSERT_FALSE(onServer.isEmpty()) << table << " is missing on the server";
        Columns onServerColumns;
        for (const QString& column : onServer.split(QLatin1Char(';'))) {
            const QStringList parts = column.split(QLatin1Char(':'));
            if (schoolOnly.count(name + QLatin1Char('.') + parts[0])) continue;
            const QString type =
                parts[1] == QStringLiteral("text") ? QStringLiteral("TEXT") : QStringLiteral("INTEGER");
            onServerColumns[parts[0]] = {type, parts[2] == QStringLiteral("NO")};
        }
        // Both maps are keyed by column name, so the order of the columns does not matter; only
        // the names, types and NOT NULLs do.
        EXPECT_EQ(inFile, onServerColumns) << table;
    }
    // The file's own indexes by name. SQLite's automatic ones begin with "sqlite_" and are left
    // out.
    const std::vector<QString> fileIndexes = file.column(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    // The server's indexes without those made for primary keys and unique constraints (the _pkey
    // and _key suffixes) and the two school-only indexes. They are sorted by name to match the
    // file's list.
    QStringList serverIndexes =
        server()
            .superuserValue(QStringLiteral(
                "SELECT string_agg(indexname, ',' ORDER BY indexname) FROM pg_indexes WHERE schemaname = "
                "'mathdrill' AND indexname NOT LIKE '%_pkey' AND indexname NOT LIKE '%_key' "
                "AND indexname NOT IN ('pupils_by_class', 'learners_by_login')"))
            .toString()
            .split(QLatin1Char(','));
    EXPECT_EQ(fileIndexes, std::vector<QString>(serverIndexes.begin(), serverIndexes.end()));
    // No ordinary table in the mathdrill schema may be without row-level security.
    EXPECT_EQ(server()
                  .superuserValue(
                      QStringLiteral("SELECT count(*) FROM pg_class WHERE relnamespace = "
                                     "'mathdrill'::regnamespace AND relkind = 'r' AND NOT relrowsecurity"))
                  .toInt(),
              0);
}

// The server stopped in the middle of a run: the exercise waits in memory and in the side file, and
// arrives once, in order after the one before it, when the server is back.
TEST_P(SchoolStoreTest, AnExerciseWhileTheServerIsAwayArrivesOnceWhenItIsBack) {
    auto store = open();
    ASSERT_TRUE(store->isAvailable()) << store->statusLine().toStdString();
    const std::int64_t learner = firstLearner(*store);
    // The first exercise goes straight in, with the start time that exerciseOn gives (10:00:00,
    // judging by the order checked below).
    ASSERT_EQ(store->record(learner, exerciseOn(kDay0, {rightAnswer("1+1=", "2")})),
              ProgressStore::RecordResult::Stored);

    ASSERT_TRUE(server().cluster->stopForNow());
    ExerciseOutcome during = exerciseOn(kDay0, {wrongAnswer("7X8=", "54", "56")});
    during.startTime = "11:00:00";
    ExerciseOutcome after = exerciseOn(kDay0, {rightAnswer("2+2=", "4")});
    after.startTime = "12:00:00";
    // While the server is away, record returns Queued, not NotKept. The store still counts as
    // available but shows a status line.
    EXPECT_EQ(store->record(learner, during), ProgressStore::RecordResult::Queued);
    EXPECT_TRUE(store->isAvailable());
    EXPECT_EQ(store->waitingCount(), 1);
    EXPECT_FALSE(store->statusLine().isEmpty());
    // Sending the waiting exercises while the server is still down fails and keeps them queued.
    EXPECT_EQ(store->writeWaiting(), ProgressStore::RecordResult::Queued);
    EXPECT_EQ(store->record(learner, after), ProgressStore::RecordResult::Queued);
    // In the side file already: a crash now would lose nothing.
    const QByteArray side = fileBytes(waitingPath());
    EXPECT_TRUE(side.contains("7X8=")) << side.toStdString();
    EXPECT_TRUE(side.contains("2+2=")) << side.toStdString();

    // With the server back, one writeWaiting sends everything queued, clears the status line and
    // deletes the side file. Calling it again with nothing waiting still reports Stored.
    ASSERT_TRUE(server().cluster->startAgain());
    EXPECT_EQ(store->writeWaiting(), ProgressStore::RecordResult::Stored)
        << store->statusLine().toStdString();
    EXPECT_EQ(store->waitingCount(), 0);
    EXPECT_TRUE(store->statusLine().isEmpty()) << store->statusLine().toStdString();
    EXPECT_FALSE(QFile::exists(waitingPath()));
    EXPECT_EQ(store->writeWaiting(), ProgressStore::RecordResult::Stored);

    // The pupil's learner id, as a subquery inside the superuser checks, which see past row-level
    // security.
    const QString mine = QStringLiteral("(SELECT id FROM learners WHERE login = '%1')").arg(login_);
    // Sorted by id, the start times show that the queued exercises reached the server after the
    // first one and in the order they were recorded.
    EXPECT_EQ(
        server()
            .superuserValue(QStringLiteral("SELECT string_agg(start_time, ',' ORDER BY id) FROM exercises "
                                           "WHERE learner = %1")
                                .arg(mine))
            .toString(),
        QStringLiteral("10:00:00,11:00:00,12:00:00"));
    EXPECT_EQ(
        server()
            .superuserValue(
                QStringLiteral("SELECT count(DISTINCT uid) FROM exercises WHERE learner = %1").arg(mine))
            .toInt(),
        3);
    // The 7X8 missed while the server was away is on the server now, so it is due the next day.
    EXPECT_EQ(store->dueMistakes(learner, kDay0.addDays(1), 10).size(), 1u);
}

// The game closed while the server is away: the exercises wait in the side file, and the next start,
// once the server answers, sends them once.
TEST_P(SchoolStoreTest, ExercisesLeftAtClosingArriveWithTheNextStart) {
    std::int64_t learner = 0;
    {
        auto store = open();
        learner = firstLearner(*store);
        ASSERT_TRUE(server().cluster->stopForNow());
        EXPECT_EQ(store->record(learner, exerciseOn(kDay0, {rightAnswer("3+3=", "6")})),
                  ProgressStore::RecordResult::Queued);
        // close returns 1 here, with the one queued exercise still waiting when the store goes.
        EXPECT_EQ(store->close(), 1);
    }
    {
        auto away = open();  // the server still away: nothing can be kept, and the side file stays
        EXPECT_FALSE(away->isAvailable());
        EXPECT_FALSE(away->statusLine().isEmpty());
    }
    // A store that could not reach the server left the side file alone.
    EXPECT_TRUE(QFile::exists(waitingPath()));
    ASSERT_TRUE(server().cluster->startAgain());
    // The first store to open once the server is back sends what the side file held and deletes
    // it.
    auto store = open();
    ASSERT_TRUE(store->isAvailable()) << store->statusLine().toStdString();
    EXPECT_EQ(store->waitingCount(), 0);
    EXPECT_EQ(store->totals(learner, kDay0).exercises, 1);
    EXPECT_FALSE(QFile::exists(waitingPath()));
}

// A login that is not on the roll, and a database of another layout, keep nothing and say why.
TEST_P(SchoolStoreTest, ALoginNotOnTheRollKeepsNothing) {
    // A role in the pupils' group with no learner on the roll: it can log in, but it can read no
    // learner of its own.
    const ProgramRun made =
        server().cluster->psql({QStringLiteral("-q"), QStringLiteral("-d"), kDatabase, QStringLiteral("-c"),
                                QStringLiteral("CREATE ROLE stranger LOGIN IN ROLE mathdrill_pupils")});
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();
    ProgressStore store(server().serverFor(QStringLiteral("stranger")), localPath(), options());
    EXPECT_FALSE(store.isAvailable());
    EXPECT_FALSE(store.statusLine().isEmpty());
    // Such a store refuses to record and returns NotKept rather than queueing.
    EXPECT_EQ(store.record(1, exerciseOn(kDay0, {rightAnswer("1+1=", "2")})),
              ProgressStore::RecordResult::NotKept);
}

// A teacher's login reads the pupils of the classes it teaches, and keeps nothing of a game it plays:
// the server would refuse it, and the store does not try.
TEST_P(SchoolStoreTest, ATeachersLoginReadsTheClassAndKeepsNothing) {
    // The pupil records one exercise before the teacher is added, so the teacher's view has
    // something to read.
    ProgressStore pupil(server().serverFor(login_), localPath(), options());
    const std::int64_t pupilLearner = firstLearner(pupil);
    ASSERT_EQ(pupil.record(pupilLearner, exerciseOn(kDay0, {rightAnswer("1+1=", "2")})),
              ProgressStore::RecordResult::Stored);
    EXPECT_EQ(pupil.reader(), ProgressReader::Pupil);
    const ProgramRun teacher =
        server().cluster->psql({QStringLiteral("-q"), QStringLiteral("-d"), kDatabase, QStringLiteral("-c"),
                                QStringLiteral("CALL mathdrill.add_class('3C', 'mrsgrey')")});
    ASSERT_EQ(teacher.exitCode, 0) << teacher.output.toStdString();
    QTemporaryDir elsewhere;
    // The teacher's store gets a folder of its own, so its local path and side file stay apart
    // from the pupil's.
    ProgressStore store(server().serverFor(QStringLiteral("mrsgrey")),
                        elsewhere.filePath(QStringLiteral("progress.sqlite")), options());
    ASSERT_TRUE(store.isAvailable()) << store.statusLine().toStdString();
    EXPECT_EQ(store.reader(), ProgressReader::Teacher);
    // The teacher's store is available and still shows a status line.
    EXPECT_FALSE(store.statusLine().isEmpty());
    const auto learners = store.learners();
    EXPECT_TRUE(std::any_of(learners.begin(), learners.end(),
                            [&](const Learner& l) { return l.id == pupilLearner; }));
    EXPECT_EQ(store.totals(pupilLearner, kDay0).exercises, 1);
    // A teacher's record is refused at once and nothing is queued; the pupil's own total is still
    // one afterwards.
    EXPECT_EQ(store.record(pupilLearner, exerciseOn(kDay0, {rightAnswer("2+2=", "4")})),
              ProgressStore::RecordResult::NotKept);
    EXPECT_EQ(store.waitingCount(), 0);
    EXPECT_EQ(pupil.totals(pupilLearner, kDay0).exercises, 1);
}

// Thirty pupils, each at a computer of their own (a store and a connection of their own), record at once for
// a minute (MATHDRILL_SCHOOL_LOAD_SECONDS for another time): every exercise is on the server once, nothing
// waits, no store has anything to say, and no transaction was chosen to end a deadlock.
TEST_P(SchoolStoreTest, ThirtyPupilsRecordingAtOnceKeepEveryExerciseOnce) {
    constexpr int kPupils = 30;
    // A run length in seconds, read from the environment variable when it is set; otherwise 60.
    const int seconds = qEnvironmentVariableIsSet("MATHDRILL_SCHOOL_LOAD_SECONDS")
                            ? qEnvironmentVariableIntValue("MATHDRILL_SCHOOL_LOAD_SECONDS")
                            : 60;
    std::vector<QString> logins;
    for (int i = 0; i < kPupils; ++i) {
        logins.push_back(server().addPupil());
        ASSERT_FALSE(logins.back().isEmpty());
    }
    // Each thread writes only its own slot of recorded and problems, and they are read only after
    // every thread has been joined, so no lock is needed.
    std::vector<int> recorded(kPupils, 0);
    std::vector<std::string> problems(kPupils);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::vector<std::thread> computers;
    for (int i = 0; i < kPupils; ++i) {
        computers.emplace_back([&, i] {
            // Thirty connections made at once on a busy machine may take more than libpq's least timeout.
            ProgressStoreOptions patient = options();
            // Only the load case raises the busy timeout; every other case keeps the short one
            // from options().
            patient.busyTimeoutMs = 30000;
            ProgressStore store(server().serverFor(logins[i]), dir_.filePath(logins[i]), patient);
            const std::int64_t learner = firstLearner(store);
            int n = 0;
            while (store.isAvailable() && std::chrono::steady_clock::now() < deadline) {
                // The day moves on every 20 exercises and the start time by one second each. For
                // example, n = 45 gives kDay0 + 2, a start of 08:00:45, and the question "5+3=".
                ExerciseOutcome outcome =
                    exerciseOn(kDay0.addDays(n / 20), {wrongAnswer("7X8=", "54", "56", 2000),
                                                      rightAnswer(std::to_string(n % 10) + "+3=",
                                                                  std::to_string(n % 10 + 3), 900)});
                outcome.startTime = QTime(8, 0).addSecs(n).toString(Qt::ISODate).toStdString();
                // Anything but Stored ends that pupil's run. A queued exercise then shows up in
                // the problem line through the waiting count.
                if (store.record(learner, outcome) != ProgressStore::RecordResult::Stored) break;
                ++n;
            }
            recorded[i] = n;
            // A store that went unavailable, has a status line, or has anything waiting counts as
            // a problem for that pupil.
            if (!store.isAvailable() || !store.statusLine().isEmpty() || store.waitingCount() > 0)
                problems[i] = store.statusLine().toStdString() + " (" +
                              std::to_string(store.waitingCount()) + " waiting)";
        });
    }
    for (std::thread& computer : computers) computer.join();
    for (int i = 0; i < kPupils; ++i) {
        EXPECT_EQ(problems[i], "") << logins[i].toStdString();
        EXPECT_GT(recorded[i], 0) << logins[i].toStdString();
        // Each pupil's count of distinct uids on the server must equal the number of exercises the
        // store reported Stored.
        EXPECT_EQ(server()
                      .superuserValue(QStringLiteral("SELECT count(DISTINCT e.uid) FROM exercises e JOIN learners l "
                                                     "ON l.id = e.learner WHERE l.login = '%1'")
                                          .arg(logins[i]))
                      .toInt(),
                  recorded[i])
            << logins[i].toStdString();
    }
    // Across all exercises, no uid appears more than once.
    EXPECT_EQ(server().superuserValue(QStringLiteral("SELECT count(*) - count(DISTINCT uid) FROM exercises")).toInt(),
              0);
    // The database's own deadlock counter must still read 0 once all thirty pupils have finished.
    EXPECT_EQ(server()
                  .superuserValue(QStringLiteral("SELECT deadlocks FROM pg_stat_database WHERE datname = '%1'")
                                      .arg(kDatabase))
                  .toInt(),
              0);
}

// Only the server driver is used, so on a machine without a server every case of this suite skips.
INSTANTIATE_TEST_SUITE_P(Server, SchoolStoreTest, ::testing::Values(Driver::Postgres), driverName);

}  // namespace
}  // namespace mathdrill::testing
