#include "app/app.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "app/help_window.h"
#include "app/start_window.h"
#include "engine/chained_kinds.h"
#include "exercise/foundation_window.h"
#include "records/history_window.h"
#include "records/log_window.h"
#include "ui/controls.h"

namespace mathdrill {

App::App() : kinds_(std::make_unique<ChainedKinds>()), timeSource_([] { return QTime::currentTime(); }) {
    // The generator reads the system clock directly (cheap, many reseeds a question) unless a test has
    // replaced the time of day.
    rng_.setClock([this] {
        return customTime_ ? static_cast<std::int64_t>(timeOfDay().msecsSinceStartOfDay())
                           : RandomSource::systemTimeOfDayMs();
    });
}

App::~App() {
    for (QWidget* w : std::initializer_list<QWidget*>{foundation_, complete_, error_, history_, help_, start_, backtext_})
        delete w;
    for (const QPointer<QWidget>& w : retired_) delete w.data();
}

void App::start() { startWindow()->show(); }

QWidget* App::form(const QString& name) const {
    for (QWidget* w : std::initializer_list<QWidget*>{start_, foundation_, complete_, error_, history_, help_, backtext_})
        if (w && w->objectName() == name) return w;
    return nullptr;
}

StartWindow* App::startWindow() {
    if (!start_) start_ = new StartWindow(*this);
    return start_;
}

FoundationWindow* App::foundation() {
    if (!foundation_) foundation_ = new FoundationWindow(*this);
    return foundation_;
}

LogWindow* App::completeWindow() {
    if (!complete_) complete_ = new LogWindow(*this, LogWindow::Role::Complete);
    return complete_;
}

LogWindow* App::errorWindow() {
    if (!error_) error_ = new LogWindow(*this, LogWindow::Role::Error);
    return error_;
}

HistoryWindow* App::historyWindow() {
    if (!history_) history_ = new HistoryWindow(*this);
    return history_;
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
            auto* slot = new QLabel(QStringLiteral("0"), backtext_);
            slot->setObjectName(arrayName("Label1", i));
        }
    }
    return backtext_;
}

QLabel* App::answerKey(int slot) { return backtext()->findChild<QLabel*>(arrayName("Label1", slot)); }

void App::retire(QWidget* window) {
    if (!window) return;
    window->hide();
    for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
    retired_.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
    retired_.append(window);
    window->deleteLater();
}

void App::chooseOption(int option) {
    switch (option) {
        case 1:
            currentMode_ = kFoundationPractising;
            foundation()->show();
            startWindow()->hide();
            break;
        case 2:
            currentMode_ = kExaminationHall;
            foundation()->setOverlayVisible(kExaminationHall);
            foundation()->show();
            startWindow()->hide();
            break;
        case 3:
            currentMode_ = kDifficultyPractising;
            foundation()->setOverlayVisible(kDifficultyPractising);
            foundation()->show();
            startWindow()->hide();
            break;
        case 4:
            currentMode_ = kHelp;
            helpWindow()->show();
            startWindow()->hide();
            break;
        case 5:
            exit();
            break;
        default:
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
    unload(history_);
    unload(help_);
    unload(start_);
    emit exited();
    // exit() rather than quit(): quit() asks every window to close first, and a window may decline.
    QCoreApplication::exit(0);
}

void App::setTimeSource(std::function<QTime()> source) {
    timeSource_ = std::move(source);
    customTime_ = true;
}

QTime App::timeOfDay() const { return timeSource_(); }

QString App::timeText() const { return timeOfDay().toString(QStringLiteral("hh:mm:ss")); }

QString App::saveFolder() const {
    return saveFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : saveFolder_;
}

}  // namespace mathdrill
