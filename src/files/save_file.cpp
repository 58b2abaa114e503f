// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <memory>
#include <vector>

namespace mathdrill {

namespace {

// A message of a save in the learner's language.
QString say(const char* text) {
    return QCoreApplication::translate("mathdrill::SaveFile", text);
}

enum class Opened { Yes, NameTaken, Failed };

// One file of a save while it is written. Every file of a save stays open until all are written, so that
// a failure in any of them takes the whole save back.
class PendingFile {
public:
    PendingFile(QString path, SaveMode mode) : path_(std::move(path)), mode_(mode) {}
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        if (!finished_) takeBack();
    }

    const QString& path() const { return path_; }
    const QString& error() const { return error_; }

    Opened open() {
        if (mode_ == SaveMode::Replace) {
            replacement_ = std::make_unique<QSaveFile>(path_);
            // Where no temporary file can be made beside it, the old file is not written in place.
            replacement_->setDirectWriteFallback(false);
            return replacement_->open(QIODevice::WriteOnly) ? Opened::Yes : fail(*replacement_);
        }
        file_ = std::make_unique<QFile>(path_);
        if (mode_ == SaveMode::Append) {
            existed_ = QFileInfo::exists(path_);
            if (!file_->open(QIODevice::WriteOnly | QIODevice::Append)) return fail(*file_);
            oldSize_ = file_->size();
            opened_ = true;
            return Opened::Yes;
        }
        // NewOnly: the name is claimed in one step, so a file made meanwhile by anyone is never replaced.
        if (!file_->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QFileInfo info(path_);
            if (info.exists() || info.isSymLink()) return Opened::NameTaken;
            return fail(*file_);
        }
        opened_ = true;
        return Opened::Yes;
    }

    // Writes the bytes and flushes them: the buffered bytes reach the file system here, and a full disk
    // shows here, not later when nobody looks.
    bool write(const QByteArray& bytes) {
        QFileDevice& device = this->device();
        const bool written =
            device.write(bytes) == bytes.size() && device.flush() && device.error() == QFileDevice::NoError;
        if (!written) fail(device);
        return written;
    }

    // Makes the written file the saved one: closes it, or for Replace puts it in place of the old file.
    bool finish() {
        if (mode_ == SaveMode::Replace) {
            if (!replacement_->commit()) {
                fail(*replacement_);
                return false;
            }
            finished_ = true;
            return true;
        }
        file_->close();
        if (file_->error() != QFileDevice::NoError) {
            fail(*file_);
            return false;
        }
        finished_ = true;
        return true;
    }

    // Undoes what this save did to the file: appended bytes are cut off again, a file made by the save is
    // removed, a replacement not yet in place is dropped and the old file stays as it was.
    void takeBack() {
        finished_ = true;
        if (mode_ == SaveMode::Replace) {
            if (replacement_ && replacement_->isOpen()) replacement_->cancelWriting();
            replacement_.reset();  // drops the temporary file
            return;
        }
        if (!opened_) return;
        file_->close();
        if (mode_ == SaveMode::Append && existed_)
            QFile::resize(path_, oldSize_);
        else
            QFile::remove(path_);
    }

private:
    QFileDevice& device() {
        if (replacement_) return *replacement_;
        return *file_;
    }
    Opened fail(const QFileDevice& device) {
        if (error_.isEmpty()) error_ = device.errorString();
        return Opened::Failed;
    }

    QString path_;
    SaveMode mode_;
    std::unique_ptr<QFile> file_;
    std::unique_ptr<QSaveFile> replacement_;
    bool opened_ = false;  // Append and NewName: the file was opened, so it may need taking back
    bool existed_ = false;
    qint64 oldSize_ = 0;
    bool finished_ = false;
    QString error_;
};

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

QString nativeFolder(const QString& folder) {
    return QDir::toNativeSeparators(QDir(folder).absolutePath());
}

// The stem for the n-th try of NewName: the stem itself, then stem-2, stem-3, ...
QString numberedStem(const QString& stem, int n) {
    return n == 1 ? stem : stem + QLatin1Char('-') + QString::number(n);
}

struct FolderAttempt {
    bool saved = false;
    QString stem;
    QStringList paths;
    QString failure;  // why nothing could be written here
};

// Opens, writes and finishes every file under one stem; takes them all back when one fails. nameTaken
// tells the caller (NewName) that another stem may still succeed in this folder.
FolderAttempt writeAll(const QDir& dir, const QString& stem, const SaveRequest& request, bool& nameTaken) {
    FolderAttempt attempt;
    attempt.stem = stem;
    nameTaken = false;
    std::vector<std::unique_ptr<PendingFile>> pending;
    const auto failed = [&attempt](const PendingFile& file) {
        attempt.failure = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.path()), file.error());
        return attempt;  // the files of this attempt are taken back as pending goes
    };
    for (const SaveFile& file : request.files) {
        pending.push_back(std::make_unique<PendingFile>(dir.filePath(stem + file.suffix), request.mode));
        const Opened opened = pending.back()->open();
        if (opened == Opened::NameTaken) {
            nameTaken = true;
            return attempt;
        }
        if (opened == Opened::Failed) return failed(*pending.back());
    }
    for (qsizetype i = 0; i < request.files.size(); ++i)
        if (!pending[i]->write(request.files[i].bytes)) return failed(*pending[i]);
    // Only now, with every byte on its way to the disk, do the files become the saved ones. A replacement
    // already put in place cannot be taken back; a rename beside its own temporary file fails only when the
    // folder itself goes away.
    for (const auto& file : pending) {
        if (!file->finish()) {
            for (const auto& other : pending) other->takeBack();
            return failed(*file);
        }
    }
    attempt.saved = true;
    for (const auto& file : pending) attempt.paths << file->path();
    return attempt;
}

bool anyExists(const QDir& dir, const QString& stem, const SaveRequest& request) {
    for (const SaveFile& file : request.files) {
        const QFileInfo info(dir.filePath(stem + file.suffix));
        if (info.exists() || info.isSymLink()) return true;
    }
    return false;
}

FolderAttempt saveInto(const QString& folder, const SaveRequest& request) {
    const QDir dir(folder);
    bool nameTaken = false;
    if (request.mode != SaveMode::NewName) return writeAll(dir, request.stem, request, nameTaken);
    for (int n = 1; n <= kMaxNameNumber; ++n) {
        const QString stem = numberedStem(request.stem, n);
        if (anyExists(dir, stem, request)) continue;
        FolderAttempt attempt = writeAll(dir, stem, request, nameTaken);
        if (!nameTaken) return attempt;  // saved, or failed for a reason another name would not cure
    }
    FolderAttempt none;
    none.failure = say(QT_TRANSLATE_NOOP("mathdrill::SaveFile", "%1: every name from %2 to %3 is taken"))
                       .arg(nativeFolder(folder), request.stem, numberedStem(request.stem, kMaxNameNumber));
    return none;
}

// "EHOMpaper09h05m03s.txt and .pdf": the first file by its whole name, the others by their suffixes.
QString namesOf(const QString& stem, const QList<SaveFile>& files) {
    QStringList names;
    for (const SaveFile& file : files) names << (names.isEmpty() ? stem + file.suffix : file.suffix);
    if (names.size() < 2) return names.value(0);
    const QString last = names.takeLast();
    return say(QT_TRANSLATE_NOOP("mathdrill::SaveFile", "%1 and %2"))
        .arg(names.join(QStringLiteral(", ")), last);
}

}  // namespace

SaveFolders saveFolders(const QString& saveFolder) {
    return {saveFolder, fallbackSaveFolder()};
}

QString fallbackSaveFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    return documents;
}

SaveResult saveFiles(const SaveFolders& folders, const SaveRequest& request) {
    SaveResult result;
    const QString nothing =
        request.files.size() == 1
            ? say(QT_TRANSLATE_NOOP("mathdrill::SaveFile",
                                    "Nothing was saved: the file could not be written."))
            : say(QT_TRANSLATE_NOOP("mathdrill::SaveFile",
                                    "Nothing was saved: the files could not be written."));
    result.message = nothing;
    result.shortMessage = nothing;
    // Only plain names are accepted: nothing is ever written outside the two folders.
    bool plain = !request.files.isEmpty() && isPlainFileName(request.stem);
    for (const SaveFile& file : request.files) plain = plain && isPlainFileName(request.stem + file.suffix);
    if (!plain) {
        result.detail =
            say(QT_TRANSLATE_NOOP("mathdrill::SaveFile", "Not a plain file name: %1")).arg(request.stem);
        return result;
    }

    QStringList failures;
    const FolderAttempt first = saveInto(folders.preferred, request);
    FolderAttempt chosen = first;
    const bool fallbackDiffers = !folders.fallback.isEmpty() && QDir(folders.fallback).absolutePath() !=
                                                                    QDir(folders.preferred).absolutePath();
    if (!first.saved) {
        failures << first.failure;
        if (fallbackDiffers) {
            QDir().mkpath(folders.fallback);
            chosen = saveInto(folders.fallback, request);
            if (!chosen.saved) failures << chosen.failure;
        }
    }
    if (!chosen.saved) {
        result.detail = say(QT_TRANSLATE_NOOP("mathdrill::SaveFile", "Could not write")) + QLatin1Char('\n') +
                        failures.join(QLatin1Char('\n'));
        return result;
    }

    result.saved = true;
    result.fellBack = !first.saved;
    result.stem = chosen.stem;
    result.paths = chosen.paths;
    result.folder = nativeFolder(result.fellBack ? folders.fallback : folders.preferred);
    result.folderText = result.folder;
    result.message =
        (result.fellBack ? say(QT_TRANSLATE_NOOP("mathdrill::SaveFile", "Saved %1 in %2 instead"))
                         : say(QT_TRANSLATE_NOOP("mathdrill::SaveFile", "Saved %1 in %2")))
            .arg(namesOf(chosen.stem, request.files), result.folder);
    result.shortMessage =
        (result.fellBack ? say(QT_TRANSLATE_NOOP("mathdrill::SaveFile", "Saved in %1 instead"))
                         : say(QT_TRANSLATE_NOOP("mathdrill::SaveFile", "Saved in %1")))
            .arg(result.folder);
    QStringList detail;
    for (const QString& path : chosen.paths) detail << QDir::toNativeSeparators(path);
    if (result.fellBack)
        detail << say(QT_TRANSLATE_NOOP("mathdrill::SaveFile", "Could not write %1"))
                      .arg(failures.join(QLatin1Char('\n')));
    result.detail = detail.join(QLatin1Char('\n'));
    return result;
}

}  // namespace mathdrill
