// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the CSV of the progress export: any bytes are read without a crash or undefined
// behaviour, whatever the writer writes the reader takes back field for field, and the formula guard
// leaves no cell a spreadsheet would run. Built and run by scripts/fuzz.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/progress_csv.h"

namespace {

using mathdrill::appendCsvRecord;
using mathdrill::parseCsv;
using mathdrill::spreadsheetText;

using Records = std::vector<QStringList>;

[[noreturn]] void fail(const char* law, const QByteArray& input) {
    std::fprintf(stderr, "law broken: %s\ninput (hex): %s\n", law, input.toHex().constData());
    std::abort();
}

QByteArray written(const Records& records) {
    QByteArray out;
    for (const QStringList& record : records) appendCsvRecord(out, record);
    return out;
}

bool startsAFormula(const QString& text) {
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
           c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

bool isPlainNumber(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    const qsizetype digitsFrom = i;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i;
    if (i == digitsFrom) return false;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        const qsizetype from = ++i;
        while (i < text.size() && text[i].unicode() >= '0' && text[i].unicode() <= '9') ++i;
        if (i == from) return false;
    }
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
        const qsizetype from = i;
        while (i < text.size() && text[i].unicode() >= '0' && text[i].unicode() <= '9') ++i;
        if (i == from) return false;
    }
    return i == text.size();
}

// The guard shows a text as text: unchanged, or behind one apostrophe; never a formula start but for a
// plain number; and a guarded text is guarded no further.
void checkGuard(const QString& text, const QByteArray& input) {
    const QString guarded = spreadsheetText(text);
    if (guarded != text && guarded != QLatin1Char('\'') + text)
        fail("the guard only adds an apostrophe", input);
    if (startsAFormula(guarded) && !isPlainNumber(guarded)) fail("a guarded cell starts a formula", input);
    if (guarded != text && !startsAFormula(text)) fail("the guard changed a harmless text", input);
    if (spreadsheetText(guarded) != guarded) fail("the guard is not idempotent", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // Any bytes: read without a crash; what reads is written back and read again as the same records.
    if (const auto records = parseCsv(input)) {
        const auto again = parseCsv(written(*records));
        if (!again || *again != *records) fail("reading what was read and written again", input);
    }

    // The input as records of fields: byte 1 ends a record, byte 0 a field; every other byte, comma,
    // quote and line end included, is text. Each field is written once as it is and once guarded.
    Records plain;
    Records guarded;
    QStringList record;
    QStringList guardedRecord;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= input.size(); ++i) {
        const bool end = i == input.size();
        if (!end && input[i] != '\0' && input[i] != '\1') continue;
        const QString field = QString::fromUtf8(input.mid(from, i - from));
        checkGuard(field, input);
        record << field;
        guardedRecord << spreadsheetText(field);
        from = i + 1;
        if (end || input[i] == '\1') {
            plain.push_back(record);
            guarded.push_back(guardedRecord);
            record.clear();
            guardedRecord.clear();
        }
    }
    for (const Records* records : {&plain, &guarded}) {
        const QByteArray csv = written(*records);
        const auto read = parseCsv(csv);
        if (!read) fail("the writer's text does not read", input);
        if (*read != *records) fail("the reader does not take back what the writer wrote", input);
        if (!csv.endsWith("\r\n")) fail("a record does not end with CR LF", input);
    }
    return 0;
}
