// SPDX-License-Identifier: GPL-3.0-or-later
// Question generation of the two-operand drills, kinds 26 to 28, at both levels: the game's generator and
// the literal validity loop beside it, per question (median, 99.9th percentile and worst of 10,000, timed
// one at a time) at the preset limits and the ends of the custom range; the game's generator over every
// custom limit; a hard question right after a change of limit; and a paper of twenty.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/drills.h"

namespace mathdrill {
namespace {

using Builder = std::string (*)(QuestionKind, bool, QuestionContext&);

constexpr int kKinds[] = {26, 27, 28};
constexpr int kLevels[] = {1, 2};
// The preset limits and both ends of the custom range (30 to 9990 in tens).
constexpr int kLimits[] = {30, 50, 100, 200, 500, 1000, 5000, 9990, 10000};
constexpr std::size_t kQuestions = 10000;

struct Timings {
    double median = 0;       // of the first pass
    double p999 = 0;         // of the first pass
    double worst = 0;        // of the first pass, preemptions by other processes included
    double steadyWorst = 0;  // the slowest question, each timed as the best of its passes
};

// 10,000 questions timed one at a time, in passes that replay the same questions: the clock is read as the
// game reads it, but its value is held fixed so that every pass reseeds alike. A question's best pass
// leaves out the time another process held the core, which on a busy machine is most of the worst.
Timings timeQuestions(Builder build, int kind, int limit, int level, int passes) {
    std::vector<double> first(kQuestions);
    std::vector<double> best(kQuestions, 1e300);
    for (int pass = 0; pass < passes; ++pass) {
        RandomSource rng(static_cast<std::uint64_t>(kind) * 7919u +
                         static_cast<std::uint64_t>(limit * 3 + level));
        rng.setClock([] {
            benchmark::DoNotOptimize(RandomSource::systemTimeOfDayMs());
            return std::int64_t{43200000};
        });
        OperandStore store;
        QuestionContext ctx{store, rng, limit, *levelFromNumber(level)};
        for (std::size_t i = 0; i < kQuestions; ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(build(*kindFromNumber(kind), false, ctx));
            const double micros =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            if (pass == 0) first[i] = micros;
            best[i] = std::min(best[i], micros);
        }
    }
    std::sort(first.begin(), first.end());
    return {first[kQuestions / 2], first[kQuestions * 999 / 1000], first.back(),
            *std::max_element(best.begin(), best.end())};
}

void report(benchmark::State& state, const Timings& t) {
    state.counters["median_us"] = t.median;
    state.counters["p999_us"] = t.p999;
    state.counters["worst_us"] = t.worst;
    state.counters["steady_worst_us"] = t.steadyWorst;
}

void questions(benchmark::State& state, Builder build, int kind, int limit, int level) {
    Timings t;
    for (auto _ : state) t = timeQuestions(build, kind, limit, level, 5);
    report(state, t);
}

// Every custom limit from 30 to 9990 in tens: the largest of each figure over them, with the limits where
// the largest median and the largest steady worst occurred.
void customRange(benchmark::State& state, int kind, int level) {
    Timings largest;
    int medianAt = 0;
    int worstAt = 0;
    for (auto _ : state) {
        for (int limit = 30; limit <= 9990; limit += 10) {
            const Timings t = timeQuestions(&buildDrill, kind, limit, level, 3);
            if (t.median > largest.median) largest.median = t.median, medianAt = limit;
            if (t.steadyWorst > largest.steadyWorst) largest.steadyWorst = t.steadyWorst, worstAt = limit;
            largest.p999 = std::max(largest.p999, t.p999);
            largest.worst = std::max(largest.worst, t.worst);
        }
    }
    report(state, largest);
    state.counters["median_at_L"] = medianAt;
    state.counters["steady_worst_at_L"] = worstAt;
}

// A hard question whose limit differs from the question before, so that it counts its products afresh.
void afterChangeOfLimit(benchmark::State& state, int kind) {
    RandomSource rng(5);
    OperandStore store;
    QuestionContext wide{store, rng, 10000, Level::Hard};
    QuestionContext custom{store, rng, 9990, Level::Hard};
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildDrill(*kindFromNumber(kind), false, wide));
        benchmark::DoNotOptimize(buildDrill(*kindFromNumber(kind), false, custom));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 2));
}

// A paper: twenty questions in a row, as the examination paper builds them.
void paper(benchmark::State& state, Builder build, int kind, int limit, int level) {
    RandomSource rng(static_cast<std::uint64_t>(kind) * 104729u + static_cast<std::uint64_t>(limit + level));
    OperandStore store;
    QuestionContext ctx{store, rng, limit, *levelFromNumber(level)};
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(build(*kindFromNumber(kind), true, ctx));
    }
}

std::string suffix(int kind, int limit, int level) {
    return "/kind:" + std::to_string(kind) + "/L:" + std::to_string(limit) +
           "/level:" + std::to_string(level);
}

const bool kRegistered = [] {
    for (int kind : kKinds)
        for (int level : kLevels) {
            for (int limit : kLimits) {
                const std::string s = suffix(kind, limit, level);
                benchmark::RegisterBenchmark(("Question" + s).c_str(), questions, &buildDrill, kind, limit,
                                             level)
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(("LoopQuestion" + s).c_str(), questions, &buildDrillReference,
                                             kind, limit, level)
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
            }
            for (int limit : {9990, 10000}) {
                const std::string s = suffix(kind, limit, level);
                benchmark::RegisterBenchmark(("Paper" + s).c_str(), paper, &buildDrill, kind, limit, level)
                    ->Unit(benchmark::kMicrosecond);
                benchmark::RegisterBenchmark(("LoopPaper" + s).c_str(), paper, &buildDrillReference, kind,
                                             limit, level)
                    ->Unit(benchmark::kMicrosecond);
            }
            benchmark::RegisterBenchmark(
                ("CustomRange/kind:" + std::to_string(kind) + "/level:" + std::to_string(level)).c_str(),
                customRange, kind, level)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    for (int kind : {27, 28})
        benchmark::RegisterBenchmark(("AfterChangeOfLimit/kind:" + std::to_string(kind)).c_str(),
                                     afterChangeOfLimit, kind)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace mathdrill
