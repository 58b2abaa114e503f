// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/parent_pin.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace mathdrill {

namespace {

// PBKDF2 (RFC 8018) with HMAC-SHA-256, for one block of 32 bytes: all the key a digest keeps.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray("\x00\x00\x00\x01", 4));  // the block's number, 1
    QByteArray u = mac.result();
    QByteArray out = u;
    for (int i = 1; i < rounds; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int b = 0; b < out.size(); ++b) out[b] = static_cast<char>(out[b] ^ u[b]);
    }
    return out;
}

}  // namespace

bool PinDigest::acceptable(const QString& pin) {
    if (pin.size() < kShortest || pin.size() > kLongest) return false;
    for (const QChar c : pin)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

PinDigest PinDigest::of(const QString& pin) {
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return of(pin, salt, kRounds);
}

PinDigest PinDigest::of(const QString& pin, const QByteArray& salt, int rounds) {
    return {salt, pbkdf2Sha256(pin.toUtf8(), salt, rounds), rounds};
}

bool PinDigest::isComplete() const {
    return salt.size() == kSaltBytes && hash.size() == kHashBytes && rounds >= kLeastRounds &&
           rounds <= kMostRounds;
}

bool PinDigest::matches(const QString& pin) const {
    if (!isComplete() || !acceptable(pin)) return false;
    const QByteArray given = pbkdf2Sha256(pin.toUtf8(), salt, rounds);
    unsigned char difference = 0;
    for (int b = 0; b < kHashBytes; ++b)
        difference |= static_cast<unsigned char>(given[b] ^ hash[b]);
    return difference == 0;
}

}  // namespace mathdrill
