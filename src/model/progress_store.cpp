#include "model/progress_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <utility>

#include "model/progress_csv.h"
#include "model/progress_queries.h"
#include "model/progress_schedule.h"
#include "model/progress_schema.h"

namespace mathdrill {

namespace {

constexpr auto kDriver = "QSQLITE";
constexpr auto kFileName = "progress.sqlite";
constexpr auto kAllDatesFrom = "";
constexpr auto kAllDatesTo = "9999-12-31";
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kExportExerciseColumns = 12;
constexpr int kExportItemColumns = 6;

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
    int code() const {
        bool ok = false;
        const int native = error.nativeErrorCode().toInt(&ok);
        return ok ? (native & 0xFF) : -1;
    }
    bool isDamage() const { return code() == kCorrupt || code() == kNotADatabase; }
};

[[noreturn]] void fail(const QSqlError& error) {
    throw SqlFailure{error};
}

void run(QSqlQuery& query) {
    if (!query.exec()) fail(query.lastError());
}

QSqlQuery prepare(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) fail(query.lastError());
    return query;
}

// A statement with no parameters and no rows (pragmas, BEGIN, COMMIT, the schema).
void execute(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql)) fail(query.lastError());
}

QVariant scalar(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) fail(query.lastError());
    if (!query.next()) {
        if (query.lastError().isValid()) fail(query.lastError());
        return {};
    }
    return query.value(0);
}

// A line for the window, translatable.
QString say(const char* line) {
    return QCoreApplication::translate("ProgressStore", line);
}

// Text to bind: never SQL NULL, which an empty QString would be.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}
QString text(const std::string& value) {
    return text(QString::fromStdString(value));
}

QString dayText(QDate day) {
    return day.toString(Qt::ISODate);
}
// "yyyy-MM-dd" and "hh:mm:ss" read by hand: a progress window reads tens of thousands of them, and Qt's
// general parsers cost microseconds each.
int digits(QStringView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

QDate dayFrom(QStringView text) {
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') return {};
    return QDate(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
}
QDate dayFromValue(const QVariant& value) {
    return dayFrom(QStringView(value.toString()));
}

QTime clockFrom(QStringView text) {
    if (text.size() != 8 || text[2] != u':' || text[5] != u':') return {};
    return QTime(digits(text, 0, 2), digits(text, 3, 2), digits(text, 6, 2));
}

// A question worth asking again on its own: an arithmetic question, not a puzzle row.
bool isAskable(const std::string& question) {
    const auto last = question.find_last_not_of(' ');
    return last != std::string::npos && question[last] == '=';
}

std::int64_t secondsSpent(const ExerciseOutcome& outcome) {
    const QTime start = clockFrom(QString::fromStdString(outcome.startTime));
    const QTime end = clockFrom(QString::fromStdString(outcome.endTime));
    if (!start.isValid() || !end.isValid()) return std::int64_t{outcome.durationMinutes} * 60;
    int seconds = start.secsTo(end);
    if (seconds < 0) seconds += kSecondsPerDay;  // ended after midnight
    return seconds;
}

std::atomic<int> connectionCounter{0};

// Which file stands at a path: another copy of the game may have moved ours aside and started a new one.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityAt(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

// ---- the side file of exercises waiting for the next start ----------------------------------------

constexpr int kWaitingFileVersion = 1;
constexpr int kWaitingLockMs = 200;

QJsonObject toJson(const Learner& learner, const ExerciseOutcome& outcome) {
    QJsonArray items;
    for (const AnsweredItem& item : outcome.items) {
        items.append(QJsonObject{{QStringLiteral("question"), QString::fromStdString(item.question)},
                                 {QStringLiteral("answer"), QString::fromStdString(item.answer)},
                                 {QStringLiteral("expected"), QString::fromStdString(item.expected)},
                                 {QStringLiteral("right"), item.right},
                                 {QStringLiteral("elapsedMs"), static_cast<double>(item.elapsedMs)}});
    }
    return QJsonObject{{QStringLiteral("learner"),
                        QJsonObject{{QStringLiteral("id"), static_cast<double>(learner.id)},
                                    {QStringLiteral("name"), learner.name},
                                    {QStringLiteral("colour"), learner.colour},
                                    {QStringLiteral("created"), learner.created.toString(Qt::ISODate)}}},
                       {QStringLiteral("mode"), number(outcome.mode)},
                       {QStringLiteral("kind"), number(outcome.kind)},
                       {QStringLiteral("limit"), outcome.limit},
                       {QStringLiteral("level"), number(outcome.level)},
                       {QStringLiteral("durationMinutes"), outcome.durationMinutes},
                       {QStringLiteral("date"), QString::fromStdString(outcome.date)},
                       {QStringLiteral("startTime"), QString::fromStdString(outcome.startTime)},
                       {QStringLiteral("endTime"), QString::fromStdString(outcome.endTime)},
                       {QStringLiteral("answered"), outcome.answered},
                       {QStringLiteral("wrong"), outcome.wrong},
                       {QStringLiteral("score"), outcome.score},
                       {QStringLiteral("items"), items}};
}

std::optional<std::pair<Learner, ExerciseOutcome>> fromJson(const QJsonObject& entry) {
    const QJsonObject who = entry.value(QStringLiteral("learner")).toObject();
    Learner learner{static_cast<std::int64_t>(who.value(QStringLiteral("id")).toDouble()),
                    who.value(QStringLiteral("name")).toString(),
                    who.value(QStringLiteral("colour")).toString(),
                    QDateTime::fromString(who.value(QStringLiteral("created")).toString(), Qt::ISODate)};
    if (learner.id <= 0) return std::nullopt;
    ExerciseOutcome outcome;
    outcome.mode = modeFromNumber(entry.value(QStringLiteral("mode")).toInt()).value_or(Mode::None);
    outcome.kind = kindFromNumber(entry.value(QStringLiteral("kind")).toInt()).value_or(QuestionKind::None);
    outcome.limit = entry.value(QStringLiteral("limit")).toInt();
    outcome.level = levelFromNumber(entry.value(QStringLiteral("level")).toInt(1)).value_or(Level::Easy);
    outcome.durationMinutes = entry.value(QStringLiteral("durationMinutes")).toInt(10);
    outcome.date = entry.value(QStringLiteral("date")).toString().toStdString();
    outcome.startTime = entry.value(QStringLiteral("startTime")).toString().toStdString();
    outcome.endTime = entry.value(QStringLiteral("endTime")).toString().toStdString();
    outcome.answered = entry.value(QStringLiteral("answered")).toInt();
    outcome.wrong = entry.value(QStringLiteral("wrong")).toInt();
    outcome.score = entry.value(QStringLiteral("score")).toInt();
    for (const QJsonValue& value : entry.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = value.toObject();
        outcome.items.push_back(
            AnsweredItem{item.value(QStringLiteral("question")).toString().toStdString(),
                         item.value(QStringLiteral("answer")).toString().toStdString(),
                         item.value(QStringLiteral("expected")).toString().toStdString(),
                         item.value(QStringLiteral("right")).toBool(),
                         static_cast<std::int64_t>(item.value(QStringLiteral("elapsedMs")).toDouble(-1))});
    }
    return std::pair{std::move(learner), std::move(outcome)};
}

// The entries of a side file; nothing when it is missing or cannot be read as one.
std::optional<QJsonArray> readWaitingFile(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
    if (!document.isObject() ||
        document.object().value(QStringLiteral("version")).toInt() != kWaitingFileVersion)
        return std::nullopt;
    return document.object().value(QStringLiteral("exercises")).toArray();
}

}  // namespace

struct ProgressStore::Impl {
    enum class Status { Fine, SetAside, Waiting, Unavailable, ReadFailed };

    QString path;
    ProgressStoreOptions options;
    QString connection;
    QSqlDatabase db;
    bool available = false;
    Status status = Status::Fine;
    QString statusLine;
    QString asidePath;
    struct Waiting {
        Learner learner;  // as the file had them, so that a fresh file can take the learner over
        ExerciseOutcome outcome;
    };
    std::vector<Waiting> waiting;
    // The file's learners as last read: a fresh file started after damage takes them over.
    std::vector<Learner> knownLearners;
    // The file the connection writes, as it was when opened.
    std::optional<FileIdentity> openedFile;
    std::function<void()> onReplaced;

    // Statements of record(), prepared once per connection.
    std::optional<QSqlQuery> insertExercise;
    std::optional<QSqlQuery> insertItem;
    std::optional<QSqlQuery> insertGroup;
    std::optional<QSqlQuery> findMistake;
    std::optional<QSqlQuery> saveMistake;

    Impl(QString filePath, ProgressStoreOptions opts)
        : path(std::move(filePath)),
          options(std::move(opts)),
          connection(QStringLiteral("mathdrill-progress-%1").arg(connectionCounter.fetch_add(1))) {}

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

    // ---- opening ----------------------------------------------------------------------------------

    void closeConnection() {
        insertExercise.reset();
        insertItem.reset();
        insertGroup.reset();
        findMistake.reset();
        saveMistake.reset();
        if (db.isOpen() && openedFile && identityAt(path) != openedFile) keepLogOnClosing();
        openedFile.reset();
        if (db.isValid()) db.close();
        db = QSqlDatabase();
        if (QSqlDatabase::contains(connection)) QSqlDatabase::removeDatabase(connection);
    }

    // Closing the last connection to a file folds its log into it and deletes the log and its index by
    // name. When another copy has moved the file aside and started a new one, those names are the new
    // file's: the log stays with the moved file instead.
    void keepLogOnClosing() {
        const QVariant handle = db.driver()->handle();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return;
        if (sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData()))
            sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

    void fileReplaced() {
        if (onReplaced) onReplaced();
    }

    // Before each use: when the file at the path is no longer the one opened (another copy of the game
    // moved it aside), the store opens what is at the path now, or starts it afresh.
    bool ready() {
        if (!available) return false;
        if (identityAt(path) == openedFile) return true;
        closeConnection();
        start();
        if (available && !waiting.empty()) flush(0, {});
        fileReplaced();
        return available;
    }

    // The folder exists and nothing but a file stands at the path.
    bool placeIsUsable() {
        const QFileInfo info(path);
        if (info.exists() && !info.isFile()) {
            unavailable(say(QT_TRANSLATE_NOOP("ProgressStore", "Progress is not kept: %1 is not a file."))
                            .arg(info.fileName()));
            return false;
        }
        if (!QDir().mkpath(info.absolutePath())) {
            unavailable(
                say(QT_TRANSLATE_NOOP("ProgressStore", "Progress is not kept: its folder cannot be made.")));
            return false;
        }
        if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(kDriver))) {
            unavailable(
                say(QT_TRANSLATE_NOOP("ProgressStore", "Progress is not kept: SQLite support is missing.")));
            return false;
        }
        return true;
    }

    bool openConnection(bool readOnly) {
        db = QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), connection);
        db.setDatabaseName(path);
        QString connectOptions =
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(std::max(0, options.busyTimeoutMs));
        if (readOnly) connectOptions += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(connectOptions);
        if (!db.open()) {
            const SqlFailure failure{db.lastError()};
            closeConnection();
            unavailable(describeOpenFailure(failure));
            return false;
        }
        return true;
    }

    QString describeOpenFailure(const SqlFailure& failure) const {
        switch (failure.code()) {
            case kBusy:
            case kLocked:
                return say(QT_TRANSLATE_NOOP(
                    "ProgressStore",
                    "Progress is not kept: the progress file is in use by another program."));
            case kReadOnly:
                return say(QT_TRANSLATE_NOOP("ProgressStore",
                                             "Progress is not kept: the progress file is read-only."));
            case kFull:
                return say(QT_TRANSLATE_NOOP("ProgressStore", "Progress is not kept: the disk is full."));
            default:
                return say(QT_TRANSLATE_NOOP("ProgressStore",
                                             "Progress is not kept: the progress file cannot be opened."));
        }
    }

    QString describeWriteFailure(const SqlFailure& failure) const {
        switch (failure.code()) {
            case kBusy:
            case kLocked:
                return say(QT_TRANSLATE_NOOP("ProgressStore",
                                             "Progress will be saved later: the progress file is busy."));
            case kFull:
                return say(
                    QT_TRANSLATE_NOOP("ProgressStore", "Progress will be saved later: the disk is full."));
            case kReadOnly:
                return say(QT_TRANSLATE_NOOP(
                    "ProgressStore", "Progress will be saved later: the progress file is read-only."));
            default:
                return say(QT_TRANSLATE_NOOP(
                    "ProgressStore", "Progress will be saved later: the progress file cannot be written."));
        }
    }

    enum class Probe { Usable, Damaged, Refused };

    // Looks at an existing file without writing to it (a read-only connection never folds a journal back
    // on closing): is it ours, of a version we know, and are its header and tables readable?
    Probe probe() {
        if (!openConnection(true)) return Probe::Refused;
        try {
            const int version = scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
            const int applicationId = scalar(db, QStringLiteral("PRAGMA application_id")).toInt();
            const int objects = scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt();
            if ((applicationId != 0 && applicationId != kProgressApplicationId) ||
                (applicationId == 0 && objects > 0)) {
                closeConnection();
                unavailable(say(QT_TRANSLATE_NOOP("ProgressStore",
                                                  "Progress is not kept: %1 belongs to another program."))
                                .arg(fileName()));
                return Probe::Refused;
            }
            if (version > progressSchemaVersion()) {
                closeConnection();
                unavailable(say(QT_TRANSLATE_NOOP(
                    "ProgressStore", "Progress is not kept: the progress file is from a newer mathdrill.")));
                return Probe::Refused;
            }
            // The first page of each of our tables that the file has: a few reads, however large the file.
            QSqlQuery has =
                prepare(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
            for (const char* table : progressTables()) {
                has.addBindValue(QString::fromLatin1(table));
                run(has);
                const bool present = has.next();
                has.finish();
                if (present)
                    scalar(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(QLatin1String(table)));
            }
        } catch (const SqlFailure& failure) {
            closeConnection();
            if (failure.isDamage()) return Probe::Damaged;
            unavailable(describeOpenFailure(failure));
            return Probe::Refused;
        }
        closeConnection();
        return Probe::Usable;
    }

    // Opens the file, brings its layout up to date and makes sure it has a learner. A damaged file is
    // moved aside once and a fresh one started.
    void start(bool afterSetAside = false) {
        available = false;
        if (!placeIsUsable()) return;
        if (QFileInfo(path).size() > 0) {
            switch (probe()) {
                case Probe::Usable:
                    break;
                case Probe::Refused:
                    return;
                case Probe::Damaged:
                    if (afterSetAside) {
                        unavailable(say(QT_TRANSLATE_NOOP(
                            "ProgressStore", "Progress is not kept: the progress file cannot be read.")));
                    } else if (setAside()) {
                        start(true);
                    }
                    return;
            }
        }
        if (!openConnection(false)) return;
        try {
            // WAL lets a reader and a writer work at once; NORMAL syncs at checkpoints only, which
            // cannot corrupt the file (a power cut may lose the last exercise).
            scalar(db, QStringLiteral("PRAGMA journal_mode = WAL"));
            execute(db, QStringLiteral("PRAGMA synchronous = NORMAL"));
            execute(db, QStringLiteral("PRAGMA foreign_keys = ON"));
            if (!bringUpToDate()) return;
            adoptLearners();
            readLearners();
            openedFile = identityAt(path);
            available = true;
        } catch (const SqlFailure& failure) {
            closeConnection();
            if (failure.isDamage() && !afterSetAside) {
                if (setAside()) start(true);
                return;
            }
            unavailable(describeOpenFailure(failure));
        }
    }

    // Runs the missing schema steps and adds the first learner, in one transaction that waits for any
    // other copy of the game doing the same. False (and not available) when the file turned out newer.
    bool bringUpToDate() {
        const int target = progressSchemaVersion();
        if (scalar(db, QStringLiteral("PRAGMA user_version")).toInt() == target &&
            scalar(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM learners)")).toBool()) {
            return true;
        }
        execute(db, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            const int version = scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
            if (version > target) {
                rollback();
                closeConnection();
                unavailable(say(QT_TRANSLATE_NOOP(
                    "ProgressStore", "Progress is not kept: the progress file is from a newer mathdrill.")));
                return false;
            }
            const auto steps = progressSchemaSteps();
            for (int step = version; step < target; ++step) {
                for (const char* statement : steps[step]) execute(db, QString::fromUtf8(statement));
            }
            if (version < target) {
                // Pragmas take no parameters; both values are the program's own constants.
                execute(db, QStringLiteral("PRAGMA user_version = %1").arg(target));
                execute(db, QStringLiteral("PRAGMA application_id = %1").arg(kProgressApplicationId));
            }
            // A file started afresh in the middle of a run takes over the learners instead (adoptLearners).
            if (knownLearners.empty() && waiting.empty() &&
                !scalar(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM learners)")).toBool()) {
                insertLearner(QString::fromLatin1(kFirstLearnerName), QString());
            }
            execute(db, QStringLiteral("COMMIT"));
        } catch (const SqlFailure&) {
            rollback();
            throw;
        }
        return true;
    }

    // Gives the file every learner the store knows, with the same id, name and colour, that it lacks: the
    // learners of a damaged or moved file, and those of the exercises waiting.
    void adoptLearners() {
        std::vector<const Learner*> missing;
        const auto lacks = [&](const Learner& learner) {
            const bool listed = std::any_of(missing.begin(), missing.end(),
                                            [&](const Learner* m) { return m->id == learner.id; });
            if (!listed && !learnerExists(learner.id)) missing.push_back(&learner);
        };
        for (const Learner& learner : knownLearners) lacks(learner);
        for (const Waiting& entry : waiting) lacks(entry.learner);
        if (missing.empty()) return;
        execute(db, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            QSqlQuery insert = prepare(
                db, QStringLiteral(
                        "INSERT OR IGNORE INTO learners (id, name, colour, created) VALUES (?, ?, ?, ?)"));
            for (const Learner* learner : missing) {
                insert.addBindValue(QVariant::fromValue<qint64>(learner->id));
                insert.addBindValue(text(learner->name));
                insert.addBindValue(text(learner->colour));
                insert.addBindValue(
                    (learner->created.isValid() ? learner->created : now()).toString(Qt::ISODate));
                run(insert);
            }
            execute(db, QStringLiteral("COMMIT"));
        } catch (const SqlFailure&) {
            rollback();
            throw;
        }
    }

    std::vector<Learner> readLearners() {
        QSqlQuery query =
            prepare(db, QStringLiteral("SELECT id, name, colour, created FROM learners ORDER BY id"));
        run(query);
        std::vector<Learner> result;
        while (query.next()) {
            result.push_back(Learner{query.value(0).toLongLong(), query.value(1).toString(),
                                     query.value(2).toString(),
                                     QDateTime::fromString(query.value(3).toString(), Qt::ISODate)});
        }
        knownLearners = result;
        return result;
    }

    Learner learnerFor(std::int64_t learnerId) const {
        for (const Learner& learner : knownLearners)
            if (learner.id == learnerId) return learner;
        return Learner{learnerId, QString::fromLatin1(kFirstLearnerName), QString(), {}};
    }

    void rollback() {
        QSqlQuery query(db);
        query.exec(QStringLiteral("ROLLBACK"));  // fails harmlessly when SQLite already rolled back
    }

    // Moves the damaged file, and its journal files with it, to a new name beside it. Never deletes.
    bool setAside() {
        const QString base =
            path + QStringLiteral(".broken-") + now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString target = base;
        for (int n = 2; QFileInfo::exists(target); ++n) target = base + QStringLiteral("-%1").arg(n);
        if (!QFile::rename(path, target)) {
            unavailable(say(QT_TRANSLATE_NOOP(
                "ProgressStore", "Progress is not kept: the progress file is damaged and cannot be moved.")));
            return false;
        }
        for (const auto* suffix : {"-wal", "-shm", "-journal"}) {
            const QString companion = path + QString::fromLatin1(suffix);
            // A journal left beside the fresh file would be played into it; keep it with the old one.
            if (QFileInfo::exists(companion) &&
                !QFile::rename(companion, target + QString::fromLatin1(suffix))) {
                asidePath = target;
                unavailable(say(QT_TRANSLATE_NOOP(
                    "ProgressStore",
                    "Progress is not kept: the progress file is damaged and cannot be moved.")));
                return false;
            }
        }
        asidePath = target;
        setStatus(
            Status::SetAside,
            say(QT_TRANSLATE_NOOP("ProgressStore",
                                  "The progress file was damaged; it was kept as %1 and a new one started."))
                .arg(QFileInfo(target).fileName()));
        return true;
    }

    // A failure met after opening: a damaged file is set aside and a fresh one started; anything else is
    // told in the status line.
    void readFailed(const SqlFailure& failure) {
        if (failure.isDamage()) {
            closeConnection();
            if (setAside()) start(true);
            if (available && !waiting.empty()) {
                const QString told = statusLine;
                if (flush(0, {}, true) == RecordResult::Stored) setStatus(Status::SetAside, told);
            }
            fileReplaced();
            return;
        }
        setStatus(Status::ReadFailed,
                  say(QT_TRANSLATE_NOOP("ProgressStore", "Progress cannot be read just now.")));
    }

    // ---- writing ----------------------------------------------------------------------------------

    std::int64_t insertLearner(const QString& name, const QString& colour) {
        QSqlQuery query =
            prepare(db, QStringLiteral("INSERT INTO learners (name, colour, created) VALUES (?, ?, ?)"));
        query.addBindValue(text(name));
        query.addBindValue(text(colour));
        query.addBindValue(now().toString(Qt::ISODate));
        run(query);
        return query.lastInsertId().toLongLong();
    }

    bool learnerExists(std::int64_t learnerId) {
        QSqlQuery query = prepare(db, QStringLiteral("SELECT 1 FROM learners WHERE id = ?"));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        run(query);
        return query.next();
    }

    bool knownLearner(std::int64_t learnerId) {
        try {
            return learnerExists(learnerId);
        } catch (const SqlFailure&) {
            return false;
        }
    }

    QSqlQuery& prepared(std::optional<QSqlQuery>& slot, const char* sql) {
        if (!slot) slot = prepare(db, QString::fromLatin1(sql));
        return *slot;
    }

    struct Group {
        std::int64_t questions = 0, right = 0, timed = 0, timeMs = 0;
    };

    void store(std::int64_t learnerId, const ExerciseOutcome& outcome) {
        QDate date = dayFrom(QStringView(QString::fromStdString(outcome.date)));
        if (!date.isValid()) date = now().date();

        QSqlQuery& exercise =
            prepared(insertExercise,
                     "INSERT INTO exercises (learner, mode, kind, number_limit, level, "
                     "duration_minutes, date, start_time, end_time, seconds_spent, answered, "
                     "wrong, score) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        exercise.addBindValue(QVariant::fromValue<qint64>(learnerId));
        exercise.addBindValue(number(outcome.mode));
        exercise.addBindValue(number(outcome.kind));
        exercise.addBindValue(outcome.limit);
        exercise.addBindValue(number(outcome.level));
        exercise.addBindValue(outcome.durationMinutes);
        exercise.addBindValue(dayText(date));
        exercise.addBindValue(text(outcome.startTime));
        exercise.addBindValue(text(outcome.endTime));
        exercise.addBindValue(QVariant::fromValue<qint64>(secondsSpent(outcome)));
        exercise.addBindValue(outcome.answered);
        exercise.addBindValue(outcome.wrong);
        exercise.addBindValue(outcome.score);
        run(exercise);
        const QVariant exerciseId = exercise.lastInsertId();

        std::array<Group, kOperandRanges + 1> groups{};
        QSqlQuery& item =
            prepared(insertItem,
                     "INSERT INTO items (exercise, position, question, answer, expected, is_right, "
                     "elapsed_ms) VALUES (?, ?, ?, ?, ?, ?, ?)");
        int position = 0;
        for (const AnsweredItem& answered : outcome.items) {
            item.addBindValue(exerciseId);
            item.addBindValue(++position);
            item.addBindValue(text(answered.question));
            item.addBindValue(text(answered.answer));
            item.addBindValue(text(answered.expected));
            item.addBindValue(answered.right ? 1 : 0);
            item.addBindValue(answered.elapsedMs >= 0 ? QVariant::fromValue<qint64>(answered.elapsedMs)
                                                      : QVariant(QMetaType::fromType<qint64>()));
            run(item);
            Group& group = groups[static_cast<std::size_t>(operandRangeOf(answered.question))];
            group.questions += 1;
            group.right += answered.right ? 1 : 0;
            if (answered.elapsedMs >= 0) {
                group.timed += 1;
                group.timeMs += answered.elapsedMs;
            }
        }

        QSqlQuery& groupRow =
            prepared(insertGroup,
                     "INSERT INTO answer_groups (learner, date, exercise, kind, operand_range, "
                     "questions, right_answers, timed_answers, time_ms) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (std::size_t range = 0; range < groups.size(); ++range) {
            const Group& group = groups[range];
            if (group.questions == 0) continue;
            groupRow.addBindValue(QVariant::fromValue<qint64>(learnerId));
            groupRow.addBindValue(dayText(date));
            groupRow.addBindValue(exerciseId);
            groupRow.addBindValue(number(outcome.kind));
            groupRow.addBindValue(static_cast<int>(range));
            groupRow.addBindValue(QVariant::fromValue<qint64>(group.questions));
            groupRow.addBindValue(QVariant::fromValue<qint64>(group.right));
            groupRow.addBindValue(QVariant::fromValue<qint64>(group.timed));
            groupRow.addBindValue(QVariant::fromValue<qint64>(group.timeMs));
            run(groupRow);
        }

        moveMistakesAlong(learnerId, outcome, date);
    }

    struct ScheduledMistake {
        std::optional<MistakeProgress> progress;  // nothing: never missed
        std::string expected;
        bool changed = false;
    };

    std::optional<MistakeProgress> loadMistake(std::int64_t learnerId, const std::string& question) {
        QSqlQuery& query = prepared(findMistake, progress_sql::kFindMistake);
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        query.addBindValue(text(question));
        run(query);
        std::optional<MistakeProgress> progress;
        if (query.next()) {
            progress =
                MistakeProgress{query.value(0).toInt(), query.value(1).toInt(), dayFromValue(query.value(2)),
                                dayFromValue(query.value(3)), dayFromValue(query.value(4))};
        }
        query.finish();
        return progress;
    }

    void moveMistakesAlong(std::int64_t learnerId, const ExerciseOutcome& outcome, QDate date) {
        std::map<std::string, ScheduledMistake> seen;
        for (const AnsweredItem& item : outcome.items) {
            if (!isAskable(item.question)) continue;
            auto [entry, fresh] = seen.try_emplace(item.question);
            ScheduledMistake& mistake = entry->second;
            if (fresh) mistake.progress = loadMistake(learnerId, item.question);
            if (!item.right) {
                mistake.progress = afterMiss(mistake.progress.value_or(MistakeProgress{}), date);
                mistake.expected = item.expected;
                mistake.changed = true;
            } else if (mistake.progress) {
                const MistakeProgress next = afterRightAnswer(*mistake.progress, date);
                if (!(next == *mistake.progress)) {
                    mistake.progress = next;
                    if (mistake.expected.empty()) mistake.expected = item.expected;
                    mistake.changed = true;
                }
            }
        }
        QSqlQuery& save = prepared(saveMistake,
                                   "INSERT INTO mistakes (learner, question, expected, misses, right_days, "
                                   "last_day, due, retired_on) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
                                   "ON CONFLICT (learner, question) DO UPDATE SET "
                                   "expected = excluded.expected, misses = excluded.misses, "
                                   "right_days = excluded.right_days, last_day = excluded.last_day, "
                                   "due = excluded.due, retired_on = excluded.retired_on");
        const QVariant noDay(QMetaType::fromType<QString>());
        for (const auto& [question, mistake] : seen) {
            if (!mistake.changed) continue;
            const MistakeProgress& progress = *mistake.progress;
            save.addBindValue(QVariant::fromValue<qint64>(learnerId));
            save.addBindValue(text(question));
            save.addBindValue(text(mistake.expected));
            save.addBindValue(progress.misses);
            save.addBindValue(progress.rightDays);
            save.addBindValue(dayText(progress.lastDay));
            save.addBindValue(progress.due.isValid() ? QVariant(dayText(progress.due)) : noDay);
            save.addBindValue(progress.retiredOn.isValid() ? QVariant(dayText(progress.retiredOn)) : noDay);
            run(save);
        }
    }

    // How long SQLite waits for another copy's write on this connection.
    void waitForOthers(int ms) {
        // Pragmas take no parameters; the value is the program's own number.
        execute(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(std::max(0, ms)));
    }

    // Writes the waiting exercises, then `more` (of one learner), in one transaction. When the file is
    // busy or full they all wait in memory for the next try. Stored only when all of them are in the file.
    RecordResult flush(std::int64_t learnerId, std::span<const ExerciseOutcome> more,
                       bool afterSetAside = false) {
        try {
            waitForOthers(options.writeWaitMs);
            try {
                execute(db, QStringLiteral("BEGIN IMMEDIATE"));
            } catch (const SqlFailure&) {
                waitForOthers(options.busyTimeoutMs);
                throw;
            }
            waitForOthers(options.busyTimeoutMs);
            try {
                for (const Waiting& entry : waiting) store(entry.learner.id, entry.outcome);
                for (const ExerciseOutcome& outcome : more) store(learnerId, outcome);
                execute(db, QStringLiteral("COMMIT"));
            } catch (const SqlFailure&) {
                rollback();
                throw;
            }
        } catch (const SqlFailure& failure) {
            for (const ExerciseOutcome& outcome : more)
                waiting.push_back(Waiting{learnerFor(learnerId), outcome});
            if (failure.isDamage() && !afterSetAside) {
                // A fresh file takes over the learners and everything waiting.
                closeConnection();
                if (setAside()) start(true);
                RecordResult result = RecordResult::Queued;  // kept for the next start when not written now
                if (available) {
                    const QString told = statusLine;
                    result = flush(0, {}, true);
                    if (result == RecordResult::Stored) setStatus(Status::SetAside, told);
                }
                fileReplaced();
                return result;
            }
            setStatus(Status::Waiting, describeWriteFailure(failure));
            return RecordResult::Queued;
        }
        waiting.clear();
        if (status == Status::Waiting || status == Status::ReadFailed) setStatus(Status::Fine, QString());
        return RecordResult::Stored;
    }

    RecordResult record(std::int64_t learnerId, std::span<const ExerciseOutcome> outcomes) {
        if (!ready()) return RecordResult::NotKept;
        try {
            if (!learnerExists(learnerId)) return RecordResult::NotKept;
            // Added by another copy of the game: read the learners again, to take them over if need be.
            if (std::none_of(knownLearners.begin(), knownLearners.end(),
                             [&](const Learner& l) { return l.id == learnerId; }))
                readLearners();
        } catch (const SqlFailure& failure) {
            if (failure.isDamage()) {
                // A fresh file replaces the damaged one, with the same learners; the exercise goes there.
                readFailed(failure);
                if (!available) return RecordResult::NotKept;
                if (std::none_of(knownLearners.begin(), knownLearners.end(),
                                 [&](const Learner& l) { return l.id == learnerId; }))
                    return RecordResult::NotKept;
            }
            // Busy: the learner is checked again, by its key, when the exercise is written.
        }
        return flush(learnerId, outcomes);
    }

    // ---- the side file ------------------------------------------------------------------------------

    QString waitingFile() const { return path + QStringLiteral(".waiting"); }

    // Exercises left waiting by an earlier run: taken out of the side file (which is removed, so that no
    // other copy of the game writes them too) and written now, or kept waiting.
    void takeWaitingFromSideFile() {
        if (!available || !QFileInfo::exists(waitingFile())) return;
        std::vector<Waiting> taken;
        {
            QLockFile lock(waitingFile() + QStringLiteral(".lock"));
            if (!lock.tryLock(kWaitingLockMs)) return;
            const std::optional<QJsonArray> entries = readWaitingFile(waitingFile());
            if (!entries || !QFile::remove(waitingFile())) return;  // left as it is for a later start
            for (const QJsonValue& value : *entries) {
                if (auto entry = fromJson(value.toObject()))
                    taken.push_back(Waiting{std::move(entry->first), std::move(entry->second)});
            }
        }
        waiting.insert(waiting.begin(), std::make_move_iterator(taken.begin()),
                       std::make_move_iterator(taken.end()));
        try {
            adoptLearners();
            readLearners();
        } catch (const SqlFailure&) {
            // Written, or kept waiting, with the next exercise.
        }
        if (!waiting.empty()) flush(0, {});
    }

    // Adds what waits to the side file. Returns how many exercises it holds for the next start.
    int keepWaitingInSideFile() {
        if (waiting.empty()) return 0;
        QLockFile lock(waitingFile() + QStringLiteral(".lock"));
        lock.tryLock(kWaitingLockMs);  // written all the same when another copy holds it too long
        const std::optional<QJsonArray> earlier = readWaitingFile(waitingFile());
        if (!earlier && QFileInfo::exists(waitingFile())) return 0;  // not ours to overwrite
        QJsonArray entries = earlier.value_or(QJsonArray());
        for (const Waiting& entry : waiting) entries.append(toJson(entry.learner, entry.outcome));
        QSaveFile out(waitingFile());
        const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("version"), kWaitingFileVersion},
                                                           {QStringLiteral("exercises"), entries}})
                                     .toJson(QJsonDocument::Compact);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) return 0;
        const int kept = static_cast<int>(waiting.size());
        waiting.clear();
        return kept;
    }

    int close() {
        if (available && !waiting.empty() && ready() && !waiting.empty()) flush(0, {});
        const int kept = keepWaitingInSideFile();
        waiting.clear();
        closeConnection();
        available = false;
        return kept;
    }
};

// ---- ProgressStore --------------------------------------------------------------------------------

QString ProgressStore::defaultFilePath() {
    // A program that has not named itself still keeps its progress in a folder of its own.
    const QString folder = QCoreApplication::applicationName().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                     QStringLiteral("/mathdrill")
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder + QLatin1Char('/') + QString::fromLatin1(kFileName);
}

ProgressStore::ProgressStore() : ProgressStore(defaultFilePath()) {}

ProgressStore::ProgressStore(const QString& filePath, ProgressStoreOptions options)
    : impl_(std::make_unique<Impl>(filePath, std::move(options))) {
    impl_->start();
    impl_->takeWaitingFromSideFile();
}

ProgressStore::~ProgressStore() = default;

bool ProgressStore::isAvailable() const {
    return impl_->available;
}
QString ProgressStore::statusLine() const {
    return impl_->statusLine;
}
QString ProgressStore::filePath() const {
    return impl_->path;
}
QString ProgressStore::setAsidePath() const {
    return impl_->asidePath;
}
QString ProgressStore::waitingFilePath() const {
    return impl_->waitingFile();
}
void ProgressStore::setFileReplacedHandler(std::function<void()> handler) {
    impl_->onReplaced = std::move(handler);
}
int ProgressStore::waitingCount() const {
    return static_cast<int>(impl_->waiting.size());
}
ProgressStore::RecordResult ProgressStore::writeWaiting() {
    if (impl_->waiting.empty()) return RecordResult::Stored;
    if (!impl_->ready()) return RecordResult::Queued;
    return impl_->waiting.empty() ? RecordResult::Stored : impl_->flush(0, {});
}
int ProgressStore::close() {
    return impl_->close();
}

std::vector<Learner> ProgressStore::learners() const {
    if (!impl_->ready()) return {};
    try {
        return impl_->readLearners();
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        // A fresh file has taken the learners over.
        return impl_->available ? impl_->knownLearners : std::vector<Learner>{};
    }
}

std::optional<std::int64_t> ProgressStore::addLearner(const QString& name, const QString& colour) {
    if (!impl_->ready()) return std::nullopt;
    try {
        const std::int64_t id = impl_->insertLearner(name, colour);
        impl_->readLearners();
        return id;
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return std::nullopt;
    }
}

bool ProgressStore::renameLearner(std::int64_t learnerId, const QString& name) {
    if (!impl_->ready()) return false;
    try {
        QSqlQuery query = prepare(impl_->db, QStringLiteral("UPDATE learners SET name = ? WHERE id = ?"));
        query.addBindValue(text(name));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        run(query);
        const bool renamed = query.numRowsAffected() == 1;
        impl_->readLearners();
        return renamed;
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return false;
    }
}

ProgressStore::RecordResult ProgressStore::record(std::int64_t learnerId, const ExerciseOutcome& outcome) {
    return impl_->record(learnerId, std::span<const ExerciseOutcome>(&outcome, 1));
}

ProgressStore::RecordResult ProgressStore::recordAll(std::int64_t learnerId,
                                                     std::span<const ExerciseOutcome> outcomes) {
    return impl_->record(learnerId, outcomes);
}

std::vector<ExercisePoint> ProgressStore::exerciseSeries(std::int64_t learnerId, Mode mode, QDate from,
                                                         QDate to) const {
    std::vector<ExercisePoint> series;
    if (!impl_->ready()) return series;
    try {
        QSqlQuery query = prepare(impl_->db, QString::fromLatin1(progress_sql::kSeries));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        query.addBindValue(number(mode));
        query.addBindValue(from.isValid() ? dayText(from) : QString::fromLatin1(kAllDatesFrom));
        query.addBindValue(to.isValid() ? dayText(to) : QString::fromLatin1(kAllDatesTo));
        run(query);
        while (query.next()) {
            ExercisePoint point;
            point.exercise = query.value(0).toLongLong();
            point.date = dayFromValue(query.value(1));
            point.start = clockFrom(query.value(2).toString());
            point.end = clockFrom(query.value(3).toString());
            point.kind = kindFromNumber(query.value(4).toInt()).value_or(QuestionKind::None);
            point.score = query.value(5).toInt();
            point.answered = query.value(6).toInt();
            point.wrong = query.value(7).toInt();
            if (point.answered > 0) {
                point.shareRight = static_cast<double>(point.answered - point.wrong) / point.answered;
            }
            series.push_back(point);
        }
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return {};
    }
    return series;
}

namespace {

void sortWeakestFirst(std::vector<WeakSpot>& spots) {
    std::stable_sort(spots.begin(), spots.end(), [](const WeakSpot& a, const WeakSpot& b) {
        if (a.shareRight != b.shareRight) return a.shareRight < b.shareRight;
        return a.averageMs.value_or(0) > b.averageMs.value_or(0);
    });
}

// Rows of (key, questions, right, timed answers, time) into weak spots, weakest first.
std::vector<WeakSpot> weakSpots(QSqlQuery& query, bool byRange) {
    std::vector<WeakSpot> spots;
    while (query.next()) {
        WeakSpot spot;
        if (byRange) {
            spot.range = static_cast<OperandRange>(query.value(0).toInt());
        } else {
            spot.kind = kindFromNumber(query.value(0).toInt()).value_or(QuestionKind::None);
        }
        spot.questions = query.value(1).toLongLong();
        spot.right = query.value(2).toLongLong();
        const std::int64_t timed = query.value(3).toLongLong();
        if (spot.questions == 0) continue;
        spot.shareRight = static_cast<double>(spot.right) / static_cast<double>(spot.questions);
        if (timed > 0) spot.averageMs = query.value(4).toDouble() / static_cast<double>(timed);
        spots.push_back(spot);
    }
    sortWeakestFirst(spots);
    return spots;
}

}  // namespace

std::vector<WeakSpot> ProgressStore::weakestKinds(std::int64_t learnerId, QDate from) const {
    if (!impl_->ready()) return {};
    try {
        QSqlQuery query = prepare(impl_->db, QString::fromLatin1(progress_sql::kWeakestKinds));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        query.addBindValue(from.isValid() ? dayText(from) : QString::fromLatin1(kAllDatesFrom));
        run(query);
        return weakSpots(query, false);
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return {};
    }
}

std::vector<WeakSpot> ProgressStore::weakestRanges(std::int64_t learnerId, QDate from) const {
    if (!impl_->ready()) return {};
    try {
        QSqlQuery query = prepare(impl_->db, QString::fromLatin1(progress_sql::kWeakestRanges));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        query.addBindValue(from.isValid() ? dayText(from) : QString::fromLatin1(kAllDatesFrom));
        run(query);
        return weakSpots(query, true);
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return {};
    }
}

ProgressTotals ProgressStore::totals(std::int64_t learnerId, QDate today) const {
    ProgressTotals totals;
    if (!impl_->ready()) return totals;
    try {
        QSqlQuery sums = prepare(impl_->db, QString::fromLatin1(progress_sql::kTotals));
        sums.addBindValue(QVariant::fromValue<qint64>(learnerId));
        run(sums);
        if (sums.next()) {
            totals.exercises = sums.value(0).toLongLong();
            totals.daysPractised = sums.value(1).toInt();
            totals.questions = static_cast<std::int64_t>(sums.value(2).toDouble());
            totals.secondsSpent = static_cast<std::int64_t>(sums.value(3).toDouble());
        }

        QSqlQuery days = prepare(impl_->db, QString::fromLatin1(progress_sql::kPractisedDays));
        days.addBindValue(QVariant::fromValue<qint64>(learnerId));
        days.addBindValue(dayText(today));
        run(days);
        QDate expected = today;
        bool first = true;
        while (days.next()) {
            const QDate day = dayFromValue(days.value(0));
            // Not practised yet today: the streak still runs through yesterday.
            if (first && day == today.addDays(-1)) expected = day;
            first = false;
            if (day != expected) break;
            totals.currentStreakDays += 1;
            expected = expected.addDays(-1);
        }
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return {};
    }
    return totals;
}

std::optional<QByteArray> ProgressStore::exportCsv(std::int64_t learnerId) const {
    QByteArray out;
    if (!impl_->ready()) return std::nullopt;
    try {
        QSqlQuery learner = prepare(impl_->db, QStringLiteral("SELECT name FROM learners WHERE id = ?"));
        learner.addBindValue(QVariant::fromValue<qint64>(learnerId));
        run(learner);
        const QString name = learner.next() ? learner.value(0).toString() : QString();
        learner.finish();

        appendCsvRecord(
            out,
            {QStringLiteral("learner"), QStringLiteral("exercise"), QStringLiteral("date"),
             QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("mode"), QStringLiteral("kind"),
             QStringLiteral("limit"), QStringLiteral("level"), QStringLiteral("duration_minutes"),
             QStringLiteral("answered"), QStringLiteral("wrong"), QStringLiteral("score"),
             QStringLiteral("position"), QStringLiteral("question"), QStringLiteral("answer"),
             QStringLiteral("expected"), QStringLiteral("right"), QStringLiteral("elapsed_ms")});
        // Each exercise's columns are written once and copied before each of its answers.
        const QByteArray learnerField = csvField(spreadsheetText(name));
        QSqlQuery exercises = prepare(impl_->db, QString::fromLatin1(progress_sql::kExportExercises));
        QSqlQuery items = prepare(impl_->db, QString::fromLatin1(progress_sql::kExportItems));
        exercises.addBindValue(QVariant::fromValue<qint64>(learnerId));
        run(exercises);
        QByteArray exerciseFields;
        while (exercises.next()) {
            exerciseFields = learnerField;
            for (int column = 0; column < kExportExerciseColumns; ++column) {
                exerciseFields += ',';
                exerciseFields += csvField(exercises.value(column).toString());
            }
            items.addBindValue(exercises.value(0));
            run(items);
            bool any = false;
            while (items.next()) {
                any = true;
                out += exerciseFields;
                for (int column = 0; column < kExportItemColumns; ++column) {
                    out += ',';
                    const QVariant value = items.value(column);
                    // The texts a learner typed (and the questions beside them) are shown, never run.
                    if (!value.isNull()) out += csvField(spreadsheetText(value.toString()));
                }
                out += "\r\n";
            }
            items.finish();
            if (!any) {
                out += exerciseFields;
                out += QByteArray(kExportItemColumns, ',');
                out += "\r\n";
            }
        }
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return std::nullopt;
    }
    return out;
}

std::vector<DueMistake> ProgressStore::dueMistakes(std::int64_t learnerId, QDate today, int max) const {
    std::vector<DueMistake> due;
    if (max <= 0 || !today.isValid() || !impl_->ready()) return due;
    try {
        QSqlQuery query = prepare(impl_->db, QString::fromLatin1(progress_sql::kDueMistakes));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        query.addBindValue(dayText(today));
        query.addBindValue(max);
        run(query);
        while (query.next()) {
            due.push_back(DueMistake{query.value(0).toString().toStdString(),
                                     query.value(1).toString().toStdString(), dayFromValue(query.value(2)),
                                     query.value(3).toInt()});
        }
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return {};
    }
    return due;
}

}  // namespace mathdrill
