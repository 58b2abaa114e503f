#include "exercise/foundation_window.h"

#include <QLabel>
#include <QTimer>

#include "app/app.h"
#include "engine/numbers.h"
#include "exercise/exercise_lifecycle.h"
#include "exercise/kind_chooser.h"
#include "exercise/question_cycle.h"
#include "exercise/settings_panel.h"
#include "paper/paper_panel.h"
#include "puzzles/puzzle_panel.h"
#include "records/history_window.h"
#include "records/log_format.h"
#include "records/log_window.h"
#include "ui/button_images.h"
#include "ui/controls.h"
#include "ui/picture_button.h"

namespace mathdrill {

FoundationWindow::FoundationWindow(App& app)
    : FormWindow(QStringLiteral("foundation"), QSize(11385, 7185), QStringLiteral("skin/foundation")), app_(app) {
    setDraggable(true);
    for (int i = 0; i < 4; ++i) {
        timers_[i] = new QTimer(this);
        timers_[i]->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
    }
    // Later parts stand above earlier ones: the panels of the centre over the settings.
    settings_ = new SettingsPanel(*this);
    questions_ = new QuestionCycle(*this);
    paper_ = new PaperPanel(*this);
    puzzles_ = new PuzzlePanel(*this);
    lifecycle_ = new ExerciseLifecycle(*this);
    chooser_ = new KindChooser(*this);
    settings_->raiseCustomPanel();
    makePanel(this, QStringLiteral("Picture43"), QRect(0, 0, 3495, 870), QStringLiteral("skin/Picture43"))->hide();
    makePanel(this, QStringLiteral("Picture50"), QRect(0, 0, 3495, 2055), QStringLiteral("skin/Picture50"))->hide();
    applyButtonImages(this);

    connect(timers_[0], &QTimer::timeout, lifecycle_, &ExerciseLifecycle::clockTick);
    connect(timers_[1], &QTimer::timeout, chooser_, &KindChooser::galleryTick);
    connect(timers_[2], &QTimer::timeout, lifecycle_, &ExerciseLifecycle::countdownTick);
    connect(timers_[3], &QTimer::timeout, puzzles_, &PuzzlePanel::stageTick);
    connect(this, &FormWindow::backgroundClicked, lifecycle_, &ExerciseLifecycle::closeResults);
    setCloseHandler([this] { app_.backToMenu(); });
    load();
}

FoundationWindow::~FoundationWindow() {
    for (QTimer* t : timers_) t->stop();
}

void FoundationWindow::load() {
    centreOnScreen();
    // The panels sit at their working places from the start and stay hidden.
    state_.level = 1;
    lifecycle_->hideStars();
    timers_[0]->setInterval(1000);
    timers_[0]->start();
    state_.galleryStep = 0;
    timers_[1]->setInterval(50);
    timers_[1]->start();
    timers_[2]->stop();
    timers_[2]->setInterval(1000);
    state_.numberLimit = 100;
    state_.questionKind = 26;
    app_.completeWindow()->setLogText(QString());
    app_.errorWindow()->setLogText(QString());
    app_.historyWindow();
    state_.level = 1;
    app_.records().clear();
    app_.historyWindow()->clearList();
    state_.puzzleStage = 0;
    timers_[0]->setInterval(60);
    timers_[3]->setInterval(200);
    timers_[3]->stop();
}

std::int32_t FoundationWindow::currentMode() const { return app_.currentMode(); }

QTimer* FoundationWindow::timer(int number) const { return timers_[number - 1]; }

QLabel* FoundationWindow::label(const QString& name) const { return findChild<QLabel*>(name); }

PictureButton* FoundationWindow::picture(const QString& name) const { return findChild<PictureButton*>(name); }

double FoundationWindow::labelValue(const QString& name) const {
    return numericReading(label(name)->text().toStdString());
}

void FoundationWindow::setLabelValue(const QString& name, double value) {
    label(name)->setText(QString::fromStdString(numberText(value)));
}

QuestionContext FoundationWindow::questionContext() {
    return QuestionContext{app_.store(), app_.rng(), state_.numberLimit, state_.level};
}

void FoundationWindow::setOverlayVisible(std::int32_t mode) {
    if (mode == kExaminationHall) picture(QStringLiteral("Picture43"))->show();
    if (mode == kDifficultyPractising) picture(QStringLiteral("Picture50"))->show();
}

LogWindow& FoundationWindow::completeLog() { return *app_.completeWindow(); }

LogWindow& FoundationWindow::errorLog() { return *app_.errorWindow(); }

void FoundationWindow::recordExercise() {
    const int number = static_cast<int>(std::lround(labelValue(QStringLiteral("Label7"))));
    app_.records().set(number, exerciseRecord(completeLog().logText(), errorLog().logText()));
    app_.historyWindow()->addLine(historyLine(label(QStringLiteral("Label7"))->text(), label(QStringLiteral("Label2"))->text(),
                                              label(QStringLiteral("Label3"))->text()));
}

}  // namespace mathdrill
