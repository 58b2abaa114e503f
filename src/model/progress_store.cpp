#include "model/progress_store.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <atomic>

#include "model/progress_store_impl.h"

namespace mathdrill {

namespace {

constexpr auto kFileName = "progress.sqlite";

std::atomic<int> connectionCounter{0};

}  // namespace

ProgressStore::Impl::Impl(QString filePath, ProgressStoreOptions opts)
    : path(std::move(filePath)),
      options(std::move(opts)),
      connection(QStringLiteral("mathdrill-progress-%1").arg(connectionCounter.fetch_add(1))) {}

// ---- ProgressStore --------------------------------------------------------------------------------

QString ProgressStore::defaultFilePath() {
    // A program that has not named itself still keeps its progress in a folder of its own.
    const QString folder = QCoreApplication::applicationName().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                     QStringLiteral("/mathdrill")
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder + QLatin1Char('/') + QString::fromLatin1(kFileName);
}

ProgressStore::ProgressStore() : ProgressStore(defaultFilePath()) {}

ProgressStore::ProgressStore(const QString& filePath, ProgressStoreOptions options)
    : impl_(std::make_unique<Impl>(filePath, std::move(options))) {
    impl_->start();
    impl_->takeWaitingFromSideFile();
}

ProgressStore::~ProgressStore() = default;

bool ProgressStore::isAvailable() const {
    return impl_->available;
}
QString ProgressStore::statusLine() const {
    return impl_->statusLine;
}
QString ProgressStore::filePath() const {
    return impl_->path;
}
QString ProgressStore::setAsidePath() const {
    return impl_->asidePath;
}
QString ProgressStore::waitingFilePath() const {
    return impl_->waitingFile();
}
void ProgressStore::setFileReplacedHandler(std::function<void()> handler) {
    impl_->onReplaced = std::move(handler);
}
int ProgressStore::waitingCount() const {
    return static_cast<int>(impl_->waiting.size());
}
ProgressStore::RecordResult ProgressStore::writeWaiting() {
    if (impl_->waiting.empty()) return RecordResult::Stored;
    if (!impl_->ready()) return RecordResult::Queued;
    return impl_->waiting.empty() ? RecordResult::Stored : impl_->flush(0, {});
}
int ProgressStore::close() {
    return impl_->close();
}

}  // namespace mathdrill
