// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/kind_chooser.h"

#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <stdexcept>

#include "exercise/exercise_lifecycle.h"
#include "exercise/foundation_window.h"
#include "exercise/results_card.h"
#include "exercise/settings_panel.h"
#include "model/training_session.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/translations.h"

namespace mathdrill {

namespace {

// The two images of a row's radio; the image is set along with the checked flag, so the two always
// agree after unselectAllRows or pick.
const QString kUnselected = QStringLiteral("stapic/Picture17");
const QString kSelected = QStringLiteral("stapic/Picture18");
// Milliseconds between gallery ticks: a full cycle of 21 written rows and one empty tick takes 22
// × 50 = 1100 ms.
constexpr int kGalleryInterval = 50;
// Row n sits at 300 + 270 × n twips, so the last row (n = 20) starts at 5700 and ends at 5955,
// inside the panel's 6090.
constexpr int kRowTop = 300;  // twips inside the panel
constexpr int kRowStep = 270;

}  // namespace

KindChooser::KindChooser(FoundationWindow& window) : QObject(&window), w_(window) {
    panel_ = makePanel(&w_, QStringLiteral("Picture25"), QRect(3480, 15, 7815, 6090),
                       QStringLiteral("skin/Picture25"));
    panel_->hide();
    const QFont captionFont = controlFont(QStringLiteral("Verdana"), 8);
    const QFont exampleFont = controlFont(QStringLiteral("Verdana"), 9, true);
    for (int row = 0; row < kRows; ++row) {
        const int top = kRowTop + kRowStep * row;
        QLabel* caption = makeLabel(panel_, arrayName("Label9", row), QRect(225, top, 1275, 255), QString(),
                                    captionFont, Qt::AlignLeft | Qt::AlignVCenter);
        // The caption counts from 1 while row counts from 0: row 0 reads "example 1:".
        followLanguage(caption, [caption, row] { caption->setText(tr("example %1:").arg(row + 1)); });
        // Each example starts as "0" until the gallery first reaches its row.
        examples_[row] = makeLabel(panel_, arrayName("Label10", row), QRect(1500, top, 5100, 255),
                                   QStringLiteral("0"), exampleFont, Qt::AlignLeft | Qt::AlignVCenter);
        auto* radio =
            makePicture(panel_, arrayName("Picture27", row), QRect(7050, top, 255, 255), kUnselected);
        radio->setBehaviour(PictureButton::Behaviour::RadioLike);
        radios_[row] = radio;
        followLanguage(radio, [radio, row] { describe(radio, tr("Practise kind %1").arg(row + 1)); });
        // The row is captured by value, so each radio picks its own row.
        connect(radio, &PictureButton::clicked, this, [this, row] { pick(row); });
    }
    // Grouping runs once, after all 21 radios exist.
    PictureButton::groupRadios({radios_.begin(), radios_.end()});
    auto* close = makeButton(panel_, QStringLiteral("Picture26"), QRect(7365, 30, 405, 405),
                             QStringLiteral("stapic/Picture28"), QStringLiteral("stapic/Picture29"));
    followLanguage(close, [close] { describe(close, tr("Close")); });
    close->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &PictureButton::clicked, this, &KindChooser::close);
}

// Step 0 makes the next tick write row 1; the interval is set again on every restart.
void KindChooser::restartGallery() {
    galleryStep_ = 0;
    w_.timer(FoundationWindow::Timer::Gallery)->setInterval(kGalleryInterval);
    w_.timer(FoundationWindow::Timer::Gallery)->start();
}

void KindChooser::unselectAllRows() {
    for (PictureButton* radio : radios_) {
        radio->setImage(kUnselected);
        radio->setChecked(false);
    }
}

void KindChooser::open() {
    // Only the card is hidden; Practise my mistakes stays while the chooser covers the card's
    // place.
    w_.lifecycle().results().hideCard();
    panel_->show();
    panel_->raise();
    restartGallery();
    w_.settings().hideCustomPanel();
}

// The settings' kind radios are cleared first, so only one kind shows as chosen across both
// places; row 0 gives chainedKind(1). The panel hides but the gallery timer keeps running.
void KindChooser::pick(int row) {
    w_.settings().unselectKindRadios();
    unselectAllRows();
    radios_[row]->setImage(kSelected);
    radios_[row]->setChecked(true);
    w_.state().questionKind = chainedKind(row + 1);
    panel_->hide();
    w_.settings().showOtherKindChosen();
}

// The chooser's panel is not shown here, yet the gallery restarts and every row radio is cleared.
void KindChooser::chooseAll() {
    w_.state().questionKind = QuestionKind::All;
    w_.settings().unselectKindRadios();
    w_.settings().showOtherKindChosen();
    restartGallery();
    w_.settings().hideCustomPanel();
    unselectAllRows();
}

// Unlike hidePanel, closing also stops Timer2, so the examples stop changing.
void KindChooser::close() {
    panel_->hide();
    w_.timer(FoundationWindow::Timer::Gallery)->stop();
}

void KindChooser::hidePanel() {
    panel_->hide();
}

// Steps 1 to 21 each rewrite one row; step 22 writes nothing and resets to 0, so the next tick
// writes row 1 again.
void KindChooser::galleryTick() {
    galleryStep_ += 1;
    if (galleryStep_ >= 1 && galleryStep_ <= kRows) showGalleryExample(chainedKind(galleryStep_));
    if (galleryStep_ == kRows + 1) galleryStep_ = 0;
}

void KindChooser::showGalleryExample(QuestionKind kind) {
    try {
        // The row is the kind's offset from FirstChained; a refused kind keeps its earlier text,
        // or "0" if none was ever written.
        examples_[number(kind) - number(QuestionKind::FirstChained)]->setText(w_.session().makeExample(kind));
    } catch (const QuestionRefused&) {
        // A limit the kind cannot work with leaves the old example in place.
    }
}

}  // namespace mathdrill
