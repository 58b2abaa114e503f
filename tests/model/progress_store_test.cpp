// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store on real files: learners, recording, the progress-window queries, the CSV export and
// the mistakes that come back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/progress_csv.h"
#include "model/progress_queries.h"
#include "model/progress_schema.h"
#include "progress_store_fixture.h"

namespace mathdrill::testing {
namespace {

// ---- opening and learners ---------------------------------------------------------------------------

TEST_F(ProgressStoreTest, FirstOpenMakesOneLearnerAndReopeningKeepsIt) {
    {
        // The first open creates the file and one default learner. Its creation time comes from
        // the fixed clock in options(), not from the real time.
        auto store = open();
        ASSERT_TRUE(store->isAvailable()) << store->statusLine().toStdString();
        // An empty status line goes with an available store.
        EXPECT_TRUE(store->statusLine().isEmpty());
        const auto learners = store->learners();
        ASSERT_EQ(learners.size(), 1u);
        EXPECT_EQ(learners[0].name, QStringLiteral("Learner"));
        EXPECT_EQ(learners[0].created, QDateTime(QDate(2024, 3, 4), QTime(15, 45, 30)));
    }
    // Opening the same file again must find the existing learner and not add a second one.
    auto again = open();
    EXPECT_EQ(again->learners().size(), 1u);
}

// The unique_ptr from open() is a temporary, so the store is destroyed at the end of this
// statement, before the raw connection reads the file.
TEST_F(ProgressStoreTest, FileCarriesItsVersionItsMarkAndWriteAheadLog) {
    open();
    RawConnection raw(path());
    // user_version and application_id are stored in the file's header. The WAL journal mode also
    // persists in the file, so a fresh connection reports all three.
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA user_version")).toInt(), progressSchemaVersion());
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA application_id")).toInt(), kProgressApplicationId);
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// The tables made by opening must be exactly those named in progressTables(), with none missing
// and none extra. Both lists are in name order before comparing.
TEST_F(ProgressStoreTest, EveryTableIsAmongThoseLookedIntoBeforeUse) {
    open();
    RawConnection raw(path());
    std::vector<QString> made =
        raw.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    std::vector<QString> listed;
    for (const char* table : progressTables()) listed.push_back(QString::fromLatin1(table));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(made, listed);
}

// The default constructor finds its folder through the XDG data location. The test points
// XDG_DATA_HOME at the scratch folder so that no real user data is touched.
TEST_F(ProgressStoreTest, DefaultFileLivesInTheLearnersDataFolder) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dirPath().toUtf8());
    {
        ProgressStore store;
        EXPECT_TRUE(store.isAvailable()) << store.statusLine().toStdString();
        EXPECT_TRUE(store.filePath().startsWith(dirPath() + QLatin1Char('/')))
            << store.filePath().toStdString();
        EXPECT_TRUE(QFileInfo(store.filePath()).isFile());
    }
    // The variable is restored as it was. An unset variable (null) is unset again rather than set
    // to an empty value, because the two differ for path lookup.
    if (saved.isNull()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", saved);
    }
}

// Each name must come back identical after reopening. The list covers an empty name, quotes, SQL
// text, mixed scripts with a non-BMP character, 100000 characters, an embedded NUL and a line
// break.
TEST_F(ProgressStoreTest, LearnerNamesAreKeptExactlyWhateverTheyHold) {
    const std::vector<QString> names = {
        QString(),
        QStringLiteral("O'Brien"),
        QStringLiteral("'); DROP TABLE learners; --"),
        QStringLiteral("\"quoted\" and ; semicolon"),
        QStringLiteral("\u00c5sa \u5b66\u751f \u0639\u0644\u064a \U0001F600"),
        QString(100000, QLatin1Char('x')),
        QStringLiteral("nul") + QChar(u'\0') + QStringLiteral("inside"),
        QStringLiteral("  spaces  \n new line"),
    };
    auto store = open();
    std::vector<std::int64_t> ids;
    for (const QString& name : names) {
        const auto id = store->addLearner(name, QStringLiteral("#F5B700"));
        ASSERT_TRUE(id) << name.left(40).toStdString();
        ids.push_back(*id);
    }
    // The first store is destroyed before reopening, so the names below are read back from the
    // file and not from a live connection.
    store.reset();
    store = open();
    const auto learners = store->learners();
    // The default learner comes first, then the added ones in the order they were added. Their ids
    // must match those returned by addLearner.
    ASSERT_EQ(learners.size(), names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(learners[i + 1].id, ids[i]);
        EXPECT_EQ(learners[i + 1].name, names[i]) << i;
        EXPECT_EQ(learners[i + 1].colour, QStringLiteral("#F5B700"));
    }
    // Renaming takes the same names; the first learner goes through all of them.
    const std::int64_t first = learners[0].id;
    for (const QString& name : names) {
        ASSERT_TRUE(store->renameLearner(first, name));
        EXPECT_EQ(store->learners()[0].name, name);
    }
    // Renaming an id that does not exist reports failure rather than succeeding silently.
    EXPECT_FALSE(store->renameLearner(987654, QStringLiteral("nobody")));
}

// ---- recording ---------------------------------------------------------------------------------------

TEST_F(ProgressStoreTest, RecordKeepsTheExerciseAndEveryAnswer) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    // Mode 2 and kind 7. The third answer's elapsed time of -1 means no time was taken.
    ExerciseOutcome outcome =
        exerciseOn(kDay0,
                   {rightAnswer("23+41=", "64", 1500), wrongAnswer("7X8=", "54", "56", 4000),
                    AnsweredItem{"9-3=", "6", "6", true, -1}},
                   2, 7);
    outcome.limit = 1000;
    outcome.level = Level::Hard;
    outcome.durationMinutes = 20;
    outcome.startTime = "09:00:05";
    outcome.endTime = "09:12:35";
    EXPECT_EQ(store->record(learner, outcome), ProgressStore::RecordResult::Stored);

    // Mode 2 was recorded, and it is read back as Mode::Examination. Score 2 comes from
    // exerciseOn's +2/-2 per answer: 2 - 2 + 2. shareRight 2/3 comes from 3 answered with 1 wrong.
    const auto series = store->exerciseSeries(learner, Mode::Examination);
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series[0].date, kDay0);
    EXPECT_EQ(series[0].start, QTime(9, 0, 5));
    EXPECT_EQ(series[0].end, QTime(9, 12, 35));
    EXPECT_EQ(number(series[0].kind), 7);
    EXPECT_EQ(series[0].answered, 3);
    EXPECT_EQ(series[0].wrong, 1);
    EXPECT_EQ(series[0].score, 2);
    ASSERT_TRUE(series[0].shareRight);
    EXPECT_DOUBLE_EQ(*series[0].shareRight, 2.0 / 3.0);

    // A failed export becomes an empty array here, which parses to no rows, so the size check
    // below fails and no crash occurs.
    const auto rows = parseCsv(store->exportCsv(learner).value_or(QByteArray()));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);  // header and three answers
    const QStringList expectedHeader = {"learner",  "exercise", "date",  "start",     "end",
                                        "mode",     "kind",     "limit", "level",     "duration_minutes",
                                        "answered", "wrong",    "score", "position",  "question",
                                        "answer",   "expected", "right", "elapsed_ms"};
    EXPECT_EQ((*rows)[0], expectedHeader);
    // Row 2 is the second answer. Columns 2 to 13 repeat the exercise on every answer row: Hard is
    // written as 2, and position is 2. Then comes the answer itself, with right written as "0".
    const QStringList second = (*rows)[2];
    EXPECT_EQ(second.mid(2, 12), QStringList({"2024-03-04", "09:00:05", "09:12:35", "2", "7", "1000", "2",
                                              "20", "3", "1", "2", "2"}));
    EXPECT_EQ(second.mid(14), QStringList({"7X8=", "54", "56", "0", "4000"}));
    // An elapsed time of -1 is exported as an empty field, not as "-1".
    EXPECT_EQ((*rows)[3].last(), QString());  // an answer without a time
}

// An id with no learner is refused. Nothing is left waiting, and no learner's totals change.
TEST_F(ProgressStoreTest, RecordRefusesAnUnknownLearnerAndKeepsNothing) {
    auto store = open();
    EXPECT_EQ(store->record(4242, exerciseOn(kDay0, {rightAnswer("1+1=", "2")})),
              ProgressStore::RecordResult::NotKept);
    EXPECT_EQ(store->waitingCount(), 0);
    EXPECT_EQ(store->totals(4242, kDay0).exercises, 0);
    EXPECT_EQ(store->totals(firstLearner(*store), kDay0).exercises, 0);
}

// Two learners share one file. Every query below takes a learner id and must see only that
// learner's exercises, answers and mistakes.
TEST_F(ProgressStoreTest, EachLearnersRecordsStaySeparate) {
    auto store = open();
    const std::int64_t ada = firstLearner(*store);
    const std::int64_t ben = *store->addLearner(QStringLiteral("Ben"), QStringLiteral("#4A90D9"));
    store->record(ada, exerciseOn(kDay0, {wrongAnswer("6X7=", "41", "42"), rightAnswer("2+2=", "4")}));
    store->record(ben, exerciseOn(kDay0.addDays(1), {wrongAnswer("9X9=", "80", "81")}, 2, 5));
    store->record(ben, exerciseOn(kDay0.addDays(2), {rightAnswer("1+2=", "3")}));

    // The date passed to totals is the day treated as today. It does not cap the exercise count,
    // since Ben's exercises on days 1 and 2 both count.
    EXPECT_EQ(store->totals(ada, kDay0.addDays(5)).exercises, 1);
    EXPECT_EQ(store->totals(ben, kDay0.addDays(5)).exercises, 2);
    EXPECT_EQ(store->exerciseSeries(ada, Mode::Examination).size(), 0u);
    EXPECT_EQ(store->exerciseSeries(ben, Mode::Examination).size(), 1u);
    ASSERT_EQ(store->weakestKinds(ada).size(), 1u);
    EXPECT_EQ(store->weakestKinds(ada)[0].questions, 2);

    const auto adaDue = store->dueMistakes(ada, kDay0.addDays(10), 10);
    ASSERT_EQ(adaDue.size(), 1u);
    EXPECT_EQ(adaDue[0].question, "6X7=");
    const auto benDue = store->dueMistakes(ben, kDay0.addDays(10), 10);
    ASSERT_EQ(benDue.size(), 1u);
    EXPECT_EQ(benDue[0].question, "9X9=");

    const auto adaRows = parseCsv(store->exportCsv(ada).value_or(QByteArray()));
    ASSERT_TRUE(adaRows);
    // Ada's export is her header plus her two answers. Ben's rows are left out.
    EXPECT_EQ(adaRows->size(), 3u);
}

// Two stores open on the same file must both be available. The second must reuse the existing
// learner rather than create one.
TEST_F(ProgressStoreTest, TwoStoresOnOneFileBothWriteAndSeeEachOther) {
    auto first = open();
    auto second = open();
    ASSERT_TRUE(first->isAvailable());
    ASSERT_TRUE(second->isAvailable()) << second->statusLine().toStdString();
    const std::int64_t learner = firstLearner(*first);
    EXPECT_EQ(second->learners().size(), 1u);  // the second open did not add a learner of its own
    // Writes alternate between the two stores. Each store's totals then count all ten exercises,
    // including those written through the other connection.
    for (int i = 0; i < 10; ++i) {
        ProgressStore& store = i % 2 == 0 ? *first : *second;
        EXPECT_EQ(store.record(learner, exerciseOn(kDay0.addDays(i), {rightAnswer("1+1=", "2")})),
                  ProgressStore::RecordResult::Stored);
    }
    EXPECT_EQ(first->totals(learner, kDay0).exercises, 10);
    EXPECT_EQ(second->totals(learner, kDay0).exercises, 10);
    // Both stores are closed before the integrity check, so it reads the file as they left it.
    first.reset();
    second.reset();
    RawConnection raw(path());
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

// ---- queries -----------------------------------------------------------------------------------------

TEST_F(ProgressStoreTest, SeriesIsOneModeInTimeOrderWithinTheDates) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    // This helper sets answered and wrong directly with no answer items, which shows that the
    // series reads the exercise's own counts.
    auto at = [](QDate day, const char* start, int mode, int answered, int wrong) {
        ExerciseOutcome outcome = exerciseOn(day, {}, mode);
        outcome.startTime = start;
        outcome.answered = answered;
        outcome.wrong = wrong;
        return outcome;
    };
    // Recorded out of order on purpose.
    store->record(learner, at(kDay0.addDays(2), "08:00:00", 1, 10, 5));
    store->record(learner, at(kDay0, "17:30:00", 1, 4, 1));
    store->record(learner, at(kDay0, "09:15:00", 1, 0, 0));
    store->record(learner, at(kDay0.addDays(1), "12:00:00", 3, 10, 2));

    // The exercise of 09:15 had no answers: it is not charted.
    const auto all = store->exerciseSeries(learner, Mode::Foundation);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].start, QTime(17, 30));
    EXPECT_DOUBLE_EQ(all[0].shareRight.value_or(-1), 0.75);
    EXPECT_EQ(all[1].date, kDay0.addDays(2));
    EXPECT_DOUBLE_EQ(all[1].shareRight.value_or(-1), 0.5);

    // A from date drops day 0. A to date of day 0 keeps that day's exercise, so the upper bound
    // includes its day.
    EXPECT_EQ(store->exerciseSeries(learner, Mode::Foundation, kDay0.addDays(1)).size(), 1u);
    EXPECT_EQ(store->exerciseSeries(learner, Mode::Foundation, {}, kDay0).size(), 1u);
    EXPECT_EQ(store->exerciseSeries(learner, Mode::Difficulty).size(), 1u);
}

// Kinds are grouped across modes; kind 12 was recorded in mode 2. They are ordered by share right,
// rising, and at an equal share the slower kind comes first: kind 5 averages 8000 ms and kind 12
// averages 2000 ms.
TEST_F(ProgressStoreTest, WeakestKindsComeFirstWithTheirShareAndTime) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    // Kind 5: half right, slow. Kind 26: all right. Kind 12: half right but quicker. Puzzles: kind 0.
    store->record(
        learner,
        exerciseOn(kDay0, {wrongAnswer("2X3+4=", "9", "10", 9000), rightAnswer("2X4+1=", "9", 7000)}, 1, 5));
    store->record(learner,
                  exerciseOn(kDay0, {rightAnswer("1+1=", "2", 500), rightAnswer("2+2=", "4", 700)}, 1, 26));
    store->record(
        learner,
        exerciseOn(kDay0, {wrongAnswer("(1+2)X3=", "8", "9", 2000), rightAnswer("(2+2)X2=", "8", 2000)}, 2,
                   12));
    store->record(learner, exerciseOn(kDay0.addDays(1),
                                      {AnsweredItem{"3 5 (?) 9 (?)", "7 12", "7 11", false, -1}}, 3, 0));

    const auto kinds = store->weakestKinds(learner);
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_EQ(number(kinds[0].kind), 0);
    EXPECT_EQ(kinds[0].questions, 1);
    // The puzzle's only answer has no time, so the kind has no average rather than an average of
    // zero.
    EXPECT_FALSE(kinds[0].averageMs);
    EXPECT_EQ(number(kinds[1].kind), 5);
    EXPECT_DOUBLE_EQ(kinds[1].shareRight, 0.5);
    EXPECT_DOUBLE_EQ(kinds[1].averageMs.value_or(0), 8000);
    EXPECT_EQ(number(kinds[2].kind), 12);
    EXPECT_EQ(number(kinds[3].kind), 26);
    EXPECT_DOUBLE_EQ(kinds[3].shareRight, 1.0);
    EXPECT_DOUBLE_EQ(kinds[3].averageMs.value_or(0), 600);

    // With a from date, only answers from that day on count, which leaves the day-1 puzzle.
    const auto sinceSecondDay = store->weakestKinds(learner, kDay0.addDays(1));
    ASSERT_EQ(sinceSecondDay.size(), 1u);
    EXPECT_EQ(number(sinceSecondDay[0].kind), 0);
}

// Worked grouping: 3+4 and 9-2 are UpTo10, 2 of 2 right, averaging (1000+3000)/2 = 2000. 12+15 and
// 3X(12+17) are UpTo20, 1 of 2 right, averaging 5000. 1234+1 is Above1000 with no time. The puzzle
// row has range None and is left out. The order is by share right, rising.
TEST_F(ProgressStoreTest, WeakestRangesGroupByTheLargestOperandAndLeavePuzzlesOut) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    store->record(learner, exerciseOn(kDay0, {
                                                 rightAnswer("3+4=", "7", 1000),
                                                 rightAnswer("9-2=", "7", 3000),
                                                 wrongAnswer("12+15=", "26", "27", 5000),
                                                 rightAnswer("3X(12+17)=", "87", 5000),
                                                 wrongAnswer("1234+1=", "1236", "1235", -1),
                                                 AnsweredItem{"3 5 (?) 9 (?)", "7 11", "7 11", true, -1},
                                             }));
    const auto ranges = store->weakestRanges(learner);
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].range, OperandRange::Above1000);
    EXPECT_EQ(ranges[0].questions, 1);
    EXPECT_FALSE(ranges[0].averageMs);
    EXPECT_EQ(ranges[1].range, OperandRange::UpTo20);
    EXPECT_EQ(ranges[1].questions, 2);
    EXPECT_EQ(ranges[1].right, 1);
    EXPECT_DOUBLE_EQ(ranges[1].averageMs.value_or(0), 5000);
    EXPECT_EQ(ranges[2].range, OperandRange::UpTo10);
    EXPECT_DOUBLE_EQ(ranges[2].shareRight, 1.0);
    EXPECT_DOUBLE_EQ(ranges[2].averageMs.value_or(0), 2000);
}

// Time is taken from the start and end when both are present. An end earlier than the start is
// read as past midnight: 23:55 to 00:05 is 600 s. With no times, durationMinutes × 60 is used.
// Questions add up each exercise's answered count (1 + 40 + 7), not its items.
TEST_F(ProgressStoreTest, TotalsCountDaysExercisesQuestionsAndTime) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    ExerciseOutcome early = exerciseOn(kDay0, {rightAnswer("1+1=", "2")});
    early.startTime = "10:00:00";
    early.endTime = "10:04:30";  // stopped early: 270 s
    ExerciseOutcome overMidnight = exerciseOn(kDay0.addDays(1), {});
    overMidnight.answered = 40;
    overMidnight.startTime = "23:55:00";
    overMidnight.endTime = "00:05:00";  // 600 s
    ExerciseOutcome noTimes = exerciseOn(kDay0.addDays(1), {});
    noTimes.answered = 7;
    noTimes.startTime.clear();
    noTimes.endTime.clear();
    noTimes.durationMinutes = 20;  // 1200 s
    store->record(learner, early);
    store->record(learner, overMidnight);
    store->record(learner, noTimes);

    const ProgressTotals totals = store->totals(learner, kDay0.addDays(1));
    EXPECT_EQ(totals.exercises, 3);
    // Three exercises fall on two distinct dates, so two days practised.
    EXPECT_EQ(totals.daysPractised, 2);
    EXPECT_EQ(totals.questions, 48);
    EXPECT_EQ(totals.secondsSpent, 270 + 600 + 1200);
}

struct StreakCase {
    const char* name;
    // Days with practice, as offsets from kDay0.
    std::vector<int> practised;  // days after day 0
    int today;
    int streak;
};
void PrintTo(const StreakCase& c, std::ostream* os) {
    *os << c.name;
}

class StreakTest : public ProgressStoreTest, public ::testing::WithParamInterface<StreakCase> {};

// Two exercises are recorded on each listed day, so a day counts once however many exercises it
// holds.
TEST_P(StreakTest, CountsConsecutiveDaysUpToToday) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    for (int day : GetParam().practised) {
        store->record(learner, exerciseOn(kDay0.addDays(day), {rightAnswer("1+1=", "2")}));
        store->record(learner, exerciseOn(kDay0.addDays(day), {rightAnswer("1+2=", "3")}));
    }
    EXPECT_EQ(store->totals(learner, kDay0.addDays(GetParam().today)).currentStreakDays, GetParam().streak);
}

// A streak may end today or yesterday. With no practice yet today, {2,3,4} still gives 3, but
// {1,2,3} gives 0 when today is 5. Days after today are ignored, so {4,5,6,7} gives 2. A gap ends
// the count, so {0,1,3,4,5} gives 3.
INSTANTIATE_TEST_SUITE_P(Days, StreakTest,
                         ::testing::Values(StreakCase{"Nothing", {}, 5, 0},
                                           StreakCase{"OnlyToday", {5}, 5, 1},
                                           StreakCase{"ThreeDaysToToday", {3, 4, 5}, 5, 3},
                                           StreakCase{"NotYetTodayStillCountsToYesterday", {2, 3, 4}, 5, 3},
                                           StreakCase{"BrokenTwoDaysAgo", {1, 2, 3}, 5, 0},
                                           StreakCase{"GapInside", {0, 1, 3, 4, 5}, 5, 3},
                                           StreakCase{"DaysAfterTodayIgnored", {4, 5, 6, 7}, 5, 2},
                                           StreakCase{"AcrossAMonthEnd", {26, 27, 28}, 28, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The header, two answer rows and one row for the exercise with no answers make four rows. Every
// row has the same 19 columns, and each row repeats the learner name, even with its quote, comma
// and line break.
TEST_F(ProgressStoreTest, CsvExportQuotesAwkwardTextAndReadsBackWhole) {
    auto store = open();
    const QString name = QStringLiteral("Zo\u00eb \"ZZ\", the 2nd\nof her name");
    const std::int64_t learner = *store->addLearner(name, QString());
    store->record(
        learner, exerciseOn(kDay0, {wrongAnswer("12+3=", "1,5", "15"), wrongAnswer("4X4=", "\"16\"", "16")}));
    store->record(learner, exerciseOn(kDay0.addDays(1), {}));  // an exercise with no answers still shows
    const QByteArray csv = store->exportCsv(learner).value_or(QByteArray());
    // The export ends with CRLF, so its last record is terminated like the others.
    EXPECT_TRUE(csv.endsWith("\r\n"));
    const auto rows = parseCsv(csv);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);
    for (std::size_t i = 1; i < rows->size(); ++i) {
        ASSERT_EQ((*rows)[i].size(), 19) << i;
        EXPECT_EQ((*rows)[i][0], name);
    }
    // Column 15 is the typed answer. A comma or quotes in it survive the round trip.
    EXPECT_EQ((*rows)[1][15], QStringLiteral("1,5"));
    EXPECT_EQ((*rows)[2][15], QStringLiteral("\"16\""));
    EXPECT_EQ((*rows)[3][2], QStringLiteral("2024-03-05"));
    EXPECT_EQ((*rows)[3][13], QString());  // no position: no answers
}

// The learner name and typed answers go through the spreadsheet guard: a leading "=" or "@" gets
// an apostrophe. "-3" reads as a number and is kept as it is, in both the answer and the expected
// column.
TEST_F(ProgressStoreTest, CsvExportShowsTypedFormulasAsText) {
    auto store = open();
    const std::int64_t learner = *store->addLearner(QStringLiteral("=cmd|'/c calc'!A1"), QString());
    store->record(learner,
                  exerciseOn(kDay0, {wrongAnswer("5-8=", "@SUM(A1)", "-3"), rightAnswer("5-8=", "-3")}));
    const auto rows = parseCsv(store->exportCsv(learner).value_or(QByteArray()));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[1][0], QStringLiteral("'=cmd|'/c calc'!A1"));
    EXPECT_EQ((*rows)[1][15], QStringLiteral("'@SUM(A1)"));
    EXPECT_EQ((*rows)[1][16], QStringLiteral("-3"));
    EXPECT_EQ((*rows)[2][15], QStringLiteral("-3"));
}

// ---- mistakes that come back -------------------------------------------------------------------------

TEST_F(ProgressStoreTest, MissedQuestionComesBackUntilRightOnTwoDays) {
    // This runs the schedule from the rules test through the store. The right answer in the same
    // exercise as the miss does not count. Each later right answer falls on a new day and moves
    // the question along.
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    auto dueOn = [&](int day) {
        std::vector<std::string> questions;
        for (const DueMistake& m : store->dueMistakes(learner, kDay0.addDays(day), 10))
            questions.push_back(m.question);
        return questions;
    };
    using Questions = std::vector<std::string>;
    store->record(learner, exerciseOn(kDay0, {wrongAnswer("7X8=", "54", "56"), rightAnswer("7X8=", "56")}));
    EXPECT_EQ(dueOn(0), Questions{});  // not again on the same day
    EXPECT_EQ(dueOn(1), Questions{"7X8="});
    // A due mistake carries the expected answer, its due day and the miss count, for showing it
    // again.
    const auto due = store->dueMistakes(learner, kDay0.addDays(1), 10);
    EXPECT_EQ(due[0].expected, "56");
    EXPECT_EQ(due[0].due, kDay0.addDays(1));
    EXPECT_EQ(due[0].misses, 1);

    store->record(learner, exerciseOn(kDay0.addDays(1), {rightAnswer("7X8=", "56")}));
    EXPECT_EQ(dueOn(3), Questions{});
    EXPECT_EQ(dueOn(4), Questions{"7X8="});
    store->record(learner, exerciseOn(kDay0.addDays(4), {rightAnswer("7X8=", "56")}));
    EXPECT_EQ(dueOn(30), Questions{});  // learned

    // A new miss long after retiring brings the question back the next day.
    store->record(learner, exerciseOn(kDay0.addDays(40), {wrongAnswer("7X8=", "58", "56")}));
    EXPECT_EQ(dueOn(41), Questions{"7X8="});  // forgotten: back again
}

// Due order is by due day, earliest first. 8-5= was missed on day 2 and again on day 4, so it is
// due on day 5. It is listed before 5+5=, also due on day 5.
TEST_F(ProgressStoreTest, DueMistakesMostOverdueFirstAndNoMoreThanAsked) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    store->record(learner, exerciseOn(kDay0, {wrongAnswer("1+9=", "11", "10")}));
    store->record(learner, exerciseOn(kDay0.addDays(2),
                                      {wrongAnswer("3X3=", "6", "9"), wrongAnswer("8-5=", "2", "3")}));
    store->record(learner, exerciseOn(kDay0.addDays(4),
                                      {wrongAnswer("5+5=", "11", "10"), wrongAnswer("8-5=", "4", "3")}));
    // Due: 1+9= on day 1, 3X3= on day 3, 8-5= (missed again) on day 5, 5+5= on day 5.
    std::vector<std::string> order;
    for (const DueMistake& m : store->dueMistakes(learner, kDay0.addDays(6), 10)) order.push_back(m.question);
    EXPECT_EQ(order, (std::vector<std::string>{"1+9=", "3X3=", "8-5=", "5+5="}));
    // The limit caps the list, and a limit of 0 gives nothing. On day 3 only the two mistakes due
    // by then are returned.
    EXPECT_EQ(store->dueMistakes(learner, kDay0.addDays(6), 2).size(), 2u);
    EXPECT_TRUE(store->dueMistakes(learner, kDay0.addDays(6), 0).empty());
    EXPECT_EQ(store->dueMistakes(learner, kDay0.addDays(3), 10).size(), 2u);
}

// A puzzle row has no operand range, so even a wrong answer is never scheduled to come back.
TEST_F(ProgressStoreTest, PuzzleRowsAreNotScheduled) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    store->record(learner,
                  exerciseOn(kDay0, {AnsweredItem{"3 5 (?) 9 (?)", "7 12", "7 11", false, -1}}, 3, 0));
    EXPECT_TRUE(store->dueMistakes(learner, kDay0.addDays(5), 10).empty());
}

// ---- indexes -----------------------------------------------------------------------------------------

// No read of one learner's records goes through a whole table or sorts all its rows: each finds them
// through an index, in the order it needs (only ties may be sorted).
TEST_F(ProgressStoreTest, ReadsOfOneLearnerUseAnIndexInTheirOrder) {
    // Each statement in kLearnerReads is planned with every parameter bound to 1. Column 3 of
    // EXPLAIN QUERY PLAN is the step's text. Any step beginning "SCAN" fails the test, including a
    // scan through an index. So does a temporary B-tree for a whole ORDER BY or GROUP BY. Only
    // "FOR RIGHT PART OF ORDER BY" passes, which sorts ties.
    open();
    RawConnection raw(path());
    for (const char* sql : progress_sql::kLearnerReads) {
        const auto plan = raw.planOf(QString::fromLatin1(sql));
        ASSERT_FALSE(plan.empty()) << sql;
        for (const QString& step : plan) {
            const bool wholeTable = step.startsWith(QStringLiteral("SCAN"));
            const bool wholeSort = step == QStringLiteral("USE TEMP B-TREE FOR ORDER BY") ||
                                   step == QStringLiteral("USE TEMP B-TREE FOR GROUP BY");
            EXPECT_FALSE(wholeTable || wholeSort) << sql << "\n  " << step.toStdString();
        }
    }
}

}  // namespace
}  // namespace mathdrill::testing
