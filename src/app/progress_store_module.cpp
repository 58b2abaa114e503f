// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_store_module.h"

#include <QCoreApplication>

#include "model/progress_store_backend.h"
#include "ui/module_loader.h"

namespace mathdrill {

// Looks up the store's entry in the module and, when the entry is found, wraps the backend it
// opens in a ProgressStore that owns it; otherwise returns a store that keeps nothing at filePath,
// with one translated line saying why.
std::unique_ptr<ProgressStore> openProgressStore(const QString& filePath, const QString& module,
                                                 const ProgressStoreOptions& options) {
    const QByteArray name = module.toLocal8Bit();
    // A null entry (module or entry not found) skips to the fallback below; the pointer is cast to
    // the entry's function type before it is called.
    if (const auto open =
            reinterpret_cast<OpenProgressStore>(moduleEntry(name.constData(), kProgressStoreEntry)))
        return std::make_unique<ProgressStore>(
            std::unique_ptr<ProgressStoreBackend>(open(filePath, options)));
    // The module is the game's SQLite support: told as a build without the SQLite driver tells it.
    return ProgressStore::keepingNothing(
        filePath,
        QCoreApplication::translate("ProgressStore", "Progress is not kept: SQLite support is missing."));
}

// Works as openProgressStore does, with the school server's entry and the server passed on.
std::unique_ptr<ProgressStore> openSchoolProgressStore(const SchoolServer& server, const QString& localPath,
                                                       const QString& module,
                                                       const ProgressStoreOptions& options) {
    const QByteArray name = module.toLocal8Bit();
    if (const auto open = reinterpret_cast<OpenSchoolProgressStore>(
            moduleEntry(name.constData(), kSchoolProgressStoreEntry)))
        return std::make_unique<ProgressStore>(
            std::unique_ptr<ProgressStoreBackend>(open(server, localPath, options)));
    // The fallback keeps nothing at localPath, and its line names PostgreSQL rather than SQLite.
    return ProgressStore::keepingNothing(
        localPath,
        QCoreApplication::translate("ProgressStore", "Progress is not kept: PostgreSQL support is missing."));
}

}  // namespace mathdrill
