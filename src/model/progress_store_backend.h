// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ProgressStoreBackend: what a ProgressStore does, one call for each of the store's own (their meaning is
// told in model/progress_store.h). The SQLite store (model/progress_store_impl.h) is one; the game gets
// it from the module mathdrill-store, whose entry point makes one:
//
//   using Open = ProgressStoreBackend* (*)(const QString& filePath, const ProgressStoreOptions& options);
//   auto open = reinterpret_cast<Open>(moduleEntry("mathdrill-store", kProgressStoreEntry));
//   ProgressStore store(std::unique_ptr<ProgressStoreBackend>(open(path, {})));

#include "model/progress_store.h"
#include "model/school_server.h"

namespace mathdrill {

// The module's entry point: makes the SQLite store of a file; the caller owns it.
inline constexpr const char* kProgressStoreEntry = "mathdrill_open_progress_store";
using OpenProgressStore = ProgressStoreBackend* (*)(const QString& filePath,
                                                    const ProgressStoreOptions& options);

// The module's entry point for a school: makes the store on the school's server, keeping the exercises
// that wait for it beside localPath; the caller owns it.
inline constexpr const char* kSchoolProgressStoreEntry = "mathdrill_open_school_progress_store";
using OpenSchoolProgressStore = ProgressStoreBackend* (*)(const SchoolServer& server,
                                                          const QString& localPath,
                                                          const ProgressStoreOptions& options);

class ProgressStoreBackend {
public:
    using RecordResult = ProgressStore::RecordResult;

    virtual ~ProgressStoreBackend() = default;

    virtual bool isAvailable() const = 0;
    virtual ProgressReader reader() const { return ProgressReader::Family; }
    virtual QString statusLine() const = 0;
    virtual QString filePath() const = 0;
    virtual QString setAsidePath() const = 0;
    virtual QString waitingFilePath() const = 0;
    virtual void setFileReplacedHandler(std::function<void()> handler) = 0;

    virtual std::vector<Learner> learners() const = 0;
    virtual std::optional<std::int64_t> addLearner(const QString& name, const QString& colour) = 0;
    virtual bool renameLearner(std::int64_t learnerId, const QString& name) = 0;

    virtual RecordResult record(std::int64_t learnerId, const ExerciseOutcome& outcome) = 0;
    virtual RecordResult recordAll(std::int64_t learnerId, std::span<const ExerciseOutcome> outcomes) = 0;
    virtual int waitingCount() const = 0;
    virtual RecordResult writeWaiting() = 0;
    virtual int close() = 0;

    virtual std::vector<ExercisePoint> exerciseSeries(std::int64_t learnerId, Mode mode, QDate from,
                                                      QDate to) const = 0;
    virtual std::vector<WeakSpot> weakestKinds(std::int64_t learnerId, QDate from) const = 0;
    virtual std::vector<WeakSpot> weakestRanges(std::int64_t learnerId, QDate from) const = 0;
    virtual ProgressTotals totals(std::int64_t learnerId, QDate today) const = 0;
    virtual std::optional<QByteArray> exportCsv(std::int64_t learnerId) const = 0;
    virtual ProgressCsvWriter csvWriter() const = 0;

    virtual std::vector<DueMistake> dueMistakes(std::int64_t learnerId, QDate today, int max) const = 0;

    virtual std::vector<FactRecord> factRecords(std::int64_t learnerId) const = 0;
    virtual bool recordFluencyCheck(std::int64_t learnerId, const FluencyCheckRecord& check) = 0;
    virtual std::vector<FluencyCheckRecord> fluencyChecks(std::int64_t learnerId) const = 0;
    virtual LessonMemoryRecords lessonMemory(std::int64_t learnerId) const = 0;
};

}  // namespace mathdrill
