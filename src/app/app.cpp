#include "app/app.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "app/help_window.h"
#include "app/practice_panel.h"
#include "app/progress_window.h"
#include "app/start_window.h"
#include "app/view_size_setting.h"
#include "engine/chained_kinds.h"
#include "engine/numbers.h"
#include "exercise/answer_hint.h"
#include "exercise/exercise_lifecycle.h"
#include "exercise/foundation_window.h"
#include "model/practice_preferences.h"
#include "model/progress_store.h"
#include "model/question_source.h"
#include "model/settings_file.h"
#include "model/training_session.h"
#include "paper/paper_panel.h"
#include "records/history_window.h"
#include "records/log_window.h"
#include "records/review_window.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

// The learner chosen last, by id, and how to show them before the store is open.
constexpr const char* kLearnerKey = "learner";
constexpr const char* kLearnerNameKey = "learnerName";
constexpr const char* kLearnerColourKey = "learnerColour";

// Each new learner takes the next colour; a learner without one shows the colour of their id.
constexpr const char* kLearnerColours[] = {"#F5B700", "#4A90D9", "#3BA55C", "#E4574F",
                                           "#8E6BD1", "#F08A24", "#2BB3A6", "#D94A8C"};
constexpr std::int64_t kLearnerColourCount = std::size(kLearnerColours);

// The remembered learner's id; 0 when there is none or it is not a positive whole number.
std::int64_t rememberedLearner() {
    return SettingsFile::game()
        .wholeNumber(QLatin1String(kLearnerKey), 1, std::numeric_limits<std::int64_t>::max())
        .value_or(0);
}

}  // namespace

QString App::colourOf(const Learner& learner) {
    if (QColor::isValidColorName(learner.colour)) return learner.colour;
    const std::int64_t index = std::max<std::int64_t>(learner.id - 1, 0) % kLearnerColourCount;
    return QLatin1String(kLearnerColours[index]);
}

App::App()
    : kinds_(std::make_unique<ChainedKinds>()),
      session_(std::make_unique<TrainingSession>(store_, rng_, *kinds_, history_)) {
    // The generator reads the system clock directly (cheap, many reseeds a question) unless a test has
    // replaced the time of day.
    rng_.setClock([this] {
        return clock_.isReplaced() ? static_cast<std::int64_t>(timeOfDay().msecsSinceStartOfDay())
                                   : RandomSource::systemTimeOfDayMs();
    });
    // Backtext shows the paper's answer key.
    connect(session_.get(), &TrainingSession::paperChanged, this, [this] {
        for (int i = 0; i < PaperSheet::kRows; ++i) answerKey(i)->setText(session_->paper().key(i));
    });
    connect(session_.get(), &TrainingSession::exerciseStopped, this, &App::keepOutcome);
    wireSounds();
    session_->setQuestionSourceFactory([this] { return questionSourceForExercise(); });
    connect(session_.get(), &TrainingSession::exerciseStopped, this, &App::reviewMarkedWork);
    // The windows of a new App are drawn at their design size until it is told otherwise.
    ViewScale::instance().setScale(1.0, ViewSize::ofPercent(100));
    connect(&ViewScale::instance(), &ViewScale::requested, this, &App::chooseViewSize);
    // Until the store is open, the learner is shown as the last run left them.
    const SettingsFile settings = SettingsFile::game();
    learnerName_ = settings.text(QLatin1String(kLearnerNameKey))
                       .value_or(QLatin1String(ProgressStore::kFirstLearnerName));
    if (learnerName_.trimmed().isEmpty()) learnerName_ = QLatin1String(ProgressStore::kFirstLearnerName);
    learnerColour_ = settings.text(QLatin1String(kLearnerColourKey), 32).value_or(QString());
    if (!QColor::isValidColorName(learnerColour_)) learnerColour_ = QLatin1String(kLearnerColours[0]);
    // Muted only when the file says "true"; the choice is written when the learner changes it.
    sounds_.setMuted(settings.yesNo(QLatin1String(kMutedSettingKey)).value_or(false));
    connect(&sounds_, &SoundPlayer::mutedChanged, this,
            [](bool muted) { SettingsFile::game().setYesNo(QLatin1String(kMutedSettingKey), muted); });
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

App::~App() {
    for (QWidget* w : std::initializer_list<QWidget*>{foundation_, complete_, error_, historyWindow_, help_,
                                                      progressWindow_, reviewWindow_, start_, backtext_})
        delete w;
    for (const QPointer<QWidget>& w : retired_) delete w.data();
}

void App::start() {
    // The language in force with all its texts, English's forms of counted words ("1 day") too, also
    // when nothing chose a language before.
    useLanguage(languageInUse());
    startWindow()->show();
}

QWidget* App::form(const QString& name) const {
    for (QWidget* w : std::initializer_list<QWidget*>{start_, foundation_, complete_, error_, historyWindow_,
                                                      help_, progressWindow_, reviewWindow_, backtext_})
        if (w && w->objectName() == name) return w;
    return nullptr;
}

StartWindow* App::startWindow() {
    if (!start_) start_ = new StartWindow(*this);
    return start_;
}

FoundationWindow* App::foundation() {
    if (!foundation_) {
        // Loading the main window starts the session afresh and loads the record windows with it.
        session_->reset();
        foundation_ = new FoundationWindow(*session_, clock_, [this] { return saveFolder(); });
        completeWindow();
        errorWindow();
        historyWindow();
        wireMainWindow();
    }
    return foundation_;
}

LogWindow* App::completeWindow() {
    return logWindow(complete_, true);
}

LogWindow* App::errorWindow() {
    return logWindow(error_, false);
}

LogWindow* App::logWindow(QPointer<LogWindow>& window, bool complete) {
    if (!window) {
        using Button = FoundationWindow::RecordWindow;
        const Button button = complete ? Button::CompleteLog : Button::ErrorLog;
        window = new LogWindow(
            complete ? LogWindow::Role::Complete : LogWindow::Role::Error, *session_,
            [this] { return mainClockText(); }, [this] { return saveFolder(); });
        connect(window, &LogWindow::closed, this, [this, button] {
            if (foundation_) foundation_->showRecordWindowClosed(button);
        });
    }
    return window;
}

HistoryWindow* App::historyWindow() {
    if (!historyWindow_) {
        historyWindow_ = new HistoryWindow(history_);
        // After a return to the start menu the main window is gone, and with it the record button.
        connect(historyWindow_, &HistoryWindow::closed, this, [this] {
            if (foundation_) foundation_->showRecordWindowClosed(FoundationWindow::RecordWindow::History);
        });
    }
    return historyWindow_;
}

void App::wireMainWindow() {
    connect(foundation_, &FoundationWindow::menuRequested, this, &App::backToMenu);
    connect(foundation_, &FoundationWindow::progressRequested, this, &App::showProgress);
    foundation_->showMuted(sounds_.muted());
    connect(foundation_, &FoundationWindow::muteToggled, this, [this] {
        sounds_.setMuted(!sounds_.muted());
        if (foundation_) foundation_->showMuted(sounds_.muted());
    });
    connect(foundation_, &FoundationWindow::recordWindowRequested, this,
            [this](FoundationWindow::RecordWindow which) { showRecordWindow(static_cast<int>(which)); });
    connect(foundation_, &FoundationWindow::practiseMistakesRequested, this, &App::practiseMistakes);
    foundation_->answerHint().setEnabledSource(
        [this] { return practicePreferences().aids(learnerId()).showCorrectAnswer; });
}

void App::showRecordWindow(int which) {
    FormWindow* window = nullptr;
    switch (static_cast<FoundationWindow::RecordWindow>(which)) {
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
    window->showBeside(foundation_, {completeWindow(), errorWindow(), historyWindow()});
    window->raise();
}

QString App::mainClockText() const {
    return foundation_ ? session_->clockText() : QString();
}

std::int32_t App::currentMode() const {
    return session_->mode();
}

void App::setCurrentMode(std::int32_t mode) {
    session_->setMode(mode);
}

ProgressStore& App::progress() {
    if (!progress_) {
        progress_ = std::make_unique<ProgressStore>();
        // Told while the store is at work: acted on once it has finished.
        progress_->setFileReplacedHandler(
            [this] { QMetaObject::invokeMethod(this, &App::progressFileReplaced, Qt::QueuedConnection); });
        constexpr int kRetryMs = 3000;
        progressRetry_ = new QTimer(this);
        progressRetry_->setObjectName(QStringLiteral("progressRetry"));
        progressRetry_->setInterval(kRetryMs);
        connect(progressRetry_, &QTimer::timeout, this, [this] {
            if (progress_->writeWaiting() != ProgressStore::RecordResult::Queued) progressRetry_->stop();
            if (progressWindow_) progressWindow_->refresh();
        });
        // Exercises left by an earlier run that could not be written yet.
        if (progress_->waitingCount() > 0) progressRetry_->start();
    }
    return *progress_;
}

void App::progressFileReplaced() {
    const std::vector<Learner> all = progress().learners();
    if (std::none_of(all.begin(), all.end(), [this](const Learner& l) { return l.id == learnerId_; })) {
        learnerId_ = 0;
        learnerId();
    }
    if (progressWindow_) progressWindow_->refresh();
}

std::int64_t App::learnerId() {
    if (learnerId_ == 0 && progress().isAvailable()) {
        const std::vector<Learner> all = progress().learners();
        // A remembered learner who is no longer in the file (or a nonsense id) gives way to the first.
        const std::int64_t remembered = rememberedLearner();
        const auto chosen = std::find_if(all.begin(), all.end(),
                                         [remembered](const Learner& l) { return l.id == remembered; });
        if (chosen != all.end())
            showLearner(*chosen);
        else if (!all.empty())
            showLearner(all.front());
    }
    return learnerId_;
}

std::vector<Learner> App::learners() {
    learnerId();  // opens the store and settles who plays
    return progress().isAvailable() ? progress().learners() : std::vector<Learner>{};
}

void App::showLearner(const Learner& learner) {
    const QString colour = colourOf(learner);
    const bool changed = learner.id != learnerId_ || learner.name != learnerName_ || colour != learnerColour_;
    learnerId_ = learner.id;
    learnerName_ = learner.name;
    learnerColour_ = colour;
    SettingsFile settings = SettingsFile::game();
    settings.setText(QLatin1String(kLearnerNameKey), learnerName_);
    settings.setText(QLatin1String(kLearnerColourKey), learnerColour_);
    if (changed) emit learnerChanged();
}

bool App::chooseLearner(std::int64_t id) {
    for (const Learner& learner : learners()) {
        if (learner.id != id) continue;
        SettingsFile::game().setWholeNumber(QLatin1String(kLearnerKey), id);
        showLearner(learner);
        return true;
    }
    return false;
}

std::optional<std::int64_t> App::addLearner(const QString& name) {
    const QString kept = name.trimmed();
    if (kept.isEmpty()) return std::nullopt;
    const std::size_t count = learners().size();
    if (!progress().isAvailable()) return std::nullopt;
    const std::optional<std::int64_t> id =
        progress().addLearner(kept, QLatin1String(kLearnerColours[count % kLearnerColourCount]));
    if (id) chooseLearner(*id);
    return id;
}

bool App::renameLearner(std::int64_t id, const QString& name) {
    const QString kept = name.trimmed();
    if (kept.isEmpty() || learners().empty() || !progress().renameLearner(id, kept)) return false;
    if (id == learnerId_)
        for (const Learner& learner : progress().learners())
            if (learner.id == id) showLearner(learner);
    return true;
}

void App::keepOutcome() {
    ExerciseOutcome outcome = session_->lastOutcome();
    if (outcome.mode == 0) return;  // no exercise of a mode that keeps records
    outcome.date = clock_.today().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    if (const std::int64_t learner = learnerId(); learner != 0) progress().record(learner, outcome);
    // A busy or full file: the exercise waits, and is tried again without holding up the window.
    if (progress().waitingCount() > 0 && !progressRetry_->isActive()) progressRetry_->start();
    if (progressWindow_) progressWindow_->refresh();
}

ProgressWindow* App::progressWindow() {
    if (!progressWindow_) {
        progressWindow_ = new ProgressWindow(
            progress(), [this] { return learnerId(); }, clock_);
        connect(this, &App::learnerChanged, progressWindow_, &ProgressWindow::refresh);
    }
    if (!practicePanel_) {
        practicePanel_ = new PracticePanel(
            practicePreferences(), [this] { return learnerId(); }, progressWindow_->page());
        constexpr int kMargin = 300;
        setDesignGeometry(practicePanel_, QRect(kMargin, ProgressWindow::kPracticePanelTop,
                                                progressWindow_->designSize().width() - 2 * kMargin,
                                                ProgressWindow::kPracticePanelHeight));
        connect(practicePanel_, &PracticePanel::practiseMistakesRequested, this, &App::practiseMistakes);
        connect(this, &App::learnerChanged, practicePanel_, &PracticePanel::refresh);
    }
    return progressWindow_;
}

PracticePreferences& App::practicePreferences() {
    if (!preferences_) preferences_ = std::make_unique<PracticePreferences>(SettingsFile::game());
    return *preferences_;
}

std::unique_ptr<QuestionSource> App::questionSourceForExercise() {
    // As many due mistakes as a long exercise could ask; the rest wait for the next one.
    constexpr int kMistakesPerExercise = 200;
    const std::int64_t learner = learnerId();
    if (practiseMistakesNext_) {
        practiseMistakesNext_ = false;
        std::vector<DueMistake> due;
        if (learner != 0) due = progress().dueMistakes(learner, clock_.today(), kMistakesPerExercise);
        return std::make_unique<MistakeQuestions>(due);
    }
    if (std::optional<PracticePlan> plan = practicePreferences().planToPlay(learner))
        return std::make_unique<PlannedQuestions>(std::move(*plan), rng_);
    return nullptr;
}

void App::practiseMistakes() {
    if (foundation_ && session_->isRunning()) {
        // Stop is locked while the puzzles are laid out: the exercise cannot end yet.
        if (session_->isBuildingPuzzles()) return;
        foundation_->lifecycle().stopExercise();
    }
    // The main window of another mode goes, as the menu button does; Foundation Practising loads afresh.
    if (foundation_ && currentMode() != kFoundationPractising) backToMenu();
    if (!foundation_) {
        chooseOption(static_cast<int>(StartOption::FoundationPractising));
    } else {
        foundation_->show();
        startWindow()->hide();
    }
    practiseMistakesNext_ = true;
    foundation_->lifecycle().startExercise();
    practiseMistakesNext_ = false;  // also when the settings refused the exercise
    foundation_->raise();
    foundation_->activateWindow();
}

ReviewWindow* App::reviewWindow() {
    if (!reviewWindow_) reviewWindow_ = new ReviewWindow;
    return reviewWindow_;
}

void App::reviewMarkedWork() {
    const ExerciseOutcome& outcome = session_->lastOutcome();
    if (outcome.mode != kExaminationHall && outcome.mode != kDifficultyPractising) return;
    if (!practicePreferences().aids(learnerId()).reviewMarkedWork) return;
    reviewWindow()->showItems(outcome.items);
    // The marked paper is kept with its marks from the review, its own panel being put away.
    if (outcome.mode == kExaminationHall)
        reviewWindow()->setSaveAction([foundation = foundation_] {
            return foundation ? foundation->paper().writePaper() : SaveResult{};
        });
    else
        reviewWindow()->setSaveAction({});
    reviewWindow()->showBeside(foundation_, {complete_, error_, historyWindow_});
    reviewWindow()->raise();
}

void App::showProgress() {
    // A window built now has just read the store; one already loaded reads it again.
    if (progressWindow_) progressWindow_->refresh();
    // Beside the window it was asked from: the main window's results card, or the start menu.
    QWidget* anchor =
        foundation_ && foundation_->isVisible() ? static_cast<QWidget*>(foundation_) : startWindow();
    progressWindow()->showFor(anchor);
}

HelpWindow* App::helpWindow() {
    if (!help_) help_ = new HelpWindow(*this);
    return help_;
}

QWidget* App::backtext() {
    if (!backtext_) {
        backtext_ = new QWidget;
        backtext_->setObjectName(QStringLiteral("Backtext"));
        for (int i = 0; i < 20; ++i) {
            auto* slot = new QLabel(session_->paper().key(i), backtext_);
            slot->setObjectName(arrayName("Label1", i));
        }
    }
    return backtext_;
}

QLabel* App::answerKey(int slot) {
    return qobject_cast<QLabel*>(backtext()->children().at(slot));
}

void App::retire(QWidget* window) {
    if (!window) return;
    window->hide();
    for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
    retired_.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
    retired_.append(window);
    window->deleteLater();
}

void App::chooseOption(int option) {
    switch (static_cast<StartOption>(option)) {
        case StartOption::FoundationPractising:
            setCurrentMode(kFoundationPractising);
            foundation()->show();
            startWindow()->hide();
            break;
        case StartOption::ExaminationHall:
            setCurrentMode(kExaminationHall);
            foundation()->setOverlayVisible(kExaminationHall);
            foundation()->show();
            startWindow()->hide();
            break;
        case StartOption::DifficultyPractising:
            setCurrentMode(kDifficultyPractising);
            foundation()->setOverlayVisible(kDifficultyPractising);
            foundation()->show();
            startWindow()->hide();
            break;
        case StartOption::Help:
            setCurrentMode(kHelp);
            helpWindow()->show();
            startWindow()->hide();
            break;
        case StartOption::Exit:
            exit();
            break;
    }
}

void App::backToMenu() {
    startWindow()->show();
    unload(complete_);
    unload(error_);
    unload(foundation_);
}

void App::closeHelp() {
    startWindow()->show();
    unload(help_);
}

void App::exit() {
    // Deleting the windows stops their timers with them.
    unload(foundation_);
    unload(complete_);
    unload(error_);
    unload(historyWindow_);
    unload(help_);
    unload(progressWindow_);
    unload(reviewWindow_);
    unload(start_);
    emit exited();
    // Exercises that could not be written wait in a side file for the next start; say so in one line,
    // without a dialog, for a few seconds before the program ends.
    const int waiting = progress_ ? progress_->close() : 0;
    if (waiting > 0) {
        constexpr int kNoticeMs = 4000;
        auto* notice = new QLabel(
            waiting == 1 ? tr("1 exercise could not be saved yet: it will be saved at the next start.")
                         : tr("%1 exercises could not be saved yet: they will be saved at the next start.")
                               .arg(waiting));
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
