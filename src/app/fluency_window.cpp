// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fluency_window.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <array>

#include "app/fluency_chart.h"
#include "app/learner_chooser.h"
#include "model/game_clock.h"
#include "model/game_settings.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

// The stages fill the window's left part, in the window's design units; the chart takes the rest,
// from kChartLeft to 300 short of the window's right edge.
constexpr int kStageWidth = 4500;
constexpr int kStageHeight = 5520;
constexpr int kChartLeft = 5100;
constexpr int kChartWidth = FluencyWindow::kWidth - kChartLeft - 300;
// The answer boxes accept at most four characters.
constexpr int kMostAnswerDigits = 4;

// The operations to choose from, each a radio of its own name.
struct OperationRadio {
    const char* name;
    DrillOperation operation;
};
// A radio's index here is its id in the operation group, so chosenOperation and retranslate map
// ids back through this array; id 2, multiplication, is checked at the start.
constexpr std::array<OperationRadio, 4> kOperationRadios = {{
    {"fluencyAddition", DrillOperation::Addition},
    {"fluencySubtraction", DrillOperation::Subtraction},
    {"fluencyMultiplication", DrillOperation::Multiplication},
    {"fluencyDivision", DrillOperation::Division},
}};

// A fact as a child reads it: 7 × 8 =, 56 ÷ 7 =.
QString shownQuestion(const std::string& questionText) {
    // The question text uses X, /, +, - and =; each becomes a spaced sign, so "7X8=" shows as "7 ×
    // 8 =" and a minus as the true minus sign, which the later replacements do not touch.
    QString text = QString::fromStdString(questionText);
    text.replace(QLatin1Char('X'), QStringLiteral(" \u00D7 "));
    text.replace(QLatin1Char('/'), QStringLiteral(" \u00F7 "));
    text.replace(QLatin1Char('+'), QStringLiteral(" + "));
    text.replace(QLatin1Char('-'), QStringLiteral(" \u2212 "));
    text.replace(QLatin1Char('='), QStringLiteral(" ="));
    return text;
}

QString timeLeftText(int ms) {
    // Rounds up to whole seconds, so the countdown shows 0:01 until the time is out: 61 001 ms
    // gives 62 seconds, shown "1:02".
    const int seconds = (ms + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QLabel* makeWrappedLabel(QWidget* parent, const char* name, QRect place, const QFont& font,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    // The text is left empty and is set by retranslate and the other show methods.
    QLabel* label = makeLabel(parent, QLatin1String(name), place, QString(), font, align);
    label->setWordWrap(true);
    return label;
}

QPushButton* makeTextButton(QWidget* parent, const char* name, QRect place, const QFont& font) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    setDesignGeometry(button, place);
    setDesignFont(button, font);
    return button;
}

// Large, centred answer boxes that accept only digits; the validator also lets an empty box
// through, which answerCheck passes on as a skipped fact.
QLineEdit* makeAnswerBox(QWidget* parent, const char* name, QRect place) {
    QLineEdit* box =
        makeTextBox(parent, QLatin1String(name), place, controlFont(QStringLiteral("Arial"), 20, true));
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(kMostAnswerDigits);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    return box;
}

// Sizes in the style sheet are scaled with px, so the sheet is built again whenever the view scale
// changes; %4 is used twice, for the focus border and the answer box border.
QString windowStyleSheet() {
    return QStringLiteral(
               "QPushButton { color: #FFFFFF; background: #4A90D9; border: 1px solid #3872AE; border-radius: "
               "%1px;"
               " padding: %2px %3px; font-weight: bold; }"
               "QPushButton:focus { border: %4px solid #27323F; }"
               "QPushButton:pressed { background: #3872AE; }"
               "QLabel { color: #27323F; }"
               "QLineEdit { background: #FFFFFF; border: %4px solid #4A90D9; border-radius: %1px; }"
               "QProgressBar { background: #FFFFFF; border: 1px solid #E3D3B0; border-radius: %5px; }"
               "QProgressBar::chunk { background: #F5B700; border-radius: %5px; }")
        .arg(px(120))
        .arg(px(45))
        .arg(px(150))
        .arg(std::max(1, px(30)))
        .arg(px(60));
}

}  // namespace

// The learner is asked for through a function each time it is needed, so the window always works
// with whoever is chosen now.
FluencyWindow::FluencyWindow(ProgressStore& store, GameSettings& settings,
                             std::function<std::int64_t()> learner, const GameClock& clock)
    : FormWindow(QStringLiteral("fluencyWindow"), QSize(kWidth, kHeight),
                 QStringLiteral("skin/progressWindow"), nullptr, Qt::Tool),
      store_(store),
      settings_(settings),
      learner_(std::move(learner)),
      clock_(clock) {
    setDraggable(true);
    const QFont font = controlFont(QStringLiteral("Arial"), 9);
    const QFont bold = controlFont(QStringLiteral("Arial"), 9, true);
    title_ = makeLabel(this, QStringLiteral("fluencyTitle"), QRect(660, 15, kWidth - 1440, 390), QString(),
                       controlFont(QStringLiteral("Arial"), 13, true), Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text, so a learner's name is never read as markup.
    title_->setTextFormat(Qt::PlainText);
    title_->setStyleSheet(QStringLiteral("QLabel { color: #FFFFFF; }"));
    auto* close = makePicture(this, QStringLiteral("closeFluency"), QRect(kWidth - 525, 30, 360, 360),
                              QStringLiteral("helpfrm/Picture2"));
    followLanguage(close, [close] { describe(close, tr("Close")); });
    // Escape closes the window just as the picture does.
    close->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    // Closing only hides the window; hideEvent then drops any check under way.
    connect(close, &PictureButton::clicked, this, &QWidget::hide);

    // showStage uses a Stage's integer value as the page index, so the pages must be added in the
    // order of Stage's values: choice, warm-up, check, score.
    stages_ = new QStackedWidget(this);
    stages_->setObjectName(QStringLiteral("fluencyStages"));
    setDesignGeometry(stages_, QRect(300, 780, kStageWidth, kStageHeight));

    // The choice: the operation, the time, Start, and a parent's settings.
    auto* choice = new QWidget;
    choice->setObjectName(QStringLiteral("fluencyChoice"));
    stages_->addWidget(choice);
    operationHeading_ =
        makeLabel(choice, QStringLiteral("fluencyOperationHeading"), QRect(0, 0, kStageWidth, 300), QString(),
                  bold, Qt::AlignLeft | Qt::AlignVCenter);
    // Each group of radios on a holder of its own, so that the arrows move within one group only.
    auto* operationBox = new QWidget(choice);
    setDesignGeometry(operationBox, QRect(0, 300, kStageWidth, 660));
    operations_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < kOperationRadios.size(); ++i) {
        auto* radio = new QRadioButton(operationBox);
        radio->setObjectName(QLatin1String(kOperationRadios[i].name));
        setDesignGeometry(radio,
                          QRect(static_cast<int>(i % 2) * 2250, static_cast<int>(i / 2) * 330, 2200, 330));
        setDesignFont(radio, font);
        operations_->addButton(radio, static_cast<int>(i));
    }
    operations_->button(2)->setChecked(true);  // multiplication, the facts most asked about
    // Choosing another operation redraws the chart for that operation straight away.
    connect(operations_, &QButtonGroup::idClicked, this, [this] { showChart(); });
    timeHeading_ = makeLabel(choice, QStringLiteral("fluencyTimeHeading"), QRect(0, 1050, kStageWidth, 300),
                             QString(), bold, Qt::AlignLeft | Qt::AlignVCenter);
    auto* lengthBox = new QWidget(choice);
    setDesignGeometry(lengthBox, QRect(0, 1350, kStageWidth, 330));
    lengths_ = new QButtonGroup(this);
    const char* lengthNames[] = {"fluencyOneMinute", "fluencyTwoMinutes"};
    // The length radios use their seconds as ids, so chosenSeconds reads the choice straight from
    // checkedId.
    const int lengthSeconds[] = {FluencyCheck::kShortSeconds, FluencyCheck::kLongSeconds};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(lengthBox);
        radio->setObjectName(QLatin1String(lengthNames[i]));
        setDesignGeometry(radio, QRect(i * 2250, 0, 2200, 330));
        setDesignFont(radio, font);
        lengths_->addButton(radio, lengthSeconds[i]);
    }
    lengths_->button(FluencyCheck::kShortSeconds)->setChecked(true);
    startButton_ = makeTextButton(choice, "fluencyStart", QRect(0, 1830, 2400, 480), bold);
    // F5 starts a check from the choice page; start ignores it while a warm-up or check is under
    // way.
    startButton_->setShortcut(QKeySequence(Qt::Key_F5));
    connect(startButton_, &QPushButton::clicked, this, &FluencyWindow::start);
    warmUpNote_ = makeWrappedLabel(choice, "fluencyWarmUpNote", QRect(0, 2370, kStageWidth, 540), font);

    parentSettings_ = new QWidget(choice);
    parentSettings_->setObjectName(QStringLiteral("fluencySettings"));
    parentSettings_->setStyleSheet(
        QStringLiteral("QWidget#fluencySettings { background: #FFFFFF; border: 1px solid #E3D3B0; }"));
    // Without this attribute the settings panel's background and border from the style sheet would
    // not be painted.
    parentSettings_->setAttribute(Qt::WA_StyledBackground);
    setDesignGeometry(parentSettings_, QRect(0, 3000, kStageWidth, 2520));
    parentHeading_ =
        makeLabel(parentSettings_, QStringLiteral("fluencySettingsHeading"),
                  QRect(150, 60, kStageWidth - 300, 300), QString(), bold, Qt::AlignLeft | Qt::AlignVCenter);
    // A parent's three numbers, each with the words of its least value standing for "not set".
    const auto numberRow = [&](const char* labelName, int top, QWidget* box) {
        QLabel* label = makeLabel(parentSettings_, QLatin1String(labelName), QRect(150, top, 2550, 360),
                                  QString(), font, Qt::AlignLeft | Qt::AlignVCenter);
        label->setWordWrap(true);
        label->setBuddy(box);
        setDesignGeometry(box, QRect(2760, top, 1590, 360));
        setDesignFont(box, font);
        return label;
    };
    age_ = new QSpinBox(parentSettings_);
    age_->setObjectName(QStringLiteral("fluencyAge"));
    // The lowest value is one under the youngest age; retranslate gives it the words "not set",
    // and keepProfile turns it into no age at all.
    age_->setRange(FluencyProfile::kYoungestAge - 1, FluencyProfile::kOldestAge);
    ageLabel_ = numberRow("fluencyAgeLabel", 450, age_);
    threshold_ = new QDoubleSpinBox(parentSettings_);
    threshold_->setObjectName(QStringLiteral("fluencyThreshold"));
    threshold_->setDecimals(1);
    threshold_->setSingleStep(0.5);
    // Zero is shown as "from the age" and kept as no threshold of its own.
    threshold_->setRange(0, FluencyProfile::kMostThresholdMs / 1000.0);
    thresholdLabel_ = numberRow("fluencyThresholdLabel", 900, threshold_);
    goal_ = new QSpinBox(parentSettings_);
    goal_->setObjectName(QStringLiteral("fluencyGoal"));
    // As with the age, the value one under the least goal stands for "top of the range", meaning
    // no goal of its own.
    goal_->setRange(FluencyProfile::kLeastGoal - 1, FluencyProfile::kMostGoal);
    goalLabel_ = numberRow("fluencyGoalLabel", 1350, goal_);
    typingLine_ =
        makeWrappedLabel(parentSettings_, "fluencyTyping", QRect(150, 1800, kStageWidth - 300, 600), font);
    typingLine_->setStyleSheet(QStringLiteral("QLabel { color: #1E4E8C; }"));
    // Each change is kept at once; keepProfile ignores the changes that showProfile itself makes
    // while loading.
    connect(age_, &QSpinBox::valueChanged, this, &FluencyWindow::keepProfile);
    connect(threshold_, &QDoubleSpinBox::valueChanged, this, &FluencyWindow::keepProfile);
    connect(goal_, &QSpinBox::valueChanged, this, &FluencyWindow::keepProfile);

    // The warm-up: a number, its box, how far along.
    auto* warmUp = new QWidget;
    warmUp->setObjectName(QStringLiteral("fluencyWarmUp"));
    stages_->addWidget(warmUp);
    warmUpPrompt_ =
        makeWrappedLabel(warmUp, "warmUpPrompt", QRect(0, 0, kStageWidth, 660), bold, Qt::AlignCenter);
    warmUpNumber_ = makeLabel(warmUp, QStringLiteral("warmUpNumber"), QRect(0, 750, kStageWidth, 1500),
                              QString(), controlFont(QStringLiteral("Arial"), 40, true));
    warmUpAnswer_ = makeAnswerBox(warmUp, "warmUpAnswer", QRect(1050, 2400, 2400, 660));
    connect(warmUpAnswer_, &QLineEdit::returnPressed, this, &FluencyWindow::answerWarmUp);
    warmUpProgress_ = makeLabel(warmUp, QStringLiteral("warmUpProgress"), QRect(0, 3240, kStageWidth, 300),
                                QString(), font);

    // The check: the time left, the question, the box.
    auto* checking = new QWidget;
    checking->setObjectName(QStringLiteral("fluencyCheckPage"));
    stages_->addWidget(checking);
    countdown_ = makeLabel(checking, QStringLiteral("fluencyCountdown"), QRect(0, 0, kStageWidth, 420),
                           QString(), controlFont(QStringLiteral("Arial"), 14, true));
    timeBar_ = new QProgressBar(checking);
    timeBar_->setObjectName(QStringLiteral("fluencyTimeBar"));
    timeBar_->setTextVisible(false);
    setDesignGeometry(timeBar_, QRect(0, 480, kStageWidth, 180));
    question_ = makeLabel(checking, QStringLiteral("fluencyQuestion"), QRect(0, 840, kStageWidth, 1500),
                          QString(), controlFont(QStringLiteral("Arial"), 36, true));
    answer_ = makeAnswerBox(checking, "fluencyAnswer", QRect(1050, 2520, 2400, 660));
    connect(answer_, &QLineEdit::returnPressed, this, &FluencyWindow::answerCheck);
    checkHint_ = makeWrappedLabel(checking, "fluencyCheckHint", QRect(0, 3360, kStageWidth, 600), font,
                                  Qt::AlignCenter);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("fluencyTimer"));
    // The timer only drives the countdown and the end of a check; beginCheck starts it and
    // showStage stops it.
    timer_->setInterval(kTickMs);
    connect(timer_, &QTimer::timeout, this, &FluencyWindow::tick);

    // The score.
    auto* result = new QWidget;
    result->setObjectName(QStringLiteral("fluencyResult"));
    stages_->addWidget(result);
    score_ = makeLabel(result, QStringLiteral("fluencyScore"), QRect(0, 300, kStageWidth, 1200), QString(),
                       controlFont(QStringLiteral("Arial"), 18, true));
    score_->setWordWrap(true);
    score_->setStyleSheet(QStringLiteral("QLabel { color: #1E4E8C; }"));
    details_ =
        makeWrappedLabel(result, "fluencyDetails", QRect(0, 1650, kStageWidth, 600), font, Qt::AlignCenter);
    keepStatus_ = makeWrappedLabel(result, "fluencyKeepStatus", QRect(0, 2310, kStageWidth, 540), font,
                                   Qt::AlignCenter);
    keepStatus_->setStyleSheet(QStringLiteral("QLabel { color: #A93D37; }"));
    againButton_ = makeTextButton(result, "fluencyAgain", QRect(1050, 3000, 2400, 480), bold);
    // Another check goes back to the choice page, keeping the last score for retranslate.
    connect(againButton_, &QPushButton::clicked, this, [this] { showStage(Stage::Choosing); });

    chartTitle_ =
        makeLabel(this, QStringLiteral("fluencyChartTitle"), QRect(kChartLeft, 780, kChartWidth, 300),
                  QString(), bold, Qt::AlignLeft | Qt::AlignVCenter);
    chart_ = new FluencyChart(this);
    // The chart sits below its title, as tall as the stages less the title's row.
    setDesignGeometry(chart_, QRect(kChartLeft, 1110, kChartWidth, kStageHeight - 330));

    // retranslate also shows the profile and the chart, so this single call fills every text, the
    // settings and the chart.
    followLanguage(this, [this] { retranslate(); });
    connect(&ViewScale::instance(), &ViewScale::changed, this, [this] { setStyleSheet(windowStyleSheet()); });
    setStyleSheet(windowStyleSheet());
    // The window starts on the choice page.
    showStage(Stage::Choosing);
}

FluencyWindow::~FluencyWindow() = default;

void FluencyWindow::retranslate() {
    const QString name = tr("Fluency check");
    setWindowTitle(name);
    operationHeading_->setText(tr("Which facts?"));
    for (std::size_t i = 0; i < kOperationRadios.size(); ++i)
        operations_->button(static_cast<int>(i))
            ->setText(fluencyOperationName(kOperationRadios[i].operation));
    timeHeading_->setText(tr("How long?"));
    // The length radios are found by their seconds, the ids they were given.
    lengths_->button(FluencyCheck::kShortSeconds)->setText(tr("1 minute"));
    lengths_->button(FluencyCheck::kLongSeconds)->setText(tr("2 minutes"));
    startButton_->setText(tr("Start (F5)"));
    startButton_->setAccessibleName(tr("Start the fluency check"));
    warmUpNote_->setText(
        tr("First a short warm-up: you type ten numbers, so that your typing time is not "
           "counted as thinking time."));
    parentHeading_->setText(tr("For a parent"));
    ageLabel_->setText(tr("Age of the learner"));
    age_->setSpecialValueText(tr("not set"));
    age_->setAccessibleName(tr("Age of the learner"));
    thresholdLabel_->setText(tr("Time to know a fact (seconds)"));
    threshold_->setSpecialValueText(tr("from the age"));
    threshold_->setAccessibleName(tr("Time to know a fact (seconds)"));
    goalLabel_->setText(tr("Goal (digits correct per minute)"));
    goal_->setSpecialValueText(tr("top of the range"));
    goal_->setAccessibleName(tr("Goal (digits correct per minute)"));
    warmUpPrompt_->setText(tr("Warm-up: type the number you see, then press Enter"));
    warmUpAnswer_->setAccessibleName(tr("The number you see"));
    countdown_->setAccessibleName(tr("Time left"));
    answer_->setAccessibleName(tr("Your answer"));
    checkHint_->setText(tr("Type the answer and press Enter. Press Enter on an empty box to skip a fact."));
    againButton_->setText(tr("Another check"));
    // The warm-up number, question and score are set again only while one is under way or shown,
    // since their texts carry numbers within translated words.
    if (warmUp_) showWarmUpNumber();
    if (check_) showQuestion();
    // The score is filled only on the score page; finishCheck calls this method to fill it.
    if (lastCheck_ && stage_ == Stage::Score) {
        score_->setText(
            tr("%n digit(s) correct per minute", nullptr, qRound(lastCheck_->digitsCorrectPerMinute())));
        details_->setText(tr("%1 answered, %2 right, in %3 seconds")
                              .arg(lastCheck_->answered)
                              .arg(lastCheck_->right)
                              .arg(lastCheck_->seconds));
    }
    // The words are always set, but finishCheck shows them only when a check was not kept.
    keepStatus_->setText(tr("This check could not be kept: progress is not being kept."));
    showProfile();
    showChart();
}

void FluencyWindow::showFor(QWidget* owner) {
    // The window forgets its place only while hidden, so an open window stays where it was
    // dragged.
    if (!isVisible()) forgetPlace();
    refresh();
    showBeside(owner, {});
    raise();
    activateWindow();
}

void FluencyWindow::refresh() {
    const std::int64_t learner = learner_();
    // Checks that could not be kept belong to the learner who took them; a change of learner drops
    // them.
    if (learner != shownLearner_) notKept_.clear();
    shownLearner_ = learner;
    QString name;
    for (const Learner& l : store_.learners())
        if (l.id == learner) name = isolatedName(shownLearnerName(l.name));
    const QString title = name.isEmpty() ? tr("Fluency check") : tr("Fluency check: %1").arg(name);
    title_->setText(elidedName(title, title_->font(), title_->width()));
    // A learner id of 0 means none is chosen, so nothing is read from the store.
    stored_ = learner != 0 ? store_.fluencyChecks(learner) : std::vector<FluencyCheckRecord>{};
    // Refreshing always returns to the choice page, which drops any warm-up or check under way.
    showStage(Stage::Choosing);
    showProfile();
    showChart();
}

void FluencyWindow::showStage(Stage stage) {
    // Leaving the check page stops the timer and drops the check, and leaving the warm-up page
    // drops the warm-up, so each object lives only on its own page.
    if (stage != Stage::Checking) {
        timer_->stop();
        check_.reset();
    }
    if (stage != Stage::WarmUp) warmUp_.reset();
    stage_ = stage;
    stages_->setCurrentIndex(static_cast<int>(stage));
    switch (stage) {
        case Stage::Choosing:
            // The warm-up note shows only when the current learner's profile says a warm-up is due
            // today.
            warmUpNote_->setVisible(settings_.fluencyProfile(learner_()).warmUpDue(clock_.today()));
            // Focus is set only while the window shows, so that a hidden window does not take it.
            if (isVisible()) startButton_->setFocus();
            break;
        case Stage::WarmUp:
            warmUpAnswer_->clear();
            warmUpAnswer_->setFocus();
            break;
        case Stage::Checking:
            answer_->clear();
            answer_->setFocus();
            break;
        case Stage::Score:
            againButton_->setFocus();
            break;
    }
}

DrillOperation FluencyWindow::chosenOperation() const {
    // checkedId gives −1 when no radio is checked; that is taken as 0, addition.
    const int id = std::max(0, operations_->checkedId());
    return kOperationRadios[static_cast<std::size_t>(id)].operation;
}

int FluencyWindow::chosenSeconds() const {
    // Any id but the long length's gives the short one.
    return lengths_->checkedId() == FluencyCheck::kLongSeconds ? FluencyCheck::kLongSeconds
                                                               : FluencyCheck::kShortSeconds;
}

std::uint64_t FluencyWindow::nextSeed() {
    // From the clock (so that a replaced clock draws the same facts) and a count of the draws made.
    const auto day = static_cast<std::uint64_t>(clock_.today().toJulianDay());
    const auto ms = static_cast<std::uint64_t>(clock_.timeOfDay().msecsSinceStartOfDay());
    // The day and time make one millisecond count; XOR with the incremented draw count times a
    // fixed constant makes two draws in the same millisecond differ.
    return (day * 86'400'000ULL + ms) ^ (0x9E37'79B9'7F4A'7C15ULL * ++seeds_);
}

void FluencyWindow::start() {
    // Start does nothing while a warm-up or check is under way.
    if (stage_ == Stage::WarmUp || stage_ == Stage::Checking) return;
    if (settings_.fluencyProfile(learner_()).warmUpDue(clock_.today())) {
        // When the warm-up is due it runs first, and answerWarmUp begins the check once it has
        // finished.
        warmUp_ = std::make_unique<TypingWarmUp>(clock_, nextSeed());
        showStage(Stage::WarmUp);
        showWarmUpNumber();
        return;
    }
    beginCheck();
}

void FluencyWindow::showWarmUpNumber() {
    if (!warmUp_ || warmUp_->finished()) return;
    warmUpNumber_->setText(QString::number(warmUp_->number()));
    warmUpNumber_->setAccessibleName(QString::number(warmUp_->number()));
    warmUpProgress_->setText(
        tr("Number %1 of %2").arg(warmUp_->position() + 1).arg(static_cast<int>(TypingWarmUp::kNumbers)));
    warmUpAnswer_->setAccessibleDescription(tr("Type %1").arg(warmUp_->number()));
}

void FluencyWindow::answerWarmUp() {
    if (!warmUp_) return;
    // Every answer goes to the warm-up, which decides when it has had enough numbers.
    warmUp_->answer(warmUpAnswer_->text().toStdString());
    warmUpAnswer_->clear();
    if (!warmUp_->finished()) {
        showWarmUpNumber();
        return;
    }
    const std::int64_t learner = learner_();
    // The measured typing is kept only for a chosen learner; with none the check still runs,
    // unmeasured.
    if (learner != 0)
        settings_.setFluencyProfile(learner, warmUp_->measuredProfile(settings_.fluencyProfile(learner)));
    showProfile();
    beginCheck();
}

void FluencyWindow::beginCheck() {
    // The last score is cleared so that retranslate cannot show an old one while this check runs.
    check_ = std::make_unique<FluencyCheck>(chosenOperation(), chosenSeconds(), clock_, nextSeed());
    lastCheck_.reset();
    // The bar's range is the check's length in milliseconds, the same unit remainingMs gives its
    // value in.
    timeBar_->setRange(0, check_->seconds() * 1000);
    showStage(Stage::Checking);
    showQuestion();
    timer_->start();
}

void FluencyWindow::showQuestion() {
    if (!check_) return;
    const QString question = shownQuestion(check_->questionText());
    question_->setText(question);
    question_->setAccessibleName(question);
    answer_->setAccessibleDescription(question);
    // The countdown is also set here, so it is current the moment a question or the language
    // changes.
    const int left = check_->remainingMs();
    countdown_->setText(timeLeftText(left));
    timeBar_->setValue(left);
}

void FluencyWindow::answerCheck() {
    if (!check_) return;
    // When answer returns false the check does not go on, so it finishes at once.
    const bool counted = check_->answer(answer_->text().toStdString());
    answer_->clear();
    if (!counted) {
        finishCheck();
        return;
    }
    showQuestion();
}

void FluencyWindow::tick() {
    if (!check_) return;
    // tick returns true once the time is up, which ends the check.
    if (check_->tick()) {
        finishCheck();
        return;
    }
    const int left = check_->remainingMs();
    countdown_->setText(timeLeftText(left));
    timeBar_->setValue(left);
}

void FluencyWindow::finishCheck() {
    if (!check_) return;
    const FluencyCheckRecord record = check_->record();
    const std::int64_t learner = learner_();
    // A check is kept only for a chosen learner and only when the store says it kept it; then the
    // stored checks are read again so the chart includes it.
    const bool kept = learner != 0 && store_.recordFluencyCheck(learner, record);
    if (kept) stored_ = store_.fluencyChecks(learner);
    // What the store could not keep still shows for as long as the window stays.
    if (!kept) notKept_.push_back(record);
    // The last check is set before the score page shows, so that retranslate can fill the score.
    lastCheck_ = record;
    showStage(Stage::Score);
    keepStatus_->setVisible(!kept);
    // retranslate fills the score and details and redraws the chart with the new check.
    retranslate();
}

void FluencyWindow::showChart() {
    std::vector<FluencyCheckRecord> checks = stored_;
    // The chart gets the kept and the unkept checks together; it picks and sorts them itself, so
    // their order here does not matter.
    checks.insert(checks.end(), notKept_.begin(), notKept_.end());
    chart_->showChecks(checks, chosenOperation(), settings_.fluencyProfile(learner_()));
    chartTitle_->setText(tr("Your checks: %1").arg(fluencyOperationName(chosenOperation())));
}

void FluencyWindow::showProfile() {
    const FluencyProfile profile = settings_.fluencyProfile(learner_());
    // Setting the boxes emits their valueChanged signals; this flag stops keepProfile from writing
    // those values back.
    loadingProfile_ = true;
    // An unset age or goal shows as its box's minimum, whose special words stand for "not set".
    age_->setValue(profile.age.value_or(age_->minimum()));
    threshold_->setValue(profile.thresholdMs ? *profile.thresholdMs / 1000.0 : 0.0);
    goal_->setValue(profile.goalDigitsPerMinute.value_or(goal_->minimum()));
    loadingProfile_ = false;
    // The effective threshold is shown in words, even when the box reads "from the age".
    const double shownThreshold = profile.effectiveThresholdMs() / 1000.0;
    const QString typing =
        profile.typing.isDefault
            ? tr("Typing speed not measured yet: %1 ms a digit is assumed.").arg(profile.typing.msPerDigit)
            : tr("Typing speed: %1 ms a digit, measured %2.")
                  .arg(profile.typing.msPerDigit)
                  .arg(QLocale().toString(profile.typingMeasured, QLocale::ShortFormat));
    typingLine_->setText(
        tr("A fact counts as known within %1 s.").arg(QLocale().toString(shownThreshold, 'f', 1)) +
        QLatin1Char(' ') + typing);
    // With no learner there is nowhere to keep a profile, so the settings are disabled.
    parentSettings_->setEnabled(learner_() != 0);
}

void FluencyWindow::keepProfile() {
    if (loadingProfile_) return;
    const std::int64_t learner = learner_();
    if (learner == 0) return;
    FluencyProfile profile = settings_.fluencyProfile(learner);
    // A box at its minimum is kept as unset, as the special words say.
    profile.age = age_->value() == age_->minimum() ? std::nullopt : std::optional<int>(age_->value());
    const int thresholdMs = qRound(threshold_->value() * 1000);
    // A threshold of zero is unset; any other is raised to at least the least threshold, so a
    // small value such as 0.1 seconds, 100 ms, is kept as the least threshold when that is higher.
    profile.thresholdMs = thresholdMs == 0
                              ? std::nullopt
                              : std::optional<int>(std::max(thresholdMs, FluencyProfile::kLeastThresholdMs));
    profile.goalDigitsPerMinute =
        goal_->value() == goal_->minimum() ? std::nullopt : std::optional<int>(goal_->value());
    settings_.setFluencyProfile(learner, profile);
    // Showing the profile again puts any raised threshold back in the box, and the chart takes up
    // the new age's bands and goal.
    showProfile();
    showChart();
}

void FluencyWindow::hideEvent(QHideEvent* event) {
    // A check or warm-up left half done is dropped: nothing of it is kept.
    if (stage_ == Stage::WarmUp || stage_ == Stage::Checking) showStage(Stage::Choosing);
    FormWindow::hideEvent(event);
}

}  // namespace mathdrill
