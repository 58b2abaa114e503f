// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace mathdrill {

// Looks in the installed module folder beside the executable first, then in the build folder.
// Returns the first entry found, or nullptr if neither folder has it.
QFunctionPointer moduleEntry(const char* module, const char* entry) {
    const QStringList folders = {
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(MATHDRILL_INSTALLED_MODULE_DIR)),
        QStringLiteral(MATHDRILL_BUILT_MODULE_DIR)};
    for (const QString& folder : folders) {
        QLibrary library(QDir(folder).filePath(QLatin1String(module)));
        if (const QFunctionPointer found = library.resolve(entry)) return found;
    }
    return nullptr;
}

}  // namespace mathdrill
