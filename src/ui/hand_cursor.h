#pragma once
// The pointing-hand cursor of clickable pictures: 32 x 32 with its hot spot at (5, 0).

#include <QCursor>

namespace mathdrill {

QCursor handCursor();

}  // namespace mathdrill
