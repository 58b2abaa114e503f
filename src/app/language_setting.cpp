#include "app/language_setting.h"

#include "model/settings_file.h"
#include "ui/translations.h"

namespace mathdrill {

namespace {

const QString kLanguageKey = QStringLiteral("language");
constexpr int kLongestCode = 8;

}  // namespace

QString savedLanguage() {
    return knownLanguage(SettingsFile::game().text(kLanguageKey, kLongestCode).value_or(QString()));
}

void saveLanguage(const QString& code) {
    if (knownLanguage(code).isEmpty()) return;
    SettingsFile::game().setText(kLanguageKey, code);
}

}  // namespace mathdrill
