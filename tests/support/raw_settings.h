// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's settings file as a plain QSettings, for tests that put values in place behind the game's back
// (another type, nonsense) or look at what it wrote. The game itself reads and writes the file only
// through GameSettings.

#include <QSettings>

#include "model/game_settings.h"

namespace mathdrill {

inline QSettings gameSettings() {
    return QSettings(GameSettings::game().path(), QSettings::IniFormat);
}

}  // namespace mathdrill
