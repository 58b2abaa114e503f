// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzles/puzzle_panel.h"

#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/numbers.h"
#include "files/printable_sheet.h"
#include "files/save_file.h"
#include "files/save_status.h"
#include "model/log_format.h"
#include "model/training_session.h"
#include "puzzles/puzzle_rows.h"
#include "ui/controls.h"
#include "ui/key_filter.h"
#include "ui/picture_button.h"
#include "ui/spoken_words.h"
#include "ui/spoken_values.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

constexpr int kFirstLeft = 720;
constexpr int kRowTop = 360;
constexpr int kRowStep = 360;
constexpr int kRowHeight = 315;
constexpr int kBoxWidth = 495;
constexpr int kGapAfterBox = 40;
constexpr int kButtonTop = 4830;
constexpr double kFontPoints = 8.25;

struct FontButton {
    const char* name;
    int left;
    const char* normalImage;
    const char* pressedImage;
    const char* family;
};
// Left to right on the panel.
constexpr FontButton kFontButtons[] = {
    {"Picture55", 4500, "Numberpicfrm/Picture19", "Numberpicfrm/Picture20", "MS Sans Serif"},
    {"Picture56", 5340, "Numberpicfrm/Picture21", "Numberpicfrm/Picture22", "Arial"},
    {"Picture57", 6180, "Numberpicfrm/Picture23", "Numberpicfrm/Picture24", "Verdana"},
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

PuzzlePanel::PuzzlePanel(QWidget* window, TrainingSession& session, QTimer* stageTimer,
                         std::function<QString()> saveFolder)
    : QObject(window),
      window_(window),
      session_(session),
      stageTimer_(stageTimer),
      saveFolder_(std::move(saveFolder)) {
    connect(stageTimer_, &QTimer::timeout, this, &PuzzlePanel::stageTick);
    panel_ = makePanel(window_, QStringLiteral("Picture51"), QRect(3480, 820, 7815, 5355),
                       QStringLiteral("skin/Picture51"));
    panel_->hide();

    const QFont arial = controlFont(QStringLiteral("Arial"), kFontPoints);
    QPalette blackText;
    blackText.setColor(QPalette::Text, Qt::black);
    int boxIndex = 0;
    for (int p = 0; p < kPuzzles; ++p) {
        const PuzzleRow& row = kPuzzleRows[p];
        for (int i = 0; i < 2 && row.shown[i]; ++i)
            shown_[p][i] =
                makeRowLabel(panel_, QLatin1String(row.shown[i]), session_.puzzles().shownText(p + 1, i));
        // The PuzzleKey: the expected answers, never shown.
        for (int side = 0; side < 2; ++side) {
            keys_[p][side] =
                makeLabel(panel_, QLatin1String(row.keys[side]), QRect(0, 0, kBoxWidth, kRowHeight),
                          session_.puzzles().key(p + 1, side), arial);
            keys_[p][side]->hide();
            keepFromScreenReaders(keys_[p][side]);
        }
        for (int side = 0; side < 2; ++side) {
            auto* answer = makeTextBox(panel_, QLatin1String(row.boxes[side]),
                                       QRect(kFirstLeft, kRowTop, kBoxWidth, kRowHeight), arial);
            answer->setPalette(blackText);
            followLanguage(answer, [answer, p, side] {
                answer->setAccessibleName(side == 0 ? tr("Puzzle %1, first answer").arg(p + 1)
                                                    : tr("Puzzle %1, second answer").arg(p + 1));
            });
            KeyFilter::install(answer, KeyFilter::Accepts::AnyCharacter,
                               [this, boxIndex](int code) { return keyPress(boxIndex, code); });
            boxes_[boxIndex++] = answer;
            // What the learner types is the puzzle's answer at once: the box's
            // own text, which the filter may have cut down within the same change.
            connect(answer, &QLineEdit::textChanged, this,
                    [this, p, side, answer] { session_.setPuzzleTyped(p + 1, side, answer->text()); });
        }
    }
    for (int p = 0; p < kPuzzles; ++p)
        for (int i = 0; i < 2 && kPuzzleRows[p].spacers[i]; ++i)
            spacers_[p][i] =
                makeRowLabel(panel_, QLatin1String(kPuzzleRows[p].spacers[i]), QStringLiteral(" "));

    auto* save = makeButton(panel_, QStringLiteral("Picture53"), QRect(130, kButtonTop, 1110, 420),
                            QStringLiteral("stapic/Picture40"), QStringLiteral("stapic/Picture41"));
    followLanguage(save, [save] { describe(save, tr("Save the puzzles to print")); });
    connect(save, &PictureButton::clicked, this, &PuzzlePanel::savePuzzles);
    auto* clear = makeButton(panel_, QStringLiteral("Picture52"), QRect(1370, kButtonTop, 1110, 420),
                             QStringLiteral("stapic/Picture42"), QStringLiteral("stapic/Picture43"));
    followLanguage(clear, [clear] { describe(clear, tr("Clear all answers")); });
    connect(clear, &PictureButton::clicked, this, &PuzzlePanel::clearAnswers);
    for (const FontButton& f : kFontButtons) {
        auto* button = makeButton(panel_, QLatin1String(f.name), QRect(f.left, kButtonTop, 720, 420),
                                  QLatin1String(f.normalImage), QLatin1String(f.pressedImage));
        followLanguage(button, [button, family = f.family] {
            describe(button, tr("Puzzles in %1").arg(QLatin1String(family)));
        });
        connect(button, &PictureButton::clicked, this,
                [this, family = QString::fromLatin1(f.family)] { setPanelFont(family); });
    }

    // Where Save tells the learner where the files went: a line under the rows, above the buttons.
    status_ = makeLabel(panel_, QStringLiteral("puzzleSaveStatus"), QRect(kFirstLeft, 4440, 6375, 300),
                        QString(), controlFont(QStringLiteral("Arial"), 7), Qt::AlignLeft | Qt::AlignVCenter);

    // The rows stand in order from the first showing, placeholders and all.
    for (int r = 0; r < kPuzzles; ++r) layOutRow(r);
    // Each row is laid out by its texts' widths: a new view scale lays the rows out again.
    connect(&ViewScale::instance(), &ViewScale::changed, this, [this] {
        for (int r = 0; r < kPuzzles; ++r) layOutRow(r);
    });

    followLanguage(panel_, [this] {
        for (int p = 1; p <= kPuzzles; ++p) describePuzzle(p);
    });
    connect(&session_, &TrainingSession::puzzleChanged, this, &PuzzlePanel::showPuzzle);
    connect(&session_, &TrainingSession::puzzleAnswersCleared, this, [this] {
        for (QLineEdit* b : boxes_) b->clear();
    });
    connect(&session_, &TrainingSession::exerciseStarted, this, &PuzzlePanel::showExerciseStarted);
    connect(&session_, &TrainingSession::exerciseStopped, this, &PuzzlePanel::showExerciseStopped);
    connect(&session_, &TrainingSession::exerciseAbandoned, this, &PuzzlePanel::showExerciseStopped);
}

QWidget* PuzzlePanel::element(int row, Piece piece) const {
    switch (piece) {
        case Piece::Shown1:
            return shown_[row][0];
        case Piece::Shown2:
            return shown_[row][1];
        case Piece::Box1:
            return boxes_[2 * row];
        case Piece::Box2:
            return boxes_[2 * row + 1];
        case Piece::Spacer1:
            return spacers_[row][0];
        case Piece::Spacer2:
            return spacers_[row][1];
        case Piece::End:
            break;
    }
    return nullptr;
}

void PuzzlePanel::hidePanel() {
    panel_->hide();
}

void PuzzlePanel::showExerciseStarted() {
    if (session_.mode() != Mode::Difficulty) return;
    // The boxes keep what was typed in the last exercise until the learner clears them.
    panel_->show();
    clearSaveStatus(status_);
    stageTimer_->start();
}

void PuzzlePanel::showExerciseStopped() {
    if (session_.mode() != Mode::Difficulty) return;
    // Stopped while the puzzles were still being built: the building ends with the exercise.
    stageTimer_->stop();
    panel_->hide();
    if (QWidget* focused = window_->focusWidget(); focused && !focused->isVisibleTo(window_))
        focused->clearFocus();
}

void PuzzlePanel::stageTick() {
    if (session_.puzzleStageTick()) return;
    // The last stage has run (or the puzzles were refused): the rows stand in order.
    stageTimer_->stop();
    layOutPuzzleRows();
}

void PuzzlePanel::showPuzzle(int puzzle) {
    const int row = puzzle - 1;
    for (int side = 0; side < 2; ++side) keys_[row][side]->setText(session_.puzzles().key(puzzle, side));
    for (int run = 0; run < 2; ++run)
        if (shown_[row][run]) shown_[row][run]->setText(session_.puzzles().shownText(puzzle, run));
    // The new puzzle stands in order at once rather than over its boxes until the last stage; the cursor
    // stays where the learner is typing.
    layOutRow(puzzle - 1);
    describePuzzle(puzzle);
}

void PuzzlePanel::describePuzzle(int puzzle) {
    // The terms in screen order, each box a blank: the left box is the first blank, the right the second.
    const QString terms =
        session_.puzzles().pieces(puzzle, [](const QString&) { return QStringLiteral("?"); }).join(u' ');
    const QString words = sequenceInWords(terms);
    for (int side = 0; side < 2; ++side) boxes_[2 * (puzzle - 1) + side]->setAccessibleDescription(words);
}

void PuzzlePanel::layOutPuzzleRows() {
    for (int r = 0; r < kPuzzles; ++r) layOutRow(r);
    boxes_[0]->setFocus();
}

void PuzzlePanel::layOutRow(int row) {
    const int top = kRowTop + kRowStep * row;
    int left = kFirstLeft;
    for (const Piece piece : kPuzzleRows[row].chain) {
        if (piece == Piece::End) break;
        QWidget* e = element(row, piece);
        auto* asLabel = qobject_cast<QLabel*>(e);
        if (asLabel) fitToText(asLabel);
        e->move(px(left), px(top));
        // The exact place in twips; the screen shows it to the nearest pixel.
        e->setProperty("leftTwips", left);
        const bool gapAfter = !asLabel || (piece == Piece::Spacer2 && kPuzzleRows[row].gapAfterSecondSpacer);
        left += static_cast<int>(twips(e->width())) + (gapAfter ? kGapAfterBox : 0);
    }
}

int PuzzlePanel::keyPress(int boxIndex, int code) {
    // Every character may be typed; Enter walks the boxes, left then right box of each puzzle in turn.
    if (code == KeyFilter::kEnter) boxes_[(boxIndex + 1) % kBoxes]->setFocus();
    return code;
}

void PuzzlePanel::clearAnswers() {
    session_.clearPuzzleAnswers();
    boxes_[0]->setFocus();
}

void PuzzlePanel::setPanelFont(const QString& family) {
    for (const auto& row : shown_) {
        for (QLabel* shown : row) {
            if (!shown) continue;
            QFont font = shown->font();
            font.setFamily(family);
            shown->setFont(font);
        }
    }
    for (QLineEdit* b : boxes_) {
        QFont font = b->font();
        font.setFamily(family);
        b->setFont(font);
    }
    layOutPuzzleRows();
}

PrintableSheet PuzzlePanel::printableSheet(SheetWords words) const {
    const auto say = [words](const char* source) {
        return sheetWords(words, "mathdrill::PuzzlePanel", source);
    };
    const QString clock = session_.clockText();
    PrintableSheet sheet;
    sheet.title = say(QT_TR_NOOP("Difficulty Practising"));
    sheet.details << say(QT_TR_NOOP("Date: %1   Time: %2")).arg(sheetDate(words, QDate::currentDate()), clock)
                  << say(QT_TR_NOOP("Number limit: %1   Find the two missing numbers of each row."))
                         .arg(session_.state().numberLimit);
    for (int p = 1; p <= kPuzzles; ++p) {
        // The labels carry their own spaces; on paper one space between terms reads best.
        const QString body = session_.puzzles().pieces(p, blankForPrint).join(QLatin1Char(' ')).simplified();
        sheet.lines << QStringLiteral("%1.  %2").arg(p).arg(body);
    }
    return sheet;
}

void PuzzlePanel::savePuzzles() {
    const SaveResult result = savePrintable(
        saveFolders(saveFolder_()), stampedName(QStringLiteral("TDPpuzzles"), session_.clockText()),
        printableSheet(SheetWords::File), printableSheet(SheetWords::Learner));
    showSaveStatus(status_, result);
}

}  // namespace mathdrill
