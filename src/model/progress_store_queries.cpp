// SPDX-License-Identifier: GPL-3.0-or-later
// What a progress window asks of the file: the series of results, the weak spots, the totals, and the
// missed questions due again. A damaged file met on the way is set aside (readFailed).
#include <algorithm>

#include "model/progress_queries.h"
#include "model/progress_store_impl.h"

namespace mathdrill {

using namespace progress_db;

namespace {

// Bounds bound in place of an invalid `from` or `to` QDate; each query here takes `from` and the
// series query also takes `to` as day text.
constexpr auto kAllDatesFrom = "";
constexpr auto kAllDatesTo = "9999-12-31";

}  // namespace

// Builds one point per row of kSeries for the learner and mode. When the store is not ready it
// returns an empty series without querying. On a read failure the rows gathered so far are
// dropped: the failure goes to readFailed and the result is empty.
std::vector<ExercisePoint> SqliteProgressStore::exerciseSeries(std::int64_t learnerId, Mode mode, QDate from,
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
            // With no answers, shareRight keeps its default and the division by zero is skipped;
            // for example, 10 answered with 3 wrong gives (10 - 3) / 10 = 0.7.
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

// Lower share right comes first, and a tie puts the slower average first; a spot with no timed
// answers counts as 0 ms there. For example, two spots at 0.5 with averages 1200 and 800 ms sort
// 1200 first. stable_sort keeps the query's row order for full ties.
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
        // A group with no questions is dropped before the division, so it never reaches the list.
        if (spot.questions == 0) continue;
        spot.shareRight = static_cast<double>(spot.right) / static_cast<double>(spot.questions);
        // averageMs stays empty when no answer was timed; for example, a total of 9000 ms over 3
        // timed answers gives 3000.
        if (timed > 0) spot.averageMs = query.value(4).toDouble() / static_cast<double>(timed);
        spots.push_back(spot);
    }
    sortWeakestFirst(spots);
    return spots;
}

}  // namespace

std::vector<WeakSpot> SqliteProgressStore::weakestKinds(std::int64_t learnerId, QDate from) const {
    if (!impl_->ready()) return {};
    try {
        QSqlQuery query = prepare(impl_->db, QString::fromLatin1(progress_sql::kWeakestKinds));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        query.addBindValue(from.isValid() ? dayText(from) : QString::fromLatin1(kAllDatesFrom));
        run(query);
        // False: the key column is read as a question kind; a number kindFromNumber does not know
        // becomes QuestionKind::None.
        return weakSpots(query, false);
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return {};
    }
}

std::vector<WeakSpot> SqliteProgressStore::weakestRanges(std::int64_t learnerId, QDate from) const {
    if (!impl_->ready()) return {};
    try {
        QSqlQuery query = prepare(impl_->db, QString::fromLatin1(progress_sql::kWeakestRanges));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        query.addBindValue(from.isValid() ? dayText(from) : QString::fromLatin1(kAllDatesFrom));
        run(query);
        // True: the key column is cast straight to OperandRange.
        return weakSpots(query, true);
    } catch (const SqlFailure& failure) {
        impl_->readFailed(failure);
        return {};
    }
}

// Fills the counts from kTotals, then the current streak from kPractisedDays. Questions and
// seconds are read as doubles and truncated. Any read failure returns all-zero totals, even when
// the first query had succeeded.
ProgressTotals SqliteProgressStore::totals(std::int64_t learnerId, QDate today) const {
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
        // The streak counts days that follow one another back from `expected`, stopping at the
        // first gap. With today the 10th and days 9, 8, 6: the first day is yesterday, so expected
        // becomes the 9th; 9 and 8 count, then 6 is not 7, so the streak is 2. If the first day is
        // the 8th instead, it does not match today and the streak is 0.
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

std::vector<DueMistake> SqliteProgressStore::dueMistakes(std::int64_t learnerId, QDate today, int max) const {
    std::vector<DueMistake> due;
    // A non-positive max or an invalid today returns an empty list without touching the file, as
    // does a store that is not ready.
    if (max <= 0 || !today.isValid() || !impl_->ready()) return due;
    try {
        QSqlQuery query = prepare(impl_->db, QString::fromLatin1(progress_sql::kDueMistakes));
        query.addBindValue(QVariant::fromValue<qint64>(learnerId));
        query.addBindValue(dayText(today));
        query.addBindValue(max);
        run(query);
        while (query.next()) {
            // Built from the columns in order: two texts, a day and a number.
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
