#pragma once
// A printable sheet for the learner: a titled list of lines saved side by side as a plain-text file and
// an A4 PDF, both in the save folder (or, when that cannot be written, the documents folder). The paper
// and the puzzles keep their current state this way for parents and teachers to print.
//
//   PrintableSheet sheet{"Examination Hall", {"Date: ..."}, lines, 2};
//   SaveResult r = savePrintable(saveFolders(folder), stampedName("EHOMpaper", clockText), sheet);
//   showSaveStatus(statusLabel, r);

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "records/save_file.h"

namespace mathdrill {

struct PrintableSheet {
    QString title;        // the heading of the sheet
    QStringList details;  // short lines under the heading: date, time, settings
    QStringList lines;    // the body, in reading order
    int columns = 1;      // the PDF lays the body out column by column, top to bottom, left to right
};

// The text file: title, details, a blank line, then one body line a line; CR LF line ends, UTF-8.
QByteArray printableText(const PrintableSheet& sheet);

// The PDF document of the sheet on A4 pages (more pages only when the body does not fit on one).
QByteArray printablePdf(const PrintableSheet& sheet);

// prefix & hh & "h" & mm & "m" & ss & "s" from a clock text "hh:mm:ss", as the log files are named.
QString stampedName(const QString& prefix, const QString& clockText);

// Writes stem.txt and stem.pdf together, both or neither, never over an earlier sheet: when either name
// is taken, both take the first free stem-2, stem-3, ... The message names the stem used and the folder.
SaveResult savePrintable(const SaveFolders& folders, const QString& stem, const PrintableSheet& sheet);

}  // namespace mathdrill
