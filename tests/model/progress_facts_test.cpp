// SPDX-License-Identifier: GPL-3.0-or-later
// The store's basic facts and fluency checks: a file of version 1 brought up to version 2 (its fact
// statistics derived from its answers), the statistics kept up to date by every recorded exercise, the
// fluency checks kept, and an upgrade that fails leaving the file as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "model/progress_schema.h"
#include "progress_store_fixture.h"

namespace mathdrill::testing {
namespace {

using RecordResult = ProgressStore::RecordResult;
using Op = DrillOperation;

QString committedVersion1File() {
    return QStringLiteral(MATHDRILL_TEST_DATA_DIR "/progress-version1.sqlite");
}

int day(int y, int m, int d) {
    return static_cast<int>(QDate(y, m, d).toJulianDay());
}

std::string describe(const FactRecord& r) {
    std::string text = factQuestionText(r.fact) + " attempts " + std::to_string(r.stats.attempts) + " right " +
                       std::to_string(r.stats.right) + " first " +
                       (r.stats.firstDayRight ? std::to_string(*r.stats.firstDayRight) : "-") + " two " +
                       std::to_string(r.stats.rightOnTwoDays) + " last " +
                       (r.stats.lastDay ? std::to_string(*r.stats.lastDay) : "-") + " recent";
    for (int i = 0; i < r.stats.recentCount; ++i) {
        const FactAttempt& a = r.stats.recent[i];
        text += " [" + std::to_string(a.day) + (a.right ? " R " : " W ") + std::to_string(a.responseMs) + "ms " +
                std::to_string(a.digitsTyped) + "d]";
    }
    return text;
}

std::vector<std::string> described(const std::vector<FactRecord>& records) {
    std::vector<std::string> lines;
    for (const FactRecord& r : records) lines.push_back(describe(r));
    return lines;
}

FactRecord fact(Op op, int first, int second, int attempts, int right, std::optional<int> firstDayRight,
                bool twoDays, int lastDay, std::vector<FactAttempt> recent) {
    FactRecord r{BasicFact{op, first, second}, {}};
    r.stats.attempts = attempts;
    r.stats.right = right;
    r.stats.firstDayRight = firstDayRight;
    r.stats.rightOnTwoDays = twoDays;
    r.stats.lastDay = lastDay;
    r.stats.recentCount = static_cast<int>(recent.size());
    for (std::size_t i = 0; i < recent.size(); ++i) r.stats.recent[i] = recent[i];
    return r;
}

class ProgressFactsTest : public ProgressStoreTest {
protected:
    void copyVersion1File() {
        ASSERT_TRUE(QFile::copy(committedVersion1File(), path()));
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // Takes the file back to version 1 without its fact statistics (and the lessons' tables and column),
    // so that opening derives them again from the answers.
    void backToVersion1() {
        RawConnection raw(path());
        ASSERT_TRUE(raw.opened());
        ASSERT_TRUE(raw.exec(QStringLiteral("DROP TABLE lesson_facts")));
        ASSERT_TRUE(raw.exec(QStringLiteral("DROP TABLE lessons")));
        ASSERT_TRUE(raw.exec(QStringLiteral("ALTER TABLE items DROP COLUMN retyped")));
        ASSERT_TRUE(raw.exec(QStringLiteral("DROP TABLE fact_stats")));
        ASSERT_TRUE(raw.exec(QStringLiteral("DROP TABLE fluency_checks")));
        ASSERT_TRUE(raw.exec(QStringLiteral("PRAGMA user_version = 1")));
    }
};

// The committed file was made by the program of version 1: learner 1 ("Learner") practised from
// 2024-03-04 to 03-07 in drills, a paper (answers without times), the puzzles and a parent's plan;
// learner 2 ("Sam") missed 7X8 once. Questions beyond the basic facts (23+41, 2X(3+4), 100-1, 5/0, the
// puzzle row) count for no fact.
TEST_F(ProgressFactsTest, CommittedVersionOneFileGetsItsFactsFromItsAnswers) {
    copyVersion1File();
    struct Told {
        int done, total;
        QString what;
    };
    std::vector<Told> told;
    ProgressStoreOptions opts = options();
    opts.upgradeProgress = [&](int done, int total, const QString& what) { told.push_back({done, total, what}); };
    ProgressStore store(path(), opts);
    ASSERT_TRUE(store.isAvailable()) << store.statusLine().toStdString();
    EXPECT_TRUE(store.statusLine().isEmpty());

    const int d4 = day(2024, 3, 4), d5 = day(2024, 3, 5), d7 = day(2024, 3, 7);
    const std::vector<FactRecord> learnerOne = {
        fact(Op::Addition, 0, 0, 1, 1, d7, false, d7, {{d7, true, 500, 1}}),
        // the paper's right 3+4 (no time) is a second day right, but not among the last answers
        fact(Op::Addition, 3, 4, 3, 2, d4, true, d5, {{d4, true, 1500, 1}, {d5, false, 900, 1}}),
        fact(Op::Subtraction, 6, 7, 1, 0, std::nullopt, false, d4, {{d4, false, 4000, 1}}),
        // five answers: the paper's is counted, the three timed ones after the first are the last
        fact(Op::Multiplication, 7, 8, 5, 5, d4, true, d7,
             {{d5, true, 1800, 2}, {d5, true, 1600, 2}, {d7, true, 1400, 2}}),
        fact(Op::Multiplication, 12, 12, 1, 1, d7, false, d7, {{d7, true, 2000, 3}}),
        // the paper's miss (no time) among the last answers with 0 ms
        fact(Op::Division, 4, 3, 1, 0, std::nullopt, false, d5, {{d5, false, 0, 1}}),
        fact(Op::Division, 5, 0, 1, 1, d7, false, d7, {{d7, true, 700, 1}}),
        fact(Op::Division, 7, 8, 1, 1, d4, false, d4, {{d4, true, 2500, 1}}),
        fact(Op::Division, 12, 12, 1, 1, d7, false, d7, {{d7, true, 2200, 2}}),
    };
    const auto learners = store.learners();
    ASSERT_EQ(learners.size(), 2u);
    EXPECT_EQ(described(store.factRecords(learners[0].id)), described(learnerOne));
    EXPECT_EQ(described(store.factRecords(learners[1].id)),
              described({fact(Op::Multiplication, 7, 8, 1, 0, std::nullopt, false, d7, {{d7, false, 3000, 2}})}));

    // Nothing lost: every exercise and answer is still there, and the file is of the new version.
    {
        RawConnection raw(path());
        EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA user_version")).toInt(), progressSchemaVersion());
        EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM exercises")).toInt(), 6);
        EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM items")).toInt(), 21);
        EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM mistakes")).toInt() > 0, true);
    }
    EXPECT_EQ(store.totals(learners[0].id, QDate(2024, 3, 8)).exercises, 5);

    // Told from nothing to all the file's exercises, never backwards, with what is being done.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front().done, 0);
    EXPECT_EQ(told.back().done, 6);
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].total, 6);
        EXPECT_FALSE(told[i].what.isEmpty());
        if (i > 0) EXPECT_GE(told[i].done, told[i - 1].done);
    }

    // 7X8 is fluent for a learner of 3 s; the facts answered once are learning.
    const auto records = store.factRecords(learners[0].id);
    const auto stateOf = [&](BasicFact wanted) {
        for (const FactRecord& r : records)
            if (r.fact == wanted) return factState(r.stats, 3000, TypingSpeed::assumed());
        return FactState::NotSeen;
    };
    EXPECT_EQ(stateOf({Op::Multiplication, 7, 8}), FactState::Fluent);
    EXPECT_EQ(stateOf({Op::Addition, 3, 4}), FactState::Learning);
    EXPECT_EQ(stateOf({Op::Multiplication, 8, 7}), FactState::NotSeen);
}

TEST_F(ProgressFactsTest, AnOpenedFileOfTheCurrentVersionTellsNoProgress) {
    int calls = 0;
    ProgressStoreOptions opts = options();
    opts.upgradeProgress = [&](int, int, const QString&) { ++calls; };
    { ProgressStore fresh(path(), opts); }
    { ProgressStore again(path(), opts); }
    EXPECT_EQ(calls, 0);
}

struct RecordingCase {
    const char* name;
    std::vector<ExerciseOutcome> exercises;
    int factsSeen;
};
void PrintTo(const RecordingCase& c, std::ostream* os) {
    *os << c.name;
}

AnsweredItem untimed(AnsweredItem item) {
    item.elapsedMs = -1;
    return item;
}

std::vector<RecordingCase> recordingCases() {
    const auto foundation = [](QDate d, std::vector<AnsweredItem> items, QuestionKind kind) {
        return exerciseOn(d, std::move(items), number(Mode::Foundation), number(kind));
    };
    std::vector<AnsweredItem> sevens;
    for (int b = 0; b <= 12; ++b)
        sevens.push_back(rightAnswer("7X" + std::to_string(b) + "=", std::to_string(7 * b), 900 + 50 * b));
    std::vector<AnsweredItem> sevensWithAMiss = sevens;
    sevensWithAMiss[8] = wrongAnswer("7X8=", "54", "56", 2500);
    return {
        {"drills on two days",
         {foundation(kDay0, {rightAnswer("7X8=", "56", 1200), rightAnswer("8X7=", "56", 900),
                             wrongAnswer("56/8=", "6", "7", 3000), rightAnswer("13-6=", "7", 2000)},
                     QuestionKind::MultiplicationDivision),
          foundation(kDay0.addDays(1), {rightAnswer("7X8=", "56", 1100), rightAnswer("56/8=", "7", 1500),
                                        rightAnswer("7X8=", "56", 800)},
                     QuestionKind::MultiplicationDivision)},
         4},
        {"a parent's plan of the 7 times table, twice a day, one miss",
         {foundation(kDay0, sevens, QuestionKind::PracticePlan),
          foundation(kDay0, sevens, QuestionKind::PracticePlan),
          foundation(kDay0.addDays(2), sevensWithAMiss, QuestionKind::PracticePlan)},
         13},
        {"practising the mistakes, repeated questions in one exercise",
         {foundation(kDay0, {wrongAnswer("9+8=", "16", "17", 4000), wrongAnswer("9+8=", "18", "17", 3500),
                             rightAnswer("9+8=", "17", 2000), rightAnswer("9+8=", "17", 1000),
                             rightAnswer("17-8=", "9", 1700)},
                     QuestionKind::AdditionSubtraction)},
         2},
        {"a paper without times, then drills",
         {exerciseOn(kDay0,
                     {untimed(rightAnswer("6X6=", "36")), untimed(wrongAnswer("6X7=", "43", "42")),
                      untimed(rightAnswer("36/6=", "6")), untimed(rightAnswer("123+456=", "579"))},
                     number(Mode::Examination), number(QuestionKind::FourOperations)),
          foundation(kDay0.addDays(1), {rightAnswer("6X7=", "42", 1900), rightAnswer("6X6=", "36", 1000)},
                     QuestionKind::FourOperations),
          exerciseOn(kDay0.addDays(3), {untimed(rightAnswer("6X7=", "42")), untimed(rightAnswer("6X6=", "36"))},
                     number(Mode::Examination), number(QuestionKind::FourOperations))},
         3},
        {"the puzzles are no basic facts",
         {exerciseOn(kDay0, {untimed(rightAnswer("2 4 (?) 8 (?)", "6 10")),
                             untimed(wrongAnswer("1 2 (?) 4 (?)", "3 6", "3 5"))},
                     number(Mode::Difficulty), number(QuestionKind::None))},
         0},
    };
}

class RecordedFactsTest : public ProgressFactsTest, public ::testing::WithParamInterface<RecordingCase> {};

// What record() keeps exercise by exercise is what deriving the statistics from all the answers at once
// gives: the two ways to the table agree, answer for answer.
TEST_P(RecordedFactsTest, RecordingKeepsTheFactsAsARebuildFromTheAnswers) {
    const RecordingCase& c = GetParam();
    std::vector<std::string> recorded;
    {
        auto store = open();
        const std::int64_t learner = firstLearner(*store);
        for (const ExerciseOutcome& outcome : c.exercises)
            ASSERT_EQ(store->record(learner, outcome), RecordResult::Stored);
        recorded = described(store->factRecords(learner));
        store->close();
    }
    EXPECT_EQ(static_cast<int>(recorded.size()), c.factsSeen);
    backToVersion1();
    auto rebuilt = open();
    ASSERT_TRUE(rebuilt->isAvailable()) << rebuilt->statusLine().toStdString();
    EXPECT_EQ(described(rebuilt->factRecords(firstLearner(*rebuilt))), recorded);
}

INSTANTIATE_TEST_SUITE_P(Modes, RecordedFactsTest, ::testing::ValuesIn(recordingCases()));

TEST_F(ProgressFactsTest, ThePlanOfSevensOnTwoDaysMakesTheRowFluentAndAMissTakesOneBack) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    std::vector<ExerciseOutcome> all = recordingCases()[1].exercises;
    ASSERT_EQ(store->recordAll(learner, std::span<const ExerciseOutcome>(all.data(), 2)), RecordResult::Stored);
    // Both exercises on one day: right three times, but not yet on two days.
    for (const FactRecord& r : store->factRecords(learner))
        EXPECT_EQ(factState(r.stats, 3000, TypingSpeed::assumed()), FactState::Learning) << describe(r);
    ASSERT_EQ(store->record(learner, all[2]), RecordResult::Stored);
    for (const FactRecord& r : store->factRecords(learner)) {
        const FactState expected = r.fact.second == 8 ? FactState::Learning : FactState::Fluent;
        EXPECT_EQ(factState(r.stats, 3000, TypingSpeed::assumed()), expected) << describe(r);
    }
}

TEST_F(ProgressFactsTest, EachLearnerHasFactsOfTheirOwn) {
    auto store = open();
    const std::int64_t first = firstLearner(*store);
    const std::int64_t second = *store->addLearner(QStringLiteral("Sam"), QString());
    ASSERT_EQ(store->record(first, exerciseOn(kDay0, {rightAnswer("2+3=", "5")})), RecordResult::Stored);
    ASSERT_EQ(store->record(second, exerciseOn(kDay0, {wrongAnswer("2+3=", "4", "5")})), RecordResult::Stored);
    const auto mine = store->factRecords(first);
    const auto theirs = store->factRecords(second);
    ASSERT_EQ(mine.size(), 1u);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(mine[0].stats.right, 1);
    EXPECT_EQ(theirs[0].stats.right, 0);
    EXPECT_TRUE(store->factRecords(second + 100).empty());
}

TEST_F(ProgressFactsTest, FluencyChecksComeBackOldestFirstPerLearner) {
    const auto at = [](int d, int h) { return QDateTime(kDay0.addDays(d), QTime(h, 15, 5)); };
    const std::vector<FluencyCheckRecord> checks = {
        {at(3, 17), Op::Division, 120, 25, 22, 31},
        {at(0, 9), Op::Multiplication, 60, 18, 15, 27},
        {at(0, 16), Op::Addition, 60, 30, 29, 40},
    };
    std::int64_t learner = 0, other = 0;
    {
        auto store = open();
        learner = firstLearner(*store);
        other = *store->addLearner(QStringLiteral("Sam"), QString());
        for (const FluencyCheckRecord& check : checks) EXPECT_TRUE(store->recordFluencyCheck(learner, check));
        EXPECT_TRUE(store->recordFluencyCheck(other, checks[0]));
        EXPECT_FALSE(store->recordFluencyCheck(other + 100, checks[0]));
        store->close();
    }
    auto store = open();
    const auto kept = store->fluencyChecks(learner);
    ASSERT_EQ(kept.size(), 3u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const FluencyCheckRecord& want = checks[std::vector<std::size_t>{1, 2, 0}[i]];
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i].taken, want.taken);
        EXPECT_EQ(kept[i].operation, want.operation);
        EXPECT_EQ(kept[i].seconds, want.seconds);
        EXPECT_EQ(kept[i].answered, want.answered);
        EXPECT_EQ(kept[i].right, want.right);
        EXPECT_EQ(kept[i].digitsCorrect, want.digitsCorrect);
    }
    EXPECT_DOUBLE_EQ(kept[2].digitsCorrectPerMinute(), 15.5);
    EXPECT_EQ(store->fluencyChecks(other).size(), 1u);
}

// A version-1 file that the upgrade cannot finish: here an object of the new layout's name is in the
// way, found at the first statement of the step, after one, and after two; or in the step after it
// (the lessons), once the first step is done in the same transaction.
TEST_F(ProgressFactsTest, AFailedUpgradeLeavesTheFileByteForByteAndSaysWhy) {
    const char* const obstacles[] = {
        "CREATE TABLE fact_stats (x)",
        "CREATE TABLE fluency_checks (x)",
        "CREATE TABLE fluency_checks_by_learner (x)",
        "CREATE TABLE lessons (x)",
        "CREATE TABLE lesson_facts (x)",
    };
    for (const char* obstacle : obstacles) {
        SCOPED_TRACE(obstacle);
        QFile::remove(path());
        copyVersion1File();
        {
            RawConnection raw(path());
            ASSERT_TRUE(raw.exec(QString::fromLatin1(obstacle)));
        }
        const QByteArray before = fileBytes(path());
        ASSERT_FALSE(before.isEmpty());
        {
            ProgressStore store(path(), options());
            EXPECT_FALSE(store.isAvailable());
            EXPECT_EQ(store.statusLine(), QStringLiteral("Progress is not kept: the progress file could not be "
                                                         "brought up to date; it was left as it was."));
            EXPECT_EQ(store.record(1, exerciseOn(kDay0, {rightAnswer("1+1=", "2")})), RecordResult::NotKept);
            EXPECT_TRUE(store.factRecords(1).empty());
            EXPECT_FALSE(store.recordFluencyCheck(1, FluencyCheckRecord{}));
        }
        EXPECT_EQ(fileBytes(path()), before);
        EXPECT_EQ(QDir(dirPath()).entryList(QDir::Files), QStringList{QStringLiteral("progress.sqlite")});
    }
}

}  // namespace
}  // namespace mathdrill::testing
