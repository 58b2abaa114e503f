// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store never loses an exercise nor calls a loss stored: damage found in the middle of a run,
// another copy of the game moving the file aside, and exercises still waiting when the store closes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <functional>

#include "progress_store_fixture.h"

namespace mathdrill::testing {
namespace {

using RecordResult = ProgressStore::RecordResult;

ExerciseOutcome oneAnswer(int day, const std::string& question = "2+2=") {
    return exerciseOn(kDay0.addDays(day), {rightAnswer(question, "4")});
}

// Three learners, enough exercises for a file of many pages, and one exercise of the third learner
// waiting for a busy file.
class MidRunDamageTest : public ProgressStoreTest,
                         public ::testing::WithParamInterface<std::pair<const char*, int>> {
protected:
    void SetUp() override {
        ProgressStoreTest::SetUp();
        store_ = open();
        first_ = firstLearner(*store_);
        ada_ = *store_->addLearner(QStringLiteral("Ada"), QStringLiteral("#4A90D9"));
        bo_ = *store_->addLearner(QStringLiteral("Bo"), QStringLiteral("#3BA55C"));
        ASSERT_EQ(store_->recordAll(first_, sixtyDays(kDay0)), RecordResult::Stored);
        before_ = store_->learners();
        RawConnection other(path());
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_EQ(store_->record(bo_, oneAnswer(1)), RecordResult::Queued);
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }

    std::unique_ptr<ProgressStore> store_;
    std::int64_t first_ = 0, ada_ = 0, bo_ = 0;
    std::vector<Learner> before_;
};

enum Finder { ByRecording, ByTheProgressWindow, ByTheExport };

TEST_P(MidRunDamageTest, FreshFileTakesOverTheLearnersAndWhatWaits) {
    int replaced = 0;
    store_->setFileReplacedHandler([&replaced] { ++replaced; });
    damagePagesOf(path());
    switch (GetParam().second) {
        case ByRecording:
            EXPECT_EQ(store_->record(ada_, oneAnswer(2)), RecordResult::Stored);
            break;
        case ByTheProgressWindow:
            store_->totals(ada_, kDay0);
            store_->exerciseSeries(ada_, Mode::Foundation);
            EXPECT_EQ(store_->record(ada_, oneAnswer(2)), RecordResult::Stored);
            break;
        case ByTheExport:
            // Nothing read, nothing to write: not an empty export.
            EXPECT_FALSE(store_->exportCsv(ada_).has_value());
            EXPECT_EQ(store_->record(ada_, oneAnswer(2)), RecordResult::Stored);
            break;
    }
    ASSERT_FALSE(store_->setAsidePath().isEmpty());
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(store_->statusLine().contains(QFileInfo(store_->setAsidePath()).fileName()))
        << store_->statusLine().toStdString();
    const std::vector<Learner> after = store_->learners();
    ASSERT_EQ(after.size(), before_.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].id, before_[i].id);
        EXPECT_EQ(after[i].name, before_[i].name);
        EXPECT_EQ(after[i].colour, before_[i].colour);
    }
    EXPECT_EQ(store_->totals(ada_, kDay0).exercises, 1);
    EXPECT_EQ(store_->totals(bo_, kDay0).exercises, 1);  // the one that waited
    EXPECT_EQ(store_->waitingCount(), 0);
    // And every later one, of every learner.
    for (const std::int64_t learner : {first_, ada_, bo_})
        EXPECT_EQ(store_->record(learner, oneAnswer(3)), RecordResult::Stored) << learner;
    store_.reset();
    EXPECT_EQ(exercisesIn(path()), 5);
}

INSTANTIATE_TEST_SUITE_P(Finders, MidRunDamageTest,
                         ::testing::Values(std::pair{"ByRecording", ByRecording},
                                           std::pair{"ByTheProgressWindow", ByTheProgressWindow},
                                           std::pair{"ByTheExport", ByTheExport}),
                         [](const auto& info) { return std::string(info.param.first); });

// Another copy of the game found the file damaged: it moved the file, with its log, aside and started a
// fresh one at the same path, as the store does.
void moveAsideAsAnotherCopyWould(const QString& path, const QString& aside) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString from = path + QString::fromLatin1(suffix);
        if (QFileInfo::exists(from)) {
            ASSERT_TRUE(QFile::rename(from, aside + QString::fromLatin1(suffix)));
        }
    }
}

TEST_F(ProgressStoreTest, CopyWhoseFileWasMovedAsideWritesIntoTheFileNowAtThePath) {
    auto second = open();
    const std::int64_t learner = firstLearner(*second);
    ASSERT_EQ(second->record(learner, oneAnswer(0)), RecordResult::Stored);
    const QString aside = path() + QStringLiteral(".broken-other");
    moveAsideAsAnotherCopyWould(path(), aside);
    auto first = open();  // the other copy's fresh file
    ASSERT_EQ(first->record(learner, oneAnswer(1)), RecordResult::Stored);

    EXPECT_EQ(second->record(learner, oneAnswer(2)), RecordResult::Stored);
    EXPECT_EQ(first->totals(learner, kDay0).exercises, 2);
    // Closing the connection to the moved file must leave the fresh file's log alone.
    second.reset();
    EXPECT_EQ(first->record(learner, oneAnswer(3)), RecordResult::Stored);
    first.reset();
    EXPECT_EQ(exercisesIn(path()), 3);
    EXPECT_EQ(exercisesIn(aside), 1);
    RawConnection raw(path());
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

TEST_F(ProgressStoreTest, CopyWhoseFileWasMovedAsideStartsItAfreshWithItsLearners) {
    auto store = open();
    const std::int64_t ada = *store->addLearner(QStringLiteral("Ada"), QStringLiteral("#4A90D9"));
    moveAsideAsAnotherCopyWould(path(), path() + QStringLiteral(".broken-other"));
    EXPECT_EQ(store->record(ada, oneAnswer(0)), RecordResult::Stored);
    store.reset();
    RawConnection raw(path());
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT name FROM learners WHERE id = %1").arg(ada)).toString(),
              QStringLiteral("Ada"));
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM exercises")).toLongLong(), 1);
}

// ---- exercises still waiting when the store closes --------------------------------------------------

// Writes past a small file-size limit fail as on a full disk.
class FileSizeLimit {
public:
    FileSizeLimit() {
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
    }
    ~FileSizeLimit() {
        lift();
        std::signal(SIGXFSZ, previous_);
    }
    void limit(rlim_t bytes) {
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    void lift() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

struct Obstacle {
    const char* name;
    // Makes the file unwritable for the store until the returned step takes the obstacle away.
    std::function<std::function<void()>(const QString& path)> put;
};
void PrintTo(const Obstacle& o, std::ostream* os) {
    *os << o.name;
}

class WaitingAtClosingTest : public ProgressStoreTest, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(WaitingAtClosingTest, IsKeptBesideTheStoreAndWrittenAtTheNextStart) {
    auto store = open();
    const std::int64_t ada = *store->addLearner(QStringLiteral("Ada"), QStringLiteral("#4A90D9"));
    ASSERT_EQ(store->record(ada, oneAnswer(0)), RecordResult::Stored);
    std::vector<AnsweredItem> many;
    for (int i = 0; i < 400; ++i)
        many.push_back(wrongAnswer(std::to_string(i) + "X7=", "0", std::to_string(i * 7), i));
    const ExerciseOutcome big = exerciseOn(kDay0.addDays(1), many, 2, 12);
    const std::function<void()> takeAway = GetParam().put(path());
    EXPECT_EQ(store->record(ada, big), RecordResult::Queued);
    EXPECT_EQ(store->record(ada, oneAnswer(2, "3+3=")), RecordResult::Queued);
    EXPECT_EQ(store->close(), 2);
    takeAway();
    EXPECT_TRUE(QFileInfo::exists(store->waitingFilePath()));
    EXPECT_EQ(exercisesIn(path()), 1);

    auto next = open();
    EXPECT_EQ(next->waitingCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(next->waitingFilePath()));
    EXPECT_EQ(next->totals(ada, kDay0.addDays(2)).exercises, 3);
    const std::vector<ExercisePoint> exams = next->exerciseSeries(ada, Mode::Examination);
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(number(exams[0].kind), 12);
    EXPECT_EQ(exams[0].answered, 400);
    EXPECT_EQ(exams[0].wrong, 400);
    EXPECT_EQ(next->dueMistakes(ada, kDay0.addDays(2), 1000).size(), 400u);
    // Written once: a third start finds nothing more.
    next.reset();
    EXPECT_EQ(open()->totals(ada, kDay0.addDays(2)).exercises, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, WaitingAtClosingTest,
    ::testing::Values(Obstacle{"AnotherCopyWriting",
                               [](const QString& path) -> std::function<void()> {
                                   auto other = std::make_shared<RawConnection>(path);
                                   other->exec(QStringLiteral("BEGIN IMMEDIATE"));
                                   return [other] { other->exec(QStringLiteral("ROLLBACK")); };
                               }},
                      Obstacle{"FullDisk",
                               [](const QString& path) -> std::function<void()> {
                                   auto limit = std::make_shared<FileSizeLimit>();
                                   // Room for the side file, none for the file's log to grow.
                                   const qint64 used = QFileInfo(path + QStringLiteral("-wal")).size();
                                   limit->limit(static_cast<rlim_t>(std::max<qint64>(used, 64 * 1024)));
                                   return [limit] { limit->lift(); };
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressStoreTest, WaitingExercisesOutlastAStartThatCannotUseTheFile) {
    {
        auto store = open();
        RawConnection other(path());
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_EQ(store->record(firstLearner(*store), oneAnswer(0)), RecordResult::Queued);
        EXPECT_EQ(store->close(), 1);
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    // A start while the file is in use by another program keeps nothing and takes nothing.
    {
        RawConnection other(path());
        ASSERT_TRUE(other.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE learners SET colour = 'x'")));
        auto locked = open();
        EXPECT_FALSE(locked->isAvailable());
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    EXPECT_TRUE(QFileInfo::exists(path() + QStringLiteral(".waiting")));
    auto store = open();
    EXPECT_EQ(store->totals(firstLearner(*store), kDay0).exercises, 1);
}

TEST_F(ProgressStoreTest, WaitingForALearnerTheFileNoLongerHasBringsTheLearnerBack) {
    {
        auto store = open();
        const std::int64_t ada = *store->addLearner(QStringLiteral("Ada"), QStringLiteral("#4A90D9"));
        RawConnection other(path());
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_EQ(store->record(ada, oneAnswer(0)), RecordResult::Queued);
        EXPECT_EQ(store->close(), 1);
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    // The file was lost before the next start.
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path() + QString::fromLatin1(suffix));
    auto store = open();
    const auto learners = store->learners();
    ASSERT_EQ(learners.size(), 2u);
    EXPECT_EQ(learners[1].name, QStringLiteral("Ada"));
    EXPECT_EQ(store->totals(learners[1].id, kDay0).exercises, 1);
}

TEST_F(ProgressStoreTest, RecordingNeverWaitsForAnotherCopysWrite) {
    // Opening and reading would wait ten minutes for the other copy; Stop must not wait at all.
    ProgressStoreOptions patient = options();
    patient.busyTimeoutMs = 10 * 60 * 1000;
    ProgressStore store(path(), patient);
    RawConnection other(path());
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    EXPECT_EQ(store.record(firstLearner(store), oneAnswer(0)), RecordResult::Queued);
    ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    EXPECT_EQ(store.writeWaiting(), RecordResult::Stored);
    EXPECT_EQ(store.totals(firstLearner(store), kDay0).exercises, 1);
}

// ---- one state, one line ----------------------------------------------------------------------------

TEST_F(ProgressStoreTest, StatusIsOneLineOfOneState) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    RawConnection other(path());
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    store->record(learner, oneAnswer(0));
    const QString waiting = store->statusLine();
    EXPECT_TRUE(waiting.startsWith(QStringLiteral("Progress will be saved later"))) << waiting.toStdString();
    EXPECT_FALSE(waiting.contains(QStringLiteral("not kept")));
    ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    store->record(learner, oneAnswer(1));
    EXPECT_TRUE(store->statusLine().isEmpty());
}

// ---- exercises without answers ----------------------------------------------------------------------

TEST_F(ProgressStoreTest, ExerciseWithoutAnswersStaysInTheHistoryButCountsNowhereElse) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    ASSERT_EQ(store->record(learner, exerciseOn(kDay0, {wrongAnswer("6X7=", "40", "42")})),
              RecordResult::Stored);
    // Start, then Stop: on the same day and on a day of its own.
    ASSERT_EQ(store->record(learner, exerciseOn(kDay0, {})), RecordResult::Stored);
    ASSERT_EQ(store->record(learner, exerciseOn(kDay0.addDays(1), {})), RecordResult::Stored);

    const std::vector<ExercisePoint> series = store->exerciseSeries(learner, Mode::Foundation);
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series[0].answered, 1);
    const ProgressTotals totals = store->totals(learner, kDay0.addDays(1));
    EXPECT_EQ(totals.exercises, 1);
    EXPECT_EQ(totals.daysPractised, 1);
    EXPECT_EQ(totals.currentStreakDays, 1);  // through yesterday: the empty exercise is no practice
    EXPECT_EQ(totals.secondsSpent, 600);
    ASSERT_EQ(store->weakestKinds(learner).size(), 1u);
    EXPECT_EQ(store->weakestKinds(learner)[0].questions, 1);
    // The history keeps all three.
    EXPECT_EQ(exercisesIn(path()), 3);
    const QByteArray csv = store->exportCsv(learner).value_or(QByteArray());
    EXPECT_EQ(csv.count("\r\n"), 4);  // the header and three rows
}

}  // namespace
}  // namespace mathdrill::testing
