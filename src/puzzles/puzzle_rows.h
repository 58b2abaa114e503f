// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten rows of the puzzle panel (Picture51): the object names of each puzzle's controls, each named
// once, and the order in which they stand on screen.

namespace mathdrill {

// A control of a row: its two shown labels, its two answer boxes, its two labels of one space.
enum class Piece { End, Shown1, Shown2, Box1, Box2, Spacer1, Spacer2 };

struct PuzzleRow {
    // The row's controls left to right, as the layout chains them (up to six; End after the last).
    Piece chain[6];
    // The shown labels that the puzzle's stage writes, in screen order (the second may be null).
    const char* shown[2];
    // The left and right answer boxes, and the PuzzleKey labels that hold their expected answers.
    const char* boxes[2];
    const char* keys[2];
    // Labels of one space that only stand between two controls (null where the row has none).
    const char* spacers[2];
    // The layout leaves a gap after each box; in the first row after its second spacer too.
    bool gapAfterSecondSpacer;
};

// clang-format off
inline constexpr PuzzleRow kPuzzleRows[] = {
    {{Piece::Shown1, Piece::Box1, Piece::Spacer1, Piece::Box2, Piece::Spacer2, Piece::Shown2},
     {"Label25", "Label21"}, {"Text4", "Text2"}, {"Label26", "Label27"}, {"Label24", "Label64"}, true},
    {{Piece::Shown1, Piece::Box1, Piece::Shown2, Piece::Box2},
     {"Label31", "Label30"}, {"Text22", "Text5"}, {"Label28", "Label29"}, {}, false},
    {{Piece::Shown1, Piece::Box1, Piece::Shown2, Piece::Box2},
     {"Label35", "Label34"}, {"Text7", "Text6"}, {"Label33", "Label32"}, {}, false},
    {{Piece::Shown1, Piece::Box1, Piece::Spacer1, Piece::Box2, Piece::Shown2},
     {"Label9(21)", "Label10(21)"}, {"Text9", "Text8"}, {"Label38", "Label39"}, {"Label36"}, false},
    {{Piece::Shown1, Piece::Box1, Piece::Spacer1, Piece::Box2},
     {"Label42", nullptr}, {"Text11", "Text10"}, {"Label40", "Label41"}, {"Label37"}, false},
    {{Piece::Shown1, Piece::Box1, Piece::Spacer1, Piece::Box2},
     {"Label45", nullptr}, {"Text13", "Text12"}, {"Label44", "Label43"}, {"Label14(20)"}, false},
    {{Piece::Shown1, Piece::Box1, Piece::Spacer1, Piece::Box2},
     {"Label49", nullptr}, {"Text15", "Text14"}, {"Label47", "Label46"}, {"Label66"}, false},
    {{Piece::Shown1, Piece::Box1, Piece::Spacer1, Piece::Shown2, Piece::Box2},
     {"Label54", "Label52"}, {"Text17", "Text16"}, {"Label51", "Label50"}, {"Label53"}, false},
    {{Piece::Shown1, Piece::Box1, Piece::Shown2, Piece::Box2},
     {"Label57", "Label58"}, {"Text18", "Text19"}, {"Label56", "Label55"}, {}, false},
    {{Piece::Shown1, Piece::Box1, Piece::Spacer1, Piece::Box2, Piece::Shown2},
     {"Label62", "Label63"}, {"Text20", "Text21"}, {"Label60", "Label59"}, {"Label61"}, false},
};
// clang-format on

// The object name of a piece of the row; null for End.
constexpr const char* pieceName(const PuzzleRow& row, Piece piece) {
    switch (piece) {
        case Piece::Shown1:
            return row.shown[0];
        case Piece::Shown2:
            return row.shown[1];
        case Piece::Box1:
            return row.boxes[0];
        case Piece::Box2:
            return row.boxes[1];
        case Piece::Spacer1:
            return row.spacers[0];
        case Piece::Spacer2:
            return row.spacers[1];
        case Piece::End:
            break;
    }
    return nullptr;
}

constexpr bool isSpacer(Piece piece) {
    return piece == Piece::Spacer1 || piece == Piece::Spacer2;
}

}  // namespace mathdrill
