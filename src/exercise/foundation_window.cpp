// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/foundation_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <utility>

#include "exercise/answer_hint.h"
#include "exercise/exercise_announcements.h"
#include "exercise/exercise_lifecycle.h"
#include "exercise/kind_chooser.h"
#include "exercise/question_cycle.h"
#include "exercise/settings_panel.h"
#include "model/countdown.h"
#include "model/training_session.h"
#include "paper/paper_panel.h"
#include "puzzles/puzzle_panel.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/question_reader.h"
#include "ui/translations.h"
#include "ui/view_size_menu.h"

namespace mathdrill {

namespace {

const QString kSoundOn = QStringLiteral("sound/on");
const QString kSoundOff = QStringLiteral("sound/off");
const QString kReadAloudOn = QStringLiteral("speech/on");
const QString kReadAloudOff = QStringLiteral("speech/off");
constexpr int kClockIntervalMs = 60;
constexpr int kGalleryIntervalMs = 50;
constexpr int kPuzzleStageIntervalMs = 200;

QString titleOfMode(Mode mode) {
    switch (mode) {
        case Mode::Examination:
            return FoundationWindow::tr("mathdrill - Examination Hall");
        case Mode::Difficulty:
            return FoundationWindow::tr("mathdrill - Difficulty Practising");
        default:
            return FoundationWindow::tr("mathdrill - Foundation Practising");
    }
}

}  // namespace

FoundationWindow::FoundationWindow(TrainingSession& session, const GameClock& clock,
                                   std::function<QString()> saveFolder)
    : FormWindow(QStringLiteral("foundation"), kSizeTwips, QStringLiteral("skin/foundation")),
      session_(session),
      clock_(clock),
      saveFolder_(std::move(saveFolder)) {
    setDraggable(true);
    for (int i = 0; i < 4; ++i) {
        timers_[i] = new QTimer(this);
        timers_[i]->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
    }
    // Later parts stand above earlier ones: the panels of the centre over the settings.
    settings_ = new SettingsPanel(*this);
    questions_ = new QuestionCycle(*this);
    paper_ = new PaperPanel(this, session_, saveFolder_);
    puzzles_ = new PuzzlePanel(this, session_, timer(Timer::PuzzleStages), saveFolder_);
    lifecycle_ = new ExerciseLifecycle(*this);
    chooser_ = new KindChooser(*this);
    answerHint_ = new AnswerHint(*this);
    announcements_ = new ExerciseAnnouncements(*this);
    settings_->raiseCustomPanel();
    examinationOverlay_ = makePanel(this, QStringLiteral("Picture43"), QRect(0, 0, 3495, 870),
                                    QStringLiteral("skin/Picture43"));
    examinationOverlay_->hide();
    puzzlesOverlay_ = makePanel(this, QStringLiteral("Picture50"), QRect(0, 0, 3495, 2055),
                                QStringLiteral("skin/Picture50"));
    puzzlesOverlay_->hide();
    // The mute button sits in the free corner right of the title, above the end of the star strip.
    mute_ = makePicture(this, QStringLiteral("muteButton"), QRect(8280, 75, 330, 330), kSoundOn);
    mute_->setHandCursor();
    connect(mute_, &PictureButton::clicked, this, &FoundationWindow::muteToggled);
    // The view-size button stands left of the mute button, in the same free strip.
    makeViewSizeButton(this, QRect(7890, 75, 330, 330));
    followLanguage(mute_, [this] { showMuted(mute_->image() == kSoundOff); });
    // The window's title names the mode it was loaded for, in the learner's language.
    followLanguage(this, [this] { setWindowTitle(titleOfMode(session_.mode())); });
    // The read-aloud button stands left of the view-size button, in the same free strip: a check box, off
    // until the learner turns it on, with a key of its own.
    readAloud_ =
        makePicture(this, QStringLiteral("readAloudButton"), QRect(7500, 75, 330, 330), kReadAloudOff);
    readAloud_->setHandCursor();
    readAloud_->setBehaviour(PictureButton::Behaviour::Toggle);
    readAloud_->setKeyboardFocusable(true);
    readAloud_->setKeyboardShortcut(QKeySequence(Qt::Key_F4));
    connect(readAloud_, &PictureButton::clicked, this, &FoundationWindow::readAloudToggled);
    followLanguage(readAloud_, [this] { showReadAloud(readAloud_->isChecked(), readAloudProblem_); });

    // Other Questions and All of the settings open the kind chooser and mix every kind.
    connect(settings_, &SettingsPanel::otherQuestionsClicked, chooser_, &KindChooser::open);
    connect(settings_, &SettingsPanel::allClicked, chooser_, &KindChooser::chooseAll);

    connect(timer(Timer::Clock), &QTimer::timeout, lifecycle_, &ExerciseLifecycle::clockTick);
    connect(timer(Timer::Gallery), &QTimer::timeout, chooser_, &KindChooser::galleryTick);
    connect(timer(Timer::Countdown), &QTimer::timeout, lifecycle_, &ExerciseLifecycle::countdownTick);
    connect(this, &FormWindow::backgroundClicked, lifecycle_, &ExerciseLifecycle::closeResults);
    setCloseHandler([this] { emit menuRequested(); });
    // Until an exercise gives it to an answer box, the window keeps the keyboard focus: its activation
    // would give it to the first control that takes Tab, the view-size button.
    setFocus(Qt::OtherFocusReason);
    load();
}

bool FoundationWindow::focusNextPrevChild(bool next) {
    QWidget* from = focusWidget();
    // A panel hid with the focus in one of its boxes (Stop, the countdown's end, the marking), or the box
    // was locked: nothing else takes the focus, and the keys go to the window (F5 starts the next exercise).
    if (from && from != this && (!from->isVisibleTo(this) || !from->isEnabled())) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    // From an answer box, Tab goes on to the next box and past the last one to the buttons, each showing
    // its ring; Backtab comes back. Nothing typed is lost on the way.
    return FormWindow::focusNextPrevChild(next);
}

void FoundationWindow::keyPressEvent(QKeyEvent* event) {
    // Keys the focused box did not take come here; a function key clicks its button, as a click would
    // (nothing while the button is hidden or locked). Esc never ends a running exercise: a stray key
    // would throw the answers away; Stop comes first.
    if (event->key() == Qt::Key_Escape && session_.isRunning()) {
        event->accept();
        return;
    }
    FormWindow::keyPressEvent(event);
}

FoundationWindow::~FoundationWindow() {
    for (QTimer* t : timers_) t->stop();
}

void FoundationWindow::load() {
    centreOnScreen();
    // The panels sit at their working places from the start and stay hidden; the session starts afresh
    // with the window.
    timer(Timer::Clock)->setInterval(kClockIntervalMs);
    timer(Timer::Clock)->start();
    timer(Timer::Gallery)->setInterval(kGalleryIntervalMs);
    timer(Timer::Gallery)->start();
    timer(Timer::Countdown)->stop();
    timer(Timer::Countdown)->setInterval(Countdown::tickIntervalMs(session_.durationMinutes()));
    timer(Timer::PuzzleStages)->setInterval(kPuzzleStageIntervalMs);
    timer(Timer::PuzzleStages)->stop();
}

TrainingState& FoundationWindow::state() {
    return session_.state();
}

Mode FoundationWindow::currentMode() const {
    return session_.mode();
}

void FoundationWindow::setOverlayVisible(Mode mode) {
    if (mode == Mode::Examination) examinationOverlay_->show();
    if (mode == Mode::Difficulty) puzzlesOverlay_->show();
}

void FoundationWindow::showRecordWindowClosed(RecordWindow which) {
    settings_->showRecordWindowClosed(which);
}

void FoundationWindow::showMuted(bool muted) {
    mute_->setImage(muted ? kSoundOff : kSoundOn);
    describe(mute_, muted ? tr("Sound off") : tr("Sound on"));
}

void FoundationWindow::showReadAloud(bool on, SpeechProblem problem) {
    readAloud_->setImage(on ? kReadAloudOn : kReadAloudOff);
    readAloud_->setChecked(on);
    readAloudProblem_ = problem;
    readAloud_->setAccessibleName(tr("Read aloud"));
    // While it cannot be heard the button stays a check box the learner can turn off and on again (the
    // speech engine is tried again then), and says why instead of what it does.
    const QString description = problem == SpeechProblem::None ? tr("Read each question aloud")
                                                               : QuestionReader::problemText(problem);
    readAloud_->setToolTip(description);
    readAloud_->setAccessibleDescription(description);
}

}  // namespace mathdrill
