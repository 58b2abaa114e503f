#pragma once
// The ten rows of the puzzle panel (Picture51): the controls of each puzzle and their order on screen.

namespace mathdrill {

struct PuzzleRow {
    // The row's controls left to right, as the layout chains them (up to six; the rest null).
    const char* chain[6];
    // The shown labels that the puzzle's stage writes, in screen order (the second may be null).
    const char* shown[2];
    // The left and right answer boxes, and the PuzzleKey labels that hold their expected answers.
    const char* boxes[2];
    const char* keys[2];
};

// clang-format off
inline constexpr PuzzleRow kPuzzleRows[] = {
    {{"Label25", "Text4", "Label24", "Text2", "Label64", "Label21"},
     {"Label25", "Label21"}, {"Text4", "Text2"}, {"Label26", "Label27"}},
    {{"Label31", "Text22", "Label30", "Text5"},
     {"Label31", "Label30"}, {"Text22", "Text5"}, {"Label28", "Label29"}},
    {{"Label35", "Text7", "Label34", "Text6"},
     {"Label35", "Label34"}, {"Text7", "Text6"}, {"Label33", "Label32"}},
    {{"Label9(21)", "Text9", "Label36", "Text8", "Label10(21)"},
     {"Label9(21)", "Label10(21)"}, {"Text9", "Text8"}, {"Label38", "Label39"}},
    {{"Label42", "Text11", "Label37", "Text10"},
     {"Label42", nullptr}, {"Text11", "Text10"}, {"Label40", "Label41"}},
    {{"Label45", "Text13", "Label14(20)", "Text12"},
     {"Label45", nullptr}, {"Text13", "Text12"}, {"Label44", "Label43"}},
    {{"Label49", "Text15", "Label66", "Text14"},
     {"Label49", nullptr}, {"Text15", "Text14"}, {"Label47", "Label46"}},
    {{"Label54", "Text17", "Label53", "Label52", "Text16"},
     {"Label54", "Label52"}, {"Text17", "Text16"}, {"Label51", "Label50"}},
    {{"Label57", "Text18", "Label58", "Text19"},
     {"Label57", "Label58"}, {"Text18", "Text19"}, {"Label56", "Label55"}},
    {{"Label62", "Text20", "Label61", "Text21", "Label63"},
     {"Label62", "Label63"}, {"Text20", "Text21"}, {"Label60", "Label59"}},
};
// clang-format on

// The labels that hold one space and only stand between two controls of a row.
inline constexpr const char* kSpacerLabels[] = {"Label24",     "Label64", "Label36", "Label37",
                                                "Label14(20)", "Label66", "Label53", "Label61"};

}  // namespace mathdrill
