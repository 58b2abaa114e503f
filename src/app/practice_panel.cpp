// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "model/game_settings.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

// Table boxes go six to a row. The box at index i = t - kSmallestTable sits at row i / 6, column i
// % 6, so index 7 lands at row 1, column 1.
constexpr int kTableColumns = 6;

// One operation box: its object name, its shown text and the operation it adds to a plan. Index i
// here pairs with operations_[i], so this order is also the order of operations in a plan read
// from the boxes.
struct OperationBox {
    const char* name;
    const char* text;
    DrillOperation operation;
};
// The signs of times and division are written as the learner's school writes them.
const OperationBox kOperationBoxes[] = {
    {"planAddition", "+", DrillOperation::Addition},
    {"planSubtraction", "-", DrillOperation::Subtraction},
    {"planMultiplication", QT_TRANSLATE_NOOP("mathdrill::PracticePanel", "X"),
     DrillOperation::Multiplication},
    {"planDivision", QT_TRANSLATE_NOOP("mathdrill::PracticePanel", "/"), DrillOperation::Division},
};

// What the check of a plan says, in the learner's words.
struct PlanMessageText {
    // Compared against the refusal and each correction that checkPracticePlan returns.
    PlanMessage message;
    const char* text;
};
// Each text is only marked here; planMessageText translates it through PracticePanel::tr when it
// is shown.
const PlanMessageText kPlanMessageTexts[] = {
    {PlanMessage::FirstNumberKeptInRange,
     QT_TRANSLATE_NOOP("mathdrill::PracticePanel", "The first number is kept from 1 to 1000.")},
    {PlanMessage::FirstNumberTurnedRound,
     QT_TRANSLATE_NOOP("mathdrill::PracticePanel", "The first number's range was turned round.")},
    {PlanMessage::SecondNumberKeptInRange,
     QT_TRANSLATE_NOOP("mathdrill::PracticePanel", "The second number is kept from 1 to 1000.")},
    {PlanMessage::SecondNumberTurnedRound,
     QT_TRANSLATE_NOOP("mathdrill::PracticePanel", "The second number's range was turned round.")},
    {PlanMessage::TablesKeptInRange,
     QT_TRANSLATE_NOOP("mathdrill::PracticePanel", "Only the tables from 2 to 12 are kept.")},
    {PlanMessage::PickAnOperation,
     QT_TRANSLATE_NOOP("mathdrill::PracticePanel", "Pick at least one operation.")},
    {PlanMessage::PickATable,
     QT_TRANSLATE_NOOP("mathdrill::PracticePanel", "Pick at least one times table for X and /.")},
};

// Searches the table row by row. A message not listed gives an empty string, so its line in the
// status is blank or only the prefix.
QString planMessageText(PlanMessage message) {
    for (const PlanMessageText& row : kPlanMessageTexts)
        if (row.message == message) return PracticePanel::tr(row.text);
    return {};
}

QSpinBox* makeNumberBox(const char* name, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The box takes only values from PracticePlan::kSmallestNumber to kLargestNumber. QSpinBox
    // clamps any value set outside them to the nearer end.
    box->setRange(PracticePlan::kSmallestNumber, PracticePlan::kLargestNumber);
    // The width is in design units, turned into pixels by px.
    box->setMinimumWidth(px(900));
    return box;
}

QCheckBox* makeCheckBox(const QString& name, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

// learner is called at each refresh and each save, so the panel always works on whichever learner
// it returns at that moment.
PracticePanel::PracticePanel(GameSettings& preferences, std::function<std::int64_t()> learner,
                             QWidget* parent)
    : QWidget(parent), preferences_(preferences), learner_(std::move(learner)) {
    setObjectName(QStringLiteral("practicePanel"));
    setDesignFont(this, controlFont(QStringLiteral("Arial"), 8.25));
    // Left: the mistakes button and the aids; right: the plan.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(150));
    auto* left = new QVBoxLayout;
    left->setSpacing(px(120));
    row->addLayout(left);

    // The rectangle is in design units. The button is fixed at the picture's size so the row's
    // layout never stretches it.
    auto* mistakes = makePicture(this, QStringLiteral("practiseMistakes"), QRect(0, 0, 2640, 390),
                                 QStringLiteral("practice/practiseMistakes"));
    mistakes->setPressedImage(QStringLiteral("practice/practiseMistakesPressed"));
    mistakes->setFixedSize(mistakes->size());
    describeTranslated(mistakes, "practice", QT_TRANSLATE_NOOP("practice", "Practise my mistakes"));
    // Clicks are only passed on as signals; the panel itself starts no practice.
    connect(mistakes, &PictureButton::clicked, this, &PracticePanel::practiseMistakesRequested);
    // Learn my facts beside it, in the room the row leaves before the plan.
    auto* learn = makePicture(this, QStringLiteral("learnFacts"), QRect(0, 0, 660, 390), QStringLiteral("practice/learnFacts"));
    learn->setPressedImage(QStringLiteral("practice/learnFactsPressed"));
    learn->setFixedSize(learn->size());
    learn->setKeyboardFocusable(true);
    describeTranslated(learn, "practice", QT_TRANSLATE_NOOP("practice", "Learn my facts"));
    connect(learn, &PictureButton::clicked, this, &PracticePanel::learnFactsRequested);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(120));
    buttons->addWidget(mistakes);
    buttons->addWidget(learn);
    buttons->addStretch();
    left->addLayout(buttons);

    auto* aids = new QGroupBox(tr("Learning aids"), this);
    aids->setObjectName(QStringLiteral("learningAids"));
    auto* aidRows = new QVBoxLayout(aids);
    aidCorrectAnswer_ =
        makeCheckBox(QStringLiteral("aidCorrectAnswer"), tr("Show the right answer after a mistake"), aids);
    aidReview_ = makeCheckBox(QStringLiteral("aidReview"), tr("Review a marked paper or puzzles"), aids);
    aidRows->addWidget(aidCorrectAnswer_);
    aidRows->addWidget(aidReview_);
    left->addWidget(aids);
    left->addStretch();

    auto* plan = new QGroupBox(tr("Practice plan"), this);
    plan->setObjectName(QStringLiteral("practicePlan"));
    auto* planRows = new QVBoxLayout(plan);
    planRows->setSpacing(px(45));
    auto* tablesRow = new QHBoxLayout;
    auto* tablesLabel = new QLabel(plan);
    tablesRow->addWidget(tablesLabel, 0, Qt::AlignTop);
    auto* tableGrid = new QGridLayout;
    tableGrid->setHorizontalSpacing(px(60));
    tableGrid->setVerticalSpacing(0);
    // tables_ is indexed by the table number itself, so entries below kSmallestTable are never set
    // here.
    for (int t = PracticePlan::kSmallestTable; t <= PracticePlan::kLargestTable; ++t) {
        tables_[t] = makeCheckBox(arrayName("planTable", t), QString::number(t), plan);
        const int i = t - PracticePlan::kSmallestTable;
        tableGrid->addWidget(tables_[t], i / kTableColumns, i % kTableColumns);
    }
    tablesRow->addLayout(tableGrid);
    tablesRow->addStretch();
    planRows->addLayout(tablesRow);

    auto* operationRow = new QHBoxLayout;
    auto* operationsLabel = new QLabel(plan);
    operationRow->addWidget(operationsLabel);
    // operations_[i] pairs with kOperationBoxes[i]. The loop runs over operations_, so the table
    // needs at least as many rows as operations_ has boxes.
    for (std::size_t i = 0; i < operations_.size(); ++i) {
        operations_[i] = makeCheckBox(QLatin1String(kOperationBoxes[i].name),
                                      QLatin1String(kOperationBoxes[i].text), plan);
        operationRow->addWidget(operations_[i]);
    }
    operationRow->addStretch();
    planRows->addLayout(operationRow);

    auto* numbers = new QGridLayout;
    numbers->setVerticalSpacing(px(30));
    firstFrom_ = makeNumberBox("planFirstFrom", plan);
    firstTo_ = makeNumberBox("planFirstTo", plan);
    secondFrom_ = makeNumberBox("planSecondFrom", plan);
    secondTo_ = makeNumberBox("planSecondTo", plan);
    auto* firstLabel = new QLabel(plan);
    auto* secondLabel = new QLabel(plan);
    auto* firstTo = new QLabel(plan);
    auto* secondTo = new QLabel(plan);
    numbers->addWidget(firstLabel, 0, 0);
    numbers->addWidget(firstFrom_, 0, 1);
    numbers->addWidget(firstTo, 0, 2);
    numbers->addWidget(firstTo_, 0, 3);
    numbers->addWidget(secondLabel, 1, 0);
    numbers->addWidget(secondFrom_, 1, 1);
    numbers->addWidget(secondTo, 1, 2);
    numbers->addWidget(secondTo_, 1, 3);
    numbers->setColumnStretch(4, 1);
    planRows->addLayout(numbers);

    usePlan_ = makeCheckBox(QStringLiteral("usePlan"), tr("Use this practice"), plan);
    usePlan_->setStyleSheet(QStringLiteral("QCheckBox { font-weight: bold; }"));
    planRows->addWidget(usePlan_);
    planStatus_ = new QLabel(plan);
    planStatus_->setObjectName(QStringLiteral("planStatus"));
    planStatus_->setWordWrap(true);
    planStatus_->setStyleSheet(QStringLiteral("color: #A93D37"));
    planRows->addWidget(planStatus_);
    planRows->addStretch();
    row->addWidget(plan, 1);

    // Every text follows the learner's language, also in a window already open.
    followLanguage(this, [=, this] {
        aids->setTitle(tr("Learning aids"));
        aidCorrectAnswer_->setText(tr("Show the right answer after a mistake"));
        aidReview_->setText(tr("Review a marked paper or puzzles"));
        plan->setTitle(tr("Practice plan"));
        tablesLabel->setText(tr("Tables (X /):"));
        operationsLabel->setText(tr("Operations:"));
        for (std::size_t i = 0; i < operations_.size(); ++i)
            operations_[i]->setText(tr(kOperationBoxes[i].text));
        firstLabel->setText(tr("First number (+ -) from"));
        firstLabel->setToolTip(tr("The first number of an addition, the number taken away in a subtraction"));
        secondLabel->setText(tr("Second number from"));
        secondLabel->setToolTip(
            tr("The second number of an addition, the answer of a subtraction or a division, the "
               "number a table is multiplied by"));
        firstTo->setText(tr("to"));
        secondTo->setText(tr("to"));
        usePlan_->setText(tr("Use this practice"));
        // Four boxes that would all be called "Practice plan": each says what it holds.
        firstFrom_->setAccessibleName(tr("Practice plan: first number from"));
        firstTo_->setAccessibleName(tr("Practice plan: first number to"));
        secondFrom_->setAccessibleName(tr("Practice plan: second number from"));
        secondTo_->setAccessibleName(tr("Practice plan: second number to"));
        // The status is built again so its messages follow the new language too.
        showPlanStatus();
    });

    // Any edit saves the whole panel: the plan, whether it is used, and both aids.
    const auto changed = [this] { keep(); };
    for (QCheckBox* box : tables_)
        if (box) connect(box, &QCheckBox::toggled, this, changed);
    for (QCheckBox* box : operations_) connect(box, &QCheckBox::toggled, this, changed);
    for (QSpinBox* box : {firstFrom_, firstTo_, secondFrom_, secondTo_})
        connect(box, &QSpinBox::valueChanged, this, changed);
    for (QCheckBox* box : {usePlan_, aidCorrectAnswer_, aidReview_})
        connect(box, &QCheckBox::toggled, this, changed);
    // Loads the learner's saved choices. loading_ keeps the signals just connected from saving
    // anything during the load.
    refresh();
}

PracticePlan PracticePanel::shownPlan() const {
    PracticePlan plan;
    // Tables come out in rising order and operations in kOperationBoxes order, whatever order they
    // were ticked in.
    for (int t = PracticePlan::kSmallestTable; t <= PracticePlan::kLargestTable; ++t)
        if (tables_[t]->isChecked()) plan.tables.push_back(t);
    for (std::size_t i = 0; i < operations_.size(); ++i)
        if (operations_[i]->isChecked()) plan.operations.push_back(kOperationBoxes[i].operation);
    // Ranges are taken as shown, even when turned round; checkPracticePlan judges them afterwards.
    plan.first = {firstFrom_->value(), firstTo_->value()};
    plan.second = {secondFrom_->value(), secondTo_->value()};
    return plan;
}

void PracticePanel::refresh() {
    const std::int64_t learner = learner_();
    const PracticePlan plan = preferences_.plan(learner);
    const LearningAids aids = preferences_.aids(learner);
    // Each setChecked or setValue below emits its signal. Without loading_, each signal would call
    // keep() and save a plan that is half old and half new over the saved one, for example the new
    // tables with the old operations.
    loading_ = true;
    for (int t = PracticePlan::kSmallestTable; t <= PracticePlan::kLargestTable; ++t)
        tables_[t]->setChecked(std::find(plan.tables.begin(), plan.tables.end(), t) != plan.tables.end());
    for (std::size_t i = 0; i < operations_.size(); ++i)
        operations_[i]->setChecked(std::find(plan.operations.begin(), plan.operations.end(),
                                             kOperationBoxes[i].operation) != plan.operations.end());
    // A saved value outside the box's range shows clamped to its nearer end.
    firstFrom_->setValue(plan.first.from);
    firstTo_->setValue(plan.first.to);
    secondFrom_->setValue(plan.second.from);
    secondTo_->setValue(plan.second.to);
    usePlan_->setChecked(preferences_.planInUse(learner));
    aidCorrectAnswer_->setChecked(aids.showCorrectAnswer);
    aidReview_->setChecked(aids.reviewMarkedWork);
    loading_ = false;
    // Runs after loading_ is cleared and reads the values now shown.
    showPlanStatus();
}

void PracticePanel::showEvent(QShowEvent* event) {
    // Read again at each show, so choices saved since, or those of another learner, appear.
    refresh();
    QWidget::showEvent(event);
}

void PracticePanel::keep() {
    // Changes made by refresh() itself are not saved back.
    if (loading_) return;
    const std::int64_t learner = learner_();
    // The plan is saved as shown even when the check would refuse it; the status line says so.
    preferences_.setPlan(learner, shownPlan());
    preferences_.setPlanInUse(learner, usePlan_->isChecked());
    preferences_.setAids(learner, {aidCorrectAnswer_->isChecked(), aidReview_->isChecked()});
    showPlanStatus();
}

void PracticePanel::showPlanStatus() {
    // Judges the plan in the boxes, not the saved one. The two match after keep().
    const CheckedPlan checked = checkPracticePlan(shownPlan());
    QStringList lines;
    // An unusable plan gives its refusal, with "Not in use: " in front when the plan is ticked for
    // use. For example, no operation ticked with "Use this practice" on shows "Not in use: Pick at
    // least one operation."
    if (!checked.usable())
        lines << (usePlan_->isChecked() ? tr("Not in use: ") : QString()) + planMessageText(checked.refusal);
    // Each correction follows, then the note on unreadable choices. All of them are joined with
    // spaces into one paragraph.
    for (const PlanMessage correction : checked.corrections) lines << planMessageText(correction);
    // The boxes can only show values in their range: a saved value they could not show is told here.
    if (preferences_.unreadableChoices(learner_()) > 0)
        lines << tr("A saved choice could not be read, so its default is shown.");
    planStatus_->setText(lines.join(QLatin1Char(' ')));
    // Hidden when there is nothing to say, so the label takes no room.
    planStatus_->setVisible(!lines.isEmpty());
}

}  // namespace mathdrill
