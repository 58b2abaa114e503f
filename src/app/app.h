// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// App: the one entry point of the game. It owns the shared stores and three rooms: the windows
// (Navigation: loaded on first use, shown and put away), the learners (Learners: who plays) and the
// settings (GameSettings: every key of the settings file). App wires the windows' effects on each other,
// and keeps the rest of its public face as a short way to what the rooms do.
//
//   App app; app.start();                  // the start menu
//   app.form("foundation")                 // a loaded window, or nullptr (never loads one)

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/progress_store_module.h"
#include "engine/lesson_memory.h"
#include "engine/operand_store.h"
#include "engine/random_source.h"
#include "model/exercise_history.h"
#include "model/game_clock.h"
#include "model/game_settings.h"
#include "model/progress_store.h"
#include "model/stored_lesson_memory.h"
#include "model/training_state.h"
#include "ui/question_reader.h"
#include "ui/sound_player.h"
#include "ui/view_size.h"

class QLabel;
class QTimer;
class QWidget;

namespace mathdrill {

class LearnWindow;

class ChainedKinds;
class FoundationWindow;
class HelpWindow;
class HistoryWindow;
class Learners;
class LogWindow;
class Navigation;
class ProgressStore;
class ProgressWindow;
class QuestionSource;
class ReviewWindow;
class StartWindow;
class TrainingSession;

class App : public QObject {
    Q_OBJECT
public:
    App();
    ~App() override;

    void start();
    QWidget* form(const QString& name) const;

    // Navigation.
    // The start menu's options, top to bottom, as the option pictures Picture1 to Picture5 number them.
    enum class StartOption { FoundationPractising = 1, ExaminationHall, DifficultyPractising, Help, Exit };
    void chooseOption(int option);  // a StartOption by its number
    void backToMenu();              // the main window's menu button
    void closeHelp();               // the help window's close button
    void exit();                    // ends the program: every window closes, every timer stops

    // Windows, loaded on first use.
    StartWindow* startWindow();
    FoundationWindow* foundation();
    LogWindow* completeWindow();
    LogWindow* errorWindow();
    HistoryWindow* historyWindow();
    HelpWindow* helpWindow();
    ProgressWindow* progressWindow();
    void showProgress();  // the progress buttons of the start menu and of the results card
    // Practise my mistakes (the progress window's and the results card's button): Foundation Practising in
    // the main window, loaded as the start menu's option loads it, started at once, whose questions are the
    // learner's due missed questions first. An exercise running is stopped first, as Stop would.
    void practiseMistakes();
    // Learn my facts (the start menu's and the progress window's button): a lesson for the learner who
    // plays, in learnWindow. What lessons remember, and each lesson with its answers, is kept in the
    // progress store; where the store is not available, lessons remember for the run, per learner.
    void learnFacts();
    // The game's settings file: every key, typed.
    GameSettings& settings() { return settings_; }
    // What a parent chose for each learner (the practice plan and the learning aids), in the settings.
    GameSettings& practicePreferences() { return settings_; }
    // The review of a marked paper or of marked puzzles, a learning aid; loaded on first use.
    ReviewWindow* reviewWindow();

    // The learner's lasting progress, opened on first use so that the start menu does not wait for it. A
    // store that cannot be used keeps nothing and never stops the game.
    ProgressStore& progress();
    // The module the store comes from (app/progress_store_module.h): the game's own unless set before the
    // store's first use.
    void setProgressStoreModule(const QString& module) { progressModule_ = module; }
    // Who plays (app/learners.h): the learner whose exercises are kept, 0 while the store is not
    // available; their name and colour as the start menu shows them; every learner; choosing, adding and
    // renaming one.
    std::int64_t learnerId();
    QString learnerName() const;
    QString learnerColour() const;
    std::vector<Learner> learners();
    bool chooseLearner(std::int64_t id);
    std::optional<std::int64_t> addLearner(const QString& name);
    bool renameLearner(std::int64_t id, const QString& name);
    static QString colourOf(const Learner& learner);
    // Backtext: the hidden store of the paper's answer key, Label1(0) to Label1(19).
    QWidget* backtext();
    QLabel* answerKey(int slot);

    Mode currentMode() const;
    void setCurrentMode(Mode mode);

    OperandStore& store() { return store_; }
    RandomSource& rng() { return rng_; }
    ChainedKinds& kinds() { return *kinds_; }
    // The state and rules of the main window, for as long as the program runs; each load of the main
    // window starts it afresh.
    TrainingSession& session() { return *session_; }
    ExerciseHistory& history() { return history_; }
    // The game's sounds and the learner's mute choice.
    SoundPlayer& sounds() { return sounds_; }
    // Each new Foundation question read aloud while the learner has it on (remembered per learner).
    QuestionReader& questionReader() { return reader_; }
    const ExerciseRecords& records() const { return history_.records(); }
    const GameClock& clock() const { return clock_; }

    // The time of day, from one replaceable source.
    void setTimeSource(std::function<QTime()> source);
    // The date, from one replaceable source: the day exercises are kept under and mistakes fall due.
    void setDateSource(std::function<QDate()> source);
    QTime timeOfDay() const;
    QString timeText() const;  // "hh:mm:ss"

    // The folder that saved files go to; the program's directory unless redirected.
    void setSaveFolder(const QString& folder) { saveFolder_ = folder; }
    QString saveFolder() const;

    // How large the windows are drawn, applied at once to every loaded window. A size set here lasts for
    // this run (the command line's); chooseViewSize is the learner's choice from a view-size menu, applied
    // and remembered for the next runs. Either is capped to the screen.
    void setViewSize(ViewSize size);
    void chooseViewSize(ViewSize size);
    // The size a run starts with: the command line's when given, else the remembered one, else the
    // default for the screen (fit, with the main window at most two thirds of the screen's height).
    // main() calls it; an App that nobody tells starts at 100 %.
    void useStartupViewSize(const std::optional<ViewSize>& commandLine);
    // The size in force: the one set or chosen, or the listed size the default came to (fit where it
    // came between them).
    ViewSize viewSize() const { return viewSize_; }

signals:
    void exited();
    // Another learner plays now, or the one playing has a new name.
    void learnerChanged();

private:
    GameSettings settings_;
    OperandStore store_;
    RandomSource rng_;
    std::unique_ptr<ChainedKinds> kinds_;
    ExerciseHistory history_;
    std::unique_ptr<TrainingSession> session_;
    GameClock clock_;
    SoundPlayer sounds_;
    QuestionReader reader_;
    int litStars_ = 0;  // the stars lit when the session last said they changed
    QString saveFolder_;
    ViewSize viewSize_;
    QString progressModule_ = QLatin1String(kProgressStoreModule);
    std::unique_ptr<ProgressStore> progress_;
    // Tries again, every few seconds, to write exercises that wait for a busy or full progress file.
    QPointer<QTimer> progressRetry_;
    std::unique_ptr<Learners> learners_;
    bool practiseMistakesNext_ = false;  // the exercise starting takes the due mistakes first
    // The questions missed in the exercise that finished last, and who missed them.
    std::vector<DueMistake> justMissed_;
    std::int64_t justMissedLearner_ = 0;
    // What lessons remember where the store is not available, per learner, for the run.
    std::map<std::int64_t, InMemoryLessonMemory> lessonMemories_;
    // The lesson going on: what its learner's lessons remember as the store kept it (nothing without a
    // store), whose lesson it is and when it started.
    std::unique_ptr<StoredLessonMemory> storedLesson_;
    std::int64_t lessonLearner_ = 0;
    QTime lessonStart_;
    // Last: the windows go before the stores they show.
    std::unique_ptr<Navigation> windows_;

    // Turns a size (nothing: the default) into the view scale for the screen.
    void applyViewSize(const std::optional<ViewSize>& size);
    // Stores the exercise that has just ended for the learner.
    void keepOutcome();
    // Something was given to the store: what waits to be written is tried again soon, and the learner
    // button shows that it waits.
    void waitingChanged();
    // Stores the lesson that is over, with every answer and what its memory changed, for its learner.
    void keepLesson(const LearnWindow& window);
    // The progress file was put aside or replaced: the learner plays on (under the first learner when the
    // fresh file lacks them) and the progress window reads again.
    void progressFileReplaced();
    // Where the Foundation Practising exercise starting takes its questions: the due mistakes when asked
    // for, else the learner's practice plan when it is in use; nullptr: the kind in force.
    std::unique_ptr<QuestionSource> questionSourceForExercise();
    // The review window after a paper or the puzzles are marked, when the learner's aid is on.
    void reviewMarkedWork();
    // The effects of one window on another, wired here and nowhere else, as each window is loaded.
    void wireWindows();
    void wireMainWindow(FoundationWindow* window);
    // The session's events that make a sound, wired here and nowhere else.
    void wireSounds();
    // The session's events that read a question aloud or stop it, and the learner's choice of it.
    void wireReadAloud();
    // The question as it is read aloud.
    QString spokenQuestion() const;
    // The main window's clock as it shows, empty while the main window is not loaded.
    QString mainClockText() const;
    // The main window while it is loaded, else nullptr (never loads it).
    FoundationWindow* loadedMainWindow() const;
};

}  // namespace mathdrill
