#include "model/progress_export.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIODevice>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include "engine/kind_names.h"
#include "model/progress_csv.h"

namespace mathdrill {

namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr qsizetype kChunkBytes = 64 * 1024;  // bytes gathered before each write to the file
constexpr int kExerciseColumns = 12;          // id, then the columns of one exercise
constexpr int kItemColumns = 6;
constexpr qint64 kProgressEveryMs = 50;  // the progress bar moves at most this often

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
            const QStringList fields = {column(1),        column(2),          column(3),        column(4),
                                        names.mode(mode), column(5),          names.kind(kind), column(6),
                                        column(7),        names.level(level), column(8),        column(9),
                                        column(10),       column(11)};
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

}  // namespace

ProgressCsvNames ProgressCsvNames::translated() {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("mathdrill::ProgressExport", text);
    };
    ProgressCsvNames names;
    names.modes = {tr(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Foundation Practising")),
                   tr(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Examination Hall")),
                   tr(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Difficulty Practising"))};
    names.levels = {tr(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Easy")),
                    tr(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Hard"))};
    // Indexed by the kind's stored number, the puzzles' None first.
    for (int code = number(QuestionKind::None); code <= number(QuestionKind::PracticePlan); ++code) {
        const KindName name =
            kindName(kindFromNumber(code).value_or(QuestionKind::None), KindNamePlace::Export);
        QString text = QCoreApplication::translate(name.context, name.text);
        names.kinds.push_back(name.isNumbered() ? text.arg(code) : text);
    }
    return names;
}

QString ProgressCsvNames::mode(int code) const {
    return code >= 1 && code <= static_cast<int>(modes.size()) ? modes[code - 1] : QString();
}
QString ProgressCsvNames::kind(int code) const {
    return code >= 0 && code < static_cast<int>(kinds.size()) ? kinds[code] : QString();
}
QString ProgressCsvNames::level(int code) const {
    return code >= 1 && code <= static_cast<int>(levels.size()) ? levels[code - 1] : QString();
}

QStringList progressCsvHeader() {
    return {QStringLiteral("learner"),
            QStringLiteral("exercise"),
            QStringLiteral("date"),
            QStringLiteral("start"),
            QStringLiteral("end"),
            QStringLiteral("mode"),
            QStringLiteral("mode_name"),
            QStringLiteral("kind"),
            QStringLiteral("kind_name"),
            QStringLiteral("limit"),
            QStringLiteral("level"),
            QStringLiteral("level_name"),
            QStringLiteral("duration_minutes"),
            QStringLiteral("answered"),
            QStringLiteral("wrong"),
            QStringLiteral("score"),
            QStringLiteral("position"),
            QStringLiteral("question"),
            QStringLiteral("answer"),
            QStringLiteral("expected"),
            QStringLiteral("right"),
            QStringLiteral("elapsed_ms")};
}

ProgressCsvStatus writeProgressCsv(const QString& databasePath, std::int64_t learnerId, QIODevice& out,
                                   const ProgressCsvNames& names,
                                   const std::function<void(std::int64_t, std::int64_t)>& progress,
                                   const std::atomic<bool>& cancelled, QString* error) {
    // Qt SQL wants one connection per thread: each export opens its own, read-only, so that it never
    // changes the file nor makes one where none is.
    static std::atomic<int> serial{0};
    const QString connection = QStringLiteral("mathdrill-progress-export-%1").arg(++serial);
    ProgressCsvStatus status = ProgressCsvStatus::Written;
    QString reason;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databasePath);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY").arg(kBusyTimeoutMs));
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

// ---- ProgressExport ----------------------------------------------------------------------------------

struct ProgressExport::Run {
    QString destination;
    std::unique_ptr<QSaveFile> file;
    QThread* thread = nullptr;
    std::atomic<bool> cancelled{false};
    ProgressCsvStatus status = ProgressCsvStatus::Written;
    QString reason;
};

ProgressExport::ProgressExport(QObject* parent) : QObject(parent) {}

ProgressExport::~ProgressExport() {
    if (!run_) return;
    run_->cancelled = true;
    if (run_->thread) {
        run_->thread->wait();
        delete run_->thread;
    }
    if (run_->file) run_->file->cancelWriting();  // the temporary file goes with it
}

bool ProgressExport::isRunning() const {
    return run_ != nullptr;
}

void ProgressExport::cancel() {
    if (run_) run_->cancelled = true;
}

bool ProgressExport::start(const QString& databasePath, std::int64_t learnerId, const ProgressCsvNames& names,
                           const QString& destination) {
    if (run_) return false;
    run_ = std::make_unique<Run>();
    Run* run = run_.get();
    run->destination = destination;
    run->file = std::make_unique<QSaveFile>(destination);
    // Where no temporary file can be made beside it, nothing is written in place either.
    run->file->setDirectWriteFallback(false);
    if (!run->file->open(QIODevice::WriteOnly)) {
        run->status = ProgressCsvStatus::WriteFailed;
        run->reason = run->file->errorString();
        QMetaObject::invokeMethod(this, &ProgressExport::complete, Qt::QueuedConnection);
        return true;
    }
    // The file object is used by the worker alone until its thread has ended; only then does this thread
    // commit or drop it.
    run->thread = QThread::create([this, run, databasePath, learnerId, names] {
        // The bar moves by whole percents, at most every kProgressEveryMs: a hundred repaints at most.
        QElapsedTimer sinceShown;
        sinceShown.start();
        std::int64_t shownPercent = -1;
        const auto progress = [&](std::int64_t done, std::int64_t total) {
            const std::int64_t percent = total > 0 ? done * 100 / total : 100;
            if (percent == shownPercent || (done < total && sinceShown.elapsed() < kProgressEveryMs)) return;
            shownPercent = percent;
            sinceShown.restart();
            // Delivered on the owner's thread; dropped when the object is gone.
            QMetaObject::invokeMethod(
                this, [this, done, total] { emit progressed(done, total); }, Qt::QueuedConnection);
        };
        run->status = writeProgressCsv(databasePath, learnerId, *run->file, names, progress, run->cancelled,
                                       &run->reason);
        // The bytes reach the disk here, so that putting the file in place on the owner's thread has
        // nothing left to wait for.
        if (run->status == ProgressCsvStatus::Written &&
            (!run->file->flush() || ::fsync(run->file->handle()) != 0)) {
            run->status = ProgressCsvStatus::WriteFailed;
            run->reason = run->file->errorString();
        }
    });
    connect(run->thread, &QThread::finished, this, &ProgressExport::complete, Qt::QueuedConnection);
    run->thread->start();
    return true;
}

void ProgressExport::complete() {
    if (!run_) return;
    std::unique_ptr<Run> run = std::move(run_);
    if (run->thread) {
        run->thread->wait();
        delete run->thread;
    }
    Result result;
    result.path = run->destination;
    result.detail = run->reason;
    if (run->cancelled) {
        result.outcome = Outcome::Cancelled;
    } else if (run->status == ProgressCsvStatus::Written) {
        result.outcome = Outcome::Saved;
        if (!run->file->commit()) {
            result.outcome = Outcome::WriteFailed;
            result.detail = run->file->errorString();
        }
    } else {
        result.outcome =
            run->status == ProgressCsvStatus::WriteFailed ? Outcome::WriteFailed : Outcome::ReadFailed;
    }
    if (result.outcome != Outcome::Saved) run->file->cancelWriting();
    run->file.reset();
    emit finished(result);
}

}  // namespace mathdrill
