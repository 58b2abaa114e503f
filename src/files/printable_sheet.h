// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printable sheet for the learner: a titled list of lines saved side by side as a plain-text file and
// an A4 PDF, both in the save folder (or, when that cannot be written, the documents folder). The paper
// and the puzzles keep their current state this way for parents and teachers to print. The text file
// reads the same in every language; the PDF speaks the learner's language.
//
//   PrintableSheet file{"Examination Hall", {"Date: ..."}, lines, 2}, printed{"Prüfungssaal", ...};
//   SaveResult r = savePrintable(saveFolders(folder), stampedName("EHOMpaper", clockText), file, printed);
//   showSaveStatus(statusLabel, r);

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include "files/save_file.h"

namespace mathdrill {

struct PrintableSheet {
    QString title;        // the heading of the sheet
    QStringList details;  // short lines under the heading: date, time, settings
    QStringList lines;    // the body, in reading order
    int columns = 1;      // the PDF lays the body out column by column, top to bottom, left to right
};

// Which words a sheet is written in: the text file's, the same in every language, or the learner's, for
// the PDF.
enum class SheetWords { File, Learner };

// The words in the sheet's language: source as it is for the file, its translation in context for the
// learner (source is a string literal marked with QT_TRANSLATE_NOOP or QT_TR_NOOP).
QString sheetWords(SheetWords words, const char* context, const char* source);

// "13 December 2026" for the file, the learner's month name and order in the PDF.
QString sheetDate(SheetWords words, QDate date);

// The text file: title, details, a blank line, then one body line a line; CR LF line ends, UTF-8.
QByteArray printableText(const PrintableSheet& sheet);

// The PDF document of the sheet on A4 pages (more pages only when the body does not fit on one).
QByteArray printablePdf(const PrintableSheet& sheet);

// prefix & hh & "h" & mm & "m" & ss & "s" from a clock text "hh:mm:ss", as the log files are named.
QString stampedName(const QString& prefix, const QString& clockText);

// Writes stem.txt (of file) and stem.pdf (of printed) together, both or neither, never over an earlier
// sheet: when either name is taken, both take the first free stem-2, stem-3, ... The message names the
// stem used and the folder.
SaveResult savePrintable(const SaveFolders& folders, const QString& stem, const PrintableSheet& file,
                         const PrintableSheet& printed);
// The same sheet in both files.
inline SaveResult savePrintable(const SaveFolders& folders, const QString& stem,
                                const PrintableSheet& sheet) {
    return savePrintable(folders, stem, sheet, sheet);
}

}  // namespace mathdrill
