// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving files for the learner: the one way every Save of the game writes to disk. The files of one
// save go to the save folder (the program's folder unless redirected) or, when that cannot be written,
// to the learner's documents folder, all of them or none: every write and flush is checked, a save that
// fails part way is taken back, and an older file is never left cut off or emptied.
//
//   SaveResult r = saveFiles(saveFolders(programFolder), {"EHOMpaper09h05m03s", SaveMode::NewName,
//                                               {{".txt", text}, {".pdf", pdf}}});
//   showSaveStatus(label, r);  // see save_status.h

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace mathdrill {

// The two places a save may go, in order of choice.
struct SaveFolders {
    QString preferred;  // the program's folder unless redirected
    QString fallback;   // the learner's documents folder; made when missing
};

enum class SaveMode {
    // The bytes go after the file's old content; a missing file is created. Log files are kept this way.
    Append,
    // The file is replaced, and only once the new content is on disk in full.
    Replace,
    // Nothing existing is touched: when a file of the save's name exists in the folder, the save takes
    // the first free name of stem-2, stem-3, ... for all its files together.
    NewName,
};

// One file of a save: its name is the save's stem followed by suffix (".txt").
struct SaveFile {
    QString suffix;
    QByteArray bytes;
};

struct SaveRequest {
    QString stem;  // a plain file name without a folder, e.g. "TFPcompsave09h05m03s"
    SaveMode mode = SaveMode::Append;
    QList<SaveFile> files;
};

struct SaveResult {
    bool saved = false;     // every file of the save was written in full
    bool fellBack = false;  // written to the documents folder, the save folder could not take them
    QString stem;           // the stem the files were written under (NewName may have numbered it)
    QString folder;         // the folder they went to, absolute and with native separators
    QStringList paths;      // the files written, in the order of the request; empty when not saved
    QString message;        // one short line for the window: what was saved where, or that nothing was
    QString shortMessage;   // the same without the file names, for a narrow window: "Saved in <folder>"
    QString folderText;     // the part of both messages that may be shortened to fit a line: the folder
    QString detail;         // full paths, or why each folder failed: for a tooltip
};

// The folders a Save of the game uses: the given save folder first, then the documents folder.
SaveFolders saveFolders(const QString& saveFolder);

// The documents folder used when the save folder cannot be written.
QString fallbackSaveFolder();

// Writes the files of request into folders.preferred, else into folders.fallback. The stem must be a
// plain file name, else nothing is written anywhere.
SaveResult saveFiles(const SaveFolders& folders, const SaveRequest& request);

// The largest number NewName adds to a stem before it gives up on a folder.
inline constexpr int kMaxNameNumber = 999;

}  // namespace mathdrill
