// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/question_cycle.h"

#include <QLabel>
#include <QLineEdit>

#include "exercise/foundation_window.h"
#include "model/training_session.h"
#include "ui/controls.h"
#include "ui/glyph_row.h"
#include "ui/key_filter.h"
#include "ui/picture_button.h"
#include "ui/spoken_words.h"
#include "ui/spoken_values.h"
#include "ui/translations.h"

namespace mathdrill {

namespace {

const QString kWaitingFace = QStringLiteral("facepicFrm/Picture1");
const QString kRightFace = QStringLiteral("facepicFrm/Picture2");
const QString kWrongFace = QStringLiteral("facepicFrm/Picture3");

// Both rows draw with the same image prefix; the small one takes chained, All and bracketed
// questions, the large one plain drills.
constexpr GlyphRow::Shape kSmallRow{"Picture54", 22, 330, 120, 7080, 960, "Numberpicfrm/Picture", 18, false};
constexpr GlyphRow::Shape kLargeRow{"Picture61", 12, 600, -240, -1, 870, "Numberpicfrm/Picture", 40, true};
}  // namespace

QuestionCycle::QuestionCycle(FoundationWindow& window) : QObject(&window), w_(window) {
    panel_ = makePanel(&w_, QStringLiteral("Picture19"), QRect(3780, 1220, 7200, 2340),
                       QStringLiteral("skin/Picture19"));
    panel_->hide();
    // The face is a plain picture, not a button, and starts waiting.
    face_ = makePicture(panel_, QStringLiteral("Picture24"), QRect(240, 120, 720, 720), kWaitingFace, false);
    face_->setBehaviour(PictureButton::Behaviour::Picture);
    answer_ = makeTextBox(panel_, QStringLiteral("Text1"), QRect(2700, 1650, 1800, 495),
                          controlFont(QStringLiteral("Times New Roman"), 15.75, true));
    answer_->setStyleSheet(
        QStringLiteral("QLineEdit { background: black; color: white; border: none; border-radius: 4px; }"));
    followLanguage(answer_, [this] { answer_->setAccessibleName(tr("Your answer")); });
    // Every key typed in the box goes through keyPress, which may swallow it or confirm the
    // answer.
    KeyFilter::install(answer_, KeyFilter::Accepts::Digits, [this](int code) { return keyPress(code); });
    auto* ok = makeButton(panel_, QStringLiteral("Picture20"), QRect(4620, 1650, 900, 495),
                          QStringLiteral("stapic/Picture21"), QStringLiteral("stapic/Picture22"));
    describe(ok, QStringLiteral("OK"));
    // OK confirms without faces, so a click leaves the face waiting; only Enter shows right or
    // wrong.
    connect(ok, &PictureButton::clicked, this, [this] { confirmAnswer(false); });
    question_ = makeLabel(panel_, QStringLiteral("Label8"), QRect(240, 1650, 2400, 300), QString(),
                          controlFont(QStringLiteral("Arial"), 9));
    question_->hide();
    keepFromScreenReaders(question_);
    // Parented to the window, not the panel, so it stays hidden whether the panel shows or not.
    expectedAnswer_ = makeLabel(&w_, QStringLiteral("Label12"), QRect(0, 0, 1200, 240), QString(),
                                controlFont(QStringLiteral("Arial"), 9));
    expectedAnswer_->hide();
    // The expected answer is the game's, never the learner's to hear.
    keepFromScreenReaders(expectedAnswer_);
    large_ = std::make_unique<GlyphRow>(panel_, kLargeRow);
    small_ = std::make_unique<GlyphRow>(panel_, kSmallRow);

    TrainingSession& session = w_.session();
    connect(&session, &TrainingSession::questionChanged, this, &QuestionCycle::showQuestion);
    // The face changes only while faces_ is set, that is, during a confirmAnswer from Enter; any
    // other judgement leaves it alone.
    connect(&session, &TrainingSession::answerJudged, this, [this](bool right) {
        if (faces_) face_->setImage(right ? kRightFace : kWrongFace);
    });
    connect(&session, &TrainingSession::answerBoxLocked, this, [this] {
        // Kind 2's generator hides the question and locks the answer box, whoever runs it.
        question_->hide();
        answer_->setEnabled(false);
    });
    // The words of the question follow the language.
    followLanguage(answer_, [this] { describeQuestion(); });
}

QuestionCycle::~QuestionCycle() = default;

void QuestionCycle::showPanel() {
    panel_->show();
}

void QuestionCycle::hidePanel() {
    panel_->hide();
    // With no question up, describeQuestion empties the box's description and the row's spoken
    // text.
    questionUp_ = false;
    describeQuestion();
}

void QuestionCycle::describeQuestion() {
    spokenQuestion_ = questionUp_ ? questionInWords(shownQuestion_) : QString();
    answer_->setAccessibleDescription(spokenQuestion_);
    if (shownRow_) shownRow_->setSpokenText(spokenQuestion_);
}

void QuestionCycle::showQuestion() {
    const TrainingSession& session = w_.session();
    // A question is up only in Foundation mode with an askable kind; otherwise shownQuestion_
    // keeps the old text and the tiles redraw it, while the expected answer and the face still
    // refresh.
    questionUp_ = session.mode() == Mode::Foundation && isAskable(session.state().questionKind);
    if (questionUp_) {
        shownQuestion_ = session.question();
        question_->setText(shownQuestion_);
        question_->hide();
        answer_->setEnabled(true);
        answer_->setFocus();
    }
    showQuestionTiles(shownQuestion_);
    expectedAnswer_->setText(session.expectedAnswer());
    face_->setImage(kWaitingFace);
    describeQuestion();
    // Only a question that is up is handed to the voice.
    if (questionUp_) emit questionSpoken(spokenQuestion_);
}

void QuestionCycle::showQuestionTiles(const QString& text) {
    // Both rows are cleared each time, so at most one shows tiles.
    large_->clear();
    small_->clear();
    shownRow_ = nullptr;
    const QuestionKind kind = w_.state().questionKind;
    if (isChained(kind) || kind == QuestionKind::All) {
        questionLength_ = static_cast<int>(text.size());
        shownRow_ = small_.get();
    } else if (isDrill(kind)) {
        questionLength_ = static_cast<int>(text.size());
        // A missed chained question asked again while a drill is chosen: the large row has no parentheses.
        const bool brackets = w_.session().hasQuestionSource() && text.contains(QLatin1Char('('));
        shownRow_ = brackets ? small_.get() : large_.get();
    }
    // For a kind that is neither chained, All nor a drill, nothing is drawn and questionLength_
    // keeps its old value.
    if (shownRow_) shownRow_->draw(text);
}

int QuestionCycle::keyPress(int code) {
    // Any key other than a digit, Backspace or Enter goes back as 0.
    if (!KeyFilter::isDigitBackspaceOrEnter(code)) code = 0;
    if (code == KeyFilter::kEnter) confirmAnswer(true);
    return code;
}

void QuestionCycle::confirmAnswer(bool faces) {
    // The text is read before the box is cleared below.
    const QString answer = answer_->text();
    faces_ = faces;
    // The box is emptied before the next question arrives, as the learner expects.
    if (!w_.session().isRunning() || w_.session().mode() != Mode::Foundation) return;
    answer_->clear();
    answer_->setFocus();
    w_.session().answerQuestion(answer);
    // Reset after the session has judged, so later judgements do not change the face.
    faces_ = false;
}

}  // namespace mathdrill
