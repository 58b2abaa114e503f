// SPDX-License-Identifier: GPL-3.0-or-later
// The mastery window on ten years of one learner's basic facts: every one of the 567 facts answered, about
// a million answers in all, their statistics as the store hands them over (FactRecord). Measured: the grids
// worked out from the statistics and the learner's profile, the window made, filled, shown and painted;
// and an open window painted again. The figure that counts is the CPU time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <vector>

#include "app/mastery_window.h"
#include "model/game_clock.h"
#include "model/mastery_grid.h"

namespace {

using namespace mathdrill;

constexpr int kYears = 10;
constexpr int kAnswers = 1'000'000;

// Each fact answered on days spread over ten years, mostly right, in one to five seconds.
const std::vector<FactRecord>& tenYearsOfFacts() {
    static const std::vector<FactRecord> records = [] {
        std::vector<FactRecord> all;
        const DrillOperation operations[] = {DrillOperation::Addition, DrillOperation::Subtraction,
                                             DrillOperation::Multiplication, DrillOperation::Division};
        int facts = 0;
        for (const DrillOperation operation : operations) facts += factCount(operation);
        const int each = kAnswers / facts;
        const int firstDay = factDayNumber(QDate(2016, 12, 14));
        unsigned seed = 12345;
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        for (const DrillOperation operation : operations)
            for (int i = 0; i < factCount(operation); ++i) {
                FactRecord record{factAt(operation, i), {}};
                for (int a = 0; a < each; ++a) {
                    const int day = firstDay + a * 365 * kYears / each;
                    record.stats.add({day, next() % 10 != 0, 1000 + static_cast<int>(next() % 4000),
                                      1 + static_cast<int>(next() % 3)});
                }
                all.push_back(record);
            }
        return all;
    }();
    return records;
}

FluencyProfile nineYearOld() {
    FluencyProfile profile;
    profile.age = 9;
    return profile;
}

void BM_OpenMasteryWindow(benchmark::State& state) {
    const std::vector<FactRecord>& records = tenYearsOfFacts();
    QTemporaryDir saveFolder;
    GameClock clock;
    int fluent = 0;
    for (auto _ : state) {
        auto window = std::make_unique<MasteryWindow>([&saveFolder] { return saveFolder.path(); }, clock);
        const Mastery mastery = masteryOf(records, nineYearOld());
        window->setMastery(mastery, QStringLiteral("Mia"));
        window->show();
        benchmark::DoNotOptimize(window->grab());
        fluent = mastery.grid(DrillOperation::Multiplication).count(FactState::Fluent);
        state.PauseTiming();
        window.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["facts"] = static_cast<double>(records.size());
    state.counters["fluent_times_facts"] = fluent;
}
BENCHMARK(BM_OpenMasteryWindow)->Unit(benchmark::kMillisecond);

void BM_PaintMasteryWindow(benchmark::State& state) {
    QTemporaryDir saveFolder;
    GameClock clock;
    MasteryWindow window([&saveFolder] { return saveFolder.path(); }, clock);
    window.setMastery(masteryOf(tenYearsOfFacts(), nineYearOld()), QStringLiteral("Mia"));
    window.show();
    for (auto _ : state) benchmark::DoNotOptimize(window.grab());
}
BENCHMARK(BM_PaintMasteryWindow)->Unit(benchmark::kMillisecond);

// The grids alone from the statistics: what the window's opening spends outside Qt.
void BM_MasteryOf(benchmark::State& state) {
    const std::vector<FactRecord>& records = tenYearsOfFacts();
    for (auto _ : state) benchmark::DoNotOptimize(masteryOf(records, nineYearOld()));
}
BENCHMARK(BM_MasteryOf)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tenYearsOfFacts();  // made once, before anything is measured
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
