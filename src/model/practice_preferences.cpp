/*
 * Stores and reads one learner's practice choices in a SettingsFile, each under a key of the form
 * "learners/<id>/<name>". Each choice is written as text, a whole number or yes/no. Each is read
 * back by a typed reader that returns nothing when the stored value does not fit its form or
 * range. plan() and aids() put a default in place of each part that comes back empty, one part at
 * a time. unreadableChoices() runs the same readers and counts the keys that are present yet
 * unreadable. planToPlay() puts planInUse() and checkPracticePlan in front of plan().
 */
#include "model/practice_preferences.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace mathdrill {

namespace {

// Index i holds the sign of the DrillOperation whose number is i + 1: operationsText() subtracts 1
// to write and operations() adds 1 to read, so this order must follow the enum's numbers.
const char kOperationSigns[] = {'+', '-', 'X', '/'};

// The names of a learner's keys, each read by its own typed reader below.
const char* const kTablesKey = "plan/tables";
const char* const kOperationsKey = "plan/operations";
// The order is first.from, first.to, second.from, second.to; plan() and setPlan() both index by
// it.
const char* const kNumberKeys[] = {"plan/firstFrom", "plan/firstTo", "plan/secondFrom", "plan/secondTo"};
const char* const kInUseKey = "plan/inUse";
const char* const kCorrectAnswerKey = "aids/showCorrectAnswer";
const char* const kReviewKey = "aids/reviewMarkedWork";

// Writes one sign per operation in the plan's order, for example Addition then Division gives
// "+/".
QString operationsText(const std::vector<DrillOperation>& operations) {
    QString text;
    for (DrillOperation op : operations) text += QLatin1Char(kOperationSigns[static_cast<int>(op) - 1]);
    return text;
}

}  // namespace

// For example, learner 7 with kTablesKey gives "learners/7/plan/tables".
QString PracticePreferences::key(std::int64_t learner, const char* name) const {
    return QStringLiteral("learners/%1/%2").arg(learner).arg(QLatin1String(name));
}

PracticePlan PracticePreferences::defaultPlan() {
    PracticePlan plan;
    plan.tables = {2, 3, 4, 5};
    plan.operations = {DrillOperation::Addition, DrillOperation::Subtraction, DrillOperation::Multiplication,
                       DrillOperation::Division};
    plan.first = {1, 10};
    plan.second = {1, 10};
    return plan;
}

// "2,3,4,5": tables from 2 to 12, separated by commas; "" for none.
std::optional<std::vector<int>> PracticePreferences::tables(std::int64_t learner) const {
    // The form allows an empty text or one- and two-digit numbers joined by single commas, so
    // "2,,3" and "2," are refused. "0" and "99" pass the form and are refused by the range check
    // below.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2}(,[0-9]{1,2})*)?$"));
    const std::optional<QString> text = settings_.text(key(learner, kTablesKey), 64);
    if (!text || !form.match(*text).hasMatch()) return std::nullopt;
    std::vector<int> tables;
    // The form already rules out empty parts between commas, so skipping them only turns "" into
    // an empty list, which is read as "no tables" rather than as missing.
    for (const QString& t : text->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int table = t.toInt();
        if (table < PracticePlan::kSmallestTable || table > PracticePlan::kLargestTable) return std::nullopt;
        tables.push_back(table);
    }
    return tables;
}

// "+-X/": the signs of the operations, each at most once; "" for none.
std::optional<std::vector<DrillOperation>> PracticePreferences::operations(std::int64_t learner) const {
    const std::optional<QString> text = settings_.text(key(learner, kOperationsKey), 4);
    if (!text) return std::nullopt;
    std::vector<DrillOperation> operations;
    for (const QChar c : *text) {
        const char* sign = std::find(std::begin(kOperationSigns), std::end(kOperationSigns), c.toLatin1());
        // A character beyond ASCII is refused outright, whatever toLatin1() made of it.
        if (c.unicode() > 0x7F || sign == std::end(kOperationSigns)) return std::nullopt;
        // For example, 'X' sits at index 2 and so becomes operation number 3.
        const auto op = static_cast<DrillOperation>(sign - kOperationSigns + 1);
        // A repeated sign such as "++" makes the whole value unreadable rather than being merged.
        if (std::find(operations.begin(), operations.end(), op) != operations.end()) return std::nullopt;
        operations.push_back(op);
    }
    // Sorting by the enum's number makes "/+" read the same as "+/".
    std::sort(operations.begin(), operations.end());
    return operations;
}

std::optional<int> PracticePreferences::number(std::int64_t learner, const char* name) const {
    // The plan's number bounds are handed to wholeNumber. A value it does not return falls back to
    // the default in plan() and is counted in unreadableChoices().
    const std::optional<long long> n = settings_.wholeNumber(
        key(learner, name), PracticePlan::kSmallestNumber, PracticePlan::kLargestNumber);
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

PracticePlan PracticePreferences::plan(std::int64_t learner) const {
    const PracticePlan fallback = defaultPlan();
    PracticePlan plan;
    // Each part falls back on its own. Stored tables "2,3" with unreadable operations give tables
    // {2, 3} with all four default operations.
    plan.tables = tables(learner).value_or(fallback.tables);
    plan.operations = operations(learner).value_or(fallback.operations);
    // from and to are read separately, so a saved firstFrom of 15 with an unreadable firstTo gives
    // {15, 10}. plan() leaves such a pair as it is; only planToPlay() checks it.
    plan.first = {number(learner, kNumberKeys[0]).value_or(fallback.first.from),
                  number(learner, kNumberKeys[1]).value_or(fallback.first.to)};
    plan.second = {number(learner, kNumberKeys[2]).value_or(fallback.second.from),
                   number(learner, kNumberKeys[3]).value_or(fallback.second.to)};
    return plan;
}

void PracticePreferences::setPlan(std::int64_t learner, const PracticePlan& plan) {
    QStringList tables;
    for (int t : plan.tables) tables << QString::number(t);
    // An empty table list is stored as "", which tables() reads back as an empty list, not as a
    // missing value.
    settings_.setText(key(learner, kTablesKey), tables.join(QLatin1Char(',')));
    settings_.setText(key(learner, kOperationsKey), operationsText(plan.operations));
    // This array must keep the order of kNumberKeys, because the loop pairs them by index.
    const int numbers[] = {plan.first.from, plan.first.to, plan.second.from, plan.second.to};
    for (std::size_t i = 0; i < std::size(numbers); ++i)
        settings_.setWholeNumber(key(learner, kNumberKeys[i]), numbers[i]);
}

bool PracticePreferences::planInUse(std::int64_t learner) const {
    // A missing or unreadable flag counts as false, so no plan is in use until one is set.
    return settings_.yesNo(key(learner, kInUseKey)).value_or(false);
}

void PracticePreferences::setPlanInUse(std::int64_t learner, bool inUse) {
    settings_.setYesNo(key(learner, kInUseKey), inUse);
}

std::optional<PracticePlan> PracticePreferences::planToPlay(std::int64_t learner) const {
    if (!planInUse(learner)) return std::nullopt;
    // What is returned is the plan that checkPracticePlan hands back, not the stored one as read.
    CheckedPlan checked = checkPracticePlan(plan(learner));
    if (!checked.usable()) return std::nullopt;
    return std::move(checked.plan);
}

LearningAids PracticePreferences::aids(std::int64_t learner) const {
    // A missing or unreadable aid is off.
    return {settings_.yesNo(key(learner, kCorrectAnswerKey)).value_or(false),
            settings_.yesNo(key(learner, kReviewKey)).value_or(false)};
}

void PracticePreferences::setAids(std::int64_t learner, const LearningAids& aids) {
    settings_.setYesNo(key(learner, kCorrectAnswerKey), aids.showCorrectAnswer);
    settings_.setYesNo(key(learner, kReviewKey), aids.reviewMarkedWork);
}

int PracticePreferences::unreadableChoices(std::int64_t learner) const {
    int count = 0;
    // A key counts only when it exists and its reader returns nothing, so a choice that was never
    // saved is not counted.
    const auto unreadable = [&](const char* name, bool read) {
        if (!read && settings_.contains(key(learner, name))) ++count;
    };
    unreadable(kTablesKey, tables(learner).has_value());
    unreadable(kOperationsKey, operations(learner).has_value());
    // Each number key counts on its own, so together with the other keys the count runs from 0 to
    // 9.
    for (const char* name : kNumberKeys) unreadable(name, number(learner, name).has_value());
    for (const char* name : {kInUseKey, kCorrectAnswerKey, kReviewKey})
        unreadable(name, settings_.yesNo(key(learner, name)).has_value());
    return count;
}

}  // namespace mathdrill
