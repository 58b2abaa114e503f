// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: what to do (play, print the help or the version, check the display) and
// the options that shape the game. Qt's own window options (-platform, -display, -style, ...) are
// accepted and left for QApplication, which reads them from the same arguments.

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/view_size.h"

namespace mathdrill {

struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, CheckDisplay, Refuse };

    Action action = Action::Play;
    std::optional<ViewSize> viewSize;  // nothing when not given: the remembered size applies
    bool quitWhenShown = false;  // --quit-when-shown: end once the start menu is drawn (to time the start)
    QString platform;            // -platform, empty when not given
    QString display;             // -display, empty when not given
    QString platformPluginPath;  // -platformpluginpath, empty when not given
    QString output;              // the help text, the version line or why the arguments are refused
};

// Exit statuses of the program beside 0.
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitBadArguments = 2;

// Reads the arguments (the program's name first, as in argv). Never exits and never needs a display.
CommandLine parseCommandLine(const QStringList& arguments, const QString& version);

}  // namespace mathdrill
