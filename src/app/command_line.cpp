// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <array>

namespace mathdrill {

namespace {

// QGuiApplication's and QApplication's own options: accepted here so that they reach Qt untouched.
constexpr std::array<const char*, 15> kQtValueOptions = {"platform",
                                                         "platformpluginpath",
                                                         "platformtheme",
                                                         "plugin",
                                                         "qwindowgeometry",
                                                         "qwindowicon",
                                                         "qwindowtitle",
                                                         "session",
                                                         "display",
                                                         "geometry",
                                                         "title",
                                                         "icon",
                                                         "name",
                                                         "style",
                                                         "stylesheet"};
// Flag options take no value; they are registered only so that the parser accepts them instead of
// refusing the run as an unknown option.
constexpr std::array<const char*, 5> kQtFlagOptions = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

// Takes the option by value and returns the changed copy, so that the help text lists only the
// game's own options and not Qt's.
QCommandLineOption hidden(QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// Wraps a reason as one line, e.g. "unknown option 'x'" gives "mathdrill: unknown option 'x' (see
// mathdrill --help)".
QString refusal(const QString& why) {
    return QStringLiteral("mathdrill: %1 (see mathdrill --help)").arg(why);
}

}  // namespace

// The order of the checks decides what wins: a parse error first, then help over version, then
// stray arguments, then a bad view size. Only when none of these ends the run can the action
// become CheckDisplay.
CommandLine parseCommandLine(const QStringList& arguments, const QString& version) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Arithmetic training for children."));
    // Qt's options have one dash and whole words (-platform xcb), so single-dash words are options too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Show the version and exit."));
    // Only the part of ViewSize::choices() before its first " or " goes into the text, since the
    // sentence adds "or fit" itself.
    const QCommandLineOption viewSize(
        QStringLiteral("view-size"),
        QStringLiteral("The size to draw the windows at for this run: %1 (per cent of their design size) "
                       "or fit (as large as the screen allows). Default: the size last chosen in the "
                       "game's view-size menu, else as large as fits two thirds of the screen's height.")
            .arg(ViewSize::choices().section(QStringLiteral(" or "), 0, 0)),
        QStringLiteral("size"));
    const QCommandLineOption checkDisplay(
        QStringLiteral("check-display"),
        QStringLiteral("Check that the display can be opened, say what is missing if not, and exit."));
    // For measuring the start from outside: the whole program up to the start menu drawn, then exit 0.
    const QCommandLineOption quitWhenShown = hidden(QCommandLineOption(QStringLiteral("quit-when-shown")));
    // Qt's value options are registered with a value name, so "-platform xcb" takes "xcb" as its
    // value; otherwise "xcb" would be left as a positional argument and refused below.
    parser.addOptions({help, showVersion, viewSize, checkDisplay, quitWhenShown});
    for (const char* name : kQtValueOptions)
        parser.addOption(hidden(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value"))));
    for (const char* name : kQtFlagOptions) parser.addOption(hidden(QCommandLineOption(QLatin1String(name))));

    CommandLine command;
    // Fails on an unknown option or on a value option given without its value.
    if (!parser.parse(arguments)) {
        command.action = CommandLine::Action::Refuse;
        QString why = parser.errorText();  // "Unknown option 'x'."
        // Qt's sentence is fitted into the refusal's middle: the final full stop is dropped and
        // the first letter is lowered, so "Unknown option 'x'." reads "unknown option 'x'".
        if (why.endsWith(QLatin1Char('.'))) why.chop(1);
        if (!why.isEmpty()) why[0] = why[0].toLower();
        command.output = refusal(why);
        return command;
    }
    if (parser.isSet(help)) {
        command.action = CommandLine::Action::ShowHelp;
        // Qt names the program by the path it was started with; the help names it as it is installed.
        const QString text = parser.helpText();
        command.output =
            QStringLiteral("Usage: mathdrill [options]") + text.mid(text.indexOf(QLatin1Char('\n')));
        return command;
    }
    if (parser.isSet(showVersion)) {
        command.action = CommandLine::Action::ShowVersion;
        command.output = QStringLiteral("mathdrill %1\n").arg(version);
        return command;
    }
    // The game takes no positional arguments, so any of them refuses the run, and the first one is
    // named.
    if (!parser.positionalArguments().isEmpty()) {
        command.action = CommandLine::Action::Refuse;
        command.output =
            refusal(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
        return command;
    }
    // When the option is absent, viewSize stays empty and the remembered size applies.
    if (parser.isSet(viewSize)) {
        const QString value = parser.value(viewSize);
        const std::optional<ViewSize> size = ViewSize::parse(value);
        if (!size) {
            command.action = CommandLine::Action::Refuse;
            command.output =
                refusal(QStringLiteral("--view-size must be %1, not \"%2\"").arg(ViewSize::choices(), value));
            return command;
        }
        command.viewSize = *size;
    }
    // value() of an option that was not given is an empty string, which keeps these fields empty
    // as CommandLine expects; Qt still reads the same options itself from the arguments.
    command.platform = parser.value(QStringLiteral("platform"));
    command.display = parser.value(QStringLiteral("display"));
    command.platformPluginPath = parser.value(QStringLiteral("platformpluginpath"));
    // Only reached when nothing was refused and neither help nor version was asked for, so
    // CheckDisplay replaces Play.
    if (parser.isSet(checkDisplay)) command.action = CommandLine::Action::CheckDisplay;
    // Independent of the action: it is recorded even together with --check-display.
    command.quitWhenShown = parser.isSet(quitWhenShown);
    return command;
}

}  // namespace mathdrill
