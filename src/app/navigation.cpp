// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/navigation.h"

#include <QTimer>

#include "app/learner_chooser.h"
#include "app/learners.h"
#include "model/game_clock.h"
#include "model/game_settings.h"
#include "model/mastery_grid.h"
#include "model/paper_sheet.h"
#include "model/training_session.h"
#include "ui/controls.h"
#include "ui/spoken_values.h"
#include "ui/twips.h"

namespace mathdrill {

Navigation::Navigation(WindowNeeds needs, QObject* parent) : QObject(parent), needs_(std::move(needs)) {}

Navigation::~Navigation() {
    // A lesson going on when the game goes is over, as when its window closes.
    leaveLesson();
    // windows() gives nullptr for each window not loaded, and deleting a null pointer does
    // nothing, so only loaded windows are deleted here. The practice panels are children of their
    // progress window's page and go with it.
    for (QWidget* w : windows()) delete w;
    // Windows unloaded but still waiting for their deferred delete are deleted now. Any already
    // deleted read as null through their QPointer.
    for (const QPointer<QWidget>& w : retired_) delete w.data();
}

// Lists every window slot, loaded or not; an unloaded one comes out as nullptr.
QList<QWidget*> Navigation::windows() const {
    return {main_,  complete_, error_,   history_, help_,            progress_, review_,
            learn_, fluency_,  mastery_, class_,   learnerProgress_, start_,    backtext_};
}

// Searches the loaded windows in this order and returns the first whose object name matches. With
// two of the same name, such as the two progress windows, the earlier in this list wins. Unloaded
// slots are skipped.
QWidget* Navigation::form(const QString& name) const {
    const QList<QWidget*> loaded{start_,  main_,    complete_, error_,  history_,         help_,    progress_,
                                 review_, learn_,   fluency_,  mastery_, class_, learnerProgress_, backtext_};
    for (QWidget* w : loaded)
        if (w && w->objectName() == name) return w;
    return nullptr;
}

// Built once and kept until unloaded. The signal goes out at each build, so a start window rebuilt
// after unloadAll is wired again.
StartWindow* Navigation::startWindow() {
    if (!start_) {
        start_ = new StartWindow(needs_.learners);
        emit startWindowLoaded(start_);
    }
    return start_;
}

FoundationWindow* Navigation::mainWindow() {
    if (!main_) {
        // The session is reset before the window is made, so the new main window and its log
        // windows begin on a fresh session.
        needs_.session.reset();
        main_ = new FoundationWindow(needs_.session, needs_.clock, needs_.saveFolder);
        // The record windows load before mainWindowLoaded goes out, so a handler of that signal
        // finds them already loaded.
        completeWindow();
        errorWindow();
        historyWindow();
        emit mainWindowLoaded(main_);
    }
    return main_;
}

LogWindow* Navigation::completeWindow() {
    return logWindow(complete_, true);
}

LogWindow* Navigation::errorWindow() {
    return logWindow(error_, false);
}

// Takes the member slot by reference, so the window built lands in complete_ or error_. The button
// sent with the signal tells the receiver which of the main window's record buttons this window
// answers to.
LogWindow* Navigation::logWindow(QPointer<LogWindow>& window, bool complete) {
    if (!window) {
        using Button = FoundationWindow::RecordWindow;
        window = new LogWindow(complete ? LogWindow::Role::Complete : LogWindow::Role::Error, needs_.session,
                               needs_.mainClockText, needs_.saveFolder);
        emit logWindowLoaded(window, complete ? Button::CompleteLog : Button::ErrorLog);
    }
    return window;
}

HistoryWindow* Navigation::historyWindow() {
    if (!history_) {
        history_ = new HistoryWindow(needs_.history);
        emit historyWindowLoaded(history_);
    }
    return history_;
}

HelpWindow* Navigation::helpWindow() {
    if (!help_) {
        help_ = new HelpWindow(needs_.saveFolder);
        emit helpWindowLoaded(help_);
    }
    return help_;
}

ProgressWindow* Navigation::progressWindow() {
    if (!progress_) {
        Learners& learners = needs_.learners;
        // The learner is asked for through the lambda at each use, not copied now, so the window
        // follows whichever learner Learners holds later.
        progress_ = new ProgressWindow(
            needs_.progress(), [&learners] { return learners.id(); }, needs_.clock);
        practicePanel_ = new PracticePanel(
            needs_.settings, [&learners] { return learners.id(); }, progress_->page());
        // The panel keeps 300 design units free on each side. A page 9000 wide gives a panel 8400
        // wide that starts at 300.
        constexpr int kMargin = 300;
        setDesignGeometry(practicePanel_, QRect(kMargin, ProgressWindow::kPracticePanelTop,
                                                progress_->designSize().width() - 2 * kMargin,
                                                ProgressWindow::kPracticePanelHeight));
        emit progressWindowLoaded(progress_, practicePanel_);
    }
    return progress_;
}

FluencyWindow* Navigation::fluencyWindow() {
    if (!fluency_) {
        Learners& learners = needs_.learners;
        fluency_ = new FluencyWindow(
            needs_.progress(), needs_.settings, [&learners] { return learners.id(); }, needs_.clock);
    }
    return fluency_;
}

void Navigation::showFluencyCheck() {
    // Loads the progress window first if it is not loaded, since the fluency window is shown
    // beside it.
    fluencyWindow()->showFor(progressWindow());
}

ReviewWindow* Navigation::reviewWindow() {
    if (!review_) review_ = new ReviewWindow;
    return review_;
}

MasteryWindow* Navigation::masteryWindow() {
    if (!mastery_) mastery_ = new MasteryWindow(needs_.saveFolder, needs_.clock);
    return mastery_;
}

ClassWindow* Navigation::classWindow() {
    if (!class_) {
        class_ = new ClassWindow(needs_.progress(), needs_.settings, needs_.clock, needs_.saveFolder);
        emit classWindowLoaded(class_);
    }
    return class_;
}

void Navigation::showClass() {
    // As with the fluency check, the progress window is loaded if needed so the class view can
    // stand beside it.
    classWindow()->showFor(progressWindow());
}

void Navigation::showLearnerProgress(std::int64_t learnerId) {
    // Set before anything reads it. The window's learner lambda and the mastery handler both read
    // this member, so one window serves each learner shown in turn.
    learnerShown_ = learnerId;
    if (!learnerProgress_) {
        const std::int64_t* shown = &learnerShown_;
        auto learner = [shown] { return *shown; };
        learnerProgress_ =
            new ProgressWindow(needs_.progress(), learner, needs_.clock, ProgressWindow::Access::ReadOnly);
        // The learner's practice choices shown as they are, but not to be changed from here.
        learnerPractice_ = new PracticePanel(needs_.settings, learner, learnerProgress_->page());
        constexpr int kMargin = 300;
        setDesignGeometry(learnerPractice_, QRect(kMargin, ProgressWindow::kPracticePanelTop,
                                                  learnerProgress_->designSize().width() - 2 * kMargin,
                                                  ProgressWindow::kPracticePanelHeight));
        // Disabled so its boxes take no edits, and a click never reaches keep() to save a choice
        // for that learner.
        learnerPractice_->setEnabled(false);
        ProgressWindow* window = learnerProgress_;
        // The handler reads learnerShown_ when it runs, not when it is connected, so it opens the
        // mastery of the learner shown at that moment.
        connect(learnerProgress_, &ProgressWindow::masteryRequested, this,
                [this, window] { showMasteryOf(learnerShown_, window); });
    } else {
        // Already built: both read the store again for the new learnerShown_.
        learnerProgress_->refresh();
        learnerPractice_->refresh();
    }
    // Loads the class window if it is not loaded, so the progress window can stand beside it.
    learnerProgress_->showFor(classWindow());
    learnerProgress_->activateWindow();
}

QWidget* Navigation::backtext() {
    if (!backtext_) {
        backtext_ = new QWidget;
        backtext_->setObjectName(QStringLiteral("Backtext"));
        // One label for each row of the paper, named Label1 with its row number. It holds that
        // row's key as it is when the backtext is built.
        for (int i = 0; i < PaperSheet::kRows; ++i) {
            auto* slot = new QLabel(needs_.session.paper().key(i), backtext_);
            slot->setObjectName(arrayName("Label1", i));
            // The paper's key is never the learner's to hear.
            keepFromScreenReaders(slot);
        }
    }
    return backtext_;
}

QLabel* Navigation::answerKey(int slot) {
    // Relies on the labels being the only children, in the order they were made, so child number
    // slot is the key of row slot. slot must be from 0 to PaperSheet::kRows - 1. The backtext is
    // loaded if needed.
    return qobject_cast<QLabel*>(backtext()->children().at(slot));
}

void Navigation::showMainWindow(Mode mode) {
    needs_.session.setMode(mode);
    // Foundation has no overlay. Any other mode is passed to the main window's overlay.
    if (mode != Mode::Foundation) mainWindow()->setOverlayVisible(mode);
    // The main window shows before the start menu hides. mainWindow() builds it on first use and
    // resets the session as it does.
    mainWindow()->show();
    startWindow()->hide();
}

void Navigation::showHelp() {
    needs_.session.setMode(Mode::Help);
    helpWindow()->show();
    startWindow()->hide();
}

void Navigation::backToMenu() {
    startWindow()->show();
    // The logs are unloaded before the main window. The history window stays loaded.
    unload(complete_);
    unload(error_);
    unload(main_);
}

void Navigation::closeHelp() {
    startWindow()->show();
    unload(help_);
}

void Navigation::showRecordWindow(FoundationWindow::RecordWindow which) {
    FormWindow* window = nullptr;
    switch (which) {
        case FoundationWindow::RecordWindow::CompleteLog:
            window = completeWindow();
            break;
        case FoundationWindow::RecordWindow::ErrorLog:
            window = errorWindow();
            break;
        case FoundationWindow::RecordWindow::History:
            window = historyWindow();
            break;
    }
    // Each of the three getters loads its window if needed, so every record window exists to be
    // laid out around the main window.
    window->showBeside(main_, {completeWindow(), errorWindow(), historyWindow()});
    window->raise();
}

void Navigation::showBesideMainWindow(FormWindow* window) {
    // Unlike showRecordWindow, this passes the record windows only as they are loaded; any not
    // loaded goes in as nullptr.
    window->showBeside(main_, {complete_, error_, history_});
    window->raise();
}

void Navigation::showProgress() {
    // A window built now has just read the store; one already loaded reads it again.
    if (progress_) progress_->refresh();
    // The anchor is the main window only while it shows. Otherwise it is the start menu, loaded if
    // needed.
    QWidget* anchor = main_ && main_->isVisible() ? static_cast<QWidget*>(main_) : startWindow();
    progressWindow()->showFor(anchor);
}

void Navigation::leaveLesson() {
    // There is nothing to leave when no lesson window is loaded.
    if (learn_) learn_->leave();
}

void Navigation::showLearn(LessonMemory& memory) {
    // The old lesson ends first and then its window is unloaded, so at most one lesson window
    // exists.
    leaveLesson();
    unload(learn_);
    const GameClock& clock = needs_.clock;
    // Day J at 23:59:59.999 gives J * 86,400,000 + 86,399,999. That is one less than day J+1 at
    // 00:00:00.000, so the count keeps rising across midnight.
    constexpr std::int64_t kMsADay = 86'400'000;
    // Milliseconds on one count across midnight: the day's number, then the time of day.
    auto lessonClock = [&clock] { return clock.today().toJulianDay() * kMsADay + clock.timeOfDay().msecsSinceStartOfDay(); };
    learn_ = new LearnWindow(memory, needs_.settings.lessonSettings(needs_.learners.id()),
                             static_cast<int>(clock.today().toJulianDay()), lessonClock);
    // Closing leaves the lesson and then unloads the window. unload defers the delete, so the
    // window can run this handler from itself.
    learn_->setCloseHandler([this] {
        leaveLesson();
        unload(learn_);
    });
    emit learnWindowLoaded(learn_);
    // The progress window if it shows, else the main window if it shows, else the start menu.
    QWidget* anchor = progress_ && progress_->isVisible() ? static_cast<QWidget*>(progress_)
                      : main_ && main_->isVisible()      ? static_cast<QWidget*>(main_)
                                                         : startWindow();
    learn_->showBeside(anchor, {});
    learn_->raise();
    learn_->activateWindow();
}

void Navigation::showMastery() {
    showMasteryOf(needs_.learners.id(), progress_);
}

void Navigation::showMasteryOf(std::int64_t learner, QWidget* anchor) {
    // If no learner has this id, the name stays empty. If two match, the last one's name is used.
    ProgressStore& store = needs_.progress();
    QString name;
    for (const Learner& l : store.learners())
        if (l.id == learner) name = isolatedName(shownLearnerName(l.name));
    masteryWindow()->setMastery(
        masteryOf(store.factRecords(learner), needs_.settings.fluencyProfile(learner)), name);
    masteryWindow()->showFor(anchor);
}

void Navigation::unloadAll() {
    // Deleting the windows stops their timers with them.
    leaveLesson();
    // The lesson window goes first after the lesson is left, and the start menu goes last.
    unload(learn_);
    unload(main_);
    unload(complete_);
    unload(error_);
    unload(history_);
    unload(help_);
    unload(progress_);
    unload(review_);
    unload(fluency_);
    unload(mastery_);
    unload(learnerProgress_);
    unload(class_);
    unload(start_);
}

void Navigation::retire(QWidget* window) {
    // A null window is ignored, as when unloading a slot that was never loaded.
    if (!window) return;
    window->hide();
    // deleteLater waits for the event loop, so the timers are stopped now to keep them from firing
    // on a window already unloaded.
    for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
    // Entries whose window is already deleted are dropped, so the list holds only windows still
    // waiting.
    retired_.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
    // Kept so the destructor can delete the window if Navigation goes before the deferred delete
    // runs.
    retired_.append(window);
    window->deleteLater();
}

}  // namespace mathdrill
