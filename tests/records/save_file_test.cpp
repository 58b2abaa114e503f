/*
 * Tests appendToSaveFile, which writes bytes under a given name into a save folder, or into a
 * fallback folder when the first cannot take them, and reports the outcome as a SaveResult. Each
 * test builds its own blocking situation inside a fresh temporary folder, makes one or a few
 * calls, and then checks the saved and fellBack flags, the reported path and message, and the
 * bytes left on disk. Calls without a mode append, and SaveMode::Replace overwrites. The fallback
 * folder is only created when a test needs it, so its absence proves that nothing was written
 * there.
 */
#include "records/save_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "records_fixture.h"

namespace mathdrill::testing {
namespace {

// Each test gets its own empty temporary folder, which holds the save folder "program" and the
// fallback "documents" side by side.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QString folder() const { return path(QStringLiteral("program")); }
    QString fallback() const { return path(QStringLiteral("documents")); }
    void makeFolder(const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }
    void makeFile(const QString& p, const QByteArray& bytes = "x") {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Lists the temporary folder and one level below it, as "program/name". The file-name test
    // relies on this to prove that no stray file or folder appeared anywhere.
    QStringList everything() const {
        QStringList all;
        QDir root(dir_.path());
        for (const QString& name : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            all << name;
            if (QFileInfo(path(name)).isDir())
                for (const QString& inner :
                     QDir(path(name)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                    all << name + '/' + inner;
        }
        return all;
    }

    QTemporaryDir dir_;
};

TEST_F(SaveFileTest, AppendsToTheFileOfThatNameCreatingItFirst) {
    makeFolder(folder());
    const QString name = QStringLiteral("TFPcompsave09h05m03s.txt");
    // The save folder exists and the file does not, so this first call has to create the file.
    const SaveResult first = appendToSaveFile(folder(), fallback(), name, "Complete:\r\n");
    ASSERT_TRUE(first.saved);
    EXPECT_FALSE(first.fellBack);
    EXPECT_EQ(first.path, QDir(folder()).filePath(name));
    // A second call with the same name adds its bytes after the first ones. CRLF line ends are
    // kept as plain bytes, so the file holds exactly the two chunks in order.
    EXPECT_TRUE(appendToSaveFile(folder(), fallback(), name, "Complete:\r\n1+1=2\r\n").saved);
    EXPECT_EQ(readFile(first.path), QByteArray("Complete:\r\nComplete:\r\n1+1=2\r\n"));
    // The write succeeded in place, so the fallback folder was never made.
    EXPECT_FALSE(QFileInfo::exists(fallback()));
}

TEST_F(SaveFileTest, ReplaceWritesTheNewContentInPlaceOfTheOld) {
    makeFolder(folder());
    // The old content is longer than the new one, so a write that only overwrote the start would
    // leave a tail and fail the exact comparison below.
    makeFile(QDir(folder()).filePath(QStringLiteral("sheet.txt")), "old and longer");
    const SaveResult r =
        appendToSaveFile(folder(), fallback(), QStringLiteral("sheet.txt"), "new", SaveMode::Replace);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(readFile(r.path), QByteArray("new"));
}

// Root can write anywhere, so an unwritable place is made by what stands on the path: a folder by the
// file's name, or a regular file where the folder should be.
class SaveFileFallbackTest : public SaveFileTest,
                             public ::testing::WithParamInterface<std::pair<const char*, SaveMode>> {};

TEST_P(SaveFileFallbackTest, WhenTheFolderCannotBeWrittenTheSameNameGoesToTheFallback) {
    const QString name = QStringLiteral("TFPcompsave09h05m03s.txt");
    const QString how = QLatin1String(GetParam().first);
    QString target = folder();
    if (how == QLatin1String("folder in the way")) {
        makeFolder(QDir(folder()).filePath(name));  // the name is taken by a folder
    } else {
        makeFile(path(QStringLiteral("plain-file")));  // the folder would lie below a regular file
        target = path(QStringLiteral("plain-file/program"));
    }
    // The block is the same for both modes: Replace must fall back just as Append does.
    const SaveResult r = appendToSaveFile(target, fallback(), name, "Complete:\r\n", GetParam().second);
    ASSERT_TRUE(r.saved);
    EXPECT_TRUE(r.fellBack);
    EXPECT_EQ(r.path, QDir(fallback()).filePath(name));
    EXPECT_EQ(readFile(r.path), QByteArray("Complete:\r\n"));
    // The message names the fallback folder as an absolute path with native separators, which is
    // how the learner sees it.
    EXPECT_TRUE(r.message.contains(QDir::toNativeSeparators(QDir(fallback()).absolutePath())))
        << r.message.toStdString();
    // Nothing is left where the write failed.
    if (how == QLatin1String("folder in the way"))
        EXPECT_TRUE(QDir(QDir(folder()).filePath(name)).isEmpty());
    else
        EXPECT_EQ(readFile(path(QStringLiteral("plain-file"))), QByteArray("x"));
}

// Four cases: each way of blocking the folder combined with each save mode.
INSTANTIATE_TEST_SUITE_P(Blocks, SaveFileFallbackTest,
                         ::testing::Values(std::pair{"folder in the way", SaveMode::Append},
                                           std::pair{"below a file", SaveMode::Append},
                                           std::pair{"folder in the way", SaveMode::Replace},
                                           std::pair{"below a file", SaveMode::Replace}));

// Both places are blocked, so the result carries no path and neither flag is set.
TEST_F(SaveFileTest, WhenNeitherFolderCanBeWrittenNothingIsSavedAndTheMessageSaysSo) {
    const QString name = QStringLiteral("EHOMerrsave12h00m00s.txt");
    makeFolder(QDir(folder()).filePath(name));
    makeFile(fallback());  // the documents folder is a regular file
    const SaveResult r = appendToSaveFile(folder(), fallback(), name, "Error:\r\n");
    EXPECT_FALSE(r.saved);
    EXPECT_FALSE(r.fellBack);
    EXPECT_TRUE(r.path.isEmpty());
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Nothing was saved"))) << r.message.toStdString();
    // The blocking file still holds the single "x" written by makeFile, so the failed attempt did
    // not touch it.
    EXPECT_EQ(readFile(fallback()), QByteArray("x"));
}

TEST_F(SaveFileTest, ANameWithAFolderOfItsOwnWritesNothingAnywhere) {
    makeFolder(folder());
    makeFolder(fallback());
    // Each name has a separator of either kind, or is a parent or current folder, or is empty.
    // Every one of them must be refused rather than resolved.
    for (const char* name : {"../escape.txt", "sub/name.txt", "..\\escape.txt", "..", ".", ""}) {
        const SaveResult r = appendToSaveFile(folder(), fallback(), QLatin1String(name), "x");
        EXPECT_FALSE(r.saved) << name;
    }
    // Only the two prepared folders remain, and nothing appeared inside them.
    EXPECT_EQ(everything(), (QStringList{QStringLiteral("documents"), QStringLiteral("program")}));
}

TEST_F(SaveFileTest, AFullDiskFallsBackWithoutEndingTheProgram) {
    // /dev/full takes the open and refuses every byte, as a full disk does.
    if (!QFileInfo(QStringLiteral("/dev/full")).exists()) GTEST_SKIP() << "no /dev/full here";
    // The save folder is /dev and the name is "full", so the first write goes to the device. The
    // fallback then gets all 4096 bytes, not just a remainder.
    const SaveResult r =
        appendToSaveFile(QStringLiteral("/dev"), fallback(), QStringLiteral("full"), QByteArray(4096, 'a'));
    ASSERT_TRUE(r.saved);
    EXPECT_TRUE(r.fellBack);
    EXPECT_EQ(readFile(QDir(fallback()).filePath(QStringLiteral("full"))), QByteArray(4096, 'a'));
}

}  // namespace
}  // namespace mathdrill::testing
