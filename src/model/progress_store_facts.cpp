// SPDX-License-Identifier: GPL-3.0-or-later
// The basic facts' statistics and the fluency checks of the SQLite store. Every answer to a basic fact, in
// any mode, is added to its fact's row in the same transaction as the exercise; a file of version 1 gets
// its rows from its items when it is brought up to date.
//
// An answer without a time (a paper's rows) counts as an attempt on its day, right or not. A right one
// leaves the last answers as they were: it tells nothing of speed, so it must not make a fact fluent. A
// miss without a time takes its place among the last answers with 0 ms, as a miss takes a fact back to
// learning whatever its time.
#include <map>
#include <tuple>

#include "model/progress_store_impl.h"

namespace mathdrill {

using namespace progress_db;

namespace {

// The order matters: factStatsFrom and saveFactStats go by position, six summary columns first and
// then four per recent attempt (day, right, ms, digits).
constexpr auto kFactColumns =
    "attempts, right_answers, first_day_right, right_on_two_days, last_day, recent_count, "
    "day_1, right_1, ms_1, digits_1, day_2, right_2, ms_2, digits_2, day_3, right_3, ms_3, digits_3";
// Attempt i starts at column at + 6 + 4 * i: for i = 2, day_3 is at at + 14.
constexpr int kColumnsPerAttempt = 4;
constexpr int kFirstAttemptColumn = 6;

// The day numbers of FactAttempt are Julian days.
int dayNumber(QDate day) {
    // toJulianDay gives a 64-bit number; it is narrowed to the int day numbers FactAttempt keeps.
    return static_cast<int>(day.toJulianDay());
}

QVariant dayValue(std::optional<int> day) {
    // A missing day is bound as a null string, so the column gets NULL rather than the text of an
    // invalid date.
    if (!day) return QVariant(QMetaType::fromType<QString>());
    return dayText(QDate::fromJulianDay(*day));
}

// A NULL column or a text that is not a readable date both give no day.
std::optional<int> dayNumberFrom(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    const QDate day = dayFromValue(value);
    if (!day.isValid()) return std::nullopt;
    return dayNumber(day);
}

// One answer told to its fact's statistics (the rule for answers without a time is at the top).
void addAnswer(FactStats& stats, const AnsweredItem& item, int day) {
    // A negative elapsedMs marks an answer without a time; deriveFactStats passes -1 for a NULL
    // elapsed_ms.
    const bool timed = item.elapsedMs >= 0;
    // A time is capped at INT32_MAX to fit the int field, and an untimed answer is kept with 0 ms;
    // the digits are counted in the learner's answer text.
    const FactAttempt attempt{day, item.right, timed ? static_cast<int>(std::min<std::int64_t>(item.elapsedMs,
                                                                                              INT32_MAX))
                                                     : 0,
                              digitCount(item.answer)};
    // Timed answers and untimed misses go into the last answers through add as they are.
    if (timed || !item.right) {
        stats.add(attempt);
        return;
    }
    // For an untimed right answer, whatever add changed in recent and recentCount is put back,
    // while the other counts add updates stay.
    const auto recent = stats.recent;
    const int recentCount = stats.recentCount;
    stats.add(attempt);
    stats.recent = recent;
    stats.recentCount = recentCount;
}

// A row of fact_stats from its first column `at` on (in the order of kFactColumns).
FactStats factStatsFrom(const QSqlQuery& row, int at) {
    FactStats stats;
    stats.attempts = row.value(at).toInt();
    stats.right = row.value(at + 1).toInt();
    stats.firstDayRight = dayNumberFrom(row.value(at + 2));
    stats.rightOnTwoDays = row.value(at + 3).toInt() != 0;
    stats.lastDay = dayNumberFrom(row.value(at + 4));
    // A count outside 0..kRecentAttempts in a damaged row is clamped, so the loop never reads past
    // recent.
    stats.recentCount = std::clamp(row.value(at + 5).toInt(), 0, FactStats::kRecentAttempts);
    for (int i = 0; i < stats.recentCount; ++i) {
        const int column = at + kFirstAttemptColumn + i * kColumnsPerAttempt;
        // An attempt whose day cannot be read keeps day 0 rather than being dropped.
        stats.recent[i] = FactAttempt{dayNumberFrom(row.value(column)).value_or(0),
                                      row.value(column + 1).toInt() != 0, row.value(column + 2).toInt(),
                                      row.value(column + 3).toInt()};
    }
    return stats;
}

using FactKey = std::tuple<std::int64_t, int, int>;  // learner, operation, fact index

// The map keyed by this sorts by learner, then operation, then fact index, and the facts are saved
// in that order.
FactKey keyOf(std::int64_t learnerId, const BasicFact& fact) {
    return {learnerId, static_cast<int>(fact.operation), factIndex(fact)};
}

}  // namespace

// Gives nothing for an operation outside Addition..Division or an index outside factCount, so rows
// from a damaged or newer file are skipped by callers.
std::optional<BasicFact> progress_db::storedFact(int operation, int index) {
    if (operation < static_cast<int>(DrillOperation::Addition) ||
        operation > static_cast<int>(DrillOperation::Division))
        return std::nullopt;
    const auto op = static_cast<DrillOperation>(operation);
    if (index < 0 || index >= factCount(op)) return std::nullopt;
    return factAt(op, index);
}

// Reuses the statement cached in findFact; no row means the fact has not been answered yet.
std::optional<FactStats> SqliteProgressStore::Impl::loadFact(std::int64_t learnerId, const BasicFact& fact) {
    // The same columns in the same order as kFactColumns, so factStatsFrom reads them from column
    // 0.
    QSqlQuery& query =
        prepared(findFact, "SELECT attempts, right_answers, first_day_right, right_on_two_days, last_day, "
                           "recent_count, day_1, right_1, ms_1, digits_1, day_2, right_2, ms_2, digits_2, "
                           "day_3, right_3, ms_3, digits_3 FROM fact_stats "
                           "WHERE learner = ? AND operation = ? AND fact = ?");
    query.addBindValue(QVariant::fromValue<qint64>(learnerId));
    query.addBindValue(static_cast<int>(fact.operation));
    query.addBindValue(factIndex(fact));
    run(query);
    std::optional<FactStats> stats;
    if (query.next()) stats = factStatsFrom(query, 0);
    // Releases the result so the cached statement can be run again for the next fact.
    query.finish();
    return stats;
}

void SqliteProgressStore::Impl::saveFactStats(std::int64_t learnerId, const BasicFact& fact,
                                              const FactStats& stats) {
    // An upsert that replaces every column with the given totals: the statistics are written
    // whole, never added to what the row held.
    QSqlQuery& save = prepared(saveFact,
                               "INSERT INTO fact_stats (learner, operation, fact, attempts, "
                               "right_answers, first_day_right, right_on_two_days, last_day, recent_count, "
                               "day_1, right_1, ms_1, digits_1, day_2, right_2, ms_2, digits_2, "
                               "day_3, right_3, ms_3, digits_3) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                               "ON CONFLICT (learner, operation, fact) DO UPDATE SET "
                               "attempts = excluded.attempts, right_answers = excluded.right_answers, "
                               "first_day_right = excluded.first_day_right, "
                               "right_on_two_days = excluded.right_on_two_days, "
                               "last_day = excluded.last_day, "
                               "recent_count = excluded.recent_count, "
                               "day_1 = excluded.day_1, right_1 = excluded.right_1, ms_1 = excluded.ms_1, "
                               "digits_1 = excluded.digits_1, day_2 = excluded.day_2, "
                               "right_2 = excluded.right_2, ms_2 = excluded.ms_2, "
                               "digits_2 = excluded.digits_2, "
                               "day_3 = excluded.day_3, right_3 = excluded.right_3, ms_3 = excluded.ms_3, "
                               "digits_3 = excluded.digits_3");
    // Twenty-one values bound in the order of the column list above; a change to one needs the
    // same change to the other.
    save.addBindValue(QVariant::fromValue<qint64>(learnerId));
    save.addBindValue(static_cast<int>(fact.operation));
    save.addBindValue(factIndex(fact));
    save.addBindValue(stats.attempts);
    save.addBindValue(stats.right);
    save.addBindValue(dayValue(stats.firstDayRight));
    save.addBindValue(stats.rightOnTwoDays ? 1 : 0);
    save.addBindValue(dayValue(stats.lastDay));
    save.addBindValue(stats.recentCount);
    // A null int, so a column that gets no value is written as NULL.
    const QVariant none(QMetaType::fromType<int>());
    // Slots past recentCount are written as NULL, so values a row held there before do not stay
    // behind.
    for (int i = 0; i < FactStats::kRecentAttempts; ++i) {
        const bool kept = i < stats.recentCount;
        const FactAttempt& attempt = stats.recent[i];
        save.addBindValue(kept ? dayValue(attempt.day) : QVariant(QMetaType::fromType<QString>()));
        save.addBindValue(kept ? QVariant(attempt.right ? 1 : 0) : none);
        save.addBindValue(kept ? QVariant(attempt.responseMs) : none);
        save.addBindValue(kept ? QVariant(attempt.digitsTyped) : none);
    }
    run(save);
}

// Each fact touched by the exercise is loaded once, all its answers are added in order in memory,
// and it is saved once: 3 × 4 asked twice gives one load, two addAnswer calls and one save.
void SqliteProgressStore::Impl::countFacts(std::int64_t learnerId, const ExerciseOutcome& outcome,
                                           QDate date) {
    const int day = dayNumber(date);
    std::map<FactKey, std::pair<BasicFact, FactStats>> touched;
    for (const AnsweredItem& item : outcome.items) {
        // A retyped answer comes after the right answer was shown, so it tells nothing of recall
        // and does not count.
        if (item.retyped) continue;  // the right answer was just shown: no recall
        // Questions that are not basic facts leave the statistics as they are.
        const std::optional<BasicFact> fact = basicFactOf(item.question);
        if (!fact) continue;
        auto [entry, fresh] = touched.try_emplace(keyOf(learnerId, *fact));
        // A fact without a row starts from empty statistics.
        if (fresh) entry->second = {*fact, loadFact(learnerId, *fact).value_or(FactStats{})};
        addAnswer(entry->second.second, item, day);
    }
    for (const auto& [key, entry] : touched) saveFactStats(learnerId, entry.first, entry.second);
}

// Rebuilds every learner's fact rows from all the items in the file, reporting its progress
// counted in exercises.
void SqliteProgressStore::Impl::deriveFactStats() {
    const QString what =
        say(QT_TRANSLATE_NOOP("ProgressStore", "Counting the answers to each basic fact"));
    const auto tell = [&](int done, int total) {
        if (options.upgradeProgress) options.upgradeProgress(done, total, what);
    };
    // The total counts every exercise, but done counts only exercises that have items, so the
    // count may stop short; the last report gives total of total either way.
    const int total = scalar(db, QStringLiteral("SELECT count(*) FROM exercises")).toInt();
    tell(0, total);

    // In the order answered: by exercise as recorded, then by place in the exercise.
    QSqlQuery items = prepare(db, QStringLiteral("SELECT i.exercise, e.learner, e.date, i.question, i.answer, "
                                                 "i.is_right, i.elapsed_ms FROM items i "
                                                 "JOIN exercises e ON e.id = i.exercise "
                                                 "ORDER BY i.exercise, i.position"));
    run(items);
    // With 1000 exercises, progress is reported at 256, 512 and 768, and then at the end as 1000
    // of 1000.
    constexpr int kExercisesPerReport = 256;
    std::map<FactKey, std::pair<BasicFact, FactStats>> facts;
    // Not an exercise id, so the first row begins a new exercise.
    std::int64_t exercise = -1;
    int done = 0;
    int day = 0;
    while (items.next()) {
        if (const std::int64_t id = items.value(0).toLongLong(); id != exercise) {
            exercise = id;
            if (++done % kExercisesPerReport == 0) tell(done, total);
            const QDate date = dayFromValue(items.value(2));
            // An exercise whose date cannot be read counts its answers on today's date, taken from
            // now().
            day = dayNumber(date.isValid() ? date : now().date());
        }
        const std::optional<BasicFact> fact = basicFactOf(items.value(3).toString().toStdString());
        if (!fact) continue;
        const std::int64_t learnerId = items.value(1).toLongLong();
        auto [entry, fresh] = facts.try_emplace(keyOf(learnerId, *fact));
        if (fresh) entry->second.first = *fact;
        const QVariant elapsed = items.value(6);
        // Only the answer, whether it was right, and its time are filled in; a NULL elapsed_ms
        // becomes -1, an answer without a time.
        const AnsweredItem answered{{}, items.value(4).toString().toStdString(), {},
                                    items.value(5).toInt() != 0,
                                    elapsed.isNull() ? -1 : elapsed.toLongLong()};
        addAnswer(entry->second.second, answered, day);
    }
    // next() also stops on a read error; this turns that error into a failure instead of saving
    // statistics from part of the items.
    if (items.lastError().isValid()) fail(items.lastError());
    items.finish();
    // Every learner's facts are saved at the end, each with the learner kept in its key.
    for (const auto& [key, entry] : facts) saveFactStats(std::get<0>(key), entry.first, entry.second);
    tell(total, total);
}

std::vector<FactRecord> SqliteProgressStore::factRecords(std::int64_t learnerId) const {
    std::vector<FactRecord> records;
    if (!impl_->ready()) return records;
    try {
        // Operation and fact come first, so the statistics start at column 2.
        QSqlQuery query = prepare(impl_->db, QStringLiteral("SELECT operation, fact, %1 FROM fact_stats "
                                                            "WHERE learner = ? ORDER BY operation, fact")
                                                 .arg(QLatin1String(kFactColumns)));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        run(query);
        while (query.next()) {
            // Rows whose operation or fact index is out of range are skipped.
            if (const auto fact = storedFact(query.value(0).toInt(), query.value(1).toInt()))
                records.push_back(FactRecord{*fact, factStatsFrom(query, 2)});
        }
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        // A failed read gives no records, never part of them.
        return {};
    }
    return records;
}

bool SqliteProgressStore::recordFluencyCheck(std::int64_t learnerId, const FluencyCheckRecord& check) {
    if (!impl_->ready()) return false;
    try {
        // The learner is looked up inside the try, so a failure there is handled below like one in
        // the insert.
        if (!impl_->learnerExists(learnerId)) return false;
        QSqlQuery insert =
            prepare(impl_->db, QStringLiteral("INSERT INTO fluency_checks (learner, taken, operation, "
                                              "seconds, answered, right_answers, digits_correct) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        insert.addBindValue(QVariant::fromValue<qint64>(learnerId));
        // Stored as ISO text, which fluencyChecks parses back and sorts by, with the id breaking
        // ties.
        insert.addBindValue(check.taken.toString(Qt::ISODate));
        insert.addBindValue(static_cast<int>(check.operation));
        insert.addBindValue(check.seconds);
        insert.addBindValue(check.answered);
        insert.addBindValue(check.right);
        insert.addBindValue(check.digitsCorrect);
        run(insert);
    } catch (const SqlFailure& failure) {
        // Only a damaged file or a lost server is reported through readFailed; any other failure
        // returns false and leaves the store's state as it was.
        if (failure.isDamage() || failure.serverGone()) impl_->readFailed(failure);
        return false;
    }
    return true;
}

std::vector<FluencyCheckRecord> SqliteProgressStore::fluencyChecks(std::int64_t learnerId) const {
    std::vector<FluencyCheckRecord> checks;
    if (!impl_->ready()) return checks;
    try {
        QSqlQuery query = prepare(impl_->db,
                                  QStringLiteral("SELECT taken, operation, seconds, answered, right_answers, "
                                                 "digits_correct FROM fluency_checks WHERE learner = ? "
                                                 "ORDER BY taken, id"));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        run(query);
        while (query.next()) {
            const int operation = query.value(1).toInt();
            // Checks of an operation outside Addition..Division are left out.
            if (operation < static_cast<int>(DrillOperation::Addition) ||
                operation > static_cast<int>(DrillOperation::Division))
                continue;
            FluencyCheckRecord check;
            // A taken text that cannot be parsed gives an invalid QDateTime, and the check is
            // still returned.
            check.taken = QDateTime::fromString(query.value(0).toString(), Qt::ISODate);
            check.operation = static_cast<DrillOperation>(operation);
            check.seconds = query.value(2).toInt();
            check.answered = query.value(3).toInt();
            check.right = query.value(4).toInt();
            check.digitsCorrect = query.value(5).toInt();
            checks.push_back(check);
        }
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return {};
    }
    return checks;
}

}  // namespace mathdrill
