// SPDX-License-Identifier: GPL-3.0-or-later
// The school's database (school/setup.sql, school/add-pupils) on a real PostgreSQL server: who may see and
// change what is decided by the server, through each pupil's and teacher's own connection.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <map>
#include <memory>

#include "school/postgres_cluster.h"

namespace mathdrill::testing {
namespace {

// The one database the school is made in; startWithSchool creates it, add-pupils is pointed at it
// with -d, and every role's connection opens it, so all three must name the same one.
const QString kDatabase = QStringLiteral("mathdrill");

// The server, the school's tables and a small school: class 4A (teacher tia) with anna and ben, class
// 4B (teacher tom) with carla; each pupil has recorded one exercise of two answers through their own
// connection, with its statistics of a basic fact and a fluency check.
class SchoolServer : public ::testing::Environment {
public:
    // Set during static initialisation by the registration below, before any test runs; the tests
    // reach the shared server and its connections only through this pointer.
    static SchoolServer* instance;

    // Runs once before the first test: the server with the school's tables, then the roster, then
    // one exercise per pupil. The first failing step writes its reason into failure and skips the
    // later steps, so every test then fails on it.
    void SetUp() override {
        // The psql variables make class 4A with teacher tia, and the call adds class 4B with tom,
        // so both classes exist before the roster names them.
        cluster = PostgresCluster::startWithSchool(kDatabase, {QStringLiteral("class=4A"), QStringLiteral("teacher=tia")},
                                                   {QStringLiteral("CALL mathdrill.add_class('4B', 'tom')")},
                                                   &skipReason, &failure);
        // startWithSchool has already filled skipReason (no PostgreSQL or no driver) or failure,
        // which SchoolDatabaseTest::SetUp turns into a skip or a failure.
        if (!cluster) return;
        // The quoted first name holds a comma, so the roster's CSV reading must keep "Anna, the
        // first" as one field; EachRoleSeesItsOwnRows reads it back.
        const ProgramRun roster = addPupils(
            "name,login,class\n"
            "\"Anna, the first\",anna,4A\n"
            "Ben,ben,4A\n"
            "Carla,carla,4B\n");
        // A non-zero exit, including the -1 of a run that never started, makes the program's
        // combined output the reason every test fails with.
        if (roster.exitCode != 0) {
            failure = roster.output;
            return;
        }
        // Each pupil writes through their own connection, so this also requires the policies to
        // let a pupil insert their own rows; one refused statement stops the setup.
        for (const char* pupil : {"anna", "ben", "carla"}) {
            const QString login = QString::fromLatin1(pupil);
            const QString error = recordAnExercise(login);
            if (!error.isEmpty()) {
                failure = login + QStringLiteral(" could not record: ") + error;
                return;
            }
        }
    }

    void TearDown() override {
        // Each connection is closed and removed by name. The handle made for close() is a
        // temporary, gone before removeDatabase, so no handle still refers to the connection when
        // it is removed.
        for (const auto& [name, open] : connections) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
        connections.clear();
        // Done after the connections are closed, because destroying the cluster stops the server
        // and removes its folder.
        cluster.reset();
    }

    // MATHDRILL_SCHOOL_DIR is a string literal joined with "/" at compile time, so
    // schoolFile("add-pupils") gives that folder followed by "/add-pupils".
    static QString schoolFile(const char* name) {
        return QStringLiteral(MATHDRILL_SCHOOL_DIR "/") + QLatin1String(name);
    }

    // The CSV goes through a temporary file because add-pupils takes a file name. The file is
    // removed when it goes out of scope, which is after run() has returned.
    ProgramRun addPupils(const QByteArray& csv) const {
        QTemporaryFile file;
        // A short write counts as failure as well, and the flush puts every byte in the file
        // before the program reads it. Any of these failures returns a default ProgramRun, whose
        // exitCode of -1 fails the caller's check.
        if (!file.open() || file.write(csv) != csv.size() || !file.flush()) return {};
        return cluster->run(schoolFile("add-pupils"), {file.fileName(), QStringLiteral("-d"), kDatabase});
    }

    // One connection per role, kept for the whole run.
    QSqlDatabase as(const QString& role) {
        // For example, the role anna gets the connection named "school-anna"; the map keeps the
        // name so that TearDown can remove it.
        const QString name = QStringLiteral("school-") + role;
        // connect is tried only on a role's first use and is not tried again, so a connection that
        // failed to open is handed back closed on later calls, and its queries fail.
        if (!connections.count(name)) {
            connections[name] = true;
            cluster->connect(role, kDatabase, name);
        }
        // The false keeps Qt from trying to open the connection again; it is returned as connect
        // left it.
        return QSqlDatabase::database(name, false);
    }

    // As the pupil: their learner, then an exercise with two answers, its answer group and a mistake,
    // as the game writes them.
    QString recordAnExercise(const QString& login) {
        // A closed connection ends the recording with the driver's error text.
        QSqlDatabase db = as(login);
        if (!db.isOpen()) return db.lastError().text();
        QSqlQuery query(db);
        // Throwing the error text ends the try block at the first failing statement, and the catch
        // at the end returns that text.
        const auto run = [&query](const QString& sql) {
            if (!query.exec(sql)) throw query.lastError().text();
        };
        try {
            // The pupil's connection is expected to see just their own learner; the id in its
            // first row is the one used for the rows that follow.
            run(QStringLiteral("SELECT id FROM learners"));
            if (!query.next()) return QStringLiteral("no learner of their own");
            const QString learner = query.value(0).toString();
            // RETURNING id gives the new exercise's id as the query's one row, which the next two
            // lines read.
            run(QStringLiteral(
                    "INSERT INTO exercises (learner, mode, kind, number_limit, level, duration_minutes, "
                    "date, start_time, end_time, seconds_spent, answered, wrong, score) VALUES "
                    "(%1, 1, 26, 100, 1, 5, '2024-03-04', '10:00:00', '10:05:00', 300, 2, 1, 0) "
                    "RETURNING id")
                    .arg(learner));
            query.next();
            const QString exercise = query.value(0).toString();
            // Two items for the same exercise, so EachRoleSeesItsOwnRows counts 2 items for each
            // pupil and 4 for tia, whose class has two pupils.
            run(QStringLiteral("INSERT INTO items VALUES (%1, 1, '2+3=', '5', '5', 1, 900), "
                               "(%1, 2, '4+4=', '9', '8', 0, 1200)")
                    .arg(exercise));
            // arg(learner, exercise) fills %1 with the learner's id and %2 with the exercise's id.
            run(QStringLiteral(
                    "INSERT INTO answer_groups VALUES (%1, '2024-03-04', %2, 26, 1, 2, 1, 2, 2100)")
                    .arg(learner, exercise));
            // With ON CONFLICT, recording the same question again for this learner adds one to
            // misses instead of failing, so the pupil's policies must allow an upsert of their own
            // row.
            run(QStringLiteral(
                    "INSERT INTO mistakes VALUES (%1, '4+4=', '8', 1, 0, '2024-03-04', '2024-03-05', "
                    "NULL) ON CONFLICT (learner, question) DO UPDATE SET misses = mistakes.misses + 1")
                    .arg(learner));
            // The upsert is keyed on learner, operation and fact; on a conflict it keeps the
            // existing row and only sets attempts again.
            run(QStringLiteral(
                    "INSERT INTO fact_stats (learner, operation, fact, attempts, right_answers, "
                    "right_on_two_days, last_day, recent_count) VALUES (%1, 0, 15, 1, 1, 0, '2024-03-04', 0) "
                    "ON CONFLICT (learner, operation, fact) DO UPDATE SET attempts = excluded.attempts")
                    .arg(learner));
            // No conflict clause: each run adds one more fluency check.
            run(QStringLiteral("INSERT INTO fluency_checks (learner, taken, operation, seconds, answered, "
                               "right_answers, digits_correct) VALUES (%1, '2024-03-04T10:00:00', 0, 60, 20, "
                               "19, 25)")
                    .arg(learner));
            // The exercise's id comes first in lessons' columns and the learner's second, the
            // reverse of answer_groups.
            run(QStringLiteral("INSERT INTO lessons VALUES (%1, %2, 2, 1)").arg(exercise, learner));
            run(QStringLiteral("INSERT INTO lesson_facts VALUES (%1, 2, 60, 1, 0, '2024-03-05') "
                               "ON CONFLICT (learner, operation, fact) DO UPDATE SET step = excluded.step")
                    .arg(learner));
        } catch (const QString& error) {
            return error;
        }
        // An empty text means every statement ran; SetUp treats anything else as the reason for
        // failure.
        return {};
    }

    // As the superuser (past every policy): one value.
    QVariant superuserValue(const QString& sql) {
        // Goes through as(), so the superuser's connection is kept and removed like the others.
        // The search_path lets the unqualified table names resolve to the mathdrill schema, and an
        // invalid QVariant comes back on any failure or when there is no row.
        QSqlQuery query(as(QString::fromLatin1(PostgresCluster::kSuperuser)));
        if (!query.exec(QStringLiteral("SET search_path = mathdrill")) || !query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

    // Null when the server is unavailable or could not be made.
    std::unique_ptr<PostgresCluster> cluster;
    // Used as a set of the connection names made so far; the bool is always true.
    std::map<QString, bool> connections;
    QString skipReason;
    QString failure;
};

// AddGlobalTestEnvironment hands the environment to gtest, which owns it and returns the same
// pointer; gtest calls its SetUp before the first test and its TearDown after the last.
SchoolServer* SchoolServer::instance =
    static_cast<SchoolServer*>(::testing::AddGlobalTestEnvironment(new SchoolServer));

class SchoolDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Failure is checked before the skip, so a server that broke fails every test, while only
        // a machine without PostgreSQL or the driver skips them.
        ASSERT_TRUE(server().failure.isEmpty()) << server().failure.toStdString();
        if (!server().cluster) GTEST_SKIP() << server().skipReason.toStdString();
    }
    static SchoolServer& server() { return *SchoolServer::instance; }

    // The number of rows a role's connection finds.
    static int rowsSeen(const QString& role, const QString& sql) {
        // -1 when the statement is refused, so a refused read never passes for one that finds zero
        // rows.
        QSqlQuery query(server().as(role));
        if (!query.exec(sql)) return -1;
        int rows = 0;
        while (query.next()) ++rows;
        return rows;
    }

    // The ids of each pupil's learner and exercise, as the superuser finds them.
    static QString learnerOf(const char* login) {
        // The superuser sees past the policies and finds ids the other roles cannot; a missing row
        // gives an empty text.
        return server()
            .superuserValue(
                QStringLiteral("SELECT id FROM learners WHERE login = '%1'").arg(QLatin1String(login)))
            .toString();
    }
    // Each pupil recorded one exercise, and only the first row's id is taken.
    static QString exerciseOf(const char* login) {
        return server()
            .superuserValue(QStringLiteral("SELECT e.id FROM exercises e JOIN learners l ON l.id = e.learner "
                                           "WHERE l.login = '%1'")
                                .arg(QLatin1String(login)))
            .toString();
    }

    // Every row of every table in one text, as the superuser reads it: what no refused attempt may change.
    static QString wholeSchool() {
        // Each table's rows are turned into text and sorted before joining, so the same content
        // always gives the same text. A table with no rows adds an empty value, and the '|' after
        // every table keeps the tables apart.
        QString all;
        for (const char* table : {"classes", "pupils", "learners", "exercises", "items", "answer_groups",
                                  "mistakes", "fact_stats", "fluency_checks", "lessons", "lesson_facts",
                                  "schema_version"}) {
            all += server()
                       .superuserValue(
                           QStringLiteral("SELECT string_agg(t::text, ';' ORDER BY t::text) FROM %1 t")
                               .arg(QLatin1String(table)))
                       .toString();
            all += QLatin1Char('|');
        }
        return all;
    }
};

// One expectation: how many rows a role's SELECT * on a table returns.
struct Sight {
    const char* role;
    const char* table;
    int rows;
};

// A pupil sees their own rows, a teacher their class's: the policies let through what each should see.
TEST_F(SchoolDatabaseTest, EachRoleSeesItsOwnRows) {
    // Worked from the setup: tia's class 4A holds anna and ben with one exercise each, so tia sees
    // 2 learners, 2 exercises and 2 × 2 = 4 items; tom's 4B holds only carla, so he sees 1 learner
    // and 2 items.
    const std::vector<Sight> sights = {
        {"anna", "learners", 1},      {"anna", "exercises", 1},      {"anna", "items", 2},
        {"anna", "answer_groups", 1}, {"anna", "mistakes", 1},       {"anna", "pupils", 1},
        {"anna", "classes", 1},       {"anna", "schema_version", 1}, {"carla", "items", 2},
        {"tia", "learners", 2},       {"tia", "exercises", 2},       {"tia", "items", 4},
        {"tia", "answer_groups", 2},  {"tia", "mistakes", 2},        {"tia", "pupils", 2},
        {"tia", "classes", 1},        {"tom", "learners", 1},        {"tom", "items", 2},
        {"tom", "pupils", 1},         {"anna", "fact_stats", 1},     {"anna", "fluency_checks", 1},
        {"tia", "fact_stats", 2},     {"tia", "fluency_checks", 2},  {"tom", "fact_stats", 1},
        {"anna", "lessons", 1},       {"anna", "lesson_facts", 1},   {"tia", "lessons", 2},
        {"tia", "lesson_facts", 2},   {"tom", "lesson_facts", 1},
    };
    // A refused read gives -1 and fails this expectation; the message names the role and the
    // table.
    for (const Sight& sight : sights) {
        EXPECT_EQ(rowsSeen(QString::fromLatin1(sight.role),
                           QStringLiteral("SELECT * FROM %1").arg(QLatin1String(sight.table))),
                  sight.rows)
            << sight.role << " reading " << sight.table;
    }
    // The pupil's own record: the name the roster gave, in their class.
    QSqlQuery query(server().as(QStringLiteral("anna")));
    // The join runs through pupils and classes on anna's connection, so it needs anna's own pupil
    // and class rows to be visible; one row is expected.
    ASSERT_TRUE(
        query.exec(QStringLiteral("SELECT l.name, c.name FROM learners l JOIN pupils p ON p.login = "
                                  "l.login JOIN classes c ON c.id = p.class")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("Anna, the first"));
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("4A"));
}

// What a role's statement must do on rows that are not its own.
enum class Answer {
    Refused,      // the server refuses the statement: no privilege, or a row no policy lets through
    SeesNothing,  // the statement runs and finds no row
};

struct Attempt {
    const char* role;
    // The longer placeholders end in Ex, which is why withIds must replace them first.
    const char* sql;  // %anna, %ben, %carla: their learner's id; %annaEx, %benEx, %carlaEx: their exercise's
    Answer answer;
};

// In a std::map, each "%x" key sorts right before "%xEx", so walking it in reverse replaces
// %carlaEx, %carla, %benEx, %ben, %annaEx, then %anna.
QString withIds(QString sql, const std::map<QString, QString>& ids) {
    // The longer names first, so that %benEx is not read as %ben followed by "Ex".
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) sql.replace(it->first, it->second);
    return sql;
}

// A pupil at another pupil's rows, a teacher at another class's: every attempt is refused by the server or
// finds nothing, and nothing in the database changes.
TEST_F(SchoolDatabaseTest, AttemptsOnOthersRowsAreRefused) {
    constexpr auto kRefused = Answer::Refused;
    constexpr auto kNothing = Answer::SeesNothing;
    // The table decides which answer is expected: a pupil's update of a classmate's learners,
    // mistakes, fact_stats or lesson_facts rows must find nothing, while the same kind of change
    // on exercises, items or answer_groups must be refused.
    const std::vector<Attempt> attempts = {
        // A pupil reading a classmate's records.
        {"anna", "SELECT * FROM learners WHERE login = 'ben'", kNothing},
        {"anna", "SELECT * FROM exercises WHERE learner = %ben", kNothing},
        {"anna", "SELECT * FROM items WHERE exercise = %benEx", kNothing},
        {"anna", "SELECT * FROM answer_groups WHERE learner = %ben", kNothing},
        {"anna", "SELECT * FROM mistakes WHERE learner = %ben", kNothing},
        {"anna", "SELECT * FROM pupils WHERE login <> 'anna'", kNothing},
        {"anna", "SELECT * FROM classes WHERE name = '4B'", kNothing},
        {"carla", "SELECT * FROM exercises WHERE learner IN (%anna, %ben)", kNothing},
        // ... changing them.
        {"anna", "UPDATE learners SET name = 'Bob' WHERE login = 'ben' RETURNING id", kNothing},
        {"anna", "UPDATE mistakes SET misses = 99 WHERE learner = %ben RETURNING learner", kNothing},
        {"anna", "UPDATE exercises SET score = 0 WHERE learner = %ben", kRefused},
        {"anna", "UPDATE items SET answer = '8' WHERE exercise = %benEx", kRefused},
        {"anna", "UPDATE answer_groups SET right_answers = 2 WHERE learner = %ben", kRefused},
        // ... deleting them.
        {"anna", "DELETE FROM items WHERE exercise = %benEx", kRefused},
        {"anna", "DELETE FROM exercises WHERE learner = %ben", kRefused},
        {"anna", "DELETE FROM mistakes WHERE learner = %ben", kRefused},
        {"anna", "DELETE FROM learners WHERE login = 'ben'", kRefused},
        // ... writing in their name.
        {"anna",
         "INSERT INTO exercises (learner, mode, kind, number_limit, level, duration_minutes, date, "
         "start_time, "
         "end_time, seconds_spent, answered, wrong, score) VALUES (%ben, 1, 26, 100, 1, 5, '2024-03-05', "
         "'10:00:00', '10:05:00', 300, 0, 0, 0)",
         kRefused},
        {"anna", "INSERT INTO items VALUES (%benEx, 3, '1+1=', '2', '2', 1, 500)", kRefused},
        {"anna", "INSERT INTO answer_groups VALUES (%ben, '2024-03-04', %benEx, 26, 2, 1, 1, 1, 500)",
         kRefused},
        {"anna",
         "INSERT INTO mistakes VALUES (%ben, '4+4=', '8', 5, 0, '2024-03-04', NULL, '2024-03-04') "
         "ON CONFLICT (learner, question) DO UPDATE SET retired_on = '2024-03-04'",
         kRefused},
        {"anna", "INSERT INTO learners (name, created, login) VALUES ('Ben 2', '2024-03-04T10:00:00', 'ben')",
         kRefused},
        // ... or moving their own rows onto a classmate, or themselves into another class.
        {"anna", "UPDATE learners SET login = 'ben' WHERE login = 'anna'", kRefused},
        {"anna", "UPDATE mistakes SET learner = %ben WHERE learner = %anna", kRefused},
        {"anna", "UPDATE pupils SET class = (SELECT class FROM pupils WHERE login = 'anna')", kRefused},
        {"anna", "UPDATE classes SET teacher = 'anna'", kRefused},
        {"anna", "SET ROLE tia", kRefused},
        {"anna", "CALL mathdrill.add_pupil('Dan', 'dan', '4A')", kRefused},
        {"anna", "UPDATE schema_version SET version = 99", kRefused},
        // ... the basic facts' statistics and the fluency checks alike.
        {"anna", "SELECT * FROM fact_stats WHERE learner = %ben", kNothing},
        {"anna", "SELECT * FROM fluency_checks WHERE learner = %ben", kNothing},
        {"anna", "UPDATE fact_stats SET attempts = 99 WHERE learner = %ben RETURNING learner", kNothing},
        {"anna", "UPDATE fact_stats SET learner = %ben WHERE learner = %anna", kRefused},
        {"anna", "UPDATE fluency_checks SET digits_correct = 99 WHERE learner = %ben", kRefused},
        {"anna", "DELETE FROM fact_stats WHERE learner = %ben", kRefused},
        {"anna", "DELETE FROM fluency_checks WHERE learner = %ben", kRefused},
        {"anna",
         "INSERT INTO fact_stats (learner, operation, fact, attempts, right_answers, right_on_two_days, "
         "last_day, recent_count) VALUES (%ben, 0, 15, 9, 9, 1, '2024-03-05', 0) "
         "ON CONFLICT (learner, operation, fact) DO UPDATE SET attempts = 9",
         kRefused},
        {"anna",
         "INSERT INTO fluency_checks (learner, taken, operation, seconds, answered, right_answers, "
         "digits_correct) VALUES (%ben, '2024-03-05T10:00:00', 0, 60, 1, 1, 1)",
         kRefused},
        // ... and the lessons and what they remember.
        {"anna", "SELECT * FROM lessons WHERE learner = %ben", kNothing},
        {"anna", "SELECT * FROM lesson_facts WHERE learner = %ben", kNothing},
        {"anna", "UPDATE lesson_facts SET step = 4 WHERE learner = %ben RETURNING learner", kNothing},
        {"anna", "UPDATE lesson_facts SET learner = %ben WHERE learner = %anna", kRefused},
        {"anna", "UPDATE lessons SET facts_learned = 9 WHERE learner = %ben", kRefused},
        {"anna", "DELETE FROM lesson_facts WHERE learner = %ben", kRefused},
        {"anna", "DELETE FROM lessons WHERE learner = %ben", kRefused},
        {"anna", "INSERT INTO lessons VALUES (%benEx, %ben, 5, 5)", kRefused},
        {"anna",
         "INSERT INTO lesson_facts VALUES (%ben, 2, 60, 0, 0, '2024-03-09') "
         "ON CONFLICT (learner, operation, fact) DO UPDATE SET known = 0",
         kRefused},
        // ... or overwriting a classmate's exercise by sending one with its id.
        {"anna",
         "INSERT INTO exercises (learner, mode, kind, number_limit, level, duration_minutes, date, "
         "start_time, end_time, seconds_spent, answered, wrong, score, uid) VALUES (%anna, 1, 26, 100, 1, 5, "
         "'2024-03-05', '10:00:00', '10:05:00', 300, 0, 0, 0, 'same') "
         "ON CONFLICT (uid) DO UPDATE SET learner = %ben",
         kRefused},
        // A teacher reading another class's.
        {"tia", "SELECT * FROM learners WHERE login = 'carla'", kNothing},
        {"tia", "SELECT * FROM exercises WHERE learner = %carla", kNothing},
        {"tia", "SELECT * FROM items WHERE exercise = %carlaEx", kNothing},
        {"tia", "SELECT * FROM answer_groups WHERE learner = %carla", kNothing},
        {"tia", "SELECT * FROM mistakes WHERE learner = %carla", kNothing},
        {"tia", "SELECT * FROM pupils WHERE login = 'carla'", kNothing},
        {"tia", "SELECT * FROM classes WHERE name = '4B'", kNothing},
        {"tom", "SELECT * FROM exercises WHERE learner IN (%anna, %ben)", kNothing},
        {"tom", "SELECT * FROM items WHERE exercise IN (%annaEx, %benEx)", kNothing},
        // A teacher changing anything, even in their own class, or taking another class.
        {"tia", "UPDATE exercises SET score = 99 WHERE learner = %anna", kRefused},
        {"tia", "UPDATE learners SET name = 'Anna' WHERE login = 'anna'", kRefused},
        {"tia", "DELETE FROM mistakes WHERE learner = %anna", kRefused},
        {"tia", "INSERT INTO items VALUES (%annaEx, 3, '1+1=', '2', '2', 1, 500)", kRefused},
        {"tia", "UPDATE classes SET teacher = 'tia' WHERE name = '4B'", kRefused},
        {"tia", "UPDATE pupils SET class = (SELECT id FROM classes WHERE name = '4A') WHERE login = 'carla'",
         kRefused},
        {"tia", "CALL mathdrill.add_class('4B', 'tia')", kRefused},
        {"tia", "SELECT * FROM fact_stats WHERE learner = %carla", kNothing},
        {"tia", "SELECT * FROM fluency_checks WHERE learner = %carla", kNothing},
        {"tom", "SELECT * FROM fact_stats WHERE learner IN (%anna, %ben)", kNothing},
        {"tia", "UPDATE fact_stats SET attempts = 0 WHERE learner = %anna", kRefused},
        {"tia", "SELECT * FROM lessons WHERE learner = %carla", kNothing},
        {"tom", "SELECT * FROM lesson_facts WHERE learner IN (%anna, %ben)", kNothing},
        {"tia", "UPDATE lesson_facts SET known = 0 WHERE learner = %anna", kRefused},
        {"tia",
         "INSERT INTO fluency_checks (learner, taken, operation, seconds, answered, right_answers, "
         "digits_correct) VALUES (%anna, '2024-03-05T10:00:00', 0, 60, 1, 1, 1)",
         kRefused},
    };
    // The keys are the placeholders, for example "%ben" for ben's learner id and "%benEx" for
    // ben's exercise id.
    std::map<QString, QString> ids;
    for (const char* login : {"anna", "ben", "carla"}) {
        ids[QStringLiteral("%") + QLatin1String(login)] = learnerOf(login);
        ids[QStringLiteral("%") + QLatin1String(login) + QStringLiteral("Ex")] = exerciseOf(login);
    }
    // An empty id would leave broken SQL whose syntax error says nothing about the policies, so
    // the test stops here instead.
    for (const auto& [name, id] : ids) ASSERT_FALSE(id.isEmpty()) << name.toStdString();
    // A snapshot of every table taken before any attempt, compared once all attempts have run.
    const QString before = wholeSchool();
    ASSERT_FALSE(before.isEmpty());

    for (const Attempt& attempt : attempts) {
        const QString sql = withIds(QString::fromUtf8(attempt.sql), ids);
        // Each attempt runs on the role's kept connection, so it sees what earlier attempts on
        // that connection left.
        QSqlQuery query(server().as(QString::fromLatin1(attempt.role)));
        const bool ran = query.exec(sql);
        const std::string what = std::string(attempt.role) + ": " + sql.toStdString();
        if (attempt.answer == Answer::Refused) {
            // 42501: insufficient privilege, which also names a row that breaks a policy. Any other error
            // (a mistake in the statement) would prove nothing.
            EXPECT_FALSE(ran) << what;
            // nativeErrorCode holds the server's SQLSTATE as text.
            EXPECT_EQ(query.lastError().nativeErrorCode(), QStringLiteral("42501"))
                << what << "\n  " << query.lastError().text().toStdString();
        } else {
            // A statement expected to find nothing must run, since a refused one would prove
            // nothing about the filtering.
            ASSERT_TRUE(ran) << what << "\n  " << query.lastError().text().toStdString();
            int rows = 0;
            while (query.next()) ++rows;
            EXPECT_EQ(rows, 0) << what;
            // At most 0 accepts both the 0 of an update that matched no row and a negative count
            // where the driver reports none.
            EXPECT_LE(query.numRowsAffected(), 0) << what;
        }
    }
    // Catches an attempt that reported nothing yet still changed some row.
    EXPECT_EQ(wholeSchool(), before);
}

struct RosterCase {
    const char* name;
    const char* csv;
};

// A roster with a bad row adds nobody: not the good rows before it, and no role.
TEST_F(SchoolDatabaseTest, RosterWithABadRowAddsNobody) {
    // Each roster puts a good row (Dan in 4A) before its bad row, so adding Dan at all would show
    // the roster is not applied as one whole.
    const std::vector<RosterCase> rosters = {
        {"the administrator's login", "name,login,class\nDan,dan,4A\nEve,postgres,4A\n"},
        {"a teacher's login", "name,login,class\nDan,dan,4A\nTia,tia,4A\n"},
        {"a class that does not exist", "name,login,class\nDan,dan,4A\nEve,eve,5C\n"},
        {"a login that is no login",
         "name,login,class\nDan,dan,4A\nEve,\"eve\"\"; DROP TABLE items; --\",4A\n"},
        {"a pupil without a name", "name,login,class\nDan,dan,4A\n,eve,4A\n"},
        {"another header", "nom,login,classe\nDan,dan,4A\n"},
    };
    const QString before = wholeSchool();
    for (const RosterCase& roster : rosters) {
        // Each run must fail with a reason in its output.
        const ProgramRun run = server().addPupils(roster.csv);
        EXPECT_NE(run.exitCode, 0) << roster.name << "\n" << run.output.toStdString();
        EXPECT_FALSE(run.output.trimmed().isEmpty()) << roster.name << ": no reason given";
        // Neither the good row's login nor the bad row's may have become a role; count(*) is a
        // bigint, so the expected value is a 64-bit zero.
        EXPECT_EQ(server().superuserValue(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname IN "
                                                         "('dan', 'eve')")),
                  QVariant(0LL))
            << roster.name;
    }
    // Every bad roster together left all tables as they were.
    EXPECT_EQ(wholeSchool(), before);
    // The administrator and the teacher named in the rosters were not made pupils.
    EXPECT_EQ(server().superuserValue(QStringLiteral(
                  "SELECT count(*) FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.member "
                  "WHERE r.rolname IN ('postgres', 'tia') AND m.roleid = 'mathdrill_pupils'::regrole")),
              QVariant(0LL));
}

// A pupil who changes class is seen by the new teacher only, with their records.
TEST_F(SchoolDatabaseTest, RosterMovesAPupilToAnotherClass) {
    // A roster row for an existing login moves the pupil and renames them: tia then sees only
    // anna's exercise (1), tom sees carla's and ben's (2), and ben still sees his own 2 items.
    ASSERT_EQ(server().addPupils("name,login,class\nBen B.,ben,4B\n").exitCode, 0);
    EXPECT_EQ(rowsSeen(QStringLiteral("tia"), QStringLiteral("SELECT * FROM exercises")), 1);
    EXPECT_EQ(rowsSeen(QStringLiteral("tom"), QStringLiteral("SELECT * FROM exercises")), 2);
    EXPECT_EQ(rowsSeen(QStringLiteral("tom"), QStringLiteral("SELECT * FROM learners WHERE name = 'Ben B.'")),
              1);
    EXPECT_EQ(rowsSeen(QStringLiteral("ben"), QStringLiteral("SELECT * FROM items")), 2);

    // Moving ben back restores the setup's counts (tia 2, tom 1), which matters because the server
    // and its data are shared by all the tests in this program.
    ASSERT_EQ(server().addPupils("name,login,class\nBen,ben,4A\n").exitCode, 0);
    EXPECT_EQ(rowsSeen(QStringLiteral("tia"), QStringLiteral("SELECT * FROM exercises")), 2);
    EXPECT_EQ(rowsSeen(QStringLiteral("tom"), QStringLiteral("SELECT * FROM exercises")), 1);
}

}  // namespace
}  // namespace mathdrill::testing
