// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table from image keys to artwork files. A key names an image by its bank and picture control
// ("stapic/Picture18"), or a window or panel skin ("skin/foundation").

#include <span>

namespace mathdrill {

struct ImageFile {
    const char* key;   // "stapic/Picture18"
    const char* file;  // resource path, ":/assets/radio-selected.svg"
};

std::span<const ImageFile> imageFiles();

}  // namespace mathdrill
