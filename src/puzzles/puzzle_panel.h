#pragma once
// The sequence puzzles (Picture51): ten puzzles built one per tick of Timer4, laid out, answered and marked.

#include <QObject>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

namespace mathdrill {

class FoundationWindow;
class PictureButton;
struct PrintableSheet;

class PuzzlePanel : public QObject {
    Q_OBJECT
public:
    static constexpr int kPuzzles = 10;
    static constexpr int kBoxes = 2 * kPuzzles;

    explicit PuzzlePanel(FoundationWindow& window);

    // Start in Difficulty Practising: shows the panel and starts the stages.
    void beginExercise();
    // One stage per tick of Timer4: stages 1 to 10 build puzzles 1 to 10, stage 11 lays them out and
    // gives Stop back.
    void stageTick();
    // markPuzzles: marks the puzzles at Stop, writes the logs, records the exercise and hides the panel.
    void markPuzzles();

    // DVQI: lays out the ten rows so that each box stands where its missing term belongs, then puts the
    // cursor into the first box.
    void DVQI();
    // Clear (Picture52): empties the twenty boxes and puts the cursor into the first.
    void clearAnswers();
    // The font buttons (Picture55, Picture56, Picture57): the font name of the shown terms and the boxes.
    void setPanelFont(const QString& family);
    // Save (Picture53): the puzzles as they stand, as a text file and a PDF; tells where they went.
    void savePuzzles();
    // What Save writes: the puzzles with the answers typed so far, never the expected answers.
    PrintableSheet printableSheet() const;

private:
    void runStage(int stage);
    // Chains a row's controls left to right (row 0 to 9): each starts where the one before it ends,
    // 40 twips further after a box and after Label64.
    void layOutRow(int row);
    void finishStages();
    // The puzzle's controls in screen order, without the spacers; a box stands as makeBox(its text).
    QStringList puzzlePieces(int puzzle, QString (*makeBox)(const QString&)) const;
    bool isWrong(int puzzle) const;
    int keyPress(int boxIndex, int code);
    QWidget* element(const char* name) const;
    QLabel* label(const char* name) const;
    QLineEdit* box(const char* name) const;

    FoundationWindow& w_;
    PictureButton* panel_ = nullptr;
    QLabel* status_ = nullptr;       // the line by the buttons that says where Save put the files
    QLineEdit* boxes_[kBoxes] = {};  // in the order Enter walks them: left then right box of each puzzle
};

}  // namespace mathdrill
