// SPDX-License-Identifier: GPL-3.0-or-later
// The progress file on a network home folder: a rollback journal where write-ahead logging cannot work.
#include "model/progress_file_system.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "model/progress_store_fixture.h"

namespace mathdrill::testing {
namespace {

// Stands in a file system for every progress file opened while it lives, and notes the folders asked.
class StandInFileSystem {
public:
    explicit StandInFileSystem(FileSystemKind kind) {
        replaceFileSystemLookup([this, kind](const QString& folder) {
            asked.push_back(folder);
            return kind;
        });
    }
    ~StandInFileSystem() { replaceFileSystemLookup({}); }
    StandInFileSystem(const StandInFileSystem&) = delete;
    StandInFileSystem& operator=(const StandInFileSystem&) = delete;

    std::vector<QString> asked;
};

struct JournalCase {
    FileSystemKind fileSystem;
    const char* journalInFile;  // PRAGMA journal_mode as another connection finds it
    bool logBeside;             // a -wal file beside the progress file while the store is open
};

class ProgressJournalTest : public ProgressStoreTest, public ::testing::WithParamInterface<JournalCase> {};

TEST_P(ProgressJournalTest, FileSystemChoosesTheJournal) {
    const JournalCase& row = GetParam();
    StandInFileSystem standIn(row.fileSystem);
    auto store = open();
    ASSERT_TRUE(store->isAvailable()) << store->statusLine().toStdString();
    ASSERT_EQ(store->record(firstLearner(*store), exerciseOn(kDay0, {rightAnswer("2+3=", "5")})),
              ProgressStore::RecordResult::Stored);

    ASSERT_FALSE(standIn.asked.empty());
    EXPECT_EQ(QDir(standIn.asked.front()), QDir(dirPath()));  // asked of the file's own folder
    EXPECT_EQ(QFileInfo::exists(path() + QStringLiteral("-wal")), row.logBeside);
    RawConnection raw(path());
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA journal_mode")).toString(),
              QString::fromLatin1(row.journalInFile));
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM items")).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(FileSystems, ProgressJournalTest,
                         ::testing::Values(JournalCase{{QStringLiteral("NFS"), true}, "delete", false},
                                           JournalCase{{QStringLiteral("SMB/CIFS"), true}, "delete", false},
                                           JournalCase{{QStringLiteral("FUSE"), true}, "delete", false},
                                           JournalCase{{QStringLiteral("ext4"), false}, "wal", true},
                                           JournalCase{{QStringLiteral("tmpfs"), false}, "wal", true}));

// A home folder moved onto the school's server: the file made with a log on a local disk is turned to
// a rollback journal when opened there, its exercises and log folded in.
TEST_F(ProgressStoreTest, FileMadeLocallyTakesARollbackJournalOnNfs) {
    {
        StandInFileSystem local({QStringLiteral("ext4"), false});
        auto store = open();
        ASSERT_EQ(store->record(firstLearner(*store), exerciseOn(kDay0, {rightAnswer("2+3=", "5")})),
                  ProgressStore::RecordResult::Stored);
        RawConnection raw(path());
        ASSERT_EQ(raw.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    }
    StandInFileSystem nfs({QStringLiteral("NFS"), true});
    auto store = open();
    ASSERT_TRUE(store->isAvailable()) << store->statusLine().toStdString();
    EXPECT_EQ(store->record(firstLearner(*store), exerciseOn(kDay0.addDays(1), {rightAnswer("4+4=", "8")})),
              ProgressStore::RecordResult::Stored);
    EXPECT_FALSE(QFileInfo::exists(path() + QStringLiteral("-wal")));
    RawConnection raw(path());
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM exercises")).toInt(), 2);
}

TEST(FileSystemOf, NamesTheFileSystemOfAFolderOrOfItsNearestParent) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const FileSystemKind here = fileSystemOf(dir.path());
    EXPECT_FALSE(here.name.isEmpty());
    EXPECT_NE(here.name, QStringLiteral("unknown"));
    const FileSystemKind below = fileSystemOf(dir.filePath(QStringLiteral("not/made/yet")));
    EXPECT_EQ(below.name, here.name);
    EXPECT_EQ(below.network, here.network);
    // /proc is never on a disk we know, and a number is not taken for a network.
    const FileSystemKind proc = fileSystemOf(QStringLiteral("/proc"));
    EXPECT_TRUE(proc.name.startsWith(QStringLiteral("0x"))) << proc.name.toStdString();
    EXPECT_FALSE(proc.network);
}

TEST(JournalFor, RollbackJournalSyncsFully) {
    const JournalSettings network = journalFor({QStringLiteral("NFS"), true});
    EXPECT_EQ(network.mode, QStringLiteral("DELETE"));
    EXPECT_EQ(network.synchronous, QStringLiteral("FULL"));
    const JournalSettings local = journalFor({QStringLiteral("ext4"), false});
    EXPECT_EQ(local.mode, QStringLiteral("WAL"));
    EXPECT_EQ(local.synchronous, QStringLiteral("NORMAL"));
}

}  // namespace
}  // namespace mathdrill::testing
