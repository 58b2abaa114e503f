// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/learner_chooser.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <string_view>

#include "app/learners.h"
#include "model/progress_store.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/spoken_values.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

// In the start menu's free top left corner, clear of every option.
constexpr QRect kButtonPlace{180, 180, 2550, 450};
constexpr QRect kColourPlace{120, 105, 210, 210};
constexpr QRect kNamePlace{420, 45, 1830, 330};
// While exercises wait, their sign takes the end of the name's room, left of the button's arrow.
constexpr QRect kWaitingPlace{2025, 105, 225, 225};
constexpr QRect kNameBesideSign{420, 45, 1560, 330};
constexpr QRect kPanelPlace{180, 690, 4800, 1500};
constexpr int kMenuNamePixels = 320;
constexpr int kMaxNameLength = 500;

// A round dot of the learner's colour, sharp at the screen's pixel ratio.
QPixmap colourDot(const QString& colour, QSize size, qreal pixelRatio) {
    QPixmap dot(size * pixelRatio);
    dot.setDevicePixelRatio(pixelRatio);
    dot.fill(Qt::transparent);
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1E, 0x4E, 0x8C, 0x60), 1));
    p.setBrush(QColor(colour));
    p.drawEllipse(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
    return dot;
}

// The sign of exercises waiting to be written: an orange disc with a white arrow going up, as a thing
// still to be sent.
QPixmap waitingSign(QSize size, qreal pixelRatio) {
    QPixmap sign(size * pixelRatio);
    sign.setDevicePixelRatio(pixelRatio);
    sign.fill(Qt::transparent);
    QPainter p(&sign);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    p.setPen(QPen(QColor(0xB3, 0x6B, 0x00), 1));
    p.setBrush(QColor(0xE6, 0x9F, 0x00));
    p.drawEllipse(QRectF(0.5, 0.5, w - 1.0, h - 1.0));
    QPen arrow(Qt::white, std::max(1.5, w / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(arrow);
    p.drawLine(QPointF(w / 2, h * 0.75), QPointF(w / 2, h * 0.27));
    p.drawPolyline(QPolygonF{QPointF(w * 0.3, h * 0.47), QPointF(w / 2, h * 0.27), QPointF(w * 0.7, h * 0.47)});
    return sign;
}

// A menu reads "&" as the mark of a shortcut key; a name shows its "&" as it is.
QString menuText(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Escape closes the name panel, as its Cancel does.
class EscapeFilter : public QObject {
public:
    EscapeFilter(QObject* parent, LearnerChooser& chooser) : QObject(parent), chooser_(chooser) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        chooser_.cancelName();
        return true;
    }

private:
    LearnerChooser& chooser_;
};

}  // namespace

QString singleLineName(const QString& name) {
    QString line = name;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return line;
}

QString shownLearnerName(const QString& name) {
    // The store's name, marked for the translators.
    static_assert(std::string_view(ProgressStore::kFirstLearnerName) ==
                  QT_TRANSLATE_NOOP("mathdrill::LearnerChooser", "Learner"));
    return name == QLatin1String(ProgressStore::kFirstLearnerName)
               ? QCoreApplication::translate("mathdrill::LearnerChooser", ProgressStore::kFirstLearnerName)
               : name;
}

QString elidedName(const QString& name, const QFont& font, int pixels) {
    return QFontMetrics(font).elidedText(singleLineName(name), Qt::ElideRight, pixels);
}

QString isolatedName(const QString& name) {
    constexpr char16_t kFirstStrongIsolate = u'\u2068';
    constexpr char16_t kPopDirectionalIsolate = u'\u2069';
    QString isolated(1, QChar(kFirstStrongIsolate));
    for (const QChar c : singleLineName(name))
        if (c.unicode() < 0x2066 || c.unicode() > 0x2069) isolated += c;  // LRI, RLI, FSI, PDI
    return isolated + QChar(kPopDirectionalIsolate);
}

LearnerChooser::LearnerChooser(Learners& learners, QWidget& window)
    : QObject(&window), learners_(learners), window_(window) {
    button_ = makePicture(&window, QStringLiteral("learnerButton"), kButtonPlace,
                          QStringLiteral("stapic/learnerButton"));
    button_->setPressedImage(QStringLiteral("stapic/learnerButtonPressed"));
    colour_ = makeLabel(button_, QStringLiteral("learnerColour"), kColourPlace, QString(), QFont());
    // The name in the face the start menu's own words are drawn in, so that the menu opens with one face.
    name_ = makeLabel(button_, QStringLiteral("learnerName"), kNamePlace, QString(),
                      controlFont(QStringLiteral("DejaVu Sans"), 10, true), Qt::AlignLeft | Qt::AlignVCenter);
    name_->setTextFormat(Qt::PlainText);
    // The colour through the palette: a style sheet would bring the style sheet machinery to the start.
    QPalette namePalette = name_->palette();
    namePalette.setColor(QPalette::WindowText, QColor(0x1E, 0x4E, 0x8C));
    name_->setPalette(namePalette);
    waiting_ = makeLabel(button_, QStringLiteral("learnerWaiting"), kWaitingPlace, QString(), QFont());
    waiting_->hide();
    // A press on the name, the dot or the sign is a press on the button.
    for (QLabel* part : {colour_, name_, waiting_}) part->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(button_, &PictureButton::clicked, this, &LearnerChooser::openMenu);

    connect(&learners_, &Learners::changed, this, &LearnerChooser::showLearner);
    connect(&learners_, &Learners::waitingChanged, this, &LearnerChooser::showLearner);
    followLanguage(button_, [this] { showLearner(); });
}

QFrame* LearnerChooser::namePanel() {
    if (panel_) return panel_;
    panel_ = new QFrame(&window_);
    panel_->setObjectName(QStringLiteral("learnerNamePanel"));
    // Read as a group of the window, named by its caption, so the focus in its box is spoken.
    exposeAsGroup(panel_);
    panel_->setGeometry(
        twipsRect(kPanelPlace.x(), kPanelPlace.y(), kPanelPlace.width(), kPanelPlace.height()));
    panel_->setStyleSheet(QStringLiteral(
        "QFrame#learnerNamePanel { background: #FFFFFF; border: 2px solid #4A90D9; border-radius: 8px; }"));
    const QFont font = controlFont(QStringLiteral("Arial"), 9);
    caption_ = makeLabel(panel_, QStringLiteral("learnerNameCaption"), QRect(150, 90, 4500, 300), QString(),
                         controlFont(QStringLiteral("Arial"), 9, true), Qt::AlignLeft | Qt::AlignVCenter);
    caption_->setTextFormat(Qt::PlainText);
    nameBox_ = makeTextBox(panel_, QStringLiteral("learnerNameBox"), QRect(150, 450, 4500, 390), font);
    nameBox_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameBox_->setMaxLength(kMaxNameLength);
    nameBox_->installEventFilter(new EscapeFilter(nameBox_, *this));
    connect(nameBox_, &QLineEdit::returnPressed, this, &LearnerChooser::confirmName);
    connect(nameBox_, &QLineEdit::textEdited, this, [this] { note_->hide(); });
    note_ = makeLabel(panel_, QStringLiteral("learnerNameNote"), QRect(150, 960, 2700, 390), QString(), font,
                      Qt::AlignLeft | Qt::AlignVCenter);
    note_->setStyleSheet(QStringLiteral("QLabel { color: #B8433C; background: transparent; }"));
    note_->hide();
    auto* ok = new QPushButton(tr("OK"), panel_);
    ok->setObjectName(QStringLiteral("learnerNameOk"));
    ok->setGeometry(twipsRect(2925, 930, 780, 420));
    connect(ok, &QPushButton::clicked, this, &LearnerChooser::confirmName);
    auto* cancel = new QPushButton(tr("Cancel"), panel_);
    cancel->setObjectName(QStringLiteral("learnerNameCancel"));
    cancel->setGeometry(twipsRect(3780, 930, 870, 420));
    connect(cancel, &QPushButton::clicked, this, &LearnerChooser::cancelName);
    panel_->hide();

    followLanguage(panel_, [ok, cancel] {
        ok->setText(tr("OK"));
        cancel->setText(tr("Cancel"));
    });
    return panel_;
}

void LearnerChooser::showLearner() {
    const QString name = shownLearnerName(learners_.name());
    const int waiting = learners_.waiting();
    setDesignGeometry(name_, waiting > 0 ? kNameBesideSign : kNamePlace);
    // The name alone in its label; in every text around it, isolated.
    name_->setText(elidedName(name, name_->font(), name_->width()));
    colour_->setPixmap(colourDot(learners_.colour(), colour_->size(), colour_->devicePixelRatioF()));
    describe(button_, tr("Who is playing: %1").arg(isolatedName(name)));
    // A tooltip that looks like markup is drawn as markup: say plainly that it is text. A screen reader
    // is given the plain words, which the name already says.
    button_->setAccessibleDescription(button_->accessibleName());
    // Exercises not yet written (the file busy or full, or the school's server away): a sign, and words
    // for the tooltip and the screen reader. They are kept and written as soon as they can be.
    waiting_->setVisible(waiting > 0);
    if (waiting > 0) {
        waiting_->setPixmap(waitingSign(waiting_->size(), waiting_->devicePixelRatioF()));
        const QString words = tr("%n exercise(s) waiting to be saved", "", waiting);
        button_->setToolTip(button_->toolTip() + QLatin1Char('\n') + words);
        button_->setAccessibleDescription(button_->accessibleName() + QStringLiteral(". ") + words);
    }
    button_->setToolTip(Qt::convertFromPlainText(button_->toolTip()));
}

void LearnerChooser::openMenu() {
    if (!menu_) {  // made at the first click: the start menu shows without it
        menu_ = new QMenu(&window_);
        menu_->setObjectName(QStringLiteral("learnerMenu"));
    }
    menu_->clear();
    const std::vector<Learner> learners = learners_.all();
    const std::int64_t playing = learners_.id();
    const QFont font = menu_->font();
    for (const Learner& learner : learners) {
        QAction* action = menu_->addAction(
            menuText(isolatedName(elidedName(shownLearnerName(learner.name), font, kMenuNamePixels))));
        action->setObjectName(QStringLiteral("learner%1").arg(learner.id));
        action->setCheckable(true);
        action->setChecked(learner.id == playing);
        action->setIcon(
            QIcon(colourDot(Learners::colourOf(learner), QSize(14, 14), menu_->devicePixelRatioF())));
        const std::int64_t id = learner.id;
        connect(action, &QAction::triggered, this, [this, id] { learners_.choose(id); });
    }
    if (learners.empty()) {
        QAction* why = menu_->addAction(menuText(singleLineName(learners_.storeStatusLine())));
        why->setEnabled(false);
    }
    menu_->addSeparator();
    QAction* add = menu_->addAction(tr("New learner..."), this, &LearnerChooser::startNewLearner);
    add->setObjectName(QStringLiteral("newLearner"));
    QAction* rename = menu_->addAction(tr("Rename..."), this, &LearnerChooser::startRename);
    rename->setObjectName(QStringLiteral("renameLearner"));
    add->setEnabled(!learners.empty());
    rename->setEnabled(!learners.empty());
    // popup, not exec: the start menu goes on handling events while the menu is open.
    menu_->popup(button_->mapToGlobal(QPoint(0, button_->height())));
}

void LearnerChooser::openNamePanel(Editing editing, const QString& caption, const QString& name) {
    editing_ = editing;
    namePanel();
    caption_->setText(caption);
    panel_->setAccessibleName(caption);
    nameBox_->setAccessibleName(caption);
    nameBox_->setText(name.left(kMaxNameLength));
    nameBox_->selectAll();
    note_->hide();
    panel_->show();
    panel_->raise();
    nameBox_->setFocus();
}

void LearnerChooser::startNewLearner() {
    openNamePanel(Editing::NewLearner, tr("Name of the new learner:"), QString());
}

void LearnerChooser::startRename() {
    openNamePanel(Editing::Rename, tr("New name:"), shownLearnerName(learners_.name()));
}

void LearnerChooser::confirmName() {
    const QString name = nameBox_->text();
    if (name.trimmed().isEmpty()) {
        note_->setText(tr("Please type a name first."));
        note_->show();
        return;
    }
    const bool done = editing_ == Editing::NewLearner ? learners_.add(name).has_value()
                                                      : learners_.rename(learners_.id(), name);
    if (!done) {
        note_->setText(tr("The name could not be kept."));
        note_->show();
        return;
    }
    panel_->hide();
}

void LearnerChooser::cancelName() {
    if (panel_) panel_->hide();
}

}  // namespace mathdrill
