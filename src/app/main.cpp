// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <optional>

#include "app/app.h"
#include "app/app_identity.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/language_setting.h"
#include "ui/translations.h"

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    if (!text.endsWith(QLatin1Char('\n'))) std::fputc('\n', stream);
}

// Ends the program once the window it watches has been painted, when the event loop next turns.
class FirstPaintQuit : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    using mathdrill::CommandLine;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    // The command line and the display are read before QApplication exists: --help and --version need
    // no display, and a missing display is told in one line rather than by Qt's abort.
    const CommandLine command =
        mathdrill::parseCommandLine(arguments, QString::fromLatin1(mathdrill::kAppIdentity.version));
    switch (command.action) {
        case CommandLine::Action::ShowHelp:
        case CommandLine::Action::ShowVersion:
            print(stdout, command.output);
            return 0;
        case CommandLine::Action::Refuse:
            print(stderr, command.output);
            return mathdrill::kExitBadArguments;
        case CommandLine::Action::Play:
        case CommandLine::Action::CheckDisplay:
            break;
    }
    const mathdrill::DisplaySettings display =
        mathdrill::DisplaySettings::fromEnvironment(command, arguments.value(0));
    const QString problem = mathdrill::displayProblem(display);
    if (!problem.isEmpty()) {
        print(stderr, problem);
        return mathdrill::kExitNoDisplay;
    }
    if (command.action == CommandLine::Action::CheckDisplay) return 0;

    // What the check could not judge: Qt failing to open the display ends the program in one line too.
    std::optional<mathdrill::DisplayStartGuard> guard(std::in_place, display);
    QApplication application(argc, argv);
    guard->requireScreen();
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("mathdrill"));
    QApplication::setApplicationVersion(QString::fromLatin1(mathdrill::kAppIdentity.version));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.svg")));
    QGuiApplication::setDesktopFileName(
        QString::fromLatin1(mathdrill::kAppIdentity.id));  // the launcher entry of our windows
    // The learner's language: the one chosen in the help window, else the system's, else English.
    mathdrill::useLanguage(mathdrill::startLanguage(mathdrill::savedLanguage(), QLocale::system()));
    mathdrill::App app;
    app.useStartupViewSize(command.viewSize);
    app.start();
    FirstPaintQuit quit;
    if (command.quitWhenShown) app.form(QStringLiteral("start"))->installEventFilter(&quit);
    return QApplication::exec();
}
