// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store when its file cannot be used: in the way, damaged, from a newer program, someone
// else's, locked by another copy, or on a full disk. The game plays on, the store says why in one line,
// and no file is ever deleted or overwritten.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <csignal>

#include "model/progress_schema.h"
#include "progress_store_fixture.h"

namespace mathdrill::testing {
namespace {

using RecordResult = ProgressStore::RecordResult;

// Lists files and folders, leaving out the dot entries, so a test can show that nothing besides
// progress.sqlite was left behind: no copy set aside, no journal and no temporary file.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

// A folder sits at the file's own path, so the store cannot open a database there; the test checks
// that the folder is still a folder and that the store left nothing next to it.
TEST_F(ProgressStoreTest, FolderWhereTheFileShouldBeLeavesTheStoreOff) {
    ASSERT_TRUE(QDir(dirPath()).mkdir(QStringLiteral("progress.sqlite")));
    auto store = open();
    EXPECT_FALSE(store->isAvailable());
    EXPECT_FALSE(store->statusLine().isEmpty());
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_EQ(entriesOf(dirPath()), QStringList{QStringLiteral("progress.sqlite")});
    // Nothing is offered and nothing is kept, without any failure showing through.
    EXPECT_TRUE(store->learners().empty());
    // A store that is off answers NotKept rather than Queued, so nothing waits to be written
    // later; learner 1 is used because learners() gives no id to take.
    EXPECT_EQ(store->record(1, exerciseOn(kDay0, {rightAnswer("1+1=", "2")})), RecordResult::NotKept);
    EXPECT_EQ(store->totals(1, kDay0).exercises, 0);
    EXPECT_FALSE(store->exportCsv(1).has_value());
    EXPECT_TRUE(store->dueMistakes(1, kDay0, 5).empty());
}

// The parent path runs through a regular file, so the data folder cannot be made; the blocker must
// keep its exact bytes, which shows the store did not replace it to make room.
TEST_F(ProgressStoreTest, FolderBelowARegularFileLeavesTheStoreOff) {
    const QString blocker = dirPath() + QStringLiteral("/plain.txt");
    writeFile(blocker, "keep me");
    ProgressStore store(blocker + QStringLiteral("/data/progress.sqlite"), options());
    EXPECT_FALSE(store.isAvailable());
    EXPECT_FALSE(store.statusLine().isEmpty());
    EXPECT_EQ(fileBytes(blocker), QByteArray("keep me"));
}

struct DamagedCase {
    const char* name;
    QByteArray bytes;
};
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

// The seeded generator gives each case the same bytes on every run, and bounded(256) gives each
// byte a value from 0 to 255.
QByteArray randomBytes(int size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random.bounded(256));
    return bytes;
}

class DamagedFileTest : public ProgressStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

// A damaged file is not refused like the left-alone cases below: it is moved aside whole and a
// fresh file with one learner takes its place.
TEST_P(DamagedFileTest, IsMovedAsideWholeAndAFreshFileStarted) {
    writeFile(path(), GetParam().bytes);
    auto store = open();
    ASSERT_TRUE(store->isAvailable()) << store->statusLine().toStdString();
    const QString aside = path() + QStringLiteral(".broken-20240304-154530");
    EXPECT_EQ(store->setAsidePath(), aside);
    // The set-aside file must hold exactly the bytes written, so the store moved the damaged file
    // and did not rewrite or truncate it.
    EXPECT_EQ(fileBytes(aside), GetParam().bytes);
    EXPECT_TRUE(store->statusLine().contains(QFileInfo(aside).fileName()))
        << store->statusLine().toStdString();
    const std::int64_t learner = firstLearner(*store);
    EXPECT_EQ(store->record(learner, exerciseOn(kDay0, {rightAnswer("1+1=", "2")})), RecordResult::Stored);
    EXPECT_EQ(store->totals(learner, kDay0).exercises, 1);
    // The line about the moved file stays for the window to show.
    EXPECT_TRUE(store->statusLine().contains(QFileInfo(aside).fileName()));
}

// The third case starts with the 16-byte SQLite header string, its NUL included, and pads to 4096
// bytes with garbage, so a look at the header alone cannot tell the store that the file is sound.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(DamagedCase{"RandomBytes", randomBytes(8192, 7)},
                      DamagedCase{"Text",
                                  QByteArray("this is a shopping list, not a database\n").repeated(50)},
                      DamagedCase{"SqliteHeaderThenGarbage",
                                  QByteArray("SQLite format 3", 16) + randomBytes(4096 - 16, 11)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressStoreTest, JournalOfADamagedFileGoesAsideWithItAndIsNotPlayedIntoTheFreshOne) {
    // SQLite names a database's write-ahead log after the file with "-wal" added.
    const QString wal = path() + QStringLiteral("-wal");
    {
        // A progress file whose last write (its header page) was still in its log when it was damaged.
        RawConnection raw(path());
        ASSERT_TRUE(
            raw.exec(QStringLiteral("CREATE TABLE learners (id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                                    "colour TEXT NOT NULL, created TEXT NOT NULL)")));
        ASSERT_TRUE(
            raw.exec(QStringLiteral("INSERT INTO learners (name, colour, created) VALUES ('old', '', '')")));
        ASSERT_TRUE(raw.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
        ASSERT_TRUE(raw.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
        // This id and the current version are what mark the file as this program's, so only the
        // log's copy of page one carries that mark.
        ASSERT_TRUE(raw.exec(QStringLiteral("PRAGMA application_id = %1").arg(kProgressApplicationId)));
        ASSERT_TRUE(raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(progressSchemaVersion())));
        // The log is copied while the connection is open, because closing the last connection
        // checkpoints the log into the file and removes it.
        ASSERT_TRUE(QFile::copy(wal, dirPath() + QStringLiteral("/saved-wal")));
    }
    const QByteArray journal = fileBytes(dirPath() + QStringLiteral("/saved-wal"));
    ASSERT_FALSE(journal.isEmpty());
    QFile::remove(dirPath() + QStringLiteral("/saved-wal"));
    // The main file becomes random bytes of the same size, and the saved log is put back beside
    // it, as if a crash had left it there.
    writeFile(path(), randomBytes(static_cast<int>(fileBytes(path()).size()), 5));
    writeFile(wal, journal);

    auto store = open();
    ASSERT_TRUE(store->isAvailable()) << store->statusLine().toStdString();
    // The log goes aside together with its file, under the aside name with "-wal" added.
    EXPECT_EQ(fileBytes(store->setAsidePath() + QStringLiteral("-wal")), journal);
    const auto learners = store->learners();
    ASSERT_EQ(learners.size(), 1u);
    // Only the fresh file's default learner is there; the 'old' row from the log was not played
    // into the new file.
    EXPECT_EQ(learners[0].name, QStringLiteral("Learner"));
}

// A zero-byte file counts as no file at all: no aside path is given, and the usual first learner
// is made.
TEST_F(ProgressStoreTest, EmptyFileIsAFreshStartNotDamage) {
    writeFile(path(), QByteArray());
    auto store = open();
    EXPECT_TRUE(store->isAvailable());
    EXPECT_TRUE(store->setAsidePath().isEmpty());
    EXPECT_EQ(store->learners().size(), 1u);
}

TEST_F(ProgressStoreTest, DamagedTwiceInOneSecondGetsTwoNames) {
    const QByteArray first = randomBytes(4096, 1);
    const QByteArray second = randomBytes(4096, 2);
    writeFile(path(), first);
    // Opening and at once dropping the store moves the first damaged file aside and leaves a fresh
    // one in its place.
    open().reset();
    QFile::remove(path());  // as if the fresh file were damaged too
    QFile::remove(path() + QStringLiteral("-wal"));
    // The fresh file's log and shared-memory file go as well, so the second garbage file has no
    // leftover journal beside it.
    QFile::remove(path() + QStringLiteral("-shm"));
    writeFile(path(), second);
    auto store = open();
    // A second damage in the same second gets "-2" added, so the first aside copy is not
    // overwritten.
    EXPECT_EQ(store->setAsidePath(), path() + QStringLiteral(".broken-20240304-154530-2"));
    EXPECT_EQ(fileBytes(path() + QStringLiteral(".broken-20240304-154530")), first);
    EXPECT_EQ(fileBytes(store->setAsidePath()), second);
}

TEST_F(ProgressStoreTest, DamageFoundAfterOpeningIsHandledTheSameWay) {
    {
        auto store = open();
        const std::int64_t learner = firstLearner(*store);
        std::vector<ExerciseOutcome> days;
        // 60 exercises of 30 answers each grow the file well past eight 4096-byte pages, so there
        // are pages beyond the first to spoil.
        for (int d = 0; d < 60; ++d) {
            std::vector<AnsweredItem> items;
            for (int i = 0; i < 30; ++i)
                items.push_back(rightAnswer(std::to_string(d) + "+" + std::to_string(i) + "=", "1"));
            days.push_back(exerciseOn(kDay0.addDays(d), items));
        }
        ASSERT_EQ(store->recordAll(learner, days), RecordResult::Stored);
    }
    // Every page but the first (the header and the list of tables) turned to garbage.
    QByteArray bytes = fileBytes(path());
    ASSERT_GT(bytes.size(), 4096 * 8);
    const QByteArray garbage = randomBytes(static_cast<int>(bytes.size()) - 4096, 3);
    // Everything after the first 4096 bytes is replaced with garbage of the same length, so the
    // file keeps its size and its readable header.
    bytes.replace(4096, garbage.size(), garbage);
    writeFile(path(), bytes);

    auto store = open();
    ASSERT_TRUE(store->isAvailable()) << store->statusLine().toStdString();
    // The fresh file's learner is taken to have id 1.
    const std::int64_t learner = 1;
    // The exercise is still stored: the damage is found once the file is used, the damaged bytes
    // are set aside and the answer goes into a fresh file.
    EXPECT_EQ(store->record(learner, exerciseOn(kDay0, {rightAnswer("2+2=", "4")})), RecordResult::Stored);
    EXPECT_FALSE(store->setAsidePath().isEmpty());
    EXPECT_EQ(fileBytes(store->setAsidePath()), bytes);
    EXPECT_EQ(store->totals(learner, kDay0).exercises, 1);
    RawConnection raw(path());
    // integrity_check returns the single row "ok" only when SQLite finds the database sound.
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// Each case lists the SQL that builds a file the store must refuse and leave untouched, plus a
// word its status line must hold.
struct LeftAloneCase {
    const char* name;
    std::vector<const char*> statements;
    const char* reason;  // a word the status line must hold
};
void PrintTo(const LeftAloneCase& c, std::ostream* os) {
    *os << c.name;
}

class LeftAloneTest : public ProgressStoreTest, public ::testing::WithParamInterface<LeftAloneCase> {};

TEST_P(LeftAloneTest, FileIsNotTouchedAndProgressIsNotKept) {
    {
        RawConnection raw(path());
        ASSERT_TRUE(raw.opened());
        // The raw connection closes at the end of the block, so the bytes read next are the file's
        // final bytes.
        for (const char* sql : GetParam().statements) ASSERT_TRUE(raw.exec(QString::fromLatin1(sql))) << sql;
    }
    const QByteArray before = fileBytes(path());
    ASSERT_FALSE(before.isEmpty());
    {
        auto store = open();
        EXPECT_FALSE(store->isAvailable());
        EXPECT_TRUE(store->statusLine().contains(QString::fromLatin1(GetParam().reason)))
            << store->statusLine().toStdString();
        EXPECT_EQ(store->record(1, exerciseOn(kDay0, {rightAnswer("1+1=", "2")})), RecordResult::NotKept);
    }
    // Even opening and closing the store must not change one byte, and no sibling file may appear.
    EXPECT_EQ(fileBytes(path()), before);
    EXPECT_EQ(entriesOf(dirPath()), QStringList{QStringLiteral("progress.sqlite")});
}

// Three refused files: one marked with a higher user_version, one with another program's tables
// and no mark, and one carrying a different application_id.
INSTANTIATE_TEST_SUITE_P(
    Files, LeftAloneTest,
    ::testing::Values(LeftAloneCase{"FromANewerVersion",
                                    {"PRAGMA application_id = 1296322643", "PRAGMA user_version = 7",
                                     "CREATE TABLE learners (id INTEGER PRIMARY KEY, name TEXT, future TEXT)",
                                     "INSERT INTO learners (name, future) VALUES ('Ada', 'x')"},
                                    "newer"},
                      LeftAloneCase{
                          "AnotherProgramsDatabase",
                          {"CREATE TABLE contacts (name TEXT)", "INSERT INTO contacts VALUES ('Ada')"},
                          "another program"},
                      LeftAloneCase{"AnotherProgramsMark",
                                    {"PRAGMA application_id = 42", "PRAGMA user_version = 1"},
                                    "another program"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressStoreTest, FileLockedByAnotherCopyAtOpeningIsLeftAloneAndUsedNextTime) {
    {
        auto store = open();
        store->record(firstLearner(*store), exerciseOn(kDay0, {rightAnswer("1+1=", "2")}));
    }
    {
        RawConnection other(path());
        // Exclusive locking mode, an exclusive transaction and a write together hold a lock that
        // keeps the store from even reading until the raw connection closes.
        ASSERT_TRUE(other.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE learners SET colour = 'x'")));
        auto store = open();
        EXPECT_FALSE(store->isAvailable());
        EXPECT_TRUE(store->statusLine().contains(QStringLiteral("in use")))
            << store->statusLine().toStdString();
        // A locked file is not taken for damage, so nothing is set aside; the next opening uses
        // the file as it is.
        EXPECT_TRUE(store->setAsidePath().isEmpty());
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    auto store = open();
    ASSERT_TRUE(store->isAvailable()) << store->statusLine().toStdString();
    EXPECT_EQ(store->totals(firstLearner(*store), kDay0).exercises, 1);
    EXPECT_EQ(entriesOf(dirPath()).filter(QStringLiteral("broken")).size(), 0);
}

TEST_F(ProgressStoreTest, BusyFileKeepsTheExerciseUntilTheNextRecord) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    {
        RawConnection other(path());
        // BEGIN IMMEDIATE takes the write lock while reads still work, so the store stays
        // available and keeps the exercise in memory as Queued.
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        EXPECT_EQ(store->record(learner, exerciseOn(kDay0, {wrongAnswer("6X7=", "41", "42")})),
                  RecordResult::Queued);
        EXPECT_EQ(store->waitingCount(), 1);
        EXPECT_TRUE(store->isAvailable());
        EXPECT_TRUE(store->statusLine().contains(QStringLiteral("later")))
            << store->statusLine().toStdString();
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    // The next record writes the waiting exercise first, so day one's totals count two, and the
    // waiting wrong answer comes back as a due mistake.
    EXPECT_EQ(store->record(learner, exerciseOn(kDay0.addDays(1), {rightAnswer("1+1=", "2")})),
              RecordResult::Stored);
    EXPECT_EQ(store->waitingCount(), 0);
    EXPECT_TRUE(store->statusLine().isEmpty());
    EXPECT_EQ(store->totals(learner, kDay0.addDays(1)).exercises, 2);
    ASSERT_EQ(store->dueMistakes(learner, kDay0.addDays(1), 5).size(), 1u);
}

TEST_F(ProgressStoreTest, WaitingExerciseIsWrittenWhenTheStoreCloses) {
    // Learner 1 is used because a store that is still opening cannot be asked for its first
    // learner inside the locked block.
    const std::int64_t learner = 1;
    {
        auto store = open();
        RawConnection other(path());
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        EXPECT_EQ(store->record(learner, exerciseOn(kDay0, {rightAnswer("1+1=", "2")})),
                  RecordResult::Queued);
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    EXPECT_EQ(open()->totals(learner, kDay0).exercises, 1);
}

// Writes past a small file-size limit fail as on a full disk.
class FullDiskTest : public ProgressStoreTest {
protected:
    // SIGXFSZ is ignored, so a write past the size limit fails with an error instead of killing
    // the test process; the current limit is saved to put back later.
    void SetUp() override {
        ProgressStoreTest::SetUp();
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved_), 0);
    }
    // The limit is lifted before the old signal handler is restored, so no write in teardown can
    // raise the signal.
    void TearDown() override {
        lift();
        std::signal(SIGXFSZ, previousSignal_);
    }
    // Only the soft limit is lowered; the hard limit stays, so lift() can raise the soft one back
    // up.
    void limit(rlim_t bytes) {
        rlimit small = saved_;
        small.rlim_cur = bytes;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    void lift() { setrlimit(RLIMIT_FSIZE, &saved_); }

    rlimit saved_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

TEST_F(FullDiskTest, ExerciseWaitsAndIsWrittenOnceThereIsRoom) {
    auto store = open();
    ASSERT_TRUE(store->isAvailable());
    const std::int64_t learner = firstLearner(*store);
    std::vector<AnsweredItem> many;
    // 4000 wrong answers, each question padded with sixty ones, make an exercise well over the 256
    // KiB limit set below.
    for (int i = 0; i < 4000; ++i) {
        many.push_back(wrongAnswer(
            std::to_string(i) + "X" + std::to_string(i + 7) + "+" + std::string(60, '1') + "=", "0", "1"));
    }
    // The limit is lifted right after the one record, so later writes and the test's own output
    // are not cut short.
    limit(256 * 1024);
    const RecordResult full = store->record(learner, exerciseOn(kDay0, many));
    lift();
    EXPECT_EQ(full, RecordResult::Queued);
    EXPECT_EQ(store->waitingCount(), 1);
    EXPECT_TRUE(store->statusLine().contains(QStringLiteral("later"))) << store->statusLine().toStdString();

    EXPECT_EQ(store->record(learner, exerciseOn(kDay0, {rightAnswer("1+1=", "2")})), RecordResult::Stored);
    EXPECT_EQ(store->totals(learner, kDay0).exercises, 2);
    // 4001 is the 4000 answers of the waiting exercise plus the single new one.
    EXPECT_EQ(store->totals(learner, kDay0).questions, 4001);
    // The store is closed first, so the raw connection checks the file as the store left it.
    store.reset();
    RawConnection raw(path());
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

}  // namespace
}  // namespace mathdrill::testing
