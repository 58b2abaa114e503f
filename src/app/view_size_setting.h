// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's view size, kept between runs in the game's settings as "viewSize": "100", "125", "150",
// "200" or "fit".

#include <optional>

#include "model/game_settings.h"
#include "ui/view_size.h"

namespace mathdrill {

inline constexpr const char* kViewSizeSettingKey = GameSettings::kViewSizeKey;

// The saved size; nothing when none is saved, or when the settings cannot be read or hold something
// this version does not know (a newer version's size, a number out of the list, any other text).
std::optional<ViewSize> savedViewSize();
void saveViewSize(ViewSize size);

}  // namespace mathdrill
