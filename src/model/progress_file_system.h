// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which file system holds the progress file's folder, and the journal SQLite uses there: write-ahead
// logging on a local disk; a rollback journal on a network file system (NFS, SMB/CIFS and the like),
// where the log's shared-memory index cannot be shared between the computers that open the file.

#include <QString>
#include <functional>

namespace mathdrill {

struct FileSystemKind {
    QString name;          // "ext4", "NFS", "SMB/CIFS", ...; the number in hex for one we do not know
    bool network = false;  // the files live on another computer
};

// What statfs(2) says of the folder, or of its nearest folder that exists.
FileSystemKind fileSystemOf(const QString& folder);

// How SQLite keeps its journal and syncs: the values of PRAGMA journal_mode and PRAGMA synchronous.
struct JournalSettings {
    QString mode;         // "WAL" on a local file system, "DELETE" (a rollback journal) on a network one
    QString synchronous;  // "NORMAL" with WAL; "FULL" with a rollback journal, which NORMAL may damage at
                          // a power cut
};
JournalSettings journalFor(const FileSystemKind& fileSystem);

// The journal for a progress file in this folder, through the lookup in force.
JournalSettings progressJournal(const QString& folder);

// The lookup progressJournal uses; an empty one restores fileSystemOf. Tests use it to stand in a
// network file system.
using FileSystemLookup = std::function<FileSystemKind(const QString& folder)>;
void replaceFileSystemLookup(FileSystemLookup lookup);

}  // namespace mathdrill
