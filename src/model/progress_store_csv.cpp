// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export of a learner: one row per answer, each exercise's columns before its answers.
#include "model/progress_csv.h"
#include "model/progress_queries.h"
#include "model/progress_store_impl.h"

namespace mathdrill {

using namespace progress_db;

namespace {

// Column counts that the loops below read by index from each exercise row and each item row, so
// they must match the select lists of kExportExercises and kExportItems; with the learner's name
// in front, they give the 1 + 12 + 6 = 19 header names.
constexpr int kExportExerciseColumns = 12;
constexpr int kExportItemColumns = 6;

}  // namespace

std::optional<QByteArray> SqliteProgressStore::exportCsv(std::int64_t learnerId) const {
    QByteArray out;
    if (!impl_->ready()) return std::nullopt;
    try {
        QSqlQuery learner = prepare(impl_->db, QStringLiteral("SELECT name FROM learners WHERE id = ?"));
        learner.addBindValue(QVariant::fromValue<qint64>(learnerId));
        run(learner);
        // An unknown learner gives no row here, and the learner field is then written empty rather
        // than failing the export.
        const QString name = learner.next() ? learner.value(0).toString() : QString();
        learner.finish();

        appendCsvRecord(
            out,
            {QStringLiteral("learner"), QStringLiteral("exercise"), QStringLiteral("date"),
             QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("mode"), QStringLiteral("kind"),
             QStringLiteral("limit"), QStringLiteral("level"), QStringLiteral("duration_minutes"),
             QStringLiteral("answered"), QStringLiteral("wrong"), QStringLiteral("score"),
             QStringLiteral("position"), QStringLiteral("question"), QStringLiteral("answer"),
             QStringLiteral("expected"), QStringLiteral("right"), QStringLiteral("elapsed_ms")});
        // Each exercise's columns are written once and copied before each of its answers.
        const QByteArray learnerField = csvField(spreadsheetText(name));
        // Both statements are prepared once; the items statement is bound and run again for each
        // exercise row.
        QSqlQuery exercises = prepare(impl_->db, QString::fromLatin1(progress_sql::kExportExercises));
        QSqlQuery items = prepare(impl_->db, QString::fromLatin1(progress_sql::kExportItems));
        exercises.addBindValue(QVariant::fromValue<qint64>(learnerId));
        run(exercises);
        QByteArray exerciseFields;
        while (exercises.next()) {
            // Starts again from the learner's field for each exercise, so one exercise's fields
            // never carry over into the next.
            exerciseFields = learnerField;
            for (int column = 0; column < kExportExerciseColumns; ++column) {
                exerciseFields += ',';
                exerciseFields += csvField(exercises.value(column).toString());
            }
            // The exercise's first column is bound as the exercise whose items are read.
            items.addBindValue(exercises.value(0));
            run(items);
            bool any = false;
            while (items.next()) {
                any = true;
                out += exerciseFields;
                for (int column = 0; column < kExportItemColumns; ++column) {
                    out += ',';
                    const QVariant value = items.value(column);
                    // The texts a learner typed (and the questions beside them) are shown, never run.
                    if (!value.isNull()) out += csvField(spreadsheetText(value.toString()));
                }
                out += "\r\n";
            }
            // Releases the items result so the same statement can be bound and run for the next
            // exercise.
            items.finish();
            // An exercise without answers still gets one row: QByteArray(6, ',') gives the six
            // separators, and the item fields stay empty.
            if (!any) {
                out += exerciseFields;
                out += QByteArray(kExportItemColumns, ',');
                out += "\r\n";
            }
        }
    } catch (const SqlFailure& failure) {
        // Any SQL failure midway drops the bytes built so far, so the caller gets nothing rather
        // than part of an export.
        impl_->readFailed(failure);
        return std::nullopt;
    }
    return out;
}

}  // namespace mathdrill
