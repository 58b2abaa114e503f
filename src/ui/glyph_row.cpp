// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/glyph_row.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/twips.h"

namespace mathdrill {

GlyphRow::GlyphRow(QWidget* panel, const Shape& shape)
    : panel_(panel), row_(new QLabel(panel)), shape_(shape) {
    // As large as the panel, so that each tile keeps its place in the panel's own terms.
    row_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row_->setGeometry(panel_->rect());
    for (int i = 0; i < shape_.cells; ++i) cell(i);
    clear();
    // The shrunk tiles of a long question are worked out in pixels: a new scale lays them out again.
    rescaled_ = QObject::connect(&ViewScale::instance(), &ViewScale::changed, panel_, [this] { layOut(); });
}

GlyphRow::~GlyphRow() {
    QObject::disconnect(rescaled_);
}

void GlyphRow::layOut() {
    row_->setGeometry(panel_->rect());
    for (int i = 0; i < cells_.size(); ++i) cells_[i]->setGeometry(cellPlace(i, i <= length_ ? length_ : 0));
}

PictureButton* GlyphRow::cell(int i) {
    while (cells_.size() <= i) {
        const int index = static_cast<int>(cells_.size());
        auto* c = makePicture(row_, arrayName(shape_.name, index),
                              QRect(fullPlaceLeft(index), shape_.top, shape_.cellTwips, shape_.cellTwips),
                              QString(), false);
        c->setBehaviour(PictureButton::Behaviour::Picture);  // a tile shows a sign; it is not pressed
        c->hide();
        cells_.append(c);
    }
    return cells_[i];
}

int GlyphRow::wholeCells() const {
    // Cells 1 to n at their own places, the last one ending inside the panel: 20 in the small row, whose
    // cell 21 stands partly beyond the panel's edge, and all 11 in the large row.
    const int panelTwips = static_cast<int>(twips(panel_->width()));
    int n = shape_.cells - 1;
    while (n > 1 && fullPlaceLeft(n) + shape_.cellTwips > panelTwips) --n;
    return n;
}

int GlyphRow::fullPlaceLeft(int i) const {
    return (i == shape_.cells - 1 && shape_.lastLeft >= 0) ? shape_.lastLeft
                                                           : shape_.firstLeft + shape_.cellTwips * i;
}

QRect GlyphRow::cellPlace(int i, int length) const {
    const int size = shape_.cellTwips;
    const int whole = wholeCells();
    if (length <= whole) return twipsRect(fullPlaceLeft(i), shape_.top, size, size);
    // Too long for the row: smaller tiles over the space that the whole cells 1 to n cover, centred on
    // the row's middle line, so that every character shows inside the panel. Worked out in whole pixels,
    // one tile size for all, so that the tiles stay square and never overlap.
    const double start = (shape_.firstLeft + size) * pixelsPerTwip();
    const double step = static_cast<double>(size) * whole * pixelsPerTwip() / length;
    const int tile = std::max(1, static_cast<int>(step));
    const int left = static_cast<int>(std::lround(start + step * (i - 1)));
    const int top = px(shape_.top + size / 2.0) - tile / 2;
    return QRect(left, top, tile, tile);
}

QString GlyphRow::glyphKey(QChar c) const {
    int picture = shape_.blank;
    const char ch = c.toLatin1();
    const int base = shape_.large ? 25 : 1;
    if (ch >= '0' && ch <= '9')
        picture = base + (ch - '0');
    else if (ch == '+')
        picture = base + 10;
    else if (ch == '-')
        picture = base + 11;
    else if (ch == 'X')
        picture = base + 12;
    else if (ch == '/')
        picture = base + 13;
    else if (ch == '(' && !shape_.large)
        picture = 15;
    else if (ch == ')' && !shape_.large)
        picture = 16;
    else if (ch == '=')
        picture = shape_.large ? 39 : 17;
    return QLatin1String(shape_.bank) + QString::number(picture);
}

QWidget* GlyphRow::row() const {
    return row_;
}

void GlyphRow::setSpokenText(const QString& words) {
    row_->setAccessibleName(words);
}

void GlyphRow::clear() {
    length_ = 0;
    row_->hide();
    row_->setAccessibleName(QString());
    const QString blank = QLatin1String(shape_.bank) + QString::number(shape_.blank);
    for (int i = 0; i < cells_.size(); ++i) {
        cells_[i]->hide();
        cells_[i]->setImage(blank);
        cells_[i]->setGeometry(cellPlace(i, 0));
    }
}

void GlyphRow::draw(const QString& text) {
    const int length = static_cast<int>(text.size());
    length_ = length;
    row_->setGeometry(panel_->rect());
    row_->show();
    for (int i = 1; i <= length; ++i) {
        PictureButton* c = cell(i);
        c->setGeometry(cellPlace(i, length));
        c->show();
        c->setImage(glyphKey(text.at(i - 1)));
    }
}

}  // namespace mathdrill
