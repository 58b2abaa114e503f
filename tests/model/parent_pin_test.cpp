// SPDX-License-Identifier: GPL-3.0-or-later
// The parent's PIN: which PINs are taken, the digest is PBKDF2-HMAC-SHA-256 (checked against the standard's
// published vectors), a new salt each time, the right PIN matches and a wrong one does not, and the
// settings file keeps the digest only, never the PIN; a digest cut short or tampered with is no digest.
#include "model/parent_pin.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/game_settings.h"

namespace mathdrill::testing {
namespace {

// Exercises PinDigest and its storage through GameSettings. PinDigest::acceptable screens
// candidate PINs, and PinDigest::of derives a hash from a PIN with a salt and a round count.
// matches re-derives the hash from a typed PIN and compares the result. GameSettings::setParentPin
// writes the digest's fields to the settings file, and parentPin reads them back, yielding no
// value when any field is off. A fixture gives each test its own temporary folder and the file's
// raw bytes, so tests can search the file for the PIN and edit fields by hand.
TEST(ParentPin, TakesFourToTwelveDigitsAndNothingElse) {
    // Lengths 4 and 12 are the edges that pass, while 3 and 13 fail. Letters, spaces, signs, an
    // empty string and digits outside ASCII are all refused.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("1234"), true},           {QStringLiteral("000000000000"), true},
        {QStringLiteral("123"), false},           {QStringLiteral("1234567890123"), false},
        {QStringLiteral("12a4"), false},          {QStringLiteral(" 1234"), false},
        {QString(), false},                       {QString::fromUtf8("\u0661\u0662\u0663\u0664"), false},
        {QStringLiteral("12 34"), false},         {QStringLiteral("-1234"), false},
    };
    for (const auto& [pin, acceptable] : cases) EXPECT_EQ(PinDigest::acceptable(pin), acceptable) << pin.toStdString();
}

TEST(ParentPin, TheDigestIsPbkdf2WithHmacSha256) {
    // The widely published vectors of PBKDF2-HMAC-SHA-256 ("password", "salt", one 32-byte block).
    const struct {
        int rounds;
        const char* hex;
    } vectors[] = {
        {1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
    };
    // With an explicit salt and round count, PinDigest::of is deterministic, so its hash in hex
    // must equal each vector. Counts of 1, 2 and 4096 check the iteration as well as the first
    // round.
    for (const auto& v : vectors)
        EXPECT_EQ(PinDigest::of(QStringLiteral("password"), QByteArray("salt"), v.rounds).hash.toHex(),
                  QByteArray(v.hex))
            << v.rounds;
}

TEST(ParentPin, EachDigestHasItsOwnSaltAndOnlyTheRightPinMatches) {
    // The one-argument form draws a fresh salt on each call and uses kRounds, so two digests of
    // one PIN differ in salt and hence in hash.
    const PinDigest first = PinDigest::of(QStringLiteral("24681357"));
    const PinDigest second = PinDigest::of(QStringLiteral("24681357"));
    ASSERT_TRUE(first.isComplete());
    EXPECT_EQ(first.rounds, PinDigest::kRounds);
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.hash, second.hash);
    // matches re-derives the hash using the digest's own salt and rounds, so both digests accept
    // the PIN.
    EXPECT_TRUE(first.matches(QStringLiteral("24681357")));
    EXPECT_TRUE(second.matches(QStringLiteral("24681357")));
    // A changed last digit, a dropped digit, an extra leading digit, and an empty string must all
    // fail.
    for (const QString& wrong : {QStringLiteral("24681358"), QStringLiteral("2468135"), QStringLiteral("124681357"),
                                 QString()})
        EXPECT_FALSE(first.matches(wrong)) << wrong.toStdString();
}

// Each test gets a fresh QTemporaryDir, removed with the fixture, and path() names the settings
// file inside it.
class ParentPinSettingsTest : public ::testing::Test {
protected:
    QString path() const { return folder_.filePath(QStringLiteral("mathdrill.conf")); }
    QByteArray fileBytes() const {
        QFile file(path());
        // A file that cannot be opened reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir folder_;
};

TEST_F(ParentPinSettingsTest, TheFileKeepsTheDigestAndNeverThePin) {
    GameSettings settings{SettingsFile(path())};
    // A new settings file holds no PIN.
    EXPECT_FALSE(settings.parentPin().has_value());
    ASSERT_TRUE(settings.setParentPin(PinDigest::of(QStringLiteral("97531864"))));

    const QByteArray bytes = fileBytes();
    EXPECT_TRUE(bytes.contains("pinHash=")) << bytes.toStdString();
    // The PIN must not appear in the file in plain form, as hex, or as Base64.
    for (const QByteArray& clear : {QByteArray("97531864"), QByteArray("97531864").toHex(),
                                    QByteArray("97531864").toBase64()})
        EXPECT_FALSE(bytes.contains(clear)) << bytes.toStdString();

    // Read back by another settings object, as the next run would.
    const GameSettings again{SettingsFile(path())};
    const std::optional<PinDigest> kept = again.parentPin();
    ASSERT_TRUE(kept.has_value());
    // The salt and rounds must survive the round trip, since only they let matches reproduce the
    // stored hash.
    EXPECT_TRUE(kept->matches(QStringLiteral("97531864")));
    EXPECT_FALSE(kept->matches(QStringLiteral("97531865")));
}

TEST_F(ParentPinSettingsTest, ADigestCutShortOrTamperedWithIsNone) {
    GameSettings settings{SettingsFile(path())};
    ASSERT_TRUE(settings.setParentPin(PinDigest::of(QStringLiteral("1234"))));
    const QByteArray whole = fileBytes();
    // The stored round count as text, so the edits can find the exact "pinRounds=" entry.
    const QByteArray rounds = QByteArray::number(PinDigest::kRounds);
    // Each edit breaks one field: the hash gets longer, the salt gets longer, the rounds drop to
    // 10, or the key is renamed so the rounds are missing.
    const struct {
        const char* what;
        QByteArray from, to;
    } edits[] = {
        {"hash longer than a digest", "pinHash=", "pinHash=00"},
        {"salt longer than a digest's", "pinSalt=", "pinSalt=z"},
        {"too few rounds", "pinRounds=" + rounds, "pinRounds=10"},
        {"no rounds", "pinRounds=" + rounds, "pinRoundz=" + rounds},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        QByteArray bytes = whole;
        // Asserting first means a field that cannot be found stops the case, rather than testing
        // an unedited file.
        ASSERT_TRUE(bytes.contains(edit.from));
        bytes.replace(edit.from, edit.to);
        QFile file(path());
        // The edited bytes replace the whole file before a new GameSettings reads it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        // For every edit, parentPin must give no value, just as for a file without a PIN.
        EXPECT_FALSE(GameSettings(SettingsFile(path())).parentPin().has_value());
    }
}

}  // namespace
}  // namespace mathdrill::testing
