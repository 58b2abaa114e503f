// SPDX-License-Identifier: GPL-3.0-or-later
// The export for a parent read from the progress file, or from a school's server: a connection of its own,
// read-only, rows streamed to the device. Qt SQL: in the library mathdrill_store and the module
// mathdrill-store, never the game.
#include <QCoreApplication>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

#include "model/progress_csv.h"
#include "model/progress_export.h"

namespace mathdrill {

namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr qsizetype kChunkBytes = 64 * 1024;  // bytes gathered before each write to the file
constexpr int kExerciseColumns = 12;          // id, then the columns of one exercise
constexpr int kItemColumns = 6;

// The learner's exercises in the order practised, each followed by its answers by position; an exercise
// with no answers comes once with empty answer columns. The indexes give this order without sorting.
constexpr auto kRows =
    "SELECT e.id, e.date, e.start_time, e.end_time, e.mode, e.kind, e.number_limit, e.level, "
    "e.duration_minutes, e.answered, e.wrong, e.score, "
    "i.position, i.question, i.answer, i.expected, i.is_right, i.elapsed_ms "
    "FROM exercises e LEFT JOIN items i ON i.exercise = e.id "
    "WHERE e.learner = ? ORDER BY e.date, e.start_time, e.id, i.position";

QString say(const char* text) {
    return QCoreApplication::translate("mathdrill::ProgressExport", text);
}

// What the export can fail on, with the reason for a tooltip.
struct Failure {
    ProgressCsvStatus status;
    QString reason;
};

void run(QSqlQuery& query) {
    if (!query.exec()) throw Failure{ProgressCsvStatus::ReadFailed, query.lastError().text()};
}

QSqlQuery prepared(const QSqlDatabase& db, const char* sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromLatin1(sql)))
        throw Failure{ProgressCsvStatus::ReadFailed, query.lastError().text()};
    return query;
}

// Gathers rows and hands them to the device a chunk at a time.
class ChunkWriter {
public:
    explicit ChunkWriter(QIODevice& out) : out_(out) { buffer_.reserve(kChunkBytes + 4096); }
    QByteArray& buffer() { return buffer_; }
    void endRow() {
        buffer_ += "\r\n";
        if (buffer_.size() >= kChunkBytes) flush();
    }
    void flush() {
        if (buffer_.isEmpty()) return;
        if (out_.write(buffer_) != buffer_.size())
            throw Failure{ProgressCsvStatus::WriteFailed, out_.errorString()};
        buffer_.clear();
    }

private:
    QIODevice& out_;
    QByteArray buffer_;
};

void writeRows(const QSqlDatabase& db, std::int64_t learnerId, QIODevice& out, const ProgressCsvNames& names,
               const std::function<void(std::int64_t, std::int64_t)>& progress,
               const std::atomic<bool>& cancelled) {
    const QVariant learner = QVariant::fromValue<qint64>(learnerId);
    QSqlQuery nameQuery = prepared(db, "SELECT name FROM learners WHERE id = ?");
    nameQuery.addBindValue(learner);
    run(nameQuery);
    if (!nameQuery.next()) {
        if (nameQuery.lastError().isValid())
            throw Failure{ProgressCsvStatus::ReadFailed, nameQuery.lastError().text()};
        throw Failure{ProgressCsvStatus::ReadFailed,
                      say(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "The learner is not in the file."))};
    }
    const QByteArray learnerField = csvField(spreadsheetText(nameQuery.value(0).toString()));
    nameQuery.finish();

    QSqlQuery countQuery = prepared(db, "SELECT count(*) FROM exercises WHERE learner = ?");
    countQuery.addBindValue(learner);
    run(countQuery);
    const std::int64_t total = countQuery.next() ? countQuery.value(0).toLongLong() : 0;
    countQuery.finish();

    ChunkWriter writer(out);
    appendCsvRecord(writer.buffer(), progressCsvHeader());

    QSqlQuery rows = prepared(db, kRows);
    rows.addBindValue(learner);
    run(rows);
    std::int64_t number = 0;  // the exercise's number for this learner
    qint64 exerciseId = -1;
    QByteArray exerciseFields;
    while (rows.next()) {
        if (cancelled.load(std::memory_order_relaxed)) throw Failure{ProgressCsvStatus::Cancelled, {}};
        const qint64 id = rows.value(0).toLongLong();
        if (id != exerciseId) {
            if (number > 0 && progress) progress(number, total);
            exerciseId = id;
            ++number;
            const auto column = [&rows](int i) { return rows.value(i).toString(); };
            const int mode = rows.value(4).toInt();
            const int kind = rows.value(5).toInt();
            const int level = rows.value(7).toInt();
            const QStringList fields = {column(1),
                                        column(2),
                                        column(3),
                                        column(4),
                                        names.mode(mode),
                                        column(5),
                                        names.kind(mode, kind),
                                        column(6),
                                        column(7),
                                        names.level(level),
                                        column(8),
                                        column(9),
                                        column(10),
                                        column(11)};
            exerciseFields = learnerField;
            exerciseFields += ',';
            exerciseFields += QByteArray::number(number);
            for (const QString& field : fields) {
                exerciseFields += ',';
                exerciseFields += csvField(field);
            }
        }
        QByteArray& line = writer.buffer();
        line += exerciseFields;
        for (int i = kExerciseColumns; i < kExerciseColumns + kItemColumns; ++i) {
            line += ',';
            const QVariant value = rows.value(i);
            // The texts a learner typed (and the questions beside them) are shown, never run.
            if (!value.isNull()) line += csvField(spreadsheetText(value.toString()));
        }
        writer.endRow();
    }
    if (rows.lastError().isValid()) throw Failure{ProgressCsvStatus::ReadFailed, rows.lastError().text()};
    if (cancelled.load()) throw Failure{ProgressCsvStatus::Cancelled, {}};
    writer.flush();
    if (progress) progress(number, total);
}

// A connection to what databasePath names: a school's server as its store names it
// (postgresql://login@host:port/database, with ?host= for the folder of a Unix socket), or a file, read-only.
QSqlDatabase connectionTo(const QString& databasePath, const QString& connection) {
    const QUrl server(databasePath);
    if (server.scheme() == QStringLiteral("postgresql")) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        const QString socketFolder =
            QUrlQuery(server).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        db.setHostName(socketFolder.isEmpty() ? server.host() : socketFolder);
        db.setPort(server.port(5432));
        db.setDatabaseName(server.path(QUrl::FullyDecoded).mid(1));
        db.setUserName(server.userName(QUrl::FullyDecoded));
        db.setConnectOptions(
            QStringLiteral("connect_timeout=%1;application_name=mathdrill").arg(kBusyTimeoutMs / 1000));
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(databasePath);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY").arg(kBusyTimeoutMs));
    return db;
}

}  // namespace

ProgressCsvStatus writeProgressCsv(const QString& databasePath, std::int64_t learnerId, QIODevice& out,
                                   const ProgressCsvNames& names,
                                   const std::function<void(std::int64_t, std::int64_t)>& progress,
                                   const std::atomic<bool>& cancelled, QString* error) {
    // Qt SQL wants one connection per thread: each export opens its own, read-only, so that it never
    // changes the file nor makes one where none is.
    // The name is unique in the process also when the game's module and a program's own copy of this file
    // both export (each copy's counter stands at an address of its own).
    static std::atomic<int> serial{0};
    const QString connection = QStringLiteral("mathdrill-progress-export-%1-%2")
                                   .arg(reinterpret_cast<quintptr>(&serial), 0, 16)
                                   .arg(++serial);
    ProgressCsvStatus status = ProgressCsvStatus::Written;
    QString reason;
    {
        QSqlDatabase db = connectionTo(databasePath, connection);
        if (!db.open()) {
            status = ProgressCsvStatus::ReadFailed;
            reason = db.lastError().text();
        } else {
            try {
                writeRows(db, learnerId, out, names, progress, cancelled);
            } catch (const Failure& failure) {
                status = failure.status;
                reason = failure.reason;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (error) *error = reason;
    return status;
}

}  // namespace mathdrill
