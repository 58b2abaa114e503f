// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sequence puzzles (Picture51) on the main window: a view of the session's puzzles, built one per
// tick of the stage timer, laid out and answered; the boxes' typing goes straight to the session, which
// marks the puzzles at Stop.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "puzzles/puzzle_rows.h"
#include "files/printable_sheet.h"

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace mathdrill {

class PictureButton;
class TrainingSession;

class PuzzlePanel : public QObject {
    Q_OBJECT
public:
    static constexpr int kPuzzles = 10;
    static constexpr int kBoxes = 2 * kPuzzles;

    // Builds the panel on the main window; stageTimer runs the stages, saveFolder gives the folder that
    // Save writes to first.
    PuzzlePanel(QWidget* window, TrainingSession& session, QTimer* stageTimer,
                std::function<QString()> saveFolder);

    // One stage per tick of the stage timer: stages 1 to 10 build puzzles 1 to 10, stage 11 lays them out.
    void stageTick();

    // Lays out the ten rows so that each box stands where its missing term belongs, then puts the cursor
    // into the first box.
    void layOutPuzzleRows();
    // Clear (Picture52): empties the twenty boxes and puts the cursor into the first.
    void clearAnswers();
    // The font buttons (Picture55, Picture56, Picture57): the font name of the shown terms and the boxes.
    void setPanelFont(const QString& family);
    // Save (Picture53): the puzzles as they stand, as a text file and a PDF; tells where they went.
    void savePuzzles();
    // What Save writes: the puzzles with the answers typed so far, never the expected answers; in the
    // file's words or the learner's (the PDF).
    PrintableSheet printableSheet(SheetWords words = SheetWords::File) const;
    // The puzzles go (an exercise that could not start).
    void hidePanel();

private:
    void showPuzzle(int puzzle);
    // The puzzle's two boxes tell a screen reader its sequence in words, in the language in use.
    void describePuzzle(int puzzle);
    void showExerciseStarted();
    void showExerciseStopped();
    // Chains a row's controls left to right (row 0 to 9): each starts where the one before it ends,
    // 40 twips further after a box and after Label64.
    void layOutRow(int row);
    int keyPress(int boxIndex, int code);
    // The control of a row that stands for the piece.
    QWidget* element(int row, Piece piece) const;

    QWidget* window_;
    TrainingSession& session_;
    QTimer* stageTimer_;
    std::function<QString()> saveFolder_;
    PictureButton* panel_ = nullptr;
    QLabel* status_ = nullptr;           // the line by the buttons that says where Save put the files
    QLineEdit* boxes_[kBoxes] = {};      // in the order Enter walks them: left then right box of each puzzle
    QLabel* shown_[kPuzzles][2] = {};    // the terms each puzzle's stage writes (the second may be null)
    QLabel* keys_[kPuzzles][2] = {};     // hidden: the expected answers of the two boxes
    QLabel* spacers_[kPuzzles][2] = {};  // one space between two controls (null where the row has none)
};

}  // namespace mathdrill
