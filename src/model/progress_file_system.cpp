// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/progress_file_system.h"

#include <sys/vfs.h>

#include <QDir>
#include <QFileInfo>
#include <array>
#include <cstdint>

namespace mathdrill {

namespace {

struct KnownFileSystem {
    std::uint32_t magic;  // f_type of statfs(2), from linux/magic.h and the file systems' own sources
    const char* name;
    bool network;
};

constexpr std::array kKnownFileSystems = {
    KnownFileSystem{0xEF53, "ext4", false},  // also ext2 and ext3
    KnownFileSystem{0x58465342, "xfs", false},
    KnownFileSystem{0x9123683E, "btrfs", false},
    KnownFileSystem{0x01021994, "tmpfs", false},
    KnownFileSystem{0x794C7630, "overlay", false},
    KnownFileSystem{0x2FC12FC1, "zfs", false},
    KnownFileSystem{0xF2F52010, "f2fs", false},
    KnownFileSystem{0x4D44, "vfat", false},
    KnownFileSystem{0x2011BAB0, "exfat", false},
    KnownFileSystem{0x5346544E, "ntfs", false},
    KnownFileSystem{0x6969, "NFS", true},
    KnownFileSystem{0x517B, "SMB", true},
    KnownFileSystem{0xFF534D42, "SMB/CIFS", true},
    KnownFileSystem{0xFE534D42, "SMB2", true},
    KnownFileSystem{0x564C, "NCP", true},
    KnownFileSystem{0x5346414F, "AFS", true},
    KnownFileSystem{0x6B414653, "kAFS", true},
    KnownFileSystem{0x73757245, "Coda", true},
    KnownFileSystem{0x01021997, "9P", true},
    KnownFileSystem{0x00C36400, "CephFS", true},
    KnownFileSystem{0x0BD00BD0, "Lustre", true},
    KnownFileSystem{0x47504653, "GPFS", true},
    KnownFileSystem{0x01161970, "GFS2", true},
    KnownFileSystem{0x7461636F, "OCFS2", true},
    KnownFileSystem{0x19830326, "BeeGFS", true},
    // FUSE is sshfs or a cloud folder as often as a local disk; a rollback journal works on both.
    KnownFileSystem{0x65735546, "FUSE", true},
};

FileSystemLookup& lookupInForce() {
    static FileSystemLookup lookup;
    return lookup;
}

}  // namespace

FileSystemKind fileSystemOf(const QString& folder) {
    // The progress folder may not exist yet: its nearest existing parent is on the same file system
    // unless something is mounted on the way, which a folder still to be made cannot be.
    QString existing = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo(existing).isDir()) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing) break;
        existing = parent;
    }
    struct statfs info {};
    if (statfs(QFile::encodeName(existing).constData(), &info) != 0)
        return {QStringLiteral("unknown"), false};
    const auto magic = static_cast<std::uint32_t>(info.f_type);
    for (const KnownFileSystem& known : kKnownFileSystems) {
        if (known.magic == magic) return {QString::fromLatin1(known.name), known.network};
    }
    return {QStringLiteral("0x%1").arg(magic, 0, 16), false};
}

JournalSettings journalFor(const FileSystemKind& fileSystem) {
    if (fileSystem.network) return {QStringLiteral("DELETE"), QStringLiteral("FULL")};
    return {QStringLiteral("WAL"), QStringLiteral("NORMAL")};
}

JournalSettings progressJournal(const QString& folder) {
    const FileSystemLookup& lookup = lookupInForce();
    return journalFor(lookup ? lookup(folder) : fileSystemOf(folder));
}

void replaceFileSystemLookup(FileSystemLookup lookup) {
    lookupInForce() = std::move(lookup);
}

}  // namespace mathdrill
