// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PuzzleSheet: the ten number-sequence puzzles of Difficulty Practising. Each puzzle shows one or two
// runs of terms and has two answer boxes; its key holds the two missing terms. The boxes stand either
// side by side after the first run, or apart with the second run between them.

#include <QString>
#include <QStringList>
#include <array>

namespace mathdrill {

class PuzzleSheet {
public:
    static constexpr int kPuzzles = 10;
    static constexpr int kBoxes = 2 * kPuzzles;
    static constexpr int kFullMarks = 100;
    static constexpr int kPenaltyPerWrongPuzzle = 10;

    // Where the second run of terms stands: after both boxes, between them, or there is none.
    enum class Shape { SecondRunAfterBoxes, SecondRunBetweenBoxes, OneRun };

    PuzzleSheet();

    static Shape shape(int puzzle);  // puzzle 1 to 10

    const QString& shownText(int puzzle, int run) const { return at(puzzle).shown[run]; }
    const QString& key(int puzzle, int side) const { return at(puzzle).key[side]; }
    const QString& typed(int puzzle, int side) const { return at(puzzle).typed[side]; }

    void setPuzzle(int puzzle, const QStringList& shownTexts, const QString& leftKey,
                   const QString& rightKey);
    void setKey(int puzzle, int side, const QString& key) { at(puzzle).key[side] = key; }
    void setTyped(int puzzle, int side, const QString& text) { at(puzzle).typed[side] = text; }
    void clearTyped();

    // Wrong when either box does not read as the number of its key.
    bool isWrong(int puzzle) const;
    // The puzzle as pieces in screen order: the runs as they stand, each box through `box`.
    QStringList pieces(int puzzle, QString (*box)(const QString&)) const;
    // The line of the puzzle in the logs, "(2)  5 10 15 (20) 25 (30)".
    QString logLine(int puzzle) const;

private:
    struct Puzzle {
        QString shown[2];
        QString key[2] = {QStringLiteral("0"), QStringLiteral("0")};
        QString typed[2];
    };
    Puzzle& at(int puzzle) { return puzzles_[puzzle - 1]; }
    const Puzzle& at(int puzzle) const { return puzzles_[puzzle - 1]; }

    std::array<Puzzle, kPuzzles> puzzles_;
};

}  // namespace mathdrill
