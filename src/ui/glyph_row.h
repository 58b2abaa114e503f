// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of glyph tiles that shows a question one character per tile (cell i holds character i, counting
// from 1, so cell 0 stays hidden). A question longer than the row's whole cells shrinks its tiles so that
// every character shows inside the panel, centred in the same space. The tiles stand on a transparent row
// as large as the panel, which a screen reader knows by the question in words (setSpokenText).

#include <QList>
#include <QMetaObject>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace mathdrill {

class PictureButton;

class GlyphRow {
public:
    struct Shape {
        const char* name;  // the object name of the row; its cells are name(0), name(1), ...
        int cells;         // named cells, 0 to cells - 1
        int cellTwips;     // a cell is square
        int firstLeft;     // left of cell 0
        int lastLeft;      // left of the last cell (-1: on the same step as the others)
        int top;
        const char* bank;  // "Numberpicfrm/Picture"
        int blank;         // picture number of the blank tile
        bool large;        // the large row has no parentheses
    };

    GlyphRow(QWidget* panel, const Shape& shape);
    ~GlyphRow();
    GlyphRow(const GlyphRow&) = delete;
    GlyphRow& operator=(const GlyphRow&) = delete;

    // Hides every cell and gives it the blank tile; the row goes, and its words with it.
    void clear();
    // Shows cells 1 to the length of the text with the glyph of each character.
    void draw(const QString& text);
    // What a screen reader says of the row: the question in words (the row's accessible name).
    void setSpokenText(const QString& words);
    // The row that holds the tiles.
    QWidget* row() const;

    // The glyph key of a character, or the blank tile when it has none.
    QString glyphKey(QChar c) const;

private:
    PictureButton* cell(int i);
    // How many characters the row shows at full size, each tile wholly inside the panel.
    int wholeCells() const;
    // The left edge, in twips, of cell i at full size.
    int fullPlaceLeft(int i) const;
    QRect cellPlace(int i, int length) const;
    // Puts every cell at its place for the question shown, at the view scale.
    void layOut();

    QWidget* panel_;
    QLabel* row_;  // the tiles' parent: paints nothing and lets the mouse through to the panel
    Shape shape_;
    QList<PictureButton*> cells_;
    int length_ = 0;  // the length of the question shown
    QMetaObject::Connection rescaled_;
};

}  // namespace mathdrill
