// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store behind ProgressStore, on a family's SQLite file or a school's PostgreSQL server (the same
// statements; what differs is in progress_store_dialect.h), shared by the files that make it up, one
// concern each:
//   progress_store_sqlite.cpp   the store's own calls: its file path, status, writing what waits, closing;
//                               the ProgressStore constructors that open a file directly
//   progress_store_server.cpp   opening on a school's server, and finding it again after it went away
//   store_module.cpp            the module mathdrill-store's entry point, which makes one for the game
//   progress_store_sql.cpp      statements and their failures, days and clocks as the file keeps them
//   progress_store_open.cpp     opening and recovery: looking into a file, setting a damaged one aside,
//                               following a file that another copy of the game replaced
//   progress_store_schema.cpp   bringing a file's layout up to date
//   progress_store_learners.cpp the learners: reading, adding, renaming, taking them over into a fresh file
//   progress_store_record.cpp   writing exercises, their answers and the mistake schedule
//   progress_store_waiting.cpp  the side file of exercises waiting for the next start
//   progress_store_facts.cpp    each basic fact's statistics, kept with every exercise, and the
//                               fluency checks
//   progress_store_lessons.cpp  the lessons of Learn my facts and what their memory keeps
//   progress_store_queries.cpp  the series of results, the weak spots, the totals, the mistakes due
//   progress_store_csv.cpp      the CSV export
//   progress_export_rows.cpp    the export for a parent, read through a connection of its own
// They need Qt SQL and SQLite (and Qt's PostgreSQL driver at run time, on a school's computers): they make
// the library mathdrill_store and the module, never the game.
// Not a header for anything but these files.

#include <sys/types.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/progress_schedule.h"
#include "model/progress_store.h"
#include "model/progress_store_backend.h"
#include "model/progress_store_dialect.h"
#include "model/school_server.h"

namespace mathdrill {

namespace progress_db {

// SQLite's primary result codes that the store tells apart (the driver reports extended codes).
enum SqliteCode : int {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kFull = 13,
    kNotADatabase = 26,
};

struct SqlFailure {
    QSqlError error;
    bool onServer = false;  // PostgreSQL's: the native code is a SQLSTATE
    // SQLite's primary result code; -1 for a server's failure.
    int code() const {
        if (onServer) return -1;
        bool ok = false;
        const int native = error.nativeErrorCode().toInt(&ok);
        return ok ? (native & 0xFF) : -1;
    }
    bool isDamage() const { return code() == kCorrupt || code() == kNotADatabase; }
    // The server does not answer: the connection failed or was closed (SQLSTATE class 08, the server
    // shutting down, 57P01 to 57P03), or the driver lost it without a SQLSTATE.
    bool serverGone() const {
        if (!onServer) return false;
        const QString state = error.nativeErrorCode();
        return state.isEmpty() || state.startsWith(QLatin1String("08")) ||
               state.startsWith(QLatin1String("57P")) || error.type() == QSqlError::ConnectionError;
    }
};

// Each throws SqlFailure when the database refuses; the driver tells whose failure it is.
[[noreturn]] void fail(const QSqlError& error, const QSqlDriver* driver = nullptr);
void run(QSqlQuery& query);
QSqlQuery prepare(const QSqlDatabase& db, const QString& sql);
// A statement with no parameters and no rows (pragmas, BEGIN, COMMIT, the schema).
void execute(const QSqlDatabase& db, const QString& sql);
// The first column of the first row; nothing when there is no row.
QVariant scalar(const QSqlDatabase& db, const QString& sql);

// A line for the window, translatable.
QString say(const char* line);

// Text to bind: never SQL NULL, which an empty QString would be.
QString text(const QString& value);
QString text(const std::string& value);

// Days as "yyyy-MM-dd" and clocks as "hh:mm:ss"; an invalid date or time for anything else.
QString dayText(QDate day);
QDate dayFrom(QStringView text);
QDate dayFromValue(const QVariant& value);
QTime clockFrom(QStringView text);

// Which file stands at a path: another copy of the game may have moved ours aside and started a new one.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityAt(const QString& path);

// The basic fact kept as its operation and its place in the operation's grid; nothing for numbers that
// name none.
std::optional<BasicFact> storedFact(int operation, int index);

}  // namespace progress_db

class SqliteProgressStore final : public ProgressStoreBackend {
public:
    SqliteProgressStore(const QString& filePath, ProgressStoreOptions options);
    // The store of a school's server; exercises that wait for it are kept beside localPath
    // (localPath.waiting).
    SqliteProgressStore(const SchoolServer& server, const QString& localPath, ProgressStoreOptions options);
    ~SqliteProgressStore() override;

    bool isAvailable() const override;
    ProgressReader reader() const override;
    QString statusLine() const override;
    QString filePath() const override;
    QString setAsidePath() const override;
    QString waitingFilePath() const override;
    void setFileReplacedHandler(std::function<void()> handler) override;

    std::vector<Learner> learners() const override;
    std::optional<std::int64_t> addLearner(const QString& name, const QString& colour) override;
    bool renameLearner(std::int64_t learnerId, const QString& name) override;

    RecordResult record(std::int64_t learnerId, const ExerciseOutcome& outcome) override;
    RecordResult recordAll(std::int64_t learnerId, std::span<const ExerciseOutcome> outcomes) override;
    int waitingCount() const override;
    RecordResult writeWaiting() override;
    int close() override;

    std::vector<ExercisePoint> exerciseSeries(std::int64_t learnerId, Mode mode, QDate from,
                                              QDate to) const override;
    std::vector<WeakSpot> weakestKinds(std::int64_t learnerId, QDate from) const override;
    std::vector<WeakSpot> weakestRanges(std::int64_t learnerId, QDate from) const override;
    ProgressTotals totals(std::int64_t learnerId, QDate today) const override;
    std::optional<QByteArray> exportCsv(std::int64_t learnerId) const override;
    ProgressCsvWriter csvWriter() const override;

    std::vector<DueMistake> dueMistakes(std::int64_t learnerId, QDate today, int max) const override;

    std::vector<FactRecord> factRecords(std::int64_t learnerId) const override;
    bool recordFluencyCheck(std::int64_t learnerId, const FluencyCheckRecord& check) override;
    std::vector<FluencyCheckRecord> fluencyChecks(std::int64_t learnerId) const override;
    LessonMemoryRecords lessonMemory(std::int64_t learnerId) const override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

struct SqliteProgressStore::Impl {
    using SqlFailure = progress_db::SqlFailure;
    using FileIdentity = progress_db::FileIdentity;

    enum class Status { Fine, SetAside, Waiting, Unavailable, ReadFailed };

    QString path;  // the file; on a server, the local name beside which exercises wait
    ProgressStoreOptions options;
    const StoreDialect* dialect = &kSqliteDialect;
    std::optional<SchoolServer> server;
    bool teacher = false;     // on a server: the login teaches a class, and reads it without writing
    bool serverLost = false;  // on a server: it stopped answering; exercises wait until it answers again
    QElapsedTimer sinceServerLost;  // asked again no sooner than options.serverRetryMs after the last try
    QString connection;
    QSqlDatabase db;
    bool available = false;
    Status status = Status::Fine;
    QString statusLine;
    QString asidePath;
    struct Waiting {
        Learner learner;  // as the file had them, so that a fresh file can take the learner over
        ExerciseOutcome outcome;
        QString uid;  // the exercise's own id: written once, however often it is sent
    };
    std::vector<Waiting> waiting;
    // The file's learners as last read: a fresh file started after damage takes them over.
    std::vector<Learner> knownLearners;
    // The file the connection writes, as it was when opened.
    std::optional<FileIdentity> openedFile;
    std::function<void()> onReplaced;

    // Statements of record(), prepared once per connection.
    std::optional<QSqlQuery> insertExercise;
    std::map<int, QSqlQuery> insertItems;  // by the number of answers a statement writes
    std::optional<QSqlQuery> insertGroup;
    std::optional<QSqlQuery> findMistake;
    std::optional<QSqlQuery> saveMistake;
    std::optional<QSqlQuery> findFact;
    std::optional<QSqlQuery> saveFact;
    std::optional<QSqlQuery> saveLesson;
    std::optional<QSqlQuery> saveLessonFact;

    Impl(QString filePath, ProgressStoreOptions opts, const StoreDialect& sql = kSqliteDialect);
    ~Impl() { close(); }

    QDateTime now() const { return options.now ? options.now() : QDateTime::currentDateTime(); }

    void setStatus(Status kind, const QString& line) {
        status = kind;
        statusLine = line;
    }

    void unavailable(const QString& line) {
        available = false;
        setStatus(Status::Unavailable, line);
    }

    QString fileName() const { return QFileInfo(path).fileName(); }

    void fileReplaced() {
        if (onReplaced) onReplaced();
    }

    // ---- opening and recovery (progress_store_open.cpp) ------------------------------------------------
    enum class Probe { Usable, Damaged, Refused };

    void closeConnection();
    void keepLogOnClosing();
    bool ready();
    bool placeIsUsable();
    bool openConnection(bool readOnly);
    QString describeOpenFailure(const SqlFailure& failure) const;
    Probe probe();
    void start(bool afterSetAside = false);
    void rollback();
    bool setAside();
    void readFailed(const SqlFailure& failure);

    // ---- a school's server (progress_store_server.cpp) -------------------------------------------------
    bool openServerConnection();
    void startOnServer();
    bool findServerAgain();
    void serverWentAway();
    QString serverAddress() const;

    // ---- the layout (progress_store_schema.cpp) --------------------------------------------------------
    bool bringUpToDate();
    void upgradeFailed(const SqlFailure& failure);

    // ---- the basic facts (progress_store_facts.cpp) ----------------------------------------------------
    std::optional<FactStats> loadFact(std::int64_t learnerId, const BasicFact& fact);
    void saveFactStats(std::int64_t learnerId, const BasicFact& fact, const FactStats& stats);
    // The exercise's answers to basic facts added to their statistics (reads and writes only those facts).
    void countFacts(std::int64_t learnerId, const ExerciseOutcome& outcome, QDate date);
    // Version 2 of a file that had none: every fact's statistics from the items, in the order answered.
    void deriveFactStats();

    // ---- the lessons of Learn my facts (progress_store_lessons.cpp) -----------------------------------
    // The lesson's own row and what its memory changed, with the lesson's exercise.
    void keepLesson(std::int64_t learnerId, const QVariant& exerciseId, const LessonKept& lesson);

    // ---- the learners (progress_store_learners.cpp) ----------------------------------------------------
    void adoptLearners();
    std::vector<Learner> readLearners();
    Learner learnerFor(std::int64_t learnerId) const;
    std::int64_t insertLearner(const QString& name, const QString& colour);
    bool learnerExists(std::int64_t learnerId);

    // ---- recording (progress_store_record.cpp) ---------------------------------------------------------
    // At most this many answers to one INSERT (8 values each, well under SQLite's limit of variables).
    static constexpr std::size_t kAnswersPerStatement = 100;
    QSqlQuery& answersStatement(int rows);

    QSqlQuery& prepared(std::optional<QSqlQuery>& slot, const char* sql) {
        if (!slot) slot = progress_db::prepare(db, QString::fromLatin1(sql));
        return *slot;
    }

    struct Group {
        std::int64_t questions = 0, right = 0, timed = 0, timeMs = 0;
    };

    struct ScheduledMistake {
        std::optional<MistakeProgress> progress;  // nothing: never missed
        std::string expected;
        bool changed = false;
    };

    QString describeWriteFailure(const SqlFailure& failure) const;
    void store(std::int64_t learnerId, const ExerciseOutcome& outcome, const QString& uid);
    std::optional<MistakeProgress> loadMistake(std::int64_t learnerId, const std::string& question);
    void moveMistakesAlong(std::int64_t learnerId, const ExerciseOutcome& outcome, QDate date);
    void waitForOthers(int ms);
    RecordResult flush(std::int64_t learnerId, std::span<const ExerciseOutcome> more,
                       bool afterSetAside = false);
    RecordResult record(std::int64_t learnerId, std::span<const ExerciseOutcome> outcomes);

    // ---- the side file (progress_store_waiting.cpp) ----------------------------------------------------
    QString waitingFile() const { return path + QStringLiteral(".waiting"); }
    void takeWaitingFromSideFile();
    int keepWaitingInSideFile();
    // On a server: what waits, also in the side file at once, so that a crash while the server is away
    // loses nothing (the exercises' ids keep a second sending from writing them twice).
    bool mirrorWaitingInSideFile();
    void removeSideFile();
    int close();
};

}  // namespace mathdrill
