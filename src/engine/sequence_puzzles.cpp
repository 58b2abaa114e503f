// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sequence_puzzles.h"

#include <initializer_list>
#include <stdexcept>

namespace mathdrill {

namespace {

// These are bit flags: kLeading adds a space before the terms and kTrailing adds one after them.
enum Spaces { kTrailing = 1, kLeading = 2, kBoth = kLeading | kTrailing, kNone = 0 };

// Terms as the labels show them: decimal whole numbers joined by single spaces, with the label's own
// leading and trailing spaces.
std::string termsText(std::initializer_list<std::int64_t> terms, int spaces) {
    // For example, termsText({3, 4}, kBoth) gives " 3 4 ".
    std::string text = (spaces & kLeading) ? " " : "";
    bool first = true;
    for (std::int64_t term : terms) {
        if (!first) text += ' ';
        text += std::to_string(term);
        first = false;
    }
    if (spaces & kTrailing) text += ' ';
    return text;
}

// A whole number from 1 to limit: Int(limit * r + 1).
std::int32_t draw(RandomSource& rng, std::int32_t limit) {
    // The draw is below 1, so the truncated value runs from 1 to limit; with limit 100 and r =
    // 0.999, 100.9 truncates to 100.
    return static_cast<std::int32_t>(limit * static_cast<double>(rng.uniformDraw()) + 1);
}

// Repeats attempt() until accepted() holds; the first attempt always runs.
template <class Attempt, class Accepted>
std::int64_t attemptUntil(Attempt attempt, Accepted accepted) {
    // The count includes the first attempt, so it is at least 1.
    std::int64_t attempts = 0;
    do {
        attempt();
        ++attempts;
    } while (!accepted());
    return attempts;
}

}  // namespace

// params supplies the starting values of the draws and receives the final ones; a stage keeps the
// values it does not draw, and stage 1 draws none of them.
SequencePuzzle buildSequencePuzzle(int stage, RandomSource& rng, std::int32_t limit,
                                   SequenceParameters& params) {
    if (stage < 1 || stage > kSequencePuzzles)
        throw std::invalid_argument("sequence puzzle stage " + std::to_string(stage) +
                                    " is not one of 1 to 10");
    if (limit < kSmallestPuzzleLimit)
        throw std::invalid_argument("number limit " + std::to_string(limit) + " is below " +
                                    std::to_string(kSmallestPuzzleLimit) +
                                    ": the sequence puzzles cannot be built");

    const std::int64_t L = limit;
    SequencePuzzle puzzle;
    puzzle.stage = stage;
    // Working copies in 64 bits, so that no product of a draw overflows before it is compared with L.
    std::int64_t B = params.base, S = params.step, T = params.step2, P = params.param4;
    // Most attempts reseed, then draw their values in the order given.
    auto reseedAndDraw = [&](std::initializer_list<std::int64_t*> values) {
        rng.reseed();
        for (std::int64_t* value : values) *value = draw(rng, limit);
    };
    auto drawB = [&] { reseedAndDraw({&B}); };
    auto drawBS = [&] { reseedAndDraw({&B, &S}); };
    auto drawBST = [&] { reseedAndDraw({&B, &S, &T}); };
    // This keeps the largest term of each interleaved run, 4B and S + 4T, below L, with T < S < B.
    auto twoInterleavedRising = [&] { return S + 4 * T < L && T < S && S < B && 4 * B < L; };

    switch (stage) {
        case 1: {
            // Consecutive whole numbers ending at x; the draw comes before the reseed in this stage.
            std::int64_t x = 0;
            puzzle.attempts = attemptUntil(
                [&] {
                    x = draw(rng, limit);
                    rng.reseed();
                },
                [&] { return x >= 9; });
            // For x = 12 the texts are "5 6 7 8 9 " and "12", with 10 and 11 as the answers.
            puzzle.shownTexts = {termsText({x - 7, x - 6, x - 5, x - 4, x - 3}, kTrailing),
                                 termsText({x}, kNone)};
            puzzle.leftAnswer = x - 2;
            puzzle.rightAnswer = x - 1;
            break;
        }
        case 2:
            // 9B is the largest term, so it must stay below L; B = 3 shows "9 12 15 18 " and " 24
            // ", with answers 21 and 27.
            puzzle.attempts = attemptUntil(drawB, [&] { return 9 * B < L; });
            puzzle.shownTexts = {termsText({3 * B, 4 * B, 5 * B, 6 * B}, kTrailing),
                                 termsText({8 * B}, kBoth)};
            puzzle.leftAnswer = 7 * B;
            puzzle.rightAnswer = 9 * B;
            break;
        case 3:
            puzzle.attempts = attemptUntil(drawB, [&] { return 5 * B < L; });
            // B = 4 shows "4 " and " 12 16 ", with answers 8 and 20.
            puzzle.shownTexts = {termsText({B}, kTrailing), termsText({3 * B, 4 * B}, kBoth)};
            puzzle.leftAnswer = 2 * B;
            puzzle.rightAnswer = 5 * B;
            break;
        case 4:
            puzzle.attempts = attemptUntil(drawB, [&] { return 6 * B < L; });
            // The terms fall: B = 5 shows "30 25 20 " and " 5", with answers 15 and 10.
            puzzle.shownTexts = {termsText({6 * B, 5 * B, 4 * B}, kTrailing), termsText({B}, kLeading)};
            puzzle.leftAnswer = 3 * B;
            puzzle.rightAnswer = 2 * B;
            break;
        case 5:
            puzzle.attempts = attemptUntil(drawBST, twoInterleavedRising);
            // B = 10, S = 5, T = 2 with L = 100 show "10 7 20 9 30 11 ", with answers 40 and 13.
            puzzle.shownTexts = {termsText({B, S + T, 2 * B, S + 2 * T, 3 * B, S + 3 * T}, kTrailing)};
            puzzle.leftAnswer = 4 * B;
            puzzle.rightAnswer = S + 4 * T;
            break;
        case 6:
            // B = 10, S = 5, T = 1 pass, since S - 4T = 1; they show "9 13 8 12 7 11 ", with
            // answers 6 and 10.
            puzzle.attempts = attemptUntil(drawBST, [&] { return twoInterleavedRising() && S - 4 * T > 0; });
            puzzle.shownTexts = {
                termsText({S + 4 * T, B + 3, S + 3 * T, B + 2, S + 2 * T, B + 1}, kTrailing)};
            puzzle.leftAnswer = S + T;
            puzzle.rightAnswer = B;
            break;
        case 7:
            // B = 3, S = 4 give B + 7S = 31; they show "3 7 11 15 19 23 ", with answers 27 and 31.
            puzzle.attempts = attemptUntil(drawBS, [&] { return B + 7 * S < L; });
            puzzle.shownTexts = {
                termsText({B, B + S, B + 2 * S, B + 3 * S, B + 4 * S, B + 5 * S}, kTrailing)};
            puzzle.leftAnswer = B + 6 * S;
            puzzle.rightAnswer = B + 7 * S;
            break;
        case 8:
            puzzle.attempts = attemptUntil(drawBS, [&] { return B + 7 * S < L; });
            // The gap falls at the sixth term: B = 3, S = 4 show "3 7 11 15 19 " and "27 ", with
            // answers 23 and 31.
            puzzle.shownTexts = {termsText({B, B + S, B + 2 * S, B + 3 * S, B + 4 * S}, kTrailing),
                                 termsText({B + 6 * S}, kTrailing)};
            puzzle.leftAnswer = B + 5 * S;
            puzzle.rightAnswer = B + 7 * S;
            break;
        case 9:
            // B - 7S > 0 keeps the smallest term positive; B = 50, S = 6 show "50 44 38 32 " and "
            // 20 14 ", with answers 26 and 8.
            puzzle.attempts = attemptUntil(drawBS, [&] { return B < L && B - 7 * S > 0; });
            puzzle.shownTexts = {termsText({B, B - S, B - 2 * S, B - 3 * S}, kTrailing),
                                 termsText({B - 5 * S, B - 6 * S}, kBoth)};
            puzzle.leftAnswer = B - 4 * S;
            puzzle.rightAnswer = B - 7 * S;
            break;
        case 10:
            puzzle.attempts = attemptUntil(
                [&] {
                    reseedAndDraw({&B, &S, &T, &P});
                },
                [&] { return B + 4 * S < L && T - 4 * P > 0; });
            puzzle.shownTexts = {termsText({B, T, B + S, T - P, B + 2 * S, T - 2 * P}, kTrailing),
                                 termsText({B + 4 * S, T - 4 * P}, kLeading)};
            puzzle.leftAnswer = B + 3 * S;
            puzzle.rightAnswer = T - 3 * P;
            break;
    }
    // Every drawn value lies from 1 to limit, so narrowing back to 32 bits keeps it as it is.
    params = {static_cast<std::int32_t>(B), static_cast<std::int32_t>(S), static_cast<std::int32_t>(T),
              static_cast<std::int32_t>(P)};
    return puzzle;
}

}  // namespace mathdrill
