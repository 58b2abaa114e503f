// SPDX-License-Identifier: GPL-3.0-or-later
// Question generation of the chained-calculation kinds: the run-time generator per question, per paper of
// twenty and on the first question after a change of setting (when it builds its tables), with the worst
// of 10,000 questions; and the literal validity loop beside it where it ends in reasonable time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "engine/chained_kinds.h"

namespace mathdrill {
namespace {

struct Setting {
    int limit;
    int level;
};

constexpr Setting kSettings[] = {{10000, 2}, {9990, 2}, {100, 1}, {100, 2}};

// Processor time of this thread, which leaves out the time another process holds the core.
double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Per question, timed one at a time: median and worst of 10,000 as counters (microseconds), by the wall
// clock and by the thread's processor time (the wall clock's worst is often a preemption on a busy machine).
void questions(benchmark::State& state, int kind, Setting s) {
    ChainedKinds kinds;
    RandomSource rng(static_cast<std::uint64_t>(kind) * 7919u + static_cast<std::uint64_t>(s.limit));
    OperandStore store;
    QuestionContext ctx{store, rng, s.limit, *levelFromNumber(s.level)};
    kinds.generate(chainedKind(kind), ctx);  // builds the tables
    std::vector<double> micros(10000);
    std::vector<double> cpu(micros.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < micros.size(); ++i) {
            const double cpuStart = threadMicros();
            const auto start = std::chrono::steady_clock::now();
            kinds.generate(chainedKind(kind), ctx);
            micros[i] =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            cpu[i] = threadMicros() - cpuStart;
        }
        benchmark::DoNotOptimize(store.text(8));
    }
    std::sort(micros.begin(), micros.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p999_us"] = micros[micros.size() * 999 / 1000];
    state.counters["worst_us"] = micros.back();
    state.counters["worst_cpu_us"] = cpu.back();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * micros.size()));
}

// A paper: twenty questions in a row.
void paper(benchmark::State& state, int kind, Setting s) {
    ChainedKinds kinds;
    RandomSource rng(static_cast<std::uint64_t>(kind) * 104729u + static_cast<std::uint64_t>(s.limit));
    OperandStore store;
    QuestionContext ctx{store, rng, s.limit, *levelFromNumber(s.level)};
    kinds.generate(chainedKind(kind), ctx);
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) kinds.generate(chainedKind(kind), ctx);
        benchmark::DoNotOptimize(store.text(8));
    }
}

// The first question after a change of setting, building the kind's tables on the way.
void firstAfterChange(benchmark::State& state, int kind, Setting s) {
    RandomSource rng(static_cast<std::uint64_t>(kind) * 31u + static_cast<std::uint64_t>(s.limit));
    OperandStore store;
    QuestionContext ctx{store, rng, s.limit, *levelFromNumber(s.level)};
    for (auto _ : state) {
        state.PauseTiming();
        auto kinds = std::make_unique<ChainedKinds>();
        state.ResumeTiming();
        kinds->sampler(chainedKind(kind), s.limit, *levelFromNumber(s.level));  // the build that the first
                                                                                // failed attempt would need
        kinds->generate(chainedKind(kind), ctx);
        benchmark::DoNotOptimize(store.text(8));
        state.PauseTiming();
        kinds.reset();
        state.ResumeTiming();
    }
}

// The literal validity loop, with its reseeds.
void reference(benchmark::State& state, int kind, Setting s) {
    RandomSource rng(static_cast<std::uint64_t>(kind) * 17u + static_cast<std::uint64_t>(s.limit));
    OperandStore store;
    QuestionContext ctx{store, rng, s.limit, *levelFromNumber(s.level)};
    for (auto _ : state) {
        ChainedKinds::generateReference(chainedKind(kind), ctx);
        benchmark::DoNotOptimize(store.text(8));
    }
}

std::string suffix(int kind, Setting s) {
    return "/kind:" + std::to_string(kind) + "/L:" + std::to_string(s.limit) +
           "/level:" + std::to_string(s.level);
}

// Registers every benchmark at start-up; the loop is left out where less than one attempt in 100,000
// passes (it would take seconds a question).
const bool kRegistered = [] {
    ChainedKinds probe;
    for (int kind = 1; kind <= 25; ++kind) {
        for (Setting s : kSettings) {
            benchmark::RegisterBenchmark(("Question" + suffix(kind, s)).c_str(), questions, kind, s)
                ->Iterations(1)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("Paper" + suffix(kind, s)).c_str(), paper, kind, s)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("FirstAfterChange" + suffix(kind, s)).c_str(), firstAfterChange,
                                         kind, s)
                ->Unit(benchmark::kMicrosecond);
            if (probe.sampler(chainedKind(kind), s.limit, *levelFromNumber(s.level)).acceptance() >= 1e-5)
                benchmark::RegisterBenchmark(("Reference" + suffix(kind, s)).c_str(), reference, kind, s)
                    ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace mathdrill
