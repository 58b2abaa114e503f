#include "model/practice_preferences.h"

#include <QStringList>

namespace mathdrill {

namespace {

const char kOperationSigns[] = {'+', '-', 'X', '/'};

QString operationsText(const std::vector<DrillOperation>& operations) {
    QString text;
    for (DrillOperation op : operations) text += QLatin1Char(kOperationSigns[static_cast<int>(op) - 1]);
    return text;
}

std::vector<DrillOperation> operationsOf(const QString& text) {
    std::vector<DrillOperation> operations;
    for (int i = 0; i < 4; ++i)
        if (text.contains(QLatin1Char(kOperationSigns[i])))
            operations.push_back(static_cast<DrillOperation>(i + 1));
    return operations;
}

}  // namespace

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

PracticePlan PracticePreferences::plan(std::int64_t learner) const {
    if (!settings_.contains(key(learner, "plan/operations"))) return defaultPlan();
    PracticePlan plan;
    plan.tables.clear();
    for (const QString& t :
         settings_.value(key(learner, "plan/tables")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        plan.tables.push_back(t.toInt());
    plan.operations = operationsOf(settings_.value(key(learner, "plan/operations")).toString());
    plan.first = {settings_.value(key(learner, "plan/firstFrom"), 1).toInt(),
                  settings_.value(key(learner, "plan/firstTo"), 10).toInt()};
    plan.second = {settings_.value(key(learner, "plan/secondFrom"), 1).toInt(),
                   settings_.value(key(learner, "plan/secondTo"), 10).toInt()};
    return plan;
}

void PracticePreferences::setPlan(std::int64_t learner, const PracticePlan& plan) {
    QStringList tables;
    for (int t : plan.tables) tables << QString::number(t);
    settings_.setValue(key(learner, "plan/tables"), tables.join(QLatin1Char(',')));
    settings_.setValue(key(learner, "plan/operations"), operationsText(plan.operations));
    settings_.setValue(key(learner, "plan/firstFrom"), plan.first.from);
    settings_.setValue(key(learner, "plan/firstTo"), plan.first.to);
    settings_.setValue(key(learner, "plan/secondFrom"), plan.second.from);
    settings_.setValue(key(learner, "plan/secondTo"), plan.second.to);
}

bool PracticePreferences::planInUse(std::int64_t learner) const {
    return settings_.value(key(learner, "plan/inUse"), false).toBool();
}

void PracticePreferences::setPlanInUse(std::int64_t learner, bool inUse) {
    settings_.setValue(key(learner, "plan/inUse"), inUse);
}

std::optional<PracticePlan> PracticePreferences::planToPlay(std::int64_t learner) const {
    if (!planInUse(learner)) return std::nullopt;
    CheckedPlan checked = checkPracticePlan(plan(learner));
    if (!checked.usable()) return std::nullopt;
    return std::move(checked.plan);
}

LearningAids PracticePreferences::aids(std::int64_t learner) const {
    return {settings_.value(key(learner, "aids/showCorrectAnswer"), false).toBool(),
            settings_.value(key(learner, "aids/reviewMarkedWork"), false).toBool()};
}

void PracticePreferences::setAids(std::int64_t learner, const LearningAids& aids) {
    settings_.setValue(key(learner, "aids/showCorrectAnswer"), aids.showCorrectAnswer);
    settings_.setValue(key(learner, "aids/reviewMarkedWork"), aids.reviewMarkedWork);
}

}  // namespace mathdrill
