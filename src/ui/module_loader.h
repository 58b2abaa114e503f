// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own modules: parts built as shared objects of their own (mathdrill-speakers with Qt
// Multimedia, mathdrill-chart with Qt Charts, mathdrill-voice with Qt TextToSpeech) that are loaded when
// first needed, so that the start menu never waits for the libraries they bring.
//
//   using Make = SoundOutput* (*)();
//   if (auto make = reinterpret_cast<Make>(moduleEntry("mathdrill-speakers", "mathdrill_make_speakers")))

#include <QFunctionPointer>

namespace mathdrill {

// The entry point `entry` of the module `module`, loading the module on first use; null when neither
// place has it. The module is looked for beside an installed program (../lib/mathdrill), then where the
// build put it; once loaded it stays for as long as the program runs.
QFunctionPointer moduleEntry(const char* module, const char* entry);

}  // namespace mathdrill
