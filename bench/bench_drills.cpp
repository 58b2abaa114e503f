// Question generation of the two-operand drills, kinds 26 to 28, at both levels: the game's generator and
// the literal validity loop beside it, per question (median, 99.9th percentile and worst of 10,000, timed
// one at a time) at the preset limits and the ends of the custom range; the game's generator over every
// custom limit; and a paper of twenty.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "engine/drills.h"

namespace mathdrill {
namespace {

using Builder = std::string (*)(int, bool, QuestionContext&);

constexpr int kKinds[] = {26, 27, 28};
constexpr int kLevels[] = {1, 2};
// The preset limits and both ends of the custom range (30 to 9990 in tens).
constexpr int kLimits[] = {30, 50, 100, 200, 500, 1000, 5000, 9990, 10000};
constexpr std::size_t kQuestions = 10000;

// Processor time of this thread, which leaves out the time another process holds the core.
double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Timings {
    double median = 0;
    double p999 = 0;
    double worst = 0;
    double worstCpu = 0;
};

// 10,000 questions timed one at a time, by the wall clock and by the thread's processor time (the wall
// clock's worst is often a preemption on a busy machine).
Timings timeQuestions(Builder build, int kind, int limit, int level) {
    RandomSource rng(static_cast<std::uint64_t>(kind) * 7919u +
                     static_cast<std::uint64_t>(limit * 3 + level));
    OperandStore store;
    QuestionContext ctx{store, rng, limit, level};
    std::vector<double> wall(kQuestions);
    std::vector<double> cpu(kQuestions);
    for (std::size_t i = 0; i < kQuestions; ++i) {
        const double cpuStart = threadMicros();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(build(kind, false, ctx));
        wall[i] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        cpu[i] = threadMicros() - cpuStart;
    }
    std::sort(wall.begin(), wall.end());
    return {wall[kQuestions / 2], wall[kQuestions * 999 / 1000], wall.back(),
            *std::max_element(cpu.begin(), cpu.end())};
}

void report(benchmark::State& state, const Timings& t) {
    state.counters["median_us"] = t.median;
    state.counters["p999_us"] = t.p999;
    state.counters["worst_us"] = t.worst;
    state.counters["worst_cpu_us"] = t.worstCpu;
}

void questions(benchmark::State& state, Builder build, int kind, int limit, int level) {
    Timings t;
    for (auto _ : state) t = timeQuestions(build, kind, limit, level);
    report(state, t);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kQuestions));
}

// Every custom limit from 30 to 9990 in tens: the largest median and the largest worst over them, with the
// limit where each occurred.
void customRange(benchmark::State& state, int kind, int level) {
    Timings largest;
    int medianAt = 0;
    int worstAt = 0;
    for (auto _ : state) {
        for (int limit = 30; limit <= 9990; limit += 10) {
            const Timings t = timeQuestions(&buildDrill, kind, limit, level);
            if (t.median > largest.median) largest.median = t.median, medianAt = limit;
            if (t.worst > largest.worst) largest.worst = t.worst, worstAt = limit;
            largest.p999 = std::max(largest.p999, t.p999);
            largest.worstCpu = std::max(largest.worstCpu, t.worstCpu);
        }
    }
    report(state, largest);
    state.counters["median_at_L"] = medianAt;
    state.counters["worst_at_L"] = worstAt;
}

// A paper: twenty questions in a row, as the examination paper builds them.
void paper(benchmark::State& state, Builder build, int kind, int limit, int level) {
    RandomSource rng(static_cast<std::uint64_t>(kind) * 104729u + static_cast<std::uint64_t>(limit + level));
    OperandStore store;
    QuestionContext ctx{store, rng, limit, level};
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(build(kind, true, ctx));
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
    return true;
}();

}  // namespace
}  // namespace mathdrill
