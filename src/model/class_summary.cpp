// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/class_summary.h"

#include <QTime>
#include <algorithm>
#include <array>

#include "model/mastery_grid.h"
#include "model/progress_csv.h"

namespace mathdrill {

namespace {

// These are the modes searched both for the week's totals and for the last exercise before the
// week.
constexpr std::array<Mode, 3> kModes = {Mode::Foundation, Mode::Examination, Mode::Difficulty};
constexpr int kSecondsADay = 24 * 60 * 60;

// An exercise's length; one that ran past midnight ends on the next day.
int secondsOf(const ExercisePoint& point) {
    if (!point.start.isValid() || !point.end.isValid()) return 0;
    int seconds = point.start.secsTo(point.end);
    // An exercise from 23:50:00 to 00:10:00 gives -85800 seconds, and adding a day makes that 600.
    if (seconds < 0) seconds += kSecondsADay;
    return seconds;
}

}  // namespace

QDate weekStart(QDate today) {
    // In Qt, dayOfWeek is 1 for Monday through 7 for Sunday: a Wednesday moves back 2 days and a
    // Sunday moves back 6.
    return today.addDays(1 - today.dayOfWeek());
}

std::optional<int> sharePercent(std::int64_t right, std::int64_t answered) {
    if (answered <= 0) return std::nullopt;
    right = std::clamp<std::int64_t>(right, 0, answered);
    // An example of the rounding: 2 right of 3 gives (400 + 3) / 6 = 67.
    const auto rounded = static_cast<int>((right * 200 + answered) / (2 * answered));  // half up
    if (right == answered) return 100;
    if (right == 0) return 0;
    // Only a partial score reaches this line, and it stays from 1 to 99: 199 of 200 rounds to 100
    // and is shown as 99.
    return std::clamp(rounded, 1, 99);
}

ClassRow classRow(const ProgressStore& store, const Learner& learner, QDate today, const FluencyProfile& profile) {
    ClassRow row;
    row.learnerId = learner.id;
    row.name = learner.name;

    const QDate monday = weekStart(today);
    std::int64_t answered = 0;
    std::int64_t right = 0;
    std::int64_t seconds = 0;
    for (const Mode mode : kModes) {
        for (const ExercisePoint& point : store.exerciseSeries(learner.id, mode, monday, today)) {
            ++row.exercisesThisWeek;
            answered += point.answered;
            // Right answers are counted as answered minus wrong, exercise by exercise.
            right += point.answered - point.wrong;
            seconds += secondsOf(point);
            if (!row.lastSeen.isValid() || point.date > row.lastSeen) row.lastSeen = point.date;
        }
    }
    // Minutes are rounded half up: 89 seconds gives (89 + 30) / 60 = 1.
    row.minutesThisWeek = static_cast<int>((seconds + 30) / 60);
    row.percentRight = sharePercent(right, answered);

    // Seen before this week: the last exercise of all (only read when this week has none).
    if (!row.lastSeen.isValid()) {
        for (const Mode mode : kModes) {
            const std::vector<ExercisePoint> all = store.exerciseSeries(learner.id, mode, {}, today);
            // The last element of each mode's series is taken as that mode's latest exercise.
            if (!all.empty() && (!row.lastSeen.isValid() || all.back().date > row.lastSeen))
                row.lastSeen = all.back().date;
        }
    }
    // A fluency check can move lastSeen later, but only when it has a valid day that is not after
    // today.
    for (const FluencyCheckRecord& check : store.fluencyChecks(learner.id)) {
        const QDate day = check.taken.date();
        if (day.isValid() && day <= today && (!row.lastSeen.isValid() || day > row.lastSeen)) row.lastSeen = day;
    }

    const Mastery mastery = masteryOf(store.factRecords(learner.id), profile);
    for (const MasteryGrid& grid : mastery.grids) {
        row.factsFluent += grid.count(FactState::Fluent);
        row.factsTotal += grid.total();
    }

    // The window is kWeakestKindDays days long, counting today.
    const QDate from = today.addDays(1 - ClassSummaryRules::kWeakestKindDays);
    // The first spot in the store's order with at least kWeakestKindAnswers questions is taken; if
    // there is none, weakestKind stays empty.
    for (const WeakSpot& spot : store.weakestKinds(learner.id, from)) {
        if (spot.questions < ClassSummaryRules::kWeakestKindAnswers) continue;
        row.weakestKind = spot.kind;
        break;
    }
    return row;
}

std::vector<ClassRow> classSummary(const ProgressStore& store, QDate today, const FluencyProfileOf& profileOf) {
    std::vector<ClassRow> rows;
    for (const Learner& learner : store.learners())
        rows.push_back(classRow(store, learner, today, profileOf ? profileOf(learner.id) : FluencyProfile()));
    return rows;
}

QByteArray classCsv(const std::vector<ClassRow>& rows, const QStringList& headings,
                    const std::function<QString(QuestionKind)>& kindText) {
    QByteArray out;
    appendCsvRecord(out, headings);
    for (const ClassRow& row : rows) {
        // Cells follow the caller's headings in this order; no percent, no weakest kind, a missing
        // kindText or no lastSeen leaves the cell empty.
        appendCsvRecord(out, {spreadsheetText(row.name), QString::number(row.exercisesThisWeek),
                              QString::number(row.minutesThisWeek),
                              row.percentRight ? QString::number(*row.percentRight) : QString(),
                              QString::number(row.factsFluent),
                              row.weakestKind && kindText ? spreadsheetText(kindText(*row.weakestKind)) : QString(),
                              row.lastSeen.isValid() ? row.lastSeen.toString(Qt::ISODate) : QString()});
    }
    return out;
}

}  // namespace mathdrill
