// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/view_size_setting.h"

#include "model/game_settings.h"

namespace mathdrill {

std::optional<ViewSize> savedViewSize() {
    // Only a short plain text: lists, @Variant(...) and long or odd texts are nonsense to this version.
    const QString text = GameSettings::game().viewSize();
    if (text.isEmpty()) return std::nullopt;
    return ViewSize::parse(text);
}

void saveViewSize(ViewSize size) {
    GameSettings::game().setViewSize(size.text());
}

}  // namespace mathdrill
