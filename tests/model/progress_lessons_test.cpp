// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons of Learn my facts in the progress store: a lesson kept as an exercise of its own mode with
// every answer, its first answers counted for the facts' statistics and the mistake schedule (the answers
// typed again after feedback kept, but not counted), out of the weak spots; what lessons remember kept
// with it, read back from a file opened again, and waiting with it while the file is busy; the committed
// files of versions 1 and 2 brought up to date with nothing lost.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>

#include "engine/fact_lesson.h"
#include "model/lesson_outcome.h"
#include "model/progress_schema.h"
#include "model/stored_lesson_memory.h"
#include "progress_store_fixture.h"

namespace mathdrill::testing {
namespace {

using RecordResult = ProgressStore::RecordResult;
using Op = DrillOperation;

int dayOf(QDate day) {
    return static_cast<int>(day.toJulianDay());
}

AnsweredItem retyped(AnsweredItem item) {
    item.retyped = true;
    return item;
}

// A short lesson on kDay0: 7X8 missed, typed wrong once more and then right after the feedback, 2+2 known
// at first sight, 7X8 right on its return.
ExerciseOutcome shortLesson(QDate day = kDay0) {
    ExerciseOutcome lesson =
        exerciseOn(day,
                   {wrongAnswer("7X8=", "54", "56", 4000), retyped(wrongAnswer("7X8=", "58", "56", 6000)),
                    retyped(rightAnswer("7X8=", "56", 2000)), rightAnswer("2+2=", "4", 1500),
                    rightAnswer("7X8=", "56", 2500)},
                   number(Mode::Lesson), number(QuestionKind::None));
    lesson.limit = 0;
    lesson.answered = 3;
    lesson.wrong = 1;
    lesson.score = 2;
    lesson.lesson = LessonKept{
        {{{Op::Multiplication, 7, 8}, false, 0, dayOf(day)}, {{Op::Addition, 2, 2}, true, 0, dayOf(day) + 1}},
        0,
        1};
    return lesson;
}

bool sameMemory(LessonMemoryRecords a, LessonMemoryRecords b) {
    const auto byFact = [](const LessonFactRecord& x, const LessonFactRecord& y) {
        return factKey(x.fact) < factKey(y.fact);
    };
    std::sort(a.facts.begin(), a.facts.end(), byFact);
    std::sort(b.facts.begin(), b.facts.end(), byFact);
    return a.facts == b.facts && a.learnedPerLesson == b.learnedPerLesson;
}

const FactRecord* findFact(const std::vector<FactRecord>& records, BasicFact fact) {
    for (const FactRecord& r : records)
        if (r.fact == fact) return &r;
    return nullptr;
}

TEST_F(ProgressStoreTest, ALessonKeepsEveryAnswerAndItsFirstAnswersCountForFactsAndMistakes) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    ASSERT_EQ(store->record(learner, shortLesson()), RecordResult::Stored);

    {
        RawConnection raw(path());
        EXPECT_EQ(raw.column(QStringLiteral("SELECT retyped FROM items ORDER BY position")),
                  (std::vector<QString>{"0", "1", "1", "0", "0"}));
        EXPECT_EQ(raw.column(QStringLiteral("SELECT mode FROM exercises")), std::vector<QString>{"5"});
        EXPECT_EQ(raw.column(QStringLiteral("SELECT facts_learned || ' ' || facts_reviewed FROM lessons")),
                  std::vector<QString>{"0 1"});
    }

    // Facts: 7X8 asked twice (the miss and the return); the answers typed again are not attempts.
    const std::vector<FactRecord> facts = store->factRecords(learner);
    const FactRecord* sevenEights = findFact(facts, {Op::Multiplication, 7, 8});
    ASSERT_NE(sevenEights, nullptr);
    EXPECT_EQ(sevenEights->stats.attempts, 2);
    EXPECT_EQ(sevenEights->stats.right, 1);
    ASSERT_EQ(sevenEights->stats.recentCount, 2);
    EXPECT_EQ(sevenEights->stats.recent[0].responseMs, 4000);
    EXPECT_EQ(sevenEights->stats.recent[1].responseMs, 2500);
    ASSERT_NE(findFact(facts, {Op::Addition, 2, 2}), nullptr);
    EXPECT_EQ(findFact(facts, {Op::Addition, 2, 2})->stats.attempts, 1);

    // The miss joins the mistake schedule, due the next day like any other.
    EXPECT_TRUE(store->dueMistakes(learner, kDay0, 10).empty());
    const auto due = store->dueMistakes(learner, kDay0.addDays(1), 10);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].question, "7X8=");
    EXPECT_EQ(due[0].expected, "56");
    EXPECT_EQ(due[0].misses, 1);

    // In the totals and a series of its own; the modes' series and the weak spots are as before.
    const ProgressTotals totals = store->totals(learner, kDay0);
    EXPECT_EQ(totals.exercises, 1);
    EXPECT_EQ(totals.questions, 3);
    EXPECT_EQ(totals.currentStreakDays, 1);
    const auto lessons = store->exerciseSeries(learner, Mode::Lesson);
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_EQ(lessons[0].answered, 3);
    EXPECT_EQ(lessons[0].wrong, 1);
    EXPECT_TRUE(store->exerciseSeries(learner, Mode::Foundation).empty());
    EXPECT_TRUE(store->weakestKinds(learner).empty());
    EXPECT_TRUE(store->weakestRanges(learner).empty());

    // What lessons remember, also from the file opened again.
    const LessonMemoryRecords expected{shortLesson().lesson->facts, {0}};
    EXPECT_TRUE(sameMemory(store->lessonMemory(learner), expected));
    store.reset();
    EXPECT_TRUE(sameMemory(open()->lessonMemory(learner), expected));
}

TEST_F(ProgressStoreTest, ALessonPlayedOnTheStoredMemoryGoesOnFromItInTheFileOpenedAgain) {
    std::int64_t learner = 0;
    std::vector<LessonFactRecord> remembered;
    std::vector<int> learned;
    std::size_t items = 0;
    {
        auto store = open();
        learner = firstLearner(*store);
        StoredLessonMemory memory(store->lessonMemory(learner));
        std::int64_t now = 0;
        FactLesson lesson(LessonPlan{}, memory, dayOf(kDay0), [&now] { return now; });
        // Right at first sight but for the third fact, typed again wrong and then right.
        for (int asked = 0; asked < 12 && !lesson.finished(); ++asked) {
            const int right = factAnswer(*lesson.current());
            now += 1500;
            if (asked == 2) {
                ASSERT_FALSE(lesson.answer(right + 1));
                EXPECT_FALSE(lesson.retype(right + 2));
                ASSERT_TRUE(lesson.retype(right));
            } else {
                lesson.answer(right);
            }
        }
        lesson.endNow();
        const ExerciseOutcome outcome =
            lessonOutcome(lesson, {"2024-03-04", "10:00:00", "10:01:00", 10}, memory.changed());
        items = outcome.items.size();
        EXPECT_EQ(items, lesson.asks().size() + 2);
        EXPECT_EQ(outcome.answered, static_cast<int>(lesson.asks().size()));
        EXPECT_EQ(outcome.wrong, 1);
        ASSERT_EQ(store->record(learner, outcome), RecordResult::Stored);
        remembered = memory.records();
        learned = memory.learnedPerLesson();
        EXPECT_EQ(learned, std::vector<int>{lesson.summary().factsLearned});
    }
    auto store = open();
    EXPECT_TRUE(sameMemory(store->lessonMemory(learner), {remembered, learned}));
    RawConnection raw(path());
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM items")).toULongLong(), items);
    // The next day's lesson begins with the review of a fact this one taught, as it would had the program
    // never closed (a lesson without memory would ask its first fact at first sight).
    StoredLessonMemory again(store->lessonMemory(learner));
    std::int64_t now = 0;
    FactLesson next(LessonPlan{}, again, dayOf(kDay0) + 1, [&now] { return now; });
    ASSERT_TRUE(next.current());
    next.answer(factAnswer(*next.current()));
    EXPECT_EQ(next.asks().front().reason, AskReason::Review);
    EXPECT_TRUE(next.asks().front().knownWhenAsked);
}

TEST_F(ProgressStoreTest, ALessonWaitingForABusyFileIsRememberedAndKeptWholeForTheNextStart) {
    const LessonMemoryRecords expected{shortLesson().lesson->facts, {0}};
    {
        auto store = open();
        const std::int64_t learner = firstLearner(*store);
        RawConnection other(path());
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        EXPECT_EQ(store->record(learner, shortLesson()), RecordResult::Queued);
        // The next lesson starts from what this one taught, though it is not in the file yet.
        EXPECT_TRUE(sameMemory(store->lessonMemory(learner), expected));
        EXPECT_EQ(store->close(), 1);  // still busy: into the side file
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    ASSERT_TRUE(QFileInfo::exists(path() + QStringLiteral(".waiting")));
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    EXPECT_TRUE(sameMemory(store->lessonMemory(learner), expected));
    EXPECT_EQ(store->factRecords(learner).size(), 2u);
    RawConnection raw(path());
    EXPECT_EQ(raw.column(QStringLiteral("SELECT retyped FROM items ORDER BY position")),
              (std::vector<QString>{"0", "1", "1", "0", "0"}));
    EXPECT_EQ(raw.column(QStringLiteral("SELECT mode FROM exercises")), std::vector<QString>{"5"});
}

TEST_F(ProgressStoreTest, EachLearnerRemembersTheirOwnLessonsAndTheLastFive) {
    auto store = open();
    const std::int64_t first = firstLearner(*store);
    const std::int64_t second = *store->addLearner(QStringLiteral("Sam"), QString());
    for (int n = 1; n <= 7; ++n) {
        ExerciseOutcome lesson = shortLesson(kDay0.addDays(n));
        lesson.lesson->factsLearned = n;
        ASSERT_EQ(store->record(first, lesson), RecordResult::Stored);
    }
    EXPECT_EQ(store->lessonMemory(first).learnedPerLesson, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_TRUE(store->lessonMemory(second).facts.empty());
    EXPECT_TRUE(store->lessonMemory(second).learnedPerLesson.empty());
}

// Every row of a table as text, in order, from the columns named (apart by semicolons).
std::vector<QString> rowsOf(RawConnection& raw, const QString& table, const QString& columns) {
    std::vector<QString> rows =
        raw.column(QStringLiteral("SELECT %1 FROM %2")
                       .arg(columns.split(QLatin1Char(';')).join(QStringLiteral(" || '|' || ")), table));
    std::sort(rows.begin(), rows.end());
    return rows;
}

struct CommittedFile {
    const char* name;
    int version;
};

class CommittedFileUpgrade : public ProgressStoreTest, public ::testing::WithParamInterface<CommittedFile> {};

// The committed files were made by the programs of versions 1 and 2 (version 2's: version 1's file brought
// up to date, a fluency check and one more exercise). Brought up to version 3, every row they held is there
// as it was, no answer is marked typed again, no lesson is remembered, and a lesson is then kept.
TEST_P(CommittedFileUpgrade, KeepsEverythingAndTakesLessons) {
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(MATHDRILL_TEST_DATA_DIR "/") + QLatin1String(GetParam().name), path()));
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    const std::vector<std::pair<QString, QString>> tables = {
        {"learners", "id;name;colour;created"},
        {"exercises",
         "id;learner;mode;kind;number_limit;level;duration_minutes;date;start_time;end_time;"
         "seconds_spent;answered;wrong;score"},
        {"items", "exercise;position;question;answer;expected;is_right;ifnull(elapsed_ms,'-')"},
        {"answer_groups",
         "learner;date;exercise;kind;operand_range;questions;right_answers;timed_answers;time_ms"},
        {"mistakes",
         "learner;question;expected;misses;right_days;last_day;ifnull(due,'-');ifnull(retired_on,'-')"},
        {"fact_stats",
         "learner;operation;fact;attempts;right_answers;ifnull(first_day_right,'-');right_on_two_days;"
         "last_day;recent_count;ifnull(day_3,'-');ifnull(ms_3,'-')"},
        {"fluency_checks", "id;learner;taken;operation;seconds;answered;right_answers;digits_correct"},
    };
    std::vector<std::vector<QString>> before;
    {
        RawConnection raw(path());
        ASSERT_EQ(raw.scalar(QStringLiteral("PRAGMA user_version")).toInt(), GetParam().version);
        for (const auto& [table, columns] : tables) {
            const bool there =
                GetParam().version >= 2 || (table != "fact_stats" && table != "fluency_checks");
            before.push_back(there ? rowsOf(raw, table, columns) : std::vector<QString>{});
        }
    }
    ASSERT_FALSE(before[2].empty());

    auto store = open();
    ASSERT_TRUE(store->isAvailable()) << store->statusLine().toStdString();
    const std::int64_t learner = firstLearner(*store);
    EXPECT_TRUE(store->lessonMemory(learner).facts.empty());
    EXPECT_TRUE(store->lessonMemory(learner).learnedPerLesson.empty());
    {
        RawConnection raw(path());
        EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA user_version")).toInt(), progressSchemaVersion());
        for (std::size_t t = 0; t < tables.size(); ++t) {
            // Version 1's fact rows are worked out afresh, which another test checks row by row.
            if (before[t].empty()) continue;
            EXPECT_EQ(rowsOf(raw, tables[t].first, tables[t].second), before[t])
                << tables[t].first.toStdString();
        }
        EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM items WHERE retyped <> 0")).toInt(), 0);
    }
    const auto factsBefore = store->factRecords(learner);
    ASSERT_EQ(store->record(learner, shortLesson(QDate(2024, 3, 9))), RecordResult::Stored);
    EXPECT_EQ(store->lessonMemory(learner).facts.size(), 2u);
    EXPECT_EQ(store->exerciseSeries(learner, Mode::Lesson).size(), 1u);
    EXPECT_GE(store->factRecords(learner).size(), factsBefore.size());
}

INSTANTIATE_TEST_SUITE_P(Versions, CommittedFileUpgrade,
                         ::testing::Values(CommittedFile{"progress-version1.sqlite", 1},
                                           CommittedFile{"progress-version2.sqlite", 2}),
                         [](const auto& info) { return "Version" + std::to_string(info.param.version); });

}  // namespace
}  // namespace mathdrill::testing
