// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/results_card.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "exercise/foundation_window.h"
#include "exercise/results_heading.h"
#include "model/training_session.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/spoken_values.h"
#include "ui/translations.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

// The heading of the results card, and the picture in its lower right corner.
constexpr QRect kHeadingPlace{300, 165, 3735, 465};
constexpr QRect kBadgePlace{3360, 1890, 720, 840};
constexpr QRect kProgressPlace{180, 1950, 570, 570};
constexpr int kHeadingLargestPixels = 21;
constexpr int kHeadingSmallestPixels = 11;
// Centred under the results card, its top over the card's bottom margin.
constexpr QRect kPractiseMistakesPlace{6247, 4290, 2640, 390};

QString numberTextOf(int value) {
    return QString::fromStdString(numberText(value));
}

}  // namespace

ResultsCard::ResultsCard(FoundationWindow& window) : QObject(&window), w_(window) {
    card_ = makePanel(&w_, QStringLiteral("Picture47"), QRect(5400, 1530, 4335, 2910),
                      QStringLiteral("skin/Picture47"));
    card_->hide();
    // A click on a caption of the card is the caption's, not the card's: it leaves the card open.
    const QFont verdana = controlFont(QStringLiteral("Verdana"), 9);
    const auto makeCaption = [this, &verdana](const QString& name, QRect place, const QString& text) {
        QLabel* label = makeLabel(card_, name, place, text, verdana);
        label->setAttribute(Qt::WA_NoMousePropagation);
        return label;
    };
    startTime_ = makeCaption(QStringLiteral("Label15"), {1920, 780, 1575, 240}, QStringLiteral("00:00:00"));
    endTime_ = makeCaption(QStringLiteral("Label16"), {1920, 1200, 1575, 240}, QStringLiteral("00:00:00"));
    answered_ = makeCaption(QStringLiteral("Label17"), {2880, 1600, 795, 240}, QStringLiteral("0"));
    wrong_ = makeCaption(QStringLiteral("Label18"), {2400, 2025, 795, 240}, QStringLiteral("0"));
    score_ = makeCaption(QStringLiteral("Label19"), {1560, 2400, 795, 240}, QStringLiteral("0"));
    // A screen reader reads each value with its caption on the card.
    const char* captions = "mathdrill::SpokenValues";
    nameWithCaption(startTime_, captions, QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Start time"));
    nameWithCaption(endTime_, captions, QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "End time"));
    nameWithCaption(answered_, captions, QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Questions answered"));
    nameWithCaption(wrong_, captions, QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Wrong"));
    nameWithCaption(score_, captions, QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Score"));
    connect(card_, &PictureButton::clicked, this, &ResultsCard::close);

    QFont headingFont(QStringLiteral("DejaVu Sans"));
    headingFont.setBold(true);
    headingFont.setPixelSize(kHeadingLargestPixels);
    heading_ = makeLabel(card_, QStringLiteral("resultsHeading"), kHeadingPlace, QString(), headingFont);
    heading_->setStyleSheet(QStringLiteral("QLabel { color: #1E4E8C; background: transparent; }"));
    heading_->setAttribute(Qt::WA_NoMousePropagation);
    badge_ = makePicture(card_, QStringLiteral("resultsBadge"), kBadgePlace, QString(), false);
    badge_->setBehaviour(PictureButton::Behaviour::Picture);
    badge_->setAttribute(Qt::WA_NoMousePropagation);
    // My progress, in the card's free lower left corner; a click on it leaves the card as it is.
    auto* progress = makeButton(card_, QStringLiteral("resultsProgressButton"), kProgressPlace,
                                QStringLiteral("stapic/resultsProgressButton"),
                                QStringLiteral("stapic/resultsProgressButtonPressed"));
    progress->setAttribute(Qt::WA_NoMousePropagation);
    describe(progress, tr("My progress"));
    connect(progress, &PictureButton::clicked, &w_, &FoundationWindow::progressRequested);
    // The heading of a card on show follows the language.
    followLanguage(heading_, [this] {
        if (card_->isVisible()) showHeading();
    });

    // Practise my mistakes hangs from the lower edge of the results card, clear of its captions, and
    // shows with it.
    practiseMistakes_ = makeButton(&w_, QStringLiteral("practiseMistakes"), kPractiseMistakesPlace,
                                   QStringLiteral("practice/practiseMistakes"),
                                   QStringLiteral("practice/practiseMistakesPressed"));
    describeTranslated(practiseMistakes_, "practice", QT_TRANSLATE_NOOP("practice", "Practise my mistakes"));
    practiseMistakes_->hide();
    connect(practiseMistakes_, &PictureButton::clicked, &w_, &FoundationWindow::practiseMistakesRequested);

    // The heading is fitted in pixels: a new view scale fits it again.
    connect(&ViewScale::instance(), &ViewScale::changed, this, &ResultsCard::fitHeading);
}

void ResultsCard::showResults() {
    const TrainingSession& session = w_.session();
    card_->show();
    card_->raise();
    practiseMistakes_->show();
    practiseMistakes_->raise();
    startTime_->setText(session.startTime());
    endTime_->setText(session.endTime());
    answered_->setText(numberTextOf(session.answered()));
    wrong_->setText(numberTextOf(session.wrong()));
    score_->setText(numberTextOf(session.score()));
    showHeading();
}

void ResultsCard::close() {
    card_->hide();
    practiseMistakes_->hide();
}

void ResultsCard::hideCard() {
    card_->hide();
}

void ResultsCard::showHeading() {
    const ResultsHeading chosen = resultsHeading(w_.session().answered(), w_.session().wrong());
    heading_->setText(chosen.text);
    fitHeading();
    badge_->setImage(chosen.badge);
}

void ResultsCard::fitHeading() {
    // The largest type in which the whole line fits the card, at the view scale.
    QFont font = heading_->font();
    const double scale = viewScale();
    const int largest = std::max(1, static_cast<int>(std::lround(kHeadingLargestPixels * scale)));
    const int smallest = std::max(1, static_cast<int>(std::lround(kHeadingSmallestPixels * scale)));
    for (int pixels = largest; pixels >= smallest; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(heading_->text()) <= heading_->width()) break;
    }
    heading_->setFont(font);
}

}  // namespace mathdrill
