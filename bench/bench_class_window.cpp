// SPDX-License-Identifier: GPL-3.0-or-later
// The class view on a class of 30 learners, each with a year of daily practice (an exercise of the game's
// kinds and a drill of basic facts every day: about 22,000 exercises and 1.3 million answers in one
// progress file). Measured: the rows worked out from the store (classSummary), and the class view opened
// as a parent opens it: the window made, the PIN typed and checked, the rows read, shown and painted. The
// figure that counts is the CPU time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "app/class_window.h"
#include "model/class_summary.h"
#include "model/game_clock.h"
#include "model/game_settings.h"
#include "progress_history.h"

namespace {

using namespace mathdrill;
using mathdrill::bench::HistoryMaker;

constexpr int kLearners = 30;
constexpr int kDays = 365;
const QDate kFirstDay(2025, 12, 15);
const QDate kToday = kFirstDay.addDays(kDays - 1);  // a Monday: this week is today's practice
const QString kPin = QStringLiteral("24681357");

struct Class {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("progress.sqlite"));
    std::unique_ptr<ProgressStore> store;
    std::int64_t exercises = 0;
    std::int64_t answers = 0;

    Class() {
        const auto started = std::chrono::steady_clock::now();
        store = std::make_unique<ProgressStore>(path);
        std::vector<std::int64_t> learners = {store->learners().front().id};
        for (int i = 1; i < kLearners; ++i)
            learners.push_back(*store->addLearner(QStringLiteral("Learner %1").arg(i + 1), QString()));
        for (int i = 0; i < kLearners; ++i) {
            HistoryMaker maker(static_cast<unsigned>(1000 + i));
            std::vector<ExerciseOutcome> year;
            for (int d = 0; d < kDays; ++d) {
                const QDate day = kFirstDay.addDays(d);
                year.push_back(maker.exercise(day, 0));
                year.push_back(maker.factExercise(day, 20));
            }
            for (const ExerciseOutcome& outcome : year) answers += static_cast<std::int64_t>(outcome.items.size());
            exercises += static_cast<std::int64_t>(year.size());
            if (store->recordAll(learners[i], year) != ProgressStore::RecordResult::Stored) {
                std::fprintf(stderr, "could not make the class: %s\n", qPrintable(store->statusLine()));
                std::abort();
            }
        }
        std::fprintf(stderr, "class of %d made: %lld exercises, %lld answers, in %.1f s\n", kLearners,
                     static_cast<long long>(exercises), static_cast<long long>(answers),
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }

    static Class& get() {
        static Class made;
        return made;
    }
};

void BM_ClassSummary(benchmark::State& state) {
    Class& c = Class::get();
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::vector<ClassRow> summary = classSummary(*c.store, kToday, [](std::int64_t) { return FluencyProfile(); });
        rows = summary.size();
        benchmark::DoNotOptimize(summary.data());
    }
    state.counters["learners"] = static_cast<double>(rows);
    state.counters["exercises"] = static_cast<double>(c.exercises);
    state.counters["answers"] = static_cast<double>(c.answers);
}
BENCHMARK(BM_ClassSummary)->Unit(benchmark::kMillisecond);

// The class view opened: made, unlocked with the PIN (its deliberately slow hash included), the rows read,
// shown and painted.
void BM_OpenClassWindow(benchmark::State& state) {
    Class& c = Class::get();
    QTemporaryDir settingsFolder;
    GameSettings settings{SettingsFile(settingsFolder.filePath(QStringLiteral("mathdrill.conf")))};
    settings.setParentPin(PinDigest::of(kPin));
    QTemporaryDir saveFolder;
    GameClock clock;
    clock.setDateSource([] { return kToday; });
    int rows = 0;
    for (auto _ : state) {
        auto window = std::make_unique<ClassWindow>(*c.store, settings, clock, [&saveFolder] { return saveFolder.path(); });
        window->showFor(nullptr);
        window->findChild<QLineEdit*>(QStringLiteral("pinEntry"))->setText(kPin);
        window->findChild<QPushButton*>(QStringLiteral("pinOk"))->click();
        if (!window->isUnlocked()) state.SkipWithError("the PIN did not open the class view");
        benchmark::DoNotOptimize(window->grab());
        rows = window->findChild<QTableView*>(QStringLiteral("classTable"))->model()->rowCount();
        state.PauseTiming();
        window.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenClassWindow)->Unit(benchmark::kMillisecond);

// The PIN's hash alone: the part of the opening that is slow on purpose.
void BM_PinDigest(benchmark::State& state) {
    const PinDigest kept = PinDigest::of(kPin);
    for (auto _ : state) benchmark::DoNotOptimize(kept.matches(kPin));
}
BENCHMARK(BM_PinDigest)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Class::get();  // made once, before anything is measured
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
