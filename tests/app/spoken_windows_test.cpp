// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as a screen reader finds it: a title of its own in the learner's language, and no two
// controls of a window with the same name; the help text read as itself, the learner button's
// description as plain words, the new-learner panel as a named group inside the window, and the chart
// with its points in words.
#include <QAccessible>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <functional>

#include "app/progress_window.h"
#include "support/data_folder.h"
#include "support/game_fixture.h"
#include "ui/translations.h"

namespace mathdrill::testing {
namespace {

// Uses a data folder of its own for each test. The using-declarations make protected helpers
// public so that the lambdas in windowRows can call them.
class SpokenWindowsTest : public OwnDataFolderGameTest {
public:
    // What the table of windows below does to open each one.
    using GameTest::chooseMode;
    using GameTest::click;
    using GameTest::clickMain;
    using GameTest::layOutPuzzles;
    using GameTest::openHelp;
    using GameTest::playShortExercise;

    // Returns the accessible interface a screen reader sees for the object; callers dereference it
    // without a null check.
    QAccessibleInterface* reader(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

    // Opens the new-learner panel through the learner menu's newLearner action. An ASSERT that
    // fails here returns only from this helper, so the calling test goes on.
    void openLearnerPanel() {
        click("start", QStringLiteral("learnerButton"));
        // The menu is looked up only after the click, because it is searched for under the start
        // form at that point.
        auto* menu = form("start")->findChild<QMenu*>(QStringLiteral("learnerMenu"));
        ASSERT_NE(menu, nullptr);
        auto* item = menu->findChild<QAction*>(QStringLiteral("newLearner"));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        // The action is triggered directly rather than clicked.
        item->trigger();
        // The menu is hidden because triggering the action does not close it.
        menu->hide();
    }
};

// The controls a learner uses, by the role a screen reader gives them.
bool isControl(QAccessible::Role role) {
    // Only roles a learner acts on count as controls. Labels and static text are left out, so
    // repeated label text is never reported as a clash.
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::RadioButton:
        case QAccessible::CheckBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::ComboBox:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::Slider:
        case QAccessible::ButtonMenu:
            return true;
        default:
            return false;
    }
}

// The names of the window's controls on show, each once per control, walking the tree a screen reader walks.
void collectControlNames(QAccessibleInterface* node, QStringList& names, QStringList& shared, int depth = 0) {
    // Null nodes are skipped, and the depth cap of 30 bounds the recursion on a very deep tree.
    if (!node || depth > 30) return;
    // An invisible node is skipped together with its whole subtree, so hidden controls may share
    // names with shown ones.
    if (node->state().invisible) return;
    if (isControl(node->role())) {
        const QString name = node->text(QAccessible::Name);
        // Each repeat adds the name to shared again: three buttons named "OK" put "OK" in shared
        // twice. Two unnamed controls put an empty string there.
        if (names.contains(name)) shared << name;
        names << name;
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectControlNames(node->child(i), names, shared, depth + 1);
}

struct WindowRow {
    const char* form;
    std::function<void(SpokenWindowsTest&)> open;
    const char* title;  // empty: a title of the window's own making, checked elsewhere
};

void PrintTo(const WindowRow& row, std::ostream* out) {
    *out << row.form << " " << row.title;
}

// Built once and indexed by position, so the order matters. The Range(0, 11) below must match the
// eleven rows here.
const std::vector<WindowRow>& windowRows() {
    static const std::vector<WindowRow> rows = {
        {"start", [](SpokenWindowsTest&) {}, "mathdrill - Start menu"},
        {"foundation",
         [](SpokenWindowsTest& t) {
             t.chooseMode(Mode::Foundation);
             t.clickMain(QStringLiteral("Picture9"));
         },
         "mathdrill - Foundation Practising"},
        {"foundation",
         [](SpokenWindowsTest& t) {
             t.chooseMode(Mode::Examination);
             t.clickMain(QStringLiteral("Picture9"));
         },
         "mathdrill - Examination Hall"},
        {"foundation",
         [](SpokenWindowsTest& t) {
             t.chooseMode(Mode::Difficulty);
             t.clickMain(QStringLiteral("Picture9"));
             // The difficulty window is checked only after layOutPuzzles, so the controls walked
             // include whatever that step adds.
             t.layOutPuzzles();
         },
         "mathdrill - Difficulty Practising"},
        {"foundation", [](SpokenWindowsTest& t) { t.playShortExercise(Mode::Foundation); },
         "mathdrill - Foundation Practising"},
        {"compWindow",
         [](SpokenWindowsTest& t) {
             t.chooseMode(Mode::Foundation);
             t.clickMain(QStringLiteral("Picture14"));
         },
         "mathdrill - Complete log"},
        {"Errorwindow",
         [](SpokenWindowsTest& t) {
             t.chooseMode(Mode::Foundation);
             t.clickMain(QStringLiteral("Picture15"));
         },
         "mathdrill - Error log"},
        {"List1window",
         [](SpokenWindowsTest& t) {
             t.chooseMode(Mode::Foundation);
             t.clickMain(QStringLiteral("Picture16"));
         },
         "mathdrill - History"},
        {"helpfrm", [](SpokenWindowsTest& t) { t.openHelp(); }, "mathdrill - Help"},
        {"progressWindow", [](SpokenWindowsTest& t) { t.click("start", QStringLiteral("progressButton")); },
         ""},
        {"start", [](SpokenWindowsTest& t) { t.openLearnerPanel(); }, "mathdrill - Start menu"},
    };
    return rows;
}

// The parameter is a row index rather than the row, so gtest names the cases by number and copies
// no std::function.
class WindowNamesTest : public SpokenWindowsTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(WindowNamesTest, EveryWindowHasItsOwnTitleAndNoTwoControlsShareAName) {
    const WindowRow& row = windowRows()[GetParam()];
    row.open(*this);
    QWidget* window = form(row.form);
    ASSERT_NE(window, nullptr);
    // An empty title skips the exact comparison; only the progress window row has one.
    if (*row.title) {
        EXPECT_EQ(window->windowTitle(), QLatin1String(row.title));
    }
    // A title that is only the program's name fails in every row, including the progress window.
    EXPECT_NE(window->windowTitle(), QStringLiteral("mathdrill"));
    // The screen reader's name for the window must be its title.
    EXPECT_EQ(reader(window)->text(QAccessible::Name), window->windowTitle());

    QStringList names;
    QStringList shared;
    collectControlNames(reader(window), names, shared);
    // A non-empty list shows that the walk reached controls at all.
    EXPECT_FALSE(names.isEmpty());
    // QString() compares equal to an empty name, so this catches controls whose accessible name is
    // empty.
    EXPECT_FALSE(names.contains(QString())) << "a control without a name in " << row.form;
    EXPECT_TRUE(shared.isEmpty()) << row.form << ": " << shared.join(QStringLiteral(" | ")).toStdString();
}

// The end of the range is exclusive: indices 0 to 10, one per row.
INSTANTIATE_TEST_SUITE_P(Windows, WindowNamesTest, ::testing::Range<std::size_t>(0, 11));

// German and Spanish titles are read from the same Examination window, then English must give back
// the exact English title.
TEST_F(SpokenWindowsTest, WindowTitlesFollowTheLanguage) {
    useLanguage(QStringLiteral("de"));
    chooseMode(Mode::Examination);
    const QString german = foundation()->windowTitle();
    useLanguage(QStringLiteral("es"));
    const QString spanish = foundation()->windowTitle();
    useLanguage(kEnglish);
    EXPECT_EQ(foundation()->windowTitle(), QStringLiteral("mathdrill - Examination Hall"));
    EXPECT_NE(german, foundation()->windowTitle());
    EXPECT_NE(spanish, foundation()->windowTitle());
    EXPECT_NE(german, spanish);
}

// For each help topic, the help label's accessible name must be its shown text, and the topic
// button must have a name.
TEST_F(SpokenWindowsTest, TheHelpTextIsReadAsItselfInEveryTopic) {
    openHelp();
    QLabel* text = control<QLabel>("helpfrm", QStringLiteral("Label1"));
    for (const char* topic : {"Picture4", "Picture5", "Picture6", "Picture7"}) {
        SCOPED_TRACE(topic);
        click("helpfrm", QLatin1String(topic));
        ASSERT_FALSE(text->text().isEmpty());
        EXPECT_EQ(reader(text)->text(QAccessible::Name), text->text());
        EXPECT_FALSE(reader(picture("helpfrm", QLatin1String(topic)))->text(QAccessible::Name).isEmpty());
    }
}

// The description may not contain '<', so it is read without any markup.
TEST_F(SpokenWindowsTest, TheLearnerButtonSaysWhoPlaysInPlainWords) {
    QAccessibleInterface* button = reader(picture("start", QStringLiteral("learnerButton")));
    EXPECT_TRUE(button->text(QAccessible::Name).startsWith(QLatin1String("Who is playing: ")));
    const QString description = button->text(QAccessible::Description);
    EXPECT_FALSE(description.contains(QLatin1Char('<'))) << description.toStdString();
}

// Both the panel, as a Grouping, and its text box carry the same spoken name; the OK and Cancel
// buttons must each have a name.
TEST_F(SpokenWindowsTest, TheNewLearnerPanelIsANamedGroupWithANamedBox) {
    openLearnerPanel();
    QWidget* panel = control("start", QStringLiteral("learnerNamePanel"));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(reader(panel)->role(), QAccessible::Grouping);
    EXPECT_EQ(reader(panel)->text(QAccessible::Name), QStringLiteral("Name of the new learner:"));
    EXPECT_EQ(reader(box("start", QStringLiteral("learnerNameBox")))->text(QAccessible::Name),
              QStringLiteral("Name of the new learner:"));
    for (const char* button : {"learnerNameOk", "learnerNameCancel"})
        EXPECT_FALSE(
            reader(control<QPushButton>("start", QLatin1String(button)))->text(QAccessible::Name).isEmpty())
            << button;
}

TEST_F(SpokenWindowsTest, TheChartSaysTheScoreOfEachExercise) {
    click("start", QStringLiteral("progressButton"));
    QWidget* view = control("progressWindow", QStringLiteral("progressChartView"));
    ASSERT_NE(view, nullptr);
    // With no exercise finished, the chart describes that in words instead of giving an empty
    // description.
    EXPECT_EQ(reader(view)->text(QAccessible::Description), QStringLiteral("No exercise finished yet"));
    // Hidden before the exercises are played; the window is reached again later through the
    // results window's button.
    form("progressWindow")->hide();

    playShortExercise(Mode::Foundation);  // one answer, most likely wrong: the score is that of the card
    // The score of each exercise is read from Label19 after it ends, in order, for the expected
    // description.
    const QString first = text(QStringLiteral("Label19"));
    clickMain(QStringLiteral("Picture9"));
    // This exercise answers with the text of Label12.
    typeAnswer(text(QStringLiteral("Label12")));
    pressEnter(box("foundation", QStringLiteral("Text1")));
    clickMain(QStringLiteral("Picture10"));
    const QString second = text(QStringLiteral("Label19"));
    click("foundation", QStringLiteral("resultsProgressButton"));
    // Looked up again after reopening rather than reusing the earlier pointer.
    view = control("progressWindow", QStringLiteral("progressChartView"));
    auto* chart = form("progressWindow")->findChild<ProgressChart*>();
    ASSERT_NE(chart, nullptr);
    // The chart is switched with showMode(1) before reading; the name then expected is that of
    // Foundation Practising.
    chart->showMode(1);
    EXPECT_EQ(reader(view)->text(QAccessible::Name), QStringLiteral("Chart of Foundation Practising"));
    // Scores are listed in exercise order: if Label19 read "40" and then "100", this expects
    // "Score per exercise: 40, 100".
    EXPECT_EQ(reader(view)->text(QAccessible::Description),
              QStringLiteral("Score per exercise: %1, %2").arg(first, second));
}

}  // namespace
}  // namespace mathdrill::testing
