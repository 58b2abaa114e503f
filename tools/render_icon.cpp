// SPDX-License-Identifier: GPL-3.0-or-later
// Draws an SVG file into square PNG files, one per size, for the icon theme:
//   mathdrill_render_icon icon.svg 16:icons/16x16/app.png 32:icons/32x32/app.png ...
// It uses the same SVG renderer as the game, so the icon looks alike at every size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);  // the SVG's text needs the fonts of a GUI application
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: mathdrill_render_icon <svg> <size>:<png> ...\n");
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "mathdrill_render_icon: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (const QString& target : arguments.mid(2)) {
        bool isNumber = false;
        const int size = target.section(QLatin1Char(':'), 0, 0).toInt(&isNumber);
        const QString path = target.section(QLatin1Char(':'), 1);
        if (!isNumber || size <= 0 || path.isEmpty()) {
            std::fprintf(stderr, "mathdrill_render_icon: expected <size>:<png>, not %s\n",
                         qPrintable(target));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "mathdrill_render_icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
