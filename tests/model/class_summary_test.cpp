// SPDX-License-Identifier: GPL-3.0-or-later
// The class view's rows from learners' histories in a real store, on a fixed today: the week from Monday,
// an exercise across midnight, a learner with nothing this week, one never seen, one seen only at a
// fluency check, the weakest kind of the last four weeks, the facts fluent, the share right's rounding, and
// the CSV.
#include "model/class_summary.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/progress_csv.h"
#include "model/progress_store_fixture.h"

namespace mathdrill::testing {
namespace {

const QDate kThursday(2026, 12, 17);  // the week runs from Monday 14 December

ExerciseOutcome timed(ExerciseOutcome outcome, const char* start, const char* end) {
    outcome.startTime = start;
    outcome.endTime = end;
    return outcome;
}

std::vector<AnsweredItem> answers(int right, int wrong) {
    std::vector<AnsweredItem> items;
    for (int i = 0; i < right; ++i) items.push_back(rightAnswer("12+" + std::to_string(i) + "=", std::to_string(12 + i), 4000));
    for (int i = 0; i < wrong; ++i) items.push_back(wrongAnswer("30-" + std::to_string(i) + "=", "1", std::to_string(30 - i), 4000));
    return items;
}

class ClassSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = std::make_unique<ProgressStore>(folder_.filePath(QStringLiteral("progress.sqlite")));
        ASSERT_TRUE(store_->isAvailable()) << store_->statusLine().toStdString();
        mia_ = store_->learners().front().id;
        ASSERT_TRUE(store_->renameLearner(mia_, QStringLiteral("Mia")));
        ben_ = *store_->addLearner(QStringLiteral("Ben"), QString());
        ada_ = *store_->addLearner(QStringLiteral("Ada"), QString());
        cal_ = *store_->addLearner(QStringLiteral("Cal"), QString());

        // Mia: 7 X 8 right on three days (fluent), the last exercise across midnight, one after today.
        const std::vector<ExerciseOutcome> mia = {
            exerciseOn(QDate(2026, 12, 13), {rightAnswer("7X8=", "56")}),
            exerciseOn(QDate(2026, 12, 14),
                       {rightAnswer("7X8=", "56"), rightAnswer("3+4=", "7"), wrongAnswer("9-2=", "6", "7")}),
            timed(exerciseOn(kThursday, {rightAnswer("7X8=", "56"), rightAnswer("5+5=", "10"), rightAnswer("6+1=", "7")}),
                  "23:55:00", "00:05:00"),
            exerciseOn(QDate(2026, 12, 18), {wrongAnswer("2+2=", "5", "4")}),
        };
        ASSERT_EQ(store_->recordAll(mia_, mia), ProgressStore::RecordResult::Stored);
        // Ben: nothing this week; last Sunday half right in kind 28, and a kind answered too rarely to count;
        // six weeks ago a kind all wrong, too long ago for the weakest.
        const std::vector<ExerciseOutcome> ben = {
            exerciseOn(QDate(2026, 11, 1), answers(0, 10), 1, 27),
            timed(exerciseOn(QDate(2026, 12, 13), answers(3, 3), 1, 28), "09:00:00", "09:20:00"),
            exerciseOn(QDate(2026, 12, 13), answers(0, 4), 1, 27),
        };
        ASSERT_EQ(store_->recordAll(ben_, ben), ProgressStore::RecordResult::Stored);
        // Cal: a fluency check on Tuesday, no exercise at all.
        FluencyCheckRecord check;
        check.taken = QDateTime(QDate(2026, 12, 15), QTime(17, 0));
        check.answered = 20;
        check.right = 18;
        check.digitsCorrect = 30;
        ASSERT_TRUE(store_->recordFluencyCheck(cal_, check));
    }

    ClassRow rowOf(const QString& name, QDate today) {
        for (const ClassRow& row : classSummary(*store_, today, nullptr))
            if (row.name == name) return row;
        ADD_FAILURE() << "no row for " << name.toStdString();
        return {};
    }

    QTemporaryDir folder_;
    std::unique_ptr<ProgressStore> store_;
    std::int64_t mia_ = 0, ben_ = 0, ada_ = 0, cal_ = 0;
};

TEST_F(ClassSummaryTest, OneRowPerLearnerInTheStoresOrder) {
    const std::vector<ClassRow> rows = classSummary(*store_, kThursday, nullptr);
    ASSERT_EQ(rows.size(), 4u);
    const QString names[] = {QStringLiteral("Mia"), QStringLiteral("Ben"), QStringLiteral("Ada"), QStringLiteral("Cal")};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i].name, names[i]);
}

TEST_F(ClassSummaryTest, EachLearnersRowOnAThursday) {
    struct Expected {
        const char* who;
        int exercises, minutes;
        std::optional<int> percent;
        int fluent;
        std::optional<QuestionKind> weakest;
        QDate lastSeen;
    };
    const Expected table[] = {
        // Monday's 10 minutes and Thursday's 10 across midnight; 5 of 6 right; Sunday's and Friday's not counted.
        {"Mia", 2, 20, 83, 1, QuestionKind::AdditionSubtraction, kThursday},
        // Nothing this week: no share; the weakest of kinds answered at least five times in four weeks.
        {"Ben", 0, 0, std::nullopt, 0, QuestionKind::FourOperations,
         QDate(2026, 12, 13)},
        {"Ada", 0, 0, std::nullopt, 0, std::nullopt, QDate()},
        {"Cal", 0, 0, std::nullopt, 0, std::nullopt, QDate(2026, 12, 15)},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.who);
        const ClassRow row = rowOf(QLatin1String(e.who), kThursday);
        EXPECT_EQ(row.exercisesThisWeek, e.exercises);
        EXPECT_EQ(row.minutesThisWeek, e.minutes);
        EXPECT_EQ(row.percentRight, e.percent);
        EXPECT_EQ(row.factsFluent, e.fluent);
        EXPECT_EQ(row.factsTotal, 567);
        EXPECT_EQ(row.weakestKind, e.weakest);
        EXPECT_EQ(row.lastSeen, e.lastSeen);
    }
}

TEST_F(ClassSummaryTest, TheWeekRunsFromMondayToToday) {
    struct Case {
        QDate today;
        int exercises, minutes;
        std::optional<int> percent;
        QDate lastSeen;
    };
    const Case cases[] = {
        {QDate(2026, 12, 13), 1, 10, 100, QDate(2026, 12, 13)},  // Sunday: the week before
        {QDate(2026, 12, 14), 1, 10, 67, QDate(2026, 12, 14)},   // Monday: that day alone
        {QDate(2026, 12, 16), 1, 10, 67, QDate(2026, 12, 14)},   // Wednesday: seen on Monday
        {QDate(2026, 12, 20), 3, 30, 71, QDate(2026, 12, 18)},   // Sunday: the whole week, Friday too
        {QDate(2026, 12, 21), 0, 0, std::nullopt, QDate(2026, 12, 18)},  // a new week
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const ClassRow row = rowOf(QStringLiteral("Mia"), c.today);
        EXPECT_EQ(row.exercisesThisWeek, c.exercises);
        EXPECT_EQ(row.minutesThisWeek, c.minutes);
        EXPECT_EQ(row.percentRight, c.percent);
        EXPECT_EQ(row.lastSeen, c.lastSeen);
    }
}

TEST(WeekStart, IsTheMondayOfTheWeek) {
    const std::pair<QDate, QDate> cases[] = {
        {QDate(2026, 12, 14), QDate(2026, 12, 14)}, {QDate(2026, 12, 17), QDate(2026, 12, 14)},
        {QDate(2026, 12, 20), QDate(2026, 12, 14)}, {QDate(2026, 12, 13), QDate(2026, 12, 7)},
        {QDate(2027, 1, 1), QDate(2026, 12, 28)},  // across the year
    };
    for (const auto& [today, monday] : cases) EXPECT_EQ(weekStart(today), monday) << today.toString().toStdString();
}

TEST(SharePercent, RoundsToTheNearestButOnlyAllRightIsAHundredAndOnlyNoneIsNought) {
    struct Case {
        std::int64_t right, answered;
        std::optional<int> percent;
    };
    const Case cases[] = {
        {0, 0, std::nullopt}, {2, 3, 67}, {1, 3, 33}, {1, 8, 13},  // 12.5 up
        {199, 200, 99}, {1, 200, 1}, {200, 200, 100}, {0, 5, 0}, {5, 6, 83},
    };
    for (const Case& c : cases) EXPECT_EQ(sharePercent(c.right, c.answered), c.percent) << c.right << "/" << c.answered;
}

TEST_F(ClassSummaryTest, TheCsvHasTheColumnsWithNumbersAsNumbersAndNamesGuarded) {
    ASSERT_TRUE(store_->renameLearner(ada_, QStringLiteral("=HYPERLINK(\"x\")")));
    const QStringList headings = {QStringLiteral("Learner"), QStringLiteral("Exercises"), QStringLiteral("Minutes"),
                                  QStringLiteral("Right (%)"), QStringLiteral("Facts fluent (of 567)"),
                                  QStringLiteral("Weakest kind"), QStringLiteral("Last seen")};
    const QByteArray csv = classCsv(classSummary(*store_, kThursday, nullptr), headings,
                                    [](QuestionKind kind) { return QStringLiteral("kind %1").arg(number(kind)); });
    const auto records = parseCsv(csv);
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 5u);
    EXPECT_EQ(records->at(0), headings);
    EXPECT_EQ(records->at(1), (QStringList{"Mia", "2", "20", "83", "1", "kind 26", "2026-12-17"}));
    EXPECT_EQ(records->at(2), (QStringList{"Ben", "0", "0", "", "0", "kind 28", "2026-12-13"}));
    EXPECT_EQ(records->at(3), (QStringList{"'=HYPERLINK(\"x\")", "0", "0", "", "0", "", ""}));
}

}  // namespace
}  // namespace mathdrill::testing
