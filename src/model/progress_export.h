// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CSV export of one learner's progress for a parent: every exercise and its answers, one row per answer
// (an exercise with no answers has one row of its own), read from the progress file through a connection
// of its own and streamed to the file, so that ten years of practice take little memory and never hold up
// a window.
//
//   ProgressExport job;
//   connect(&job, &ProgressExport::progressed, bar, ...);  // exercises written, of how many
//   connect(&job, &ProgressExport::finished, ...);          // saved, or why nothing was
//   job.start(store, learner, ProgressCsvNames::translated(), "/home/ada/Documents/Ada.csv");
//
// The file is written under a temporary name beside the destination and put in its place only once it is
// whole: a read that fails, a write that fails or a Cancel leave nothing behind.

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/progress_store.h"

class QIODevice;

namespace mathdrill {

// The words a parent reads beside the codes: modes, question kinds and levels by name, in the language of
// the export.
struct ProgressCsvNames {
    std::array<QString, 3> modes;   // modes 1 to 3
    QString lesson;                 // mode 5, a lesson of Learn my facts
    std::vector<QString> kinds;     // kinds 0 (the puzzles) to 29
    std::array<QString, 2> levels;  // levels 1 and 2

    // The names in the language in force (made on the caller's thread).
    static ProgressCsvNames translated();

    // A name, or nothing for a code it does not know; a lesson (mode 5) has no kind to name.
    QString mode(int code) const;
    QString kind(int code) const;
    QString kind(int modeCode, int kindCode) const;
    QString level(int code) const;
};

// The columns of the export, in order.
QStringList progressCsvHeader();

enum class ProgressCsvStatus {
    Written,      // every row is in the device
    ReadFailed,   // the progress file could not be read (missing, damaged, busy): the device holds part
    WriteFailed,  // the device refused bytes
    Cancelled,    // stopped on request
};

// Writes the CSV of learnerId's exercises in the progress file at databasePath into out, streaming row by
// row in the order practised. Exercises are numbered from 1 for each learner. The texts someone typed
// (the learner's name, the answers and questions) go through the formula guard. progress(done, total) is
// called after each exercise; cancelled is read between rows. error receives the reason of a failure.
ProgressCsvStatus writeProgressCsv(const QString& databasePath, std::int64_t learnerId, QIODevice& out,
                                   const ProgressCsvNames& names,
                                   const std::function<void(std::int64_t, std::int64_t)>& progress,
                                   const std::atomic<bool>& cancelled, QString* error = nullptr);

// Runs writeProgressCsv on a thread of its own into a file. Progress and the end are signalled on the
// thread that owns the object. Destroying it cancels a running export and waits for its thread.
class ProgressExport : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Saved, ReadFailed, WriteFailed, Cancelled };
    struct Result {
        Outcome outcome = Outcome::Cancelled;
        QString path;    // the file written; for the others, the file that was not
        QString detail;  // why nothing was saved, for a tooltip
    };

    explicit ProgressExport(QObject* parent = nullptr);
    ~ProgressExport() override;

    // Starts an export of the store's file unless one is running (then false). finished follows in every
    // case, later.
    bool start(const ProgressStore& store, std::int64_t learnerId, const ProgressCsvNames& names,
               const QString& destination);
    // Stops the running export; it finishes as Cancelled, with nothing written.
    void cancel();
    bool isRunning() const;

signals:
    void progressed(qint64 done, qint64 total);
    void finished(const mathdrill::ProgressExport::Result& result);

private:
    void complete();

    struct Run;
    std::unique_ptr<Run> run_;
};

}  // namespace mathdrill
