#include "exercise/question_cycle.h"

#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

#include "app/app.h"
#include "engine/chained_kinds.h"
#include "engine/drills.h"
#include "engine/numbers.h"
#include "exercise/exercise_lifecycle.h"
#include "exercise/foundation_window.h"
#include "records/log_format.h"
#include "records/log_window.h"
#include "ui/controls.h"
#include "ui/glyph_row.h"
#include "ui/key_filter.h"
#include "ui/picture_button.h"

namespace mathdrill {

namespace {

const QString kWaitingFace = QStringLiteral("facepicFrm/Picture1");
const QString kRightFace = QStringLiteral("facepicFrm/Picture2");
const QString kWrongFace = QStringLiteral("facepicFrm/Picture3");

constexpr GlyphRow::Shape kSmallRow{"Picture54", 22, 330, 120, 7080, 960, "Numberpicfrm/Picture", 18, false};
constexpr GlyphRow::Shape kLargeRow{"Picture61", 12, 600, -240, -1, 870, "Numberpicfrm/Picture", 40, true};

constexpr int kPaperRows = 20;

}  // namespace

QuestionCycle::QuestionCycle(FoundationWindow& window) : QObject(&window), w_(window) {
    auto* panel = makePanel(&w_, QStringLiteral("Picture19"), QRect(3780, 1220, 7200, 2340), QStringLiteral("skin/Picture19"));
    panel->hide();
    makePicture(panel, QStringLiteral("Picture24"), QRect(240, 120, 720, 720), kWaitingFace, false);
    auto* answer = makeTextBox(panel, QStringLiteral("Text1"), QRect(2700, 1650, 1800, 495),
                               controlFont(QStringLiteral("Times New Roman"), 15.75, true));
    answer->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; border: none; border-radius: 4px; }"));
    answer->setAccessibleName(QStringLiteral("Your answer"));
    KeyFilter::install(answer, KeyFilter::Accepts::Digits, [this](int code) { return keyPress(code); });
    auto* ok = makePicture(panel, QStringLiteral("Picture20"), QRect(4620, 1650, 900, 495), QStringLiteral("stapic/Picture21"));
    describe(ok, QStringLiteral("OK"));
    connect(ok, &PictureButton::clicked, this, [this] {
        checkAnswer(false);
        updateStars();
    });
    makeLabel(panel, QStringLiteral("Label8"), QRect(240, 1650, 2400, 300), QString(), controlFont(QStringLiteral("Arial"), 9))->hide();
    makeLabel(&w_, QStringLiteral("Label12"), QRect(0, 0, 1200, 240), QString(), controlFont(QStringLiteral("Arial"), 9))->hide();
    large_ = std::make_unique<GlyphRow>(panel, kLargeRow);
    small_ = std::make_unique<GlyphRow>(panel, kSmallRow);
}

QuestionCycle::~QuestionCycle() = default;

void QuestionCycle::Que4() {
    const int kind = w_.state().questionKind;
    if (kind >= 1 && kind <= 29) present(kind);
    Tuxyvrhr();
    w_.label(QStringLiteral("Label12"))->setText(QString::fromStdString(numberText(w_.app().store().read(8))));
    w_.picture(QStringLiteral("Picture24"))->setImage(kWaitingFace);
}

void QuestionCycle::generateChained(int kind) {
    if (kind == 2) {
        // Kind 2's generator hides the question and locks the answer box, whoever calls it.
        w_.label(QStringLiteral("Label8"))->hide();
        w_.control<QLineEdit>(QStringLiteral("Text1"))->setEnabled(false);
    }
    QuestionContext ctx = w_.questionContext();
    w_.app().kinds().generate(kind, ctx);
}

QString QuestionCycle::chainedText(int kind) const {
    return QString::fromStdString(ChainedKinds::questionText(kind, w_.app().store()));
}

void QuestionCycle::present(int kind) {
    const std::int32_t mode = w_.currentMode();
    auto* question = w_.label(QStringLiteral("Label8"));
    auto* answer = w_.control<QLineEdit>(QStringLiteral("Text1"));
    if (mode == kFoundationPractising) {
        question->hide();
        answer->setEnabled(false);
        if (kind >= 26 && kind <= 28) {
            QuestionContext ctx = w_.questionContext();
            question->setText(QString::fromStdString(buildDrill(kind, false, ctx)));
        } else if (kind == 29) {
            // HEXN29: a kind drawn afresh for every question, presented as that kind.
            w_.state().mixedKind = drawMixedKind(w_.app().rng());
            present(w_.state().mixedKind);
        } else {
            generateChained(kind);
            question->setText(chainedText(kind));
        }
        question->hide();
        answer->setEnabled(true);
        answer->setFocus();
    } else if (mode == kExaminationHall) {
        for (int i = 0; i < kPaperRows; ++i) {
            QString text;
            if (kind >= 26 && kind <= 28) {
                QuestionContext ctx = w_.questionContext();
                text = QString::fromStdString(buildDrill(kind, true, ctx));
            } else {
                int rowKind = kind;
                if (kind == 29) rowKind = w_.state().mixedKind = drawMixedKind(w_.app().rng());
                generateChained(rowKind);
                text = chainedText(rowKind);
            }
            w_.label(arrayName("Label14", i))->setText(text);
            w_.app().answerKey(i)->setText(QString::fromStdString(numberText(w_.app().store().read(8))));
        }
        if (auto* first = w_.control<QLineEdit>(arrayName("Text3", 0))) first->setFocus();
    }
}

void QuestionCycle::Tuxyvrhr() {
    large_->clear();
    small_->clear();
    const int kind = w_.state().questionKind;
    const QString text = w_.label(QStringLiteral("Label8"))->text();
    if ((kind >= 1 && kind <= 25) || kind == 29) {
        w_.state().questionLength = static_cast<std::int32_t>(text.size());
        small_->draw(text);
    } else if (kind >= 26 && kind <= 28) {
        w_.state().questionLength = static_cast<std::int32_t>(text.size());
        large_->draw(text);
    }
}

int QuestionCycle::keyPress(int code) {
    if (!KeyFilter::isDigitBackspaceOrEnter(code)) code = 0;
    if (code == 13) checkAnswer(true);
    updateStars();
    return code;
}

void QuestionCycle::checkAnswer(bool faces) {
    auto* answerBox = w_.control<QLineEdit>(QStringLiteral("Text1"));
    const QString answer = answerBox->text();
    const QString question = w_.label(QStringLiteral("Label8"))->text();
    // A step that fails skips the steps after it; the caller still updates the stars.
    try {
        w_.completeLog().appendLine(answerLine(question, answer));
        w_.setLabelValue(QStringLiteral("Label5"), w_.labelValue(QStringLiteral("Label5")) + 1);
        const bool right = w_.labelValue(QStringLiteral("Label12")) == numericReading(answer.toStdString());
        if (right) {
            if (faces) w_.picture(QStringLiteral("Picture24"))->setImage(kRightFace);
            w_.setLabelValue(QStringLiteral("Label11"), w_.labelValue(QStringLiteral("Label11")) + 2);
        } else {
            w_.setLabelValue(QStringLiteral("Label6"), w_.labelValue(QStringLiteral("Label6")) + 1);
            if (faces) w_.picture(QStringLiteral("Picture24"))->setImage(kWrongFace);
            w_.errorLog().appendLine(answerLine(question, answer));
            w_.setLabelValue(QStringLiteral("Label11"), w_.labelValue(QStringLiteral("Label11")) - 2);
        }
        answerBox->clear();
        answerBox->setFocus();
        Que4();
    } catch (const std::invalid_argument& refusal) {
        // The next question was refused: the steps after it are skipped, and the learner is told.
        w_.lifecycle().reportProblem(
            QStringLiteral("No new question can be made (%1).").arg(QString::fromUtf8(refusal.what())));
    }
}

void QuestionCycle::updateStars() {
    if (w_.currentMode() != kFoundationPractising) return;
    const double score = w_.labelValue(QStringLiteral("Label11"));
    if (score > 0 && score < 2000) w_.picture(arrayName("Image13", static_cast<int>(score / 100)))->show();
}

}  // namespace mathdrill
