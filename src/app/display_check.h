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

}  // namespace mathdrill
