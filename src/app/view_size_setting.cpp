#include "app/view_size_setting.h"

#include <QSettings>
#include <QVariant>

#include "ui/game_settings.h"

namespace mathdrill {

std::optional<ViewSize> savedViewSize() {
    const QSettings settings = gameSettings();
    if (settings.status() != QSettings::NoError) return std::nullopt;
    const QVariant value = settings.value(QLatin1String(kViewSizeSettingKey));
    // Only a text, or a whole number as a hand-edited file may give: lists and the like are nonsense.
    if (!value.isValid() || !value.canConvert<QString>() || value.typeId() == QMetaType::QStringList)
        return std::nullopt;
    return ViewSize::parse(value.toString());
}

void saveViewSize(ViewSize size) {
    QSettings settings = gameSettings();
    settings.setValue(QLatin1String(kViewSizeSettingKey), size.text());
}

}  // namespace mathdrill
