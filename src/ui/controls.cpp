#include "ui/controls.h"

#include "ui/twips.h"

namespace mathdrill {

QFont controlFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& name, QRect g, const QString& text, const QFont& font,
                  Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(twipsRect(g.x(), g.y(), g.width(), g.height()));
    label->setFont(font);
    label->setAlignment(align);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setTextFormat(Qt::PlainText);
    return label;
}

PictureButton* makePicture(QWidget* parent, const QString& name, QRect g, const QString& image, bool clickable) {
    auto* picture = new PictureButton(parent, name, twipsRect(g.x(), g.y(), g.width(), g.height()), image);
    if (clickable) picture->setHandCursor();
    return picture;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, QRect g, const QFont& font) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(twipsRect(g.x(), g.y(), g.width(), g.height()));
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

PictureButton* makePanel(QWidget* parent, const QString& name, QRect g, const QString& skin) {
    return makePicture(parent, name, g, skin, false);
}

}  // namespace mathdrill
