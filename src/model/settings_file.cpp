// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/settings_file.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

namespace mathdrill {

namespace {

// How long a write waits for another copy of the game that is writing the file.
constexpr int kLockWaitMs = 2000;

bool hasControlCharacter(const QString& text) {
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    return false;
}

// The section header and the key=value line that QSettings itself writes for this one key, so that the
// line spliced into the file reads back exactly as `value`.
struct EntryLines {
    QByteArray section;  // "General", "sound", "learners"
    QByteArray header;   // "[sound]"
    QByteArray key;      // "muted", "3\\plan\\tables"
    QByteArray line;     // "muted=true"
};

std::optional<EntryLines> entryLines(const QString& key, const QString& value) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) return std::nullopt;
    const QString path = scratch.filePath(QStringLiteral("one.ini"));
    {
        QSettings one(path, QSettings::IniFormat);
        one.setValue(key, value);
        one.sync();
        if (one.status() != QSettings::NoError) return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    EntryLines entry;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[') && line.endsWith(']') && entry.header.isEmpty()) {
            entry.header = line;
            entry.section = line.mid(1, line.size() - 2);
        } else if (const qsizetype eq = line.indexOf('='); eq > 0 && !entry.header.isEmpty()) {
            entry.key = line.left(eq).trimmed();
            entry.line = line;
            return entry;
        }
    }
    return std::nullopt;
}

// Which section a header line opens ("General" for the lines before any header); nothing for another line.
std::optional<QByteArray> sectionOf(const QByteArray& trimmed) {
    if (!trimmed.startsWith('[')) return std::nullopt;
    const qsizetype end = trimmed.indexOf(']');
    if (end < 0) return std::nullopt;
    return trimmed.mid(1, end - 1).trimmed();
}

// The file's text with the entry's line put in: in place of the key's own line(s) when there are any, else
// at the end of its section, else in a new section (General first, as QSettings writes it). With `erase`,
// the key's own line(s) are taken out instead and nothing is put in.
QByteArray splice(const QByteArray& old, const EntryLines& entry, bool erase = false) {
    const bool crlf = old.contains("\r\n");
    QByteArrayList lines = old.split('\n');
    const bool endedWithNewLine = old.isEmpty() || old.endsWith('\n');
    if (old.endsWith('\n')) lines.removeLast();
    if (old.isEmpty()) lines.clear();

    const bool wantGeneral = entry.section == "General";
    QByteArray section = "General";
    bool replaced = false;
    qsizetype lastOfSection = -1;  // the last line holding something in the entry's section
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = lines[i].trimmed();
        if (const std::optional<QByteArray> header = sectionOf(trimmed)) {
            section = header->isEmpty() ? QByteArray("General") : *header;
            if (section == entry.section) lastOfSection = i;
            continue;
        }
        if (section != entry.section || trimmed.isEmpty()) continue;
        lastOfSection = i;
        if (trimmed.startsWith(';')) continue;
        const qsizetype eq = trimmed.indexOf('=');
        if (eq <= 0 || trimmed.left(eq).trimmed() != entry.key) continue;
        if (erase) {
            lines.removeAt(i--);
            continue;
        }
        lines[i] = entry.line + (lines[i].endsWith('\r') ? QByteArray("\r") : QByteArray());
        replaced = true;
    }
    if (erase) return lines.isEmpty() ? QByteArray() : lines.join('\n') + (endedWithNewLine ? "\n" : "");
    const QByteArray cr = crlf ? QByteArray("\r") : QByteArray();
    if (!replaced) {
        if (lastOfSection >= 0) {
            lines.insert(lastOfSection + 1, entry.line + cr);
        } else if (wantGeneral && !lines.isEmpty()) {
            lines = QByteArrayList{entry.header + cr, entry.line + cr, cr} + lines;
        } else {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << cr;
            lines << entry.header + cr << entry.line + cr;
        }
    }
    QByteArray text = lines.join('\n');
    if (endedWithNewLine || !replaced) text += '\n';
    return text;
}

// An optional minus and one to eighteen ASCII digits, nothing else (checked by hand: a regular
// expression here would compile its matcher while the start menu opens).
bool isWholeNumberText(const QString& text) {
    const qsizetype digitsFrom = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype digits = text.size() - digitsFrom;
    if (digits < 1 || digits > 18) return false;
    for (qsizetype i = digitsFrom; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

SettingsFile SettingsFile::game() {
    return SettingsFile(QSettings(QStringLiteral("mathdrill"), QStringLiteral("mathdrill")).fileName());
}

std::optional<QString> SettingsFile::plainText(const QString& key) const {
    const QSettings settings(path_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return std::nullopt;
    const QVariant value = settings.value(key);
    // Lists, @Variant(...), @ByteArray(...) and the like are another type: not a setting of this version.
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

bool SettingsFile::contains(const QString& key) const {
    return QSettings(path_, QSettings::IniFormat).contains(key);
}

std::optional<bool> SettingsFile::yesNo(const QString& key) const {
    const std::optional<QString> value = plainText(key);
    if (value == QLatin1String("true")) return true;
    if (value == QLatin1String("false")) return false;
    return std::nullopt;
}

std::optional<long long> SettingsFile::wholeNumber(const QString& key, long long least,
                                                   long long most) const {
    const std::optional<QString> value = plainText(key);
    if (!value || !isWholeNumberText(*value)) return std::nullopt;
    const long long n = value->toLongLong();
    if (n < least || n > most) return std::nullopt;
    return n;
}

std::optional<QString> SettingsFile::text(const QString& key, int longest) const {
    std::optional<QString> value = plainText(key);
    if (!value || value->size() > longest || hasControlCharacter(*value) || !value->isValidUtf16())
        return std::nullopt;
    return value;
}

bool SettingsFile::setYesNo(const QString& key, bool value) {
    return write(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool SettingsFile::setWholeNumber(const QString& key, long long value) {
    return write(key, QString::number(value));
}

bool SettingsFile::setText(const QString& key, const QString& value) {
    return write(key, value);
}

bool SettingsFile::remove(const QString& key) {
    if (!contains(key)) return true;
    return write(key, std::nullopt);
}

bool SettingsFile::write(const QString& key, const std::optional<QString>& value) {
    if (value && plainText(key) == *value) return true;
    const std::optional<EntryLines> entry = entryLines(key, value.value_or(QStringLiteral("x")));
    if (!entry) return false;
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) return false;
    // The same lock QSettings takes, so a write never meets another copy's write half way.
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) return false;

    QByteArray old;
    if (info.exists()) {
        QFile in(path_);
        if (!in.open(QIODevice::ReadOnly)) return false;
        old = in.readAll();
    }
    const QDateTime oldTime = info.exists() ? info.lastModified() : QDateTime();
    QSaveFile out(path_);
    const QByteArray text = splice(old, *entry, !value.has_value());
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) return false;
    // QSettings reads a file again when its size or time changed: a value of the same length written
    // within the same millisecond must still show.
    if (text.size() == old.size() && QFileInfo(path_).lastModified() == oldTime) {
        QFile touched(path_);
        if (touched.open(QIODevice::Append))
            touched.setFileTime(oldTime.addMSecs(1), QFileDevice::FileModificationTime);
    }
    return true;
}

}  // namespace mathdrill
