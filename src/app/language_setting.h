// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's language, kept between runs in the game's settings as "language": a code the game speaks.

#include <QString>

namespace mathdrill {

// The saved choice: a known code, or empty when there is none or it holds something else (another type,
// a code the game does not speak, nonsense). Reading never writes anything back.
QString savedLanguage();
// Keeps a code the game speaks; writes nothing when it is already the saved one.
void saveLanguage(const QString& code);

}  // namespace mathdrill
