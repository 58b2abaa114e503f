// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/progress_store.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "model/progress_export.h"
#include "model/progress_store_backend.h"

namespace mathdrill {

namespace {

// Joined to the data folder by defaultFilePath.
constexpr auto kFileName = "progress.sqlite";

// A store that keeps nothing: every read is empty, every exercise NotKept, and no file is touched.
class StoreKeepingNothing final : public ProgressStoreBackend {
public:
    // The path and the reason are only reported back: the path by filePath and waitingFilePath,
    // the reason as the status line.
    StoreKeepingNothing(QString filePath, QString reason)
        : path_(std::move(filePath)), reason_(std::move(reason)) {}

    bool isAvailable() const override { return false; }
    QString statusLine() const override { return reason_; }
    QString filePath() const override { return path_; }
    QString setAsidePath() const override { return {}; }
    // Derived from the path so callers still get a name, though this store never writes the file.
    QString waitingFilePath() const override { return path_ + QStringLiteral(".waiting"); }
    // The handler is dropped, so it is never called.
    void setFileReplacedHandler(std::function<void()>) override {}

    std::vector<Learner> learners() const override { return {}; }
    std::optional<std::int64_t> addLearner(const QString&, const QString&) override { return std::nullopt; }
    bool renameLearner(std::int64_t, const QString&) override { return false; }

    // Nothing is written, so every exercise comes back NotKept, whether recorded one at a time or
    // all together.
    RecordResult record(std::int64_t, const ExerciseOutcome&) override { return RecordResult::NotKept; }
    RecordResult recordAll(std::int64_t, std::span<const ExerciseOutcome>) override {
        return RecordResult::NotKept;
    }
    int waitingCount() const override { return 0; }
    // Stored because nothing is ever waiting (waitingCount is 0); close likewise reports 0.
    RecordResult writeWaiting() override { return RecordResult::Stored; }
    int close() override { return 0; }

    std::vector<ExercisePoint> exerciseSeries(std::int64_t, Mode, QDate, QDate) const override { return {}; }
    std::vector<WeakSpot> weakestKinds(std::int64_t, QDate) const override { return {}; }
    std::vector<WeakSpot> weakestRanges(std::int64_t, QDate) const override { return {}; }
    ProgressTotals totals(std::int64_t, QDate) const override { return {}; }
    // No CSV at all, rather than an empty one.
    std::optional<QByteArray> exportCsv(std::int64_t) const override { return std::nullopt; }
    // Hands out readNothing, so a CSV write through this store reports ReadFailed and leaves the
    // device untouched.
    ProgressCsvWriter csvWriter() const override { return &readNothing; }

    std::vector<DueMistake> dueMistakes(std::int64_t, QDate, int) const override { return {}; }

    std::vector<FactRecord> factRecords(std::int64_t) const override { return {}; }
    bool recordFluencyCheck(std::int64_t, const FluencyCheckRecord&) override { return false; }
    std::vector<FluencyCheckRecord> fluencyChecks(std::int64_t) const override { return {}; }
    LessonMemoryRecords lessonMemory(std::int64_t) const override { return {}; }

private:
    // Ignores every argument, including the progress callback and the stop flag, and writes
    // nothing to the device.
    static ProgressCsvStatus readNothing(const QString&, std::int64_t, QIODevice&, const ProgressCsvNames&,
                                         const std::function<void(std::int64_t, std::int64_t)>&,
                                         const std::atomic<bool>&, QString*) {
        return ProgressCsvStatus::ReadFailed;
    }

    // Kept as given; when reason_ is empty, the status line is empty too.
    QString path_;
    QString reason_;
};

}  // namespace

// AppDataLocation is named after the application; with no name set, a mathdrill folder inside the
// generic data folder is used instead, e.g. ~/.local/share/mathdrill/progress.sqlite on Linux. The
// folder is not created here.
QString ProgressStore::defaultFilePath() {
    // A program that has not named itself still keeps its progress in a folder of its own.
    const QString folder = QCoreApplication::applicationName().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                     QStringLiteral("/mathdrill")
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder + QLatin1Char('/') + QString::fromLatin1(kFileName);
}

// Takes ownership of the backend; every method below forwards to it without a check, so it must
// not be null.
ProgressStore::ProgressStore(std::unique_ptr<ProgressStoreBackend> backend) : backend_(std::move(backend)) {}

// For when no file can be used: the store still answers every call, with empty reads and NotKept
// writes, and shows reason as its status line.
std::unique_ptr<ProgressStore> ProgressStore::keepingNothing(const QString& filePath, const QString& reason) {
    return std::make_unique<ProgressStore>(std::make_unique<StoreKeepingNothing>(filePath, reason));
}

// Defaulted here, where ProgressStoreBackend's header is included, so the unique_ptr can destroy
// the backend.
ProgressStore::~ProgressStore() = default;

bool ProgressStore::isAvailable() const {
    return backend_->isAvailable();
}

// Forwarded as is; StoreKeepingNothing does not override reader, so it gets whatever
// ProgressStoreBackend itself returns.
ProgressReader ProgressStore::reader() const {
    return backend_->reader();
}
QString ProgressStore::statusLine() const {
    return backend_->statusLine();
}
QString ProgressStore::filePath() const {
    return backend_->filePath();
}
QString ProgressStore::setAsidePath() const {
    return backend_->setAsidePath();
}
QString ProgressStore::waitingFilePath() const {
    return backend_->waitingFilePath();
}
// The backend decides when, if ever, the handler runs; StoreKeepingNothing discards it.
void ProgressStore::setFileReplacedHandler(std::function<void()> handler) {
    backend_->setFileReplacedHandler(std::move(handler));
}

std::vector<Learner> ProgressStore::learners() const {
    return backend_->learners();
}
// Returns nullopt when the backend adds no learner, as StoreKeepingNothing always does.
std::optional<std::int64_t> ProgressStore::addLearner(const QString& name, const QString& colour) {
    return backend_->addLearner(name, colour);
}
bool ProgressStore::renameLearner(std::int64_t learnerId, const QString& name) {
    return backend_->renameLearner(learnerId, name);
}

// The RecordResult is the backend's own, passed back unchanged.
ProgressStore::RecordResult ProgressStore::record(std::int64_t learnerId, const ExerciseOutcome& outcome) {
    return backend_->record(learnerId, outcome);
}
ProgressStore::RecordResult ProgressStore::recordAll(std::int64_t learnerId,
                                                     std::span<const ExerciseOutcome> outcomes) {
    return backend_->recordAll(learnerId, outcomes);
}
int ProgressStore::waitingCount() const {
    return backend_->waitingCount();
}
// Asks the backend to write the exercises that waitingCount reports.
ProgressStore::RecordResult ProgressStore::writeWaiting() {
    return backend_->writeWaiting();
}
int ProgressStore::close() {
    return backend_->close();
}

std::vector<ExercisePoint> ProgressStore::exerciseSeries(std::int64_t learnerId, Mode mode, QDate from,
                                                         QDate to) const {
    return backend_->exerciseSeries(learnerId, mode, from, to);
}
std::vector<WeakSpot> ProgressStore::weakestKinds(std::int64_t learnerId, QDate from) const {
    return backend_->weakestKinds(learnerId, from);
}
std::vector<WeakSpot> ProgressStore::weakestRanges(std::int64_t learnerId, QDate from) const {
    return backend_->weakestRanges(learnerId, from);
}
ProgressTotals ProgressStore::totals(std::int64_t learnerId, QDate today) const {
    return backend_->totals(learnerId, today);
}
std::optional<QByteArray> ProgressStore::exportCsv(std::int64_t learnerId) const {
    return backend_->exportCsv(learnerId);
}
ProgressCsvWriter ProgressStore::csvWriter() const {
    return backend_->csvWriter();
}
// max is passed through to the backend unchecked.
std::vector<DueMistake> ProgressStore::dueMistakes(std::int64_t learnerId, QDate today, int max) const {
    return backend_->dueMistakes(learnerId, today, max);
}

// The fact, fluency-check and lesson calls below forward the same way; with StoreKeepingNothing
// they read empty, and recordFluencyCheck returns false.
std::vector<FactRecord> ProgressStore::factRecords(std::int64_t learnerId) const {
    return backend_->factRecords(learnerId);
}

bool ProgressStore::recordFluencyCheck(std::int64_t learnerId, const FluencyCheckRecord& check) {
    return backend_->recordFluencyCheck(learnerId, check);
}

std::vector<FluencyCheckRecord> ProgressStore::fluencyChecks(std::int64_t learnerId) const {
    return backend_->fluencyChecks(learnerId);
}

// The last forwarding call; StoreKeepingNothing gives an empty LessonMemoryRecords.
LessonMemoryRecords ProgressStore::lessonMemory(std::int64_t learnerId) const {
    return backend_->lessonMemory(learnerId);
}

}  // namespace mathdrill
