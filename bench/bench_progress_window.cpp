// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on ten years of daily practice by one learner (about 20,000 exercises and a million answers,
// in the learner's own progress file): opening the progress window as the start menu's button does (the
// store opened, every query, the chart and the table built, the window shown and painted), reading it
// again after an exercise and painting it again, and the start menu's first window with that file in
// place (which must not open the store).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include "app/app.h"
#include "app/progress_window.h"
#include "progress_history.h"
#include "window_bench_main.h"

namespace {

using mathdrill::App;
using mathdrill::ProgressWindow;
using mathdrill::bench::History;
using mathdrill::bench::megabytes;

void reportHistory(benchmark::State& state) {
    const History& history = History::get();
    state.counters["exercises"] = static_cast<double>(history.exercises);
    state.counters["answers"] = static_cast<double>(history.answers);
    state.counters["file_MB"] = megabytes(history.path);
}

// A click on the start menu's progress button, in a program whose store is not open yet, up to the
// window painted.
void BM_OpenProgressWindow(benchmark::State& state) {
    History::get();
    std::size_t points = 0;
    for (auto _ : state) {
        App app;
        app.start();
        app.showProgress();
        QWidget* window = app.form(QStringLiteral("progressWindow"));
        benchmark::DoNotOptimize(window->grab());
        points =
            window->findChild<mathdrill::ProgressChart*>(QStringLiteral("progressChart"))->points().size();
        state.PauseTiming();
        app.exit();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["chart_points"] = static_cast<double>(points);
    reportHistory(state);
}
BENCHMARK(BM_OpenProgressWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

// An open progress window read again (every query, the chart's points and the table), as after each
// finished exercise, without painting.
void BM_RefreshProgressWindow(benchmark::State& state) {
    History::get();
    App app;
    app.start();
    app.showProgress();
    auto* window = qobject_cast<ProgressWindow*>(app.form(QStringLiteral("progressWindow")));
    for (auto _ : state) window->refresh();
    app.exit();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_RefreshProgressWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// An open progress window painted again, ten years of Foundation Practising on its chart.
void BM_PaintProgressWindow(benchmark::State& state) {
    History::get();
    App app;
    app.start();
    app.showProgress();
    QWidget* window = app.form(QStringLiteral("progressWindow"));
    for (auto _ : state) benchmark::DoNotOptimize(window->grab());
    app.exit();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_PaintProgressWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the program's App to the start menu painted, with the big progress file in place.
void BM_StartMenuFirstWindow(benchmark::State& state) {
    History::get();
    for (auto _ : state) {
        App app;
        app.start();
        benchmark::DoNotOptimize(app.form(QStringLiteral("start"))->grab());
        state.PauseTiming();
        const bool storeOpened = !QSqlDatabase::connectionNames().isEmpty();
        app.exit();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        if (storeOpened) {
            state.SkipWithError("the start menu opened the progress store");
            break;
        }
    }
    reportHistory(state);
}
BENCHMARK(BM_StartMenuFirstWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return mathdrill::bench::runWindowBenchmarks(argc, argv);
}
