// SPDX-License-Identifier: GPL-3.0-or-later
// The learners of the progress file: read, added, renamed, and taken over into a fresh file with the same
// ids, names and colours.
#include <algorithm>

#include "model/progress_store_impl.h"

namespace mathdrill {

using namespace progress_db;

// Gives the file every learner the store knows, with the same id, name and colour, that it lacks: the
// learners of a damaged or moved file, and those of the exercises waiting.
void SqliteProgressStore::Impl::adoptLearners() {
    // Collects each learner once: `missing` holds pointers into knownLearners and waiting, which
    // stay put while this runs. An id already listed is not looked up again, so a learner both
    // known and waiting costs one query and one insert.
    if (!dialect->learnersByProgram) return;  // a server's learners are the roster's
    std::vector<const Learner*> missing;
    const auto lacks = [&](const Learner& learner) {
        const bool listed = std::any_of(missing.begin(), missing.end(),
                                        [&](const Learner* m) { return m->id == learner.id; });
        if (!listed && !learnerExists(learner.id)) missing.push_back(&learner);
    };
    // Known learners are checked first, so when an id is both known and waiting, the name and
    // colour from the file as last read are the ones written.
    for (const Learner& learner : knownLearners) lacks(learner);
    for (const Waiting& entry : waiting) lacks(entry.learner);
    if (missing.empty()) return;
    // Every missing learner goes in under one write transaction. On a failure it is rolled back
    // and the failure rethrown, so the caller (start) can tell damage from other refusals.
    execute(db, QString::fromLatin1(dialect->beginWrite));
    try {
        // The ids are bound explicitly, so exercises waiting for a learner still point at the same
        // row. ON CONFLICT DO NOTHING leaves alone any id the file gained after learnerExists
        // looked.
        QSqlQuery insert = prepare(db, QStringLiteral("INSERT INTO learners (id, name, colour, created) "
                                                      "VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING"));
        for (const Learner* learner : missing) {
            insert.addBindValue(QVariant::fromValue<qint64>(learner->id));
            insert.addBindValue(text(learner->name));
            insert.addBindValue(text(learner->colour));
            // A learner from learnerFor, or whose stored text did not parse, has no valid creation
            // time and is stamped with now().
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

// Also refreshes knownLearners, the list that adoptLearners and learnerFor rely on. A creation
// time that is not ISO text comes back as an invalid QDateTime.
std::vector<Learner> SqliteProgressStore::Impl::readLearners() {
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

// Answers from the cache without a query. An id it does not hold gets the first learner's default
// name, an empty colour and no creation time.
Learner SqliteProgressStore::Impl::learnerFor(std::int64_t learnerId) const {
    for (const Learner& learner : knownLearners)
        if (learner.id == learnerId) return learner;
    return Learner{learnerId, QString::fromLatin1(ProgressStore::kFirstLearnerName), QString(), {}};
}

// RETURNING gives the new id as a row. If no row comes back, fail() throws with the query's driver
// so the failure is classed like any other.
std::int64_t SqliteProgressStore::Impl::insertLearner(const QString& name, const QString& colour) {
    QSqlQuery query = prepare(
        db, QStringLiteral("INSERT INTO learners (name, colour, created) VALUES (?, ?, ?) RETURNING id"));
    query.addBindValue(text(name));
    query.addBindValue(text(colour));
    query.addBindValue(now().toString(Qt::ISODate));
    run(query);
    if (!query.next()) fail(query.lastError(), query.driver());
    return query.value(0).toLongLong();
}

bool SqliteProgressStore::Impl::learnerExists(std::int64_t learnerId) {
    QSqlQuery query = prepare(db, QStringLiteral("SELECT 1 FROM learners WHERE id = ?"));
    query.addBindValue(QVariant::fromValue<qint64>(learnerId));
    run(query);
    return query.next();
}

// ready() may first reopen a file that another copy replaced.
std::vector<Learner> SqliteProgressStore::learners() const {
    if (!impl_->ready()) return {};
    try {
        return impl_->readLearners();
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        // A fresh file has taken the learners over.
        return impl_->available ? impl_->knownLearners : std::vector<Learner>{};
    }
}

// The list is read again so the cache holds the new learner before anything records for it.
std::optional<std::int64_t> SqliteProgressStore::addLearner(const QString& name, const QString& colour) {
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

// Only exactly one changed row counts as renamed, so an unknown id returns false. The cache is
// read again either way.
bool SqliteProgressStore::renameLearner(std::int64_t learnerId, const QString& name) {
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

}  // namespace mathdrill
