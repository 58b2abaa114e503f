#include "exercise/exercise_lifecycle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/numbers.h"
#include "exercise/foundation_window.h"
#include "exercise/results_heading.h"
#include "exercise/settings_panel.h"
#include "model/countdown.h"
#include "model/game_clock.h"
#include "model/training_session.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

const QString kLit = QStringLiteral("stapic/Picture25");
const QString kDark = QStringLiteral("stapic/Picture26");
constexpr int kBarImageWidth = 1935;

QString numberTextOf(int value) {
    return QString::fromStdString(numberText(value));
}

struct Caption {
    const char* name;
    QRect place;
    const char* text;
};

// Counters, times and the score: centred Verdana 9 pt on a transparent background.
const Caption kWindowCaptions[] = {
    {"Label5", {2280, 3980, 795, 225}, "0"},         {"Label6", {2280, 4340, 795, 225}, "0"},
    {"Label7", {2280, 4690, 795, 225}, "0"},         {"Label11", {8840, 480, 735, 240}, "0"},
    {"Label2", {4370, 6720, 1575, 240}, "00:00:00"}, {"Label3", {6960, 6720, 1575, 240}, "00:00:00"},
    {"Label4", {9600, 6720, 1575, 240}, "00:00:00"},
};

// The exercise number stands in the same column as the two counts above it, right edge and all; a
// number too wide for it widens it to the left, away from the record button on its right.
constexpr QRect kExerciseNumberPlace{2280, 4690, 795, 225};

// The heading of the results card, and the picture in its lower right corner.
constexpr QRect kResultsHeadingPlace{300, 165, 3735, 465};
constexpr QRect kResultsBadgePlace{3360, 1890, 720, 840};
constexpr QRect kResultsProgressPlace{180, 1950, 570, 570};
constexpr int kHeadingLargestPixels = 21;
constexpr int kHeadingSmallestPixels = 11;
// Centred under the results card, its top over the card's bottom margin.
constexpr QRect kPractiseMistakesPlace{6247, 4290, 2640, 390};

const Caption kResultCaptions[] = {
    {"Label15", {1920, 780, 1575, 240}, "00:00:00"}, {"Label16", {1920, 1200, 1575, 240}, "00:00:00"},
    {"Label17", {2880, 1600, 795, 240}, "0"},        {"Label18", {2400, 2025, 795, 240}, "0"},
    {"Label19", {1560, 2400, 795, 240}, "0"},
};

}  // namespace

ExerciseLifecycle::ExerciseLifecycle(FoundationWindow& window) : QObject(&window), w_(window) {
    const QFont verdana = controlFont(QStringLiteral("Verdana"), 9);
    for (const Caption& c : kWindowCaptions)
        makeLabel(&w_, QLatin1String(c.name), c.place, QLatin1String(c.text), verdana);
    for (int i = 0; i < TrainingSession::kStars; ++i)
        makePicture(&w_, arrayName("Image13", i), QRect(3720 + 234 * i, 480, 165, 180),
                    QStringLiteral("skin/Image13"), false)
            ->hide();

    const struct {
        const char* name;
        int top;
        const char* image;
        const char* tip;
    } buttons[] = {
        {"Picture9", 5480, "stapic/Picture11", QT_TRANSLATE_NOOP("mathdrill::ExerciseLifecycle", "Start")},
        {"Picture10", 5820, "stapic/Picture13", QT_TRANSLATE_NOOP("mathdrill::ExerciseLifecycle", "Stop")},
        {"Picture11", 6160, "stapic/Picture15",
         QT_TRANSLATE_NOOP("mathdrill::ExerciseLifecycle", "Back to the menu")}};
    for (const auto& b : buttons) {
        auto* button =
            makePicture(&w_, QLatin1String(b.name), QRect(480, b.top, 2670, 300), QLatin1String(b.image));
        describeTranslated(button, "mathdrill::ExerciseLifecycle", b.tip);
    }
    w_.picture(QStringLiteral("Picture10"))->setEnabled(false);
    connect(w_.picture(QStringLiteral("Picture9")), &PictureButton::clicked, this,
            &ExerciseLifecycle::startExercise);
    connect(w_.picture(QStringLiteral("Picture10")), &PictureButton::clicked, this,
            &ExerciseLifecycle::stopExercise);
    connect(w_.picture(QStringLiteral("Picture11")), &PictureButton::clicked, &w_,
            &FoundationWindow::menuRequested);

    auto* running = makePicture(&w_, QStringLiteral("Picture17"), QRect(10260, 470, 255, 255), kDark, false);
    followLanguage(running, [running] { running->setToolTip(tr("An exercise is running")); });
    auto* idle = makePicture(&w_, QStringLiteral("Picture18"), QRect(10880, 470, 255, 255), kLit, false);
    followLanguage(idle, [idle] { idle->setToolTip(tr("Ready")); });

    auto* bar = makePicture(&w_, QStringLiteral("Picture46"),
                            QRect(9315, 6225, static_cast<int>(Countdown::kStartWidth), 270),
                            QStringLiteral("skin/Picture46"), false);
    bar->setImageSize(twipsSize(kBarImageWidth, 270));
    bar->hide();
    showBarWidth(Countdown::kStartWidth);

    auto* results = makePanel(&w_, QStringLiteral("Picture47"), QRect(5400, 1530, 4335, 2910),
                              QStringLiteral("skin/Picture47"));
    results->hide();
    // A click on a caption of the panel is the caption's, not the panel's: it leaves the panel open.
    for (const Caption& c : kResultCaptions)
        makeLabel(results, QLatin1String(c.name), c.place, QLatin1String(c.text), verdana)
            ->setAttribute(Qt::WA_NoMousePropagation);
    connect(results, &PictureButton::clicked, this, &ExerciseLifecycle::closeResults);

    QFont headingFont(QStringLiteral("DejaVu Sans"));
    headingFont.setBold(true);
    headingFont.setPixelSize(kHeadingLargestPixels);
    auto* heading =
        makeLabel(results, QStringLiteral("resultsHeading"), kResultsHeadingPlace, QString(), headingFont);
    heading->setStyleSheet(QStringLiteral("QLabel { color: #1E4E8C; background: transparent; }"));
    heading->setAttribute(Qt::WA_NoMousePropagation);
    auto* badge = makePicture(results, QStringLiteral("resultsBadge"), kResultsBadgePlace, QString(), false);
    badge->setAttribute(Qt::WA_NoMousePropagation);
    // My progress, in the card's free lower left corner; a click on it leaves the card as it is.
    auto* progress = makePicture(results, QStringLiteral("resultsProgressButton"), kResultsProgressPlace,
                                 QStringLiteral("stapic/resultsProgressButton"));
    progress->setPressedImage(QStringLiteral("stapic/resultsProgressButtonPressed"));
    progress->setAttribute(Qt::WA_NoMousePropagation);
    describe(progress, tr("My progress"));
    connect(progress, &PictureButton::clicked, &w_, &FoundationWindow::progressRequested);
    // The heading of a card on show follows the language.
    followLanguage(heading, [this, results] {
        if (results->isVisible()) showResultsHeading();
    });
    fitExerciseNumber();

    // Practise my mistakes hangs from the lower edge of the results card, clear of its captions, and
    // shows with it.
    auto* mistakes = makePicture(&w_, QStringLiteral("practiseMistakes"), kPractiseMistakesPlace,
                                 QStringLiteral("practice/practiseMistakes"));
    mistakes->setPressedImage(QStringLiteral("practice/practiseMistakesPressed"));
    describeTranslated(mistakes, "practice", QT_TRANSLATE_NOOP("practice", "Practise my mistakes"));
    mistakes->hide();
    connect(mistakes, &PictureButton::clicked, &w_, &FoundationWindow::practiseMistakesRequested);

    // One line on the board, under the results panel, for an exercise the settings could not start.
    message_ = makeLabel(&w_, QStringLiteral("exerciseMessage"), QRect(3780, 4560, 7200, 480), QString(),
                         controlFont(QStringLiteral("Verdana"), 9, true));
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("QLabel { color: #B8433C; background: transparent; }"));
    message_->hide();

    // The parts laid out in pixels follow a new view scale.
    connect(&ViewScale::instance(), &ViewScale::changed, this, [this] {
        auto* countdownBar = w_.picture(QStringLiteral("Picture46"));
        countdownBar->setImageSize(twipsSize(kBarImageWidth, 270));
        showBarWidth(countdownBar->property("widthTwips").toDouble());
        fitExerciseNumber();
        fitResultsHeading();
    });

    TrainingSession& session = w_.session();
    connect(&session, &TrainingSession::countsChanged, this, &ExerciseLifecycle::showCounts);
    connect(&session, &TrainingSession::starsChanged, this, &ExerciseLifecycle::showStars);
    connect(&session, &TrainingSession::exerciseNumberChanged, this, [this](int number) {
        w_.label(QStringLiteral("Label7"))->setText(numberTextOf(number));
        fitExerciseNumber();
    });
    connect(&session, &TrainingSession::clockChanged, this,
            [this](const QString& text) { w_.label(QStringLiteral("Label2"))->setText(text); });
    connect(&session, &TrainingSession::exerciseStarted, this, &ExerciseLifecycle::showExerciseStarted);
    connect(&session, &TrainingSession::exerciseStopped, this, &ExerciseLifecycle::showExerciseStopped);
    connect(&session, &TrainingSession::puzzlesReady, this, [this] {
        // The puzzles keep Stop locked until they are laid out.
        if (w_.session().isRunning()) w_.picture(QStringLiteral("Picture10"))->setEnabled(true);
    });
    connect(&session, &TrainingSession::exerciseAbandoned, this, &ExerciseLifecycle::showExerciseAbandoned);
    connect(&session, &TrainingSession::questionRefused, this, &ExerciseLifecycle::reportProblem);
    showCounts();
    showStars();
}

void ExerciseLifecycle::fitExerciseNumber() {
    QLabel* number = w_.label(QStringLiteral("Label7"));
    const QRect place = twipsRect(kExerciseNumberPlace.x(), kExerciseNumberPlace.y(),
                                  kExerciseNumberPlace.width(), kExerciseNumberPlace.height());
    const int needed = QFontMetrics(number->font()).horizontalAdvance(number->text()) + 4;
    const int width = std::max(place.width(), needed);
    number->setGeometry(place.right() + 1 - width, place.top(), width, place.height());
}

void ExerciseLifecycle::showResultsHeading() {
    const ResultsHeading chosen = resultsHeading(w_.session().answered(), w_.session().wrong());
    w_.label(QStringLiteral("resultsHeading"))->setText(chosen.text);
    fitResultsHeading();
    w_.picture(QStringLiteral("resultsBadge"))->setImage(chosen.badge);
}

void ExerciseLifecycle::fitResultsHeading() {
    auto* heading = w_.label(QStringLiteral("resultsHeading"));
    // The largest type in which the whole line fits the card, at the view scale.
    QFont font = heading->font();
    const double scale = viewScale();
    const int largest = std::max(1, static_cast<int>(std::lround(kHeadingLargestPixels * scale)));
    const int smallest = std::max(1, static_cast<int>(std::lround(kHeadingSmallestPixels * scale)));
    for (int pixels = largest; pixels >= smallest; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(heading->text()) <= heading->width()) break;
    }
    heading->setFont(font);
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
    w_.picture(QStringLiteral("Picture46"))->hide();
    setLights(false);
    for (const char* panel : {"Picture19", "Picture42", "Picture51"})
        w_.picture(QLatin1String(panel))->hide();
    keepFocusWithTheWindow();
    w_.picture(QStringLiteral("Picture9"))->setEnabled(true);
    w_.picture(QStringLiteral("Picture10"))->setEnabled(false);
    w_.settings().setLocked(false);
    reportProblem(why);
}

void ExerciseLifecycle::showBarWidth(double twips) {
    auto* bar = w_.picture(QStringLiteral("Picture46"));
    // The exact width is the countdown's state; the screen shows it to the nearest pixel.
    bar->setProperty("widthTwips", twips);
    bar->resize(px(twips), bar->height());
}

void ExerciseLifecycle::keepFocusWithTheWindow() {
    // The answer boxes are hidden now: none keeps the focus, so nothing typed or composed goes to them,
    // and no button placed around the game takes it either (Enter or Space would press it), now or when
    // the window is next activated. The window holds it; its keys still work.
    QWidget* focused = w_.focusWidget();
    if (!focused || !focused->isVisibleTo(&w_)) w_.setFocus(Qt::OtherFocusReason);
}

void ExerciseLifecycle::setLights(bool running) {
    w_.picture(QStringLiteral("Picture17"))->setImage(running ? kLit : kDark);
    w_.picture(QStringLiteral("Picture18"))->setImage(running ? kDark : kLit);
}

void ExerciseLifecycle::showCounts() {
    const TrainingSession& session = w_.session();
    w_.label(QStringLiteral("Label5"))->setText(numberTextOf(session.answered()));
    w_.label(QStringLiteral("Label6"))->setText(numberTextOf(session.wrong()));
    w_.label(QStringLiteral("Label11"))->setText(numberTextOf(session.score()));
}

void ExerciseLifecycle::showStars() {
    for (int i = 0; i < TrainingSession::kStars; ++i)
        w_.picture(arrayName("Image13", i))->setVisible(w_.session().starLit(i));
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
    showBarWidth(session.countdown().width());
    w_.picture(QStringLiteral("Picture46"))->show();
    w_.timer(FoundationWindow::Timer::Countdown)->start();
    w_.picture(QStringLiteral("Picture47"))->hide();
    w_.picture(QStringLiteral("practiseMistakes"))->hide();
    setLights(true);
    w_.label(QStringLiteral("Label3"))->setText(session.startTime());
    if (session.mode() == Mode::Foundation) w_.picture(QStringLiteral("Picture19"))->show();
    w_.picture(QStringLiteral("Picture9"))->setEnabled(false);
    // The puzzles keep Stop disabled until they are laid out: a Stop before the first stage would mark
    // the last exercise's puzzles.
    w_.picture(QStringLiteral("Picture10"))->setEnabled(session.mode() != Mode::Difficulty);
    w_.settings().setLocked(true);
}

void ExerciseLifecycle::stopExercise() {
    w_.timer(FoundationWindow::Timer::Countdown)->stop();
    w_.session().stopExercise(w_.clock().timeText());
}

void ExerciseLifecycle::showExerciseStopped() {
    const TrainingSession& session = w_.session();
    w_.timer(FoundationWindow::Timer::Countdown)->stop();
    setLights(false);
    w_.label(QStringLiteral("Label4"))->setText(session.endTime());
    w_.picture(QStringLiteral("Picture10"))->setEnabled(false);
    w_.picture(QStringLiteral("Picture19"))->hide();
    keepFocusWithTheWindow();
    w_.picture(QStringLiteral("Picture9"))->setEnabled(true);
    w_.settings().setLocked(false);
    auto* results = w_.picture(QStringLiteral("Picture47"));
    results->show();
    results->raise();
    auto* mistakes = w_.picture(QStringLiteral("practiseMistakes"));
    mistakes->show();
    mistakes->raise();
    w_.label(QStringLiteral("Label15"))->setText(session.startTime());
    w_.label(QStringLiteral("Label16"))->setText(session.endTime());
    w_.label(QStringLiteral("Label17"))->setText(numberTextOf(session.answered()));
    w_.label(QStringLiteral("Label18"))->setText(numberTextOf(session.wrong()));
    w_.label(QStringLiteral("Label19"))->setText(numberTextOf(session.score()));
    showResultsHeading();
}

void ExerciseLifecycle::clockTick() {
    w_.session().setClockText(w_.clock().timeText());
}

void ExerciseLifecycle::countdownTick() {
    const bool ended = w_.session().countdownTick();
    showBarWidth(w_.session().countdown().width());
    if (ended) stopExercise();
}

void ExerciseLifecycle::closeResults() {
    w_.picture(QStringLiteral("Picture47"))->hide();
    w_.picture(QStringLiteral("practiseMistakes"))->hide();
}

}  // namespace mathdrill
