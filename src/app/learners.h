// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Learners: who plays. The learner whose exercises are kept is the one chosen last (remembered between
// runs), else the first one, made by the store as "Learner". Until the store is open the learner is shown
// as the last run left them, so that the start menu never waits for the store.
//
//   Learners learners(settings, [&]() -> ProgressStore& { return store; });
//   learners.id();                 // opens the store and settles who plays; 0 while it is not available
//   learners.add(QStringLiteral("Ada"));   // made, given the next colour, and chosen

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/game_settings.h"
#include "model/progress_store.h"

namespace mathdrill {

class Learners : public QObject {
    Q_OBJECT
public:
    // `store` gives the progress store, opening it on first use.
    Learners(GameSettings settings, std::function<ProgressStore&()> store, QObject* parent = nullptr);

    // The learner whose exercises are kept; 0 while the store is not available.
    std::int64_t id();
    // Who is playing, as the start menu shows it: from the store once it is open, until then as remembered.
    QString name() const { return name_; }
    QString colour() const { return colour_; }
    // Every learner, oldest first (opens the store); empty while the store is not available.
    std::vector<Learner> all();
    // Makes the learner the one who plays and remembers the choice; false for no such learner.
    bool choose(std::int64_t id);
    // Adds a learner with a colour of its own and chooses them; nothing for an empty name or a store that
    // is not available.
    std::optional<std::int64_t> add(const QString& name);
    bool rename(std::int64_t id, const QString& name);
    // Why there are no learners to choose, as the store tells it.
    QString storeStatusLine();
    // The progress file was put aside or replaced: the first learner plays when the fresh file lacks the
    // one playing.
    void settleAfterFileReplaced();

    // How many exercises wait to be written (the file busy or full, or the school's server away), as the
    // store last said; told by whoever gives the store exercises.
    int waiting() const { return waiting_; }
    void showWaiting(int count);

    // The colour a learner is shown in: their own, or one of the game's by their id.
    static QString colourOf(const Learner& learner);

signals:
    // Another learner plays now, or the one playing has a new name.
    void changed();
    // The number of exercises waiting to be written changed.
    void waitingChanged();

private:
    // Shows the learner as the one playing and remembers how to show them at the next start.
    void show(const Learner& learner);

    GameSettings settings_;
    std::function<ProgressStore&()> store_;
    std::int64_t id_ = 0;
    QString name_;
    QString colour_;
    int waiting_ = 0;
};

}  // namespace mathdrill
