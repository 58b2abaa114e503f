// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export of ten years of daily practice (about 20,000 exercises and a million answers) from the
// progress window, as a parent starts it: the window's export button, a path picked, the file written in
// the background. Besides the time to the file in place, it measures what the window feels and what the
// export costs in memory:
//   stall_max_ms   the longest gap between two ticks of a 10 ms timer on the window's thread while the
//                  export runs (the window must stay responsive: at most 100 ms)
//   peak_MB_above  the process's peak resident memory during the export above its resident memory just
//                  before (bounded: at most 64 MB)
// BM_ExportOnTheWindowThread measures the store's in-memory export for comparison.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <string>

#include "app/app.h"
#include "app/progress_window.h"
#include "progress_history.h"
#include "window_bench_main.h"

namespace {

using mathdrill::App;
using mathdrill::ProgressWindow;
using mathdrill::bench::History;

// A line of /proc/self/status in MB (VmRSS, VmHWM).
double statusMegabytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string wanted = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(wanted, 0) == 0) return std::stod(line.substr(wanted.size())) / 1024.0;
    }
    return 0;
}

// Starts the peak resident memory again from the present one (Linux: 5 to clear_refs).
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_ExportFromTheProgressWindow(benchmark::State& state) {
    History& history = History::get();
    QTemporaryDir target;
    App app;
    app.start();
    app.showProgress();
    auto* window = qobject_cast<ProgressWindow*>(app.form(QStringLiteral("progressWindow")));
    auto* bar = window->findChild<QProgressBar*>(QStringLiteral("exportProgress"));
    const QString path = target.filePath(QStringLiteral("ten years.csv"));
    window->setExportPathChooser(
        [&path](const QString&, std::function<void(const QString&)> choose) { choose(path); });

    double stallMax = 0;
    double peakAbove = 0;
    double before = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        QApplication::processEvents();
        before = statusMegabytes("VmRSS");
        resetPeak();
        state.ResumeTiming();

        QElapsedTimer sinceTick;
        double longest = 0;
        QTimer ticks;
        ticks.setInterval(10);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longest = std::max(longest, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        window->exportCsv();
        sinceTick.start();
        ticks.start();
        // The window's event loop, as it runs while the parent waits.
        while (!bar->isHidden()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        ticks.stop();

        state.PauseTiming();
        stallMax = std::max(stallMax, longest);
        peakAbove = std::max(peakAbove, statusMegabytes("VmHWM") - before);
        if (!QFileInfo::exists(path)) {
            state.SkipWithError("the export wrote no file");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["stall_max_ms"] = stallMax;
    state.counters["peak_MB_above"] = peakAbove;
    state.counters["csv_MB"] = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["exercises"] = static_cast<double>(history.exercises);
    state.counters["answers"] = static_cast<double>(history.answers);
    app.exit();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ExportFromTheProgressWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The store's own export: the whole CSV built in memory on the calling thread.
void BM_ExportOnTheWindowThread(benchmark::State& state) {
    History& history = History::get();
    mathdrill::ProgressStore store(history.path);
    double peakAbove = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = statusMegabytes("VmRSS");
        resetPeak();
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.exportCsv(history.learner).value_or(QByteArray()).size());
        state.PauseTiming();
        peakAbove = std::max(peakAbove, statusMegabytes("VmHWM") - before);
        state.ResumeTiming();
    }
    state.counters["peak_MB_above"] = peakAbove;
}
BENCHMARK(BM_ExportOnTheWindowThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return mathdrill::bench::runWindowBenchmarks(argc, argv);
}
