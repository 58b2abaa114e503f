#include "exercise/exercise_lifecycle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "app/app.h"
#include "engine/number_limit.h"
#include "engine/numbers.h"
#include "exercise/foundation_window.h"
#include "exercise/question_cycle.h"
#include "exercise/results_heading.h"
#include "exercise/settings_panel.h"
#include "paper/paper_panel.h"
#include "puzzles/puzzle_panel.h"
#include "records/log_format.h"
#include "records/log_window.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/twips.h"

namespace mathdrill {

namespace {

const QString kLit = QStringLiteral("stapic/Picture25");
const QString kDark = QStringLiteral("stapic/Picture26");
constexpr int kStars = 21;
constexpr double kBarStart = 135;
constexpr double kBarFull = 1920;  // the tick that takes the bar past this ends the exercise
constexpr double kBarStep = 3;
constexpr int kBarImageWidth = 1935;

struct Caption {
    const char* name;
    QRect place;
    const char* text;
};

// Counters, times and the score: centred Verdana 9 pt on a transparent background.
const Caption kWindowCaptions[] = {
    {"Label5", {2280, 3980, 795, 225}, "0"},        {"Label6", {2280, 4340, 795, 225}, "0"},
    {"Label7", {2280, 4690, 795, 225}, "0"},        {"Label11", {8840, 480, 735, 240}, "0"},
    {"Label2", {4370, 6720, 1575, 240}, "00:00:00"}, {"Label3", {6960, 6720, 1575, 240}, "00:00:00"},
    {"Label4", {9600, 6720, 1575, 240}, "00:00:00"},
};

// The exercise number stands in the same column as the two counts above it, right edge and all; a
// number too wide for it widens it to the left, away from the record button on its right.
constexpr QRect kExerciseNumberPlace{2280, 4690, 795, 225};

// The heading of the results card, and the picture in its lower right corner.
constexpr QRect kResultsHeadingPlace{300, 165, 3735, 465};
constexpr QRect kResultsBadgePlace{3360, 1890, 720, 840};
constexpr int kHeadingLargestPixels = 21;
constexpr int kHeadingSmallestPixels = 11;

const Caption kResultCaptions[] = {
    {"Label15", {1920, 780, 1575, 240}, "00:00:00"}, {"Label16", {1920, 1200, 1575, 240}, "00:00:00"},
    {"Label17", {2880, 1600, 795, 240}, "0"},        {"Label18", {2400, 2025, 795, 240}, "0"},
    {"Label19", {1560, 2400, 795, 240}, "0"},
};

}  // namespace

ExerciseLifecycle::ExerciseLifecycle(FoundationWindow& window) : QObject(&window), w_(window) {
    const QFont verdana = controlFont(QStringLiteral("Verdana"), 9);
    for (const Caption& c : kWindowCaptions) makeLabel(&w_, QLatin1String(c.name), c.place, QLatin1String(c.text), verdana);
    for (int i = 0; i < kStars; ++i)
        makePicture(&w_, arrayName("Image13", i), QRect(3720 + 234 * i, 480, 165, 180), QStringLiteral("skin/Image13"), false)->hide();

    const struct {
        const char* name;
        int top;
        const char* image;
        const char* tip;
    } buttons[] = {{"Picture9", 5480, "stapic/Picture11", "Start"},
                   {"Picture10", 5820, "stapic/Picture13", "Stop"},
                   {"Picture11", 6160, "stapic/Picture15", "Back to the menu"}};
    for (const auto& b : buttons) {
        auto* button = makePicture(&w_, QLatin1String(b.name), QRect(480, b.top, 2670, 300), QLatin1String(b.image));
        describe(button, QLatin1String(b.tip));
    }
    w_.picture(QStringLiteral("Picture10"))->setEnabled(false);
    connect(w_.picture(QStringLiteral("Picture9")), &PictureButton::clicked, this, &ExerciseLifecycle::startExercise);
    connect(w_.picture(QStringLiteral("Picture10")), &PictureButton::clicked, this, &ExerciseLifecycle::stopExercise);
    connect(w_.picture(QStringLiteral("Picture11")), &PictureButton::clicked, this, [this] { w_.app().backToMenu(); });

    auto* running = makePicture(&w_, QStringLiteral("Picture17"), QRect(10260, 470, 255, 255), kDark, false);
    running->setToolTip(QStringLiteral("An exercise is running"));
    auto* idle = makePicture(&w_, QStringLiteral("Picture18"), QRect(10880, 470, 255, 255), kLit, false);
    idle->setToolTip(QStringLiteral("Ready"));

    auto* bar = makePicture(&w_, QStringLiteral("Picture46"), QRect(9315, 6225, static_cast<int>(kBarStart), 270),
                            QStringLiteral("skin/Picture46"), false);
    bar->setImageSize(twipsSize(kBarImageWidth, 270));
    bar->hide();
    setBarWidth(kBarStart);

    auto* results = makePanel(&w_, QStringLiteral("Picture47"), QRect(5400, 1530, 4335, 2910), QStringLiteral("skin/Picture47"));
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
    fitExerciseNumber();

    // One line on the board, under the results panel, for an exercise the settings could not start.
    message_ = makeLabel(&w_, QStringLiteral("exerciseMessage"), QRect(3780, 4560, 7200, 480), QString(),
                         controlFont(QStringLiteral("Verdana"), 9, true));
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("QLabel { color: #B8433C; background: transparent; }"));
    message_->hide();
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
    const ResultsHeading chosen = resultsHeading(w_.labelValue(QStringLiteral("Label17")),
                                                 w_.labelValue(QStringLiteral("Label18")));
    auto* heading = w_.label(QStringLiteral("resultsHeading"));
    // The largest type in which the whole line fits the card.
    QFont font = heading->font();
    for (int pixels = kHeadingLargestPixels; pixels >= kHeadingSmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(chosen.text) <= heading->width()) break;
    }
    heading->setFont(font);
    heading->setText(chosen.text);
    w_.picture(QStringLiteral("resultsBadge"))->setImage(chosen.badge);
}

void ExerciseLifecycle::reportProblem(const QString& text) {
    message_->setText(text);
    message_->show();
    message_->raise();
}

void ExerciseLifecycle::abandonExercise(const QString& why) {
    // Everything Start set going stops; nothing is marked, recorded or numbered.
    w_.timer(3)->stop();
    w_.timer(4)->stop();
    w_.state().puzzleStage = 0;
    w_.picture(QStringLiteral("Picture46"))->hide();
    setLights(false);
    for (const char* panel : {"Picture19", "Picture42", "Picture51"})
        w_.picture(QLatin1String(panel))->hide();
    if (QWidget* focused = w_.focusWidget(); focused && !focused->isVisibleTo(&w_)) focused->clearFocus();
    w_.picture(QStringLiteral("Picture9"))->setEnabled(true);
    w_.picture(QStringLiteral("Picture10"))->setEnabled(false);
    w_.settings().setLocked(false);
    reportProblem(why);
}

void ExerciseLifecycle::setBarWidth(double twips) {
    barWidth_ = twips;
    auto* bar = w_.picture(QStringLiteral("Picture46"));
    // The exact width is the countdown's state; the screen shows it to the nearest pixel.
    bar->setProperty("widthTwips", twips);
    bar->resize(px(twips), bar->height());
}

void ExerciseLifecycle::setLights(bool running) {
    w_.picture(QStringLiteral("Picture17"))->setImage(running ? kLit : kDark);
    w_.picture(QStringLiteral("Picture18"))->setImage(running ? kDark : kLit);
}

void ExerciseLifecycle::hideStars() {
    for (int i = 0; i < kStars; ++i) w_.picture(arrayName("Image13", i))->hide();
}

void ExerciseLifecycle::startExercise() {
    message_->hide();
    // The limit is checked before anything changes: outside the range some kind or the puzzles refuse it.
    const std::int32_t limit = w_.state().numberLimit;
    if (!isNumberLimitInRange(limit)) {
        reportProblem(QStringLiteral("The number limit %1 cannot be used: choose one from %2 to %3.")
                          .arg(limit)
                          .arg(kSmallestNumberLimit)
                          .arg(kLargestNumberLimit));
        return;
    }
    setBarWidth(kBarStart);
    w_.picture(QStringLiteral("Picture46"))->show();
    w_.timer(3)->start();
    w_.picture(QStringLiteral("Picture47"))->hide();
    w_.timer(2)->stop();
    setLights(true);
    w_.label(QStringLiteral("Label3"))->setText(w_.app().timeText());
    w_.label(QStringLiteral("Label11"))->setText(QStringLiteral("0"));
    w_.label(QStringLiteral("Label12"))->setText(QString::fromStdString(numberText(w_.app().store().read(8))));
    hideStars();
    switch (w_.currentMode()) {
        case kFoundationPractising:
            w_.picture(QStringLiteral("Picture19"))->show();
            w_.completeLog().setLogText(kCompleteHeader);
            w_.errorLog().setLogText(kErrorHeader);
            break;
        case kExaminationHall:
            w_.completeLog().setLogText(kCompleteHeader);
            w_.errorLog().setLogText(kErrorHeader);
            w_.paper().beginExercise();
            break;
        case kDifficultyPractising:
            w_.completeLog().setLogText(kCompleteHeader);
            w_.errorLog().setLogText(kErrorHeader);
            w_.puzzles().beginExercise();
            break;
        default:
            break;
    }
    try {
        w_.questions().Que4();
    } catch (const std::invalid_argument& refusal) {
        // The question engine refused the settings: the exercise does not start.
        abandonExercise(QStringLiteral("No question can be made with these settings (%1).")
                            .arg(QString::fromUtf8(refusal.what())));
        return;
    }
    w_.label(QStringLiteral("Label5"))->setText(QStringLiteral("0"));
    w_.label(QStringLiteral("Label6"))->setText(QStringLiteral("0"));
    w_.picture(QStringLiteral("Picture9"))->setEnabled(false);
    // The puzzles keep Stop disabled until they are laid out: a Stop before the first stage would mark
    // the last exercise's puzzles and leave the stages running.
    w_.picture(QStringLiteral("Picture10"))->setEnabled(w_.currentMode() != kDifficultyPractising);
    w_.settings().setLocked(true);
}

void ExerciseLifecycle::stopExercise() {
    w_.timer(3)->stop();
    setLights(false);
    w_.label(QStringLiteral("Label4"))->setText(w_.app().timeText());
    w_.picture(QStringLiteral("Picture10"))->setEnabled(false);

    switch (w_.currentMode()) {
        case kFoundationPractising: w_.recordExercise(); break;
        case kExaminationHall: w_.paper().markPaper(); break;
        case kDifficultyPractising: w_.puzzles().markPuzzles(); break;
        default: break;
    }

    w_.setLabelValue(QStringLiteral("Label7"), w_.labelValue(QStringLiteral("Label7")) + 1);
    fitExerciseNumber();
    w_.picture(QStringLiteral("Picture19"))->hide();
    // The answer boxes are hidden now: none keeps the focus, so nothing typed or composed goes to them.
    if (QWidget* focused = w_.focusWidget(); focused && !focused->isVisibleTo(&w_)) focused->clearFocus();
    w_.picture(QStringLiteral("Picture9"))->setEnabled(true);
    w_.settings().setLocked(false);
    auto* results = w_.picture(QStringLiteral("Picture47"));
    results->show();
    results->raise();
    const struct {
        const char* to;
        const char* from;
    } copies[] = {{"Label15", "Label3"}, {"Label16", "Label4"}, {"Label17", "Label5"}, {"Label18", "Label6"}, {"Label19", "Label11"}};
    for (const auto& c : copies) w_.label(QLatin1String(c.to))->setText(w_.label(QLatin1String(c.from))->text());
    showResultsHeading();
}

void ExerciseLifecycle::clockTick() { w_.label(QStringLiteral("Label2"))->setText(w_.app().timeText()); }

void ExerciseLifecycle::countdownTick() {
    setBarWidth(barWidth_ + kBarStep);
    if (barWidth_ > kBarFull) {
        w_.timer(3)->stop();
        stopExercise();
    }
}

void ExerciseLifecycle::closeResults() { w_.picture(QStringLiteral("Picture47"))->hide(); }

}  // namespace mathdrill
