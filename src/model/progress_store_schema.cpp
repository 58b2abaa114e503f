// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing the layout of a progress file up to date: the steps of progress_schema.h, run in one
// transaction that waits for any other copy of the game doing the same.
#include <QRegularExpression>

#include "model/progress_schema.h"
#include "model/progress_store_impl.h"

namespace mathdrill {

using namespace progress_db;

namespace {

// The version that added each basic fact's statistics (fact_stats).
constexpr int kFactStatsVersion = 2;

// A step that adds a column the table has already (a file taken back to an earlier version by hand, its
// later columns left in place) leaves it as it is: SQLite's ALTER TABLE has no IF NOT EXISTS.
bool addsAColumnThatIsThere(const QSqlDatabase& db, const QString& statement) {
    static const QRegularExpression addColumn(QStringLiteral("^ALTER TABLE (\\w+) ADD COLUMN (\\w+) "));
    const QRegularExpressionMatch match = addColumn.match(statement);
    if (!match.hasMatch()) return false;
    QSqlQuery query = prepare(db, QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"));
    query.addBindValue(match.captured(1));
    query.addBindValue(match.captured(2));
    run(query);
    return query.next();
}

}  // namespace

// Runs the missing schema steps and adds the first learner, in one transaction that waits for any
// other copy of the game doing the same. False (and not available) when the file turned out newer.
bool SqliteProgressStore::Impl::bringUpToDate() {
    const int target = progressSchemaVersion();
    if (!dialect->layoutByProgram) {
        // A school's layout is the administrator's (school/setup.sql): this program uses it as it is.
        if (scalar(db, QString::fromLatin1(dialect->readVersion)).toInt() == target) return true;
        closeConnection();
        unavailable(say(QT_TRANSLATE_NOOP(
            "ProgressStore",
            "Progress is not kept: the school's database is not of this version of mathdrill.")));
        return false;
    }
    if (scalar(db, QStringLiteral("PRAGMA user_version")).toInt() == target &&
        scalar(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM learners)")).toBool()) {
        return true;
    }
    execute(db, QString::fromLatin1(dialect->beginWrite));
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
            for (const char* statement : steps[step]) {
                const QString sql = QString::fromUtf8(statement);
                if (!addsAColumnThatIsThere(db, sql)) execute(db, sql);
            }
            // A step whose new tables are filled from what the file already holds.
            if (step + 1 == kFactStatsVersion && version > 0) deriveFactStats();
        }
        if (version < target) {
            // Pragmas take no parameters; both values are the program's own constants.
            execute(db, QStringLiteral("PRAGMA user_version = %1").arg(target));
            execute(db, QStringLiteral("PRAGMA application_id = %1").arg(kProgressApplicationId));
        }
        // A file started afresh in the middle of a run takes over the learners instead (adoptLearners).
        if (knownLearners.empty() && waiting.empty() &&
            !scalar(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM learners)")).toBool()) {
            insertLearner(QString::fromLatin1(ProgressStore::kFirstLearnerName), QString());
        }
        execute(db, QStringLiteral("COMMIT"));
    } catch (const SqlFailure& failure) {
        rollback();
        if (failure.isDamage() || scalar(db, QStringLiteral("PRAGMA user_version")).toInt() >= target) throw;
        upgradeFailed(failure);
        return false;
    }
    return true;
}

// An older file that could not be brought up to date is left as it was (the transaction rolled back) and
// the game goes on without keeping progress.
void SqliteProgressStore::Impl::upgradeFailed(const SqlFailure& failure) {
    closeConnection();
    if (failure.code() == kFull) {
        unavailable(say(QT_TRANSLATE_NOOP(
            "ProgressStore",
            "Progress is not kept: the disk is too full to bring the progress file up to date.")));
        return;
    }
    unavailable(say(QT_TRANSLATE_NOOP(
        "ProgressStore",
        "Progress is not kept: the progress file could not be brought up to date; it was left as it was.")));
}

}  // namespace mathdrill
