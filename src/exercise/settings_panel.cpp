// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/settings_panel.h"

#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <cmath>

#include "engine/kind_names.h"
#include "engine/number_limit.h"
#include "engine/numbers.h"
#include "model/countdown.h"
#include "model/training_session.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/spoken_values.h"
#include "ui/translations.h"

namespace mathdrill {

namespace {

// Builds and drives the controls for the next exercise: kind, number limit with its custom-limit
// panel, level, duration, and three record-window buttons, all picture buttons placed in twips.
// The constructor turns the tables below into buttons and connects each click to a choose method.
// That method redraws its group through showSelected and writes the choice to the window's state,
// session or countdown timer. The custom panel keeps its own value, moved by the step buttons and
// applied by OK; an event filter puts the limit radios back on limitInForce_ whenever the panel
// itself is hidden. setLocked disables the choices while an exercise runs.
const QString kUnselected = QStringLiteral("stapic/Picture17");
const QString kSelected = QStringLiteral("stapic/Picture18");
const QString kWindowShown = QStringLiteral("stapic/Picture19");
const QString kWindowHidden = QStringLiteral("stapic/Picture20");

// A radio of a two-choice group built in the constructor: its object name, its top-left corner in
// twips, and the untranslated tip handed to describeTranslated.
struct Radio {
    const char* name;
    int left, top;
    const char* tip;
};

// A kind radio, its tip the kind's name on the settings panel.
struct KindRadio {
    const char* name;
    int left, top;
    QuestionKind kind;
};

constexpr int kRadio = 255;  // every radio is 255 x 255 twips

// A radio of one of the groups, unselected.
PictureButton* makeRadio(QWidget* parent, const char* name, int left, int top) {
    // Every radio starts on the unselected picture; the constructor selects the defaults
    // afterwards through showSelected.
    auto* radio = makePicture(parent, QLatin1String(name), QRect(left, top, kRadio, kRadio), kUnselected);
    radio->setBehaviour(PictureButton::Behaviour::RadioLike);
    return radio;
}

// A radio shows whether it is selected, to the eye and to a screen reader.
void showSelected(PictureButton* radio, bool selected) {
    radio->setImage(selected ? kSelected : kUnselected);
    // Set together with the picture, so a screen reader hears the same state the eye sees.
    radio->setChecked(selected);
}

// Picture22 opens the chooser of the chained kinds.
const KindRadio kKindRadioRows[] = {
    {"Picture1", 380, 1320, QuestionKind::AdditionSubtraction},
    {"Picture2", 1260, 1320, QuestionKind::MultiplicationDivision},
    {"Picture21", 2180, 1320, QuestionKind::FourOperations},
    {"Picture22", 660, 1680, QuestionKind::FirstChained},
};

// Gives a kind button the kind's settings-panel name, passing that name's translation context and
// text on to describeTranslated.
void describeKind(PictureButton* button, QuestionKind kind) {
    const KindName name = kindName(kind, KindNamePlace::SettingsPanel);
    describeTranslated(button, name.context, name.text);
}

// A limit preset: its radio's name and place and the number it sets. The constructor branches on
// limit > 0, so the zero row opens the custom panel instead of setting a limit.
struct LimitRadio {
    const char* name;
    int left, top;
    int limit;  // 0 for User Defined
};

// Row order is the radio index: index 1 (100) is limitInForce_ at first, and the last row, User
// Defined, is index 6, which is kUserDefined.
const LimitRadio kLimitRadioRows[] = {
    {"Picture3", 340, 2500, 50},  {"Picture4", 1300, 2500, 100},  {"Picture5", 2300, 2500, 200},
    {"Picture6", 340, 2790, 500}, {"Picture7", 1300, 2790, 1000}, {"Picture8", 2300, 2790, 10000},
    {"Picture13", 340, 3140, 0},
};

// A step button of the custom panel; the sign of step picks the plus or minus pictures and the
// tip, so -50 is read as "-50".
struct StepButton {
    const char* name;
    int left, top;
    int step;
    bool onMouseDown;  // four of them step as the button goes down, the others on the click
};
// Normal and pressed pictures of the step buttons, chosen by the sign of each step.
const QString kPlusNormal = QStringLiteral("stapic/Picture32");
const QString kPlusPressed = QStringLiteral("stapic/Picture33");
const QString kMinusNormal = QStringLiteral("stapic/Picture34");
const QString kMinusPressed = QStringLiteral("stapic/Picture35");

// Plus buttons in the left column, minus buttons in the right; rows 10, 50, 100, 500.
const StepButton kStepButtons[] = {
    {"Picture33", 300, 555, 10, false},   {"Picture34", 2340, 555, -10, true},
    {"Picture35", 300, 855, 50, true},    {"Picture36", 2340, 855, -50, true},
    {"Picture37", 300, 1155, 100, false}, {"Picture38", 2340, 1155, -100, false},
    {"Picture39", 300, 1455, 500, false}, {"Picture40", 2340, 1455, -500, true},
};

// A button that shows one record window; all three sit at left 3120 and only their tops differ.
struct RecordButton {
    const char* name;
    int top;
    const char* tip;
    Qt::Key key;  // clicks the button from anywhere in the window
};

// Row i opens record window i, because the constructor casts the index to
// FoundationWindow::RecordWindow.
const RecordButton kRecordButtons[] = {
    {"Picture14", 3960, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Show the Complete log"), Qt::Key_F7},
    {"Picture15", 4320, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Show the Error log"), Qt::Key_F8},
    {"Picture16", 4680, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Show the exercise history"),
     Qt::Key_F9},
};

}  // namespace

// Parented to the window, so Qt deletes the panel along with it; every control is made as a child
// of the window or of the custom panel.
SettingsPanel::SettingsPanel(FoundationWindow& window) : QObject(&window), w_(window) {
    for (int i = 0; i < kKindRadios; ++i) {
        const KindRadio& r = kKindRadioRows[i];
        kindRadios_[i] = makeRadio(&w_, r.name, r.left, r.top);
        describeKind(kindRadios_[i], r.kind);
    }
    // Only the first kind radio's picture is selected here; the state's kind is not written.
    showSelected(kindRadios_[0], true);
    connect(kindRadios_[0], &PictureButton::clicked, this,
            [this] { chooseKind(QuestionKind::AdditionSubtraction); });
    connect(kindRadios_[1], &PictureButton::clicked, this,
            [this] { chooseKind(QuestionKind::MultiplicationDivision); });
    connect(kindRadios_[2], &PictureButton::clicked, this,
            [this] { chooseKind(QuestionKind::FourOperations); });
    // The fourth radio only re-emits its click as otherQuestionsClicked; this class writes no kind
    // for it.
    connect(kindRadios_[3], &PictureButton::clicked, this, &SettingsPanel::otherQuestionsClicked);
    // All is a push button with normal and pressed pictures, not a radio, and is left out of the
    // kind group below.
    all_ = makeButton(&w_, QStringLiteral("Picture41"), QRect(2640, 1650, 465, 285),
                      QStringLiteral("stapic/Picture38"), QStringLiteral("stapic/Picture39"));
    describeKind(all_, QuestionKind::All);
    connect(all_, &PictureButton::clicked, this, &SettingsPanel::allClicked);

    for (int i = 0; i < kLimitRadios; ++i) {
        const LimitRadio& r = kLimitRadioRows[i];
        auto* radio = makeRadio(&w_, r.name, r.left, r.top);
        limitRadios_[i] = radio;
        // Presets set the limit at once; the zero row (User Defined) only opens the custom panel.
        if (r.limit > 0) {
            // The tip is built by tr with the preset's number as %1, e.g. "Limit 500", inside the
            // lambda given to followLanguage, unlike the fixed strings passed to
            // describeTranslated.
            followLanguage(radio, [radio, limit = r.limit] { describe(radio, tr("Limit %1").arg(limit)); });
            connect(radio, &PictureButton::clicked, this,
                    [this, i, limit = r.limit] { chooseLimit(i, limit); });
        } else {
            describeTranslated(radio, "mathdrill::SettingsPanel",
                               QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "User Defined limit"));
            // User Defined leaves limitInForce_ and the state alone. If the panel is then hidden
            // without OK, the event filter reselects the radio of the limit in force.
            connect(radio, &PictureButton::clicked, this, [this, radio] {
                unselectLimitRadios();
                showSelected(radio, true);
                openCustomPanel();
            });
        }
    }
    // limitInForce_ starts at 1, the 100 radio, which matches the label's "100" and customLimit_'s
    // 100.
    showSelected(limitRadios_[limitInForce_], true);
    limitShown_ = makeLabel(&w_, QStringLiteral("Label1"), QRect(1980, 3150, 910, 225), QStringLiteral("100"),
                            controlFont(QStringLiteral("Verdana"), 9));
    // Read as "Limit: 100", like every other value of the window.
    nameWithCaption(limitShown_, "mathdrill::SpokenValues",
                    QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Limit"));
    go_ = makeButton(&w_, QStringLiteral("Picture12"), QRect(2960, 3120, 420, 285),
                     QStringLiteral("stapic/Picture23"), QStringLiteral("stapic/Picture24"));
    describeTranslated(go_, "mathdrill::SettingsPanel",
                       QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Go: set your own limit"));
    // Go opens the panel as the button goes down rather than on the click, and changes no radio.
    connect(go_, &PictureButton::mouseDown, this, [this] { openCustomPanel(); });

    // The custom limit panel.
    customPanel_ = makePanel(&w_, QStringLiteral("Picture30"), QRect(3480, 3990, 3060, 2175),
                             QStringLiteral("skin/Picture30"));
    // Hidden at first; openCustomPanel shows it, and the event filter reacts to each later hide.
    customPanel_->hide();
    customShown_ = makeLabel(customPanel_, QStringLiteral("Label13"), QRect(780, 150, 1500, 330),
                             QStringLiteral("100"), controlFont(QStringLiteral("Verdana"), 9, true));
    nameWithCaption(customShown_, "mathdrill::SpokenValues",
                    QT_TRANSLATE_NOOP("mathdrill::SpokenValues", "Limit"));
    // Eight step buttons, each with its plus or minus picture pair and a tip such as "+10" or
    // "-500" built from the step.
    for (const StepButton& b : kStepButtons) {
        auto* button =
            makeButton(customPanel_, QLatin1String(b.name), QRect(b.left, b.top, 420, 270),
                       b.step > 0 ? kPlusNormal : kMinusNormal, b.step > 0 ? kPlusPressed : kMinusPressed);
        describe(button, QStringLiteral("%1%2")
                             .arg(b.step > 0 ? QStringLiteral("+") : QStringLiteral("-"))
                             .arg(std::abs(b.step)));
        // Only one of the two signals is connected per button, so a single press never steps
        // twice.
        if (b.onMouseDown)
            connect(button, &PictureButton::mouseDown, this,
                    [this, step = b.step] { stepCustomLimit(step); });
        else
            connect(button, &PictureButton::clicked, this, [this, step = b.step] { stepCustomLimit(step); });
    }
    auto* ok = makeButton(customPanel_, QStringLiteral("Picture32"), QRect(1230, 1800, 600, 300),
                          QStringLiteral("stapic/Picture36"), QStringLiteral("stapic/Picture37"));
    describeTranslated(ok, "mathdrill::SettingsPanel",
                       QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "OK: use this limit"));
    // OK goes through applyCustomLimit, which hides the panel only when the value is accepted.
    connect(ok, &PictureButton::clicked, this, &SettingsPanel::applyCustomLimit);
    auto* close = makeButton(customPanel_, QStringLiteral("Picture31"), QRect(2610, 30, 405, 405),
                             QStringLiteral("stapic/Picture28"), QStringLiteral("stapic/Picture29"));
    describeTranslated(close, "mathdrill::SettingsPanel",
                       QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Close"));
    close->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    // Close hides the panel directly and leaves the limit unchanged; the filter then restores the
    // radios.
    connect(close, &PictureButton::clicked, customPanel_, &QWidget::hide);
    // However the panel goes away (OK, its close button, the chooser, All, Start), the limit radios show
    // the limit in force again.
    customPanel_->installEventFilter(this);

    // Level and duration tables are local; their tips are untranslated source strings handed to
    // describeTranslated.
    const Radio levels[] = {{"Picture28", 4600, 6240, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Easy")},
                            {"Picture29", 5430, 6240, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Hard")}};
    // The loop bound is the member array's size, two, which the local table must match.
    for (std::size_t i = 0; i < levelRadios_.size(); ++i) {
        const Radio& r = levels[i];
        levelRadios_[i] = makeRadio(&w_, r.name, r.left, r.top);
        describeTranslated(levelRadios_[i], "mathdrill::SettingsPanel", r.tip);
    }
    showSelected(levelRadios_[0], true);
    connect(levelRadios_[0], &PictureButton::clicked, this, [this] { chooseLevel(Level::Easy); });
    connect(levelRadios_[1], &PictureButton::clicked, this, [this] { chooseLevel(Level::Hard); });

    const Radio durations[] = {
        {"Picture45", 7520, 6240, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "10 minutes")},
        {"Picture44", 8420, 6240, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "20 minutes")}};
    for (std::size_t i = 0; i < durationRadios_.size(); ++i) {
        const Radio& r = durations[i];
        durationRadios_[i] = makeRadio(&w_, r.name, r.left, r.top);
        describeTranslated(durationRadios_[i], "mathdrill::SettingsPanel", r.tip);
    }
    // Ten minutes is shown selected; neither the session's duration nor the timer is set here.
    showSelected(durationRadios_[0], true);
    connect(durationRadios_[0], &PictureButton::clicked, this, [this] { chooseDuration(10); });
    connect(durationRadios_[1], &PictureButton::clicked, this, [this] { chooseDuration(20); });
    // Four separate calls, one per group; All, Go and the record buttons are passed to none of
    // them.
    PictureButton::groupRadios({kindRadios_.begin(), kindRadios_.end()});
    PictureButton::groupRadios({limitRadios_.begin(), limitRadios_.end()});
    PictureButton::groupRadios({levelRadios_.begin(), levelRadios_.end()});
    PictureButton::groupRadios({durationRadios_.begin(), durationRadios_.end()});

    for (std::size_t i = 0; i < recordButtons_.size(); ++i) {
        const RecordButton& b = kRecordButtons[i];
        auto* button =
            makePicture(&w_, QLatin1String(b.name), QRect(3120, b.top, kRadio, kRadio), kWindowHidden);
        describeTranslated(button, "mathdrill::SettingsPanel", b.tip);
        button->setKeyboardShortcut(QKeySequence(b.key));
        recordButtons_[i] = button;
        // Index i becomes the enum value, so the two record methods can index recordButtons_ back
        // with static_cast<int>.
        const auto which = static_cast<FoundationWindow::RecordWindow>(i);
        connect(button, &PictureButton::clicked, this, [this, which] { showRecordWindow(which); });
    }
}

// Unselects all four, Other Questions included; chooseKind then selects one of the first three.
void SettingsPanel::unselectKindRadios() {
    for (PictureButton* radio : kindRadios_) showSelected(radio, false);
}

// The other three are not unselected here; unselectKindRadios must run first for the group to show
// one choice.
void SettingsPanel::showOtherKindChosen() {
    showSelected(kindRadios_[3], true);
}

void SettingsPanel::unselectLimitRadios() {
    for (PictureButton* radio : limitRadios_) showSelected(radio, false);
}

void SettingsPanel::chooseKind(QuestionKind kind) {
    w_.state().questionKind = kind;
    unselectKindRadios();
    // AdditionSubtraction maps to radio 0, MultiplicationDivision to 1, and any other kind to 2,
    // the Four Operations radio.
    const int radio = kind == QuestionKind::AdditionSubtraction      ? 0
                      : kind == QuestionKind::MultiplicationDivision ? 1
                                                                     : 2;
    showSelected(kindRadios_[radio], true);
}

// For presets only: the radio index goes into limitInForce_ so later hides of the custom panel
// restore it, and the label shows the number, e.g. "10000"; customLimit_ is left as it was.
void SettingsPanel::chooseLimit(int radio, int limit) {
    unselectLimitRadios();
    showSelected(limitRadios_[radio], true);
    limitInForce_ = radio;
    w_.state().numberLimit = limit;
    limitShown_->setText(QString::number(limit));
}

// Both radios are set from the level, so for Easy or Hard exactly one of them is selected.
void SettingsPanel::chooseLevel(Level level) {
    showSelected(levelRadios_[0], level == Level::Easy);
    showSelected(levelRadios_[1], level == Level::Hard);
    w_.state().level = level;
}

// A value other than 10 or 20 unselects both radios but still goes to the session and the timer.
void SettingsPanel::chooseDuration(int minutes) {
    showSelected(durationRadios_[0], minutes == 10);
    showSelected(durationRadios_[1], minutes == 20);
    w_.session().setDurationMinutes(minutes);
    // Stopped before the interval changes, because QTimer::setInterval restarts an active timer;
    // the countdown stays stopped here.
    w_.timer(FoundationWindow::Timer::Countdown)->stop();
    w_.timer(FoundationWindow::Timer::Countdown)->setInterval(Countdown::tickIntervalMs(minutes));
}

// raise puts the panel above the sibling widgets it overlaps on the window.
void SettingsPanel::openCustomPanel() {
    customPanel_->show();
    customPanel_->raise();
}

// This hide also fires the event filter, which reselects the limit in force.
void SettingsPanel::hideCustomPanel() {
    customPanel_->hide();
}

// Stores the value unchecked and shows it through numberText; the range checks live in
// stepCustomLimit and applyCustomLimit.
void SettingsPanel::setCustomLimit(double value) {
    customLimit_ = value;
    customShown_->setText(QString::fromStdString(numberText(value)));
}

void SettingsPanel::stepCustomLimit(int step) {
    // The custom limit steps in tens from 30 to 9990: a step that would leave the range is refused.
    const double next = customLimit_ + step;
    // From 9950, +50 gives 10000, which is not below 10000, so it is refused; from 30, -10 gives
    // 20, not above 20, refused; from 100, -100 gives 0, refused, and the value stays 100.
    const bool allowed = step > 0 ? next < 10000 : next > 20;
    if (allowed) setCustomLimit(next);
}

// Rounds and checks the panel's value, then copies the panel's text to the main label, writes the
// limit and marks User Defined in force before hiding the panel.
void SettingsPanel::applyCustomLimit() {
    // A value outside the range the kinds accept is refused like a step that would leave it; it is
    // checked before it is narrowed, so that no value can wrap into a limit that looks usable.
    const double rounded = std::round(customLimit_);
    if (!(rounded >= kSmallestNumberLimit && rounded <= kLargestNumberLimit)) return;
    const auto limit = static_cast<std::int32_t>(rounded);
    limitShown_->setText(customShown_->text());
    w_.state().numberLimit = limit;
    // Set before the hide below, because that hide fires the filter, which reads limitInForce_ and
    // so selects User Defined.
    limitInForce_ = kUserDefined;
    customPanel_->hide();
}

// All seven are unselected first, since showSelected touches only the radio it is given.
void SettingsPanel::showLimitInForce() {
    unselectLimitRadios();
    showSelected(limitRadios_[limitInForce_], true);
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only the panel's own hiding counts, not the window's (minimised, or going away).
    if (watched == customPanel_ && event->type() == QEvent::Hide && customPanel_->isHidden())
        showLimitInForce();
    // Every event is passed on, so the filter only watches and never swallows the panel's events.
    return QObject::eventFilter(watched, event);
}

// Shows the button's window as open and asks the window, through its signal, to show it;
// showRecordWindowClosed turns the picture back.
void SettingsPanel::showRecordWindow(FoundationWindow::RecordWindow which) {
    recordButtons_[static_cast<int>(which)]->setImage(kWindowShown);
    emit w_.recordWindowRequested(which);
}

void SettingsPanel::showRecordWindowClosed(FoundationWindow::RecordWindow which) {
    recordButtons_[static_cast<int>(which)]->setImage(kWindowHidden);
}

// Kind, limit, Go, level and duration are disabled together; the record buttons and the custom
// panel's own buttons are left alone.
void SettingsPanel::setLocked(bool locked) {
    for (PictureButton* radio : kindRadios_) radio->setEnabled(!locked);
    for (PictureButton* radio : limitRadios_) radio->setEnabled(!locked);
    go_->setEnabled(!locked);
    for (PictureButton* radio : levelRadios_) radio->setEnabled(!locked);
    for (PictureButton* radio : durationRadios_) radio->setEnabled(!locked);
    // "All" is only hidden while an exercise runs, never disabled.
    if (locked) {
        // Hiding the panel on lock fires the filter, which restores the limit radios to the limit
        // in force.
        customPanel_->hide();
        all_->hide();
    } else {
        // Enabled as well as shown, so All is usable after the lock whatever its enabled state
        // was.
        all_->setEnabled(true);
        all_->show();
    }
}

// Only restacks the panel: a hidden panel stays hidden.
void SettingsPanel::raiseCustomPanel() {
    customPanel_->raise();
}

}  // namespace mathdrill
