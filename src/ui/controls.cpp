// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include <QStringList>

#include "ui/view_scale.h"

namespace mathdrill {

namespace {

struct FontFace {
    const char* family;  // as the windows name it
    const char* face;    // the installed face it stands for (scripts/deps installs each)
};

// Left to fontconfig, "MS Sans Serif" and "Verdana" would both become DejaVu Sans and one font button
// would seem to do nothing; each family gets a face of its own.
constexpr FontFace kFontFaces[] = {
    {"MS Sans Serif", "Open Sans"},  // compact and light
    {"Arial", "Liberation Sans"},    // the same widths as Arial
    {"Verdana", "DejaVu Sans"},      // wide and open, as Verdana is
    {"Times New Roman", "Liberation Serif"},
};

}  // namespace

void installFontFaces() {
    static const bool installed = [] {
        for (const FontFace& f : kFontFaces) {
            // The face goes first, ahead of any substitute the platform may already list.
            const QString family = QLatin1String(f.family);
            QStringList faces = QFont::substitutes(family);
            faces.removeAll(QLatin1String(f.face));
            faces.prepend(QLatin1String(f.face));
            QFont::removeSubstitutions(family);
            QFont::insertSubstitutions(family, faces);
        }
        return true;
    }();
    (void)installed;
}

QFont controlFont(const QString& family, double points, bool bold) {
    installFontFaces();
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& name, QRect g, const QString& text, const QFont& font,
                  Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    setDesignGeometry(label, g);
    setDesignFont(label, font);
    label->setAlignment(align);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setTextFormat(Qt::PlainText);
    return label;
}

PictureButton* makePicture(QWidget* parent, const QString& name, QRect g, const QString& image,
                           bool clickable) {
    auto* picture = new PictureButton(parent, name, QRect(), image);
    setDesignGeometry(picture, g);
    if (clickable) picture->setHandCursor();
    return picture;
}

PictureButton* makeButton(QWidget* parent, const QString& name, QRect g, const QString& normal,
                          const QString& pressed) {
    auto* button = makePicture(parent, name, g, normal);
    button->setPressedImage(pressed);
    return button;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, QRect g, const QFont& font) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    setDesignGeometry(box, g);
    setDesignFont(box, font);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

PictureButton* makePanel(QWidget* parent, const QString& name, QRect g, const QString& skin) {
    auto* panel = makePicture(parent, name, g, skin, false);
    panel->setBehaviour(PictureButton::Behaviour::Panel);
    return panel;
}

}  // namespace mathdrill
