// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A parent's PIN, kept only as a salted, slow hash: PBKDF2 with HMAC-SHA-256, a random 16-byte salt and
// many rounds, so that the settings file never holds the PIN and a copy of the file does not give it away
// quickly. A PIN is 4 to 12 digits.
//
//   const PinDigest kept = PinDigest::of(QStringLiteral("2468"));   // a new salt each time
//   kept.matches(QStringLiteral("2468"));                            // true

#include <QByteArray>
#include <QString>

namespace mathdrill {

struct PinDigest {
    static constexpr int kShortest = 4;
    static constexpr int kLongest = 12;
    static constexpr int kSaltBytes = 16;
    static constexpr int kHashBytes = 32;
    static constexpr int kRounds = 20000;
    static constexpr int kLeastRounds = 1000;  // fewer is no digest of ours
    static constexpr int kMostRounds = 10'000'000;

    QByteArray salt;
    QByteArray hash;
    int rounds = kRounds;

    // Digits only, kShortest to kLongest of them.
    static bool acceptable(const QString& pin);
    // The digest of a PIN with a new random salt.
    static PinDigest of(const QString& pin);
    // The digest with this salt and number of rounds.
    static PinDigest of(const QString& pin, const QByteArray& salt, int rounds);

    // A salt, a hash and a number of rounds of the right sizes.
    bool isComplete() const;
    // Whether `pin` gives this digest (compared in a time that does not depend on where they differ).
    bool matches(const QString& pin) const;
};

}  // namespace mathdrill
