// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image banks: every picture of the game by its key ("stapic/Picture18"), rendered from its SVG once
// per size and device pixel ratio and cached.

#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace mathdrill {

class ImageBank {
public:
    // The image of key at a logical size, sharp at the given device pixel ratio. A key without artwork
    // gives a plain labelled placeholder, so a missing file never hides a control.
    static QPixmap pixmap(const QString& key, QSize logicalSize, qreal devicePixelRatio);
    static bool hasImage(const QString& key);
    // Drops every rendered image, so that the next request draws it again (in a new language).
    static void forgetRenderedImages();
    // The SVG of an artwork file (":/assets/...svg") with its words in the learner's language, as drawn.
    static QByteArray artwork(const QString& file);
};

}  // namespace mathdrill
