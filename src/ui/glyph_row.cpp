#include "ui/glyph_row.h"

#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/twips.h"

namespace mathdrill {

GlyphRow::GlyphRow(QWidget* panel, const Shape& shape) : panel_(panel), shape_(shape) {
    for (int i = 0; i < shape_.cells; ++i) cell(i);
    clear();
}

PictureButton* GlyphRow::cell(int i) {
    while (cells_.size() <= i) {
        const int index = static_cast<int>(cells_.size());
        auto* c = makePicture(panel_, arrayName(shape_.name, index), cellPlace(index, 0), QString(), false);
        c->hide();
        cells_.append(c);
    }
    return cells_[i];
}

QRect GlyphRow::cellPlace(int i, int length) const {
    const int size = shape_.cellTwips;
    const int rowCells = shape_.cells - 1;  // cells 1 .. cells-1 carry characters
    if (length <= rowCells) {
        const int left = (i == shape_.cells - 1 && shape_.lastLeft >= 0) ? shape_.lastLeft : shape_.firstLeft + size * i;
        return twipsRect(left, shape_.top, size, size);
    }
    // Too long for the row: smaller tiles over the space from cell 1 to the start of the last cell, which
    // stays inside the panel, centred on the row.
    const double span = static_cast<double>(size) * (rowCells - 1);
    const double small = span / length;
    const double left = shape_.firstLeft + size + small * (i - 1);
    const double top = shape_.top + (size - small) / 2;
    return QRect(px(left), px(top), std::max(1, px(small)), std::max(1, px(small)));
}

QString GlyphRow::glyphKey(QChar c) const {
    int picture = shape_.blank;
    const char ch = c.toLatin1();
    const int base = shape_.large ? 25 : 1;
    if (ch >= '0' && ch <= '9') picture = base + (ch - '0');
    else if (ch == '+') picture = base + 10;
    else if (ch == '-') picture = base + 11;
    else if (ch == 'X') picture = base + 12;
    else if (ch == '/') picture = base + 13;
    else if (ch == '(' && !shape_.large) picture = 15;
    else if (ch == ')' && !shape_.large) picture = 16;
    else if (ch == '=') picture = shape_.large ? 39 : 17;
    return QLatin1String(shape_.bank) + QString::number(picture);
}

void GlyphRow::clear() {
    const QString blank = QLatin1String(shape_.bank) + QString::number(shape_.blank);
    for (int i = 0; i < cells_.size(); ++i) {
        cells_[i]->hide();
        cells_[i]->setImage(blank);
        cells_[i]->setGeometry(cellPlace(i, 0));
    }
}

void GlyphRow::draw(const QString& text) {
    const int length = static_cast<int>(text.size());
    for (int i = 1; i <= length; ++i) {
        PictureButton* c = cell(i);
        c->setGeometry(cellPlace(i, length));
        c->show();
        c->setImage(glyphKey(text.at(i - 1)));
    }
}

}  // namespace mathdrill
