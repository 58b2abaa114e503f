// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing the layout of a progress file up to date: the steps of progress_schema.h, run in one
// transaction that waits for any other copy of the game doing the same.
#include "model/progress_schema.h"
#include "model/progress_store_impl.h"

namespace mathdrill {

using namespace progress_db;

namespace {

// The version that added each basic fact's statistics (fact_stats).
constexpr int kFactStatsVersion = 2;

}  // namespace

// Runs the missing schema steps and adds the first learner, in one transaction that waits for any
// other copy of the game doing the same. False (and not available) when the file turned out newer.
bool SqliteProgressStore::Impl::bringUpToDate() {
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
            "ProgressStore", "Progress is not kept: the disk is too full to bring the progress file up to date.")));
        return;
    }
    unavailable(say(QT_TRANSLATE_NOOP(
        "ProgressStore",
        "Progress is not kept: the progress file could not be brought up to date; it was left as it was.")));
}

}  // namespace mathdrill
