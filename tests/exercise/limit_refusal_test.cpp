// SPDX-License-Identifier: GPL-3.0-or-later
// A number limit that some kind or the puzzles cannot work with never ends the program: Start says so in
// one line on the board and the exercise stays stopped, in every mode.
#include <QListWidget>

#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

struct RefusedStart {
    Mode mode;
    int kind;
    std::int32_t limit;
};

void PrintTo(const RefusedStart& row, std::ostream* out) {
    *out << "mode " << number(row.mode) << ", kind " << row.kind << ", limit " << row.limit;
}

class LimitRefusalTest : public GameTest, public ::testing::WithParamInterface<RefusedStart> {
protected:
    FoundationWindow& window() { return *static_cast<FoundationWindow*>(foundation()); }
    QLabel* message() { return label(QStringLiteral("exerciseMessage")); }
    bool shown(const char* name) { return !picture("foundation", QLatin1String(name))->isHidden(); }
    void expectStopped() {
        EXPECT_TRUE(picture("foundation", QStringLiteral("Picture9"))->isEnabled());
        EXPECT_FALSE(picture("foundation", QStringLiteral("Picture10"))->isEnabled());
        EXPECT_FALSE(timer("Timer3")->isActive());
        EXPECT_FALSE(timer("Timer4")->isActive());
        for (const char* panel : {"Picture19", "Picture42", "Picture51"}) EXPECT_FALSE(shown(panel)) << panel;
        EXPECT_TRUE(picture("foundation", QStringLiteral("Picture3"))->isEnabled());  // settings free
        EXPECT_EQ(picture("foundation", QStringLiteral("Picture18"))->image(),
                  QStringLiteral("stapic/Picture25"));
        EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("0"));
        EXPECT_EQ(control<QListWidget>("List1window", QStringLiteral("List1"))->count(), 0);
    }
};

TEST_P(LimitRefusalTest, StartRefusesTheLimitInOneLineAndStaysStopped) {
    const RefusedStart& row = GetParam();
    chooseMode(row.mode);
    window().state().questionKind = static_cast<QuestionKind>(row.kind);
    window().state().numberLimit = row.limit;  // what a future setting could hand over
    clickMain(QStringLiteral("Picture9"));
    expectStopped();
    ASSERT_NE(message(), nullptr);
    EXPECT_TRUE(message()->isVisible());
    EXPECT_TRUE(message()->text().contains(QString::number(row.limit))) << message()->text().toStdString();

    // With a usable limit the same Start runs, and the line goes away.
    window().state().numberLimit = 100;
    clickMain(QStringLiteral("Picture9"));
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture9"))->isEnabled());
    EXPECT_TRUE(timer("Timer3")->isActive());
    EXPECT_FALSE(message()->isVisible());
}

std::vector<RefusedStart> refusedStarts() {
    std::vector<RefusedStart> rows;
    for (const std::int32_t limit : {0, 1, 10001, 1215752191, -1}) {
        for (const int kind : {26, 27, 1, 12, 29}) rows.push_back({Mode::Foundation, kind, limit});
        rows.push_back({Mode::Examination, 28, limit});
        rows.push_back({Mode::Examination, 29, limit});
        rows.push_back({Mode::Difficulty, 26, limit});
    }
    rows.push_back({Mode::Difficulty, 26, 24});  // below the puzzles' own smallest limit
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Limits, LimitRefusalTest, ::testing::ValuesIn(refusedStarts()));

}  // namespace
}  // namespace mathdrill::testing
