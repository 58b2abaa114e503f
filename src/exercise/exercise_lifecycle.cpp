// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/exercise_lifecycle.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/numbers.h"
#include "exercise/foundation_window.h"
#include "exercise/kind_chooser.h"
#include "exercise/question_cycle.h"
#include "exercise/results_card.h"
#include "exercise/settings_panel.h"
#include "model/countdown.h"
#include "model/game_clock.h"
#include "model/training_session.h"
#include "paper/paper_panel.h"
#include "puzzles/puzzle_panel.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/spoken_values.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

const QString kLit = QStringLiteral("stapic/Picture25");
const QString kDark = QStringLiteral("stapic/Picture26");
// The countdown bar: its picture is drawn at its full width and cut by the bar's width, which starts at
// 135 twips and grows by 3 a tick to 1920 at the countdown's last tick.
constexpr int kBarImageWidth = 1935;
constexpr double kBarStartTwips = 135;
constexpr double kBarStepTwips = 3;

QString numberTextOf(int value) {
    return QString::fromStdString(numberText(value));
}

// The exercise number stands in the same column as the two counts above it, right edge and all; a
// number too wide for it widens it to the left, away from the record button on its right.
constexpr QRect kExerciseNumberPlace{2280, 4690, 795, 225};

// The captions a screen reader reads with the values; the results card reads the same.
constexpr char kCaptions[] = "mathdrill::SpokenValues";
constexpr const char* kAnsweredCaption = QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Questions answered");
constexpr const char* kWrongCaption = QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Wrong");
constexpr const char* kScoreCaption = QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Score");
constexpr const char* kStartTimeCaption = QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Start time");
constexpr const char* kEndTimeCaption = QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "End time");

}  // namespace

ExerciseLifecycle::ExerciseLifecycle(FoundationWindow& window) : QObject(&window), w_(window) {
    // Counters, times and the score: centred Verdana 9 pt on a transparent background.
    const QFont verdana = controlFont(QStringLiteral("Verdana"), 9);
    const QString zero = QStringLiteral("0");
    const QString noTime = QStringLiteral("00:00:00");
    answered_ = makeLabel(&w_, QStringLiteral("Label5"), {2280, 3980, 795, 225}, zero, verdana);
    wrong_ = makeLabel(&w_, QStringLiteral("Label6"), {2280, 4340, 795, 225}, zero, verdana);
    exerciseNumber_ = makeLabel(&w_, QStringLiteral("Label7"), kExerciseNumberPlace, zero, verdana);
    score_ = makeLabel(&w_, QStringLiteral("Label11"), {8840, 480, 735, 240}, zero, verdana);
    clock_ = makeLabel(&w_, QStringLiteral("Label2"), {4370, 6720, 1575, 240}, noTime, verdana);
    startTime_ = makeLabel(&w_, QStringLiteral("Label3"), {6960, 6720, 1575, 240}, noTime, verdana);
    endTime_ = makeLabel(&w_, QStringLiteral("Label4"), {9600, 6720, 1575, 240}, noTime, verdana);
    // A screen reader reads each value with the caption the artwork draws beside it.
    nameWithCaption(answered_, kCaptions, kAnsweredCaption);
    nameWithCaption(wrong_, kCaptions, kWrongCaption);
    nameWithCaption(exerciseNumber_, kCaptions,
                    QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Exercise number"));
    nameWithCaption(score_, kCaptions, kScoreCaption);
    nameWithCaption(clock_, kCaptions, QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Clock"));
    nameWithCaption(startTime_, kCaptions, kStartTimeCaption);
    nameWithCaption(endTime_, kCaptions, kEndTimeCaption);
    for (int i = 0; i < TrainingSession::kStars; ++i) {
        stars_[i] = makePicture(&w_, arrayName("Image13", i), QRect(3720 + 234 * i, 480, 165, 180),
                                QStringLiteral("skin/Image13"), false);
        stars_[i]->setBehaviour(PictureButton::Behaviour::Picture);
        stars_[i]->hide();
    }

    const QRect buttonPlace(480, 0, 2670, 300);
    start_ = makeButton(&w_, QStringLiteral("Picture9"), buttonPlace.translated(0, 5480),
                        QStringLiteral("stapic/Picture11"), QStringLiteral("stapic/Picture12"));
    describeTranslated(start_, "mathdrill::ExerciseLifecycle",
                       QT_TRANSLATE_NOOP("mathdrill::ExerciseLifecycle", "Start"));
    stop_ = makeButton(&w_, QStringLiteral("Picture10"), buttonPlace.translated(0, 5820),
                       QStringLiteral("stapic/Picture13"), QStringLiteral("stapic/Picture14"));
    describeTranslated(stop_, "mathdrill::ExerciseLifecycle",
                       QT_TRANSLATE_NOOP("mathdrill::ExerciseLifecycle", "Stop"));
    auto* menu = makeButton(&w_, QStringLiteral("Picture11"), buttonPlace.translated(0, 6160),
                            QStringLiteral("stapic/Picture15"), QStringLiteral("stapic/Picture16"));
    describeTranslated(menu, "mathdrill::ExerciseLifecycle",
                       QT_TRANSLATE_NOOP("mathdrill::ExerciseLifecycle", "Back to the menu"));
    // Function keys, which no answer box takes, for a learner who cannot use a mouse well.
    start_->setKeyboardShortcut(QKeySequence(Qt::Key_F5));
    stop_->setKeyboardShortcut(QKeySequence(Qt::Key_F6));
    // Esc goes back to the menu; the window ignores it while an exercise runs.
    menu->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    stop_->setEnabled(false);
    connect(start_, &PictureButton::clicked, this, &ExerciseLifecycle::startExercise);
    connect(stop_, &PictureButton::clicked, this, &ExerciseLifecycle::stopExercise);
    connect(menu, &PictureButton::clicked, &w_, &FoundationWindow::menuRequested);

    runningLight_ = makePicture(&w_, QStringLiteral("Picture17"), QRect(10260, 470, 255, 255), kDark, false);
    idleLight_ = makePicture(&w_, QStringLiteral("Picture18"), QRect(10880, 470, 255, 255), kLit, false);
    runningLight_->setBehaviour(PictureButton::Behaviour::Picture);
    idleLight_->setBehaviour(PictureButton::Behaviour::Picture);
    followLanguage(runningLight_, [this] {
        runningLight_->setToolTip(tr("An exercise is running"));
        idleLight_->setToolTip(tr("Ready"));
        nameLights();
    });

    countdownBar_ = makePicture(&w_, QStringLiteral("Picture46"),
                                QRect(9315, 6225, static_cast<int>(kBarStartTwips), 270),
                                QStringLiteral("skin/Picture46"), false);
    countdownBar_->setImageSize(twipsSize(kBarImageWidth, 270));
    countdownBar_->setBehaviour(PictureButton::Behaviour::Picture);
    countdownBar_->hide();
    showCountdown();

    results_ = new ResultsCard(w_);
    fitExerciseNumber();

    // One line on the board, under the results card, for an exercise the settings could not start.
    message_ = makeLabel(&w_, QStringLiteral("exerciseMessage"), QRect(3780, 4560, 7200, 480), QString(),
                         controlFont(QStringLiteral("Verdana"), 9, true));
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("QLabel { color: #B8433C; background: transparent; }"));
    message_->hide();

    // The parts laid out in pixels follow a new view scale.
    connect(&ViewScale::instance(), &ViewScale::changed, this, [this] {
        countdownBar_->setImageSize(twipsSize(kBarImageWidth, 270));
        showCountdown();
        fitExerciseNumber();
    });

    TrainingSession& session = w_.session();
    connect(&session, &TrainingSession::countsChanged, this, &ExerciseLifecycle::showCounts);
    connect(&session, &TrainingSession::starsChanged, this, &ExerciseLifecycle::showStars);
    connect(&session, &TrainingSession::exerciseNumberChanged, this, [this](int number) {
        exerciseNumber_->setText(numberTextOf(number));
        fitExerciseNumber();
    });
    connect(&session, &TrainingSession::clockChanged, this,
            [this](const QString& text) { clock_->setText(text); });
    connect(&session, &TrainingSession::exerciseStarted, this, &ExerciseLifecycle::showExerciseStarted);
    connect(&session, &TrainingSession::exerciseStopped, this, &ExerciseLifecycle::showExerciseStopped);
    connect(&session, &TrainingSession::puzzlesReady, this, [this] {
        // The puzzles keep Stop locked until they are laid out.
        if (w_.session().isRunning()) stop_->setEnabled(true);
    });
    connect(&session, &TrainingSession::exerciseAbandoned, this, &ExerciseLifecycle::showExerciseAbandoned);
    connect(&session, &TrainingSession::questionRefused, this, &ExerciseLifecycle::reportProblem);
    showCounts();
    showStars();
}

void ExerciseLifecycle::fitExerciseNumber() {
    const QRect place = twipsRect(kExerciseNumberPlace.x(), kExerciseNumberPlace.y(),
                                  kExerciseNumberPlace.width(), kExerciseNumberPlace.height());
    const int needed = QFontMetrics(exerciseNumber_->font()).horizontalAdvance(exerciseNumber_->text()) + 4;
    const int width = std::max(place.width(), needed);
    exerciseNumber_->setGeometry(place.right() + 1 - width, place.top(), width, place.height());
}

void ExerciseLifecycle::reportProblem(const QString& text) {
    message_->setText(text);
    message_->show();
    message_->raise();
}

void ExerciseLifecycle::showExerciseAbandoned(const QString& why) {
    // Everything Start set going stops; nothing is marked, recorded or numbered.
    w_.timer(FoundationWindow::Timer::Countdown)->stop();
    w_.timer(FoundationWindow::Timer::PuzzleStages)->stop();
    countdownBar_->hide();
    setLights(false);
    w_.questions().hidePanel();
    w_.paper().hidePanel();
    w_.puzzles().hidePanel();
    keepFocusWithTheWindow();
    start_->setEnabled(true);
    stop_->setEnabled(false);
    w_.settings().setLocked(false);
    reportProblem(why);
}

double ExerciseLifecycle::countdownBarTwips() const {
    return kBarStartTwips + kBarStepTwips * w_.session().countdown().ticks();
}

void ExerciseLifecycle::showCountdown() {
    // The exact width is the countdown's; the screen shows it to the nearest pixel.
    countdownBar_->resize(px(countdownBarTwips()), countdownBar_->height());
    const int ticksLeft = std::max(0, Countdown::kTicks + 1 - w_.session().countdown().ticks());
    const int secondsLeft = ticksLeft * Countdown::tickIntervalMs(w_.session().durationMinutes()) / 1000;
    countdownBar_->setAccessibleName(
        tr("Time left: %1:%2").arg(secondsLeft / 60).arg(secondsLeft % 60, 2, 10, QLatin1Char('0')));
}

void ExerciseLifecycle::keepFocusWithTheWindow() {
    // The answer boxes are hidden now: none keeps the focus, so nothing typed or composed goes to them,
    // and no button placed around the game takes it either (Enter or Space would press it), now or when
    // the window is next activated. The window holds it; its keys still work.
    QWidget* focused = w_.focusWidget();
    if (!focused || !focused->isVisibleTo(&w_)) w_.setFocus(Qt::OtherFocusReason);
}

void ExerciseLifecycle::setLights(bool running) {
    runningLight_->setImage(running ? kLit : kDark);
    idleLight_->setImage(running ? kDark : kLit);
    nameLights();
}

void ExerciseLifecycle::nameLights() {
    // Only the lit light says what it means; the dark one says it is off.
    for (PictureButton* light : {runningLight_, idleLight_})
        light->setAccessibleName(light->image() == kLit ? light->toolTip()
                                                        : tr("%1: off").arg(light->toolTip()));
}

void ExerciseLifecycle::showCounts() {
    const TrainingSession& session = w_.session();
    answered_->setText(numberTextOf(session.answered()));
    wrong_->setText(numberTextOf(session.wrong()));
    score_->setText(numberTextOf(session.score()));
}

void ExerciseLifecycle::showStars() {
    int lit = 0;
    for (int i = 0; i < TrainingSession::kStars; ++i) lit += w_.session().starLit(i) ? 1 : 0;
    // Each lit star tells how many are lit; the others are hidden.
    for (int i = 0; i < TrainingSession::kStars; ++i) {
        stars_[i]->setVisible(w_.session().starLit(i));
        stars_[i]->setAccessibleName(tr("Stars: %1").arg(lit));
    }
}

void ExerciseLifecycle::startExercise() {
    message_->hide();
    // The gallery shares the operand store with the questions: it stops before the first one is made.
    w_.timer(FoundationWindow::Timer::Gallery)->stop();
    try {
        w_.session().startExercise(w_.clock().timeText());
    } catch (const QuestionRefused&) {
        // The session has said why; the exercise does not start.
    }
}

void ExerciseLifecycle::showExerciseStarted() {
    const TrainingSession& session = w_.session();
    showCountdown();
    countdownBar_->show();
    w_.timer(FoundationWindow::Timer::Countdown)->start();
    results_->close();
    setLights(true);
    startTime_->setText(session.startTime());
    if (session.mode() == Mode::Foundation) w_.questions().showPanel();
    start_->setEnabled(false);
    // The puzzles keep Stop disabled until they are laid out: a Stop before the first stage would mark
    // the last exercise's puzzles.
    stop_->setEnabled(session.mode() != Mode::Difficulty);
    w_.settings().setLocked(true);
    w_.chooser().hidePanel();
}

void ExerciseLifecycle::stopExercise() {
    w_.timer(FoundationWindow::Timer::Countdown)->stop();
    w_.session().stopExercise(w_.clock().timeText());
}

void ExerciseLifecycle::showExerciseStopped() {
    const TrainingSession& session = w_.session();
    w_.timer(FoundationWindow::Timer::Countdown)->stop();
    setLights(false);
    endTime_->setText(session.endTime());
    stop_->setEnabled(false);
    w_.questions().hidePanel();
    keepFocusWithTheWindow();
    start_->setEnabled(true);
    w_.settings().setLocked(false);
    results_->showResults();
}

void ExerciseLifecycle::clockTick() {
    w_.session().setClockText(w_.clock().timeText());
}

void ExerciseLifecycle::countdownTick() {
    const bool ended = w_.session().countdownTick();
    showCountdown();
    if (ended) stopExercise();
}

void ExerciseLifecycle::closeResults() {
    results_->close();
}

}  // namespace mathdrill
