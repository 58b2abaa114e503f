// SPDX-License-Identifier: GPL-3.0-or-later
// The question in words, made for every new question: the longest questions of the chained kinds and of
// the paper's drills, and a ten-term puzzle sequence, in each language.

#include <benchmark/benchmark.h>

#include "engine/spoken_question.h"

namespace mathdrill {
namespace {

constexpr const char* kQuestions[] = {
    "23+41=",                // a drill
    "9990-4995=",            // the longest drill at the largest custom limit
    "24990001/4999=",        // a hard division on the paper at the largest limit
    "(4999X9+9989)/9999=",   // a chained question with brackets at the largest limit
    "9999+9999+9999+9999=",  // four numbers of four digits
};
constexpr const char* kSequence = "9983 9984 9985 9986 9987 ? ? 9990";

void spokenQuestionOf(benchmark::State& state) {
    const auto language = static_cast<SpeechLanguage>(state.range(0));
    const char* question = kQuestions[state.range(1)];
    state.SetLabel(question);
    for (auto _ : state) benchmark::DoNotOptimize(spokenQuestion(question, language));
}
BENCHMARK(spokenQuestionOf)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4}})->ArgNames({"language", "question"});

void spokenSequenceOf(benchmark::State& state) {
    const auto language = static_cast<SpeechLanguage>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(spokenSequence(kSequence, language));
}
BENCHMARK(spokenSequenceOf)->DenseRange(0, 2)->ArgNames({"language"});

}  // namespace
}  // namespace mathdrill
