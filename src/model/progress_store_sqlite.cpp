// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite store's own calls: its file path, status, writing what waits, closing; and the ProgressStore
// constructors that open a file here rather than through the module.
#include <atomic>

#include "model/progress_export.h"
#include "model/progress_store_impl.h"

namespace mathdrill {

namespace {

std::atomic<int> connectionCounter{0};

// Unique in the process, also when the game's module and a program's own copy of this file both open
// stores in it (each copy has a counter of its own, at an address of its own).
QString connectionName() {
    return QStringLiteral("mathdrill-progress-%1-%2")
        .arg(reinterpret_cast<quintptr>(&connectionCounter), 0, 16)
        .arg(connectionCounter.fetch_add(1));
}

}  // namespace

SqliteProgressStore::Impl::Impl(QString filePath, ProgressStoreOptions opts, const StoreDialect& sql)
    : path(std::move(filePath)), options(std::move(opts)), dialect(&sql), connection(connectionName()) {}

// ---- SqliteProgressStore ----------------------------------------------------------------------------

SqliteProgressStore::SqliteProgressStore(const QString& filePath, ProgressStoreOptions options)
    : impl_(std::make_unique<Impl>(filePath, std::move(options))) {
    impl_->start();
    impl_->takeWaitingFromSideFile();
}

SqliteProgressStore::SqliteProgressStore(const SchoolServer& server, const QString& localPath,
                                         ProgressStoreOptions options)
    : impl_(std::make_unique<Impl>(localPath, std::move(options), kPostgresDialect)) {
    impl_->server = server;
    impl_->startOnServer();
    impl_->takeWaitingFromSideFile();
}

SqliteProgressStore::~SqliteProgressStore() = default;

bool SqliteProgressStore::isAvailable() const {
    return impl_->available;
}
ProgressReader SqliteProgressStore::reader() const {
    if (!impl_->server) return ProgressReader::Family;
    return impl_->teacher ? ProgressReader::Teacher : ProgressReader::Pupil;
}
QString SqliteProgressStore::statusLine() const {
    return impl_->statusLine;
}
QString SqliteProgressStore::filePath() const {
    return impl_->server ? impl_->serverAddress() : impl_->path;
}
QString SqliteProgressStore::setAsidePath() const {
    return impl_->asidePath;
}
QString SqliteProgressStore::waitingFilePath() const {
    return impl_->waitingFile();
}
void SqliteProgressStore::setFileReplacedHandler(std::function<void()> handler) {
    impl_->onReplaced = std::move(handler);
}
int SqliteProgressStore::waitingCount() const {
    return static_cast<int>(impl_->waiting.size());
}
ProgressStore::RecordResult SqliteProgressStore::writeWaiting() {
    if (impl_->waiting.empty()) return RecordResult::Stored;
    if (!impl_->ready()) return RecordResult::Queued;
    return impl_->waiting.empty() ? RecordResult::Stored : impl_->flush(0, {});
}
int SqliteProgressStore::close() {
    return impl_->close();
}
ProgressCsvWriter SqliteProgressStore::csvWriter() const {
    return &writeProgressCsv;
}

// ---- ProgressStore, opened here ------------------------------------------------------------------

ProgressStore::ProgressStore() : ProgressStore(defaultFilePath()) {}

ProgressStore::ProgressStore(const QString& filePath, ProgressStoreOptions options)
    : ProgressStore(std::make_unique<SqliteProgressStore>(filePath, std::move(options))) {}

ProgressStore::ProgressStore(const SchoolServer& server, const QString& localPath,
                             ProgressStoreOptions options)
    : ProgressStore(std::make_unique<SqliteProgressStore>(server, localPath, std::move(options))) {}

}  // namespace mathdrill
