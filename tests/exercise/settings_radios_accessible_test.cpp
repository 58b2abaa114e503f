// SPDX-License-Identifier: GPL-3.0-or-later
// The radios of the settings and of the kind chooser as a screen reader finds them: radio buttons with a
// name of their own, checked exactly where the eye sees the selected image, pressed by the press action.
#include <QAccessible>

#include "exercise/foundation_window.h"
#include "exercise/kind_chooser.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

// The image a radio shows when selected, the same one the settings panel tests use.
const QString kSelected = QStringLiteral("stapic/Picture18");

// The groups of the settings panel, then the chooser's rows.
const std::vector<std::vector<QString>>& radioGroups() {
    // Built once, on the first call, by the lambda and then kept in the static.
    static const std::vector<std::vector<QString>> groups = [] {
        std::vector<std::vector<QString>> g = {
            {"Picture1", "Picture2", "Picture21", "Picture22"},                                     // kind
            {"Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture13"},  // limit
            {"Picture28", "Picture29"},                                                             // level
            {"Picture45", "Picture44"},                                                             // time
        };
        std::vector<QString> rows;
        // The chooser's rows are named by arrayName on Picture27, one for each of its kRows rows;
        // the rows below write them as "Picture27(4)".
        for (int row = 0; row < KindChooser::kRows; ++row) rows.push_back(arrayName("Picture27", row));
        g.push_back(rows);
        return g;
    }();
    return groups;
}

class SettingsRadiosAccessibleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Foundation);
    }
    FoundationWindow& window() { return *static_cast<FoundationWindow*>(foundation()); }
    QAccessibleInterface* reader(const QString& name) {
        // The accessible interface a screen reader gets for a picture of the Foundation window.
        return QAccessible::queryAccessibleInterface(picture("foundation", name));
    }
    void press(const QString& name) {
        // Goes through the accessibility press action, not a mouse click, and takes for granted
        // that the radio offers an action interface.
        reader(name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // The radios a screen reader hears as checked, and those the eye sees selected.
    QStringList checkedRadios() {
        // Names come out group by group in radioGroups order, so the expected lists below run
        // kind, limit, level, time, then the chooser row.
        QStringList names;
        for (const auto& group : radioGroups())
            for (const QString& name : group)
                if (reader(name)->state().checked) names << name;
        return names;
    }
    // Walks the same order as checkedRadios, so the two lists can be compared as they are.
    QStringList selectedRadios() {
        QStringList names;
        for (const auto& group : radioGroups())
            for (const QString& name : group)
                if (picture("foundation", name)->image() == kSelected) names << name;
        return names;
    }
};

// Each radio needs a role of RadioButton, checkability, a name and no description, and no two
// radios of a group may share a name.
TEST_F(SettingsRadiosAccessibleTest, EveryRadioIsACheckableRadioButtonNamedOnce) {
    for (const auto& group : radioGroups()) {
        QStringList names;
        for (const QString& name : group) {
            SCOPED_TRACE(name.toStdString());
            QAccessibleInterface* radio = reader(name);
            ASSERT_NE(radio, nullptr);
            EXPECT_EQ(radio->role(), QAccessible::RadioButton);
            EXPECT_TRUE(radio->state().checkable);
            EXPECT_FALSE(radio->text(QAccessible::Name).isEmpty());
            EXPECT_TRUE(radio->text(QAccessible::Description).isEmpty());
            names << radio->text(QAccessible::Name);
        }
        // If any two names in the group were alike, removing duplicates leaves fewer names than
        // radios.
        names.removeDuplicates();
        EXPECT_EQ(names.size(), static_cast<qsizetype>(group.size())) << "two radios of a group share a name";
    }
}

// One click sequence and the radios that must be checked once it has run.
struct ClickRow {
    const char* what;
    std::vector<QString> clicks;  // pictures of the main window, in order
    QStringList checked;          // the radios checked after them
};

void PrintTo(const ClickRow& row, std::ostream* os) {
    *os << row.what;
}

// Reuses the fixture's helpers, with a click sequence as its parameter.
class SettingsRadiosCheckedTest : public SettingsRadiosAccessibleTest,
                                  public ::testing::WithParamInterface<ClickRow> {};

// The checked radios must match the expected list and also the images on show, so what is heard
// and what is seen cannot part.
TEST_P(SettingsRadiosCheckedTest, TheCheckedRadiosAreTheOnesShownSelected) {
    for (const QString& name : GetParam().clicks) clickMain(name);
    EXPECT_EQ(checkedRadios(), GetParam().checked);
    EXPECT_EQ(checkedRadios(), selectedRadios());
}

// Closing the User Defined panel with Picture31 gives the check back to Picture4, while applying
// with Picture32 keeps it on Picture13; Picture41 clears the chooser's row, but a drill kind such
// as Picture21 leaves the row checked.
INSTANTIATE_TEST_SUITE_P(
    Clicks, SettingsRadiosCheckedTest,
    ::testing::Values(
        ClickRow{"at first", {}, {"Picture1", "Picture4", "Picture28", "Picture45"}},
        ClickRow{"another kind", {"Picture2"}, {"Picture2", "Picture4", "Picture28", "Picture45"}},
        ClickRow{"another limit", {"Picture7"}, {"Picture1", "Picture7", "Picture28", "Picture45"}},
        ClickRow{"hard and twenty minutes",
                 {"Picture29", "Picture44"},
                 {"Picture1", "Picture4", "Picture29", "Picture44"}},
        ClickRow{
            "back to easy", {"Picture29", "Picture28"}, {"Picture1", "Picture4", "Picture28", "Picture45"}},
        ClickRow{"User Defined while its panel is open",
                 {"Picture13"},
                 {"Picture1", "Picture13", "Picture28", "Picture45"}},
        ClickRow{"User Defined panel closed unused",
                 {"Picture13", "Picture31"},
                 {"Picture1", "Picture4", "Picture28", "Picture45"}},
        ClickRow{"User Defined limit applied",
                 {"Picture13", "Picture32"},
                 {"Picture1", "Picture13", "Picture28", "Picture45"}},
        ClickRow{"a row of the chooser",
                 {"Picture22", "Picture27(4)"},
                 {"Picture22", "Picture4", "Picture28", "Picture45", "Picture27(4)"}},
        ClickRow{"All after a row",
                 {"Picture22", "Picture27(4)", "Picture41"},
                 {"Picture22", "Picture4", "Picture28", "Picture45"}},
        ClickRow{"a drill kind after a row",
                 {"Picture22", "Picture27(4)", "Picture21"},
                 {"Picture21", "Picture4", "Picture28", "Picture45", "Picture27(4)"}}));

TEST_F(SettingsRadiosAccessibleTest, ThePressActionChoosesAsAClickDoes) {
    // Each press must change the settings exactly as a click does: the limit and its display, the
    // level, and the kind chosen in the chooser.
    press(QStringLiteral("Picture7"));
    EXPECT_EQ(window().state().numberLimit, 1000);
    EXPECT_EQ(text(QStringLiteral("Label1")), QStringLiteral("1000"));
    press(QStringLiteral("Picture29"));
    EXPECT_EQ(number(window().state().level), 2);
    press(QStringLiteral("Picture22"));
    press(QStringLiteral("Picture27(2)"));
    // Chooser row 2 picks the kind two past FirstChained.
    EXPECT_EQ(number(window().state().questionKind), number(QuestionKind::FirstChained) + 2);
    EXPECT_EQ(checkedRadios(),
              (QStringList{"Picture22", "Picture7", "Picture29", "Picture45", "Picture27(2)"}));
}

TEST_F(SettingsRadiosAccessibleTest, RadiosLockedByAnExerciseAreUnavailable) {
    // After Start the radios are locked: they are reported as disabled and no longer offer the
    // press action, until Stop frees them.
    clickMain(QStringLiteral("Picture9"));
    EXPECT_TRUE(reader(QStringLiteral("Picture4"))->state().disabled);
    EXPECT_FALSE(reader(QStringLiteral("Picture4"))
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()));
    clickMain(QStringLiteral("Picture10"));
    EXPECT_FALSE(reader(QStringLiteral("Picture4"))->state().disabled);
}

}  // namespace
}  // namespace mathdrill::testing
