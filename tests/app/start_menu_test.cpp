#include <QApplication>
#include <QMouseEvent>

#include "app/start_window.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

class StartMenuTest : public GameTest {
protected:
    void moveOver(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QString image(int option) { return picture("start", QStringLiteral("Picture%1").arg(option))->image(); }
};

TEST_F(StartMenuTest, OptionsLightUnderThePointerUntilItCrossesTheBackground) {
    EXPECT_TRUE(form("start")->isVisible());
    for (int option = 1; option <= 5; ++option) EXPECT_EQ(image(option), QStringLiteral("stapic/Picture%1").arg(2 * option - 1));
    moveOver(picture("start", QStringLiteral("Picture1")));
    moveOver(picture("start", QStringLiteral("Picture2")));
    EXPECT_EQ(image(1), QStringLiteral("stapic/Picture2"));  // no leave event: both stay lit
    EXPECT_EQ(image(2), QStringLiteral("stapic/Picture4"));
    moveOver(form("start"));
    for (int option = 1; option <= 5; ++option) EXPECT_EQ(image(option), QStringLiteral("stapic/Picture%1").arg(2 * option - 1));
}

TEST_F(StartMenuTest, TheClickedOptionIsStillLitWhenTheLearnerComesBack) {
    moveOver(picture("start", QStringLiteral("Picture2")));
    chooseMode(2);
    clickMain(QStringLiteral("Picture11"));
    ASSERT_TRUE(form("start")->isVisible());
    EXPECT_EQ(image(2), QStringLiteral("stapic/Picture4"));
    moveOver(form("start"));
    EXPECT_EQ(image(2), QStringLiteral("stapic/Picture3"));
}

TEST_F(StartMenuTest, EachModeOpensTheMainWindowWithItsOverlay) {
    const std::tuple<int, std::int32_t, const char*, const char*> rows[] = {
        {1, kFoundationPractising, nullptr, nullptr},
        {2, kExaminationHall, "Picture43", "Picture50"},
        {3, kDifficultyPractising, "Picture50", "Picture43"}};
    for (const auto& [option, mode, shown, hidden] : rows) {
        chooseMode(option);
        EXPECT_EQ(app().currentMode(), mode);
        ASSERT_NE(foundation(), nullptr);
        EXPECT_TRUE(foundation()->isVisible());
        EXPECT_TRUE(form("start")->isHidden());
        if (shown) EXPECT_FALSE(picture("foundation", QLatin1String(shown))->isHidden());
        if (hidden) EXPECT_TRUE(picture("foundation", QLatin1String(hidden))->isHidden());
        clickMain(QStringLiteral("Picture11"));
        EXPECT_EQ(foundation(), nullptr);
        EXPECT_TRUE(form("start")->isVisible());
    }
}

TEST_F(StartMenuTest, HelpOpensTheHelpWindowAndItsCloseComesBack) {
    chooseMode(4);
    EXPECT_EQ(app().currentMode(), kHelp);
    ASSERT_NE(form("helpfrm"), nullptr);
    EXPECT_TRUE(form("helpfrm")->isVisible());
    EXPECT_TRUE(form("start")->isHidden());
    click("helpfrm", QStringLiteral("Picture1"));
    EXPECT_EQ(form("helpfrm"), nullptr);
    EXPECT_TRUE(form("start")->isVisible());
}

TEST_F(StartMenuTest, ExitEndsTheProgramEvenDuringAnExercise) {
    chooseMode(1);
    clickMain(QStringLiteral("Picture16"));
    clickMain(QStringLiteral("Picture9"));
    app().exit();
    for (const char* name : {"start", "foundation", "compWindow", "Errorwindow", "List1window"})
        EXPECT_EQ(form(name), nullptr) << name;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
}

TEST_F(StartMenuTest, TheExitOptionClosesEverything) {
    click("start", QStringLiteral("Picture5"));
    EXPECT_EQ(form("start"), nullptr);
}

}  // namespace
}  // namespace mathdrill::testing
