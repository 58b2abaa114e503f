// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV text as RFC 4180 writes it: UTF-8, records ended by CR LF, a field quoted when it holds a comma, a
// double quote, CR or LF (a double quote inside doubled). The reader takes back what the writer wrote, and
// also accepts bare LF line ends.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mathdrill {

// One field as it stands in a record: UTF-8, quoted when it needs to be.
QByteArray csvField(const QString& field);

// Text as a spreadsheet will show it rather than run it: a text that begins with =, +, -, @, a tab or a
// carriage return, and is not a plain number, takes a leading apostrophe ("=1+1" -> "'=1+1"; "-3" stays).
// For the cells of an export that hold what someone typed.
QString spreadsheetText(const QString& text);

// Appends one record, CR LF included.
void appendCsvRecord(QByteArray& out, const QStringList& fields);

// The records of a CSV text; nothing when it is malformed (an unclosed quote, text after a closing quote).
std::optional<std::vector<QStringList>> parseCsv(QByteArrayView text);

}  // namespace mathdrill
