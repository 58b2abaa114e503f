#pragma once
// The game's one settings file (~/.config/mathdrill/mathdrill.conf on Linux): the sound, the view size,
// the language and the learner who plays. Tests redirect it to a folder of their own, and use this to put
// values in place behind the game's back; the game itself reads and writes the file only through
// SettingsFile (model/settings_file.h): typed readers, and writes of the one line that changed.

#include <QSettings>

namespace mathdrill {

inline QSettings gameSettings() {
    return QSettings(QStringLiteral("mathdrill"), QStringLiteral("mathdrill"));
}

}  // namespace mathdrill
