// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/save_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "records/records_fixture.h"
#include "support/small_disk.h"

namespace mathdrill::testing {
namespace {

// A save of one file whose whole name is `name`.
SaveResult saveOne(const QString& folder, const QString& fallback, const QString& name,
                   const QByteArray& bytes, SaveMode mode = SaveMode::Append) {
    // One part with an empty suffix makes the name itself the whole file name. The mode defaults
    // to Append.
    return saveFiles({folder, fallback}, {name, mode, {{QString(), bytes}}});
}

// A save of a sheet: stem.txt and stem.pdf together.
SaveResult savePair(const QString& folder, const QString& fallback, const QString& stem,
                    const QByteArray& text, const QByteArray& pdf, SaveMode mode = SaveMode::NewName) {
    // The two parts are written under the stem with ".txt" and ".pdf" in that order. The default
    // NewName gives an existing stem a number rather than touching it.
    return saveFiles({folder, fallback},
                     {stem, mode, {{QStringLiteral(".txt"), text}, {QStringLiteral(".pdf"), pdf}}});
}

// Builds readable names for the parameterised tests. "?" is reached only for a value outside the
// three named modes.
const char* modeName(SaveMode mode) {
    switch (mode) {
        case SaveMode::Append:
            return "Append";
        case SaveMode::Replace:
            return "Replace";
        case SaveMode::NewName:
            return "NewName";
    }
    return "?";
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QString folder() const { return path(QStringLiteral("program")); }
    QString fallback() const { return path(QStringLiteral("documents")); }
    void makeFolder(const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }
    // The default content "x" lets later checks show that a file in the way was left as it was.
    void makeFile(const QString& p, const QByteArray& bytes = "x") {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Lists every entry under the root, plus one level inside each folder with hidden entries
    // included. Any stray temporary or partial file a save leaves behind would therefore appear.
    QStringList everything() const {
        QStringList all;
        QDir root(dir_.path());
        for (const QString& name : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            all << name;
            if (QFileInfo(path(name)).isDir())
                for (const QString& inner :
                     QDir(path(name)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                    all << name + '/' + inner;
        }
        return all;
    }

    QTemporaryDir dir_;
};

// The second save adds its bytes after the first, so the file holds both texts in order. The
// fallback folder is never even created when the first folder works.
TEST_F(SaveFileTest, AppendsToTheFileOfThatNameCreatingItFirst) {
    makeFolder(folder());
    const QString name = QStringLiteral("TFPcompsave09h05m03s.txt");
    const SaveResult first = saveOne(folder(), fallback(), name, "Complete:\r\n");
    ASSERT_TRUE(first.saved);
    EXPECT_FALSE(first.fellBack);
    EXPECT_EQ(first.paths, QStringList{QDir(folder()).filePath(name)});
    EXPECT_TRUE(saveOne(folder(), fallback(), name, "Complete:\r\n1+1=2\r\n").saved);
    EXPECT_EQ(readFile(first.paths.value(0)), QByteArray("Complete:\r\nComplete:\r\n1+1=2\r\n"));
    EXPECT_FALSE(QFileInfo::exists(fallback()));
}

// The new content is shorter than the old. Reading back exactly "new" shows the file was
// truncated, not overwritten from its start.
TEST_F(SaveFileTest, ReplaceWritesTheNewContentInPlaceOfTheOld) {
    makeFolder(folder());
    makeFile(QDir(folder()).filePath(QStringLiteral("sheet.txt")), "old and longer");
    const SaveResult r = saveOne(folder(), fallback(), QStringLiteral("sheet.txt"), "new", SaveMode::Replace);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(readFile(r.paths.value(0)), QByteArray("new"));
}

// A single file gives "Saved NAME in FOLDER", and a pair gives "Saved STEM.txt and .pdf in
// FOLDER". folder and folderText both hold the native absolute folder path. detail lists each full
// path on its own line in part order.
TEST_F(SaveFileTest, TheMessageNamesTheFilesAndTheFolderAndTheDetailEveryPath) {
    makeFolder(folder());
    const QString native = QDir::toNativeSeparators(QDir(folder()).absolutePath());
    const SaveResult one = saveOne(folder(), fallback(), QStringLiteral("log.txt"), "x");
    EXPECT_EQ(one.message, QStringLiteral("Saved log.txt in %1").arg(native));
    EXPECT_EQ(one.folder, native);
    EXPECT_EQ(one.folderText, native);
    const SaveResult two = savePair(folder(), fallback(), QStringLiteral("sheet"), "t", "p");
    EXPECT_EQ(two.message, QStringLiteral("Saved sheet.txt and .pdf in %1").arg(native));
    EXPECT_EQ(two.detail, QDir::toNativeSeparators(QDir(folder()).filePath(QStringLiteral("sheet.txt"))) +
                              QLatin1Char('\n') +
                              QDir::toNativeSeparators(QDir(folder()).filePath(QStringLiteral("sheet.pdf"))));
}

// Root can write anywhere, so an unwritable place is made by what stands on the path: a folder by the
// file's name, or a regular file where the folder should be.
class SaveFileFallbackTest : public SaveFileTest,
                             public ::testing::WithParamInterface<std::pair<const char*, SaveMode>> {};

TEST_P(SaveFileFallbackTest, WhenTheFolderCannotBeWrittenTheSameNameGoesToTheFallback) {
    const QString name = QStringLiteral("TFPcompsave09h05m03s.txt");
    const QString how = QLatin1String(GetParam().first);
    QString target = folder();
    // A folder named like the file blocks the open. Otherwise the target folder would have to be
    // created below a regular file.
    if (how == QLatin1String("folder in the way")) {
        makeFolder(QDir(folder()).filePath(name));  // the name is taken by a folder
    } else {
        makeFile(path(QStringLiteral("plain-file")));  // the folder would lie below a regular file
        target = path(QStringLiteral("plain-file/program"));
    }
    const SaveResult r = saveOne(target, fallback(), name, "Complete:\r\n", GetParam().second);
    ASSERT_TRUE(r.saved);
    EXPECT_TRUE(r.fellBack);
    EXPECT_EQ(r.paths, QStringList{QDir(fallback()).filePath(name)});
    EXPECT_EQ(readFile(r.paths.value(0)), QByteArray("Complete:\r\n"));
    // The trailing " instead" is what tells the user the fallback folder was used.
    EXPECT_EQ(r.message, QStringLiteral("Saved %1 in %2 instead")
                             .arg(name, QDir::toNativeSeparators(QDir(fallback()).absolutePath())));
    // Nothing is left where the write failed.
    if (how == QLatin1String("folder in the way"))
        EXPECT_TRUE(QDir(QDir(folder()).filePath(name)).isEmpty());
    else
        EXPECT_EQ(readFile(path(QStringLiteral("plain-file"))), QByteArray("x"));
}

// NewName is paired only with "below a file", since a folder taking the name makes NewName move to
// the next number rather than fall back, as AFolderTakesTheName shows.
INSTANTIATE_TEST_SUITE_P(Blocks, SaveFileFallbackTest,
                         ::testing::Values(std::pair{"folder in the way", SaveMode::Append},
                                           std::pair{"below a file", SaveMode::Append},
                                           std::pair{"folder in the way", SaveMode::Replace},
                                           std::pair{"below a file", SaveMode::Replace},
                                           std::pair{"below a file", SaveMode::NewName}));

// The fallback path is a regular file, so both places fail. The message says "file" in the
// singular for a one-part save, and detail still names the first path tried. The regular file
// keeps its "x".
TEST_F(SaveFileTest, WhenNeitherFolderCanBeWrittenNothingIsSavedAndTheMessageSaysSo) {
    const QString name = QStringLiteral("EHOMerrsave12h00m00s.txt");
    makeFolder(QDir(folder()).filePath(name));
    makeFile(fallback());  // the documents folder is a regular file
    const SaveResult r = saveOne(folder(), fallback(), name, "Error:\r\n");
    EXPECT_FALSE(r.saved);
    EXPECT_FALSE(r.fellBack);
    EXPECT_TRUE(r.paths.isEmpty());
    EXPECT_EQ(r.message, QStringLiteral("Nothing was saved: the file could not be written."));
    EXPECT_TRUE(r.detail.contains(QDir::toNativeSeparators(QDir(folder()).filePath(name))))
        << r.detail.toStdString();
    EXPECT_EQ(readFile(fallback()), QByteArray("x"));
}

// Each name either holds a separator of either kind or is ".", ".." or empty, and each is refused
// for a single file and for a pair. The final listing proves both folders are still empty.
TEST_F(SaveFileTest, ANameWithAFolderOfItsOwnWritesNothingAnywhere) {
    makeFolder(folder());
    makeFolder(fallback());
    for (const char* name : {"../escape.txt", "sub/name.txt", "..\\escape.txt", "..", ".", ""}) {
        const SaveResult r = saveOne(folder(), fallback(), QLatin1String(name), "x");
        EXPECT_FALSE(r.saved) << name;
        EXPECT_FALSE(savePair(folder(), fallback(), QLatin1String(name), "t", "p").saved) << name;
    }
    EXPECT_EQ(everything(), (QStringList{QStringLiteral("documents"), QStringLiteral("program")}));
}

// Opening /dev/full succeeds but every write fails, so the whole 4096 bytes must reach the
// fallback. The test is skipped where the device does not exist.
TEST_F(SaveFileTest, AFullDiskFallsBackWithoutEndingTheProgram) {
    // /dev/full takes the open and refuses every byte, as a full disk does.
    if (!QFileInfo(QStringLiteral("/dev/full")).exists()) GTEST_SKIP() << "no /dev/full here";
    const SaveResult r =
        saveOne(QStringLiteral("/dev"), fallback(), QStringLiteral("full"), QByteArray(4096, 'a'));
    ASSERT_TRUE(r.saved);
    EXPECT_TRUE(r.fellBack);
    EXPECT_EQ(readFile(QDir(fallback()).filePath(QStringLiteral("full"))), QByteArray(4096, 'a'));
}

// ---- NewName: a save never replaces an earlier file --------------------------------------------------

struct NameCase {
    const char* name;
    QStringList files;    // already in the folder, each holding "older"
    QStringList folders;  // folders in the folder
    const char* stem;     // the stem the save takes
};

class NewNameTest : public SaveFileTest, public ::testing::WithParamInterface<NameCase> {};

// Older files are made with "older" and folders are made empty before a pair is saved under
// "sheet". The stem used must be the expected one, every older file must keep its content, and the
// fallback must not be created.
TEST_P(NewNameTest, TheSaveTakesTheFirstStemFreeForAllItsFilesAndLeavesTheOthersAlone) {
    makeFolder(folder());
    for (const QString& f : GetParam().files) makeFile(QDir(folder()).filePath(f), "older");
    for (const QString& f : GetParam().folders) makeFolder(QDir(folder()).filePath(f));
    const SaveResult r = savePair(folder(), fallback(), QStringLiteral("sheet"), "text", "%PDF");
    ASSERT_TRUE(r.saved);
    EXPECT_FALSE(r.fellBack);
    const QString stem = QLatin1String(GetParam().stem);
    EXPECT_EQ(r.stem, stem);
    EXPECT_EQ(readFile(QDir(folder()).filePath(stem + QStringLiteral(".txt"))), QByteArray("text"));
    EXPECT_EQ(readFile(QDir(folder()).filePath(stem + QStringLiteral(".pdf"))), QByteArray("%PDF"));
    for (const QString& f : GetParam().files)
        EXPECT_EQ(readFile(QDir(folder()).filePath(f)), QByteArray("older")) << f.toStdString();
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Saved %1.txt and .pdf in ").arg(stem)))
        << r.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(fallback()));
}

// A stem counts as taken if any one of its files exists. So sheet.txt alone gives "sheet-2", and
// with sheet.txt and sheet-2.pdf the first free stem is "sheet-3". Files with another extension or
// a longer stem, such as sheets.txt, do not count.
INSTANTIATE_TEST_SUITE_P(
    Names, NewNameTest,
    ::testing::Values(
        NameCase{"FreeName", {}, {}, "sheet"},
        NameCase{"TextTaken", {QStringLiteral("sheet.txt")}, {}, "sheet-2"},
        NameCase{"PdfTaken", {QStringLiteral("sheet.pdf")}, {}, "sheet-2"},
        NameCase{
            "EachTakenOnce", {QStringLiteral("sheet.txt"), QStringLiteral("sheet-2.pdf")}, {}, "sheet-3"},
        NameCase{"AFolderTakesTheName", {}, {QStringLiteral("sheet.pdf")}, "sheet-2"},
        NameCase{
            "OthersDoNotCount", {QStringLiteral("sheet.csv"), QStringLiteral("sheets.txt")}, {}, "sheet"}),
    [](const auto& info) { return std::string(info.param.name); });

// The link points at a path that does not exist, yet it still takes the name. Checking that "gone"
// was never created shows nothing was written through the link.
TEST_F(SaveFileTest, ALinkToNowhereAlsoTakesTheName) {
    makeFolder(folder());
    ASSERT_TRUE(
        QFile::link(path(QStringLiteral("gone")), QDir(folder()).filePath(QStringLiteral("sheet.pdf"))));
    const SaveResult r = savePair(folder(), fallback(), QStringLiteral("sheet"), "text", "%PDF");
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.stem, QStringLiteral("sheet-2"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("gone"))));  // nothing written through the link
}

// "sheet" and every number from 2 to kMaxNameNumber are taken. The pair then goes to the fallback
// under the plain stem instead of a higher number.
TEST_F(SaveFileTest, WhenEveryNumberedNameIsTakenTheSaveGoesToTheFallback) {
    makeFolder(folder());
    makeFile(QDir(folder()).filePath(QStringLiteral("sheet.txt")));
    for (int n = 2; n <= kMaxNameNumber; ++n)
        makeFile(QDir(folder()).filePath(QStringLiteral("sheet-%1.txt").arg(n)));
    const SaveResult r = savePair(folder(), fallback(), QStringLiteral("sheet"), "text", "%PDF");
    ASSERT_TRUE(r.saved);
    EXPECT_TRUE(r.fellBack);
    EXPECT_EQ(r.stem, QStringLiteral("sheet"));
    EXPECT_EQ(readFile(QDir(fallback()).filePath(QStringLiteral("sheet.txt"))), QByteArray("text"));
}

// ---- a full disk -------------------------------------------------------------------------------------

// Writes of a few bytes sit in a buffer until the file is flushed; large ones go straight to the disk.
// Both must fail whole.
struct FullDiskCase {
    DiskKind disk;
    SaveMode mode;
    qsizetype bytes;
};

class FullDiskTest : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDiskTest, AFullDiskSavesNothingLeavesNoHalfFileAndKeepsTheOlderFileWhole) {
    // Each folder lies on the same small disk, so the fallback has no room either.
    SMALL_DISK_OR_SKIP(disk, GetParam().disk);
    const QString program = disk->filePath(QStringLiteral("program"));
    const QString documents = disk->filePath(QStringLiteral("documents"));  // on the same full disk
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(documents));
    const QByteArray older("older content\r\n");
    for (const char* name : {"sheet.txt", "sheet.pdf"}) {
        QFile f(QDir(program).filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(older);
    }

    // Only 1024 bytes stay free, less than either payload of 5000 or 40000 bytes.
    disk->leaveRoom(1024);
    const SaveResult one = saveOne(program, documents, QStringLiteral("sheet.txt"),
                                   QByteArray(GetParam().bytes, 'n'), GetParam().mode);
    const SaveResult two =
        savePair(program, documents, QStringLiteral("sheet"), QByteArray(GetParam().bytes, 't'),
                 QByteArray(GetParam().bytes, 'p'), GetParam().mode);
    disk->lift();

    // A one-file save and a two-file save must both fail completely and report "Nothing was
    // saved".
    for (const SaveResult& r : {one, two}) {
        EXPECT_FALSE(r.saved);
        EXPECT_TRUE(r.paths.isEmpty());
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("Nothing was saved"))) << r.message.toStdString();
    }
    EXPECT_EQ(readFile(QDir(program).filePath(QStringLiteral("sheet.txt"))), older);
    EXPECT_EQ(readFile(QDir(program).filePath(QStringLiteral("sheet.pdf"))), older);
    // The exact listing shows no temporary or partial file beside the two older ones, and the
    // older content is unchanged.
    EXPECT_EQ(disk->names(program), (QStringList{QStringLiteral("sheet.pdf"), QStringLiteral("sheet.txt")}));
    EXPECT_TRUE(disk->names(documents).isEmpty());
}

// Only a full tmpfs leaves the documents folder free: a file-size limit holds on every disk.
class FullProgramDiskTest : public FullDiskTest {};

// Here the documents folder is an ordinary temporary folder off the small disk. The whole pair
// must land there while the program disk keeps only its older sheet.txt.
TEST_P(FullProgramDiskTest, AFullProgramDiskSendsTheSaveWholeToTheDocumentsFolder) {
    SMALL_DISK_OR_SKIP(disk, GetParam().disk);
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QByteArray older("older content\r\n");
    {
        QFile f(disk->filePath(QStringLiteral("sheet.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(older);
    }
    disk->leaveRoom(1024);
    const QByteArray text(GetParam().bytes, 't');
    const QByteArray pdf(GetParam().bytes, 'p');
    const SaveResult r =
        savePair(disk->path(), documents.path(), QStringLiteral("sheet"), text, pdf, GetParam().mode);
    ASSERT_TRUE(r.saved);
    EXPECT_TRUE(r.fellBack);
    EXPECT_EQ(readFile(disk->filePath(QStringLiteral("sheet.txt"))), older);
    EXPECT_EQ(disk->names(), QStringList{QStringLiteral("sheet.txt")});
    EXPECT_EQ(readFile(QDir(documents.path()).filePath(QStringLiteral("sheet.txt"))), text);
    EXPECT_EQ(readFile(QDir(documents.path()).filePath(QStringLiteral("sheet.pdf"))), pdf);
}

// Each disk is crossed with all three modes and two sizes. 5000 bytes is a small write and 40000
// bytes a large one, so two disks give 12 cases and tmpfs alone gives 6.
std::vector<FullDiskCase> fullDiskCases(std::initializer_list<DiskKind> disks) {
    std::vector<FullDiskCase> cases;
    for (DiskKind disk : disks)
        for (SaveMode mode : {SaveMode::Append, SaveMode::Replace, SaveMode::NewName})
            for (qsizetype bytes : {5000, 40000}) cases.push_back({disk, mode, bytes});
    return cases;
}

// Joins disk, mode and size, for example a disk name followed by "Append5000Bytes".
std::string fullDiskCaseName(const ::testing::TestParamInfo<FullDiskCase>& info) {
    return std::string(diskKindName(info.param.disk)) + modeName(info.param.mode) +
           std::to_string(info.param.bytes) + "Bytes";
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest,
                         ::testing::ValuesIn(fullDiskCases({DiskKind::Tmpfs, DiskKind::FileSizeLimit})),
                         fullDiskCaseName);
INSTANTIATE_TEST_SUITE_P(Disks, FullProgramDiskTest, ::testing::ValuesIn(fullDiskCases({DiskKind::Tmpfs})),
                         fullDiskCaseName);

// The first file of a save fits, the second does not: the first is taken back too.
class HalfFullDiskTest : public ::testing::TestWithParam<std::tuple<DiskKind, SaveMode>> {};

// With 16 KiB free, the 2000-byte text fits but the 40000-byte PDF does not. Folder and fallback
// are the same directory, so there is nowhere else to go. The save must report the plural failure
// and leave exactly the two older files untouched.
TEST_P(HalfFullDiskTest, ASaveOfSeveralFilesIsWrittenWholeOrNotAtAll) {
    const auto [kind, mode] = GetParam();
    SMALL_DISK_OR_SKIP(disk, kind);
    const QByteArray older("older content\r\n");
    for (const char* name : {"sheet.txt", "sheet.pdf"}) {
        QFile f(disk->filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(older);
    }
    disk->leaveRoom(16 * 1024);
    const SaveResult r = savePair(disk->path(), disk->path(), QStringLiteral("sheet"), QByteArray(2000, 't'),
                                  QByteArray(40000, 'p'), mode);
    disk->lift();
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.message, QStringLiteral("Nothing was saved: the files could not be written."));
    EXPECT_EQ(readFile(disk->filePath(QStringLiteral("sheet.txt"))), older);
    EXPECT_EQ(readFile(disk->filePath(QStringLiteral("sheet.pdf"))), older);
    EXPECT_EQ(disk->names(), (QStringList{QStringLiteral("sheet.pdf"), QStringLiteral("sheet.txt")}));
}

// Two disk kinds times three modes give six cases, each named by disk then mode.
INSTANTIATE_TEST_SUITE_P(Disks, HalfFullDiskTest,
                         ::testing::Combine(::testing::Values(DiskKind::Tmpfs, DiskKind::FileSizeLimit),
                                            ::testing::Values(SaveMode::Append, SaveMode::Replace,
                                                              SaveMode::NewName)),
                         [](const auto& info) {
                             return std::string(diskKindName(std::get<0>(info.param))) +
                                    modeName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace mathdrill::testing
