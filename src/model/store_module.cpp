// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store through Qt SQL and SQLite, built as a module of its own (mathdrill-store) that the
// game loads the first time it needs the store (app/progress_store_module.h), so that the start menu never
// maps Qt SQL. The module holds its own copy of what the store uses of the model and the engine, and
// shows the program nothing but its entry point.
#include "model/progress_store_impl.h"

// The module's one entry point, found by name (kProgressStoreEntry); the caller owns the store.
extern "C" Q_DECL_EXPORT mathdrill::ProgressStoreBackend* mathdrill_open_progress_store(
    const QString& filePath, const mathdrill::ProgressStoreOptions& options) {
    return new mathdrill::SqliteProgressStore(filePath, options);
}

// The entry point for a school's server (kSchoolProgressStoreEntry).
extern "C" Q_DECL_EXPORT mathdrill::ProgressStoreBackend* mathdrill_open_school_progress_store(
    const mathdrill::SchoolServer& server, const QString& localPath,
    const mathdrill::ProgressStoreOptions& options) {
    return new mathdrill::SqliteProgressStore(server, localPath, options);
}
