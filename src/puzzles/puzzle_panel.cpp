#include "puzzles/puzzle_panel.h"

#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "app/app.h"
#include "engine/numbers.h"
#include "engine/sequence_puzzles.h"
#include "exercise/exercise_lifecycle.h"
#include "exercise/foundation_window.h"
#include "puzzles/puzzle_rows.h"
#include "records/log_format.h"
#include "records/log_window.h"
#include "records/printable_sheet.h"
#include "records/save_status.h"
#include "ui/controls.h"
#include "ui/key_filter.h"
#include "ui/picture_button.h"
#include "ui/twips.h"

namespace mathdrill {

namespace {

constexpr int kFirstLeft = 720;
constexpr int kRowTop = 360;
constexpr int kRowStep = 360;
constexpr int kRowHeight = 315;
constexpr int kBoxWidth = 495;
constexpr int kGapAfterBox = 40;
constexpr int kButtonTop = 4830;
constexpr int kWrongPenalty = 10;
constexpr int kStarsPerPuzzle = 2;
constexpr int kPuzzleStars = 20;  // Image13(0) to Image13(19)
constexpr int kLastStage = PuzzlePanel::kPuzzles + 1;
constexpr double kFontPoints = 8.25;

struct FontButton {
    const char* name;
    int left;
    const char* normalImage;
    const char* family;
};
// Left to right on the panel.
constexpr FontButton kFontButtons[] = {
    {"Picture55", 4500, "Numberpicfrm/Picture19", "MS Sans Serif"},
    {"Picture56", 5340, "Numberpicfrm/Picture21", "Arial"},
    {"Picture57", 6180, "Numberpicfrm/Picture23", "Verdana"},
};

// Auto-size: a label is exactly as wide as its text, spaces at either end included; it is as tall as
// the row, so that its terms stand level with the text of the boxes.
void fitToText(QLabel* label) {
    const QFontMetrics metrics(label->font());
    label->resize(metrics.horizontalAdvance(label->text()), std::max(metrics.height(), px(kRowHeight)));
}

QLabel* makeRowLabel(QWidget* panel, const QString& name, const QString& text) {
    auto* label =
        makeLabel(panel, name, QRect(kFirstLeft, kRowTop, 0, kRowHeight), text,
                  controlFont(QStringLiteral("Arial"), kFontPoints), Qt::AlignLeft | Qt::AlignVCenter);
    fitToText(label);
    return label;
}

QString blankForPrint(const QString& typed) {
    return boxPiece(typed.isEmpty() ? QStringLiteral("______") : typed);
}

}  // namespace

PuzzlePanel::PuzzlePanel(FoundationWindow& window) : QObject(&window), w_(window) {
    panel_ = makePanel(&w_, QStringLiteral("Picture51"), QRect(3480, 820, 7815, 5355),
                       QStringLiteral("skin/Picture51"));
    panel_->hide();

    const QFont arial = controlFont(QStringLiteral("Arial"), kFontPoints);
    QPalette blackText;
    blackText.setColor(QPalette::Text, Qt::black);
    int boxIndex = 0;
    for (int p = 0; p < kPuzzles; ++p) {
        const PuzzleRow& row = kPuzzleRows[p];
        for (int i = 0; i < 2 && row.shown[i]; ++i)
            makeRowLabel(panel_, QLatin1String(row.shown[i]), QLatin1String(row.placeholder[i]));
        // The PuzzleKey: the expected answers, never shown.
        for (const char* key : row.keys)
            makeLabel(panel_, QLatin1String(key), QRect(0, 0, kBoxWidth, kRowHeight), QStringLiteral("0"),
                      arial)
                ->hide();
        for (int side = 0; side < 2; ++side) {
            auto* answer = makeTextBox(panel_, QLatin1String(row.boxes[side]),
                                       QRect(kFirstLeft, kRowTop, kBoxWidth, kRowHeight), arial);
            answer->setPalette(blackText);
            answer->setAccessibleName(
                QStringLiteral("Puzzle %1, %2 answer")
                    .arg(p + 1)
                    .arg(side == 0 ? QStringLiteral("first") : QStringLiteral("second")));
            KeyFilter::install(answer, KeyFilter::Accepts::AnyCharacter,
                              [this, boxIndex](int code) { return keyPress(boxIndex, code); });
            boxes_[boxIndex++] = answer;
        }
    }
    for (const char* spacer : kSpacerLabels) makeRowLabel(panel_, QLatin1String(spacer), QStringLiteral(" "));

    auto* save = makePicture(panel_, QStringLiteral("Picture53"), QRect(130, kButtonTop, 1110, 420),
                             QStringLiteral("stapic/Picture40"));
    describe(save, QStringLiteral("Save the puzzles to print"));
    connect(save, &PictureButton::clicked, this, &PuzzlePanel::savePuzzles);
    auto* clear = makePicture(panel_, QStringLiteral("Picture52"), QRect(1370, kButtonTop, 1110, 420),
                              QStringLiteral("stapic/Picture42"));
    describe(clear, QStringLiteral("Clear all answers"));
    connect(clear, &PictureButton::clicked, this, &PuzzlePanel::clearAnswers);
    for (const FontButton& f : kFontButtons) {
        auto* button = makePicture(panel_, QLatin1String(f.name), QRect(f.left, kButtonTop, 720, 420),
                                   QLatin1String(f.normalImage));
        describe(button, QStringLiteral("Puzzles in %1").arg(QLatin1String(f.family)));
        connect(button, &PictureButton::clicked, this,
                [this, family = QString::fromLatin1(f.family)] { setPanelFont(family); });
    }

    // Where Save tells the learner where the files went: a line under the rows, above the buttons.
    status_ = makeLabel(panel_, QStringLiteral("puzzleSaveStatus"), QRect(kFirstLeft, 4440, 6375, 300),
                        QString(), controlFont(QStringLiteral("Arial"), 7), Qt::AlignLeft | Qt::AlignVCenter);

    // The rows stand in order from the first showing, placeholders and all.
    for (int r = 0; r < kPuzzles; ++r) layOutRow(r);
}

QWidget* PuzzlePanel::element(const char* name) const {
    return panel_->findChild<QWidget*>(QLatin1String(name));
}

QLabel* PuzzlePanel::label(const char* name) const {
    return panel_->findChild<QLabel*>(QLatin1String(name));
}

QLineEdit* PuzzlePanel::box(const char* name) const {
    return panel_->findChild<QLineEdit*>(QLatin1String(name));
}

void PuzzlePanel::beginExercise() {
    // The boxes keep what was typed in the last exercise until the learner clears them.
    panel_->show();
    clearSaveStatus(status_);
    w_.timer(4)->start();
}

void PuzzlePanel::stageTick() {
    TrainingState& state = w_.state();
    state.puzzleStage += 1;
    w_.picture(QStringLiteral("Picture10"))->setEnabled(false);
    if (state.puzzleStage < kLastStage) {
        try {
            runStage(state.puzzleStage);
        } catch (const std::invalid_argument& refusal) {
            // A limit the puzzles cannot be built under: the exercise ends unmarked, so that no puzzle of
            // an earlier exercise, or a placeholder, is marked as if it had been answered.
            w_.lifecycle().abandonExercise(
                QStringLiteral("The puzzles cannot be made with this number limit (%1).")
                    .arg(QString::fromUtf8(refusal.what())));
        }
    } else {
        finishStages();
    }
}

void PuzzlePanel::runStage(int stage) {
    TrainingState& state = w_.state();
    SequenceParameters params{state.seqBase, state.seqStep, state.seqStep2, state.seqParam4};
    const SequencePuzzle puzzle = buildSequencePuzzle(stage, w_.app().rng(), state.numberLimit, params);
    state.seqBase = params.base;
    state.seqStep = params.step;
    state.seqStep2 = params.step2;
    state.seqParam4 = params.param4;

    const PuzzleRow& row = kPuzzleRows[stage - 1];
    label(row.keys[0])->setText(QString::fromStdString(numberText(static_cast<double>(puzzle.leftAnswer))));
    label(row.keys[1])->setText(QString::fromStdString(numberText(static_cast<double>(puzzle.rightAnswer))));
    for (std::size_t i = 0; i < puzzle.shownTexts.size(); ++i)
        label(row.shown[i])->setText(QString::fromStdString(puzzle.shownTexts[i]));
    // The new puzzle stands in order at once rather than over its boxes until stage 11; the cursor
    // stays where the learner is typing.
    layOutRow(stage - 1);
}

void PuzzlePanel::finishStages() {
    w_.timer(4)->stop();
    DVQI();
    w_.state().puzzleStage = 0;
    w_.picture(QStringLiteral("Picture10"))->setEnabled(true);
}

void PuzzlePanel::DVQI() {
    for (int r = 0; r < kPuzzles; ++r) layOutRow(r);
    boxes_[0]->setFocus();
}

void PuzzlePanel::layOutRow(int row) {
    const int top = kRowTop + kRowStep * row;
    int left = kFirstLeft;
    for (const char* name : kPuzzleRows[row].chain) {
        if (!name) break;
        QWidget* e = element(name);
        auto* asLabel = qobject_cast<QLabel*>(e);
        if (asLabel) fitToText(asLabel);
        e->move(px(left), px(top));
        // The exact place in twips; the screen shows it to the nearest pixel.
        e->setProperty("leftTwips", left);
        const bool gapAfter = !asLabel || qstrcmp(name, "Label64") == 0;
        left += static_cast<int>(twips(e->width())) + (gapAfter ? kGapAfterBox : 0);
    }
}

int PuzzlePanel::keyPress(int boxIndex, int code) {
    // Every character may be typed; Enter walks the boxes, left then right box of each puzzle in turn.
    if (code == 13) boxes_[(boxIndex + 1) % kBoxes]->setFocus();
    return code;
}

void PuzzlePanel::clearAnswers() {
    for (QLineEdit* b : boxes_) b->clear();
    boxes_[0]->setFocus();
}

void PuzzlePanel::setPanelFont(const QString& family) {
    for (const PuzzleRow& row : kPuzzleRows) {
        for (const char* name : row.shown) {
            if (!name) continue;
            QFont font = label(name)->font();
            font.setFamily(family);
            label(name)->setFont(font);
        }
    }
    for (QLineEdit* b : boxes_) {
        QFont font = b->font();
        font.setFamily(family);
        b->setFont(font);
    }
    DVQI();
}

QStringList PuzzlePanel::puzzlePieces(int puzzle, QString (*makeBox)(const QString&)) const {
    QStringList pieces;
    for (const char* name : kPuzzleRows[puzzle - 1].chain) {
        if (!name) break;
        if (QLineEdit* answer = box(name)) {
            pieces << makeBox(answer->text());
            continue;
        }
        const bool spacer = std::any_of(std::begin(kSpacerLabels), std::end(kSpacerLabels),
                                        [name](const char* s) { return qstrcmp(s, name) == 0; });
        if (!spacer) pieces << label(name)->text();
    }
    return pieces;
}

bool PuzzlePanel::isWrong(int puzzle) const {
    const PuzzleRow& row = kPuzzleRows[puzzle - 1];
    // Boxes and keys are compared by their numeric readings: 7.0 and 07 are right where 7 is expected.
    auto reads = [](const QString& text) { return numericReading(text.toStdString()); };
    for (int side = 0; side < 2; ++side)
        if (reads(box(row.boxes[side])->text()) != reads(label(row.keys[side])->text())) return true;
    return false;
}

void PuzzlePanel::markPuzzles() {
    if (w_.timer(4)->isActive()) {
        // Stopped while the puzzles were still being built: the building ends with the exercise.
        w_.timer(4)->stop();
        w_.state().puzzleStage = 0;
    }
    w_.label(QStringLiteral("Label6"))->setText(QStringLiteral("0"));
    w_.label(QStringLiteral("Label11"))->setText(QStringLiteral("100"));
    w_.label(QStringLiteral("Label5"))->setText(QStringLiteral("10"));
    w_.completeLog().setLogText(kCompleteHeader);
    w_.errorLog().setLogText(kErrorHeader);
    for (int p = 1; p <= kPuzzles; ++p) w_.completeLog().appendLine(puzzleLine(p, puzzlePieces(p, boxPiece)));
    for (int p = 1; p <= kPuzzles; ++p) {
        if (!isWrong(p)) continue;
        w_.errorLog().appendLine(puzzleLine(p, puzzlePieces(p, boxPiece)));
        w_.setLabelValue(QStringLiteral("Label6"), w_.labelValue(QStringLiteral("Label6")) + 1);
        w_.setLabelValue(QStringLiteral("Label11"), w_.labelValue(QStringLiteral("Label11")) - kWrongPenalty);
    }
    // Two stars for each right puzzle, filled from the left of the strip.
    for (int i = 0; i < kPuzzleStars; ++i) w_.picture(arrayName("Image13", i))->hide();
    const int wrong = static_cast<int>(w_.labelValue(QStringLiteral("Label6")));
    if (wrong < kPuzzles)
        for (int i = 0; i < kStarsPerPuzzle * (kPuzzles - wrong); ++i)
            w_.picture(arrayName("Image13", i))->show();
    w_.recordExercise();
    panel_->hide();
}

PrintableSheet PuzzlePanel::printableSheet() const {
    const QString clock = w_.label(QStringLiteral("Label2"))->text();
    PrintableSheet sheet;
    sheet.title = QStringLiteral("Difficulty Practising");
    sheet.details << QStringLiteral("Date: %1   Time: %2")
                         .arg(QDate::currentDate().toString(QStringLiteral("d MMMM yyyy")), clock)
                  << QStringLiteral("Number limit: %1   Find the two missing numbers of each row.")
                         .arg(w_.state().numberLimit);
    for (int p = 1; p <= kPuzzles; ++p) {
        // The labels carry their own spaces; on paper one space between terms reads best.
        const QString body = puzzlePieces(p, blankForPrint).join(QLatin1Char(' ')).simplified();
        sheet.lines << QStringLiteral("%1.  %2").arg(p).arg(body);
    }
    return sheet;
}

void PuzzlePanel::savePuzzles() {
    const QString clock = w_.label(QStringLiteral("Label2"))->text();
    const SaveResult result =
        savePrintable(w_.app(), stampedName(QStringLiteral("TDPpuzzles"), clock), printableSheet());
    showSaveStatus(status_, result);
}

}  // namespace mathdrill
