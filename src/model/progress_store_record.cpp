// SPDX-License-Identifier: GPL-3.0-or-later
// Recording: an exercise, its answers and their counts by operand range in one transaction, the
// learner's missed questions moved along their schedule and the basic facts' statistics brought up to
// date. What cannot be written yet waits in memory.
#include <QUuid>
#include <algorithm>
#include <array>
#include <map>

#include "model/progress_queries.h"
#include "model/progress_ranges.h"
#include "model/progress_store_impl.h"

namespace mathdrill {

using namespace progress_db;

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

std::int64_t secondsSpent(const ExerciseOutcome& outcome) {
    const QTime start = clockFrom(QString::fromStdString(outcome.startTime));
    const QTime end = clockFrom(QString::fromStdString(outcome.endTime));
    if (!start.isValid() || !end.isValid()) return std::int64_t{outcome.durationMinutes} * 60;
    int seconds = start.secsTo(end);
    if (seconds < 0) seconds += kSecondsPerDay;  // ended after midnight
    return seconds;
}

}  // namespace

QString SqliteProgressStore::Impl::describeWriteFailure(const SqlFailure& failure) const {
    if (failure.onServer)
        return say(QT_TRANSLATE_NOOP("ProgressStore",
                                     "Progress will be saved later: the school's server refused it."));
    switch (failure.code()) {
        case kBusy:
        case kLocked:
            return say(QT_TRANSLATE_NOOP("ProgressStore",
                                         "Progress will be saved later: the progress file is busy."));
        case kFull:
            return say(QT_TRANSLATE_NOOP("ProgressStore", "Progress will be saved later: the disk is full."));
        case kReadOnly:
            return say(QT_TRANSLATE_NOOP("ProgressStore",
                                         "Progress will be saved later: the progress file is read-only."));
        default:
            return say(QT_TRANSLATE_NOOP(
                "ProgressStore", "Progress will be saved later: the progress file cannot be written."));
    }
}

// INSERT INTO items for `rows` answers at once, prepared once per connection and size.
QSqlQuery& SqliteProgressStore::Impl::answersStatement(int rows) {
    auto found = insertItems.find(rows);
    if (found != insertItems.end()) return found->second;
    QString sql = QStringLiteral("INSERT INTO items (exercise, position, question, answer, expected, is_right, "
                                 "elapsed_ms, retyped) VALUES ");
    for (int row = 0; row < rows; ++row) {
        if (row > 0) sql += QStringLiteral(", ");
        sql += QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)");
    }
    return insertItems.emplace(rows, prepare(db, sql)).first->second;
}

// Writes one exercise with everything it brings. An exercise whose id is there already (sent before,
// when the server went away before saying so) is left as it is, with all it brought then.
void SqliteProgressStore::Impl::store(std::int64_t learnerId, const ExerciseOutcome& outcome,
                                      const QString& uid) {
    QDate date = dayFrom(QStringView(QString::fromStdString(outcome.date)));
    if (!date.isValid()) date = now().date();

    QSqlQuery& exercise = prepared(insertExercise,
                                   "INSERT INTO exercises (learner, mode, kind, number_limit, level, "
                                   "duration_minutes, date, start_time, end_time, seconds_spent, answered, "
                                   "wrong, score, uid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                   "ON CONFLICT (uid) DO NOTHING RETURNING id");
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
    exercise.addBindValue(uid);
    run(exercise);
    if (!exercise.next()) {
        if (exercise.lastError().isValid()) fail(exercise.lastError(), exercise.driver());
        exercise.finish();
        return;  // written before
    }
    const QVariant exerciseId = QVariant::fromValue<qint64>(exercise.value(0).toLongLong());
    exercise.finish();

    // The answers go in many to a statement: on a school's server each statement costs a round trip and
    // the row-level checks, which a statement makes once for all its rows.
    std::array<Group, kOperandRanges + 1> groups{};
    const std::vector<AnsweredItem>& items = outcome.items;
    for (std::size_t first = 0; first < items.size(); first += kAnswersPerStatement) {
        const std::size_t rows = std::min(kAnswersPerStatement, items.size() - first);
        QSqlQuery& item = answersStatement(static_cast<int>(rows));
        for (std::size_t i = first; i < first + rows; ++i) {
            const AnsweredItem& answered = items[i];
            item.addBindValue(exerciseId);
            item.addBindValue(static_cast<int>(i) + 1);
            item.addBindValue(text(answered.question));
            item.addBindValue(text(answered.answer));
            item.addBindValue(text(answered.expected));
            item.addBindValue(answered.right ? 1 : 0);
            item.addBindValue(answered.elapsedMs >= 0 ? QVariant::fromValue<qint64>(answered.elapsedMs)
                                                      : QVariant(QMetaType::fromType<qint64>()));
            item.addBindValue(answered.retyped ? 1 : 0);
            Group& group = groups[static_cast<std::size_t>(operandRangeOf(answered.question))];
            group.questions += 1;
            group.right += answered.right ? 1 : 0;
            if (answered.elapsedMs >= 0) {
                group.timed += 1;
                group.timeMs += answered.elapsedMs;
            }
        }
        run(item);
    }

    QSqlQuery& groupRow = prepared(insertGroup,
                                   "INSERT INTO answer_groups (learner, date, exercise, kind, operand_range, "
                                   "questions, right_answers, timed_answers, time_ms) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // A lesson's answers stay out of the weak spots, which tell the question kinds and ranges of the
    // modes' exercises: a lesson asks new facts on purpose, and its answers reach the facts' statistics.
    for (std::size_t range = 0; range < groups.size() && outcome.mode != Mode::Lesson; ++range) {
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
    countFacts(learnerId, outcome, date);
    if (outcome.lesson) keepLesson(learnerId, exerciseId, *outcome.lesson);
}

std::optional<MistakeProgress> SqliteProgressStore::Impl::loadMistake(std::int64_t learnerId,
                                                                      const std::string& question) {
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

void SqliteProgressStore::Impl::moveMistakesAlong(std::int64_t learnerId, const ExerciseOutcome& outcome,
                                                  QDate date) {
    std::map<std::string, ScheduledMistake> seen;
    for (const AnsweredItem& item : outcome.items) {
        if (item.retyped || !isAskableQuestion(item.question)) continue;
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

// How long SQLite waits for another copy's write on this connection (a server's rows are locked one by
// one, and pupils never write each other's).
void SqliteProgressStore::Impl::waitForOthers(int ms) {
    if (!dialect->pragmas) return;
    // Pragmas take no parameters; the value is the program's own number.
    execute(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(std::max(0, ms)));
}

// Writes the waiting exercises, then `more` (of one learner), in one transaction. When the file is
// busy or full they all wait in memory for the next try. Stored only when all of them are in the file.
ProgressStore::RecordResult SqliteProgressStore::Impl::flush(std::int64_t learnerId,
                                                             std::span<const ExerciseOutcome> more,
                                                             bool afterSetAside) {
    // Each new exercise gets its id now, and keeps it while it waits.
    for (const ExerciseOutcome& outcome : more)
        waiting.push_back(
            Waiting{learnerFor(learnerId), outcome, QUuid::createUuid().toString(QUuid::WithoutBraces)});
    try {
        waitForOthers(options.writeWaitMs);
        try {
            execute(db, QString::fromLatin1(dialect->beginWrite));
        } catch (const SqlFailure&) {
            waitForOthers(options.busyTimeoutMs);
            throw;
        }
        waitForOthers(options.busyTimeoutMs);
        try {
            for (const Waiting& entry : waiting) store(entry.learner.id, entry.outcome, entry.uid);
            execute(db, QStringLiteral("COMMIT"));
        } catch (const SqlFailure&) {
            rollback();
            throw;
        }
    } catch (const SqlFailure& failure) {
        if (failure.serverGone()) {
            serverWentAway();
            setStatus(
                Status::Waiting,
                say(QT_TRANSLATE_NOOP("ProgressStore",
                                      "Progress will be saved later: the school's server does not answer.")));
            mirrorWaitingInSideFile();
            return RecordResult::Queued;
        }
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
        mirrorWaitingInSideFile();
        return RecordResult::Queued;
    }
    waiting.clear();
    removeSideFile();
    if (status == Status::Waiting || status == Status::ReadFailed) setStatus(Status::Fine, QString());
    return RecordResult::Stored;
}

ProgressStore::RecordResult SqliteProgressStore::Impl::record(std::int64_t learnerId,
                                                              std::span<const ExerciseOutcome> outcomes) {
    // A teacher's login writes nothing on the school's server: a game tried out there is not kept.
    if (teacher) return RecordResult::NotKept;
    if (!ready()) {
        // A school's server away: the exercise of a learner the store knows waits for it.
        if (!serverLost || std::none_of(knownLearners.begin(), knownLearners.end(),
                                        [&](const Learner& l) { return l.id == learnerId; }))
            return RecordResult::NotKept;
        for (const ExerciseOutcome& outcome : outcomes)
            waiting.push_back(
                Waiting{learnerFor(learnerId), outcome, QUuid::createUuid().toString(QUuid::WithoutBraces)});
        mirrorWaitingInSideFile();
        return RecordResult::Queued;
    }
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

ProgressStore::RecordResult SqliteProgressStore::record(std::int64_t learnerId,
                                                        const ExerciseOutcome& outcome) {
    return impl_->record(learnerId, std::span<const ExerciseOutcome>(&outcome, 1));
}

ProgressStore::RecordResult SqliteProgressStore::recordAll(std::int64_t learnerId,
                                                           std::span<const ExerciseOutcome> outcomes) {
    return impl_->record(learnerId, outcomes);
}

}  // namespace mathdrill
