#include "app/view_size_setting.h"

#include "model/settings_file.h"

namespace mathdrill {

namespace {

constexpr int kLongestSize = 8;

}  // namespace

std::optional<ViewSize> savedViewSize() {
    // Only a plain text: lists, @Variant(...) and long or odd texts are nonsense to this version.
    const std::optional<QString> text =
        SettingsFile::game().text(QLatin1String(kViewSizeSettingKey), kLongestSize);
    if (!text) return std::nullopt;
    return ViewSize::parse(*text);
}

void saveViewSize(ViewSize size) {
    SettingsFile::game().setText(QLatin1String(kViewSizeSettingKey), size.text());
}

}  // namespace mathdrill
