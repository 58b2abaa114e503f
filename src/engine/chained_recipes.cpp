// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chained_recipes.h"

#include <stdexcept>
#include <string>

namespace mathdrill {

namespace {

// Each function below is one attempt of HEXNk, the generator of kind k: the draws and computed slots in
// the order written, then the validity test on the values read back.

bool attemptHEXN1(RecipeAttempt& a) {
    // Kind 1 sums four limit draws into the answer A8. The attempt passes only when the sum is
    // below the limit and every addend is positive; at limit 20, 3+4+5+6 = 18 passes.
    a.drawLimit(2);
    a.drawLimit(3);
    a.drawLimit(4);
    a.drawLimit(5);
    // a[k] reads the value back from the store, so sums are taken over the stored values.
    a.set(8, a[2] + a[3] + a[4] + a[5]);
    return a[8] < a.limit && a[2] > 0 && a[3] > 0 && a[4] > 0 && a[5] > 0;
}

// Kind 2 works as kind 1 with three addends.
bool attemptHEXN2(RecipeAttempt& a) {
    a.drawLimit(2);
    a.drawLimit(3);
    a.drawLimit(4);
    a.set(8, a[2] + a[3] + a[4]);
    return a[8] < a.limit && a[2] > 0 && a[3] > 0 && a[4] > 0;
}

// Kind 3 shows the sum A6 as the number to subtract from. Its answer is A5, what is left after
// taking away A2, A3 and A4: with 2, 3, 4 and 5 it shows "14-2-3-4=" with answer 5.
bool attemptHEXN3(RecipeAttempt& a) {
    a.drawLimit(2);
    a.drawLimit(3);
    a.drawLimit(4);
    a.drawLimit(5);
    a.set(6, a[2] + a[3] + a[4] + a[5]);
    a.set(8, a[5]);
    return a[6] < a.limit && a[2] > 0 && a[3] > 0 && a[4] > 0 && a[5] > 0;
}

// Kind 4 works as kind 3 with two numbers taken away and answer A4.
bool attemptHEXN4(RecipeAttempt& a) {
    a.drawLimit(2);
    a.drawLimit(3);
    a.drawLimit(4);
    a.set(6, a[2] + a[3] + a[4]);
    a.set(8, a[4]);
    return a[6] < a.limit && a[2] > 0 && a[3] > 0 && a[4] > 0;
}

// Kind 5 draws its second factor from the level's range. Both factors and the addend must exceed
// 1, and A6 is copied into the answer slot.
bool attemptHEXN5(RecipeAttempt& a) {
    a.drawLimit(2);
    a.drawLevel(3);
    a.drawLimit(4);
    a.set(6, a[2] * a[3] + a[4]);
    a.set(8, a[6]);
    return a[6] < a.limit && a[2] > 1 && a[3] > 1 && a[4] > 1;
}

// Kind 6 adds two products, each made of a limit draw and a level draw, with every operand above
// 1.
bool attemptHEXN6(RecipeAttempt& a) {
    a.drawLimit(2);
    a.drawLevel(3);
    a.drawLevel(5);
    a.drawLimit(4);
    a.set(8, a[2] * a[3] + a[4] * a[5]);
    return a[8] < a.limit && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[5] > 1;
}

// Kind 7 multiplies one limit draw by two level draws and then adds A5.
bool attemptHEXN7(RecipeAttempt& a) {
    a.drawLimit(2);
    a.drawLevel(3);
    a.drawLevel(4);
    a.drawLimit(5);
    a.set(8, a[2] * a[3] * a[4] + a[5]);
    return a[8] < a.limit && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[5] > 1;
}

bool attemptHEXN8(RecipeAttempt& a) {
    a.drawLimit(2);
    a.drawLevel(3);
    a.drawLevel(4);
    a.drawLimit(5);
    a.set(8, a[2] * a[3] * a[4] - a[5]);
    // Kind 8 also bounds the product itself, so the number shown before the subtraction stays
    // below the limit, and it requires a positive difference.
    return a[2] * a[3] * a[4] < a.limit && a[8] < a.limit && a[8] > 0 && a[2] > 1 && a[3] > 1 && a[4] > 1 &&
           a[5] > 1;
}

bool attemptHEXN9(RecipeAttempt& a) {
    // Kind 9 takes its first factor from half the limit and the other three from the level's
    // range.
    a.drawHalfLimit(2);
    a.drawLevel(3);
    a.drawLevel(4);
    a.drawLevel(5);
    a.set(8, a[2] * a[3] * a[4] * a[5]);
    return a[8] < a.limit && a[8] > 0 && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[5] > 1;
}

// Kind 10's first attempt draws from other ranges than its retries. The product A6 is the number
// shown, and dividing it by A2, A3 and A4 leaves A5: 2, 3, 4 and 5 give "120/2/3/4=" with answer
// 5.
bool attemptHEXN10(RecipeAttempt& a) {
    if (!a.retry) {
        a.drawLevel(2);
        a.drawLevel(3);
        a.drawLevel(4);
        a.drawTen(5);
    } else {
        if (a.level == Level::Easy) {
            a.drawTen(2);
            a.drawTen(3);
        } else {
            a.drawHalfLimit(2);
            a.drawHalfLimit(3);
        }
        a.drawHalfLimit(4);
        a.drawLimit(5);
    }
    a.set(6, a[2] * a[3] * a[4] * a[5]);
    a.set(8, a[5]);
    return a[6] < a.limit && a[6] > a[2] && a[6] > 0 && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[5] > 1;
}

// Kind 11's product A6 divided by A3 and A4 gives back A2, so the answer is A2 + A5. With 6, 2, 3
// and 4 it shows "36/2/3+4=" with answer 10.
bool attemptHEXN11(RecipeAttempt& a) {
    a.drawLimit(2);
    a.drawLevel(3);
    a.drawLevel(4);
    a.drawLevel(5);
    if (!a.retry) {
        // the first attempt draws the divisors and the addend again, as ten draws at both levels
        a.drawTen(3);
        a.drawTen(4);
        a.drawTen(5);
    }
    a.set(6, a[2] * a[3] * a[4]);
    a.set(8, a[2] + a[5]);
    return a[6] + a[5] < a.limit && a[6] > 0 && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[5] > 1;
}

// Kind 12 bounds the answer (A2+A3) x A4 by the limit.
bool attemptHEXN12(RecipeAttempt& a) {
    a.drawLimit(2);
    a.drawLimit(3);
    a.drawLevel(4);
    a.set(8, (a[2] + a[3]) * a[4]);
    return a[8] < a.limit && a[2] > 1 && a[3] > 1 && a[4] > 1;
}

// Kind 13 draws the answer A8 first and derives A3 = A4 x A8 - A2, so the division comes out
// exact. With A4 5, A8 3 and A2 4, A3 is 11 and the question is "(4+11)/5=" with answer 3.
bool attemptHEXN13(RecipeAttempt& a) {
    a.drawLimit(4);
    a.drawLevel(8);
    a.drawLimit(2);
    a.set(3, a[4] * a[8] - a[2]);
    return a[4] * a[8] < a.limit && a[2] < a[4] * a[8] && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[8] > 1;
}

// Kind 14 requires A3 < A2, which keeps the difference positive, and bounds both A2 and the
// answer.
bool attemptHEXN14(RecipeAttempt& a) {
    a.drawLimit(2);
    a.drawLimit(3);
    a.drawLevel(4);
    a.set(8, (a[2] - a[3]) * a[4]);
    return a[2] < a.limit && a[8] < a.limit && a[3] < a[2] && a[2] > 1 && a[3] > 1 && a[4] > 1;
}

bool attemptHEXN15(RecipeAttempt& a) {
    a.drawLimit(4);
    a.drawLevel(2);
    // On the first attempt A2 is drawn twice, and only the ten draw is kept.
    if (!a.retry) a.drawTen(2);  // the first attempt's multiplier is a ten draw at both levels
    a.drawLimit(3);
    a.set(8, a[4] * a[2] - a[3]);
    return a[3] < a[4] * a[2] && a[8] < a.limit && a[2] < a.limit && a[2] > 1 && a[3] > 1 && a[4] > 1 &&
           a[8] > 1;
}

// Kind 16 multiplies a level draw by the sum of two limit draws.
bool attemptHEXN16(RecipeAttempt& a) {
    a.drawLevel(2);
    a.drawLimit(3);
    a.drawLimit(4);
    a.set(8, a[2] * (a[3] + a[4]));
    return a[8] < a.limit && a[2] > 1 && a[3] > 1 && a[4] > 1;
}

// Kind 17 builds the dividend A2 as A8 x (A3+A4), so the answer is exactly A8. With 2, 3 and 4 it
// shows "20/(2+3)=" with answer 4.
bool attemptHEXN17(RecipeAttempt& a) {
    a.drawLimit(3);
    a.drawLimit(4);
    a.drawLevel(8);
    a.set(2, a[8] * (a[3] + a[4]));
    return a[2] < a.limit && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[8] > 1;
}

bool attemptHEXN18(RecipeAttempt& a) {
    a.drawLevel(2);
    a.drawLimit(3);
    a.drawLimit(4);
    a.set(8, a[2] * (a[3] - a[4]));
    // Kind 18 bounds A2 x A3, the larger of the two partial products.
    return a[2] * a[3] < a.limit && a[3] > a[4] && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[8] > 1;
}

// Kind 19 builds the dividend A2 as (A3-A4) x A8, so the division is exact. It requires A3 > A4
// and A8 > 1.
bool attemptHEXN19(RecipeAttempt& a) {
    a.drawLimit(3);
    a.drawLimit(4);
    if (!a.retry) {
        a.drawLevel(8);
    } else {
        a.drawTen(8);  // retries draw the answer from 1 to 10 at both levels
    }
    a.set(2, (a[3] - a[4]) * a[8]);
    return a[2] < a.limit && a[3] > a[4] && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[8] > 1;
}

// Kind 20 makes A2 = A7 x A3, so A2 / A3 is exactly A7, and A4 is drawn only after that. With A6
// 2, A3 3, A7 4 and A4 5, it shows "(12/3+5)X2=" with answer 18.
bool attemptHEXN20(RecipeAttempt& a) {
    a.drawLevel(6);
    a.drawLevel(3);
    a.drawLimit(7);
    a.set(2, a[7] * a[3]);
    a.drawLimit(4);
    a.set(8, (a[2] / a[3] + a[4]) * a[6]);
    return a[2] < a.limit && a[8] < a.limit && a[3] > 1 && a[4] > 1 && a[6] > 1 && a[7] > 1;
}

// Kind 21's two branches draw the same slots in different orders. A4 = A6 x A8 - A2 x A3 makes the
// quotient exactly A8: with 5, 4, 3 and 2 it shows "(3X2+14)/5=" with answer 4.
bool attemptHEXN21(RecipeAttempt& a) {
    if (!a.retry) {
        a.drawLimit(6);
        a.drawLevel(8);
        a.drawLevel(3);
        a.drawLimit(2);
    } else {
        a.drawLimit(6);
        a.drawLimit(2);
        a.drawLevel(8);
        a.drawLevel(3);
    }
    a.set(4, a[6] * a[8] - a[2] * a[3]);
    return a[6] * a[8] < a.limit && a[4] < a.limit && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[6] > 1;
}

bool attemptHEXN22(RecipeAttempt& a) {
    a.drawLimit(4);
    a.set(3, a[4] * a[7]);  // A7 still holds the earlier generation's or attempt's hidden factor
    // A7 is drawn only after it has been used, so the factor drawn here is what the next
    // generation of this kind reads.
    a.drawLevel(2);
    a.drawLevel(6);
    a.drawLevel(7);
    a.set(8, a[2] * (a[3] / a[4] - a[6]));
    // The answer A8 > 1 holds only when A3 / A4 exceeds A6.
    return a[8] < a.limit && a[8] > 1 && a[3] < a.limit && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[6] > 1;
}

// Kinds 23 and 25 share their draws and question text; 25 tests two more terms, which the others imply.
void drawHEXN23(RecipeAttempt& a) {
    // Both kinds draw three limit numbers and one level number, with answer A2 + (A3-A4) x A6.
    a.drawLimit(2);
    a.drawLimit(3);
    a.drawLimit(4);
    a.drawLevel(6);
    a.set(8, a[2] + (a[3] - a[4]) * a[6]);
}

bool attemptHEXN23(RecipeAttempt& a) {
    drawHEXN23(a);
    // Kind 23 requires A3 > A4 and bounds the answer.
    return a[3] > a[4] && a[8] < a.limit && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[6] > 1;
}

bool attemptHEXN24(RecipeAttempt& a) {
    a.drawLimit(2);
    a.drawLevel(3);
    a.drawLimit(4);
    a.drawLimit(6);
    // Kind 24 requires A4 > A6, which keeps the bracket positive, and bounds the product A2 x A3.
    a.set(8, a[2] * a[3] - (a[4] - a[6]));
    return a[8] > 1 && a[2] * a[3] < a.limit && a[4] > a[6] && a[2] > 1 && a[3] > 1 && a[4] > 1 && a[6] > 1;
}

bool attemptHEXN25(RecipeAttempt& a) {
    drawHEXN23(a);
    return a[3] > a[4] && a[8] > 1 && (a[3] - a[4]) * a[6] < a.limit && a[8] < a.limit && a[2] > 1 &&
           a[3] > 1 && a[4] > 1 && a[6] > 1;
}

// Sets bit s for each listed slot; {2, 3, 4, 8} gives 4 + 8 + 16 + 256 = 284. Slot numbers must
// stay below 16 to fit the mask.
constexpr std::uint16_t slots(std::initializer_list<int> list) {
    std::uint16_t mask = 0;
    for (int s : list) mask = static_cast<std::uint16_t>(mask | 1u << s);
    return mask;
}

// The reseed pattern shared by most kinds.
constexpr ReseedCounts kEveryAttempt{1, 0, 1, 0};

// The table is in kind order, since chainedRecipe indexes it by kind minus the first chained kind.
// Each entry gives the attempt, the question format, the smallest workable limit, the mask of
// written slots, the reseed counts and a flag. The smallest limit follows from the test. Kind 1
// needs four positive addends below the limit: 1+1+1+1 = 4, so the smallest limit is 5. Kind 9
// needs four factors above 1: 2x2x2x2 = 16, so 17.
const ChainedRecipe kRecipes[kChainedKindCount] = {
    {attemptHEXN1, "A2+A3+A4+A5=", 5, slots({2, 3, 4, 5, 8}), {0, 1, 1, 1}, false},
    {attemptHEXN2, "A2+A3+A4=", 4, slots({2, 3, 4, 8}), {1, 2, 1, 0}, false},
    {attemptHEXN3, "A6-A2-A3-A4=", 5, slots({2, 3, 4, 5, 6, 8}), {1, 0, 1, 1}, false},
    {attemptHEXN4, "A6-A2-A3=", 4, slots({2, 3, 4, 6, 8}), kEveryAttempt, false},
    {attemptHEXN5, "A2XA3+A4=", 7, slots({2, 3, 4, 6, 8}), kEveryAttempt, false},
    {attemptHEXN6, "A2XA3+A4XA5=", 9, slots({2, 3, 4, 5, 8}), kEveryAttempt, false},
    {attemptHEXN7, "A2XA3XA4+A5=", 11, slots({2, 3, 4, 5, 8}), kEveryAttempt, false},
    {attemptHEXN8, "A2XA3XA4-A5=", 9, slots({2, 3, 4, 5, 8}), kEveryAttempt, false},
    {attemptHEXN9, "A2XA3XA4XA5=", 17, slots({2, 3, 4, 5, 8}), kEveryAttempt, false},
    {attemptHEXN10, "A6/A2/A3/A4=", 17, slots({2, 3, 4, 5, 6, 8}), kEveryAttempt, true},
    {attemptHEXN11, "A6/A3/A4+A5=", 11, slots({2, 3, 4, 5, 6, 8}), kEveryAttempt, true},
    {attemptHEXN12, "(A2+A3)XA4=", 9, slots({2, 3, 4, 8}), kEveryAttempt, false},
    {attemptHEXN13, "(A2+A3)/A4=", 5, slots({2, 3, 4, 8}), kEveryAttempt, false},
    {attemptHEXN14, "(A2-A3)XA4=", 4, slots({2, 3, 4, 8}), kEveryAttempt, false},
    {attemptHEXN15, "A4XA2-A3=", 3, slots({2, 3, 4, 8}), kEveryAttempt, true},
    {attemptHEXN16, "A2X(A3+A4)=", 9, slots({2, 3, 4, 8}), {1, 0, 2, 0}, false},
    {attemptHEXN17, "A2/(A3+A4)=", 9, slots({2, 3, 4, 8}), kEveryAttempt, false},
    {attemptHEXN18, "A2X(A3-A4)=", 7, slots({2, 3, 4, 8}), kEveryAttempt, false},
    {attemptHEXN19, "A2/(A3-A4)=", 3, slots({2, 3, 4, 8}), kEveryAttempt, true},
    {attemptHEXN20, "(A2/A3+A4)XA6=", 9, slots({2, 3, 4, 6, 7, 8}), kEveryAttempt, false},
    {attemptHEXN21, "(A2XA3+A4)/A6=", 7, slots({2, 3, 4, 6, 8}), kEveryAttempt, true},
    {attemptHEXN22, "A2X(A3/A4-A6)=", 7, slots({2, 3, 4, 6, 7, 8}), kEveryAttempt, true},
    {attemptHEXN23, "A2+(A3-A4)XA6=", 5, slots({2, 3, 4, 6, 8}), kEveryAttempt, false},
    {attemptHEXN24, "A2XA3-(A4-A6)=", 5, slots({2, 3, 4, 6, 8}), kEveryAttempt, false},
    {attemptHEXN25, "A2+(A3-A4)XA6=", 5, slots({2, 3, 4, 6, 8}), kEveryAttempt, false},
};

}  // namespace

const ChainedRecipe& chainedRecipe(QuestionKind kind) {
    // The check comes before the table lookup, so the index always lies in 0..24.
    if (!isChained(kind))
        throw std::invalid_argument("no chained-calculation kind " + std::to_string(number(kind)));
    return kRecipes[number(kind) - number(QuestionKind::FirstChained)];
}

}  // namespace mathdrill
