// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language_setting.h"

#include "model/game_settings.h"
#include "ui/translations.h"

namespace mathdrill {

QString savedLanguage() {
    return knownLanguage(GameSettings::game().language());
}

// Only a code that knownLanguage recognises, giving a non-empty result, is stored; anything else
// leaves the saved choice unchanged.
void saveLanguage(const QString& code) {
    if (knownLanguage(code).isEmpty()) return;
    GameSettings::game().setLanguage(code);
}

}  // namespace mathdrill
