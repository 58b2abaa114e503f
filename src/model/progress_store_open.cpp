// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the progress file and recovering from what can happen to it: a file that is not ours or from a
// newer program, a damaged file (set aside once, and a fresh one started), a file that another copy of
// the game moved aside or replaced.
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <algorithm>

#include "model/progress_file_system.h"
#include "model/progress_schema.h"
#include "model/progress_store_impl.h"

namespace mathdrill {

using namespace progress_db;

namespace {

constexpr auto kDriver = "QSQLITE";

}  // namespace

void SqliteProgressStore::Impl::closeConnection() {
    insertExercise.reset();
    insertItems.clear();
    insertGroup.reset();
    findMistake.reset();
    saveMistake.reset();
    findFact.reset();
    saveFact.reset();
    saveLesson.reset();
    saveLessonFact.reset();
    if (db.isOpen() && openedFile && identityAt(path) != openedFile) keepLogOnClosing();
    openedFile.reset();
    if (db.isValid()) db.close();
    db = QSqlDatabase();
    if (QSqlDatabase::contains(connection)) QSqlDatabase::removeDatabase(connection);
}

// Closing the last connection to a file folds its log into it and deletes the log and its index by
// name. When another copy has moved the file aside and started a new one, those names are the new
// file's: the log stays with the moved file instead.
void SqliteProgressStore::Impl::keepLogOnClosing() {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return;
    if (sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData()))
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Before each use: when the file at the path is no longer the one opened (another copy of the game
// moved it aside), the store opens what is at the path now, or starts it afresh.
bool SqliteProgressStore::Impl::ready() {
    if (server) return findServerAgain();
    if (!available) return false;
    if (identityAt(path) == openedFile) return true;
    closeConnection();
    start();
    if (available && !waiting.empty()) flush(0, {});
    fileReplaced();
    return available;
}

// The folder exists and nothing but a file stands at the path.
bool SqliteProgressStore::Impl::placeIsUsable() {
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

bool SqliteProgressStore::Impl::openConnection(bool readOnly) {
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

QString SqliteProgressStore::Impl::describeOpenFailure(const SqlFailure& failure) const {
    switch (failure.code()) {
        case kBusy:
        case kLocked:
            return say(QT_TRANSLATE_NOOP(
                "ProgressStore", "Progress is not kept: the progress file is in use by another program."));
        case kReadOnly:
            return say(
                QT_TRANSLATE_NOOP("ProgressStore", "Progress is not kept: the progress file is read-only."));
        case kFull:
            return say(QT_TRANSLATE_NOOP("ProgressStore", "Progress is not kept: the disk is full."));
        default:
            return say(QT_TRANSLATE_NOOP("ProgressStore",
                                         "Progress is not kept: the progress file cannot be opened."));
    }
}

// Looks at an existing file without writing to it (a read-only connection never folds a journal back
// on closing): is it ours, of a version we know, and are its header and tables readable?
SqliteProgressStore::Impl::Probe SqliteProgressStore::Impl::probe() {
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
void SqliteProgressStore::Impl::start(bool afterSetAside) {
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
        // WAL lets a reader and a writer work at once on a local disk; a network file system gets a
        // rollback journal instead (progress_file_system.h). NORMAL syncs WAL at checkpoints only,
        // which cannot corrupt the file (a power cut may lose the last exercise).
        const JournalSettings journal = progressJournal(QFileInfo(path).absolutePath());
        scalar(db, QStringLiteral("PRAGMA journal_mode = %1").arg(journal.mode));
        execute(db, QStringLiteral("PRAGMA synchronous = %1").arg(journal.synchronous));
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

void SqliteProgressStore::Impl::rollback() {
    QSqlQuery query(db);
    query.exec(QStringLiteral("ROLLBACK"));  // fails harmlessly when SQLite already rolled back
}

// Moves the damaged file, and its journal files with it, to a new name beside it. Never deletes.
bool SqliteProgressStore::Impl::setAside() {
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
        if (QFileInfo::exists(companion) && !QFile::rename(companion, target + QString::fromLatin1(suffix))) {
            asidePath = target;
            unavailable(say(QT_TRANSLATE_NOOP(
                "ProgressStore", "Progress is not kept: the progress file is damaged and cannot be moved.")));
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
void SqliteProgressStore::Impl::readFailed(const SqlFailure& failure) {
    if (failure.serverGone()) serverWentAway();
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

}  // namespace mathdrill
