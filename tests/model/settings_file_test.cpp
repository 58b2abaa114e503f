// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file read through typed readers and written one line at a time: hostile values read as
// nothing (the caller's default), reading never writes, and a write leaves every other byte of the file
// as it was.
#include "model/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <variant>

namespace mathdrill::testing {
namespace {

// A missing or unreadable file reads as an empty array, so a failed open still shows up as a byte
// mismatch.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The file's identity: a rewrite (even with the same bytes) gives a new inode or a new time.
struct Stamp {
    ino_t inode = 0;
    timespec time{};
    // Seconds and nanoseconds are both compared, so a rewrite within the same second still shows
    // where the file system keeps nanoseconds.
    bool operator==(const Stamp& o) const {
        return inode == o.inode && time.tv_sec == o.time.tv_sec && time.tv_nsec == o.time.tv_nsec;
    }
};
// A failed stat yields the zero Stamp, so two paths that both cannot be stat'ed compare equal.
Stamp stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_ino, st.st_mtim};
}

// Each test gets its own temporary folder, removed with the fixture; path() only names the file
// inside it and creates nothing.
class SettingsFileTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("mathdrill.conf")); }
    QTemporaryDir dir_;
};

// One hostile (or good) value of one key, as the file holds it, and what the reader must give.
using Reading = std::variant<std::monostate, bool, long long, QString>;
// The reader to call with its limits, the value written after key=, and the Reading it must
// return; monostate stands for the reader giving nothing.
struct ReadRow {
    const char* what;
    QByteArray line;  // the value as written in the file, after "key="
    std::function<Reading(const SettingsFile&)> read;
    Reading expected;
};

// Each adapter turns the reader's optional into a Reading, with nullopt becoming monostate, so a
// refused value compares equal to Reading().
Reading yesNo(const SettingsFile& s) {
    const std::optional<bool> v = s.yesNo(QStringLiteral("key"));
    return v ? Reading(*v) : Reading();
}
Reading oneToThousand(const SettingsFile& s) {
    // Both bounds are inclusive: 1000 reads as 1000, while 0 and 1001 read as nothing.
    const std::optional<long long> v = s.wholeNumber(QStringLiteral("key"), 1, 1000);
    return v ? Reading(*v) : Reading();
}
Reading shortText(const SettingsFile& s) {
    // A limit of 20 characters: the 12 of Ada Lovelace pass, the 26 letters of the alphabet do
    // not.
    const std::optional<QString> v = s.text(QStringLiteral("key"), 20);
    return v ? Reading(*v) : Reading();
}
Reading anyText(const SettingsFile& s) {
    // No length is given here, yet the 100 KB row still reads as nothing.
    const std::optional<QString> v = s.text(QStringLiteral("key"));
    return v ? Reading(*v) : Reading();
}

void PrintTo(const ReadRow& row, std::ostream* os) {
    *os << row.what;
}

class SettingsReaderTest : public SettingsFileTest, public ::testing::WithParamInterface<ReadRow> {};

TEST_P(SettingsReaderTest, AcceptsOnlyItsTypeAndRangeAndNeverWrites) {
    const ReadRow& row = GetParam();
    // The key sits between a hand comment, an out-of-order key and an @Variant line, so the reader
    // must pick out its own line from surroundings it leaves alone.
    const QByteArray bytes =
        "; kept by hand\n[General]\nzeta=1\nkey=" + row.line + "\nalpha=@Variant(junk)\n";
    writeBytes(path(), bytes);
    const Stamp before = stampOf(path());
    const SettingsFile settings(path());
    EXPECT_EQ(row.read(settings), row.expected);
    // Bytes and stamp are both checked, because identical bytes alone would not reveal a rewrite
    // with the same content.
    EXPECT_EQ(readBytes(path()), bytes);
    EXPECT_EQ(stampOf(path()), before);
}

// 102400 bytes of the digit 7: one value far longer than any reader accepts.
const QByteArray k100KB(100 * 1024, '7');

// In these literals a doubled backslash reaches the file as a backslash, so \\x1b is an escape
// sequence in the file text while \x01 is a raw control byte; both must read as nothing.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsReaderTest,
    ::testing::Values(
        ReadRow{"yes-no true", "true", yesNo, true}, ReadRow{"yes-no false", "false", yesNo, false},
        ReadRow{"yes-no nan", "nan", yesNo, Reading()}, ReadRow{"yes-no -1", "-1", yesNo, Reading()},
        ReadRow{"yes-no 1", "1", yesNo, Reading()}, ReadRow{"yes-no junk", "yes please", yesNo, Reading()},
        ReadRow{"yes-no control", "\x01", yesNo, Reading()},
        ReadRow{"yes-no escaped control", "\\x1b", yesNo, Reading()},
        ReadRow{"yes-no variant", "@Variant(\\0\\0\\0\\x1\\x1)", yesNo, Reading()},
        ReadRow{"yes-no list", "true, true", yesNo, Reading()},
        ReadRow{"yes-no 100 KB", k100KB, yesNo, Reading()}, ReadRow{"number 5", "5", oneToThousand, 5LL},
        ReadRow{"number 1000", "1000", oneToThousand, 1000LL},
        ReadRow{"number -5", "-5", oneToThousand, Reading()},
        ReadRow{"number 0", "0", oneToThousand, Reading()},
        ReadRow{"number 1001", "1001", oneToThousand, Reading()},
        ReadRow{"number huge", "99999999999999999999999", oneToThousand, Reading()},
        ReadRow{"number nan", "nan", oneToThousand, Reading()},
        ReadRow{"number 1e3", "1e3", oneToThousand, Reading()},
        ReadRow{"number hex", "0x10", oneToThousand, Reading()},
        ReadRow{"number fraction", "7.5", oneToThousand, Reading()},
        ReadRow{"number list", "7, 8", oneToThousand, Reading()},
        ReadRow{"number variant int", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", oneToThousand, Reading()},
        ReadRow{"number control", "7\\x1", oneToThousand, Reading()},
        ReadRow{"number 100 KB", k100KB, oneToThousand, Reading()},
        ReadRow{"text", "Ada Lovelace", shortText, QStringLiteral("Ada Lovelace")},
        ReadRow{"text too long", "abcdefghijklmnopqrstuvwxyz", shortText, Reading()},
        ReadRow{"text tab", "a\\tb", shortText, Reading()},
        ReadRow{"text raw control", "a\x02", shortText, Reading()},
        ReadRow{"text new line", "a\\nb", shortText, Reading()},
        ReadRow{"text byte array", "@ByteArray(abc)", shortText, Reading()},
        ReadRow{"text list", "a, b", shortText, Reading()},
        ReadRow{"text 100 KB", k100KB, anyText, Reading()}));

TEST_F(SettingsFileTest, AWriteChangesOnlyItsOwnLine) {
    // Out of order, a comment, values this version cannot read, a section it does not know.
    const QByteArray before =
        "; chosen by hand\n"
        "[General]\n"
        "zeta=@Variant(\\0\\0\\0\\x1\\x1)\n"
        "language=de\n"
        "odd=1, 2,3\n"
        "\n"
        "[unknown]\n"
        "b=2\n"
        "a=1\n"
        "\n"
        "[sound]\n"
        "muted=nan\n";
    writeBytes(path(), before);
    SettingsFile settings(path());
    ASSERT_TRUE(settings.setText(QStringLiteral("language"), QStringLiteral("es")));
    // A slash addresses a section: sound/muted is the key muted under [sound].
    ASSERT_TRUE(settings.setYesNo(QStringLiteral("sound/muted"), true));
    QByteArray after = before;
    // The expected bytes differ from the original only in these two values, so the comment, the
    // blank lines, the unknown section, the key order and the unreadable values must all survive
    // byte for byte.
    after.replace("language=de", "language=es").replace("muted=nan", "muted=true");
    EXPECT_EQ(readBytes(path()), after);

    // A new key goes at the end of its section, a new section at the end of the file.
    ASSERT_TRUE(settings.setText(QStringLiteral("viewSize"), QStringLiteral("fit")));
    // Only the first segment becomes the section; the rest of the path is written as one key
    // joined by backslashes, as 3\plan\firstTo under [learners].
    ASSERT_TRUE(settings.setWholeNumber(QStringLiteral("learners/3/plan/firstTo"), 20));
    // The new General key lands right after odd, the section's last key, ahead of the blank line
    // that closes the section.
    after.replace("odd=1, 2,3\n", "odd=1, 2,3\nviewSize=fit\n");
    // A section not yet in the file is appended after a blank line.
    after += "\n[learners]\n3\\plan\\firstTo=20\n";
    EXPECT_EQ(readBytes(path()), after);
    EXPECT_EQ(settings.text(QStringLiteral("viewSize")), QStringLiteral("fit"));
    EXPECT_EQ(settings.wholeNumber(QStringLiteral("learners/3/plan/firstTo"), 1, 1000), 20);
}

TEST_F(SettingsFileTest, AnUnchangedValueIsNotWritten) {
    const QByteArray before = "[General]\nz=1\nlearner=4\nlearnerName=Ben\n\n[sound]\nmuted=false\n";
    writeBytes(path(), before);
    const Stamp stamp = stampOf(path());
    SettingsFile settings(path());
    // Each setter is handed the value already stored and still reports success, but the unchanged
    // bytes and stamp show the file was not rewritten.
    EXPECT_TRUE(settings.setWholeNumber(QStringLiteral("learner"), 4));
    EXPECT_TRUE(settings.setText(QStringLiteral("learnerName"), QStringLiteral("Ben")));
    EXPECT_TRUE(settings.setYesNo(QStringLiteral("sound/muted"), false));
    EXPECT_EQ(readBytes(path()), before);
    EXPECT_EQ(stampOf(path()), stamp);
}

// Whatever a child types as a name reads back exactly, through this file and through QSettings alike.
TEST_F(SettingsFileTest, TextReadsBackAsWritten) {
    // Each name holds something an INI writer must escape or a reader could misread: an @Variant
    // prefix, commas, equals, semicolon and hash, quotes and a backslash, outer spaces, non-ASCII
    // and a right-to-left override, a section header, and the empty string.
    const QString names[] = {QStringLiteral("@Variant(junk)"),
                             QStringLiteral("a, b = c; d # e"),
                             QStringLiteral("\"quoted\" \\ back"),
                             QStringLiteral("  spaced  "),
                             QStringLiteral("Zoë 李 \u202Eevil"),
                             QStringLiteral("[General]"),
                             QString()};
    SettingsFile settings(path());
    for (const QString& name : names) {
        ASSERT_TRUE(settings.setText(QStringLiteral("learnerName"), name)) << name.toStdString();
        EXPECT_EQ(settings.text(QStringLiteral("learnerName")), name) << name.toStdString();
        // Reading through QSettings as well shows the written line follows Qt's own INI escaping,
        // not just this class's.
        EXPECT_EQ(QSettings(path(), QSettings::IniFormat).value(QStringLiteral("learnerName")).toString(),
                  name);
    }
    // Seven writes to one key leave a single line, so each write replaces that line instead of
    // adding another.
    EXPECT_EQ(readBytes(path()).count("learnerName="), 1);
}

TEST_F(SettingsFileTest, AFileThatCannotBeWrittenIsToldAndLeftAlone) {
    // A folder where the file should be makes every write fail.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("mathdrill.conf")));  // a folder in its place
    SettingsFile settings(path());
    EXPECT_FALSE(settings.setYesNo(QStringLiteral("sound/muted"), true));
    // After the failed write nothing reads back, so the value was not kept in memory either.
    EXPECT_EQ(settings.yesNo(QStringLiteral("sound/muted")), std::nullopt);
    // The folder survives: the failed write neither removed nor replaced what was at the path.
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

}  // namespace
}  // namespace mathdrill::testing
