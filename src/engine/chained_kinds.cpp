// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chained_kinds.h"

#include <cctype>
#include <stdexcept>

#include "engine/chained_recipes.h"
#include "engine/numbers.h"
#include "engine/random_choice.h"

namespace mathdrill {

namespace {

// An attempt on the operand store: every value is written as its number text and read back from it.
class StoreAttempt final : public RecipeAttempt {
public:
    // Holds a reference to the context, so the attempt must not outlive it.
    StoreAttempt(QuestionContext& ctx, bool retry) : RecipeAttempt(ctx.limit, ctx.level, retry), ctx_(ctx) {}

protected:
    // Each draw takes its value from the context's generator for the named range and writes it to
    // the slot at once, so later reads see the stored value.
    void drawInto(int slot, DrawRange range) override {
        int value = 0;
        switch (range) {
            case DrawRange::Limit:
                value = ctx_.limitDraw();
                break;
            case DrawRange::Ten:
                value = ctx_.tenDraw();
                break;
            case DrawRange::HalfLimit:
                value = ctx_.halfLimitDraw();
                break;
        }
        ctx_.store.write(slot, value);
    }
    double read(int slot) override { return ctx_.store.read(slot); }
    void write(int slot, double value) override { ctx_.store.write(slot, value); }

private:
    QuestionContext& ctx_;
};

// Throws before any draw, with a message naming the kind, its smallest limit and the limit asked
// for.
const ChainedRecipe& workableRecipe(QuestionKind kind, int limit) {
    const ChainedRecipe& recipe = chainedRecipe(kind);
    if (limit < recipe.smallestLimit)
        throw std::invalid_argument(
            "kind " + std::to_string(number(kind)) + " has no acceptable question below limit " +
            std::to_string(recipe.smallestLimit) + " (asked for " + std::to_string(limit) + ")");
    return recipe;
}

// A count of zero does nothing.
void reseedTimes(QuestionContext& ctx, int times) {
    for (int i = 0; i < times; ++i) ctx.reseed();
}

}  // namespace

ChainedKinds::ChainedKinds() = default;
ChainedKinds::~ChainedKinds() = default;

// Both limit checks come before the reseed, so a call that throws changes neither the generator
// nor the store.
void ChainedKinds::generate(QuestionKind kind, QuestionContext& ctx) {
    const ChainedRecipe& recipe = workableRecipe(kind, ctx.limit);
    if (ctx.limit > kLargestLimit)
        throw std::invalid_argument("limit " + std::to_string(ctx.limit) +
                                    " is above the largest the generator takes");
    ctx.reseed();
    // The first attempt exactly as the loop makes it: it may draw differently from the retries, and kind 22
    // reads the A7 that the store holds.
    StoreAttempt first(ctx, false);
    // A passing first attempt has already written its slots into the store, so there is nothing
    // more to do.
    if (recipe.attempt(first)) return;
    // The retries are independent and alike, so the question is a retry conditioned on passing.
    const KindSampler& kindSampler = sampler(kind, ctx.limit, ctx.level);
    RandomChoice choice(ctx.rng);
    SlotValues values{};
    // The sampler draws one accepted retry with the context's generator; values is indexed by slot
    // number.
    kindSampler.draw(choice, values);
    // Only the recipe's slots are written from the sample, so every other slot keeps its earlier
    // contents.
    for (int slot = 1; slot <= OperandStore::kSlots; ++slot)
        if (recipe.writes(slot))
            ctx.store.write(slot, static_cast<double>(values[static_cast<std::size_t>(slot)]));
}

// Follows the loop literally, reseeding the recipe's counts of times before and after the first
// attempt and around each retry. When the first attempt passes, the loop never runs, but the
// after-first reseeds still happen.
void ChainedKinds::generateReference(QuestionKind kind, QuestionContext& ctx) {
    const ChainedRecipe& recipe = workableRecipe(kind, ctx.limit);
    const ReseedCounts& reseeds = recipe.reseeds;
    reseedTimes(ctx, reseeds.beforeFirst);
    StoreAttempt first(ctx, false);
    bool passed = recipe.attempt(first);
    reseedTimes(ctx, reseeds.afterFirst);
    // One retry object serves every pass of the loop; each attempt redraws the slots it uses.
    StoreAttempt retry(ctx, true);
    while (!passed) {
        reseedTimes(ctx, reseeds.beforeRetry);
        passed = recipe.attempt(retry);
        reseedTimes(ctx, reseeds.afterRetry);
    }
}

// Copies the format character by character, replacing each "A" followed by a digit with the number
// text of that slot. Only one-digit slot numbers are possible. "A2X(A3+A4)=" with 3, 12 and 17 in
// slots 2 to 4 gives "3X(12+17)=".
std::string ChainedKinds::questionText(QuestionKind kind, const OperandStore& store) {
    const char* format = chainedRecipe(kind).questionFormat;
    std::string text;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p == 'A' && std::isdigit(static_cast<unsigned char>(p[1]))) {
            text += numberText(store.read(p[1] - '0'));
            ++p;
        } else {
            text += *p;
        }
    }
    return text;
}

int ChainedKinds::smallestWorkableLimit(QuestionKind kind) {
    return chainedRecipe(kind).smallestLimit;
}

const KindSampler& ChainedKinds::sampler(QuestionKind kind, int limit, Level level) {
    // Throws for a kind that is not chained before the kept settings are touched.
    chainedRecipe(kind);  // validates the kind
    auto found = settings_.begin();
    while (found != settings_.end() && ((*found)->limit != limit || (*found)->level != level)) ++found;
    // A setting already at the front stays put. Otherwise the found one is moved to the front, or
    // a new one is made when none matches.
    if (found != settings_.begin() || found == settings_.end()) moveToFront(found, limit, level);
    auto& slot =
        settings_.front()->kinds[static_cast<std::size_t>(number(kind) - number(QuestionKind::FirstChained))];
    // Each kind's sampler is built only on its first request under this setting. Because both
    // settings and samplers sit behind pointers, the returned reference stays valid until its
    // setting is dropped.
    if (!slot) slot = std::make_unique<KindSampler>(kind, limit, level);
    return *slot;
}

void ChainedKinds::moveToFront(std::vector<std::unique_ptr<Setting>>::iterator found, int limit,
                               Level level) {
    std::unique_ptr<Setting> setting;
    if (found != settings_.end()) {
        setting = std::move(*found);
        settings_.erase(found);
    } else {
        setting = std::make_unique<Setting>();
        setting->limit = limit;
        setting->level = level;
        // When three settings are already kept, the least recently used, last in the list, is
        // dropped to make room.
        if (settings_.size() >= kKeptSettings) settings_.pop_back();
    }
    // Inserting at the front keeps the list ordered from most to least recently used.
    settings_.insert(settings_.begin(), std::move(setting));
}

QuestionKind drawMixedKind(RandomSource& rng) {
    // The cast truncates, which equals the floor for a non-negative value. For example, r = 0.5
    // gives 13.5 and so kind 13.
    return chainedKind(static_cast<int>(kChainedKindCount * static_cast<double>(rng.uniformDraw()) + 1));
}

}  // namespace mathdrill
