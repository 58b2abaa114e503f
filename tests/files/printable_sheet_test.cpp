// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/printable_sheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "paper/pdf_tools.h"

namespace mathdrill::testing {
namespace {

// Each of the lineCount lines starts with a unique "rowN:" tag so it can be found in extracted PDF
// text; for i = 2 the line is "row2:14+6=". The two detail lines and the title are the same for
// every sheet, and columns defaults to 2.
PrintableSheet sampleSheet(int lineCount, int columns = 2) {
    PrintableSheet sheet;
    sheet.title = QStringLiteral("Sample Sheet");
    sheet.details << QStringLiteral("Time: 09:05:03") << QStringLiteral("Limit: 100");
    for (int i = 0; i < lineCount; ++i)
        sheet.lines << QStringLiteral("row%1:%2+%3=").arg(i).arg(i * 7).arg(i * 3);
    sheet.columns = columns;
    return sheet;
}

// An unreadable or missing file yields an empty array, so a failed write shows up as a content
// mismatch instead of an error here.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The expected layout is the title, each detail, one empty line, then each line. Every line,
// including the last, ends in CRLF, so two lines give six CRLF pairs.
TEST(PrintableSheetTest, TheTextFileHoldsTitleDetailsABlankLineAndTheLinesWithCrLf) {
    EXPECT_EQ(printableText(sampleSheet(2)),
              QByteArray("Sample Sheet\r\nTime: 09:05:03\r\nLimit: 100\r\n\r\nrow0:0+0=\r\nrow1:7+3=\r\n"));
}

// The clock's colons become h, m and s after the prefix: "09:05:03" turns into
// "EHOMpaper09h05m03s". Midnight and the last second of the day check that leading zeros and 59s
// pass through unchanged.
TEST(PrintableSheetTest, NamesAreStampedFromTheClockLikeTheLogFiles) {
    const std::pair<const char*, const char*> cases[] = {{"09:05:03", "EHOMpaper09h05m03s"},
                                                         {"23:59:59", "EHOMpaper23h59m59s"},
                                                         {"00:00:00", "EHOMpaper00h00m00s"}};
    for (const auto& [clock, name] : cases)
        EXPECT_EQ(stampedName(QStringLiteral("EHOMpaper"), QLatin1String(clock)), QLatin1String(name));
}

// name becomes the suffix of each generated test name through the lambda given to the
// instantiation.
struct PdfCase {
    const char* name;
    int lines;
    int columns;
    bool overflows;  // more lines than one page holds
};

class PrintablePdfTest : public ::testing::TestWithParam<PdfCase> {};

// The PDF bytes are written to a temporary file because pdfPages, pdfInfo and pdfTextNoSpaces all
// take a path.
TEST_P(PrintablePdfTest, ThePdfIsA4AndHoldsEveryLineWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrintableSheet sheet = sampleSheet(GetParam().lines, GetParam().columns);
    // A line far wider than its column is made smaller, never cut.
    if (!sheet.lines.isEmpty())
        sheet.lines[0] = QStringLiteral("wide") + QString(90, QLatin1Char('7')) + QStringLiteral("end");
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(printablePdf(sheet));
    f.close();

    // One page is required whenever overflows is false, even with no lines. When it is true, any
    // count above one is accepted.
    if (GetParam().overflows)
        EXPECT_GT(pdfPages(path), 1);
    else
        EXPECT_EQ(pdfPages(path), 1);
    EXPECT_TRUE(pdfInfo(path).contains(QStringLiteral("(A4)")));
    // Spaces are dropped from the extracted text, so the title is looked for as "SampleSheet". The
    // wide first line has no spaces, so finding it proves it was not cut across a column or line.
    const QString text = pdfTextNoSpaces(path);
    EXPECT_TRUE(text.contains(QStringLiteral("SampleSheet")));
    EXPECT_TRUE(text.contains(QStringLiteral("Time:09:05:03")));
    // The streamed line names whichever row is missing when the check fails.
    for (const QString& line : sheet.lines) EXPECT_TRUE(text.contains(line)) << line.toStdString();
}

// A header with no lines, 20 lines in two columns and 10 in one column must each fit one page. 120
// lines in two columns must spill onto further pages.
INSTANTIATE_TEST_SUITE_P(
    Sheets, PrintablePdfTest,
    ::testing::Values(PdfCase{"NoLines", 0, 1, false}, PdfCase{"TwentyInTwoColumns", 20, 2, false},
                      PdfCase{"TenInOneColumn", 10, 1, false}, PdfCase{"TooManyForOnePage", 120, 2, true}),
    [](const ::testing::TestParamInfo<PdfCase>& info) { return std::string(info.param.name); });

// Each test gets a root holding empty "save" and "documents" folders and a regular file named
// "file". A path below that file can never be created.
class SavePrintableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QDir(root_.path()).mkdir(QStringLiteral("save"));
        QDir(root_.path()).mkdir(QStringLiteral("documents"));
        QFile blocker(path(QStringLiteral("file")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    QString path(const QString& name) const { return QDir(root_.path()).filePath(name); }
    // Below a regular file nothing can be written, not even by root.
    QString blocked() const { return path(QStringLiteral("file/below")); }

    QTemporaryDir root_;
};

// The second save reuses the same stem and must take "-2". Both the text and the PDF of the first
// save are then read back to show they still hold the 20-line sheet. The PDF of the 3-line sheet
// fits one page without row19. An empty documents folder shows that no fallback was used.
TEST_F(SavePrintableTest, ASecondSaveOfTheSameNameTakesTheNextNumberAndLeavesTheFirstWhole) {
    const QString folder = path(QStringLiteral("save"));
    const SaveFolders folders{folder, path(QStringLiteral("documents"))};
    const SaveResult first = savePrintable(folders, QStringLiteral("EHOMpaper09h05m03s"), sampleSheet(20));
    ASSERT_TRUE(first.saved);
    EXPECT_FALSE(first.fellBack);
    EXPECT_EQ(first.paths, (QStringList{QDir(folder).filePath(QStringLiteral("EHOMpaper09h05m03s.txt")),
                                        QDir(folder).filePath(QStringLiteral("EHOMpaper09h05m03s.pdf"))}));
    EXPECT_TRUE(first.message.contains(QStringLiteral("EHOMpaper09h05m03s.txt")))
        << first.message.toStdString();

    const PrintableSheet second = sampleSheet(3);
    const SaveResult again = savePrintable(folders, QStringLiteral("EHOMpaper09h05m03s"), second);
    ASSERT_TRUE(again.saved);
    EXPECT_EQ(again.stem, QStringLiteral("EHOMpaper09h05m03s-2"));
    EXPECT_EQ(readAll(QDir(folder).filePath(QStringLiteral("EHOMpaper09h05m03s.txt"))),
              printableText(sampleSheet(20)));
    EXPECT_EQ(readAll(QDir(folder).filePath(QStringLiteral("EHOMpaper09h05m03s-2.txt"))),
              printableText(second));
    EXPECT_TRUE(pdfTextNoSpaces(QDir(folder).filePath(QStringLiteral("EHOMpaper09h05m03s.pdf")))
                    .contains(QStringLiteral("row19")));
    const QString pdf = QDir(folder).filePath(QStringLiteral("EHOMpaper09h05m03s-2.pdf"));
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_FALSE(pdfTextNoSpaces(pdf).contains(QStringLiteral("row19")));
    EXPECT_TRUE(QDir(path(QStringLiteral("documents"))).isEmpty());
}

// Both files land in documents under the stem asked for. The PDF is only checked for its "%PDF"
// header, while the text is compared byte for byte.
TEST_F(SavePrintableTest, AnUnwritableFolderSendsBothFilesToTheFallbackAndSaysWhere) {
    const QString documents = path(QStringLiteral("documents"));
    const SaveResult r = savePrintable({blocked(), documents}, QStringLiteral("sheet"), sampleSheet(4));
    ASSERT_TRUE(r.saved);
    EXPECT_TRUE(r.fellBack);
    EXPECT_EQ(readAll(QDir(documents).filePath(QStringLiteral("sheet.txt"))), printableText(sampleSheet(4)));
    EXPECT_TRUE(readAll(QDir(documents).filePath(QStringLiteral("sheet.pdf"))).startsWith("%PDF"));
    // One folder, said once: both files went there.
    EXPECT_EQ(r.message, QStringLiteral("Saved sheet.txt and .pdf in %1 instead")
                             .arg(QDir::toNativeSeparators(QDir(documents).absolutePath())));
}

// Both folders lie below the regular file, so neither can be created. The message uses the plural
// "files" because a sheet saves two.
TEST_F(SavePrintableTest, WhenNeitherFolderCanBeWrittenNothingIsSavedAndTheMessageSaysSo) {
    const SaveResult r = savePrintable({blocked(), blocked()}, QStringLiteral("sheet"), sampleSheet(4));
    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(r.paths.isEmpty());
    EXPECT_EQ(r.message, QStringLiteral("Nothing was saved: the files could not be written."));
}

}  // namespace
}  // namespace mathdrill::testing
