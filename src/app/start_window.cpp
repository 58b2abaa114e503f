// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

#include "app/learner_chooser.h"
#include "ui/controls.h"
#include "ui/translations.h"
#include "ui/view_size_menu.h"

namespace mathdrill {

namespace {

struct MenuOption {
    const char* name;
    QRect place;  // twips
    const char* normal;
    const char* highlight;
    const char* tip;
};

constexpr int kOptionCount = 5;
const MenuOption kOptions[kOptionCount] = {
    {"Picture1",
     {2520, 2940, 6660, 525},
     "stapic/Picture1",
     "stapic/Picture2",
     QT_TRANSLATE_NOOP("mathdrill::StartWindow", "Foundation Practising")},
    {"Picture2",
     {2680, 3750, 6660, 525},
     "stapic/Picture3",
     "stapic/Picture4",
     QT_TRANSLATE_NOOP("mathdrill::StartWindow", "Examination Hall")},
    {"Picture3",
     {2690, 4590, 6660, 525},
     "stapic/Picture5",
     "stapic/Picture6",
     QT_TRANSLATE_NOOP("mathdrill::StartWindow", "Difficulty Practising")},
    {"Picture4",
     {2680, 5420, 6660, 525},
     "stapic/Picture7",
     "stapic/Picture8",
     QT_TRANSLATE_NOOP("mathdrill::StartWindow", "Help")},
    {"Picture5",
     {9810, 6310, 1095, 600},
     "stapic/Picture9",
     "stapic/Picture10",
     QT_TRANSLATE_NOOP("mathdrill::StartWindow", "Exit")},
};

// The progress button sits in the free corner left of Exit, clear of every option.
const QRect kProgressPlace{8550, 6310, 1095, 600};
// Learn my facts beside it, left of it, clear of the menu panel and the pictures.
const QRect kLearnPlace{7335, 6310, 1095, 600};
const QRect kViewSizePlace{10770, 150, 480, 480};

}  // namespace

StartWindow::StartWindow(Learners& learners)
    : FormWindow(QStringLiteral("start"), kSizeTwips, QStringLiteral("skin/start")) {
    centreOnScreen();
    setMouseTracking(true);
    followLanguage(this, [this] { setWindowTitle(tr("mathdrill - Start menu")); });
    for (int i = 0; i < kOptionCount; ++i) {
        const MenuOption& option = kOptions[i];
        auto* picture =
            makePicture(this, QLatin1String(option.name), option.place, QLatin1String(option.normal));
        picture->setMouseTracking(true);
        picture->setKeyboardFocusable(true);
        picture->installEventFilter(this);
        describeTranslated(picture, "mathdrill::StartWindow", option.tip);
        options_[i] = picture;
        connect(picture, &PictureButton::clicked, this, [this, i] { emit optionChosen(i + 1); });
    }
    auto* progress = makePicture(this, QStringLiteral("progressButton"), kProgressPlace,
                                 QStringLiteral("stapic/progressButton"));
    describeTranslated(progress, "mathdrill::StartWindow",
                       QT_TRANSLATE_NOOP("mathdrill::StartWindow", "My progress"));
    connect(progress, &PictureButton::clicked, this, &StartWindow::progressRequested);
    progress->setKeyboardFocusable(true);
    auto* learn = makePicture(this, QStringLiteral("learnFacts"), kLearnPlace, QStringLiteral("stapic/learnFacts"));
    describeTranslated(learn, "mathdrill::StartWindow", QT_TRANSLATE_NOOP("mathdrill::StartWindow", "Learn my facts"));
    connect(learn, &PictureButton::clicked, this, &StartWindow::learnFactsRequested);
    learn->setKeyboardFocusable(true);
    setTabOrder(learn, progress);
    new LearnerChooser(learners, *this);
    // In the free corner at the top right, clear of the title and the stars.
    makeViewSizeButton(this, kViewSizePlace);
    setCloseHandler([this] { emit exitRequested(); });
    // The window itself holds the keyboard focus until a key is pressed: its activation would otherwise
    // give it to the first option, and the focus lights an option.
    setFocus(Qt::OtherFocusReason);
}

void StartWindow::showOptionsUnlit() {
    for (int i = 0; i < kOptionCount; ++i) options_[i]->setImage(QLatin1String(kOptions[i].normal));
}

void StartWindow::mouseMoveEvent(QMouseEvent*) {
    showOptionsUnlit();
}

void StartWindow::lightOption(int i) {
    showOptionsUnlit();
    keyboardOption_ = i;
    options_[i]->setImage(QLatin1String(kOptions[i].highlight));
    options_[i]->setFocus(Qt::TabFocusReason);
}

// The learner chooser's name box hid with the focus in it: the window keeps the focus, so that Enter goes to
// the menu and no added button (the view size, progress) takes the focus by itself.
bool StartWindow::focusNextPrevChild(bool next) {
    QWidget* from = focusWidget();
    if (from && from != this && (!from->isVisibleTo(this) || !from->isEnabled())) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return FormWindow::focusNextPrevChild(next);
}

void StartWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that a box of the window passed on (Enter and the arrows in a name box) are the box's.
    const QWidget* focused = focusWidget();
    if (focused && focused != this && !qobject_cast<const PictureButton*>(focused))
        return FormWindow::keyPressEvent(event);
    const int from = keyboardOption_;
    switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            lightOption(from < 0 ? 0 : (from + 1) % kOptionCount);
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
            lightOption(from < 0 ? kOptionCount - 1 : (from + kOptionCount - 1) % kOptionCount);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The focused option takes these itself; here only when the focus is elsewhere in the window.
            if (from >= 0 && !event->isAutoRepeat()) options_[from]->clickFromKeyboard();
            return;
        default:
            FormWindow::keyPressEvent(event);
    }
}

bool StartWindow::eventFilter(QObject* watched, QEvent* event) {
    // An option reached with Tab lights up as the arrow keys would light it; leaving it puts it out.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (int i = 0; i < kOptionCount; ++i) {
            if (watched != options_[i]) continue;
            if (event->type() == QEvent::FocusIn) {
                keyboardOption_ = i;
                options_[i]->setImage(QLatin1String(kOptions[i].highlight));
            } else {
                options_[i]->setImage(QLatin1String(kOptions[i].normal));
            }
        }
        return false;
    }
    if (event->type() != QEvent::MouseMove) return false;
    for (int i = 0; i < kOptionCount; ++i) {
        if (watched != options_[i]) continue;
        handOptionsToTheMouse();
        options_[i]->setImage(QLatin1String(kOptions[i].highlight));
        return true;  // a move over an option is not a move over the background
    }
    return false;
}

void StartWindow::handOptionsToTheMouse() {
    // The option the keyboard lit goes out (its focus out puts its normal image back) and the window keeps
    // the focus, so that it does not light again when the learner comes back to the menu.
    keyboardOption_ = -1;
    const QWidget* focused = focusWidget();
    if (std::find(options_.begin(), options_.end(), focused) != options_.end())
        setFocus(Qt::MouseFocusReason);
}

}  // namespace mathdrill
