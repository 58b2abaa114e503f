// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the next fact of a lesson of "Learn my facts" with ten years of one learner's lessons behind it:
// every fact of the four operations met, on every review step, a few dozen due. Timed per answer (the
// answer is marked and the next fact chosen), and the start of a lesson, which reads the memory.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/fact_lesson.h"
#include "engine/random_source.h"

namespace mathdrill {
namespace {

constexpr int kToday = 3650;

// Every fact known, with the steps and due days ten years of daily lessons leave: most on the thirty-day
// gap, some on shorter ones, a few still learning, about one in twenty due today or earlier.
InMemoryLessonMemory tenYears() {
    InMemoryLessonMemory memory;
    RandomSource random(2026);
    for (const DrillOperation operation : {DrillOperation::Addition, DrillOperation::Subtraction,
                                           DrillOperation::Multiplication, DrillOperation::Division}) {
        for (int i = 0; i < factCount(operation); ++i) {
            const float draw = random.uniformDraw();
            const int step = draw < 0.6f ? 4 : static_cast<int>(draw * 10) % 4;
            const int gap = kReviewGapsDays[static_cast<std::size_t>(step)];
            const int due = kToday - 1 + static_cast<int>(random.uniformDraw() * static_cast<float>(gap) * 1.05f);
            memory.keep({factAt(operation, i), random.uniformDraw() > 0.01f, step, due});
        }
    }
    for (int lesson = 0; lesson < kToday; ++lesson) memory.addLesson(lesson % 4);
    return memory;
}

LessonPlan allFour() {
    LessonPlan plan;
    plan.operations = {DrillOperation::Addition, DrillOperation::Subtraction, DrillOperation::Multiplication,
                       DrillOperation::Division};
    plan.lengthMs = 1'000'000'000;
    return plan;
}

void BM_NextFact(benchmark::State& state) {
    const InMemoryLessonMemory tenYearsAgo = tenYears();
    std::int64_t now = 0;
    InMemoryLessonMemory memory = tenYearsAgo;
    auto lesson = std::make_unique<FactLesson>(allFour(), memory, kToday, [&] { return now; });
    int answers = 0;
    for (auto _ : state) {
        if (lesson->finished()) {
            state.PauseTiming();
            memory = tenYearsAgo;
            lesson = std::make_unique<FactLesson>(allFour(), memory, kToday, [&] { return now; });
            state.ResumeTiming();
        }
        now += 2000;
        // Every seventh answer a miss, typed again at once: the returns and the feedback's pause are timed too.
        const BasicFact fact = *lesson->current();
        if (++answers % 7 == 0) {
            lesson->answer(factAnswer(fact) + 1);
            lesson->retype(factAnswer(fact));
        } else {
            lesson->answer(factAnswer(fact));
        }
    }
    state.counters["answers"] = answers;
}
BENCHMARK(BM_NextFact)->Unit(benchmark::kMicrosecond);

void BM_LessonStart(benchmark::State& state) {
    const InMemoryLessonMemory tenYearsAgo = tenYears();
    for (auto _ : state) {
        InMemoryLessonMemory memory = tenYearsAgo;
        FactLesson lesson(allFour(), memory, kToday, [] { return std::int64_t{0}; });
        benchmark::DoNotOptimize(lesson.current());
    }
}
BENCHMARK(BM_LessonStart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mathdrill
