// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signs of multiplication and division as the learner's school writes them: German schools write
// 7 · 8 and 56 : 7, Spanish ones 7 × 8 and 56 : 7, English ones 7 × 8 and 56 ÷ 7. Each sign is a
// message of the translation files, so a new language brings its own. What the learner reads (the
// right-answer hint, the operator tiles) uses them; the logs and saved files keep the X and / of the
// question texts.

#include <QString>

namespace mathdrill {

QString shownTimesSign();   // "×", "·"
QString shownDivideSign();  // "÷", ":"

// A question text ("7X8=") with its X and / written in the shown signs ("7·8=").
QString withShownSigns(QString question);

// The artwork file of a sign tile in the learner's signs: ":/assets/glyph-large-times.svg" becomes
// ":/assets/glyph-large-dot.svg" in German; every other file is returned as it is.
QString signTileFile(const QString& file);

}  // namespace mathdrill
