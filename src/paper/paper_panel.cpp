#include "paper/paper_panel.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

#include "app/app.h"
#include "engine/numbers.h"
#include "exercise/foundation_window.h"
#include "records/log_format.h"
#include "records/log_window.h"
#include "records/printable_sheet.h"
#include "records/save_status.h"
#include "ui/controls.h"
#include "ui/key_filter.h"
#include "ui/picture_button.h"

namespace mathdrill {

namespace {

constexpr int kRowsPerColumn = 10;
constexpr int kRowTop = 360;
constexpr int kRowStep = 360;
constexpr int kRowHeight = 315;
constexpr int kLabelLeft[] = {300, 4080};
constexpr int kBoxLeft[] = {2880, 6660};
constexpr int kButtonTop = 4830;
constexpr int kMarkPenalty = 5;

const QString kBoxStyle = QStringLiteral(
    "QLineEdit { background: transparent; border: none; color: #1A1A1A; }"
    "QLineEdit:focus { background: #FFF4CC; border-radius: 3px; }");

struct FontButton {
    const char* name;
    int left;
    const char* family;
    const char* image;  // the normal image; the pressed one comes from the table of button images
};
// Left to right on the panel.
constexpr FontButton kFontButtons[] = {
    {"Picture60", 4500, "MS Sans Serif", "Numberpicfrm/Picture19"},
    {"Picture59", 5340, "Arial", "Numberpicfrm/Picture21"},
    {"Picture58", 6180, "Verdana", "Numberpicfrm/Picture23"},
};

QString kindName(int kind) {
    switch (kind) {
        case 26:
            return QStringLiteral("Addition and subtraction");
        case 27:
            return QStringLiteral("Multiplication and division");
        case 28:
            return QStringLiteral("All four operations");
        case 29:
            return QStringLiteral("All (mixed questions)");
        default:
            return QStringLiteral("Other Questions, kind %1").arg(kind);
    }
}

}  // namespace

PaperPanel::PaperPanel(FoundationWindow& window) : QObject(&window), w_(window) {
    auto* panel = makePanel(&w_, QStringLiteral("Picture42"), QRect(3480, 810, 7815, 5355),
                            QStringLiteral("skin/Picture42"));
    panel->hide();
    const QFont arial = controlFont(QStringLiteral("Arial"), 8.25);
    for (int i = 0; i < kRows; ++i) {
        const int column = i / kRowsPerColumn;
        const int top = kRowTop + kRowStep * (i % kRowsPerColumn);
        makeLabel(panel, arrayName("Label14", i), QRect(kLabelLeft[column], top, 2535, kRowHeight), QString(),
                  arial);
        auto* box =
            makeTextBox(panel, arrayName("Text3", i), QRect(kBoxLeft[column], top, 855, kRowHeight), arial);
        box->setAccessibleName(QStringLiteral("Answer %1").arg(i + 1));
        // The skin draws each box; the box itself only lights up where the cursor is.
        box->setStyleSheet(kBoxStyle);
        KeyFilter::install(box, KeyFilter::Accepts::Digits, [this, i](int code) { return keyPress(i, code); });
    }

    auto* save = makePicture(panel, QStringLiteral("Picture48"), QRect(140, kButtonTop, 1110, 420),
                             QStringLiteral("stapic/Picture40"));
    describe(save, QStringLiteral("Save the paper to print"));
    connect(save, &PictureButton::clicked, this, &PaperPanel::savePaper);
    auto* clear = makePicture(panel, QStringLiteral("Picture49"), QRect(1370, kButtonTop, 1110, 420),
                              QStringLiteral("stapic/Picture42"));
    describe(clear, QStringLiteral("Clear all answers"));
    connect(clear, &PictureButton::clicked, this, &PaperPanel::clearAnswers);
    for (const FontButton& f : kFontButtons) {
        auto* button = makePicture(panel, QLatin1String(f.name), QRect(f.left, kButtonTop, 720, 420),
                                   QLatin1String(f.image));
        describe(button, QStringLiteral("Questions in %1").arg(QLatin1String(f.family)));
        connect(button, &PictureButton::clicked, this,
                [this, family = QString::fromLatin1(f.family)] { setQuestionFont(family); });
    }

    // Where Save tells the learner where the files went: one line under the twenty rows.
    status_ = makeLabel(panel, QStringLiteral("paperSaveStatus"), QRect(300, 4350, 7215, 255), QString(),
                        controlFont(QStringLiteral("Arial"), 8), Qt::AlignLeft | Qt::AlignVCenter);
    status_->setStyleSheet(QStringLiteral("QLabel { color: #1E4E8C; }"));
}

QLabel* PaperPanel::question(int row) const {
    return w_.label(arrayName("Label14", row));
}

QLineEdit* PaperPanel::box(int row) const {
    return w_.control<QLineEdit>(arrayName("Text3", row));
}

void PaperPanel::beginExercise() {
    w_.picture(QStringLiteral("Picture42"))->show();
    for (int i = 0; i < kRows; ++i) box(i)->clear();
    clearSaveStatus(status_);
}

int PaperPanel::keyPress(int row, int code) {
    if (!KeyFilter::isDigitBackspaceOrEnter(code)) return 0;
    // Enter walks down the left column, then the right one, then back to the first box.
    if (code == 13) box((row + 1) % kRows)->setFocus();
    return code;
}

void PaperPanel::clearAnswers() {
    for (int i = 0; i < kRows; ++i) box(i)->clear();
    box(0)->setFocus();
}

void PaperPanel::setQuestionFont(const QString& family) {
    for (int i = 0; i < kRows; ++i) {
        QFont font = question(i)->font();
        font.setFamily(family);
        question(i)->setFont(font);
    }
    box(0)->setFocus();
}

void PaperPanel::markPaper() {
    w_.label(QStringLiteral("Label6"))->setText(QStringLiteral("0"));
    w_.label(QStringLiteral("Label11"))->setText(QStringLiteral("100"));
    for (int i = 0; i < kRows; ++i) {
        auto* star = w_.picture(arrayName("Image13", i));
        star->show();
        const QString line = answerLine(question(i)->text(), box(i)->text());
        w_.completeLog().appendLine(line);
        // The box is logged as typed and compared by its numeric reading.
        const double typed = numericReading(box(i)->text().toStdString());
        const double expected = numericReading(w_.app().answerKey(i)->text().toStdString());
        if (typed != expected) {
            w_.setLabelValue(QStringLiteral("Label11"),
                             w_.labelValue(QStringLiteral("Label11")) - kMarkPenalty);
            w_.setLabelValue(QStringLiteral("Label6"), w_.labelValue(QStringLiteral("Label6")) + 1);
            star->hide();
            w_.errorLog().appendLine(line);
        }
        w_.setLabelValue(QStringLiteral("Label5"), w_.labelValue(QStringLiteral("Label5")) + 1);
    }
    w_.recordExercise();
    w_.picture(QStringLiteral("Picture42"))->hide();
}

PrintableSheet PaperPanel::printableSheet() const {
    const TrainingState& state = w_.state();
    const QString clock = w_.label(QStringLiteral("Label2"))->text();
    PrintableSheet sheet;
    sheet.title = QStringLiteral("Examination Hall");
    sheet.details << QStringLiteral("Date: %1   Time: %2")
                         .arg(QDate::currentDate().toString(QStringLiteral("d MMMM yyyy")), clock)
                  << QStringLiteral("Questions: %1   Limit: %2   Level: %3")
                         .arg(kindName(state.questionKind))
                         .arg(state.numberLimit)
                         .arg(state.level == 2 ? QStringLiteral("Hard") : QStringLiteral("Easy"));
    for (int i = 0; i < kRows; ++i) {
        const QString answer = box(i)->text();
        // An empty box leaves a line to write on when the paper is printed.
        sheet.lines << QStringLiteral("%1.  %2 %3")
                           .arg(i + 1)
                           .arg(question(i)->text(), answer.isEmpty() ? QStringLiteral("______") : answer);
    }
    sheet.columns = 2;
    return sheet;
}

void PaperPanel::savePaper() {
    const QString clock = w_.label(QStringLiteral("Label2"))->text();
    const SaveResult result =
        savePrintable(w_.app(), stampedName(QStringLiteral("EHOMpaper"), clock), printableSheet());
    showSaveStatus(status_, result);
}

}  // namespace mathdrill
