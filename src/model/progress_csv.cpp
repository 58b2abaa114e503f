// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/progress_csv.h"

#include <QRegularExpression>

namespace mathdrill {

namespace {

// The four bytes are all ASCII, and UTF-8 never uses ASCII bytes inside a multi-byte character, so
// testing bytes is enough. Spaces at either end do not cause quoting.
bool needsQuotes(const QByteArray& field) {
    for (const char c : field) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}

}  // namespace

QString spreadsheetText(const QString& text) {
    // An empty text has no first character to test and passes unchanged.
    if (text.isEmpty()) return text;
    const QChar first = text.front();
    const bool formulaStart = first == QLatin1Char('=') || first == QLatin1Char('+') ||
                              first == QLatin1Char('-') || first == QLatin1Char('@') ||
                              first == QLatin1Char('\t') || first == QLatin1Char('\r');
    if (!formulaStart) return text;
    static const QRegularExpression plainNumber(
        QStringLiteral("\\A[+-]?[0-9]+(\\.[0-9]+)?([eE][+-]?[0-9]+)?\\z"));
    // A plain number such as "-3" or "+1.5e3" stays as it is so the cell keeps its number. "-3+1"
    // fails the pattern and gets the apostrophe.
    if (plainNumber.match(text).hasMatch()) return text;
    return QLatin1Char('\'') + text;
}

QByteArray csvField(const QString& field) {
    QByteArray utf8 = field.toUtf8();
    if (!needsQuotes(utf8)) return utf8;
    QByteArray quoted;
    // The extra 2 is for the two enclosing quotes; doubled quotes can still grow the array past
    // this.
    quoted.reserve(utf8.size() + 2);
    quoted += '"';
    for (const char c : utf8) {
        // Each quote is doubled, so a"b is written as "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

void appendCsvRecord(QByteArray& out, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += csvField(fields[i]);
    }
    // CR LF ends every record, the last one included.
    out += "\r\n";
}

std::optional<std::vector<QStringList>> parseCsv(QByteArrayView text) {
    std::vector<QStringList> records;
    QStringList record;
    QByteArray field;
    bool quoted = false;      // inside a quoted field
    bool wasQuoted = false;   // the current field was quoted and its closing quote seen
    bool recordOpen = false;  // something of the current record has been read
    auto endField = [&] {
        record.append(QString::fromUtf8(field));
        field.clear();
        wasQuoted = false;
    };
    auto endRecord = [&] {
        endField();
        records.push_back(std::move(record));
        record = QStringList();
        recordOpen = false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < n && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
                wasQuoted = true;
            }
            continue;
        }
        if (c == ',') {
            endField();
            recordOpen = true;
        } else if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
            endRecord();
            ++i;
        } else if (c == '\n') {
            endRecord();
        } else if (c == '"') {
            // A quote may only open a field: one after a closing quote or after unquoted text, as
            // in ab"c, makes the text malformed.
            if (wasQuoted || !field.isEmpty()) return std::nullopt;
            quoted = true;
            recordOpen = true;
        } else {
            // Text after a closing quote, as in "a"b, is malformed.
            if (wasQuoted) return std::nullopt;
            field += c;
            recordOpen = true;
        }
    }
    if (quoted) return std::nullopt;
    // A last record with no line end still counts. "a,b\r\n" gives one record, "a," gives ["a",
    // ""], and empty input gives none; a blank line gives a record of one empty field.
    if (recordOpen || !field.isEmpty() || wasQuoted) endRecord();
    return records;
}

}  // namespace mathdrill
