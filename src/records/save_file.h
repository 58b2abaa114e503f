#pragma once
// Saving a text file for the learner: appended to the file of that name in the save folder (the
// program's folder unless redirected), or, when that cannot be written, in the learner's documents
// folder. The name never carries a folder of its own.

#include <QByteArray>
#include <QString>

namespace mathdrill {

class App;

struct SaveResult {
    bool saved = false;
    bool fellBack = false;  // written to the documents folder instead
    QString path;           // where the file went, when saved
    QString message;        // one short line for the window: where the file went, or that nothing was saved
};

// Append: the bytes go after the file's old content (a missing file is created); a write that fails
// half way is taken back. Replace: the file is replaced only once the new content is written in full.
enum class SaveMode { Append, Replace };

// Appends bytes to folder/fileName (or replaces the file); fileName must be a plain file name, else
// nothing is written.
SaveResult appendToSaveFile(const App& app, const QString& fileName, const QByteArray& bytes,
                            SaveMode mode = SaveMode::Append);

// The same, with an explicit pair of folders.
SaveResult appendToSaveFile(const QString& folder, const QString& fallbackFolder, const QString& fileName,
                            const QByteArray& bytes, SaveMode mode = SaveMode::Append);

// The documents folder used when the save folder cannot be written.
QString fallbackSaveFolder();

}  // namespace mathdrill
