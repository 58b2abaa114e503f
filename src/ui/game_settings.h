#pragma once
// The game's one settings file (~/.config/mathdrill/mathdrill.conf on Linux): the sound, the view size,
// the language and the learner who plays. Tests redirect it to a folder of their own.

#include <QSettings>

namespace mathdrill {

inline QSettings gameSettings() {
    return QSettings(QStringLiteral("mathdrill"), QStringLiteral("mathdrill"));
}

}  // namespace mathdrill
