#include <QApplication>
#include <QIcon>

#include "app/app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mathdrill"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral(MATHDRILL_APP_ID));  // the launcher entry of our windows
    mathdrill::App app;
    app.start();
    return QApplication::exec();
}
