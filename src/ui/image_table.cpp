#include "ui/image_table.h"

namespace mathdrill {

namespace {
// Filled in as the artwork lands; a key without a file is drawn as a plain placeholder.
constexpr ImageFile kImages[] = {
    {"skin/none", ""},
};
}  // namespace

std::span<const ImageFile> imageFiles() { return kImages; }

}  // namespace mathdrill
