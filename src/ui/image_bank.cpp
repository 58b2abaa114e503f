// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/image_bank.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/artwork_words.h"
#include "ui/image_table.h"
#include "ui/operator_signs.h"
#include "ui/translations.h"

namespace mathdrill {

namespace {

// Built once, on first use, from the image table. A key listed twice keeps its last file. A key
// listed with an empty file, such as "skin/none", maps to an empty string, so hasImage reports no
// image for it.
const QHash<QString, QString>& fileByKey() {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const ImageFile& entry : imageFiles())
            t.insert(QString::fromLatin1(entry.key), QString::fromLatin1(entry.file));
        return t;
    }();
    return table;
}

// The outline is inset by half a pixel so the one-pixel pen stays inside the pixmap. The label is
// the part after the first slash: "stapic/Picture18" shows "Picture18".
QPixmap placeholder(const QString& key, QSize pixelSize) {
    QPixmap pm(pixelSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xFF, 0xE9, 0xC2));
    p.setPen(QColor(0x1E, 0x4E, 0x8C));
    p.drawRoundedRect(QRectF(0.5, 0.5, pixelSize.width() - 1, pixelSize.height() - 1), 3, 3);
    p.drawText(QRect(QPoint(0, 0), pixelSize), Qt::AlignCenter, key.section('/', 1));
    return pm;
}

// Holds every rendered pixmap, placeholders included, until forgetRenderedImages clears it.
QHash<QString, QPixmap>& renderedImages() {
    static QHash<QString, QPixmap> cache;
    return cache;
}

}  // namespace

QByteArray ImageBank::artwork(const QString& file) {
    QFile svg(file);
    // A file that cannot be opened gives an empty array, which the renderer then fails to load, so
    // pixmap falls back to the placeholder.
    if (!svg.open(QIODevice::ReadOnly)) return {};
    // A word that reads differently in two pictures is told apart by the picture's name.
    QString picture = QFileInfo(file).completeBaseName();
    // completeBaseName drops only the last suffix ("radio-selected-pressed.svg" gives
    // "radio-selected-pressed"). Removing "-pressed" lets a pressed picture share the translations
    // of its plain one.
    picture.remove(QLatin1String("-pressed"));
    const QByteArray disambiguation = picture.toUtf8();
    // The pictures are drawn in English: nothing to look for in them then.
    if (languageInUse() == kEnglish) return svg.readAll();
    // Each piece of words in the SVG is looked up in the "artwork" context, with the picture's
    // name as the disambiguation.
    return translateArtwork(svg.readAll(), [&disambiguation](const QString& words) {
        const QByteArray source = words.toUtf8();
        return ArtworkText{
            QCoreApplication::translate("artwork", source.constData(), disambiguation.constData()),
            artworkRoom(source.constData(), disambiguation.constData())};
    });
}

void ImageBank::forgetRenderedImages() {
    renderedImages().clear();
}

bool ImageBank::hasImage(const QString& key) {
    return !fileByKey().value(key).isEmpty();
}

QPixmap ImageBank::pixmap(const QString& key, QSize logicalSize, qreal devicePixelRatio) {
    // An empty size returns a null pixmap and caches nothing.
    if (logicalSize.isEmpty()) return {};
    QHash<QString, QPixmap>& cache = renderedImages();
    // For example, "stapic/Picture27|32x32|2" for the hand cursor at a ratio of 2.
    const QString cacheKey = QStringLiteral("%1|%2x%3|%4")
                                 .arg(key)
                                 .arg(logicalSize.width())
                                 .arg(logicalSize.height())
                                 .arg(devicePixelRatio);
    if (auto it = cache.constFind(cacheKey); it != cache.constEnd()) return *it;

    // A 32 x 32 logical size at a ratio of 1.5 renders 48 x 48 device pixels.
    const QSize pixelSize = (QSizeF(logicalSize) * devicePixelRatio).toSize();
    QPixmap pm;
    // The sign tiles show the signs of the learner's school.
    const QString file = signTileFile(fileByKey().value(key));
    QSvgRenderer renderer;
    // A key with no file, or an SVG the renderer rejects, falls to the placeholder. That
    // placeholder is cached too, so it stays until the cache is cleared.
    if (!file.isEmpty() && renderer.load(artwork(file))) {
        pm = QPixmap(pixelSize);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
    } else {
        pm = placeholder(key, pixelSize);
    }
    // The pixmap then paints at its logical size on a high-density screen.
    pm.setDevicePixelRatio(devicePixelRatio);
    cache.insert(cacheKey, pm);
    return pm;
}

}  // namespace mathdrill
