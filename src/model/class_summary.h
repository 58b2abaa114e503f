// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class at a glance: one row per learner of a progress store, as a parent or a teacher reads it. This
// week's exercises and minutes (the week runs from Monday to today), the share of this week's answers that
// were right, how many of the 567 basic facts are fluent, the weakest question kind of the last four weeks
// and the day the learner was last seen. Read through the store's public calls only.
//
//   const std::vector<ClassRow> rows =
//       classSummary(store, clock.today(), [&](std::int64_t id) { return settings.fluencyProfile(id); });

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/vocabulary.h"
#include "model/game_settings.h"
#include "model/progress_store.h"

namespace mathdrill {

struct ClassRow {
    std::int64_t learnerId = 0;
    QString name;  // the learner's own text, as the store keeps it
    int exercisesThisWeek = 0;
    int minutesThisWeek = 0;
    std::optional<int> percentRight;  // of this week's answers (sharePercent); nothing when none
    int factsFluent = 0;
    int factsTotal = 0;  // every basic fact of the four operations
    // The kind with the lowest share right in the last four weeks among those answered often enough
    // (None: the puzzles); nothing when no kind was.
    std::optional<QuestionKind> weakestKind;
    QDate lastSeen;  // the day of the last exercise or fluency check; invalid when never
};

// The Monday of the week of `today`.
QDate weekStart(QDate today);

// right of answered as a whole percent, rounded to the nearest, except that only all right is 100 and
// only none right is 0 (199 of 200 is 99, 1 of 200 is 1). Nothing when nothing was answered.
std::optional<int> sharePercent(std::int64_t right, std::int64_t answered);

struct ClassSummaryRules {
    static constexpr int kWeakestKindDays = 28;   // the weakest kind looks back four weeks
    static constexpr int kWeakestKindAnswers = 5;  // and counts only kinds answered this often
};

using FluencyProfileOf = std::function<FluencyProfile(std::int64_t learnerId)>;

// The row of one learner.
ClassRow classRow(const ProgressStore& store, const Learner& learner, QDate today, const FluencyProfile& profile);
// One row per learner of the store, in the store's order.
std::vector<ClassRow> classSummary(const ProgressStore& store, QDate today, const FluencyProfileOf& profileOf);

// The rows as CSV (model/progress_csv.h): a header of `headings` (seven, in the order of ClassRow's
// fields from the name on), numbers as numbers, the share right as a whole number, the facts fluent as a
// count, the kind by `kindText`, the day in ISO form; a learner's name guarded against formulas.
QByteArray classCsv(const std::vector<ClassRow>& rows, const QStringList& headings,
                    const std::function<QString(QuestionKind)>& kindText);

}  // namespace mathdrill
