// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/class_window.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "app/class_table.h"
#include "app/learner_chooser.h"
#include "app/progress_window.h"
#include "files/class_sheet.h"
#include "files/save_status.h"
#include "model/game_clock.h"
#include "model/game_settings.h"
#include "model/parent_pin.h"
#include "model/progress_store.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/skinned_page.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

// Every measure here is in twips. The panels sit 300 twips in from each side, hence kInnerWidth =
// kWidth - 600.
constexpr int kWidth = ClassWindow::kWidth;
constexpr int kInnerWidth = kWidth - 600;
constexpr int kScrollBarWidth = 180;
constexpr int kPanelTop = 690;
// The class panel runs from kPanelTop down to 240 twips above the window's foot. kButtonsTop is
// measured inside that panel, 450 twips above its foot.
constexpr int kPanelHeight = ClassWindow::kHeight - kPanelTop - 240;
constexpr int kTableTop = 360;
constexpr int kButtonsTop = kPanelHeight - 450;
constexpr int kPinLabelWidth = 3300;
constexpr int kPinBoxWidth = 1950;

const QString kButtonStyle =
    QStringLiteral("QPushButton { color: #FFFFFF; background: #4A90D9; border: 1px solid #1E4E8C; "
                   "border-radius: 9px; padding: 2px 10px; }"
                   "QPushButton:pressed { background: #1E4E8C; }"
                   "QPushButton:disabled { background: #A9C3E3; }");

// The rect and font size are in design units; setDesignGeometry and setDesignFont carry them, so
// the button follows the view scale.
QPushButton* makePushButton(QWidget* parent, const QString& name, QRect twips) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setStyleSheet(kButtonStyle);
    setDesignFont(button, controlFont(QStringLiteral("Arial"), 9, true));
    setDesignGeometry(button, twips);
    return button;
}

// The validator lets 0 to 12 digits through, so a part-typed PIN is allowed while typing. The rule
// of at least 4 digits is checked only on submit, by PinDigest::acceptable.
QLineEdit* makePinBox(QWidget* parent, const QString& name, QRect twips) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(PinDigest::kLongest);
    box->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,12}")), box));
    setDesignFont(box, controlFont(QStringLiteral("Arial"), 11));
    setDesignGeometry(box, twips);
    return box;
}

}  // namespace

// Both panels are built on one scrolled page and only one shows at a time. The constructor ends in
// lock(), which needs every widget already made, so the window starts at the PIN panel, or
// unlocked for a teacher's reader.
ClassWindow::ClassWindow(ProgressStore& store, GameSettings& settings, const GameClock& clock,
                         std::function<QString()> saveFolder)
    : FormWindow(QStringLiteral("classWindow"), QSize(kWidth, kHeight), QString()),
      store_(store),
      settings_(settings),
      clock_(clock),
      saveFolder_(std::move(saveFolder)) {
    setDraggable(true);
    const ScrolledPage scrolled =
        makeScrolledPage(this, QStringLiteral("skin/sheet"), QStringLiteral("class"));
    scroller_ = scrolled.scroller;
    page_ = scrolled.page;
    setBackgroundPage(page_);

    const QFont font = controlFont(QStringLiteral("Arial"), 9);
    title_ = makeLabel(page_, QStringLiteral("classTitle"), QRect(660, 90, kWidth - 1440, 420), QString(),
                       controlFont(QStringLiteral("Arial"), 13, true), Qt::AlignLeft | Qt::AlignVCenter);
    title_->setStyleSheet(QStringLiteral("color: #FFFFFF"));

    // The PIN: one box to type it, two the first time.
    pinPanel_ = new QWidget(page_);
    pinPanel_->setObjectName(QStringLiteral("pinPanel"));
    setDesignGeometry(pinPanel_, QRect(300, kPanelTop + 240, kInnerWidth, 3300));
    pinPrompt_ = makeLabel(pinPanel_, QStringLiteral("pinPrompt"), QRect(0, 0, kInnerWidth, 720), QString(), font,
                           Qt::AlignLeft | Qt::AlignVCenter);
    pinPrompt_->setWordWrap(true);
    pinPrompt_->setStyleSheet(QStringLiteral("color: #1E4E8C"));
    pinEntryLabel_ = makeLabel(pinPanel_, QStringLiteral("pinEntryLabel"), QRect(0, 900, kPinLabelWidth, 420),
                               QString(), font, Qt::AlignRight | Qt::AlignVCenter);
    pinEntry_ = makePinBox(pinPanel_, QStringLiteral("pinEntry"), QRect(kPinLabelWidth + 150, 900, kPinBoxWidth, 420));
    pinEntryLabel_->setBuddy(pinEntry_);
    pinRepeatLabel_ = makeLabel(pinPanel_, QStringLiteral("pinRepeatLabel"),
                                QRect(0, 1440, kPinLabelWidth, 420), QString(), font,
                                Qt::AlignRight | Qt::AlignVCenter);
    pinRepeat_ =
        makePinBox(pinPanel_, QStringLiteral("pinRepeat"), QRect(kPinLabelWidth + 150, 1440, kPinBoxWidth, 420));
    pinRepeatLabel_->setBuddy(pinRepeat_);
    pinOk_ = makePushButton(pinPanel_, QStringLiteral("pinOk"),
                            QRect(kPinLabelWidth + 300 + kPinBoxWidth, 900, 1200, 420));
    pinMessage_ = makeLabel(pinPanel_, QStringLiteral("pinMessage"), QRect(0, 2100, kInnerWidth, 720), QString(),
                            font, Qt::AlignLeft | Qt::AlignVCenter);
    pinMessage_->setWordWrap(true);
    pinMessage_->setStyleSheet(QStringLiteral("color: #A93D37"));
    // The pause after repeated wrong PINs is single-shot. When it ends, it gives back the box and
    // the OK button and clears the "Wait a moment" message.
    pinDelay_ = new QTimer(this);
    pinDelay_->setObjectName(QStringLiteral("pinDelay"));
    pinDelay_->setSingleShot(true);
    pinDelay_->setInterval(kWrongPinPauseMs);
    connect(pinDelay_, &QTimer::timeout, this, [this] {
        pinEntry_->setEnabled(true);
        pinOk_->setEnabled(true);
        pinMessage_->clear();
        pinEntry_->setFocus();
    });
    connect(pinOk_, &QPushButton::clicked, this, &ClassWindow::submitPin);
    // While a new PIN is being chosen and the second box is still empty, Enter moves to that box
    // instead of submitting a half-filled pair.
    connect(pinEntry_, &QLineEdit::returnPressed, this, [this] {
        if (settingPin_ && pinRepeat_->text().isEmpty()) pinRepeat_->setFocus();
        else submitPin();
    });
    connect(pinRepeat_, &QLineEdit::returnPressed, this, &ClassWindow::submitPin);

    // The class.
    classPanel_ = new QWidget(page_);
    classPanel_->setObjectName(QStringLiteral("classPanel"));
    setDesignGeometry(classPanel_, QRect(300, kPanelTop, kInnerWidth, kPanelHeight));
    week_ = makeLabel(classPanel_, QStringLiteral("classWeek"), QRect(0, 0, kInnerWidth, 300), QString(), font,
                      Qt::AlignLeft | Qt::AlignVCenter);
    week_->setStyleSheet(QStringLiteral("color: #1E4E8C"));
    // The table model is parented to the window, not to the view, and lives as long as the window
    // does.
    table_ = new ClassTable(this);
    view_ = new QTableView(classPanel_);
    view_->setObjectName(QStringLiteral("classTable"));
    view_->setModel(table_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move inside it
    view_->setWordWrap(false);
    view_->setAlternatingRowColors(true);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->horizontalHeader()->setSectionResizeMode(ClassTable::Name, QHeaderView::Stretch);
    view_->horizontalHeader()->setSectionResizeMode(ClassTable::WeakestKind, QHeaderView::Stretch);
    view_->horizontalHeader()->setHighlightSections(false);
    // Room inside the frame for the focus ring, which is drawn over the table's edge: the headings and
    // the first letters of the names stay whole while the table has the focus.
    view_->setStyleSheet(QStringLiteral("QTableView#classTable { padding: 6px; }"));
    setDesignFont(view_, font);
    setDesignGeometry(view_, QRect(0, kTableTop, kInnerWidth, kButtonsTop - kTableTop - 150));
    // Activation can come from any column. The id is read from the Name cell of the same row, the
    // only cell whose UserRole holds it.
    connect(view_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (!index.isValid()) return;
        emit learnerRequested(table_->index(index.row(), ClassTable::Name).data(Qt::UserRole).toLongLong());
    });

    printButton_ = makePushButton(classPanel_, QStringLiteral("classPrint"), QRect(0, kButtonsTop, 1500, 420));
    connect(printButton_, &QPushButton::clicked, this, &ClassWindow::print);
    // Ctrl+P beside the button's Alt key, while the class shows (a shortcut of a hidden panel is off).
    auto* printKey = new QShortcut(QKeySequence::Print, classPanel_);
    printKey->setContext(Qt::WindowShortcut);
    connect(printKey, &QShortcut::activated, this, &ClassWindow::print);
    exportButton_ =
        makePushButton(classPanel_, QStringLiteral("classExport"), QRect(1650, kButtonsTop, 1800, 420));
    connect(exportButton_, &QPushButton::clicked, this, &ClassWindow::exportCsv);
    status_ = makeLabel(classPanel_, QStringLiteral("classStatus"),
                        QRect(3600, kButtonsTop, kInnerWidth - 3600, 420), QString(),
                        controlFont(QStringLiteral("Arial"), 8), Qt::AlignLeft | Qt::AlignVCenter);
    status_->setStyleSheet(QStringLiteral("QLabel { color: #1E4E8C; }"));

    auto* close = makePicture(page_, QStringLiteral("closeClass"), QRect(kWidth - 555, 98, 405, 405),
                              QStringLiteral("helpfrm/Picture2"));
    followLanguage(close, [close] { describe(close, tr("Close")); });
    close->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &PictureButton::clicked, this, &QWidget::hide);

    // The chain names the hidden PIN or class widgets as well; Qt passes over widgets that are not
    // shown, so one order serves both panels.
    setTabOrder(pinEntry_, pinRepeat_);
    setTabOrder(pinRepeat_, pinOk_);
    setTabOrder(pinOk_, view_);
    setTabOrder(view_, printButton_);
    setTabOrder(printButton_, exportButton_);
    setTabOrder(exportButton_, close);

    // showTexts runs again on each language change and also refreshes the model's texts.
    followLanguage(this, [this] { showTexts(); });
    connect(&ViewScale::instance(), &ViewScale::changed, this, &ClassWindow::fitToScreen);
    fitToScreen();
    lock();
}

ClassWindow::~ClassWindow() = default;

const std::vector<ClassRow>& ClassWindow::rows() const {
    return table_->rows();
}

// The date weekStart gives is named monday. On the week's first day the text names only today; on
// later days it names both dates.
QString ClassWindow::weekText() const {
    const QDate today = clock_.today();
    const QDate monday = weekStart(today);
    const QString format = QStringLiteral("dddd d MMMM");
    return monday == today ? tr("This week: today, %1").arg(QLocale().toString(today, format))
                           : tr("This week: from %1 to today, %2")
                                 .arg(QLocale().toString(monday, format), QLocale().toString(today, format));
}

void ClassWindow::showTexts() {
    setWindowTitle(tr("Class"));
    title_->setText(tr("Class"));
    week_->setText(weekText());
    view_->setAccessibleName(tr("Class"));
    view_->setAccessibleDescription(tr("A row per learner. Enter on a row: that learner's progress, to read only."));
    table_->languageChanged();
    printButton_->setText(tr("&Print"));
    printButton_->setToolTip(tr("Save the class on one page to print (PDF)"));
    printButton_->setAccessibleName(tr("Print"));
    printButton_->setAccessibleDescription(printButton_->toolTip());
    exportButton_->setText(tr("&Export CSV"));
    exportButton_->setToolTip(tr("Save the class as a table for a spreadsheet (CSV)"));
    exportButton_->setAccessibleName(tr("Export CSV"));
    exportButton_->setAccessibleDescription(exportButton_->toolTip());
    pinOk_->setText(tr("OK"));
    pinOk_->setAccessibleName(tr("OK"));
    showPinTexts();
}

void ClassWindow::showPinTexts() {
    pinPrompt_->setText(settingPin_ ? tr("The class view is for grown-ups. Choose a parent's PIN of 4 to 12 digits "
                                         "and type it twice; it will be asked each time the class view opens.")
                                    : tr("The class view is for grown-ups. Type the parent's PIN."));
    pinEntryLabel_->setText(settingPin_ ? tr("&New PIN:") : tr("&PIN:"));
    pinRepeatLabel_->setText(tr("&Same PIN again:"));
    pinEntry_->setAccessibleName(settingPin_ ? tr("New PIN") : tr("PIN"));
    pinRepeat_->setAccessibleName(tr("Same PIN again"));
    pinRepeatLabel_->setVisible(settingPin_);
    pinRepeat_->setVisible(settingPin_);
}

// With a teacher's reader, unlocked_ is cleared first so that unlock() reads the class again at
// this opening. Otherwise a first-time PIN is asked for when the settings keep none.
void ClassWindow::lock() {
    // A teacher's login on a school's server reads its classes by the server's leave: no PIN, and the
    // class read afresh at each opening.
    if (store_.reader() == ProgressReader::Teacher) {
        unlocked_ = false;
        unlock();
        return;
    }
    unlocked_ = false;
    settingPin_ = !settings_.parentPin().has_value();
    pinEntry_->clear();
    pinRepeat_->clear();
    // A message is kept while a wrong-PIN pause runs, so "Wait a moment" stays until the timer
    // clears it.
    if (!pinDelay_->isActive()) pinMessage_->clear();
    showPinTexts();
    classPanel_->hide();
    pinPanel_->show();
    // The rows are emptied on each lock, so a locked window holds no class data and print and
    // export have nothing to write.
    table_->setRows({}, clock_.today());
    clearSaveStatus(status_);
}

// A right PIN resets the wrong count. refresh() reads the store, which it skips while locked, so
// unlocked_ must be set before the call.
void ClassWindow::unlock() {
    unlocked_ = true;
    wrongPins_ = 0;
    pinEntry_->clear();
    pinRepeat_->clear();
    pinMessage_->clear();
    pinPanel_->hide();
    classPanel_->show();
    refresh();
    view_->setFocus();
}

// Submits are ignored while unlocked or during a pause; this also stops the Enter handlers during
// the pause. When a PIN is being chosen, each failure clears both boxes so the pair is typed
// again. The PIN is kept as a PinDigest through the settings, and unlocking waits until that write
// succeeds.
void ClassWindow::submitPin() {
    if (unlocked_ || pinDelay_->isActive()) return;
    const QString pin = pinEntry_->text();
    if (settingPin_) {
        if (!PinDigest::acceptable(pin)) {
            pinMessage_->setText(tr("A PIN is 4 to 12 digits."));
        } else if (pinRepeat_->text() != pin) {
            pinMessage_->setText(tr("The two PINs are not the same. Type the new PIN twice again."));
        } else if (!settings_.setParentPin(PinDigest::of(pin))) {
            pinMessage_->setText(tr("The PIN could not be kept: the settings file cannot be written."));
        } else {
            unlock();
            return;
        }
        pinEntry_->clear();
        pinRepeat_->clear();
        pinEntry_->setFocus();
        return;
    }
    const std::optional<PinDigest> kept = settings_.parentPin();
    if (kept && kept->matches(pin)) {
        unlock();
        return;
    }
    // wrongPins_ is reset only by unlock(), not by lock(), so closing and reopening keeps the
    // count. Every kWrongPinsBeforePause-th wrong try starts the pause; with 3, for example, the
    // pauses come at tries 3, 6 and 9.
    ++wrongPins_;
    pinEntry_->clear();
    if (wrongPins_ % kWrongPinsBeforePause == 0) {
        pinMessage_->setText(tr("Wrong PIN. Wait a moment, then try again."));
        pinOk_->setEnabled(false);
        pinEntry_->setEnabled(false);
        pinDelay_->start();
    } else {
        pinMessage_->setText(tr("Wrong PIN. Try again."));
        pinEntry_->setFocus();
    }
}

// A locked window never reads the store. Each learner's fluency profile comes from the settings by
// id, so the facts columns follow what a parent chose. The first row is made current so the arrow
// keys start at the top. With no rows, print and export are turned off.
void ClassWindow::refresh() {
    if (!unlocked_) return;
    const QDate today = clock_.today();
    GameSettings& settings = settings_;
    table_->setRows(classSummary(store_, today, [&settings](std::int64_t id) { return settings.fluencyProfile(id); }),
                    today);
    week_->setText(weekText());
    if (table_->rowCount() > 0) view_->setCurrentIndex(table_->index(0, ClassTable::Name));
    // The store's status line explains when it cannot be read or written; an empty line clears the
    // status label.
    const QString why = store_.statusLine();
    if (why.isEmpty()) clearSaveStatus(status_);
    else status_->setText(why);
    printButton_->setEnabled(table_->rowCount() > 0);
    exportButton_->setEnabled(table_->rowCount() > 0);
}

// A locked window saves nothing and returns an empty result. The page takes the same headings and
// cell texts as the window, so it matches what shows on screen.
SaveResult ClassWindow::print() {
    if (!unlocked_) return {};
    const QDate today = clock_.today();
    ClassSheet sheet;
    sheet.title = tr("Class");
    sheet.details = {QLocale().toString(today, QStringLiteral("d MMMM yyyy")), weekText()};
    sheet.headings = ClassTable::headings();
    for (int r = 0; r < table_->rowCount(); ++r) sheet.rows.push_back(table_->cells(r));
    // The file stem is the translated word Class followed by today's ISO date.
    const QString stem = tr("Class %1").arg(today.toString(Qt::ISODate));
    const SaveResult result =
        saveFiles(saveFolders(saveFolder_()), {stem, SaveMode::NewName, {{QStringLiteral(".pdf"), classPdf(sheet)}}});
    showSaveStatus(status_, result);
    return result;
}

// The CSV takes the rows' own numbers through classCsv, not the formatted cells, headed by
// csvHeadings().
SaveResult ClassWindow::exportCsv() {
    if (!unlocked_) return {};
    const QString stem = tr("Class %1").arg(clock_.today().toString(Qt::ISODate));
    const QByteArray csv = classCsv(table_->rows(), table_->csvHeadings(), progressKindText);
    const SaveResult result =
        saveFiles(saveFolders(saveFolder_()), {stem, SaveMode::NewName, {{QStringLiteral(".csv"), csv}}});
    showSaveStatus(status_, result);
    return result;
}

// The page keeps its full design size, and the window shrinks to the free screen area, with the
// scroller showing the rest. When the window is too tall, a scroll bar's width is added to its
// width so the bar covers no column. If it is then too wide, it is cut to the area's width and
// gains a bar's height, up to the area's height. An empty area keeps the full size.
void ClassWindow::fitToScreen() {
    const QSize full = twipsSize(kWidth, kHeight);
    page_->setFixedSize(full);
    QSize shown = full;
    const QRect area = ViewScale::instance().availableArea(this);
    if (!area.isEmpty()) {
        const int bar = px(kScrollBarWidth);
        if (shown.height() > area.height()) shown = QSize(shown.width() + bar, area.height());
        if (shown.width() > area.width()) shown = QSize(area.width(), std::min(area.height(), shown.height() + bar));
    }
    setFixedSize(shown);
    scroller_->setGeometry(rect());
    keepOnScreen();
}

// The window follows one owner at a time. The filter moves to the new owner so that the owner's
// hide closes this window too. The remembered place is dropped only while hidden. An already
// visible window is not locked again, so it stays unlocked.
void ClassWindow::showFor(QWidget* owner) {
    if (owner != owner_) {
        if (owner_) owner_->removeEventFilter(this);
        owner_ = owner;
        if (owner_) owner_->installEventFilter(this);
        if (!isVisible()) forgetPlace();
    }
    if (!isVisible()) lock();
    showBeside(owner, {});
    raise();
    activateWindow();
    if (unlocked_) view_->setFocus();
    else pinEntry_->setFocus();
}

// Only a hide the program makes counts; a minimised owner leaves this window as it is.
bool ClassWindow::eventFilter(QObject* watched, QEvent* event) {
    // The progress window hidden by the game: this window goes with it.
    if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous()) hide();
    return FormWindow::eventFilter(watched, event);
}

// A spontaneous hide, such as minimising, keeps the class unlocked.
void ClassWindow::hideEvent(QHideEvent* event) {
    // Closed, not minimised: the next opening asks for the PIN again.
    if (!event->spontaneous()) lock();
    FormWindow::hideEvent(event);
}

}  // namespace mathdrill
