#include "exercise/settings_panel.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cmath>

#include "engine/kind_names.h"
#include "engine/number_limit.h"
#include "engine/numbers.h"
#include "exercise/foundation_window.h"
#include "model/countdown.h"
#include "model/training_session.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/translations.h"

namespace mathdrill {

namespace {

const QString kUnselected = QStringLiteral("stapic/Picture17");
const QString kSelected = QStringLiteral("stapic/Picture18");
const QString kWindowShown = QStringLiteral("stapic/Picture19");
const QString kWindowHidden = QStringLiteral("stapic/Picture20");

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

// Picture22 opens the chooser of the chained kinds.
const KindRadio kKindRadios[] = {
    {"Picture1", 380, 1320, QuestionKind::AdditionSubtraction},
    {"Picture2", 1260, 1320, QuestionKind::MultiplicationDivision},
    {"Picture21", 2180, 1320, QuestionKind::FourOperations},
    {"Picture22", 660, 1680, QuestionKind::FirstChained},
};

void describeKind(PictureButton* button, QuestionKind kind) {
    const KindName name = kindName(kind, KindNamePlace::SettingsPanel);
    describeTranslated(button, name.context, name.text);
}

struct LimitRadio {
    const char* name;
    int left, top;
    int limit;  // 0 for User Defined
};

const LimitRadio kLimitRadios[] = {
    {"Picture3", 340, 2500, 50},  {"Picture4", 1300, 2500, 100},  {"Picture5", 2300, 2500, 200},
    {"Picture6", 340, 2790, 500}, {"Picture7", 1300, 2790, 1000}, {"Picture8", 2300, 2790, 10000},
    {"Picture13", 340, 3140, 0},
};

struct StepButton {
    const char* name;
    int left, top;
    int step;
    bool onMouseDown;  // four of them step as the button goes down, the others on the click
};

// Plus buttons in the left column, minus buttons in the right; rows 10, 50, 100, 500.
const StepButton kStepButtons[] = {
    {"Picture33", 300, 555, 10, false},   {"Picture34", 2340, 555, -10, true},
    {"Picture35", 300, 855, 50, true},    {"Picture36", 2340, 855, -50, true},
    {"Picture37", 300, 1155, 100, false}, {"Picture38", 2340, 1155, -100, false},
    {"Picture39", 300, 1455, 500, false}, {"Picture40", 2340, 1455, -500, true},
};

struct RecordButton {
    const char* name;
    int top;
    const char* tip;
};

const RecordButton kRecordButtons[] = {
    {"Picture14", 3960, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Show the Complete log")},
    {"Picture15", 4320, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Show the Error log")},
    {"Picture16", 4680, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Show the exercise history")},
};

}  // namespace

SettingsPanel::SettingsPanel(FoundationWindow& window) : QObject(&window), w_(window) {
    for (const KindRadio& r : kKindRadios) {
        auto* radio =
            makePicture(&w_, QLatin1String(r.name), QRect(r.left, r.top, kRadio, kRadio), kUnselected);
        describeKind(radio, r.kind);
    }
    w_.picture(QStringLiteral("Picture1"))->setImage(kSelected);
    connect(w_.picture(QStringLiteral("Picture1")), &PictureButton::clicked, this,
            [this] { chooseKind(QuestionKind::AdditionSubtraction); });
    connect(w_.picture(QStringLiteral("Picture2")), &PictureButton::clicked, this,
            [this] { chooseKind(QuestionKind::MultiplicationDivision); });
    connect(w_.picture(QStringLiteral("Picture21")), &PictureButton::clicked, this,
            [this] { chooseKind(QuestionKind::FourOperations); });
    describeKind(makePicture(&w_, QStringLiteral("Picture41"), QRect(2640, 1650, 465, 285),
                             QStringLiteral("stapic/Picture38")),
                 QuestionKind::All);

    for (const LimitRadio& r : kLimitRadios) {
        const QString name = QLatin1String(r.name);
        auto* radio = makePicture(&w_, name, QRect(r.left, r.top, kRadio, kRadio), kUnselected);
        if (r.limit > 0) {
            followLanguage(radio, [radio, limit = r.limit] { describe(radio, tr("Limit %1").arg(limit)); });
            connect(radio, &PictureButton::clicked, this,
                    [this, name, limit = r.limit] { chooseLimit(name, limit); });
        } else {
            describeTranslated(radio, "mathdrill::SettingsPanel",
                               QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "User Defined limit"));
            connect(radio, &PictureButton::clicked, this, [this, name] {
                unselectLimitRadios();
                w_.picture(name)->setImage(kSelected);
                openCustomPanel();
            });
        }
    }
    w_.picture(QStringLiteral("Picture4"))->setImage(kSelected);
    makeLabel(&w_, QStringLiteral("Label1"), QRect(1980, 3150, 910, 225), QStringLiteral("100"),
              controlFont(QStringLiteral("Verdana"), 9));
    auto* go = makePicture(&w_, QStringLiteral("Picture12"), QRect(2960, 3120, 420, 285),
                           QStringLiteral("stapic/Picture23"));
    describeTranslated(go, "mathdrill::SettingsPanel",
                       QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Go: set your own limit"));
    connect(go, &PictureButton::mouseDown, this, [this] { openCustomPanel(); });

    // The custom limit panel.
    auto* panel = makePanel(&w_, QStringLiteral("Picture30"), QRect(3480, 3990, 3060, 2175),
                            QStringLiteral("skin/Picture30"));
    panel->hide();
    makeLabel(panel, QStringLiteral("Label13"), QRect(780, 150, 1500, 330), QStringLiteral("100"),
              controlFont(QStringLiteral("Verdana"), 9, true));
    for (const StepButton& b : kStepButtons) {
        auto* button =
            makePicture(panel, QLatin1String(b.name), QRect(b.left, b.top, 420, 270),
                        b.step > 0 ? QStringLiteral("stapic/Picture32") : QStringLiteral("stapic/Picture34"));
        describe(button, QStringLiteral("%1%2")
                             .arg(b.step > 0 ? QStringLiteral("+") : QStringLiteral("-"))
                             .arg(std::abs(b.step)));
        if (b.onMouseDown)
            connect(button, &PictureButton::mouseDown, this,
                    [this, step = b.step] { stepCustomLimit(step); });
        else
            connect(button, &PictureButton::clicked, this, [this, step = b.step] { stepCustomLimit(step); });
    }
    auto* ok = makePicture(panel, QStringLiteral("Picture32"), QRect(1230, 1800, 600, 300),
                           QStringLiteral("stapic/Picture36"));
    describeTranslated(ok, "mathdrill::SettingsPanel",
                       QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "OK: use this limit"));
    connect(ok, &PictureButton::clicked, this, &SettingsPanel::applyCustomLimit);
    auto* close = makePicture(panel, QStringLiteral("Picture31"), QRect(2610, 30, 405, 405),
                              QStringLiteral("stapic/Picture28"));
    describeTranslated(close, "mathdrill::SettingsPanel",
                       QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Close"));
    connect(close, &PictureButton::clicked, panel, &QWidget::hide);
    // However the panel goes away (OK, its close button, the chooser, All, Start), the limit radios show
    // the limit in force again.
    panel->installEventFilter(this);

    const Radio levels[] = {{"Picture28", 4600, 6240, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Easy")},
                            {"Picture29", 5430, 6240, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Hard")}};
    for (const Radio& r : levels)
        describeTranslated(
            makePicture(&w_, QLatin1String(r.name), QRect(r.left, r.top, kRadio, kRadio), kUnselected),
            "mathdrill::SettingsPanel", r.tip);
    w_.picture(QStringLiteral("Picture28"))->setImage(kSelected);
    connect(w_.picture(QStringLiteral("Picture28")), &PictureButton::clicked, this,
            [this] { chooseLevel(Level::Easy); });
    connect(w_.picture(QStringLiteral("Picture29")), &PictureButton::clicked, this,
            [this] { chooseLevel(Level::Hard); });

    const Radio durations[] = {
        {"Picture45", 7520, 6240, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "10 minutes")},
        {"Picture44", 8420, 6240, QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "20 minutes")}};
    for (const Radio& r : durations)
        describeTranslated(
            makePicture(&w_, QLatin1String(r.name), QRect(r.left, r.top, kRadio, kRadio), kUnselected),
            "mathdrill::SettingsPanel", r.tip);
    w_.picture(QStringLiteral("Picture45"))->setImage(kSelected);
    connect(w_.picture(QStringLiteral("Picture45")), &PictureButton::clicked, this,
            [this] { chooseDuration(10); });
    connect(w_.picture(QStringLiteral("Picture44")), &PictureButton::clicked, this,
            [this] { chooseDuration(20); });

    for (const RecordButton& b : kRecordButtons) {
        const QString name = QLatin1String(b.name);
        auto* button = makePicture(&w_, name, QRect(3120, b.top, kRadio, kRadio), kWindowHidden);
        describeTranslated(button, "mathdrill::SettingsPanel", b.tip);
        connect(button, &PictureButton::clicked, this, [this, name] { showRecordWindow(name); });
    }
}

void SettingsPanel::unselectKindRadios() {
    for (const KindRadio& r : kKindRadios) w_.picture(QLatin1String(r.name))->setImage(kUnselected);
}

void SettingsPanel::unselectLimitRadios() {
    for (const LimitRadio& r : kLimitRadios) w_.picture(QLatin1String(r.name))->setImage(kUnselected);
}

void SettingsPanel::chooseKind(QuestionKind kind) {
    w_.state().questionKind = kind;
    unselectKindRadios();
    const char* radio = kind == QuestionKind::AdditionSubtraction      ? "Picture1"
                        : kind == QuestionKind::MultiplicationDivision ? "Picture2"
                                                                       : "Picture21";
    w_.picture(QLatin1String(radio))->setImage(kSelected);
}

void SettingsPanel::chooseLimit(const QString& radio, int limit) {
    unselectLimitRadios();
    w_.picture(radio)->setImage(kSelected);
    limitRadio_ = radio;
    w_.state().numberLimit = limit;
    w_.label(QStringLiteral("Label1"))->setText(QString::number(limit));
}

void SettingsPanel::chooseLevel(Level level) {
    w_.picture(QStringLiteral("Picture28"))->setImage(level == Level::Easy ? kSelected : kUnselected);
    w_.picture(QStringLiteral("Picture29"))->setImage(level == Level::Hard ? kSelected : kUnselected);
    w_.state().level = level;
}

void SettingsPanel::chooseDuration(int minutes) {
    w_.picture(QStringLiteral("Picture45"))->setImage(minutes == 10 ? kSelected : kUnselected);
    w_.picture(QStringLiteral("Picture44"))->setImage(minutes == 20 ? kSelected : kUnselected);
    w_.session().setDurationMinutes(minutes);
    w_.timer(FoundationWindow::Timer::Countdown)->stop();
    w_.timer(FoundationWindow::Timer::Countdown)->setInterval(Countdown::tickIntervalMs(minutes));
}

void SettingsPanel::openCustomPanel() {
    auto* panel = w_.picture(QStringLiteral("Picture30"));
    panel->show();
    panel->raise();
}

void SettingsPanel::stepCustomLimit(int step) {
    // The custom limit steps in tens from 30 to 9990: a step that would leave the range is refused.
    QLabel* value = w_.label(QStringLiteral("Label13"));
    const double next = numericReading(value->text().toStdString()) + step;
    const bool allowed = step > 0 ? next < 10000 : next > 20;
    if (allowed) value->setText(QString::fromStdString(numberText(next)));
}

void SettingsPanel::applyCustomLimit() {
    QLabel* value = w_.label(QStringLiteral("Label13"));
    // A value outside the range the kinds accept is refused like a step that would leave it.
    const std::optional<std::int32_t> limit = numberLimitFromText(value->text().toStdString());
    if (!limit) return;
    w_.label(QStringLiteral("Label1"))->setText(value->text());
    w_.state().numberLimit = *limit;
    limitRadio_ = QStringLiteral("Picture13");
    w_.picture(QStringLiteral("Picture30"))->hide();
}

void SettingsPanel::showLimitInForce() {
    unselectLimitRadios();
    w_.picture(limitRadio_)->setImage(kSelected);
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only the panel's own hiding counts, not the window's (minimised, or going away).
    auto* panel = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Hide && panel && panel->isHidden()) showLimitInForce();
    return QObject::eventFilter(watched, event);
}

void SettingsPanel::showRecordWindow(const QString& button) {
    w_.picture(button)->setImage(kWindowShown);
    emit w_.recordWindowRequested(
        button == QLatin1String("Picture14")   ? FoundationWindow::RecordWindow::CompleteLog
        : button == QLatin1String("Picture15") ? FoundationWindow::RecordWindow::ErrorLog
                                               : FoundationWindow::RecordWindow::History);
}

void SettingsPanel::setLocked(bool locked) {
    static const char* const kLocked[] = {
        "Picture1", "Picture2", "Picture21", "Picture22", "Picture3",  "Picture4",  "Picture5",  "Picture6",
        "Picture7", "Picture8", "Picture13", "Picture12", "Picture28", "Picture29", "Picture44", "Picture45"};
    for (const char* name : kLocked) w_.picture(QLatin1String(name))->setEnabled(!locked);
    // "All" is only hidden while an exercise runs, never disabled.
    auto* all = w_.picture(QStringLiteral("Picture41"));
    if (locked) {
        w_.picture(QStringLiteral("Picture30"))->hide();
        w_.picture(QStringLiteral("Picture25"))->hide();
        all->hide();
    } else {
        all->setEnabled(true);
        all->show();
    }
}

void SettingsPanel::raiseCustomPanel() {
    w_.picture(QStringLiteral("Picture30"))->raise();
}

}  // namespace mathdrill
