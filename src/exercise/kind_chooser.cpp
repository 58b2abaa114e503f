#include "exercise/kind_chooser.h"

#include <QLabel>
#include <QTimer>
#include <stdexcept>

#include "exercise/foundation_window.h"
#include "exercise/question_cycle.h"
#include "exercise/settings_panel.h"
#include "model/training_session.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/translations.h"

namespace mathdrill {

namespace {

const QString kUnselected = QStringLiteral("stapic/Picture17");
const QString kSelected = QStringLiteral("stapic/Picture18");
constexpr int kGalleryInterval = 50;
constexpr int kRowTop = 300;  // twips inside the panel
constexpr int kRowStep = 270;

}  // namespace

KindChooser::KindChooser(FoundationWindow& window) : QObject(&window), w_(window) {
    auto* panel = makePanel(&w_, QStringLiteral("Picture25"), QRect(3480, 15, 7815, 6090),
                            QStringLiteral("skin/Picture25"));
    panel->hide();
    const QFont captionFont = controlFont(QStringLiteral("Verdana"), 8);
    const QFont exampleFont = controlFont(QStringLiteral("Verdana"), 9, true);
    for (int row = 0; row < kRows; ++row) {
        const int top = kRowTop + kRowStep * row;
        QLabel* caption = makeLabel(panel, arrayName("Label9", row), QRect(225, top, 1275, 255), QString(),
                                    captionFont, Qt::AlignLeft | Qt::AlignVCenter);
        followLanguage(caption, [caption, row] { caption->setText(tr("example %1:").arg(row + 1)); });
        makeLabel(panel, arrayName("Label10", row), QRect(1500, top, 5100, 255), QStringLiteral("0"),
                  exampleFont, Qt::AlignLeft | Qt::AlignVCenter);
        auto* radio =
            makePicture(panel, arrayName("Picture27", row), QRect(7050, top, 255, 255), kUnselected);
        followLanguage(radio, [radio, row] { describe(radio, tr("Practise kind %1").arg(row + 1)); });
        connect(radio, &PictureButton::clicked, this, [this, row] { pick(row); });
    }
    auto* close = makePicture(panel, QStringLiteral("Picture26"), QRect(7365, 30, 405, 405),
                              QStringLiteral("stapic/Picture28"));
    followLanguage(close, [close] { describe(close, tr("Close")); });
    connect(close, &PictureButton::clicked, this, &KindChooser::close);
    connect(w_.picture(QStringLiteral("Picture22")), &PictureButton::clicked, this, &KindChooser::open);
    connect(w_.picture(QStringLiteral("Picture41")), &PictureButton::clicked, this, &KindChooser::chooseAll);
}

void KindChooser::restartGallery() {
    w_.state().galleryStep = 0;
    w_.timer(FoundationWindow::Timer::Gallery)->setInterval(kGalleryInterval);
    w_.timer(FoundationWindow::Timer::Gallery)->start();
}

void KindChooser::unselectAllRows() {
    for (int row = 0; row < kRows; ++row) w_.picture(arrayName("Picture27", row))->setImage(kUnselected);
}

void KindChooser::open() {
    w_.picture(QStringLiteral("Picture47"))->hide();
    auto* panel = w_.picture(QStringLiteral("Picture25"));
    panel->show();
    panel->raise();
    restartGallery();
    w_.picture(QStringLiteral("Picture30"))->hide();
}

void KindChooser::pick(int row) {
    w_.settings().unselectKindRadios();
    unselectAllRows();
    w_.picture(arrayName("Picture27", row))->setImage(kSelected);
    w_.state().questionKind = chainedKind(row + 1);
    w_.picture(QStringLiteral("Picture25"))->hide();
    w_.picture(QStringLiteral("Picture22"))->setImage(kSelected);
}

void KindChooser::chooseAll() {
    w_.state().questionKind = QuestionKind::All;
    w_.settings().unselectKindRadios();
    w_.picture(QStringLiteral("Picture22"))->setImage(kSelected);
    restartGallery();
    w_.picture(QStringLiteral("Picture30"))->hide();
    unselectAllRows();
}

void KindChooser::close() {
    w_.picture(QStringLiteral("Picture25"))->hide();
    w_.timer(FoundationWindow::Timer::Gallery)->stop();
}

void KindChooser::galleryTick() {
    TrainingState& state = w_.state();
    state.galleryStep += 1;
    if (state.galleryStep >= 1 && state.galleryStep <= kRows)
        showGalleryExample(chainedKind(state.galleryStep));
    if (state.galleryStep == kRows + 1) state.galleryStep = 0;
}

void KindChooser::showGalleryExample(QuestionKind kind) {
    try {
        w_.label(arrayName("Label10", number(kind) - number(QuestionKind::FirstChained)))
            ->setText(w_.session().makeExample(kind));
    } catch (const QuestionRefused&) {
        // A limit the kind cannot work with leaves the old example in place.
    }
}

}  // namespace mathdrill
