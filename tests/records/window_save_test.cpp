// SPDX-License-Identifier: GPL-3.0-or-later
// Save from every window that has one (the two log windows, the paper, the puzzles), driven as a learner
// does: what lands on disk, what happens on a full disk or an unwritable folder, and the one line each
// window shows about it.

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include "records_fixture.h"
#include "support/small_disk.h"

namespace mathdrill::testing {
namespace {

struct SaveSource {
    const char* name;
    Mode mode;
    const char* form;          // the window of the Save button
    const char* button;        // the Save button
    const char* recordButton;  // the main window's button that shows that window, if it is a log window
    const char* status;        // the status line, on the same window
    const char* stem;          // the files' name with the clock at 09:05:03, before the suffixes
    QStringList suffixes;
    bool namesShown;  // the line is wide enough to name the files as well as the folder
};

const SaveSource kCompleteLog{
    "CompleteLog",          Mode::Foundation,         "compWindow", "Picture1", "Picture14", "saveStatus",
    "TFPcompsave09h05m03s", {QStringLiteral(".txt")}, false};
const SaveSource kErrorLog{"ErrorLog",  Mode::Examination, "Errorwindow",          "Picture1",
                           "Picture15", "saveStatus",      "EHOMerrsave09h05m03s", {QStringLiteral(".txt")},
                           false};
const SaveSource kPaper{
    "Paper", Mode::Examination, "foundation",         "Picture48",
    nullptr, "paperSaveStatus", "EHOMpaper09h05m03s", {QStringLiteral(".txt"), QStringLiteral(".pdf")},
    true};
const SaveSource kPuzzles{
    "Puzzles", Mode::Difficulty,   "foundation",          "Picture53",
    nullptr,   "puzzleSaveStatus", "TDPpuzzles09h05m03s", {QStringLiteral(".txt"), QStringLiteral(".pdf")},
    true};

std::string sourceName(const SaveSource& s) {
    return s.name;
}

class WindowSaveTest : public RecordsTest {
protected:
    // The mode chosen, the clock at 09:05:03, an exercise started: the window's Save has something to keep.
    void prepare(const SaveSource& s) {
        chooseMode(s.mode);
        setClock(9, 5, 3);
        start();
    }
    void save(const SaveSource& s) {
        if (s.recordButton && form(s.form)->isHidden()) clickMain(QLatin1String(s.recordButton));
        click(s.form, QLatin1String(s.button));
    }
    QLabel* status(const SaveSource& s) { return control<QLabel>(s.form, QLatin1String(s.status)); }

    // The files of one save, in the order a folder listing gives them.
    static QStringList fileNames(const SaveSource& s, const QString& stem) {
        QStringList names;
        for (const QString& suffix : s.suffixes) names << stem + suffix;
        names.sort();
        return names;
    }
    // "EHOMpaper09h05m03s.txt and .pdf", as the line names the files.
    static QString namesInMessage(const SaveSource& s, const QString& stem) {
        return s.suffixes.size() == 1 ? stem + s.suffixes[0]
                                      : stem + s.suffixes[0] + QStringLiteral(" and ") + s.suffixes[1];
    }
    static QString native(const QString& folder) {
        return QDir::toNativeSeparators(QDir(folder).absolutePath());
    }

    // The status line holds one line that fits its width: the message, or where it does not fit, the
    // message or a shorter form of it with a middle part given way to an ellipsis. The tooltip holds the
    // whole message first.
    void expectOneFittingLine(QLabel* line, const QString& message, const QString& shorter = QString()) {
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isVisible());
        const QString shown = line->text();
        EXPECT_FALSE(shown.contains(QLatin1Char('\n'))) << shown.toStdString();
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(shown), line->contentsRect().width())
            << shown.toStdString();
        EXPECT_EQ(line->toolTip().section(QLatin1Char('\n'), 0, 0), message);
        const auto shortens = [&shown](const QString& whole) {
            if (shown == whole) return true;
            const qsizetype cut = shown.indexOf(QChar(0x2026));
            return cut >= 0 && whole.startsWith(shown.left(cut)) && whole.endsWith(shown.mid(cut + 1));
        };
        EXPECT_TRUE(shortens(message) || (!shorter.isEmpty() && shortens(shorter)))
            << shown.toStdString() << " is neither the message nor a shortening of it";
    }
};

// ---- every Save says where its files went ------------------------------------------------------------

class SaveSaysWhereTest : public WindowSaveTest, public ::testing::WithParamInterface<SaveSource> {};

TEST_P(SaveSaysWhereTest, EverySaveSaysOnOneLineWhichFilesWentIntoWhichFolder) {
    const SaveSource& s = GetParam();
    // A deep folder: too long for any status line, so the folder gives way in its middle.
    const QString deep =
        savePath(QStringLiteral("a-rather-long-folder-name/for-the-saved-files/of-a-class/"
                                "with-many-learners/and-one-more-level-below-that"));
    for (const QString& folder : {saveDir_.path(), deep}) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QDir().mkpath(folder));
        app().setSaveFolder(folder);
        prepare(s);
        save(s);
        for (const QString& name : fileNames(s, QLatin1String(s.stem))) {
            EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(name))) << name.toStdString();
            EXPECT_TRUE(status(s)->toolTip().contains(QDir::toNativeSeparators(QDir(folder).filePath(name))));
        }
        const QString message =
            QStringLiteral("Saved %1 in %2").arg(namesInMessage(s, QLatin1String(s.stem)), native(folder));
        expectOneFittingLine(status(s), message, QStringLiteral("Saved in %1").arg(native(folder)));
        // The end of the folder shows, and on a wide line the file names stay whole.
        const QString shown = status(s)->text();
        EXPECT_TRUE(shown.endsWith(native(folder).right(4))) << shown.toStdString();
        if (s.namesShown)
            EXPECT_TRUE(shown.startsWith(
                QStringLiteral("Saved %1 in ").arg(namesInMessage(s, QLatin1String(s.stem)))))
                << shown.toStdString();
        clickMain(QStringLiteral("Picture11"));  // back to the menu: the next round loads afresh
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SaveSaysWhereTest,
                         ::testing::Values(kCompleteLog, kErrorLog, kPaper, kPuzzles),
                         [](const auto& info) { return sourceName(info.param); });

// ---- a full disk -------------------------------------------------------------------------------------

class FullDiskSaveTest : public WindowSaveTest,
                         public ::testing::WithParamInterface<std::tuple<SaveSource, DiskKind>> {};

TEST_P(FullDiskSaveTest, AFullDiskSavesNothingKeepsTheOlderFileWholeAndSaysSo) {
    const auto& [s, kind] = GetParam();
    SMALL_DISK_OR_SKIP(disk, kind);
    // Both the program's folder and the documents folder are on the full disk.
    const QString program = disk->filePath(QStringLiteral("program"));
    const QString home = disk->filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/Documents")));
    ScopedHome onTheDisk(home);
    app().setSaveFolder(program);
    // An earlier file of the same name, saved on another day at the same clock second.
    const QByteArray older("kept from another day\r\n");
    for (const QString& name : fileNames(s, QLatin1String(s.stem))) {
        QFile f(QDir(program).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(older);
    }
    prepare(s);
    if (s.recordButton)
        qobject_cast<LogWindow*>(form(s.form))->setLogText(QStringLiteral("Log:\r\n") + QString(6000, 'x'));

    disk->leaveRoom(1024);
    save(s);
    disk->lift();

    for (const QString& name : fileNames(s, QLatin1String(s.stem)))
        EXPECT_EQ(readFile(QDir(program).filePath(name)), older) << name.toStdString();
    EXPECT_EQ(disk->names(program), fileNames(s, QLatin1String(s.stem)));  // nothing new, no half file
    EXPECT_TRUE(disk->names(home + QStringLiteral("/Documents")).isEmpty());
    const QString nothing = s.suffixes.size() == 1
                                ? QStringLiteral("Nothing was saved: the file could not be written.")
                                : QStringLiteral("Nothing was saved: the files could not be written.");
    expectOneFittingLine(status(s), nothing);
    EXPECT_TRUE(status(s)->toolTip().contains(QDir::toNativeSeparators(program)));  // and why, in full
}

INSTANTIATE_TEST_SUITE_P(Windows, FullDiskSaveTest,
                         ::testing::Combine(::testing::Values(kCompleteLog, kErrorLog, kPaper, kPuzzles),
                                            ::testing::Values(DiskKind::Tmpfs, DiskKind::FileSizeLimit)),
                         [](const auto& info) {
                             return sourceName(std::get<0>(info.param)) +
                                    diskKindName(std::get<1>(info.param));
                         });

// ---- the program's folder cannot be written ----------------------------------------------------------

class FallbackSaveTest : public WindowSaveTest, public ::testing::WithParamInterface<SaveSource> {};

TEST_P(FallbackSaveTest, EveryFileGoesToTheDocumentsAndTheLineNamesThatOneFolder) {
    const SaveSource& s = GetParam();
    QFile blocker(savePath(QStringLiteral("not-a-folder")));  // nothing can be written below a file
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    app().setSaveFolder(blocker.fileName());
    prepare(s);
    save(s);

    EXPECT_EQ(documentNames(), fileNames(s, QLatin1String(s.stem)));
    for (const QString& name : fileNames(s, QLatin1String(s.stem)))
        EXPECT_TRUE(status(s)->toolTip().contains(QDir::toNativeSeparators(documentsPath(name))))
            << status(s)->toolTip().toStdString();
    const QString documents = native(documentsFolder());
    expectOneFittingLine(
        status(s),
        QStringLiteral("Saved %1 in %2 instead").arg(namesInMessage(s, QLatin1String(s.stem)), documents),
        QStringLiteral("Saved in %1 instead").arg(documents));
}

INSTANTIATE_TEST_SUITE_P(Windows, FallbackSaveTest,
                         ::testing::Values(kCompleteLog, kErrorLog, kPaper, kPuzzles),
                         [](const auto& info) { return sourceName(info.param); });

// ---- a sheet never replaces an earlier one -----------------------------------------------------------

class SheetNameTest : public WindowSaveTest, public ::testing::WithParamInterface<SaveSource> {};

TEST_P(SheetNameTest, ASheetSavedAtTheClockSecondOfAnEarlierOneTakesTheNextFreeName) {
    const SaveSource& s = GetParam();
    // Yesterday's sheet of the same second: only its PDF is left, and that alone keeps the name taken.
    const QByteArray older("%PDF yesterday's sheet");
    {
        QFile f(savePath(QLatin1String(s.stem) + QStringLiteral(".pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(older);
    }
    prepare(s);
    save(s);
    save(s);  // and once more within the same second

    EXPECT_EQ(readFile(savePath(QLatin1String(s.stem) + QStringLiteral(".pdf"))), older);
    EXPECT_FALSE(QFileInfo::exists(savePath(QLatin1String(s.stem) + QStringLiteral(".txt"))));
    for (const char* number : {"-2", "-3"}) {
        const QString stem = QLatin1String(s.stem) + QLatin1String(number);
        EXPECT_TRUE(readFile(savePath(stem + QStringLiteral(".txt"))).contains("09:05:03")) << number;
        EXPECT_TRUE(readFile(savePath(stem + QStringLiteral(".pdf"))).startsWith("%PDF-")) << number;
    }
    expectOneFittingLine(status(s), QStringLiteral("Saved %1 in %2")
                                        .arg(namesInMessage(s, QLatin1String(s.stem) + QStringLiteral("-3")),
                                             native(saveDir_.path())));
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetNameTest, ::testing::Values(kPaper, kPuzzles),
                         [](const auto& info) { return sourceName(info.param); });

}  // namespace
}  // namespace mathdrill::testing
