// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store on a school's server (a PostgreSQL cluster of the benchmark's own, started and
// stopped as the school tests do, reached by its Unix socket): recording one exercise of about sixty
// answers for a pupil with a year of daily practice, in a class of thirty such pupils, through the
// pupil's own role and the row-level security of school/setup.sql; and the class view's rows for that
// class, read through the teacher's role.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <memory>

#include "model/class_summary.h"
#include "model/progress_store.h"
#include "model/school_server.h"
#include "progress_history.h"
#include "school/postgres_cluster.h"

namespace {

using mathdrill::ExerciseOutcome;
using mathdrill::ProgressStore;
using mathdrill::bench::HistoryMaker;
using mathdrill::bench::kFirstDay;
using mathdrill::testing::PostgresCluster;

// The class's size; MATHDRILL_BENCH_PUPILS makes a smaller one for a quick look (making thirty years of
// practice takes a quarter of an hour).
const int kPupils = qEnvironmentVariableIsSet("MATHDRILL_BENCH_PUPILS")
                        ? std::max(1, qEnvironmentVariableIntValue("MATHDRILL_BENCH_PUPILS"))
                        : 30;
constexpr int kDaysPractised = 365;
const QString kDatabase = QStringLiteral("mathdrill");

struct School {
    std::unique_ptr<PostgresCluster> cluster;
    QString failure;
    double secondsToMake = 0;

    mathdrill::SchoolServer serverFor(int pupil) const { return serverAs(QStringLiteral("pupil%1").arg(pupil)); }
    mathdrill::SchoolServer serverAs(const QString& login) const { return cluster->schoolServer(kDatabase, login); }

    static School& get() {
        static School school = make();
        return school;
    }

    static School make() {
        School school;
        QElapsedTimer timer;
        timer.start();
        QStringList roster = {QStringLiteral("CALL mathdrill.add_class('4A', 'teacher4a')")};
        for (int p = 0; p < kPupils; ++p)
            roster << QStringLiteral("CALL mathdrill.add_pupil('Pupil %1', 'pupil%1', '4A')").arg(p);
        QString skipReason;
        school.cluster = PostgresCluster::startWithSchool(kDatabase, {}, roster, &skipReason, &school.failure);
        if (!school.cluster) {
            if (school.failure.isEmpty()) school.failure = skipReason;
            return school;
        }
        // A year of daily practice for each pupil, recorded as the game records it.
        HistoryMaker maker(5);
        for (int p = 0; p < kPupils; ++p) {
            ProgressStore store(school.serverFor(p), QStringLiteral("/nonexistent/mathdrill-bench"));
            const auto learners = store.learners();
            if (learners.empty()) {
                school.failure = store.statusLine();
                return school;
            }
            std::vector<ExerciseOutcome> year;
            for (int d = 0; d < kDaysPractised; ++d) year.push_back(maker.exercise(kFirstDay.addDays(d), 0));
            if (store.recordAll(learners.front().id, year) != ProgressStore::RecordResult::Stored) {
                school.failure = store.statusLine();
                return school;
            }
        }
        school.secondsToMake = static_cast<double>(timer.elapsed()) / 1000;
        return school;
    }
};

void BM_RecordOneExerciseOnTheServer(benchmark::State& state) {
    School& school = School::get();
    if (!school.failure.isEmpty()) {
        state.SkipWithError(school.failure.toStdString().c_str());
        return;
    }
    ProgressStore store(school.serverFor(0), QStringLiteral("/nonexistent/mathdrill-bench"));
    const std::int64_t learner = store.learners().front().id;
    HistoryMaker maker(7);
    int day = kDaysPractised;
    for (auto _ : state) {
        state.PauseTiming();
        const ExerciseOutcome outcome = maker.exercise(kFirstDay.addDays(day++), 0);
        state.ResumeTiming();
        if (store.record(learner, outcome) != ProgressStore::RecordResult::Stored) {
            state.SkipWithError(store.statusLine().toStdString().c_str());
            break;
        }
    }
    state.counters["pupils"] = kPupils;
    state.counters["make_s"] = school.secondsToMake;
}
BENCHMARK(BM_RecordOneExerciseOnTheServer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The class view's rows (this week, the share right, the facts, the weakest kind over four weeks, the
// day last seen) for the class of thirty, read through the teacher's role on its own connection. The
// CPU time is the game's; the wall time adds the server's work.
void BM_ClassSummaryOnTheServer(benchmark::State& state) {
    School& school = School::get();
    if (!school.failure.isEmpty()) {
        state.SkipWithError(school.failure.toStdString().c_str());
        return;
    }
    ProgressStore store(school.serverAs(QStringLiteral("teacher4a")), QStringLiteral("/nonexistent/mathdrill-bench"));
    if (store.reader() != mathdrill::ProgressReader::Teacher) {
        state.SkipWithError("the teacher's login is not read as a teacher's");
        return;
    }
    const QDate today = kFirstDay.addDays(kDaysPractised - 1);
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto summary =
            mathdrill::classSummary(store, today, [](std::int64_t) { return mathdrill::FluencyProfile(); });
        rows = summary.size();
        benchmark::DoNotOptimize(summary.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ClassSummaryOnTheServer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // QProcess and Qt SQL's drivers want one
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    School::get().cluster.reset();  // stopped and removed before the program ends
    return 0;
}
