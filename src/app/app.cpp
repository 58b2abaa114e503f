// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/learners.h"
#include "app/navigation.h"
#include "app/store_upgrade_progress.h"
#include "app/view_size_setting.h"
#include "engine/chained_kinds.h"
#include "exercise/answer_hint.h"
#include "exercise/exercise_lifecycle.h"
#include "model/lesson_outcome.h"
#include "model/progress_store.h"
#include "model/question_source.h"
#include "model/school_server.h"
#include "model/training_session.h"
#include "paper/paper_panel.h"
#include "ui/picture_button.h"
#include "ui/spoken_words.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

App::App()
    : settings_(GameSettings::game()),
      kinds_(std::make_unique<ChainedKinds>()),
      session_(std::make_unique<TrainingSession>(store_, rng_, *kinds_, history_)) {
    // The generator reads the system clock directly (cheap, many reseeds a question) unless a test has
    // replaced the time of day.
    rng_.setClock([this] {
        return clock_.isReplaced() ? static_cast<std::int64_t>(timeOfDay().msecsSinceStartOfDay())
                                   : RandomSource::systemTimeOfDayMs();
    });
    // Until the store is open, the learner is shown as the last run left them.
    learners_ = std::make_unique<Learners>(settings_, [this]() -> ProgressStore& { return progress(); });
    connect(learners_.get(), &Learners::changed, this, &App::learnerChanged);
    windows_ = std::make_unique<Navigation>(WindowNeeds{
        *session_, clock_, history_, *learners_, settings_, [this]() -> ProgressStore& { return progress(); },
        [this] { return saveFolder(); }, [this] { return mainClockText(); }});
    wireWindows();
    // Backtext shows the paper's answer key.
    connect(session_.get(), &TrainingSession::paperChanged, this, [this] {
        for (int i = 0; i < PaperSheet::kRows; ++i) answerKey(i)->setText(session_->paper().key(i));
    });
    connect(session_.get(), &TrainingSession::exerciseStopped, this, &App::keepOutcome);
    wireSounds();
    wireReadAloud();
    session_->setQuestionSourceFactory([this] { return questionSourceForExercise(); });
    connect(session_.get(), &TrainingSession::exerciseStopped, this, &App::reviewMarkedWork);
    // The windows of a new App are drawn at their design size until it is told otherwise.
    ViewScale::instance().setScale(1.0, ViewSize::ofPercent(100));
    connect(&ViewScale::instance(), &ViewScale::requested, this, &App::chooseViewSize);
    // The mute choice is written when the learner changes it.
    sounds_.setMuted(settings_.muted());
    connect(&sounds_, &SoundPlayer::mutedChanged, this, [this](bool muted) { settings_.setMuted(muted); });
}

void App::wireSounds() {
    connect(session_.get(), &TrainingSession::answerJudged, this,
            [this](bool right) { sounds_.play(right ? Sound::Right : Sound::Wrong); });
    // The stars also change when they are cleared: only a newly lit star chimes.
    connect(session_.get(), &TrainingSession::starsChanged, this, [this] {
        int lit = 0;
        for (int i = 0; i < TrainingSession::kStars; ++i) lit += session_->starLit(i) ? 1 : 0;
        if (lit > litStars_) sounds_.play(Sound::Star);
        litStars_ = lit;
    });
    connect(session_.get(), &TrainingSession::exerciseStopped, this, [this] { sounds_.play(Sound::End); });
}

void App::wireReadAloud() {
    // The first question comes before the exercise runs, the next ones after each answer.
    connect(session_.get(), &TrainingSession::exerciseStarted, this, [this] {
        if (session_->mode() == Mode::Foundation) reader_.read(spokenQuestion(), languageInUse());
    });
    connect(session_.get(), &TrainingSession::questionChanged, this, [this] {
        if (session_->mode() == Mode::Foundation && session_->isRunning())
            reader_.read(spokenQuestion(), languageInUse());
    });
    connect(session_.get(), &TrainingSession::exerciseStopped, &reader_, &QuestionReader::stop);
    connect(session_.get(), &TrainingSession::exerciseAbandoned, &reader_, &QuestionReader::stop);
    connect(&reader_, &QuestionReader::changed, this, [this] {
        if (FoundationWindow* shown = loadedMainWindow())
            shown->showReadAloud(reader_.isOn(), reader_.problem());
    });
    // Another learner: their own choice, while the main window is there to show it.
    connect(this, &App::learnerChanged, this, [this] {
        if (loadedMainWindow()) reader_.setOn(settings_.readAloud(learnerId()), languageInUse());
    });
}

// The question in the words the answer box's description carries, in the language in use.
QString App::spokenQuestion() const {
    return questionInWords(session_->question());
}

App::~App() {
    // The windows go first, while the stores they show are still there.
    windows_.reset();
}

void App::start() {
    // The language in force with all its texts, English's forms of counted words ("1 day") too, also
    // when nothing chose a language before.
    useLanguage(languageInUse());
    startWindow()->show();
}

QWidget* App::form(const QString& name) const {
    return windows_->form(name);
}

StartWindow* App::startWindow() {
    return windows_->startWindow();
}

FoundationWindow* App::foundation() {
    return windows_->mainWindow();
}

LogWindow* App::completeWindow() {
    return windows_->completeWindow();
}

LogWindow* App::errorWindow() {
    return windows_->errorWindow();
}

HistoryWindow* App::historyWindow() {
    return windows_->historyWindow();
}

HelpWindow* App::helpWindow() {
    return windows_->helpWindow();
}

ProgressWindow* App::progressWindow() {
    return windows_->progressWindow();
}

ReviewWindow* App::reviewWindow() {
    return windows_->reviewWindow();
}

QWidget* App::backtext() {
    return windows_->backtext();
}

QLabel* App::answerKey(int slot) {
    return windows_->answerKey(slot);
}

FoundationWindow* App::loadedMainWindow() const {
    // Nothing while the windows are being deleted with the App.
    return windows_ ? windows_->loadedMainWindow() : nullptr;
}

void App::wireWindows() {
    Navigation* windows = windows_.get();
    connect(windows, &Navigation::startWindowLoaded, this, [this](StartWindow* start) {
        connect(start, &StartWindow::optionChosen, this, &App::chooseOption);
        connect(start, &StartWindow::progressRequested, this, &App::showProgress);
        connect(start, &StartWindow::learnFactsRequested, this, &App::learnFacts);
        connect(start, &StartWindow::exitRequested, this, &App::exit);
    });
    connect(windows, &Navigation::mainWindowLoaded, this, &App::wireMainWindow);
    connect(windows, &Navigation::logWindowLoaded, this,
            [this](LogWindow* log, FoundationWindow::RecordWindow button) {
                connect(log, &LogWindow::closed, this, [this, button] {
                    if (FoundationWindow* main = loadedMainWindow()) main->showRecordWindowClosed(button);
                });
            });
    connect(windows, &Navigation::historyWindowLoaded, this, [this](HistoryWindow* history) {
        // After a return to the start menu the main window is gone, and with it the record button.
        connect(history, &HistoryWindow::closed, this, [this] {
            if (FoundationWindow* main = loadedMainWindow())
                main->showRecordWindowClosed(FoundationWindow::RecordWindow::History);
        });
    });
    connect(windows, &Navigation::helpWindowLoaded, this,
            [this](HelpWindow* help) { connect(help, &HelpWindow::closeRequested, this, &App::closeHelp); });
    connect(windows, &Navigation::learnWindowLoaded, this, [this](LearnWindow* learn) {
        connect(learn, &LearnWindow::answered, this, [this](bool right) { sounds_.play(right ? Sound::Right : Sound::Wrong); });
        connect(learn, &LearnWindow::lessonEnded, this, [this] { sounds_.play(Sound::End); });
        connect(learn, &LearnWindow::lessonOver, this, [this, learn] { keepLesson(*learn); });
    });
    connect(windows, &Navigation::progressWindowLoaded, this,
            [this](ProgressWindow* progress, PracticePanel* practice) {
                connect(this, &App::learnerChanged, progress, &ProgressWindow::refresh);
                connect(practice, &PracticePanel::practiseMistakesRequested, this, &App::practiseMistakes);
                connect(practice, &PracticePanel::learnFactsRequested, this, &App::learnFacts);
                connect(this, &App::learnerChanged, practice, &PracticePanel::refresh);
                connect(progress, &ProgressWindow::fluencyCheckRequested, windows_.get(),
                        &Navigation::showFluencyCheck);
                connect(progress, &ProgressWindow::masteryRequested, windows_.get(),
                        &Navigation::showMastery);
                connect(progress, &ProgressWindow::classRequested, windows_.get(), &Navigation::showClass);
                // Another learner: an open mastery window shows theirs.
                connect(this, &App::learnerChanged, progress, [this] {
                    if (MasteryWindow* mastery = windows_->loadedMasteryWindow();
                        mastery && mastery->isVisible())
                        windows_->showMastery();
                });
            });
    connect(windows, &Navigation::classWindowLoaded, this, [this](ClassWindow* window) {
        connect(window, &ClassWindow::learnerRequested, windows_.get(), &Navigation::showLearnerProgress);
    });
    connect(this, &App::learnerChanged, this, [this] {
        if (FluencyWindow* fluency = windows_->loadedFluencyWindow()) fluency->refresh();
    });
}

void App::learnFacts() {
    // A lesson going on is kept first, so that the new one starts from what it taught.
    windows_->leaveLesson();
    lessonLearner_ = learnerId();
    lessonStart_ = clock_.timeOfDay();
    LessonMemory* memory = &lessonMemories_[lessonLearner_];
    storedLesson_.reset();
    if (lessonLearner_ != 0 && progress().isAvailable()) {
        storedLesson_ = std::make_unique<StoredLessonMemory>(progress().lessonMemory(lessonLearner_));
        memory = storedLesson_.get();
    }
    windows_->showLearn(*memory);
}

void App::keepLesson(const LearnWindow& window) {
    // A lesson left before anything was answered leaves nothing; without a store it is remembered for
    // the run only.
    if (window.lesson().asks().empty() || !storedLesson_ || lessonLearner_ == 0) return;
    const QString clockFormat = QStringLiteral("hh:mm:ss");
    const LessonTimes times{clock_.today().toString(QStringLiteral("yyyy-MM-dd")).toStdString(),
                            lessonStart_.toString(clockFormat).toStdString(),
                            clock_.timeOfDay().toString(clockFormat).toStdString(),
                            settings_.lessonSettings(lessonLearner_).minutes};
    progress().record(lessonLearner_, lessonOutcome(window.lesson(), times, storedLesson_->changed()));
    // A busy or full file: the lesson waits with the exercises, and is tried again as they are.
    waitingChanged();
    // Nothing to show again while the windows go with the game.
    if (!windows_) return;
    if (ProgressWindow* shown = windows_->loadedProgressWindow()) shown->refresh();
}

void App::wireMainWindow(FoundationWindow* main) {
    connect(main, &FoundationWindow::menuRequested, this, &App::backToMenu);
    connect(main, &FoundationWindow::progressRequested, this, &App::showProgress);
    main->showMuted(sounds_.muted());
    connect(main, &FoundationWindow::muteToggled, this, [this] {
        sounds_.setMuted(!sounds_.muted());
        if (FoundationWindow* shown = loadedMainWindow()) shown->showMuted(sounds_.muted());
    });
    // The learner's choice to hear the questions: the voice is readied now when it is on.
    reader_.setOn(settings_.readAloud(learnerId()), languageInUse());
    main->showReadAloud(reader_.isOn(), reader_.problem());
    connect(main, &FoundationWindow::readAloudToggled, this, [this] {
        const bool on = !reader_.isOn();
        settings_.setReadAloud(learnerId(), on);
        reader_.setOn(on, languageInUse());
    });
    connect(main, &FoundationWindow::recordWindowRequested, windows_.get(), &Navigation::showRecordWindow);
    connect(main, &FoundationWindow::practiseMistakesRequested, this, &App::practiseMistakes);
    main->answerHint().setEnabledSource([this] { return settings_.aids(learnerId()).showCorrectAnswer; });
}

QString App::mainClockText() const {
    return loadedMainWindow() ? session_->clockText() : QString();
}

Mode App::currentMode() const {
    return session_->mode();
}

void App::setCurrentMode(Mode mode) {
    session_->setMode(mode);
}

ProgressStore& App::progress() {
    if (!progress_) {
        // An older file is brought up to date on opening; a long upgrade shows its progress.
        auto upgrade = std::make_shared<StoreUpgradeProgress>();
        ProgressStoreOptions options;
        options.upgradeProgress = [upgrade](int done, int total, const QString& what) {
            upgrade->told(done, total, what);
        };
        // A school's computers keep progress on the server the administrator named (docs/SCHOOL.md).
        if (const std::optional<SchoolServer> school = schoolServer()) {
            const QString waitingBeside = QFileInfo(ProgressStore::defaultFilePath()).absolutePath() +
                                          QStringLiteral("/school-progress");
            progress_ = openSchoolProgressStore(*school, waitingBeside, progressModule_, options);
        } else {
            progress_ = openProgressStore(ProgressStore::defaultFilePath(), progressModule_, options);
        }
        upgrade->finish();
        // Told while the store is at work: acted on once it has finished.
        progress_->setFileReplacedHandler(
            [this] { QMetaObject::invokeMethod(this, &App::progressFileReplaced, Qt::QueuedConnection); });
        constexpr int kRetryMs = 3000;
        progressRetry_ = new QTimer(this);
        progressRetry_->setObjectName(QStringLiteral("progressRetry"));
        progressRetry_->setInterval(kRetryMs);
        connect(progressRetry_, &QTimer::timeout, this, [this] {
            if (progress_->writeWaiting() != ProgressStore::RecordResult::Queued) progressRetry_->stop();
            learners_->showWaiting(progress_->waitingCount());
            if (ProgressWindow* shown = windows_->loadedProgressWindow()) shown->refresh();
        });
        // Exercises left by an earlier run that could not be written yet.
        if (progress_->waitingCount() > 0) progressRetry_->start();
        learners_->showWaiting(progress_->waitingCount());
    }
    return *progress_;
}

void App::progressFileReplaced() {
    learners_->settleAfterFileReplaced();
    if (ProgressWindow* shown = windows_->loadedProgressWindow()) shown->refresh();
}

std::int64_t App::learnerId() {
    return learners_->id();
}

QString App::learnerName() const {
    return learners_->name();
}

QString App::learnerColour() const {
    return learners_->colour();
}

std::vector<Learner> App::learners() {
    return learners_->all();
}

bool App::chooseLearner(std::int64_t id) {
    return learners_->choose(id);
}

std::optional<std::int64_t> App::addLearner(const QString& name) {
    return learners_->add(name);
}

bool App::renameLearner(std::int64_t id, const QString& name) {
    return learners_->rename(id, name);
}

QString App::colourOf(const Learner& learner) {
    return Learners::colourOf(learner);
}

namespace {
// As many mistakes as a long exercise could ask; the rest wait for the next one.
constexpr int kMistakesPerExercise = 200;
}  // namespace

void App::waitingChanged() {
    const int waiting = progress().waitingCount();
    if (waiting > 0 && progressRetry_ && !progressRetry_->isActive()) progressRetry_->start();
    learners_->showWaiting(waiting);
}

void App::keepOutcome() {
    ExerciseOutcome outcome = session_->lastOutcome();
    if (outcome.mode == Mode::None) return;  // no exercise of a mode that keeps records
    outcome.date = clock_.today().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    if (const std::int64_t learner = learnerId(); learner != 0) progress().record(learner, outcome);
    // What Practise my mistakes asks first if it is pressed next: the questions just missed.
    justMissed_ = missedIn(outcome);
    justMissedLearner_ = learnerId();
    // A busy or full file (or a school's server away): the exercise waits, and is tried again without
    // holding up the window.
    waitingChanged();
    if (ProgressWindow* shown = windows_->loadedProgressWindow()) shown->refresh();
}

std::unique_ptr<QuestionSource> App::questionSourceForExercise() {
    const std::int64_t learner = learnerId();
    if (practiseMistakesNext_) {
        practiseMistakesNext_ = false;
        std::vector<DueMistake> due;
        if (learner != 0) due = progress().dueMistakes(learner, clock_.today(), kMistakesPerExercise);
        // The questions this learner has just missed come first, before those due from earlier days.
        static const std::vector<DueMistake> kNone;
        const std::vector<DueMistake>& justMissed =
            learner != 0 && learner == justMissedLearner_ ? justMissed_ : kNone;
        return std::make_unique<MistakeQuestions>(mistakesToPractise(justMissed, due, kMistakesPerExercise));
    }
    if (std::optional<PracticePlan> plan = settings_.planToPlay(learner))
        return std::make_unique<PlannedQuestions>(std::move(*plan), rng_);
    return nullptr;
}

void App::practiseMistakes() {
    FoundationWindow* main = loadedMainWindow();
    if (main && session_->isRunning()) {
        // Stop is locked while the puzzles are laid out: the exercise cannot end yet.
        if (session_->isBuildingPuzzles()) return;
        main->lifecycle().stopExercise();
    }
    // The main window of another mode goes, as the menu button does; Foundation Practising loads afresh.
    if (main && currentMode() != Mode::Foundation) backToMenu();
    if (!loadedMainWindow()) {
        chooseOption(static_cast<int>(StartOption::FoundationPractising));
    } else {
        main->show();
        startWindow()->hide();
    }
    main = loadedMainWindow();
    practiseMistakesNext_ = true;
    main->lifecycle().startExercise();
    practiseMistakesNext_ = false;  // also when the settings refused the exercise
    main->raise();
    main->activateWindow();
}

void App::reviewMarkedWork() {
    const ExerciseOutcome& outcome = session_->lastOutcome();
    if (outcome.mode != Mode::Examination && outcome.mode != Mode::Difficulty) return;
    if (!settings_.aids(learnerId()).reviewMarkedWork) return;
    ReviewWindow* review = reviewWindow();
    review->showItems(outcome.items);
    // The marked paper is kept with its marks from the review, its own panel being put away.
    if (outcome.mode == Mode::Examination)
        review->setSaveAction([main = QPointer<FoundationWindow>(loadedMainWindow())] {
            return main ? main->paper().writePaper() : SaveResult{};
        });
    else
        review->setSaveAction({});
    windows_->showBesideMainWindow(review);
}

void App::showProgress() {
    windows_->showProgress();
}

void App::chooseOption(int option) {
    switch (static_cast<StartOption>(option)) {
        case StartOption::FoundationPractising:
            windows_->showMainWindow(Mode::Foundation);
            break;
        case StartOption::ExaminationHall:
            windows_->showMainWindow(Mode::Examination);
            break;
        case StartOption::DifficultyPractising:
            windows_->showMainWindow(Mode::Difficulty);
            break;
        case StartOption::Help:
            windows_->showHelp();
            break;
        case StartOption::Exit:
            exit();
            break;
    }
}

void App::backToMenu() {
    reader_.stop();
    windows_->backToMenu();
}

void App::closeHelp() {
    windows_->closeHelp();
}

void App::exit() {
    windows_->unloadAll();
    emit exited();
    // Exercises that could not be written wait in a side file for the next start; say so in one line,
    // without a dialog, for a few seconds before the program ends.
    const int waiting = progress_ ? progress_->close() : 0;
    if (waiting > 0) {
        constexpr int kNoticeMs = 4000;
        auto* notice =
            new QLabel(tr("%n exercise(s) could not be saved yet: they will be saved at the next start.",
                          nullptr, waiting));
        notice->setObjectName(QStringLiteral("progressWaitingNotice"));
        notice->setWindowFlags(Qt::ToolTip);
        notice->setMargin(12);
        notice->setAttribute(Qt::WA_DeleteOnClose);
        notice->show();
        QTimer::singleShot(kNoticeMs, notice, [notice] {
            notice->close();
            QCoreApplication::exit(0);
        });
        return;
    }
    // exit() rather than quit(): quit() asks every window to close first, and a window may decline.
    QCoreApplication::exit(0);
}

void App::setDateSource(std::function<QDate()> source) {
    clock_.setDateSource(std::move(source));
}

void App::setTimeSource(std::function<QTime()> source) {
    clock_.setTimeSource(std::move(source));
}

QTime App::timeOfDay() const {
    return clock_.timeOfDay();
}

QString App::timeText() const {
    return clock_.timeText();
}

QString App::saveFolder() const {
    return saveFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : saveFolder_;
}

void App::setViewSize(ViewSize size) {
    applyViewSize(size);
}

void App::chooseViewSize(ViewSize size) {
    applyViewSize(size);
    saveViewSize(size);
}

void App::useStartupViewSize(const std::optional<ViewSize>& commandLine) {
    applyViewSize(commandLine ? commandLine : savedViewSize());
}

void App::applyViewSize(const std::optional<ViewSize>& size) {
    const ScreenRoom room = ViewScale::instance().screenRoom();
    // The start menu is a pixel larger than the main window each way: whatever fits it fits every window.
    const QSize largest = FoundationWindow::kSizeTwips.expandedTo(StartWindow::kSizeTwips) / kTwipsPerPixel;
    const double scale = viewScaleFor(size, largest, room.available.size(), room.whole.height());
    const std::optional<ViewSize> shown = size ? size : listedSizeOf(scale);
    viewSize_ = shown.value_or(ViewSize::fit());
    ViewScale::instance().setScale(scale, shown);
}

}  // namespace mathdrill
