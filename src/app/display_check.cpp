// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/command_line.h"

#if MATHDRILL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace mathdrill {

namespace {

QString environment(const char* name) {
    return qEnvironmentVariable(name);
}

// Empty when an X server answers at this display name and has the screen it names (":0.1": screen 1).
QString reachX11(const QString& display) {
    if (display.isEmpty()) return QStringLiteral("no X display: DISPLAY is not set");
#if MATHDRILL_HAVE_XCB
    const QByteArray name = display.toLocal8Bit();
    // Connected without asking for the screen, so that a server without it still tells how many it has.
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    const int screens = failed ? 0 : xcb_setup_roots_length(xcb_get_setup(connection));
    xcb_disconnect(connection);  // also frees a connection that failed
    if (failed) return QStringLiteral("cannot open the X display \"%1\"").arg(display);
    char* host = nullptr;
    int number = 0;
    int screen = 0;
    const bool parsed = xcb_parse_display(name.constData(), &host, &number, &screen) != 0;
    std::free(host);
    if (parsed && screen >= screens)
        return QStringLiteral("the X display \"%1\" has no screen %2 (it has %3)")
            .arg(display)
            .arg(screen)
            .arg(screens);
#endif
    return {};
}

bool socketAnswers(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answered;
}

// Empty when a Wayland compositor answers, as libwayland-client would find it.
QString reachWayland(const DisplaySettings& settings) {
    if (!settings.waylandSocket.isEmpty()) return {};
    const QString name =
        settings.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : settings.waylandDisplay;
    QString path = name;
    if (!QDir::isAbsolutePath(name)) {
        if (settings.runtimeDir.isEmpty())
            return QStringLiteral("no Wayland display: XDG_RUNTIME_DIR is not set");
        path = QDir(settings.runtimeDir).filePath(name);
    }
    if (!socketAnswers(path)) return QStringLiteral("cannot reach the Wayland display \"%1\"").arg(path);
    return {};
}

bool needsDisplay(const QString& platform) {
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// The platforms named, in lower case, without their options.
QStringList chosenPlatforms(const QString& platform) {
    QStringList platforms;
    for (const QString& entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        if (!name.isEmpty()) platforms << name;
    }
    return platforms;
}

QString firstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

}  // namespace

DisplaySettings DisplaySettings::fromEnvironment(const CommandLine& command, const QString& program) {
    DisplaySettings settings;
    settings.platform = command.platform.isEmpty() ? environment("QT_QPA_PLATFORM") : command.platform;
    settings.x11Display = command.display.isEmpty() ? environment("DISPLAY") : command.display;
    settings.waylandDisplay = environment("WAYLAND_DISPLAY");
    settings.waylandSocket = environment("WAYLAND_SOCKET");
    settings.runtimeDir = environment("XDG_RUNTIME_DIR");
    settings.sessionType = environment("XDG_SESSION_TYPE");
    if (!program.isEmpty()) settings.program = program;

    // Where Qt looks for platform plugins, in its order.
    QStringList& folders = settings.pluginFolders;
    for (const QString& folder : {environment("QT_QPA_PLATFORM_PLUGIN_PATH"), command.platformPluginPath})
        if (!folder.isEmpty()) folders << folder;
    const QString pluginPath = environment("QT_PLUGIN_PATH");
    for (const QString& folder : pluginPath.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << folder + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!self.isEmpty()) folders << QFileInfo(self).absolutePath() + QStringLiteral("/platforms");
    return settings;
}

QStringList platformPluginNames(const QStringList& folders) {
    QStringList names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            if (!QLibrary::isLibrary(file)) continue;
            // The plugin's metadata is read from the file; the library itself is not loaded.
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            if (!meta.value(QStringLiteral("IID"))
                     .toString()
                     .contains(QLatin1String("QPlatformIntegrationFactory")))
                continue;
            for (const QJsonValue key :
                 meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                if (!names.contains(key.toString().toLower())) names << key.toString().toLower();
        }
    }
    names.sort();
    return names;
}

namespace {

// Whether a folder holds the plugin of a platform under the file name Qt gives it (libqxcb.so for xcb),
// which spares reading every plugin's metadata when the game starts the usual way.
bool hasPluginFileOf(const QStringList& folders, const QString& platform) {
    const QString file = platform == QLatin1String("wayland") ? QStringLiteral("libqwayland-generic.so")
                                                              : QStringLiteral("libq%1.so").arg(platform);
    for (const QString& folder : folders)
        if (QFileInfo::exists(folder + QLatin1Char('/') + file)) return true;
    return false;
}

}  // namespace

QString displayProblem(const DisplaySettings& settings) {
    QStringList platforms = chosenPlatforms(settings.platform);
    const bool chosen = !platforms.isEmpty();
    if (!chosen) {
        // Qt's own choice: Wayland first in a Wayland session, then X.
        if (settings.sessionType == QLatin1String("wayland") || !settings.waylandDisplay.isEmpty())
            platforms << QStringLiteral("wayland");
        platforms << QStringLiteral("xcb");
    }

    // A folder of plugins that cannot be read leaves the names to Qt.
    const bool everyFileThere = std::all_of(platforms.cbegin(), platforms.cend(), [&](const QString& platform) {
        return hasPluginFileOf(settings.pluginFolders, platform);
    });
    const QStringList available = everyFileThere ? platforms : platformPluginNames(settings.pluginFolders);
    QStringList problems;
    bool displayMissing = false;
    for (const QString& platform : platforms) {
        if (!available.isEmpty() && !available.contains(platform)) {
            // Qt's fallback to X in a Wayland session without the Wayland plugin is not worth a word.
            if (chosen)
                problems << QStringLiteral("no display platform \"%1\" (this Qt has: %2)")
                                .arg(platform, available.join(QStringLiteral(", ")));
            continue;
        }
        if (!needsDisplay(platform)) return {};
        const QString problem =
            platform == QLatin1String("xcb") ? reachX11(settings.x11Display) : reachWayland(settings);
        if (problem.isEmpty()) return {};
        problems << problem;
        displayMissing = true;
    }
    if (problems.isEmpty()) return {};
    QString line = QStringLiteral("mathdrill: ") + problems.join(QStringLiteral("; "));
    if (displayMissing)
        line += QStringLiteral(" (start the game on a desktop, or without a screen: xvfb-run %1)")
                    .arg(settings.program);
    return line;
}

namespace {

// One message Qt gave while the guard held it back.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;  // Qt's categories and source locations are string literals: kept by pointer
    QString text;
};

struct StartGuardState {
    DisplaySettings settings;
    QtMessageHandler passOn = nullptr;
    std::vector<HeldMessage> held;
};

StartGuardState* startGuard = nullptr;

[[noreturn]] void failToStart(const QString& fatal) {
    QStringList before;
    for (const HeldMessage& m : startGuard->held) before << m.text;
    const QByteArray line = displayStartFailure(startGuard->settings, fatal, before).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(kExitNoDisplay);
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) failToStart(message);
    startGuard->held.push_back(
        {type, context.file, context.line, context.function, context.category, message});
}

}  // namespace

DisplayStartGuard::DisplayStartGuard(const DisplaySettings& settings) {
    startGuard = new StartGuardState{settings, nullptr, {}};
    startGuard->passOn = qInstallMessageHandler(holdOrFail);
}

void DisplayStartGuard::requireScreen() {
    if (QGuiApplication::screens().isEmpty()) failToStart(QString());
}

DisplayStartGuard::~DisplayStartGuard() {
    qInstallMessageHandler(startGuard->passOn);
    for (const HeldMessage& m : startGuard->held) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        if (startGuard->passOn) startGuard->passOn(m.type, context, m.text);
    }
    delete startGuard;
    startGuard = nullptr;
}

QString displayStartFailure(const DisplaySettings& settings, const QString& fatal,
                            const QStringList& before) {
    // Qt's last word is often only that no platform could start; a message before it says why.
    QString reason = firstLine(fatal);
    if (reason.isEmpty() || reason.startsWith(QLatin1String("This application failed to start"))) {
        // The first of Qt's warnings that is about the display (not the runtime folder, say).
        for (const QString& message : before) {
            if (message.startsWith(QLatin1String("QStandardPaths"))) continue;
            reason = firstLine(message);
            break;
        }
    }
    if (reason.isEmpty()) reason = QStringLiteral("no screen");
    const QStringList chosen = chosenPlatforms(settings.platform);
    const QString what =
        chosen.isEmpty() ? QStringLiteral("the display")
                         : QStringLiteral("the display platform \"%1\"").arg(chosen.join(QLatin1Char(';')));
    return QStringLiteral(
               "mathdrill: %1 cannot start here (%2); run the game on a desktop, or without a screen: "
               "xvfb-run %3, or QT_QPA_PLATFORM=offscreen %3")
        .arg(what, reason, settings.program);
}

}  // namespace mathdrill
