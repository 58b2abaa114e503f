// SPDX-License-Identifier: GPL-3.0-or-later
// However the learner leaves the custom-limit panel, the selected limit radio and the limit in force
// agree, and the panel's OK takes only a limit that every kind accepts.
#include "engine/numbers.h"
#include "exercise/settings_panel.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

const QString kSelected = QStringLiteral("stapic/Picture18");
const char* const kLimitRadios[] = {"Picture3", "Picture4", "Picture5", "Picture6",
                                    "Picture7", "Picture8", "Picture13"};

struct WayOut {
    const char* name;
    const char* opener;  // Picture13 (User Defined) or Picture12 (Go)
    const char* leave;   // what the learner presses while the panel is open
    const char* radio;   // the radio selected afterwards
    std::int32_t limit;  // the limit in force afterwards
};

void PrintTo(const WayOut& row, std::ostream* out) {
    *out << row.name;
}

class CustomLimitPanelTest : public GameTest, public ::testing::WithParamInterface<WayOut> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Foundation);
        clickMain(QStringLiteral("Picture5"));  // limit 200
    }
    FoundationWindow& window() { return *static_cast<FoundationWindow*>(foundation()); }
    bool panelOpen() { return !picture("foundation", QStringLiteral("Picture30"))->isHidden(); }
    // Opens the panel the given way and sets the custom value to 600.
    void openWith(const char* opener) {
        clickMain(QLatin1String(opener));
        ASSERT_TRUE(panelOpen());
        window().settings().setCustomLimit(100);
        clickMain(QStringLiteral("Picture39"));  // +500
    }
    QStringList selectedRadios() {
        QStringList selected;
        for (const char* name : kLimitRadios)
            if (picture("foundation", QLatin1String(name))->image() == kSelected)
                selected << QLatin1String(name);
        return selected;
    }
    void expectAgreement(const char* radio, std::int32_t limit) {
        EXPECT_FALSE(panelOpen());
        EXPECT_EQ(selectedRadios(), QStringList{QLatin1String(radio)});
        EXPECT_EQ(window().state().numberLimit, limit);
        EXPECT_EQ(text(QStringLiteral("Label1")), QString::number(limit));
    }
};

TEST_P(CustomLimitPanelTest, TheSelectedRadioAndTheLimitInForceAgreeAfterEveryWayOut) {
    const WayOut& row = GetParam();
    openWith(row.opener);
    clickMain(QLatin1String(row.leave));
    expectAgreement(row.radio, row.limit);
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, CustomLimitPanelTest,
    ::testing::Values(WayOut{"UserDefinedThenClose", "Picture13", "Picture31", "Picture5", 200},
                      WayOut{"UserDefinedThenOk", "Picture13", "Picture32", "Picture13", 600},
                      WayOut{"GoThenClose", "Picture12", "Picture31", "Picture5", 200},
                      WayOut{"GoThenOk", "Picture12", "Picture32", "Picture13", 600},
                      WayOut{"UserDefinedThenOtherQuestions", "Picture13", "Picture22", "Picture5", 200},
                      WayOut{"UserDefinedThenAll", "Picture13", "Picture41", "Picture5", 200},
                      WayOut{"UserDefinedThenStart", "Picture13", "Picture9", "Picture5", 200}),
    [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

TEST_F(CustomLimitPanelTest, ACustomLimitInForceKeepsUserDefinedSelectedWhenThePanelIsClosedAgain) {
    openWith("Picture13");
    clickMain(QStringLiteral("Picture32"));
    expectAgreement("Picture13", 600);
    openWith("Picture12");  // 600 again in the panel, then closed without OK
    window().settings().setCustomLimit(900);
    clickMain(QStringLiteral("Picture31"));
    expectAgreement("Picture13", 600);
    // A preset chosen while the panel is open is the limit in force when it closes.
    openWith("Picture13");
    clickMain(QStringLiteral("Picture7"));
    clickMain(QStringLiteral("Picture31"));
    expectAgreement("Picture7", 1000);
}

// The custom value is read into a 32-bit limit only inside the range: a value that the steps cannot
// reach, or one that would wrap, is refused and the limit in force stays.
TEST_F(CustomLimitPanelTest, OkRefusesAValueOutsideTheRangeTheKindsAccept) {
    for (const char* value : {"0", "1", "20", "10001", "99999999999", "&HFFFFFFFF", "-100"}) {
        openWith("Picture12");
        window().settings().setCustomLimit(numericReading(value));
        clickMain(QStringLiteral("Picture32"));
        EXPECT_EQ(window().state().numberLimit, 200) << value;
        EXPECT_EQ(text(QStringLiteral("Label1")), QStringLiteral("200")) << value;
        clickMain(QStringLiteral("Picture31"));
        expectAgreement("Picture5", 200);
    }
}

}  // namespace
}  // namespace mathdrill::testing
