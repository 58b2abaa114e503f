// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's progress store, opened through the module mathdrill-store (Qt SQL and SQLite), which is
// loaded here, the first time the store is needed, and not with the start menu.
//
//   std::unique_ptr<ProgressStore> store = openProgressStore(ProgressStore::defaultFilePath());

#include <QString>
#include <memory>

#include "model/progress_store.h"
#include "model/school_server.h"

namespace mathdrill {

inline constexpr const char* kProgressStoreModule = "mathdrill-store";

// The store of the file at filePath, from `module` (a module name, looked for where the game's modules
// are, or a path). Without the module, a store that keeps nothing and says so in one line, as a file that
// cannot be opened does; the file and the exercises waiting in its side file stay as they are.
// `options` go to the store as they are (the app's way of showing an upgrade's progress among them).
std::unique_ptr<ProgressStore> openProgressStore(const QString& filePath,
                                                 const QString& module = QLatin1String(kProgressStoreModule),
                                                 const ProgressStoreOptions& options = {});

// The store on a school's server (model/school_server.h), from `module` likewise; the exercises that wait
// for the server are kept beside localPath.
std::unique_ptr<ProgressStore> openSchoolProgressStore(
    const SchoolServer& server, const QString& localPath,
    const QString& module = QLatin1String(kProgressStoreModule), const ProgressStoreOptions& options = {});

}  // namespace mathdrill
