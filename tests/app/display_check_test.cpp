// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_check.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtMessageHandler>
#include <algorithm>
#include <cstring>

#include "app/command_line.h"

namespace mathdrill::testing {
namespace {

// The folder of platform plugins for the Qt this test is linked against: its plugins path plus
// "/platforms".
QString qtPlatformPlugins() {
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
}

// Settings with nothing reachable: no X or Wayland display, and this Qt's own plugins.
DisplaySettings nothingReachable() {
    DisplaySettings settings;
    // Only this Qt's plugin folder is searched, so the platform names the check knows are the ones
    // actually installed with it.
    settings.pluginFolders = {qtPlatformPlugins()};
    // The program name is what problem lines and run hints print.
    settings.program = QStringLiteral("mathdrill");
    return settings;
}

// One displayProblem() case: the platform list and X display to try, and the problem expected.
struct PlatformRow {
    const char* name;
    const char* platform;
    const char* x11Display;
    const char* problem;  // a part of the expected line; empty: the display answers
};

void PrintTo(const PlatformRow& row, std::ostream* os) {
    *os << row.name;
}

class DisplayProblemTest : public ::testing::TestWithParam<PlatformRow> {};

// Each row overrides only the platform and the X display of nothingReachable(), so Wayland is
// never reachable and an X display is reachable only if a real server answers at the given name.
TEST_P(DisplayProblemTest, SaysInOneLineWhatIsMissing) {
    const PlatformRow& row = GetParam();
    DisplaySettings settings = nothingReachable();
    settings.platform = QLatin1String(row.platform);
    settings.x11Display = QLatin1String(row.x11Display);
    const QString problem = displayProblem(settings);
    // No expected problem: the result must be empty, and the one-line checks below do not apply.
    if (!*row.problem) {
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        return;
    }
    EXPECT_TRUE(problem.startsWith(QStringLiteral("mathdrill: "))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QLatin1String(row.problem))) << problem.toStdString();
    // A problem is one line that starts with the program's prefix, so it can be printed as it is
    // before the program ends.
    EXPECT_FALSE(problem.contains(QLatin1Char('\n')));
}

// In these rows a name matches in any letter case, options after a colon are ignored, and a
// semicolon-separated list is tried in order until one platform answers; an unknown name gets the
// list of names this Qt has; an empty platform tries X, so DISPLAY must be set and reachable; when
// every choice fails, the line still names the first choice.
INSTANTIATE_TEST_SUITE_P(
    Platforms, DisplayProblemTest,
    ::testing::Values(
        PlatformRow{"Offscreen", "offscreen", "", ""}, PlatformRow{"NameInAnyCase", "OffScreen", "", ""},
        PlatformRow{"NameWithOptions", "offscreen:fontengine=freetype", "", ""},
        PlatformRow{"FallsBackAlongTheList", "nonsense;offscreen", "", ""},
        PlatformRow{"UnknownName", "nonsense", ":0", "no display platform \"nonsense\" (this Qt has: "},
        PlatformRow{"UnknownNameListsTheKnownOnes", "nonsense", "", "offscreen"},
        PlatformRow{"DeadXDisplay", "xcb", ":987", "cannot open the X display \":987\""},
        PlatformRow{"NoXDisplay", "xcb", "", "no X display: DISPLAY is not set"},
        PlatformRow{"DefaultWithoutAnyDisplay", "", "", "DISPLAY is not set"},
        PlatformRow{"DefaultWithADeadXDisplay", "", ":987", "cannot open the X display \":987\""},
        PlatformRow{"EveryChoiceFails", "nonsense;xcb", ":987", "\"nonsense\""}),
    [](const ::testing::TestParamInfo<PlatformRow>& info) { return std::string(info.param.name); });

// A display that cannot be reached gets a hint to run under a virtual X server; a platform this Qt
// lacks does not, as such a server cannot supply a missing plugin.
TEST(DisplayCheckTest, AMissingDisplayShowsHowToRunWithoutAScreenButABadNameDoesNot) {
    DisplaySettings settings = nothingReachable();
    settings.program = QStringLiteral("/usr/games/mathdrill");
    settings.platform = QStringLiteral("xcb");
    // The hint uses the program as given, full path included, and closes a parenthesis at the very
    // end.
    EXPECT_TRUE(displayProblem(settings).endsWith(QStringLiteral("xvfb-run /usr/games/mathdrill)")))
        << displayProblem(settings).toStdString();
    settings.platform = QStringLiteral("nonsense");
    EXPECT_FALSE(displayProblem(settings).contains(QStringLiteral("xvfb-run")));
}

TEST(DisplayCheckTest, WithoutReadablePluginsTheNameIsLeftToQt) {
    // A Qt built with its plugins inside, or kept where the check does not look: never a false refusal.
    DisplaySettings settings = nothingReachable();
    // A folder that does not exist gives no plugin names at all, and with no names to compare
    // against, an unknown platform must produce no problem.
    settings.pluginFolders = {QStringLiteral("/nonexistent/platforms")};
    settings.platform = QStringLiteral("someplatform");
    EXPECT_EQ(displayProblem(settings), QString());
}

// The missing second folder is skipped without failing; the names come back sorted, and no folders
// give no names.
TEST(DisplayCheckTest, FindsThePlatformsOfThisQtByTheirPluginsMetadata) {
    const QStringList names = platformPluginNames({qtPlatformPlugins(), QStringLiteral("/nonexistent")});
    EXPECT_TRUE(names.contains(QStringLiteral("offscreen"))) << names.join(u' ').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("xcb"))) << names.join(u' ').toStdString();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_TRUE(platformPluginNames({}).isEmpty());
}

// A listening Unix socket, as a Wayland compositor keeps one.
class Compositor {
public:
    // Binds a Unix stream socket at the path and listens on it, returning false if any step fails;
    // the socket file stays behind and goes away with the temporary folder that holds it.
    bool listen(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        // The address is zero-filled, so a name shorter than sun_path keeps a terminating zero
        // after the copy; a name that fills sun_path would leave none, and is refused.
        if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        return fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
               ::listen(fd_, 4) == 0;
    }
    // Closes the socket only if one was opened; a failed or never-called listen() leaves fd_ at
    // -1.
    ~Compositor() {
        if (fd_ >= 0) ::close(fd_);
    }

private:
    int fd_ = -1;
};

class WaylandDisplayTest : public ::testing::Test {
protected:
    // The runtime folder is a fresh temporary one and the display is a name inside it, so the
    // socket the check looks for is runtime_/wayland-test and nothing from the real session is
    // seen.
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        settings_.platform = QStringLiteral("wayland");
        settings_.runtimeDir = runtime_.path();
        settings_.waylandDisplay = QStringLiteral("wayland-test");
        // No plugin folders: the Wayland plugin need not be installed to check the socket.
    }
    QTemporaryDir runtime_;
    DisplaySettings settings_;
};

TEST_F(WaylandDisplayTest, AnswersWhenACompositorListensOnTheSocket) {
    // Before anything listens the socket file does not exist; after listen() the same settings
    // give no problem.
    EXPECT_TRUE(displayProblem(settings_).contains(QStringLiteral("cannot reach the Wayland display")));
    Compositor compositor;
    ASSERT_TRUE(compositor.listen(runtime_.filePath(QStringLiteral("wayland-test"))));
    EXPECT_EQ(displayProblem(settings_), QString());
    // An absolute socket path is taken as it is.
    settings_.runtimeDir.clear();
    settings_.waylandDisplay = runtime_.filePath(QStringLiteral("wayland-test"));
    EXPECT_EQ(displayProblem(settings_), QString());
}

TEST_F(WaylandDisplayTest, NeedsTheRuntimeFolderToFindANamedSocket) {
    settings_.runtimeDir.clear();
    EXPECT_TRUE(displayProblem(settings_).contains(QStringLiteral("XDG_RUNTIME_DIR is not set")));
    // A handed-over socket needs no runtime folder or socket file, so a problem about the folder
    // must not be raised.
    settings_.waylandSocket = QStringLiteral("5");  // a connection handed over by the parent process
    EXPECT_EQ(displayProblem(settings_), QString());
}

TEST_F(WaylandDisplayTest, AWaylandSessionFallsBackToX) {
    // Qt's own choice in a Wayland session: Wayland, else X. Neither answers here; both are named.
    settings_.platform.clear();
    // An empty platform with a Wayland session type checks Wayland first and then the X display,
    // and the line names both when neither answers.
    settings_.sessionType = QStringLiteral("wayland");
    settings_.x11Display = QStringLiteral(":987");
    const QString problem = displayProblem(settings_);
    EXPECT_TRUE(problem.contains(QStringLiteral("Wayland"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral(":987"))) << problem.toStdString();
    Compositor compositor;
    ASSERT_TRUE(compositor.listen(runtime_.filePath(QStringLiteral("wayland-test"))));
    EXPECT_EQ(displayProblem(settings_), QString());
}

// A virtual X server with one screen, for as long as the test suite runs, on a display number of its own
// (from the process id, so that parallel test programs do not meet); -noreset: a client leaving never
// makes the server refuse the next one while it resets.
class XServerTest : public ::testing::Test {
protected:
    // Runs once before the suite; without Xvfb it returns with display_ empty, and SetUp() then
    // skips each test. The display number comes from the process id, e.g. pid 12345 gives 12345 %
    // 500 = 345, so ":745".
    static void SetUpTestSuite() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) return;
        const QString display = QStringLiteral(":%1").arg(400 + ::getpid() % 500);
        const QByteArray program = QFile::encodeName(xvfb);
        const QByteArray name = display.toLatin1();
        server_ = ::fork();
        // The child replaces itself with Xvfb, serving one 64x64 screen at 24 bits with TCP off;
        // if exec fails it leaves by _exit(127), which skips the exit handlers and GoogleTest
        // cleanup copied from the parent.
        if (server_ == 0) {
            ::execl(program.constData(), "Xvfb", name.constData(), "-noreset", "-nolisten", "tcp", "-screen",
                    "0", "64x64x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        DisplaySettings settings = nothingReachable();
        settings.platform = QStringLiteral("xcb");
        settings.x11Display = display;
        // Polls every 100 ms, stopping at once if fork failed (server_ is -1); display_ is set
        // only when the display answers, so a server that never answers makes every test skip,
        // though it is still stopped in TearDownTestSuite().
        for (int i = 0; i < 100 && server_ > 0; ++i) {  // up to 10 s for the server to listen
            if (displayProblem(settings).isEmpty()) {
                display_ = display;
                return;
            }
            ::usleep(100 * 1000);
        }
    }
    // SIGTERM stops the server and waitpid() reaps it, so no zombie remains; the statics are reset
    // so nothing reuses the old pid or display.
    static void TearDownTestSuite() {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
        }
        server_ = -1;
        display_.clear();
    }
    void SetUp() override {
        if (display_.isEmpty()) GTEST_SKIP() << "no Xvfb to start";
    }
    // Static inline members give one copy shared by the whole suite without a separate definition.
    static inline pid_t server_ = -1;
    static inline QString display_;  // ":N"
};

// Screen 0 of a one-screen server answers with or without ".0"; screens 5 and 1 are refused with
// the count the server has, and each refusal also carries the virtual-server hint.
TEST_F(XServerTest, AScreenTheServerDoesNotHaveIsToldAsSuch) {
    DisplaySettings settings = nothingReachable();
    settings.platform = QStringLiteral("xcb");
    const struct {
        QString display;
        QString problem;  // empty: the display answers
    } rows[] = {
        {display_, {}},
        {display_ + QStringLiteral(".0"), {}},
        {display_ + QStringLiteral(".5"),
         QStringLiteral("mathdrill: the X display \"%1.5\" has no screen 5 (it has 1)").arg(display_)},
        {display_ + QStringLiteral(".1"), QStringLiteral("has no screen 1 (it has 1)")}};
    for (const auto& row : rows) {
        settings.x11Display = row.display;
        const QString problem = displayProblem(settings);
        if (row.problem.isEmpty())
            EXPECT_EQ(problem, QString()) << row.display.toStdString();
        else
            EXPECT_TRUE(problem.contains(row.problem) && problem.contains(QLatin1String("xvfb-run")))
                << row.display.toStdString() << ": " << problem.toStdString();
    }
}

// Qt's fatal failure to start a platform (eglfs without a device, say) while the guard lives.
TEST(DisplayStartGuardDeathTest, QtsFatalFailureEndsTheProgramWithOneLineAndStatusOne) {
    // The program name "md" goes into the hint; the regular expression must match the whole of
    // stderr, so the warning held before qFatal() is not printed, and the exit code is
    // kExitNoDisplay.
    DisplaySettings settings = nothingReachable();
    settings.platform = QStringLiteral("eglfs");
    settings.program = QStringLiteral("md");
    EXPECT_EXIT(
        {
            const DisplayStartGuard guard(settings);
            qWarning("qt.qpa.eglfs: the warning before");
            qFatal("Could not open the DRM device");
        },
        ::testing::ExitedWithCode(kExitNoDisplay),
        "^mathdrill: the display platform \"eglfs\" cannot start here \\(Could not open the DRM device\\); "
        "[^\n]*xvfb-run md, or QT_QPA_PLATFORM=offscreen md\n$");
}

// A message handler is a plain function pointer and cannot capture, so the list it fills is
// reached through this pointer.
std::vector<QString>* heardMessages = nullptr;
void hear(QtMsgType, const QMessageLogContext&, const QString& message) {
    heardMessages->push_back(message);
}

// The handler is installed before the guard, so the guard holds messages and then hands them on to
// hear() in order when it ends without a fatal failure; after that, messages go straight through.
// The old handler is restored last so later tests are not affected.
TEST(DisplayStartGuardTest, PassesOnTheMessagesItHeldWhenTheDisplayOpens) {
    std::vector<QString> heard;
    heardMessages = &heard;
    const QtMessageHandler before = qInstallMessageHandler(hear);
    {
        const DisplayStartGuard guard(nothingReachable());
        qWarning("first");
        qInfo("second");
        EXPECT_TRUE(heard.empty());
    }
    EXPECT_EQ(heard, (std::vector<QString>{QStringLiteral("first"), QStringLiteral("second")}));
    qWarning("after");
    EXPECT_EQ(heard.back(), QStringLiteral("after"));
    qInstallMessageHandler(before);
    heardMessages = nullptr;
}

// An earlier warning about XDG_RUNTIME_DIR is passed over in favour of the one about the display;
// options after a colon are cut from the platform name ("minimalegl:size=640x480" gives
// "minimalegl"); only a fatal message's first line is kept, so the generic text ends before its
// blank line; an empty platform gives "the display" with no name.
TEST(DisplayStartGuardTest, NamesWhyTheDisplayFailedInOneLine) {
    DisplaySettings settings = nothingReachable();
    const QString generic = QStringLiteral(
        "This application failed to start because no Qt platform plugin could be initialized.\n\nAvailable "
        "...");
    const struct {
        const char* platform;
        QString fatal;
        QStringList before;
        QString expected;  // the part before "; run the game"
    } rows[] = {
        {"linuxfb",
         QStringLiteral("No framebuffer\nsecond line"),
         {},
         QStringLiteral("mathdrill: the display platform \"linuxfb\" cannot start here (No framebuffer)")},
        // Qt's generic last word gives way to its first warning about the display.
        {"minimalegl:size=640x480",
         generic,
         {QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"),
          QStringLiteral("Could not open egl display"), QStringLiteral("later")},
         QStringLiteral("mathdrill: the display platform \"minimalegl\" cannot start here (Could not open "
                        "egl display)")},
        // A platform that opened without a screen: its first warning says why, else that there is none.
        {"linuxfb",
         QString(),
         {QStringLiteral("linuxfb: Failed to initialize screen"), QStringLiteral("no screens available")},
         QStringLiteral("mathdrill: the display platform \"linuxfb\" cannot start here (linuxfb: Failed to "
                        "initialize screen)")},
        {"vnc",
         QString(),
         {},
         QStringLiteral("mathdrill: the display platform \"vnc\" cannot start here (no screen)")},
        {"",
         generic,
         {},
         QStringLiteral(
             "mathdrill: the display cannot start here (This application failed to start because no Qt "
             "platform plugin could be initialized.)")},
    };
    // Each line is the cause, then a desktop hint, and it ends with the offscreen hint naming the
    // program; it is a single line whatever the input held.
    for (const auto& row : rows) {
        settings.platform = QLatin1String(row.platform);
        const QString line = displayStartFailure(settings, row.fatal, row.before);
        EXPECT_TRUE(line.startsWith(row.expected + QStringLiteral("; run the game on a desktop")))
            << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral("QT_QPA_PLATFORM=offscreen mathdrill")))
            << line.toStdString();
    }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // Whether the variable was set is recorded apart from its old value, so the destructor can
    // tell "unset" from "set to empty" and restore either; name must outlive the object, as string
    // literals do.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Environment values fill each field; the plugin folder from the environment comes first, with
// this Qt's own folder also on the list; values from the command line replace them, and an empty
// program name falls back to "mathdrill".
TEST(DisplaySettingsTest, TheCommandLineOverridesTheEnvironment) {
    const ScopedEnvironment platform("QT_QPA_PLATFORM", "offscreen");
    const ScopedEnvironment display("DISPLAY", ":5");
    const ScopedEnvironment plugins("QT_QPA_PLATFORM_PLUGIN_PATH", "/opt/plugins-from-environment");
    CommandLine command;
    // A default CommandLine has no platform, display or plugin path, so every value here comes
    // from the environment.
    DisplaySettings fromEnvironment = DisplaySettings::fromEnvironment(command, QStringLiteral("md"));
    EXPECT_EQ(fromEnvironment.platform, QStringLiteral("offscreen"));
    EXPECT_EQ(fromEnvironment.x11Display, QStringLiteral(":5"));
    EXPECT_EQ(fromEnvironment.program, QStringLiteral("md"));
    EXPECT_EQ(fromEnvironment.pluginFolders.value(0), QStringLiteral("/opt/plugins-from-environment"));
    EXPECT_TRUE(fromEnvironment.pluginFolders.contains(qtPlatformPlugins()));

    command.platform = QStringLiteral("xcb");
    command.display = QStringLiteral(":7");
    command.platformPluginPath = QStringLiteral("/opt/plugins-from-arguments");
    const DisplaySettings fromArguments = DisplaySettings::fromEnvironment(command, QString());
    EXPECT_EQ(fromArguments.platform, QStringLiteral("xcb"));
    EXPECT_EQ(fromArguments.x11Display, QStringLiteral(":7"));
    EXPECT_EQ(fromArguments.program, QStringLiteral("mathdrill"));
    EXPECT_TRUE(fromArguments.pluginFolders.contains(QStringLiteral("/opt/plugins-from-arguments")));
}

}  // namespace
}  // namespace mathdrill::testing
