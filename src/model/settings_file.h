// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SettingsFile: the game's settings file (~/.config/mathdrill/mathdrill.conf on Linux), read through typed
// readers and written one key at a time.
//
// Every reader accepts only its own type and range: a plain text value (not a list, not a value written as
// @Variant(...) or @ByteArray(...)) of the right form; anything else (a missing key, a number out of range,
// "nan" for a yes/no, a control character, a text longer than the reader allows) reads as nothing, and the
// caller uses its default. A reader never writes.
//
// A write changes only the line of its own key, and only when the value differs from the one in the file:
// the other lines (their order, comments, values this version does not understand) are left byte for byte,
// and a run that changes nothing leaves the file untouched.
//
//   SettingsFile settings = SettingsFile::game();
//   const bool muted = settings.yesNo("sound/muted").value_or(false);
//   settings.setYesNo("sound/muted", true);   // rewrites the one line "muted=..." of [sound]

#include <QString>
#include <optional>

namespace mathdrill {

class SettingsFile {
public:
    // The longest text any reader accepts unless told otherwise.
    static constexpr int kLongestText = 1000;

    explicit SettingsFile(QString path) : path_(std::move(path)) {}
    // The game's own file (tests redirect it with QSettings::setPath).
    static SettingsFile game();
    const QString& path() const { return path_; }

    // Whether the file holds the key at all, readable or not.
    bool contains(const QString& key) const;

    // "true" or "false".
    std::optional<bool> yesNo(const QString& key) const;
    // A whole number written in decimal digits (an optional minus sign), from `least` to `most`.
    std::optional<long long> wholeNumber(const QString& key, long long least, long long most) const;
    // Text of at most `longest` characters, with no control character (new line, tab, escape ...).
    std::optional<QString> text(const QString& key, int longest = kLongestText) const;

    // Each writes the key when the file does not already hold exactly this value; false when the file
    // could not be written.
    bool setYesNo(const QString& key, bool value);
    bool setWholeNumber(const QString& key, long long value);
    bool setText(const QString& key, const QString& value);
    // Takes the key's line out of the file, the other lines left as they are; true when it is not there.
    bool remove(const QString& key);

private:
    // The value as the file holds it, when it is a plain text.
    std::optional<QString> plainText(const QString& key) const;
    // Writes the value, or takes the key out when there is none.
    bool write(const QString& key, const std::optional<QString>& value);

    QString path_;
};

}  // namespace mathdrill
