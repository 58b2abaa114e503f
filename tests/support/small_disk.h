// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A place where writes run out of room, as on a full disk, for tests of what a Save does then.
//
// Two kinds, so that every machine runs the tests: a real 64 KiB tmpfs mounted over a folder of the
// test (needs root and a kernel that lets the test mount; skipped otherwise), and the process's file-size
// limit (RLIMIT_FSIZE) on the ordinary disk, which makes a write past the limit fail as a full disk does,
// through the same system calls. Use one at a time; the destructor unmounts or lifts the limit.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <memory>

namespace mathdrill::testing {

enum class DiskKind { Tmpfs, FileSizeLimit };

inline const char* diskKindName(DiskKind kind) {
    return kind == DiskKind::Tmpfs ? "Tmpfs" : "FileSizeLimit";
}

class SmallDisk {
public:
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // A new small disk of this kind, or nullptr with whyNot set where it cannot be had here.
    static std::unique_ptr<SmallDisk> make(DiskKind kind, std::string* whyNot) {
        std::unique_ptr<SmallDisk> disk(new SmallDisk(kind));
        if (!disk->base_.isValid()) {
            *whyNot = "no temporary folder";
            return nullptr;
        }
        disk->root_ = QDir(disk->base_.path()).filePath(QStringLiteral("disk"));
        QDir().mkpath(disk->root_);
        if (kind == DiskKind::Tmpfs) {
            const QByteArray target = QFile::encodeName(disk->root_);
            if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k") != 0) {
                *whyNot = std::string("mounting a 64 KiB tmpfs is not allowed here (") +
                          std::strerror(errno) + "); the file-size-limit case covers a full disk instead";
                return nullptr;
            }
            disk->mounted_ = true;
        }
        return disk;
    }

    ~SmallDisk() {
        lift();
        if (mounted_) ::umount2(QFile::encodeName(root_).constData(), MNT_DETACH);
    }

    // The folder on the small disk.
    QString path() const { return root_; }
    QString filePath(const QString& name) const { return QDir(root_).filePath(name); }

    // From now on a write that would take a file past `room` bytes of new room fails. Tmpfs: the disk is
    // filled but for `room` bytes (rounded down to its 4 KiB pages); file-size limit: no file may grow
    // beyond `room` bytes.
    void leaveRoom(qint64 room) {
        if (kind_ == DiskKind::FileSizeLimit) {
            ::getrlimit(RLIMIT_FSIZE, &saved_);
            // Past the limit the kernel sends SIGXFSZ, which would end the test program; ignored, the write
            // fails with EFBIG instead.
            oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = saved_;
            limit.rlim_cur = static_cast<rlim_t>(room);
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0) << std::strerror(errno);
            limited_ = true;
            return;
        }
        QFile filler(filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
        filler.close();
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - room)));
    }

    // Lifts the file-size limit (a tmpfs stays full until it goes).
    void lift() {
        if (!limited_) return;
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
        limited_ = false;
    }

    // The names on the disk but the filler.
    QStringList names(const QString& folder = QString()) const {
        QStringList all =
            QDir(folder.isEmpty() ? root_ : folder)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        all.removeAll(QStringLiteral("filler"));
        return all;
    }

private:
    explicit SmallDisk(DiskKind kind) : kind_(kind) {}

    DiskKind kind_;
    QTemporaryDir base_;
    QString root_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// In a test: `SMALL_DISK_OR_SKIP(disk, kind);` gives a std::unique_ptr<SmallDisk> named disk, or skips the
// test with the reason.
#define SMALL_DISK_OR_SKIP(disk, kind)                                        \
    std::string disk##WhyNot;                                                 \
    auto disk = ::mathdrill::testing::SmallDisk::make((kind), &disk##WhyNot); \
    if (!disk) GTEST_SKIP() << disk##WhyNot

}  // namespace mathdrill::testing
