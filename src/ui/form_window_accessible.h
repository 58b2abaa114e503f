// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader learns of a game window: a window (not a bare filler), named by its title, so
// that it says which window the focus entered.

namespace mathdrill {

// Registers the interface for every game window; the first window made calls it.
void installFormWindowAccessibility();

}  // namespace mathdrill
