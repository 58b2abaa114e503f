#include "records/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/app.h"

namespace mathdrill {

namespace {

// Appends to the file, creating it when absent. A write that fails half way (a full disk) is taken back,
// so a file that existed keeps its old content and a file made by this call does not stay behind.
bool appendTo(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const qint64 oldSize = file.size();
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    if (written) {
        file.close();
        return file.error() == QFileDevice::NoError;
    }
    if (existed) {
        file.resize(oldSize);
        file.close();
    } else {
        file.close();
        file.remove();
    }
    return false;
}

// Replaces the file as a whole: the old file stays untouched unless the new content is written in full.
bool replace(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool writeFile(const QString& path, const QByteArray& bytes, SaveMode mode) {
    return mode == SaveMode::Append ? appendTo(path, bytes) : replace(path, bytes);
}

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

}  // namespace

QString fallbackSaveFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    return documents;
}

SaveResult appendToSaveFile(const App& app, const QString& fileName, const QByteArray& bytes, SaveMode mode) {
    return appendToSaveFile(app.saveFolder(), fallbackSaveFolder(), fileName, bytes, mode);
}

SaveResult appendToSaveFile(const QString& folder, const QString& fallbackFolder, const QString& fileName,
                            const QByteArray& bytes, SaveMode mode) {
    SaveResult result;
    // Only a plain name is accepted: nothing is ever written outside the two folders.
    if (!isPlainFileName(fileName)) {
        result.message = QStringLiteral("Nothing was saved: the file could not be written.");
        return result;
    }
    const QString first = QDir(folder).filePath(fileName);
    if (writeFile(first, bytes, mode)) {
        result.saved = true;
        result.path = first;
        result.message = QStringLiteral("Saved as %1").arg(fileName);
        return result;
    }
    if (!fallbackFolder.isEmpty()) {
        QDir(fallbackFolder).mkpath(QStringLiteral("."));
        const QString second = QDir(fallbackFolder).filePath(fileName);
        if (writeFile(second, bytes, mode)) {
            result.saved = true;
            result.fellBack = true;
            result.path = second;
            result.message = QStringLiteral("Saved in %1 instead")
                                 .arg(QDir::toNativeSeparators(QDir(fallbackFolder).absolutePath()));
            return result;
        }
    }
    result.message = QStringLiteral("Nothing was saved: the file could not be written.");
    return result;
}

}  // namespace mathdrill
