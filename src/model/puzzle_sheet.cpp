// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/puzzle_sheet.h"

#include "engine/numbers.h"
#include "model/log_format.h"

namespace mathdrill {

namespace {

// What each puzzle shows before the first stage of a window has built it.
const char* const kPlaceholders[PuzzleSheet::kPuzzles][2] = {
    {"? ? ? ? ? ", "?"},   {"? ? ? ? ", " ? "},      {"? ", " ? ? "},      {"? ? ? ", " ?"},
    {"? ? ? ? ? ? ", ""},  {"? ? ? ? ? ? ", ""},     {"? ? ? ? ? ? ", ""}, {"? ? ? ? ? ", "? "},
    {"? ? ? ? ", " ? ? "}, {"? ? ? ? ? ? ", " ? ?"},
};

// Indexed by shape() as puzzle minus one, in the same order as kPlaceholders; the OneRun puzzles
// are the ones whose second placeholder run is empty.
constexpr PuzzleSheet::Shape kShapes[PuzzleSheet::kPuzzles] = {
    PuzzleSheet::Shape::SecondRunAfterBoxes,
    PuzzleSheet::Shape::SecondRunBetweenBoxes,
    PuzzleSheet::Shape::SecondRunBetweenBoxes,
    PuzzleSheet::Shape::SecondRunAfterBoxes,
    PuzzleSheet::Shape::OneRun,
    PuzzleSheet::Shape::OneRun,
    PuzzleSheet::Shape::OneRun,
    PuzzleSheet::Shape::SecondRunBetweenBoxes,
    PuzzleSheet::Shape::SecondRunBetweenBoxes,
    PuzzleSheet::Shape::SecondRunAfterBoxes,
};

// Answers are compared by what numericReading makes of them, not by their text.
double reading(const QString& text) {
    return numericReading(text.toStdString());
}

}  // namespace

// Until setPuzzle runs, each puzzle shows its placeholders, keeps the key "0" on both sides and
// has empty boxes.
PuzzleSheet::PuzzleSheet() {
    for (int p = 0; p < kPuzzles; ++p)
        for (int run = 0; run < 2; ++run) puzzles_[p].shown[run] = QString::fromLatin1(kPlaceholders[p][run]);
}

PuzzleSheet::Shape PuzzleSheet::shape(int puzzle) {
    return kShapes[puzzle - 1];
}

// Only the first two shown texts are taken; with fewer, the runs not given keep their earlier
// text.
void PuzzleSheet::setPuzzle(int puzzle, const QStringList& shownTexts, const QString& leftKey,
                            const QString& rightKey) {
    Puzzle& p = at(puzzle);
    for (int run = 0; run < 2 && run < shownTexts.size(); ++run) p.shown[run] = shownTexts[run];
    p.key[0] = leftKey;
    p.key[1] = rightKey;
}

void PuzzleSheet::clearTyped() {
    for (Puzzle& p : puzzles_) p.typed[0].clear(), p.typed[1].clear();
}

// Wrong as soon as one side differs; both sides must match for the puzzle to count as right.
bool PuzzleSheet::isWrong(int puzzle) const {
    const Puzzle& p = at(puzzle);
    for (int side = 0; side < 2; ++side)
        if (reading(p.typed[side]) != reading(p.key[side])) return true;
    return false;
}

// The box sits at the second and fourth places when the second run stands between the boxes (run,
// box, run, box), or at the second and third when it stands after them (run, box, box, run);
// OneRun leaves out shown[1].
QStringList PuzzleSheet::pieces(int puzzle, QString (*box)(const QString&)) const {
    const Puzzle& p = at(puzzle);
    QStringList pieces{p.shown[0], box(p.typed[0])};
    switch (shape(puzzle)) {
        case Shape::SecondRunAfterBoxes:
            pieces << box(p.typed[1]) << p.shown[1];
            break;
        case Shape::SecondRunBetweenBoxes:
            pieces << p.shown[1] << box(p.typed[1]);
            break;
        case Shape::OneRun:
            pieces << box(p.typed[1]);
            break;
    }
    return pieces;
}

// The log line uses the same piece order as the screen, with each box drawn through boxPiece.
QString PuzzleSheet::logLine(int puzzle) const {
    return puzzleLine(puzzle, pieces(puzzle, boxPiece));
}

}  // namespace mathdrill
