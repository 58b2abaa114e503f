// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/operator_signs.h"

#include <QCoreApplication>

namespace mathdrill {

namespace {

// The tile drawn for each sign a language may write.
struct SignTile {
    char16_t sign;
    const char* stem;
};
// Each sign a translation may choose, with the stem its tile's file name takes; a sign missing
// from this table has no tile of its own.
constexpr SignTile kSignTiles[] = {
    {u'\u00D7', "times"}, {u'\u00B7', "dot"}, {u'\u00F7', "divide"}, {u':', "colon"}};

// A linear search of the table; the string matches only when it is exactly that one character, and
// no match gives an empty string.
QString tileStem(const QString& sign) {
    for (const SignTile& tile : kSignTiles)
        if (sign == QChar(tile.sign)) return QLatin1String(tile.stem);
    return {};
}

}  // namespace

QString shownTimesSign() {
    return QCoreApplication::translate("operator signs", "\u00D7", "multiplication, as schools write it");
}

QString shownDivideSign() {
    return QCoreApplication::translate("operator signs", "\u00F7", "division, as schools write it");
}

// Every X and every / in the text is replaced, so the text must hold no other X or / that should
// stay.
QString withShownSigns(QString question) {
    question.replace(QLatin1Char('X'), shownTimesSign());
    question.replace(QLatin1Char('/'), shownDivideSign());
    return question;
}

// For example ":/assets/glyph-large-times.svg" with the shown sign "·": the file ends in
// "-times.svg" (10 characters), the stem is "dot", and the first part ":/assets/glyph-large" gets
// "-dot.svg". In English "×" gives "times", so the name comes back unchanged.
QString signTileFile(const QString& file) {
    for (const auto& [englishStem, shown] : {std::pair{QStringLiteral("-times.svg"), shownTimesSign()},
                                             std::pair{QStringLiteral("-divide.svg"), shownDivideSign()}}) {
        if (!file.startsWith(QLatin1String(":/assets/glyph-")) || !file.endsWith(englishStem)) continue;
        const QString stem = tileStem(shown);
        if (stem.isEmpty()) return file;  // a sign without a tile of its own keeps the English tile
        return file.left(file.size() - englishStem.size()) + QLatin1Char('-') + stem + QStringLiteral(".svg");
    }
    return file;
}

}  // namespace mathdrill
