// Time to build one question of each drill kind, at the limits 100 and 10000 and both levels.
#include <benchmark/benchmark.h>

#include "engine/drills.h"

namespace {

void BM_Drill(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const int limit = static_cast<int>(state.range(1));
    const int level = static_cast<int>(state.range(2));
    mathdrill::OperandStore store;
    mathdrill::RandomSource rng(42);
    mathdrill::QuestionContext ctx{store, rng, limit, level};
    for (auto _ : state) benchmark::DoNotOptimize(mathdrill::buildDrill(kind, false, ctx));
}

BENCHMARK(BM_Drill)->ArgNames({"kind", "limit", "level"})->ArgsProduct({{26, 27, 28}, {100, 10000}, {1, 2}});

}  // namespace
