// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the settings file through its one class: an empty file gives each key's default, a value
// written reads back, a value of another form reads as the default, and a write of one key leaves the
// others as they were.
#include "model/game_settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "model/fluency_check.h"

namespace mathdrill::testing {
namespace {

// One key: what it reads as from a file without it, a value to write and how it reads back, and a value
// of another form put in place behind the class's back.
struct KeyRow {
    // The key as QSettings names it, with slashes between section and parts; the suite also builds
    // its test names from it.
    const char* key;
    // Readings are kept as text so that one comparison serves booleans, numbers, names and lists
    // alike.
    QString fallback;  // the reading of a missing key, as text
    std::function<void(GameSettings&)> write;
    QString written;     // the reading after the write, as text
    // Raw bytes put after "key=" that the key's reader must refuse, such as "-3" for the learner
    // or "+X+" for the operations, so that the reading falls back to the default.
    QByteArray foreign;  // a value of another form, as the file holds it after "key="
    // Turns the key's reading into text in the same form as the fallback and written fields.
    std::function<QString(const GameSettings&)> read;
};

// A profile with these parts, the others their defaults.
FluencyProfile profileOf(std::optional<int> age, std::optional<int> thresholdMs = std::nullopt) {
    // Every part not passed keeps the FluencyProfile default, so a row compares only the age and
    // the threshold.
    FluencyProfile profile;
    profile.age = age;
    profile.thresholdMs = thresholdMs;
    return profile;
}

QString yesNo(bool value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Writes the learner's lesson settings with one part changed.
std::function<void(GameSettings&)> lessonWith(std::function<void(LessonSettings&)> change) {
    // Reads learner 1's current lesson, changes one part and stores the whole lesson back, so the
    // other parts keep what the file gave, their defaults in these tests.
    return [change](GameSettings& s) {
        LessonSettings lesson = s.lessonSettings(1);
        change(lesson);
        s.setLessonSettings(1, lesson);
    };
}

QString timingName(LessonTiming timing) {
    switch (timing) {
    case LessonTiming::Visible: return QStringLiteral("visible");
    case LessonTiming::Hidden: return QStringLiteral("hidden");
    case LessonTiming::Untimed: return QStringLiteral("untimed");
    }
    // Reached only for a value outside the three enumerators; the empty text matches no row's
    // reading.
    return {};
}

// The rows live in a function-local static built once, so ValuesIn and every test instance share
// one vector and its std::function members outlive the tests.
const std::vector<KeyRow>& keyRows() {
    static const std::vector<KeyRow> rows = {
        {"learner", QStringLiteral("0"), [](GameSettings& s) { s.rememberLearner(42); }, QStringLiteral("42"),
         "-3", [](const GameSettings& s) { return QString::number(s.rememberedLearner()); }},
        {"learnerName", QStringLiteral("Learner"),
         [](GameSettings& s) { s.setShownLearner(QStringLiteral("Ada"), QStringLiteral("#4A90D9")); },
         QStringLiteral("Ada"), "\"   \"", [](const GameSettings& s) { return s.shownLearnerName(); }},
        {"learnerColour", QString(),
         [](GameSettings& s) { s.setShownLearner(QStringLiteral("Ada"), QStringLiteral("#4A90D9")); },
         QStringLiteral("#4A90D9"), "#4A90D9 written out in many more words than a colour has",
         [](const GameSettings& s) { return s.shownLearnerColour(); }},
        {"sound/muted", QStringLiteral("no"), [](GameSettings& s) { s.setMuted(true); },
         QStringLiteral("yes"), "1", [](const GameSettings& s) { return yesNo(s.muted()); }},
        {"viewSize", QString(), [](GameSettings& s) { s.setViewSize(QStringLiteral("125")); },
         QStringLiteral("125"), "125, 150", [](const GameSettings& s) { return s.viewSize(); }},
        {"language", QString(), [](GameSettings& s) { s.setLanguage(QStringLiteral("de")); },
         QStringLiteral("de"), "a language code far too long",
         [](const GameSettings& s) { return s.language(); }},
        {"progress/exportFolder", QString(),
         [](GameSettings& s) { s.setExportFolder(QStringLiteral("/tmp/x")); }, QStringLiteral("/tmp/x"),
         "\"/tmp\\tx\"", [](const GameSettings& s) { return s.exportFolder(); }},
        {"learners/1/aids/showCorrectAnswer", QStringLiteral("no"),
         [](GameSettings& s) {
             // Sets showCorrectAnswer on and the second aid off; the reader expects "yes"
             // afterwards.
             s.setAids(1, {true, false});
         },
         QStringLiteral("yes"), "yes",
         [](const GameSettings& s) { return yesNo(s.aids(1).showCorrectAnswer); }},
        {"learners/1/readAloud", QStringLiteral("no"), [](GameSettings& s) { s.setReadAloud(1, true); },
         QStringLiteral("yes"), "1", [](const GameSettings& s) { return yesNo(s.readAloud(1)); }},
        {"learners/1/fluency/age", QStringLiteral("3000"),
         [](GameSettings& s) { s.setFluencyProfile(1, profileOf(9)); }, QStringLiteral("2000"),
         "3", [](const GameSettings& s) { return QString::number(s.fluencyProfile(1).effectiveThresholdMs()); }},
        {"learners/1/fluency/thresholdMs", QStringLiteral("3000"),
         [](GameSettings& s) { s.setFluencyProfile(1, profileOf(9, 4000)); },
         QStringLiteral("4000"), "100000",
         [](const GameSettings& s) { return QString::number(s.fluencyProfile(1).effectiveThresholdMs()); }},
        {"learners/1/fluency/typingMsPerDigit", QStringLiteral("300 assumed"),
         [](GameSettings& s) {
             // A measured typing speed of 420 ms per digit with its date; a missing key reads as
             // the assumed 300, and the foreign "fast" is not a number, so it also reads as 300
             // assumed.
             FluencyProfile profile;
             profile.typing = TypingSpeed::measured(420);
             profile.typingMeasured = QDate(2026, 12, 1);
             s.setFluencyProfile(1, profile);
         },
         QStringLiteral("420 measured"), "fast",
         [](const GameSettings& s) {
             // Joins the speed with whether it was measured, so one string checks both parts.
             const TypingSpeed typing = s.fluencyProfile(1).typing;
             return QString::number(typing.msPerDigit) +
                    (typing.isDefault ? QStringLiteral(" assumed") : QStringLiteral(" measured"));
         }},
        {"learners/1/lesson/minutes", QStringLiteral("10"), lessonWith([](LessonSettings& l) { l.minutes = 15; }),
         QStringLiteral("15"), "12", [](const GameSettings& s) { return QString::number(s.lessonSettings(1).minutes); }},
        {"learners/1/lesson/timing", QStringLiteral("hidden"),
         lessonWith([](LessonSettings& l) { l.timing = LessonTiming::Untimed; }), QStringLiteral("untimed"), "slow",
         [](const GameSettings& s) { return timingName(s.lessonSettings(1).timing); }},
        {"learners/1/lesson/newFacts", QStringLiteral("4"), lessonWith([](LessonSettings& l) { l.newFacts = 7; }),
         QStringLiteral("7"), "0", [](const GameSettings& s) { return QString::number(s.lessonSettings(1).newFacts); }},
        {"learners/1/lesson/operations", QStringLiteral("2 from 1"),
         lessonWith([](LessonSettings& l) { l.operations = {DrillOperation::Multiplication}; }),
         QStringLiteral("1 from 3"), "+X+",
         [](const GameSettings& s) {
             // front() needs at least one operation, which each of the three readings here has:
             // two operations first numbered 1 by default, one numbered 3 after the write.
             const auto& operations = s.lessonSettings(1).operations;
             return QStringLiteral("%1 from %2").arg(operations.size()).arg(static_cast<int>(operations.front()));
         }},
        {"learners/1/lesson/multiplicationOrder", QStringLiteral("times0"),
         lessonWith([](LessonSettings& l) { l.multiplicationOrder = {StrategyGroup::Squares}; }),
         QStringLiteral("squares"), "doubles,times9",
         [](const GameSettings& s) {
             // The first group's key text: "times0" by default, "squares" after the write, and the
             // list "doubles,times9" is refused.
             return QString::fromStdString(std::string(groupKey(s.lessonSettings(1).multiplicationOrder.front())));
         }},
        {"learners/1/fluency/goal", QStringLiteral("31"),
         [](GameSettings& s) { s.setFluencyProfile(1, FluencyProfile{.goalDigitsPerMinute = 40}); },
         QStringLiteral("40"), "500",
         [](const GameSettings& s) { return QString::number(fluencyGoal(s.fluencyProfile(1))); }},
        {"learners/1/plan/inUse", QStringLiteral("no"), [](GameSettings& s) { s.setPlanInUse(1, true); },
         QStringLiteral("yes"), "2", [](const GameSettings& s) { return yesNo(s.planInUse(1)); }},
    };
    return rows;
}

// Each test gets a new fixture and so a new empty temporary folder; the settings file does not
// exist until a test writes it.
class GameSettingsTest : public ::testing::TestWithParam<KeyRow> {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("mathdrill.conf")); }
    // Each call builds a fresh GameSettings over the same file, so a reading after a write comes
    // from the file and not from the writer's memory.
    GameSettings settings() const { return GameSettings(SettingsFile(path())); }
    void putBehindTheBack(const char* key, const QByteArray& value) {
        QFile file(path());
        // An ASSERT here only returns from this helper, which is why the test checks the key again
        // before reading.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Keys with a slash live in the section their first part names.
        const QByteArray whole(key);
        const qsizetype slash = whole.indexOf('/');
        if (slash < 0)
            file.write("[General]\n" + whole + "=" + value + "\n");
        else
            file.write("[" + whole.left(slash) + "]\n" + whole.mid(slash + 1).replace('/', '\\') + "=" +
                       value + "\n");
    }
    // Removed with the fixture, so no settings file carries over between instances.
    QTemporaryDir dir_;
};

TEST_P(GameSettingsTest, AMissingKeyReadsAsItsDefault) {
    EXPECT_EQ(GetParam().read(settings()), GetParam().fallback);
}

// The value is written through one object and read through another, and the raw QSettings check
// then confirms it sits under the row's exact key and not merely somewhere that reads back.
TEST_P(GameSettingsTest, AWrittenValueReadsBackUnderItsKey) {
    GameSettings written = settings();
    GetParam().write(written);
    EXPECT_EQ(GetParam().read(settings()), GetParam().written);
    EXPECT_TRUE(QSettings(path(), QSettings::IniFormat).contains(QLatin1String(GetParam().key)));
}

TEST_P(GameSettingsTest, AValueOfAnotherFormReadsAsTheDefault) {
    putBehindTheBack(GetParam().key, GetParam().foreign);
    // Proves the foreign line is really found under the key, so the default reading comes from
    // refusing the value and not from a misplaced line.
    ASSERT_TRUE(QSettings(path(), QSettings::IniFormat).contains(QLatin1String(GetParam().key)));
    EXPECT_EQ(GetParam().read(settings()), GetParam().fallback);
}

// With no age or age 7 the lesson is hidden-timed with two operations; at age 8 it is visible with
// four. Once a lesson is stored with Untimed, a later age of 12 no longer changes it.
TEST(LessonSettingsTest, FollowTheLearnersAgeUntilAParentChooses) {
    struct Row {
        std::optional<int> age;
        LessonTiming timing;
        std::size_t operations;
    };
    for (const Row& row : {Row{std::nullopt, LessonTiming::Hidden, 2}, Row{7, LessonTiming::Hidden, 2},
                           Row{8, LessonTiming::Visible, 4}}) {
        // A folder per row, so the choice saved in one row cannot reach the next.
        QTemporaryDir dir;
        GameSettings settings{SettingsFile(dir.filePath(QStringLiteral("mathdrill.conf")))};
        settings.setFluencyProfile(1, FluencyProfile{.age = row.age});
        EXPECT_EQ(settings.lessonSettings(1).timing, row.timing) << row.age.value_or(0);
        EXPECT_EQ(settings.lessonSettings(1).operations.size(), row.operations) << row.age.value_or(0);
        LessonSettings chosen = settings.lessonSettings(1);
        chosen.timing = LessonTiming::Untimed;
        settings.setLessonSettings(1, chosen);
        settings.setFluencyProfile(1, FluencyProfile{.age = 12});
        EXPECT_EQ(settings.lessonSettings(1).timing, LessonTiming::Untimed) << "a parent's choice stays";
    }
}

// A profile never measured is due at once; measured on 15 November it is not due 29 days later and
// is due again at 30.
TEST(FluencyProfileTest, AWarmUpIsDueFirstAndThenOnceAMonth) {
    FluencyProfile profile;
    EXPECT_TRUE(profile.warmUpDue(QDate(2026, 12, 14)));
    profile.typing = TypingSpeed::measured(350);
    profile.typingMeasured = QDate(2026, 11, 15);
    EXPECT_FALSE(profile.warmUpDue(QDate(2026, 12, 14)));  // 29 days
    EXPECT_TRUE(profile.warmUpDue(QDate(2026, 12, 15)));   // 30 days
}

// The file holds a comment line and a readAloud line; taking the age away and adding a threshold
// must change only the fluency lines, byte for byte.
TEST(FluencyProfileTest, APartTakenAwayLeavesTheFileWithoutItsLineAndTheOthersAsTheyWere) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mathdrill.conf"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Backslashes in the file separate a key's parts inside its section, as QSettings' INI
        // form writes them.
        file.write("[learners]\n; a parent's note\n1\\readAloud=true\n1\\fluency\\age=7\n");
    }
    GameSettings settings{SettingsFile(path)};
    FluencyProfile profile = settings.fluencyProfile(1);
    ASSERT_EQ(profile.age, 7);
    profile.age.reset();
    profile.thresholdMs = 2500;
    settings.setFluencyProfile(1, profile);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("[learners]\n; a parent's note\n1\\readAloud=true\n1\\fluency\\thresholdMs=2500\n"));
    // Reading back gives no age and the 2500 ms threshold, with every other part at its default.
    EXPECT_EQ(settings.fluencyProfile(1), profileOf(std::nullopt, 2500));
}

// One instance of each test per key row.
INSTANTIATE_TEST_SUITE_P(EveryKey, GameSettingsTest, ::testing::ValuesIn(keyRows()),
                         [](const ::testing::TestParamInfo<KeyRow>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // slashes are removed: "sound/muted" becomes "soundmuted". The keys
                             // differ, so the names stay unique.
                             QString name = QLatin1String(info.param.key);
                             name.remove(QLatin1Char('/'));
                             return name.toStdString();
                         });

}  // namespace
}  // namespace mathdrill::testing
