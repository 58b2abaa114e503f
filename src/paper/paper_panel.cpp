// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/paper_panel.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

#include "engine/kind_names.h"
#include "engine/numbers.h"
#include "files/printable_sheet.h"
#include "files/save_file.h"
#include "files/save_status.h"
#include "model/training_session.h"
#include "ui/controls.h"
#include "ui/key_filter.h"
#include "ui/picture_button.h"
#include "ui/spoken_words.h"
#include "ui/translations.h"

namespace mathdrill {

namespace {

// Rows 0 to 9 fill the left column and rows 10 to 19 the right one; each row index picks its
// column by integer division and its place in the column by remainder.
constexpr int kRowsPerColumn = 10;
constexpr int kRowTop = 360;
constexpr int kRowStep = 360;
constexpr int kRowHeight = 315;
// Indexed by column (0 or 1): the question label and the answer box of a row share the row's top
// and differ only in these left edges.
constexpr int kLabelLeft[] = {300, 4080};
constexpr int kBoxLeft[] = {2880, 6660};
constexpr int kButtonTop = 4830;

// The transparent background lets the panel's skin show through each box; only the focused box
// gets a tinted fill, so the learner sees where the cursor is.
const QString kBoxStyle = QStringLiteral(
    "QLineEdit { background: transparent; border: none; color: #1A1A1A; }"
    "QLineEdit:focus { background: #FFF4CC; border-radius: 3px; }");

// One font button: its object name, its left edge on the button line, the family it gives the
// twenty questions, and its two images.
struct FontButton {
    const char* name;
    int left;
    const char* family;
    const char* image;    // the normal image
    const char* pressed;  // shown while a mouse button is held on it
};
// Left to right on the panel.
constexpr FontButton kFontButtons[] = {
    {"Picture60", 4500, "MS Sans Serif", "Numberpicfrm/Picture19", "Numberpicfrm/Picture20"},
    {"Picture59", 5340, "Arial", "Numberpicfrm/Picture21", "Numberpicfrm/Picture22"},
    {"Picture58", 6180, "Verdana", "Numberpicfrm/Picture23", "Numberpicfrm/Picture24"},
};

// The kind in the sheet's words.
QString sheetKindName(SheetWords words, QuestionKind kind) {
    // A numbered kind name carries a placeholder that takes the kind's number; other names are
    // used as the sheet's words give them.
    const KindName name = kindName(kind, KindNamePlace::PaperSheet);
    const QString text = sheetWords(words, name.context, name.text);
    return name.isNumbered() ? text.arg(number(kind)) : text;
}

}  // namespace

// The panel starts hidden and is shown only when an Examination exercise starts; it holds no
// answers of its own, since every box writes through to the session's paper.
PaperPanel::PaperPanel(QWidget* window, TrainingSession& session, std::function<QString()> saveFolder)
    : QObject(window), window_(window), session_(session), saveFolder_(std::move(saveFolder)) {
    auto* panel = makePanel(window_, QStringLiteral("Picture42"), QRect(3480, 810, 7815, 5355),
                            QStringLiteral("skin/Picture42"));
    panel_ = panel;
    panel->hide();
    const QFont arial = controlFont(QStringLiteral("Arial"), 8.25);
    // Example: i = 13 gives column 1 and top 360 + 360 × 3 = 1440, so the fourth row of the right
    // column.
    for (int i = 0; i < kRows; ++i) {
        const int column = i / kRowsPerColumn;
        const int top = kRowTop + kRowStep * (i % kRowsPerColumn);
        questions_[i] = makeLabel(panel, arrayName("Label14", i),
                                  QRect(kLabelLeft[column], top, 2535, kRowHeight), QString(), arial);
        auto* box =
            makeTextBox(panel, arrayName("Text3", i), QRect(kBoxLeft[column], top, 855, kRowHeight), arial);
        boxes_[i] = box;
        // The name counts from 1, so a screen reader says "Answer 1" to "Answer 20" while the code
        // indexes the rows from 0.
        followLanguage(box, [box, i] { box->setAccessibleName(tr("Answer %1").arg(i + 1)); });
        // The skin draws each box; the box itself only lights up where the cursor is.
        box->setStyleSheet(kBoxStyle);
        // The filter passes each key to keyPress, which returns the code to let it through or 0 to
        // drop it.
        KeyFilter::install(box, KeyFilter::Accepts::Digits,
                           [this, i](int code) { return keyPress(i, code); });
        // What the learner types is the paper's answer at once: the box's own
        // text, which the filter may have cut down within the same change.
        connect(box, &QLineEdit::textChanged, this,
                [this, i, box] { session_.setPaperAnswer(i, box->text()); });
    }

    // Save, Clear and the three font buttons share one button line at kButtonTop.
    auto* save = makeButton(panel, QStringLiteral("Picture48"), QRect(140, kButtonTop, 1110, 420),
                            QStringLiteral("stapic/Picture40"), QStringLiteral("stapic/Picture41"));
    followLanguage(save, [save] { describe(save, tr("Save the paper to print")); });
    connect(save, &PictureButton::clicked, this, &PaperPanel::savePaper);
    auto* clear = makeButton(panel, QStringLiteral("Picture49"), QRect(1370, kButtonTop, 1110, 420),
                             QStringLiteral("stapic/Picture42"), QStringLiteral("stapic/Picture43"));
    followLanguage(clear, [clear] { describe(clear, tr("Clear all answers")); });
    connect(clear, &PictureButton::clicked, this, &PaperPanel::clearAnswers);
    for (const FontButton& f : kFontButtons) {
        auto* button = makeButton(panel, QLatin1String(f.name), QRect(f.left, kButtonTop, 720, 420),
                                  QLatin1String(f.image), QLatin1String(f.pressed));
        followLanguage(button, [button, family = f.family] {
            describe(button, tr("Questions in %1").arg(QLatin1String(family)));
        });
        // The family is copied into the lambda as a QString, so the slot does not depend on the
        // table's character pointer.
        connect(button, &PictureButton::clicked, this,
                [this, family = QString::fromLatin1(f.family)] { setQuestionFont(family); });
    }

    // Where Save tells the learner where the files went: one line under the twenty rows.
    status_ = makeLabel(panel, QStringLiteral("paperSaveStatus"), QRect(300, 4350, 7215, 255), QString(),
                        controlFont(QStringLiteral("Arial"), 8), Qt::AlignLeft | Qt::AlignVCenter);
    status_->setStyleSheet(QStringLiteral("QLabel { color: #1E4E8C; }"));

    // On a change of language the boxes' spoken descriptions are rebuilt, since questionInWords
    // gives words in the language in use.
    followLanguage(panel, [this] { describeQuestions(); });
    connect(&session_, &TrainingSession::paperChanged, this, &PaperPanel::showPaper);
    // Clearing each box also fires its textChanged, which writes an empty answer back to the
    // session's paper.
    connect(&session_, &TrainingSession::paperAnswersCleared, this, [this] {
        for (int i = 0; i < kRows; ++i) boxes_[i]->clear();
    });
    connect(&session_, &TrainingSession::exerciseStarted, this, &PaperPanel::showExerciseStarted);
    connect(&session_, &TrainingSession::exerciseStopped, this, &PaperPanel::showExerciseStopped);
    // An abandoned exercise hides the panel just as Stop does.
    connect(&session_, &TrainingSession::exerciseAbandoned, this, &PaperPanel::showExerciseStopped);
}

void PaperPanel::hidePanel() {
    panel_->hide();
}

// Fills the twenty labels from the session's paper; the cursor goes to the first box only in
// Examination Hall.
void PaperPanel::showPaper() {
    for (int i = 0; i < kRows; ++i) questions_[i]->setText(session_.paper().question(i));
    describeQuestions();
    if (session_.mode() == Mode::Examination) boxes_[0]->setFocus();
}

void PaperPanel::describeQuestions() {
    for (int i = 0; i < kRows; ++i)
        boxes_[i]->setAccessibleDescription(questionInWords(session_.paper().question(i)));
}

void PaperPanel::showExerciseStarted() {
    // The session's start and stop signals reach every panel, so this one acts only in Examination
    // Hall.
    if (session_.mode() != Mode::Examination) return;
    panel_->show();
    clearSaveStatus(status_);
    boxes_[0]->setFocus();
}

void PaperPanel::showExerciseStopped() {
    // Mirrors showExerciseStarted: the other modes leave this panel alone.
    if (session_.mode() != Mode::Examination) return;
    panel_->hide();
    // The answer boxes are hidden now: none keeps the focus.
    if (QWidget* focused = window_->focusWidget(); focused && !focused->isVisibleTo(window_))
        focused->clearFocus();
}

// Digits, Backspace and Enter pass; any other key is dropped by returning 0.
int PaperPanel::keyPress(int row, int code) {
    if (!KeyFilter::isDigitBackspaceOrEnter(code)) return 0;
    // Enter walks down the left column, then the right one, then back to the first box.
    if (code == KeyFilter::kEnter) boxes_[(row + 1) % kRows]->setFocus();
    return code;
}

// The session empties the paper's answers and its paperAnswersCleared signal empties the boxes;
// the cursor then goes to the first box.
void PaperPanel::clearAnswers() {
    session_.clearPaperAnswers();
    boxes_[0]->setFocus();
}

// Only the family changes: each label keeps its size and style, and the answer boxes keep their
// own font.
void PaperPanel::setQuestionFont(const QString& family) {
    for (int i = 0; i < kRows; ++i) {
        QFont font = questions_[i]->font();
        font.setFamily(family);
        questions_[i]->setFont(font);
    }
    boxes_[0]->setFocus();
}

// Both the text file and the PDF come from this sheet, built once in the file's words and once in
// the learner's.
PrintableSheet PaperPanel::printableSheet(SheetWords words) const {
    const auto say = [words](const char* source) {
        return sheetWords(words, "mathdrill::PaperPanel", source);
    };
    const TrainingState& state = session_.state();
    const PaperSheet& paper = session_.paper();
    const QString clock = session_.clockText();
    PrintableSheet sheet;
    sheet.title = say(QT_TR_NOOP("Examination Hall"));
    // The date and the clock text fill the two placeholders in one arg call; the clock is as the
    // main window last showed it.
    sheet.details << say(QT_TR_NOOP("Date: %1   Time: %2")).arg(sheetDate(words, QDate::currentDate()), clock)
                  << say(QT_TR_NOOP("Questions: %1   Limit: %2   Level: %3"))
                         .arg(sheetKindName(words, state.questionKind))
                         .arg(state.numberLimit)
                         .arg(state.level == Level::Hard ? say(QT_TR_NOOP("Hard")) : say(QT_TR_NOOP("Easy")));
    // The score line, like the per-row marks below, is added only once the session has marked the
    // paper.
    if (paper.isMarked()) sheet.details << say(QT_TR_NOOP("Score: %1")).arg(session_.score());
    for (int i = 0; i < kRows; ++i) {
        const QString answer = paper.answer(i);
        // An empty box leaves a line to write on when the paper is printed.
        QString line = QStringLiteral("%1.  %2 %3")
                           .arg(i + 1)
                           .arg(paper.question(i), answer.isEmpty() ? QStringLiteral("______") : answer);
        // A marked row says whether it was right, never what the right answer is.
        if (paper.isMarked())
            line += QStringLiteral("   ") +
                    (paper.isRight(i) ? say(QT_TR_NOOP("right")) : say(QT_TR_NOOP("wrong")));
        sheet.lines << line;
    }
    // The twenty lines are laid out in two columns, as on the panel.
    sheet.columns = 2;
    return sheet;
}

// The file name is stamped with the session's clock text, and the folder list starts from the
// folder saveFolder gives.
SaveResult PaperPanel::writePaper() const {
    return savePrintable(saveFolders(saveFolder_()),
                         stampedName(QStringLiteral("EHOMpaper"), session_.clockText()),
                         printableSheet(SheetWords::File), printableSheet(SheetWords::Learner));
}

// The status line under the paper reports the result of the save.
void PaperPanel::savePaper() {
    showSaveStatus(status_, writePaper());
}

}  // namespace mathdrill
