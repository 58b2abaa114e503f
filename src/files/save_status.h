// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one line a window shows after a Save: what was saved where, or that nothing was. It stays on one
// line: a folder too long for it is shortened in the middle, and the tooltip holds every path whole.

class QLabel;

namespace mathdrill {

struct SaveResult;

// Shows result on label, fitted to the label's width; the tooltip and the accessible description get
// the whole message and the full paths.
void showSaveStatus(QLabel* label, const SaveResult& result);

// Empties the status line and its tooltip.
void clearSaveStatus(QLabel* label);

}  // namespace mathdrill
