// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the settings file against hostile values (another type, out of range, nonsense, 100 KB,
// control characters): the game uses the key's default, the practice panel says a choice could not be
// read, and the file is left byte for byte as it was. A run that changes nothing does not write the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "app/app.h"
#include "app/language_setting.h"
#include "app/progress_window.h"
#include "app/view_size_setting.h"
#include "model/game_settings.h"
#include "model/settings_file.h"
#include "support/data_folder.h"
#include "support/game_driver.h"

namespace mathdrill::testing {
namespace {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

struct Stamp {
    ino_t inode = 0;
    long long seconds = 0;
    long long nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
};
Stamp stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// The file and the progress folder of these tests, and the first learner as the store shows them.
class SettingsValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = SettingsFile::game().path();
        saved_ = readBytes(path_);
        QFile::remove(path_);
        // A first run opens the store and writes the learner it shows, as any first run does.
        App first;
        learner_ = first.learnerId();
        name_ = first.learnerName();
        colour_ = first.learnerColour();
    }
    void TearDown() override { writeBytes(path_, saved_); }

    OwnDataFolder dataFolder_;
    QString path_;
    QByteArray saved_;
    std::int64_t learner_ = 0;
    QString name_;
    QString colour_;
};

// What a key is, how hostile values may look for it beyond those every key gets, and how the game shows
// that it uses the default.
struct Key {
    const char* name;  // "learners/%1/..." takes the learner's id
    std::vector<QByteArray> nonsense;
    std::function<void(App&, std::int64_t learner)> usesDefault;
};

struct Row {
    const Key* key;
    QByteArray value;
    std::string label;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.key->name << " = " << row.label;
}

// Each of these is wrong for every key.
const std::vector<std::pair<QByteArray, std::string>> kAnyKey = {
    {"@Variant(\\0\\0\\0\\x1\\x1)", "a yes as @Variant"},
    {"@Variant(junk)", "a broken @Variant"},
    {"@ByteArray(true)", "a byte array"},
    {"7, 8", "a list"},
    {"\x01", "a raw control character"},
    {"a\\x1b[31m", "an escaped control character"},
    {"1\\t2", "a tab"},
    {QByteArray(100 * 1024, '7'), "100 KB"},
};

void planIsDefault(App& app, std::int64_t learner) {
    GameSettings& prefs = app.settings();
    EXPECT_EQ(prefs.plan(learner), GameSettings::defaultPlan());
    EXPECT_FALSE(prefs.planInUse(learner));
    EXPECT_EQ(prefs.aids(learner), LearningAids{});
    EXPECT_FALSE(prefs.planToPlay(learner).has_value());
    // The panel tells that a saved choice was not understood.
    ProgressWindow* window = app.progressWindow();
    window->show();
    auto* status = window->findChild<QLabel*>(QStringLiteral("planStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().contains(QLatin1String("could not be read"))) << status->text().toStdString();
    window->hide();
}

const std::vector<QByteArray> kYesNoNonsense = {"nan", "-1", "1", "yes", "TRUE", "true false"};
const std::vector<QByteArray> kNumberNonsense = {"-5",  "0",    "1001", "nan",
                                                 "1e3", "0x10", "7.5",  "99999999999999999999999"};

const std::vector<Key>& keys() {
    static const std::vector<Key> all = {
        {"learner",
         {"0", "-1", "nan", "1.5", "99999999999999999999"},
         [](App& app, std::int64_t learner) { EXPECT_EQ(app.learnerId(), learner); }},
        {"learnerName",
         {"\"   \"", "\"\""},
         [](App& app, std::int64_t) { EXPECT_EQ(app.learnerName(), QStringLiteral("Learner")); }},
        {"learnerColour",
         {"nan", "#12345", "\"#F5B700 \""},
         [](App& app, std::int64_t) { EXPECT_EQ(app.learnerColour(), QStringLiteral("#F5B700")); }},
        {"viewSize",
         {"137", "-100", "nan", "fit2", "0"},
         [](App&, std::int64_t) { EXPECT_FALSE(savedViewSize().has_value()); }},
        {"language",
         {"it", "FR", "EN", "nan", "de-DE"},
         [](App&, std::int64_t) { EXPECT_EQ(savedLanguage(), QString()); }},
        {"sound/muted", kYesNoNonsense, [](App& app, std::int64_t) { EXPECT_FALSE(app.sounds().muted()); }},
        {"learners/%1/plan/tables", {"13", "1", "2,,3", "nan", "-2", "2,3,99"}, planIsDefault},
        {"learners/%1/plan/operations", {"zzz-", "++", "+-X/*", "nan", "x"}, planIsDefault},
        {"learners/%1/plan/firstFrom", kNumberNonsense, planIsDefault},
        {"learners/%1/plan/firstTo", kNumberNonsense, planIsDefault},
        {"learners/%1/plan/secondFrom", kNumberNonsense, planIsDefault},
        {"learners/%1/plan/secondTo", kNumberNonsense, planIsDefault},
        {"learners/%1/plan/inUse", kYesNoNonsense, planIsDefault},
        {"learners/%1/aids/showCorrectAnswer", kYesNoNonsense, planIsDefault},
        {"learners/%1/aids/reviewMarkedWork", kYesNoNonsense, planIsDefault},
        {"learners/%1/readAloud", kYesNoNonsense,
         [](App& app, std::int64_t learner) { EXPECT_FALSE(app.settings().readAloud(learner)); }},
    };
    return all;
}

std::vector<Row> rows() {
    std::vector<Row> out;
    for (const Key& key : keys()) {
        for (const auto& [value, label] : kAnyKey) out.push_back({&key, value, label});
        for (const QByteArray& value : key.nonsense) out.push_back({&key, value, value.toStdString()});
    }
    return out;
}

class HostileValueTest : public SettingsValuesTest, public ::testing::WithParamInterface<Row> {
protected:
    // The file as a hand might have left it: a comment, keys out of order, a value of a later version,
    // a section this version does not know, and the hostile line in its key's own section.
    QByteArray hostileFile(const QString& key, const QByteArray& value) const {
        QByteArray general = "; the game's settings\n[General]\n";
        if (key != QLatin1String("learnerName")) general += "learnerName=" + name_.toUtf8() + "\n";
        general += "zeta=@Variant(\\0\\0\\0\\x1\\x1)\n";
        if (key != QLatin1String("learnerColour")) general += "learnerColour=" + colour_.toUtf8() + "\n";
        QByteArray sections = "\n[unknown]\nb=2\na=1\n";
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        if (slash < 0) {
            general += key.toUtf8() + "=" + value + "\n";
        } else {
            QString rest = key.mid(slash + 1);
            sections += "\n[" + key.left(slash).toUtf8() + "]\n" +
                        rest.replace(QLatin1Char('/'), QLatin1Char('\\')).toUtf8() + "=" + value + "\n";
        }
        return general + sections;
    }
};

TEST_P(HostileValueTest, TheDefaultIsUsedAndTheFileIsLeftAsItWas) {
    const Row& row = GetParam();
    QString key = QString::fromLatin1(row.key->name);
    if (key.contains(QLatin1String("%1"))) key = key.arg(learner_);
    const QByteArray file = hostileFile(key, row.value);
    writeBytes(path_, file);
    {
        App app;
        GameDriver driver(app);
        app.start();
        row.key->usesDefault(app, learner_);
    }
    EXPECT_EQ(readBytes(path_), file);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, HostileValueTest, ::testing::ValuesIn(rows()));

// A run that chooses what is already chosen (the same learner, the same view size and language, the
// practice panel shown) leaves the file untouched: not even rewritten with the same bytes.
TEST_F(SettingsValuesTest, ARunThatChangesNothingDoesNotWriteTheFile) {
    {
        App app;
        app.start();
        ASSERT_TRUE(app.chooseLearner(learner_));
        app.sounds().setMuted(true);
        saveLanguage(QStringLiteral("de"));
        saveViewSize(ViewSize::ofPercent(125));
        GameSettings& prefs = app.settings();
        prefs.setAids(learner_, {true, false});
        prefs.setPlanInUse(learner_, true);
        prefs.setPlan(learner_, GameSettings::defaultPlan());
    }
    const QByteArray before = readBytes(path_);
    const Stamp stamp = stampOf(path_);
    ASSERT_FALSE(before.isEmpty());
    {
        App app;
        app.start();
        EXPECT_TRUE(app.sounds().muted());
        ASSERT_TRUE(app.chooseLearner(learner_));
        app.progressWindow()->show();  // opens the store and shows the practice panel
        app.sounds().setMuted(true);
        saveLanguage(savedLanguage());
        saveViewSize(*savedViewSize());
        app.practicePreferences().setPlan(learner_, app.practicePreferences().plan(learner_));
    }
    EXPECT_EQ(readBytes(path_), before);
    EXPECT_EQ(stampOf(path_), stamp);
}

}  // namespace
}  // namespace mathdrill::testing
