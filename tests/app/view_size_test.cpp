// SPDX-License-Identifier: GPL-3.0-or-later
// The view size: every window follows it at once, an exercise and its logs keep going, the choice is
// remembered through the same path the program starts by, and a setting it cannot use is left alone.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QVariant>
#include <cmath>

#include "app/view_size_setting.h"
#include "model/training_session.h"
#include "support/game_fixture.h"
#include "support/raw_settings.h"
#include "ui/twips.h"
#include "ui/view_scale.h"
#include "ui/view_size_menu.h"

namespace mathdrill::testing {
namespace {

// A full-HD screen with a task bar: room for 150 % at two thirds of its height.
const ScreenRoom kFullHd{QRect(0, 0, 1920, 1040), QSize(1920, 1080)};

// Converts a design measurement in twips to whole pixels at a view scale, rounding to the nearest
// pixel with halves going away from zero. For example, at(1.5, 600) is lround(900 /
// kTwipsPerPixel), so expected sizes follow the same rounding as the windows.
int at(double scale, int twipsValue) {
    return static_cast<int>(std::lround(twipsValue * scale / kTwipsPerPixel));
}
// Each of x, y, width and height is rounded on its own. The right edge of the result is therefore
// rounded x plus rounded width, which can differ by a pixel from rounding x + width.
QRect at(double scale, QRect g) {
    return QRect(at(scale, g.x()), at(scale, g.y()), at(scale, g.width()), at(scale, g.height()));
}

// Each test starts on the full-HD screen with no saved view size. Teardown puts the shared
// ViewScale singleton back to 100 % with no screen source, so a size or screen set in one test
// cannot leak into the next.
class ViewSizeWindowsTest : public GameTest {
protected:
    // The screen and the cleared setting are put in place before GameTest::SetUp, so anything the
    // base setup starts already sees the full-HD screen and no remembered size.
    void SetUp() override {
        setScreen(kFullHd);
        settings().remove(QLatin1String(kViewSizeSettingKey));
        GameTest::SetUp();
    }
    // The base teardown runs first, then the singleton is reset. The setting is removed again
    // because tests write it through the menu and through chooseViewSize.
    void TearDown() override {
        GameTest::TearDown();
        ViewScale::instance().setScreenSource({});
        ViewScale::instance().setScale(1.0, ViewSize::ofPercent(100));
        settings().remove(QLatin1String(kViewSizeSettingKey));
    }
    // The room is captured by value, so every later query returns the same fixed geometry,
    // whatever screen the test machine has.
    static void setScreen(ScreenRoom room) {
        ViewScale::instance().setScreenSource([room] { return room; });
    }
    static QSettings settings() { return gameSettings(); }
    // Returns an invalid QVariant when the key is absent. Its toString() is then an empty string.
    static QVariant savedSetting() { return settings().value(QLatin1String(kViewSizeSettingKey)); }

    // Two right answers and a wrong one.
    void answerThree() {
        // The first two answers type the text the game shows in Label12 as the expected answer.
        // The third appends a "1", which makes it wrong.
        for (int i = 0; i < 3; ++i) {
            const QString expected = text(QStringLiteral("Label12"));
            typeAnswer(i == 2 ? expected + QStringLiteral("1") : expected);
            pressEnter(box("foundation", QStringLiteral("Text1")));
        }
    }
};

// Records the main window, one label's place and font, and the log at 100 %. It then changes the
// size with the exercise still running and checks that the same objects were rescaled rather than
// rebuilt.
TEST_F(ViewSizeWindowsTest, TheMainWindowGrowsLiveWithAnExerciseRunningAndItsCountsAndLogsKept) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture14"));
    clickMain(QStringLiteral("Picture9"));
    answerThree();
    QWidget* main = foundation();
    const QSize designSize = main->size();
    QLabel* answered = label(QStringLiteral("Label5"));
    const QRect designPlace = answered->geometry();
    const double designPoints = answered->font().pointSizeF();
    const QString log = control<QPlainTextEdit>("compWindow", QStringLiteral("Text1"))->toPlainText();
    ASSERT_EQ(text(QStringLiteral("Label5")), QStringLiteral("3"));
    ASSERT_FALSE(log.isEmpty());

    app().setViewSize(ViewSize::ofPercent(150));

    EXPECT_EQ(foundation(), main);  // the same window, not a new one
    // A tolerance of one pixel is allowed because the window size is rounded once from the scaled
    // design size.
    EXPECT_NEAR(main->width(), designSize.width() * 1.5, 1.0);
    EXPECT_NEAR(main->height(), designSize.height() * 1.5, 1.0);
    EXPECT_EQ(answered->geometry(), at(1.5, QRect(2280, 3980, 795, 225)));
    // This checks the same place a second way: the design pixel geometry times 15, converted at
    // 1.5, must match the fixed twips figure above.
    EXPECT_EQ(answered->geometry(), at(1.5, QRect(designPlace.x() * 15, designPlace.y() * 15,
                                                  designPlace.width() * 15, designPlace.height() * 15)));
    // The font is scaled by exactly the factor, not rounded to whole points.
    EXPECT_DOUBLE_EQ(answered->font().pointSizeF(), designPoints * 1.5);
    // Controls inside panels, glyph tiles and the record windows follow too.
    EXPECT_EQ(box("foundation", QStringLiteral("Text1"))->geometry(), at(1.5, QRect(2700, 1650, 1800, 495)));
    // A glyph tile is 600 twips square at design size, so both sides use the same converted value.
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture61(1)"))->size(),
              QSize(at(1.5, 600), at(1.5, 600)));
    EXPECT_EQ(form("compWindow")->size(), QSize(at(1.5, 3825), at(1.5, 2340)));

    // Nothing is lost: the counts, the log and the running exercise go on where they were.
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("3"));
    // One of the three answers was wrong, so Label6 stays at 1 beside Label5's 3.
    EXPECT_EQ(text(QStringLiteral("Label6")), QStringLiteral("1"));
    EXPECT_EQ(control<QPlainTextEdit>("compWindow", QStringLiteral("Text1"))->toPlainText(), log);
    EXPECT_TRUE(app().session().isRunning());
    // Three more answers after the resize raise Label5 from 3 to 6. This shows that input still
    // reaches the running exercise.
    answerThree();
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("6"));

    // And back: every place exactly as designed.
    app().setViewSize(ViewSize::ofPercent(100));
    // Exact equality on the way back means positions are recomputed from the design values, not
    // scaled again from the 150 % ones.
    EXPECT_EQ(main->size(), designSize);
    EXPECT_EQ(answered->geometry(), designPlace);
    EXPECT_DOUBLE_EQ(answered->font().pointSizeF(), designPoints);
}

// A window created after the size change must open already scaled, not at design size.
TEST_F(ViewSizeWindowsTest, WindowsLoadedLaterOpenAtTheViewSize) {
    app().setViewSize(ViewSize::ofPercent(125));
    EXPECT_EQ(form("start")->size(), QSize(at(1.25, 11400), at(1.25, 7200)));
    chooseMode(Mode::Foundation);
    EXPECT_EQ(foundation()->size(), QSize(at(1.25, 11385), at(1.25, 7185)));
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture9"))->geometry(),
              at(1.25, QRect(480, 5480, 2670, 300)));
    // The label's design font is 9 points, so at 125 % it must be 11.25.
    EXPECT_DOUBLE_EQ(label(QStringLiteral("Label5"))->font().pointSizeF(), 9 * 1.25);
}

// Runs once for the start window and once for the foundation window. The foundation window must
// first be opened through its mode. Each pass ends back at 100 %, so the next menu again has only
// 100 ticked.
TEST_F(ViewSizeWindowsTest, TheMenuOfEachWindowTicksTheSizeInForceAndAppliesAndRemembersTheChoice) {
    for (const char* formName : {"start", "foundation"}) {
        if (QLatin1String(formName) == QLatin1String("foundation")) chooseMode(Mode::Foundation);
        click(formName, QStringLiteral("viewSizeButton"));
        QMenu* menu = openViewSizeMenu(form(formName));
        ASSERT_NE(menu, nullptr) << formName;
        QStringList ticked;
        // Collects the object names of the checked actions. Exactly one, the size in force, may be
        // ticked.
        for (QAction* action : menu->actions())
            if (action->isChecked()) ticked << action->objectName();
        EXPECT_EQ(ticked, QStringList{QStringLiteral("viewSize-100")}) << formName;
        // A single trigger must both apply the size and save it as the string "150". The three
        // checks below confirm both.
        menu->findChild<QAction*>(QStringLiteral("viewSize-150"))->trigger();
        menu->close();
        EXPECT_EQ(app().viewSize(), ViewSize::ofPercent(150));
        EXPECT_DOUBLE_EQ(viewScale(), 1.5);
        EXPECT_EQ(savedSetting().toString(), QStringLiteral("150"));
        EXPECT_EQ(form(formName)->width(),
                  at(1.5, QLatin1String(formName) == QLatin1String("start") ? 11400 : 11385));
        app().setViewSize(ViewSize::ofPercent(100));
    }
}

// chooseViewSize saves the size, while useStartupViewSize with a value applies it without saving.
// GameTest::TearDown ends the first App, so the next App is built as a fresh run would be.
TEST_F(ViewSizeWindowsTest, TheChoiceSurvivesARestartAndTheCommandLineOverridesItForOneRun) {
    app().chooseViewSize(ViewSize::ofPercent(150));
    GameTest::TearDown();

    // The next run, through the path main() takes.
    App second;
    // Before useStartupViewSize runs, a new App leaves the scale at 1.0. Only the startup call
    // applies the saved size.
    EXPECT_DOUBLE_EQ(viewScale(), 1.0);  // an App nobody tells is at 100 %
    // With no command-line size, the saved "150" is used. start() then opens the start window at
    // that size.
    second.useStartupViewSize(std::nullopt);
    second.start();
    EXPECT_EQ(second.viewSize(), ViewSize::ofPercent(150));
    EXPECT_EQ(second.form(QStringLiteral("start"))->size(), QSize(at(1.5, 11400), at(1.5, 7200)));

    App third;
    third.useStartupViewSize(ViewSize::ofPercent(125));
    EXPECT_EQ(third.viewSize(), ViewSize::ofPercent(125));
    // The command-line size of 125 is applied but never replaces the saved 150.
    EXPECT_EQ(savedSetting().toString(), QStringLiteral("150"));  // the command line is not remembered
}

// The name field only labels the case in test names and in printed output.
struct SettingRow {
    const char* name;
    QVariant stored;
};

// Lets gtest print a failing parameter by its name instead of raw bytes.
void PrintTo(const SettingRow& row, std::ostream* os) {
    *os << row.name;
}

// Reuses the window fixture, so every row starts on the full-HD screen and leaves the setting
// removed.
class ViewSizeSettingTest : public ViewSizeWindowsTest, public ::testing::WithParamInterface<SettingRow> {};

// Each stored value must be ignored in favour of the screen-based default. Comparing the whole
// QVariant afterwards shows that the value was not rewritten, not even in a normalised form.
TEST_P(ViewSizeSettingTest, ASettingThisVersionCannotUseGivesTheDefaultAndIsNeverWrittenBack) {
    settings().setValue(QLatin1String(kViewSizeSettingKey), GetParam().stored);
    App next;
    next.useStartupViewSize(std::nullopt);
    // The default on a full-HD screen: the largest size within two thirds of its height.
    EXPECT_EQ(next.viewSize(), ViewSize::ofPercent(150));
    EXPECT_DOUBLE_EQ(viewScale(), 1.5);
    EXPECT_EQ(savedSetting(), GetParam().stored);
}

// The rows cover out-of-range, negative and non-numeric strings, sizes and words this build does
// not offer, the same numbers stored as integers, a list, and an empty string. The test name is
// taken from each row's name.
INSTANTIATE_TEST_SUITE_P(
    Nonsense, ViewSizeSettingTest,
    ::testing::Values(SettingRow{"Huge", QStringLiteral("7000")},
                      SettingRow{"Negative", QStringLiteral("-5")},
                      SettingRow{"Words", QStringLiteral("very big")},
                      SettingRow{"NewerVersionsSize", QStringLiteral("175")},
                      SettingRow{"NewerVersionsWord", QStringLiteral("fit-width")},
                      SettingRow{"HugeNumber", QVariant(7000)}, SettingRow{"NegativeNumber", QVariant(-5)},
                      SettingRow{"List", QVariant(QStringList{QStringLiteral("150"), QStringLiteral("200")})},
                      SettingRow{"Empty", QString()}),
    [](const ::testing::TestParamInfo<SettingRow>& info) { return std::string(info.param.name); });

// The settings file is replaced by a folder of the same name, so nothing can be read from or
// written to it.
TEST_F(ViewSizeWindowsTest, AnUnreadableSettingsFileGivesTheDefault) {
    // A folder where the settings file should be: nothing can be read from it.
    const QString file = settings().fileName();
    // The existing file is removed first so that mkpath can create a folder at that path.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    App next;
    next.useStartupViewSize(std::nullopt);
    EXPECT_EQ(next.viewSize(), ViewSize::ofPercent(150));
    // Saving fails silently, but the size still applies for this run.
    next.chooseViewSize(ViewSize::ofPercent(200));  // cannot be kept, and nothing breaks
    EXPECT_EQ(next.viewSize(), ViewSize::ofPercent(200));
    // The folder is removed so later tests can create the settings file again.
    QDir(file).removeRecursively();
}

// The available area of 1024 × 728 is smaller than the full 1024 × 768. A 200 % view cannot fit,
// so the window frames, including decorations, must be capped and placed inside the available
// area.
TEST_F(ViewSizeWindowsTest, ASizeTooLargeForTheScreenIsCappedAndNoWindowOpensOutsideIt) {
    const ScreenRoom small{QRect(0, 0, 1024, 728), QSize(1024, 768)};
    setScreen(small);
    app().setViewSize(ViewSize::ofPercent(200));
    chooseMode(Mode::Foundation);
    for (const char* name : {"foundation", "start"}) {
        const QRect frame = form(name)->frameGeometry();
        EXPECT_LE(frame.width(), small.available.width()) << name;
        EXPECT_LE(frame.height(), small.available.height()) << name;
        EXPECT_TRUE(small.available.contains(frame)) << name << " at " << frame.x() << "," << frame.y();
    }
    // Capping only limits the windows. The size in force still reports 200.
    EXPECT_EQ(app().viewSize(), ViewSize::ofPercent(200));  // the choice stays what the learner chose
}

}  // namespace
}  // namespace mathdrill::testing
