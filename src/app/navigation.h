// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Navigation: the game's windows, each loaded on first use, shown and put away as the learner moves
// between the start menu, the main window, the help window and the windows beside them. It makes each
// window with what the window needs and says so (the *Loaded signals), so that App wires the window's
// effects on others; it never connects one window to another itself.
//
//   Navigation windows(needs);
//   windows.showMainWindow(Mode::Examination);   // the main window with the paper, the start menu hidden
//   windows.backToMenu();                        // the start menu; the main window and the logs unloaded

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

#include "app/class_window.h"
#include "app/fluency_window.h"
#include "app/help_window.h"
#include "app/learn_window.h"
#include "app/mastery_window.h"
#include "app/practice_panel.h"
#include "app/progress_window.h"
#include "app/start_window.h"
#include "exercise/foundation_window.h"
#include "records/history_window.h"
#include "records/log_window.h"
#include "records/review_window.h"

namespace mathdrill {

class ExerciseHistory;
class GameClock;
class GameSettings;
class Learners;
class ProgressStore;
class TrainingSession;

// What the windows are made with.
struct WindowNeeds {
    TrainingSession& session;
    const GameClock& clock;
    ExerciseHistory& history;
    Learners& learners;
    GameSettings& settings;
    std::function<ProgressStore&()> progress;  // opens the store on first use
    std::function<QString()> saveFolder;
    std::function<QString()> mainClockText;  // the main window's clock as it shows, for the log windows
};

class Navigation : public QObject {
    Q_OBJECT
public:
    explicit Navigation(WindowNeeds needs, QObject* parent = nullptr);
    // Every window goes with it.
    ~Navigation() override;

    // A loaded window by its object name, or nullptr (never loads one).
    QWidget* form(const QString& name) const;

    // Windows, loaded on first use. Loading the main window starts the session afresh and loads the
    // record windows with it.
    StartWindow* startWindow();
    FoundationWindow* mainWindow();
    LogWindow* completeWindow();
    LogWindow* errorWindow();
    HistoryWindow* historyWindow();
    HelpWindow* helpWindow();
    ProgressWindow* progressWindow();
    ReviewWindow* reviewWindow();
    FluencyWindow* fluencyWindow();
    MasteryWindow* masteryWindow();
    ClassWindow* classWindow();
    // Backtext: the hidden store of the paper's answer key, Label1(0) to Label1(19).
    QWidget* backtext();
    QLabel* answerKey(int slot);

    // The windows as they are now, without loading one: nullptr when not loaded.
    FoundationWindow* loadedMainWindow() const { return main_; }
    ProgressWindow* loadedProgressWindow() const { return progress_; }
    LearnWindow* loadedLearnWindow() const { return learn_; }
    FluencyWindow* loadedFluencyWindow() const { return fluency_; }
    MasteryWindow* loadedMasteryWindow() const { return mastery_; }
    ClassWindow* loadedClassWindow() const { return class_; }
    ProgressWindow* loadedLearnerProgress() const { return learnerProgress_; }

    // The main window in a mode, in place of the start menu.
    void showMainWindow(Mode mode);
    // The help window in place of the start menu.
    void showHelp();
    // The start menu; the main window and the logs are unloaded.
    void backToMenu();
    // The start menu; the help window is unloaded.
    void closeHelp();
    // One of the record windows beside the main window, on top.
    void showRecordWindow(FoundationWindow::RecordWindow which);
    // A window beside the main window and its record windows, on top.
    void showBesideMainWindow(FormWindow* window);
    // The progress window beside the window it was asked from: the main window, or the start menu.
    void showProgress();
    // A new lesson of "Learn my facts" for the learner who plays, in place of one going on, beside the
    // progress window when it shows, else the start menu or the main window. Closing it ends the lesson.
    void showLearn(LessonMemory& memory);
    // The lesson going on, if any, is left: it ends and says so (LearnWindow::lessonOver).
    void leaveLesson();
    // The fluency checks beside the progress window, for the learner shown there.
    void showFluencyCheck();
    // The mastery window for the learner the progress window shows, beside it, read afresh.
    void showMastery();
    // The mastery window for a learner, beside `anchor`.
    void showMasteryOf(std::int64_t learnerId, QWidget* anchor);
    // The class view beside the progress window, locked until the parent's PIN is typed.
    void showClass();
    // A learner's progress opened from the class view, to read only (learnerProgress), beside it; one at a
    // time, another learner's in its place.
    void showLearnerProgress(std::int64_t learnerId);
    // Unloads every window, the start menu last.
    void unloadAll();

signals:
    void startWindowLoaded(StartWindow* window);
    void mainWindowLoaded(FoundationWindow* window);
    void logWindowLoaded(LogWindow* window, FoundationWindow::RecordWindow button);
    void historyWindowLoaded(HistoryWindow* window);
    void helpWindowLoaded(HelpWindow* window);
    void progressWindowLoaded(ProgressWindow* window, PracticePanel* practice);
    void learnWindowLoaded(LearnWindow* window);
    void classWindowLoaded(ClassWindow* window);

private:
    // Unloads a window: it is gone at once for form(), its timers stop, and it is deleted as soon as the
    // handler that unloaded it has returned; its next use builds it afresh.
    template <class Window>
    void unload(QPointer<Window>& window) {
        QWidget* w = window;
        window = nullptr;
        retire(w);
    }
    void retire(QWidget* window);
    // The Complete log window (complete) or the Error log window, built on first use into `window`.
    LogWindow* logWindow(QPointer<LogWindow>& window, bool complete);
    QList<QWidget*> windows() const;

    WindowNeeds needs_;
    QPointer<StartWindow> start_;
    QPointer<FoundationWindow> main_;
    QPointer<LogWindow> complete_;
    QPointer<LogWindow> error_;
    QPointer<HistoryWindow> history_;
    QPointer<HelpWindow> help_;
    QPointer<ProgressWindow> progress_;
    QPointer<PracticePanel> practicePanel_;
    QPointer<ReviewWindow> review_;
    QPointer<LearnWindow> learn_;
    QPointer<FluencyWindow> fluency_;
    QPointer<MasteryWindow> mastery_;
    QPointer<ClassWindow> class_;
    QPointer<ProgressWindow> learnerProgress_;
    QPointer<PracticePanel> learnerPractice_;
    std::int64_t learnerShown_ = 0;  // the learner the read-only progress window shows
    QPointer<QWidget> backtext_;
    QList<QPointer<QWidget>> retired_;
};

}  // namespace mathdrill
