// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program from its start to the start menu drawn, as a learner waits for it after a click on
// the launcher: each run is a process of its own, so the libraries it loads at start count, and the
// process's peak memory is reported beside the time (peak_MB). The program runs offscreen with
// --quit-when-shown, in scratch settings and data folders.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <algorithm>

extern char** environ;

namespace {

void BM_StartUpToTheStartMenu(benchmark::State& state) {
    long peakKb = 0;
    char program[] = MATHDRILL_PROGRAM;
    char quit[] = "--quit-when-shown";
    char* arguments[] = {program, quit, nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end by itself with status 0");
            break;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_StartUpToTheStartMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir config;
    const QTemporaryDir data;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
