// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store on ten years of daily practice by one learner (about 20,000 exercises and a million
// answers): storing one more exercise, the queries of a progress window, opening the store, the CSV
// export, and the size of the file.
#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "progress_history.h"

namespace {

using mathdrill::ExerciseOutcome;
using mathdrill::ProgressStore;
using mathdrill::bench::History;
using mathdrill::bench::HistoryMaker;
using mathdrill::bench::kDays;
using mathdrill::bench::kFirstDay;
using mathdrill::bench::megabytes;

// Publishes the shared history's size as counters: its exercises, its answers, the file's size in
// MB and the seconds spent making it.
void reportHistory(benchmark::State& state, const History& history) {
    state.counters["exercises"] = static_cast<double>(history.exercises);
    state.counters["answers"] = static_cast<double>(history.answers);
    state.counters["file_MB"] = megabytes(history.path);
    state.counters["make_s"] = history.secondsToMake;
}

// Each exercise is recorded into the shared history file itself, so the benchmarks run after this
// one see these extra exercises too.
void BM_RecordOneExercise(benchmark::State& state) {
    History& history = History::get();
    ProgressStore store(history.path);
    HistoryMaker maker(7);
    // Dates begin at kFirstDay plus kDays and move one day later each iteration.
    int day = kDays;
    for (auto _ : state) {
        // Making the exercise is paused, so only store.record is timed.
        state.PauseTiming();
        const ExerciseOutcome outcome = maker.exercise(kFirstDay.addDays(day++), 0);
        state.ResumeTiming();
        // SkipWithError does not leave the loop by itself, so the break is needed to stop after
        // the first exercise that is not stored.
        if (store.record(history.learner, outcome) != ProgressStore::RecordResult::Stored) {
            state.SkipWithError("not stored");
            break;
        }
    }
    reportHistory(state, history);
}
BENCHMARK(BM_RecordOneExercise)->Unit(benchmark::kMillisecond)->UseRealTime();

// One exercise of sixty basic facts: the answers, the mistakes, and the sixty facts' statistics read and
// written, on top of the ten years.
void BM_RecordFactExercise(benchmark::State& state) {
    History& history = History::get();
    ProgressStore store(history.path);
    HistoryMaker maker(11);
    int day = kDays;
    for (auto _ : state) {
        state.PauseTiming();
        const ExerciseOutcome outcome = maker.factExercise(kFirstDay.addDays(day++), 0);
        state.ResumeTiming();
        if (store.record(history.learner, outcome) != ProgressStore::RecordResult::Stored) {
            state.SkipWithError("not stored");
            break;
        }
    }
    // Read after the loop, outside the timed iterations: how many facts have statistics once these
    // exercises are in.
    state.counters["facts_kept"] = static_cast<double>(store.factRecords(history.learner).size());
    reportHistory(state, history);
}
BENCHMARK(BM_RecordFactExercise)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening the ten years as a file of version 1 (before the facts' statistics): the whole upgrade, every
// answer read once to derive the statistics, with its progress told.
void BM_UpgradeTenYearVersion1File(benchmark::State& state) {
    History& history = History::get();
    QTemporaryDir folder;
    const QString older = folder.filePath(QStringLiteral("version1.sqlite"));
    const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
    {
        ProgressStore settled(history.path);  // the log folded into the file on closing
        settled.close();
    }
    // If the copy fails, the benchmark is skipped and returns before ever entering its loop.
    if (!QFile::copy(history.path, older)) {
        state.SkipWithError("could not copy the history");
        return;
    }
    {
        // A named connection keeps this raw access apart from the default one. The braces destroy
        // db before removeDatabase, which Qt needs before it can remove the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(older);
        db.open();
        QSqlQuery query(db);
        // Drops the later schema's tables and column and sets user_version to 1, so the store must
        // treat the file as version 1 and upgrade it. A failing statement reports an error but the
        // remaining ones still run.
        for (const char* sql :
             {"DROP TABLE lesson_facts", "DROP TABLE lessons", "ALTER TABLE items DROP COLUMN retyped",
              "DROP TABLE fact_stats", "DROP TABLE fluency_checks", "PRAGMA user_version = 1"})
            if (!query.exec(QString::fromLatin1(sql))) state.SkipWithError("could not make the older file");
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
    int reports = 0;
    std::size_t facts = 0;
    // Each iteration starts from a fresh copy of the version-1 file, made while paused, so every
    // timed open performs the whole upgrade again.
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        QFile::copy(older, path);
        state.ResumeTiming();
        mathdrill::ProgressStoreOptions options;
        // Counts every progress report the upgrade sends; the total is averaged per iteration
        // below.
        options.upgradeProgress = [&](int, int, const QString&) { ++reports; };
        ProgressStore store(path, options);
        if (!store.isAvailable()) {
            state.SkipWithError("not available");
            break;
        }
        // Reading the facts and closing are left out of the timing, so only the open and its
        // upgrade are measured.
        state.PauseTiming();
        facts = store.factRecords(history.learner).size();
        store.close();
        state.ResumeTiming();
    }
    // For example, 2 iterations with 40 reports in all give 20.
    state.counters["reports"] = static_cast<double>(reports) / static_cast<double>(state.iterations());
    state.counters["facts"] = static_cast<double>(facts);
    reportHistory(state, history);
}
BENCHMARK(BM_UpgradeTenYearVersion1File)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Everything a progress window shows at once: a series per mode, the weak spots, the totals and the
// mistakes due, over the whole ten years.
void BM_ProgressWindowQueries(benchmark::State& state) {
    History& history = History::get();
    ProgressStore store(history.path);
    // The day after the history's span, as the "today" passed to totals and dueMistakes.
    const QDate today = kFirstDay.addDays(kDays);
    std::size_t rows = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter holds the rows of one pass rather than a sum over
        // iterations.
        rows = 0;
        for (int mode = 1; mode <= 3; ++mode)
            rows += store.exerciseSeries(history.learner, *mathdrill::modeFromNumber(mode)).size();
        rows += store.weakestKinds(history.learner).size();
        rows += store.weakestRanges(history.learner).size();
        const auto totals = store.totals(history.learner, today);
        benchmark::DoNotOptimize(totals);
        rows += store.dueMistakes(history.learner, today, 20).size();
    }
    state.counters["rows"] = static_cast<double>(rows);
    reportHistory(state, history);
}
BENCHMARK(BM_ProgressWindowQueries)->Unit(benchmark::kMillisecond)->UseRealTime();

enum class Query { Series, WeakestKinds, WeakestRanges, Totals, DueMistakes };

void BM_OneQuery(benchmark::State& state) {
    History& history = History::get();
    ProgressStore store(history.path);
    const QDate today = kFirstDay.addDays(kDays);
    for (auto _ : state) {
        // The argument from DenseRange(0, 4) maps to the enum in its declared order: 0 is Series,
        // 4 is DueMistakes.
        switch (static_cast<Query>(state.range(0))) {
            case Query::Series:
                // Only the Foundation mode's series is timed here, whereas the full window
                // benchmark asks for all three modes.
                benchmark::DoNotOptimize(store.exerciseSeries(history.learner, mathdrill::Mode::Foundation));
                break;
            case Query::WeakestKinds:
                benchmark::DoNotOptimize(store.weakestKinds(history.learner));
                break;
            case Query::WeakestRanges:
                benchmark::DoNotOptimize(store.weakestRanges(history.learner));
                break;
            case Query::Totals:
                benchmark::DoNotOptimize(store.totals(history.learner, today));
                break;
            case Query::DueMistakes:
                benchmark::DoNotOptimize(store.dueMistakes(history.learner, today, 20));
                break;
        }
    }
}
BENCHMARK(BM_OneQuery)->ArgName("query")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each iteration opens the store and closes it when the store leaves scope, so both the open and
// the close fall inside the timing.
void BM_OpenStore(benchmark::State& state) {
    History& history = History::get();
    for (auto _ : state) {
        ProgressStore store(history.path);
        if (!store.isAvailable()) {
            state.SkipWithError("not available");
            break;
        }
    }
    reportHistory(state, history);
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportCsv(benchmark::State& state) {
    History& history = History::get();
    ProgressStore store(history.path);
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = static_cast<std::size_t>(store.exportCsv(history.learner).value_or(QByteArray()).size());
    // For example, 52,428,800 bytes give 50 MB.
    state.counters["csv_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
