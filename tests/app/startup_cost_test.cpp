// SPDX-License-Identifier: GPL-3.0-or-later
// What the start menu costs: the libraries it does not need are loaded when first needed, not at start,
// and what it shows is made without the machinery of the parts it does not show.
//
// Each test runs in a process of its own under ctest, so "not loaded yet" is seen as a learner's start
// sees it; run together in one process, a library an earlier test loaded stays, and then only the first
// use can be checked.

#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QStyle>
#include <functional>

#include "support/game_fixture.h"
#include "ui/question_reader.h"
#include "ui/sound_player.h"

namespace mathdrill::testing {
namespace {

// Whether a library whose file name contains `name` is mapped into this process.
bool loaded(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

class StartupCostTest;

// A library the start menu leaves alone, the game's module that brings it, and the first use that does.
struct LazyLibrary {
    const char* name;
    const char* what;
    const char* library;
    const char* module;
    std::function<void(StartupCostTest&)> firstUse;
    // After the first use: the feature works through the library.
    std::function<void(StartupCostTest&)> check;
};

void PrintTo(const LazyLibrary& row, std::ostream* os) {
    *os << row.what;
}

class StartupCostTest : public GameTest {
public:
    using GameTest::click;
    using GameTest::form;
};

class LazyLibraryTest : public StartupCostTest, public ::testing::WithParamInterface<LazyLibrary> {};

TEST_P(LazyLibraryTest, ComesWithTheFirstUseNotWithTheStartMenu) {
    const LazyLibrary& row = GetParam();
    ASSERT_TRUE(form("start")->isVisible());
    if (!loaded(row.module))
        EXPECT_FALSE(loaded(row.library)) << row.library << " is loaded with the start menu";
    row.firstUse(*this);
    EXPECT_TRUE(loaded(row.module));
    EXPECT_TRUE(loaded(row.library));
    if (row.check) row.check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, LazyLibraryTest,
    ::testing::Values(
        LazyLibrary{"Sound", "Qt Multimedia, with the first sound", "libQt6Multimedia", "mathdrill-speakers",
                    [](StartupCostTest&) {
                        SoundPlayer player;
                        player.setMuted(false);
                        player.play(Sound::Right);
                    },
                    nullptr},
        LazyLibrary{"Voice", "Qt TextToSpeech, when reading aloud is turned on", "libQt6TextToSpeech",
                    "mathdrill-voice",
                    [](StartupCostTest&) {
                        QuestionReader reader;
                        reader.setOn(true, QStringLiteral("en"));
                    },
                    nullptr},
        LazyLibrary{"Chart", "Qt Charts, with the progress window", "libQt6Charts", "mathdrill-chart",
                    [](StartupCostTest& test) { test.click("start", QStringLiteral("progressButton")); },
                    [](StartupCostTest& test) {
                        QWidget* window = test.form("progressWindow");
                        ASSERT_NE(window, nullptr);
                        QWidget* view = window->findChild<QWidget*>(QStringLiteral("progressChartView"));
                        ASSERT_NE(view, nullptr);
                        EXPECT_TRUE(view->inherits("QChartView")) << view->metaObject()->className();
                    }}),
    [](const ::testing::TestParamInfo<LazyLibrary>& info) { return std::string(info.param.name); });

// The learner chooser's name panel and menu are made when first opened, and the start menu draws no
// widget through a style sheet, whose machinery would come with it.
TEST_F(StartupCostTest, TheStartMenuShowsWithoutStyleSheetsOrTheLearnerPanelAndMenu) {
    QWidget* start = form("start");
    ASSERT_TRUE(start->isVisible());
    EXPECT_EQ(start->findChild<QFrame*>(QStringLiteral("learnerNamePanel")), nullptr);
    EXPECT_EQ(start->findChild<QMenu*>(QStringLiteral("learnerMenu")), nullptr);
    for (QWidget* w : start->findChildren<QWidget*>())
        EXPECT_FALSE(w->style()->inherits("QStyleSheetStyle")) << w->objectName().toStdString();

    click("start", QStringLiteral("learnerButton"));
    auto* menu = start->findChild<QMenu*>(QStringLiteral("learnerMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QAction* add = menu->findChild<QAction*>(QStringLiteral("newLearner"));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());
    menu->hide();
    add->trigger();
    auto* panel = start->findChild<QFrame*>(QStringLiteral("learnerNamePanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_NE(panel->findChild<QLineEdit*>(QStringLiteral("learnerNameBox")), nullptr);
}

}  // namespace
}  // namespace mathdrill::testing
