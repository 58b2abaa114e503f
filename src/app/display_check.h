// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the display the program is about to open answers. Checked before QApplication exists, so that
// a missing or dead display, or a platform name Qt does not know, is told in one line instead of Qt's
// abort. The check only refuses what would certainly fail; anything it cannot judge is left to Qt.

#include <QString>
#include <QStringList>

namespace mathdrill {

struct CommandLine;

struct DisplaySettings {
    QString platform;    // -platform or QT_QPA_PLATFORM: names separated by ';', each with options after ':'
    QString x11Display;  // -display or DISPLAY
    QString waylandDisplay;                         // WAYLAND_DISPLAY
    QString waylandSocket;                          // WAYLAND_SOCKET: a connection handed over by the parent
    QString runtimeDir;                             // XDG_RUNTIME_DIR, where Wayland sockets live
    QString sessionType;                            // XDG_SESSION_TYPE
    QStringList pluginFolders;                      // folders holding the platform plugins
    QString program = QStringLiteral("mathdrill");  // how the learner started the program, for the hint

    // From the command line, the environment and where this Qt keeps its plugins.
    static DisplaySettings fromEnvironment(const CommandLine& command, const QString& program);
};

// One line saying what is missing, "mathdrill: ..."; empty when the display answers or cannot be judged.
QString displayProblem(const DisplaySettings& settings);

// The names of the display platforms whose plugins lie in these folders, in lower case, sorted.
QStringList platformPluginNames(const QStringList& folders);

// What the check cannot judge beforehand (a platform that draws on a device, eglfs or linuxfb, with no
// device there): while it lives, Qt's fatal failure to start its display is told in one line, saying how
// to run instead, and the program exits with status kExitNoDisplay rather than by Qt's abort. Qt's other
// messages of that time are held back and passed on when the guard ends, so a failure prints one line.
//
//   std::optional<DisplayStartGuard> guard(std::in_place, settings);
//   QApplication application(argc, argv);
//   guard->requireScreen();
//   guard.reset();
class DisplayStartGuard {
public:
    explicit DisplayStartGuard(const DisplaySettings& settings);
    ~DisplayStartGuard();
    // Once QApplication exists: a platform that opened without any screen (linuxfb without its device
    // only warns) ends the program the same way.
    void requireScreen();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

// The line the guard prints for Qt's fatal message (empty for no screen) and the messages held before it.
QString displayStartFailure(const DisplaySettings& settings, const QString& fatal, const QStringList& before);

}  // namespace mathdrill
