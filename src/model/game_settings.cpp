// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/game_settings.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "model/progress_store.h"

namespace mathdrill {

namespace {

// An operation's sign sits at its DrillOperation value minus one; operationsText and operations()
// both rely on this, so the order must follow the enum.
const char kOperationSigns[] = {'+', '-', 'X', '/'};

// The names of a learner's keys, each read by its own typed reader below.
const char* const kTablesKey = "plan/tables";
const char* const kOperationsKey = "plan/operations";
// Read and written by index in this order: the first number's from and to, then the second's.
const char* const kNumberKeys[] = {"plan/firstFrom", "plan/firstTo", "plan/secondFrom", "plan/secondTo"};
const char* const kInUseKey = "plan/inUse";
const char* const kCorrectAnswerKey = "aids/showCorrectAnswer";
const char* const kReviewKey = "aids/reviewMarkedWork";
const char* const kReadAloudKey = "readAloud";
const char* const kLessonMinutesKey = "lesson/minutes";
const char* const kLessonTimingKey = "lesson/timing";
const char* const kLessonNewFactsKey = "lesson/newFacts";
const char* const kLessonOperationsKey = "lesson/operations";
const char* const kAdditionOrderKey = "lesson/additionOrder";
const char* const kMultiplicationOrderKey = "lesson/multiplicationOrder";
// Indexed by LessonTiming's value when written and cast back to it when read, so the order must
// follow that enum.
const char* const kTimingNames[] = {"visible", "hidden", "untimed"};
constexpr int kLongestOrder = 200;
const char* const kAgeKey = "fluency/age";
const char* const kThresholdKey = "fluency/thresholdMs";
const char* const kTypingKey = "fluency/typingMsPerDigit";
const char* const kTypingDayKey = "fluency/typingMeasured";
const char* const kGoalKey = "fluency/goal";
const char* const kPinSaltKey = "parent/pinSalt";
const char* const kPinHashKey = "parent/pinHash";
const char* const kPinRoundsKey = "parent/pinRounds";
constexpr int kSlowestTypingMs = 5000;  // a digit a learner types in more than 5 s is no measurement

// The longest texts the game writes: a colour name, a view size, a language code, a folder.
constexpr int kLongestColour = 32;
constexpr int kLongestSize = 8;
constexpr int kLongestCode = 8;
constexpr int kLongestFolder = 4096;

// The signs come in the order given, so setPlan keeps the plan's order; an empty list gives the
// empty text, which reads back as no operations.
QString operationsText(const std::vector<DrillOperation>& operations) {
    QString text;
    for (DrillOperation op : operations) text += QLatin1Char(kOperationSigns[static_cast<int>(op) - 1]);
    return text;
}

}  // namespace

std::int64_t GameSettings::rememberedLearner() const {
    // Any value that wholeNumber does not give within 1 and the largest int64 reads as 0.
    return file_.wholeNumber(QLatin1String(kLearnerKey), 1, std::numeric_limits<std::int64_t>::max())
        .value_or(0);
}

void GameSettings::rememberLearner(std::int64_t id) {
    file_.setWholeNumber(QLatin1String(kLearnerKey), id);
}

QString GameSettings::shownLearnerName() const {
    const QString name = file_.text(QLatin1String(kLearnerNameKey)).value_or(QString());
    // A blank or space-only name shows the store's first learner name; any other is returned as
    // stored, spaces and all.
    return name.trimmed().isEmpty() ? QLatin1String(ProgressStore::kFirstLearnerName) : name;
}

QString GameSettings::shownLearnerColour() const {
    return file_.text(QLatin1String(kLearnerColourKey), kLongestColour).value_or(QString());
}

// Name and colour are written one after the other, with no check of either's length here.
void GameSettings::setShownLearner(const QString& name, const QString& colour) {
    file_.setText(QLatin1String(kLearnerNameKey), name);
    file_.setText(QLatin1String(kLearnerColourKey), colour);
}

bool GameSettings::muted() const {
    return file_.yesNo(QLatin1String(kMutedKey)).value_or(false);
}

void GameSettings::setMuted(bool muted) {
    file_.setYesNo(QLatin1String(kMutedKey), muted);
}

QString GameSettings::viewSize() const {
    return file_.text(QLatin1String(kViewSizeKey), kLongestSize).value_or(QString());
}

void GameSettings::setViewSize(const QString& size) {
    file_.setText(QLatin1String(kViewSizeKey), size);
}

QString GameSettings::language() const {
    return file_.text(QLatin1String(kLanguageKey), kLongestCode).value_or(QString());
}

void GameSettings::setLanguage(const QString& code) {
    file_.setText(QLatin1String(kLanguageKey), code);
}

QString GameSettings::exportFolder() const {
    return file_.text(QLatin1String(kExportFolderKey), kLongestFolder).value_or(QString());
}

void GameSettings::setExportFolder(const QString& folder) {
    file_.setText(QLatin1String(kExportFolderKey), folder);
}

std::optional<PinDigest> GameSettings::parentPin() const {
    // Salt and hash are kept as hex, so they are read with twice their byte counts as length;
    // rounds must lie between the digest's least and most.
    const auto salt = file_.text(QLatin1String(kPinSaltKey), 2 * PinDigest::kSaltBytes);
    const auto hash = file_.text(QLatin1String(kPinHashKey), 2 * PinDigest::kHashBytes);
    const auto rounds =
        file_.wholeNumber(QLatin1String(kPinRoundsKey), PinDigest::kLeastRounds, PinDigest::kMostRounds);
    // A missing or unreadable part means no pin at all, and so does a digest that decodes
    // incomplete.
    if (!salt || !hash || !rounds) return std::nullopt;
    const PinDigest digest{QByteArray::fromHex(salt->toLatin1()), QByteArray::fromHex(hash->toLatin1()),
                           static_cast<int>(*rounds)};
    if (!digest.isComplete()) return std::nullopt;
    return digest;
}

bool GameSettings::setParentPin(const PinDigest& digest) {
    // An incomplete digest writes nothing; otherwise the chain of && stops at the first write that
    // fails and returns false.
    if (!digest.isComplete()) return false;
    // The hash last: a digest is whole only once all three are there.
    return file_.setText(QLatin1String(kPinSaltKey), QString::fromLatin1(digest.salt.toHex())) &&
           file_.setWholeNumber(QLatin1String(kPinRoundsKey), digest.rounds) &&
           file_.setText(QLatin1String(kPinHashKey), QString::fromLatin1(digest.hash.toHex()));
}

QString GameSettings::key(std::int64_t learner, const char* name) const {
    // Learner 7's tables live at learners/7/plan/tables.
    return QStringLiteral("learners/%1/%2").arg(learner).arg(QLatin1String(name));
}

PracticePlan GameSettings::defaultPlan() {
    // Tables 2 to 5, all four operations and both numbers from 1 to 10; plan() falls back to each
    // part separately.
    PracticePlan plan;
    plan.tables = {2, 3, 4, 5};
    plan.operations = {DrillOperation::Addition, DrillOperation::Subtraction, DrillOperation::Multiplication,
                       DrillOperation::Division};
    plan.first = {1, 10};
    plan.second = {1, 10};
    return plan;
}

// "2,3,4,5": tables from 2 to 12, separated by commas; "" for none.
std::optional<std::vector<int>> GameSettings::tables(std::int64_t learner) const {
    // Empty, or one- and two-digit numbers joined by single commas without spaces: 2,3,4 matches,
    // but 2, 3 and 2,,3 do not.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2}(,[0-9]{1,2})*)?$"));
    // A missing or unreadable key gives no tables, which plan() replaces with the default; the
    // empty text gives a readable empty list.
    const std::optional<QString> text = file_.text(key(learner, kTablesKey), 64);
    if (!text || !form.match(*text).hasMatch()) return std::nullopt;
    std::vector<int> tables;
    for (const QString& t : text->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int table = t.toInt();
        // One table outside the plan's range spoils the whole value, not just that table.
        if (table < PracticePlan::kSmallestTable || table > PracticePlan::kLargestTable) return std::nullopt;
        tables.push_back(table);
    }
    return tables;
}

// "+-X/": the signs of the operations, each at most once; "" for none.
std::optional<std::vector<DrillOperation>> GameSettings::operations(std::int64_t learner, const char* name) const {
    const std::optional<QString> text = file_.text(key(learner, name), 4);
    if (!text) return std::nullopt;
    std::vector<DrillOperation> operations;
    for (const QChar c : *text) {
        const char* sign = std::find(std::begin(kOperationSigns), std::end(kOperationSigns), c.toLatin1());
        // A character outside ASCII, or one other than the four signs, makes the whole value
        // unreadable.
        if (c.unicode() > 0x7F || sign == std::end(kOperationSigns)) return std::nullopt;
        const auto op = static_cast<DrillOperation>(sign - kOperationSigns + 1);
        // A sign given twice, as in ++, is unreadable too.
        if (std::find(operations.begin(), operations.end(), op) != operations.end()) return std::nullopt;
        operations.push_back(op);
    }
    // Sorted by enum value, so X+ reads as addition then multiplication.
    std::sort(operations.begin(), operations.end());
    return operations;
}

std::optional<int> GameSettings::number(std::int64_t learner, const char* name) const {
    // Each number must fall in the plan's number range, else it reads as nothing.
    const std::optional<long long> n =
        file_.wholeNumber(key(learner, name), PracticePlan::kSmallestNumber, PracticePlan::kLargestNumber);
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

PracticePlan GameSettings::plan(std::int64_t learner) const {
    // Each part falls back to the default on its own, so an unreadable tables key keeps the stored
    // operations and numbers; the parts are not checked against each other here.
    const PracticePlan fallback = defaultPlan();
    PracticePlan plan;
    plan.tables = tables(learner).value_or(fallback.tables);
    plan.operations = operations(learner, kOperationsKey).value_or(fallback.operations);
    plan.first = {number(learner, kNumberKeys[0]).value_or(fallback.first.from),
                  number(learner, kNumberKeys[1]).value_or(fallback.first.to)};
    plan.second = {number(learner, kNumberKeys[2]).value_or(fallback.second.from),
                   number(learner, kNumberKeys[3]).value_or(fallback.second.to)};
    return plan;
}

void GameSettings::setPlan(std::int64_t learner, const PracticePlan& plan) {
    QStringList tables;
    for (int t : plan.tables) tables << QString::number(t);
    // Every part is written, including empty tables and operations, which read back as empty lists
    // rather than the defaults.
    file_.setText(key(learner, kTablesKey), tables.join(QLatin1Char(',')));
    file_.setText(key(learner, kOperationsKey), operationsText(plan.operations));
    const int numbers[] = {plan.first.from, plan.first.to, plan.second.from, plan.second.to};
    for (std::size_t i = 0; i < std::size(numbers); ++i)
        file_.setWholeNumber(key(learner, kNumberKeys[i]), numbers[i]);
}

bool GameSettings::planInUse(std::int64_t learner) const {
    // An unset or unreadable flag means the plan is not in use.
    return file_.yesNo(key(learner, kInUseKey)).value_or(false);
}

void GameSettings::setPlanInUse(std::int64_t learner, bool inUse) {
    file_.setYesNo(key(learner, kInUseKey), inUse);
}

std::optional<PracticePlan> GameSettings::planToPlay(std::int64_t learner) const {
    // A plan is played only while marked in use and only when checkPracticePlan calls the result
    // usable; what is played is that checked result, not plan() itself.
    if (!planInUse(learner)) return std::nullopt;
    CheckedPlan checked = checkPracticePlan(plan(learner));
    if (!checked.usable()) return std::nullopt;
    return std::move(checked.plan);
}

LearningAids GameSettings::aids(std::int64_t learner) const {
    // A missing or unreadable aid counts as off.
    return {file_.yesNo(key(learner, kCorrectAnswerKey)).value_or(false),
            file_.yesNo(key(learner, kReviewKey)).value_or(false)};
}

void GameSettings::setAids(std::int64_t learner, const LearningAids& aids) {
    file_.setYesNo(key(learner, kCorrectAnswerKey), aids.showCorrectAnswer);
    file_.setYesNo(key(learner, kReviewKey), aids.reviewMarkedWork);
}

bool GameSettings::readAloud(std::int64_t learner) const {
    return file_.yesNo(key(learner, kReadAloudKey)).value_or(false);
}

void GameSettings::setReadAloud(std::int64_t learner, bool on) {
    file_.setYesNo(key(learner, kReadAloudKey), on);
}

int FluencyProfile::effectiveThresholdMs() const {
    // The parent's threshold comes first, then the age's default, then the youngest age's default.
    if (thresholdMs) return *thresholdMs;
    if (age) return defaultThresholdMs(*age);
    return defaultThresholdMs(kYoungestAge);
}

bool FluencyProfile::warmUpDue(QDate today) const {
    // Due when no speed was measured, when the day is unknown, or kWarmUpEveryDays days after it;
    // otherwise a measured day after today gives a negative count, so it is not due.
    return typing.isDefault || !typingMeasured.isValid() || typingMeasured.daysTo(today) >= kWarmUpEveryDays;
}

FluencyProfile GameSettings::fluencyProfile(std::int64_t learner) const {
    FluencyProfile profile;
    // Each field is read on its own, and a value that does not read within its range is left
    // unset.
    if (const auto age = file_.wholeNumber(key(learner, kAgeKey), FluencyProfile::kYoungestAge,
                                           FluencyProfile::kOldestAge))
        profile.age = static_cast<int>(*age);
    if (const auto ms = file_.wholeNumber(key(learner, kThresholdKey), FluencyProfile::kLeastThresholdMs,
                                          FluencyProfile::kMostThresholdMs))
        profile.thresholdMs = static_cast<int>(*ms);
    if (const auto goal =
            file_.wholeNumber(key(learner, kGoalKey), FluencyProfile::kLeastGoal, FluencyProfile::kMostGoal))
        profile.goalDigitsPerMinute = static_cast<int>(*goal);
    const auto typing = file_.wholeNumber(key(learner, kTypingKey), 0, kSlowestTypingMs);
    const auto day = file_.text(key(learner, kTypingDayKey), 10);
    const QDate measured = day ? QDate::fromString(*day, Qt::ISODate) : QDate();
    // The speed counts only together with a valid ISO day, read with a length of ten, the size of
    // yyyy-MM-dd; otherwise typing stays the default.
    if (typing && measured.isValid()) {
        profile.typing = TypingSpeed::measured(static_cast<int>(*typing));
        profile.typingMeasured = measured;
    }
    return profile;
}

void GameSettings::setFluencyProfile(std::int64_t learner, const FluencyProfile& profile) {
    // Compared with what reads back now, so unchanged values are not rewritten.
    const FluencyProfile saved = fluencyProfile(learner);
    const auto number = [&](const char* name, std::optional<int> now, std::optional<int> before) {
        // A write is skipped only when the value is unchanged and either set or its key absent; a
        // key that exists but reads as nothing, with no value wanted, is removed.
        if (now == before && (now || !file_.contains(key(learner, name)))) return;
        if (now) file_.setWholeNumber(key(learner, name), *now);
        else file_.remove(key(learner, name));
    };
    number(kAgeKey, profile.age, saved.age);
    number(kThresholdKey, profile.thresholdMs, saved.thresholdMs);
    number(kGoalKey, profile.goalDigitsPerMinute, saved.goalDigitsPerMinute);
    // The speed is kept only with a valid day; a default or undated speed clears both keys.
    const bool measured = !profile.typing.isDefault && profile.typingMeasured.isValid();
    number(kTypingKey, measured ? std::optional<int>(profile.typing.msPerDigit) : std::nullopt,
           saved.typing.isDefault ? std::nullopt : std::optional<int>(saved.typing.msPerDigit));
    const QString day = measured ? profile.typingMeasured.toString(Qt::ISODate) : QString();
    // The day is written only when it changed, and removed when no measured speed is kept.
    if (measured && profile.typingMeasured != saved.typingMeasured)
        file_.setText(key(learner, kTypingDayKey), day);
    else if (!measured && file_.contains(key(learner, kTypingDayKey)))
        file_.remove(key(learner, kTypingDayKey));
}

LessonSettings LessonSettings::forAge(std::optional<int> age) {
    LessonSettings lesson;
    // Ages above kOldestYoungChild get visible timing and all four operations; younger or unknown
    // ages keep the struct's defaults.
    if (age && *age > kOldestYoungChild) {
        lesson.timing = LessonTiming::Visible;
        lesson.operations = {DrillOperation::Addition, DrillOperation::Subtraction, DrillOperation::Multiplication,
                             DrillOperation::Division};
    }
    return lesson;
}

LessonPlan LessonSettings::plan() const {
    LessonPlan plan;
    plan.operations = operations;
    plan.additionOrder = additionOrder;
    plan.multiplicationOrder = multiplicationOrder;
    plan.mostNewFacts = newFacts;
    // Minutes become ms here: 10 gives 600000.
    plan.lengthMs = static_cast<std::int64_t>(minutes) * 60 * 1000;
    return plan;
}

// The group keys joined by commas; unreadable with an unknown key, a group named twice or one of the
// other family.
std::optional<std::vector<StrategyGroup>> GameSettings::groupOrder(std::int64_t learner, const char* name,
                                                                   DrillOperation family) const {
    const std::optional<QString> text = file_.text(key(learner, name), kLongestOrder);
    if (!text) return std::nullopt;
    std::vector<StrategyGroup> order;
    const std::vector<StrategyGroup> groups = defaultGroupOrder(family);
    for (const QString& part : text->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Parts are trimmed, so spaces around commas are allowed; empty parts are skipped.
        const std::optional<StrategyGroup> group = groupFromKey(part.trimmed().toStdString());
        // Each group must belong to this family's default order and appear only once.
        if (!group || std::find(groups.begin(), groups.end(), *group) == groups.end() ||
            std::find(order.begin(), order.end(), *group) != order.end())
            return std::nullopt;
        order.push_back(*group);
    }
    // The groups named, possibly none, go to completeGroupOrder, which gives the order returned.
    return completeGroupOrder(family, order);
}

std::optional<LessonTiming> GameSettings::lessonTiming(std::int64_t learner) const {
    const std::optional<QString> text = file_.text(key(learner, kLessonTimingKey), 8);
    if (!text) return std::nullopt;
    for (std::size_t i = 0; i < std::size(kTimingNames); ++i)
        if (*text == QLatin1String(kTimingNames[i])) return static_cast<LessonTiming>(i);
    return std::nullopt;
}

LessonSettings GameSettings::lessonSettings(std::int64_t learner) const {
    // Starts from the age's defaults; each stored choice then overrides only its own part, and an
    // unreadable one leaves the default.
    LessonSettings lesson = LessonSettings::forAge(fluencyProfile(learner).age);
    // Minutes must lie in 5 to 15 and also be one of kLengths; a number in range but not listed
    // keeps the default.
    if (const auto minutes = file_.wholeNumber(key(learner, kLessonMinutesKey), 5, 15);
        minutes && std::find(std::begin(LessonSettings::kLengths), std::end(LessonSettings::kLengths), *minutes) !=
                       std::end(LessonSettings::kLengths))
        lesson.minutes = static_cast<int>(*minutes);
    if (const auto timing = lessonTiming(learner)) lesson.timing = *timing;
    if (const auto n = file_.wholeNumber(key(learner, kLessonNewFactsKey), 1, LessonSettings::kMostNewFacts))
        lesson.newFacts = static_cast<int>(*n);
    // An empty stored list keeps the defaults rather than leaving no operations.
    if (auto operations = this->operations(learner, kLessonOperationsKey); operations && !operations->empty())
        lesson.operations = std::move(*operations);
    if (auto order = groupOrder(learner, kAdditionOrderKey, DrillOperation::Addition))
        lesson.additionOrder = std::move(*order);
    if (auto order = groupOrder(learner, kMultiplicationOrderKey, DrillOperation::Multiplication))
        lesson.multiplicationOrder = std::move(*order);
    return lesson;
}

void GameSettings::setLessonSettings(std::int64_t learner, const LessonSettings& lesson) {
    const auto orderText = [](const std::vector<StrategyGroup>& order) {
        QStringList keys;
        for (const StrategyGroup group : order) keys << QString::fromStdString(std::string(groupKey(group)));
        return keys.join(QLatin1Char(','));
    };
    // Every choice is written whether or not it differs from the age's defaults, so a later age
    // change no longer alters these saved parts.
    file_.setWholeNumber(key(learner, kLessonMinutesKey), lesson.minutes);
    // The timing's name is looked up by its enum value in kTimingNames.
    file_.setText(key(learner, kLessonTimingKey), QLatin1String(kTimingNames[static_cast<int>(lesson.timing)]));
    file_.setWholeNumber(key(learner, kLessonNewFactsKey), lesson.newFacts);
    file_.setText(key(learner, kLessonOperationsKey), operationsText(lesson.operations));
    file_.setText(key(learner, kAdditionOrderKey), orderText(lesson.additionOrder));
    file_.setText(key(learner, kMultiplicationOrderKey), orderText(lesson.multiplicationOrder));
}

int GameSettings::unreadableChoices(std::int64_t learner) const {
    int count = 0;
    // A key counts only when it is present and fails its own reader; a missing key is never
    // counted.
    const auto unreadable = [&](const char* name, bool read) {
        if (!read && file_.contains(key(learner, name))) ++count;
    };
    unreadable(kTablesKey, tables(learner).has_value());
    unreadable(kOperationsKey, operations(learner, kOperationsKey).has_value());
    const auto lessonOperations = operations(learner, kLessonOperationsKey);
    // An empty lesson operations list counts as unreadable, as lessonSettings ignores it.
    unreadable(kLessonOperationsKey, lessonOperations && !lessonOperations->empty());
    unreadable(kLessonTimingKey, lessonTiming(learner).has_value());
    unreadable(kLessonMinutesKey, file_.wholeNumber(key(learner, kLessonMinutesKey), 5, 15).has_value());
    unreadable(kLessonNewFactsKey,
               file_.wholeNumber(key(learner, kLessonNewFactsKey), 1, LessonSettings::kMostNewFacts).has_value());
    unreadable(kAdditionOrderKey, groupOrder(learner, kAdditionOrderKey, DrillOperation::Addition).has_value());
    unreadable(kMultiplicationOrderKey,
               groupOrder(learner, kMultiplicationOrderKey, DrillOperation::Multiplication).has_value());
    for (const char* name : kNumberKeys) unreadable(name, number(learner, name).has_value());
    // Plan in use and both aids are read as yes or no.
    for (const char* name : {kInUseKey, kCorrectAnswerKey, kReviewKey})
        unreadable(name, file_.yesNo(key(learner, name)).has_value());
    return count;
}

}  // namespace mathdrill
