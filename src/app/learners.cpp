// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/learners.h"

#include <QColor>
#include <algorithm>
#include <iterator>

namespace mathdrill {

namespace {

// Each new learner takes the next colour; a learner without one shows the colour of their id.
constexpr const char* kLearnerColours[] = {"#F5B700", "#4A90D9", "#3BA55C", "#E4574F",
                                           "#8E6BD1", "#F08A24", "#2BB3A6", "#D94A8C"};
// Eight colours; colourOf and add wrap their indexes around this count.
constexpr std::int64_t kLearnerColourCount = std::size(kLearnerColours);

}  // namespace

// waitingChanged fires only when the count changes.
void Learners::showWaiting(int count) {
    if (count == waiting_) return;
    waiting_ = count;
    emit waitingChanged();
}

QString Learners::colourOf(const Learner& learner) {
    // A stored colour that Qt can read is kept; otherwise the id picks one. Id 1 gives index 0, id
    // 10 gives 9 % 8 = 1, and ids of 0 or less give index 0.
    if (QColor::isValidColorName(learner.colour)) return learner.colour;
    const std::int64_t index = std::max<std::int64_t>(learner.id - 1, 0) % kLearnerColourCount;
    return QLatin1String(kLearnerColours[index]);
}

Learners::Learners(GameSettings settings, std::function<ProgressStore&()> store, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      store_(std::move(store)),
      name_(settings_.shownLearnerName()),
      colour_(settings_.shownLearnerColour()) {
    // The name and colour come from the settings, so the button shows a learner before the store
    // is opened. A colour Qt cannot read falls back to the first one.
    if (!QColor::isValidColorName(colour_)) colour_ = QLatin1String(kLearnerColours[0]);
}

std::int64_t Learners::id() {
    // Zero means not yet settled. The store is opened only here; if it is unavailable or empty,
    // id_ stays 0 and the next call tries again.
    if (id_ == 0 && store_().isAvailable()) {
        const std::vector<Learner> learners = store_().learners();
        // A remembered learner who is no longer in the file (or a nonsense id) gives way to the first.
        const std::int64_t remembered = settings_.rememberedLearner();
        const auto chosen = std::find_if(learners.begin(), learners.end(),
                                         [remembered](const Learner& l) { return l.id == remembered; });
        if (chosen != learners.end())
            show(*chosen);
        else if (!learners.empty())
            show(learners.front());
    }
    return id_;
}

std::vector<Learner> Learners::all() {
    id();  // opens the store and settles who plays
    return store_().isAvailable() ? store_().learners() : std::vector<Learner>{};
}

void Learners::show(const Learner& learner) {
    const QString colour = colourOf(learner);
    // The settings are always rewritten, but changed is emitted only when the id, name or colour
    // differ.
    const bool different = learner.id != id_ || learner.name != name_ || colour != colour_;
    id_ = learner.id;
    name_ = learner.name;
    colour_ = colour;
    settings_.setShownLearner(name_, colour_);
    if (different) emit changed();
}

bool Learners::choose(std::int64_t id) {
    // Only an id found in the store is chosen and remembered; any other id leaves the playing
    // learner as it was and returns false.
    for (const Learner& learner : all()) {
        if (learner.id != id) continue;
        settings_.rememberLearner(id);
        show(learner);
        return true;
    }
    return false;
}

std::optional<std::int64_t> Learners::add(const QString& name) {
    const QString kept = name.trimmed();
    if (kept.isEmpty()) return std::nullopt;
    // The colour follows the count before adding: a fourth learner, with three already there, gets
    // index 3.
    const std::size_t count = all().size();
    if (!store_().isAvailable()) return std::nullopt;
    const std::optional<std::int64_t> id =
        store_().addLearner(kept, QLatin1String(kLearnerColours[count % kLearnerColourCount]));
    if (id) choose(*id);
    return id;
}

bool Learners::rename(std::int64_t id, const QString& name) {
    const QString kept = name.trimmed();
    // all() opens the store and settles the playing learner first. The display is refreshed only
    // when the renamed learner is the one playing.
    if (kept.isEmpty() || all().empty() || !store_().renameLearner(id, kept)) return false;
    if (id == id_)
        for (const Learner& learner : store_().learners())
            if (learner.id == id) show(learner);
    return true;
}

QString Learners::storeStatusLine() {
    return store_().statusLine();
}

void Learners::settleAfterFileReplaced() {
    const std::vector<Learner> learners = store_().learners();
    // When the new file lacks the playing learner, id_ is cleared so that id() settles again on
    // the remembered learner or the first one.
    if (std::none_of(learners.begin(), learners.end(), [this](const Learner& l) { return l.id == id_; })) {
        id_ = 0;
        id();
    }
}

}  // namespace mathdrill
