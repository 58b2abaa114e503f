// SPDX-License-Identifier: GPL-3.0-or-later
// Each game window as a screen reader finds it: a window named by its title, not a bare filler, so that
// the reader says which window the focus entered.
#include <QAccessible>

#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

struct WindowRow {
    const char* form;
    Mode mode;  // the start menu option that brings the window (Help for the help window)
};

void PrintTo(const WindowRow& row, std::ostream* os) {
    *os << row.form;
}

class WindowAccessibleTest : public GameTest, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(WindowAccessibleTest, AGameWindowIsAWindowNamedByItsTitle) {
    const WindowRow& row = GetParam();
    if (QLatin1String(row.form) != QLatin1String("start")) chooseMode(row.mode);
    QWidget* window = form(row.form);
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Window);
    EXPECT_EQ(reader->text(QAccessible::Name), window->windowTitle());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowAccessibleTest,
    ::testing::Values(WindowRow{"start", Mode::Foundation}, WindowRow{"foundation", Mode::Foundation},
                      WindowRow{"compWindow", Mode::Examination}, WindowRow{"List1window", Mode::Difficulty},
                      WindowRow{"helpfrm", Mode::Help}),
    [](const ::testing::TestParamInfo<WindowRow>& info) { return std::string(info.param.form); });

}  // namespace
}  // namespace mathdrill::testing
