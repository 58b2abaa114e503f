// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <string>

#include "app/start_window.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

// Helpers that drive the start menu by pointer and read which image each option shows.
class StartMenuTest : public GameTest {
protected:
    // Sends a synthetic move at local point (2, 2) straight to the widget. No enter or leave
    // events come with it, which is why two options can stay lit together.
    void moveOver(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    // Reads the image name of Picture<option> on the start form.
    QString image(int option) { return picture("start", QStringLiteral("Picture%1").arg(option))->image(); }
};

// Option n shows stapic/Picture(2n-1) normally and stapic/Picture(2n) when lit: option 3 is
// Picture5 when normal and Picture6 when lit.
TEST_F(StartMenuTest, OptionsLightUnderThePointerUntilItCrossesTheBackground) {
    EXPECT_TRUE(form("start")->isVisible());
    for (int option = 1; option <= 5; ++option)
        EXPECT_EQ(image(option), QStringLiteral("stapic/Picture%1").arg(2 * option - 1));
    moveOver(picture("start", QStringLiteral("Picture1")));
    moveOver(picture("start", QStringLiteral("Picture2")));
    EXPECT_EQ(image(1), QStringLiteral("stapic/Picture2"));  // no leave event: both stay lit
    EXPECT_EQ(image(2), QStringLiteral("stapic/Picture4"));
    // Moving over the form's own background puts every option back to its normal image.
    moveOver(form("start"));
    for (int option = 1; option <= 5; ++option)
        EXPECT_EQ(image(option), QStringLiteral("stapic/Picture%1").arg(2 * option - 1));
}

// An option clicked and then left stays lit on return until the pointer crosses the background.
TEST_F(StartMenuTest, TheClickedOptionIsStillLitWhenTheLearnerComesBack) {
    moveOver(picture("start", QStringLiteral("Picture2")));
    chooseMode(Mode::Examination);
    clickMain(QStringLiteral("Picture11"));
    ASSERT_TRUE(form("start")->isVisible());
    EXPECT_EQ(image(2), QStringLiteral("stapic/Picture4"));
    moveOver(form("start"));
    EXPECT_EQ(image(2), QStringLiteral("stapic/Picture3"));
}

// The options lit on the menu, 1 to 5, as a string of their numbers ("" for none, "2" for the second).
class StartMenuLightTest : public StartMenuTest {
protected:
    // Builds a string of the lit option numbers, for example "24" when options 2 and 4 are lit.
    // char('0' + option) works because options are single digits.
    std::string litOptions() {
        std::string lit;
        for (int option = 1; option <= 5; ++option)
            if (image(option) == QStringLiteral("stapic/Picture%1").arg(2 * option))
                lit += char('0' + option);
        return lit;
    }
    // The menu as the learner sees it: shown and active, its activation handled.
    void waitUntilActive() {
        // Activates the window and waits for it to become active. A failed ASSERT returns only
        // from this helper.
        form("start")->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form("start")));
    }
    // Back from a mode through the menu button, or from Help through its close button, after the mode's
    // window has been the active one, as it is for the learner.
    void comeBack(int option) {
        // Option 4 is Help, closed with its Picture1; the other modes go back through the main
        // window's Picture11.
        QWidget* modeWindow = form(option == 4 ? "helpfrm" : "foundation");
        modeWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(modeWindow));
        if (option == 4)
            click("helpfrm", QStringLiteral("Picture1"));
        else
            clickMain(QStringLiteral("Picture11"));
        ASSERT_TRUE(form("start")->isVisible());
        waitUntilActive();
    }
    bool anOptionHasTheFocus() {
        for (int option = 1; option <= 5; ++option)
            if (picture("start", QStringLiteral("Picture%1").arg(option))->hasFocus()) return true;
        return false;
    }
};

TEST_F(StartMenuLightTest, TheMenuOpensWithEveryOptionInItsNormalImage) {
    waitUntilActive();
    EXPECT_EQ(litOptions(), "");
    EXPECT_FALSE(anOptionHasTheFocus());
    // The first key shows where the keyboard is.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form("start"), Qt::Key_Down);
    EXPECT_EQ(litOptions(), "1");
    EXPECT_TRUE(picture("start", QStringLiteral("Picture1"))->hasFocus());
}

TEST_F(StartMenuLightTest, AfterEachModeOnlyTheClickedOptionIsLit) {
    waitUntilActive();
    // Option 1 comes again at the end to check it after the others have been visited.
    for (int option : {1, 2, 3, 4, 1}) {
        moveOver(picture("start", QStringLiteral("Picture%1").arg(option)));
        chooseOption(option);
        comeBack(option);
        // Exactly the chosen option must be lit on return, for example "3".
        EXPECT_EQ(litOptions(), std::to_string(option)) << "back from option " << option;
        moveOver(form("start"));
        EXPECT_EQ(litOptions(), "") << "back from option " << option;
    }
}

TEST_F(StartMenuLightTest, AnOptionChosenByKeyIsTheOnlyOneLitWhenTheLearnerComesBack) {
    waitUntilActive();
    // Down, Down, Enter: Examination Hall.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(QApplication::focusWidget(), key);
    ASSERT_EQ(app().currentMode(), Mode::Examination);
    comeBack(2);
    EXPECT_EQ(litOptions(), "2");
    // Then the mouse: over the background, then Difficulty Practising, chosen by a click.
    moveOver(form("start"));
    moveOver(picture("start", QStringLiteral("Picture3")));
    EXPECT_EQ(litOptions(), "3");
    chooseMode(Mode::Difficulty);
    comeBack(3);
    EXPECT_EQ(litOptions(), "3");
    // After a mouse choice, no option keeps the keyboard focus on return.
    EXPECT_FALSE(anOptionHasTheFocus());
}

// Each row holds the option, its mode, the overlay that must be shown and the overlay that must be
// hidden; nullptr skips that check, as for Foundation.
TEST_F(StartMenuTest, EachModeOpensTheMainWindowWithItsOverlay) {
    const std::tuple<int, Mode, const char*, const char*> rows[] = {
        {1, Mode::Foundation, nullptr, nullptr},
        {2, Mode::Examination, "Picture43", "Picture50"},
        {3, Mode::Difficulty, "Picture50", "Picture43"}};
    for (const auto& [option, mode, shown, hidden] : rows) {
        chooseOption(option);
        EXPECT_EQ(app().currentMode(), mode);
        ASSERT_NE(foundation(), nullptr);
        EXPECT_TRUE(foundation()->isVisible());
        EXPECT_TRUE(form("start")->isHidden());
        if (shown) EXPECT_FALSE(picture("foundation", QLatin1String(shown))->isHidden());
        if (hidden) EXPECT_TRUE(picture("foundation", QLatin1String(hidden))->isHidden());
        clickMain(QStringLiteral("Picture11"));
        // foundation() is null after going back, so the main window is gone, not merely hidden.
        EXPECT_EQ(foundation(), nullptr);
        EXPECT_TRUE(form("start")->isVisible());
    }
}

TEST_F(StartMenuTest, HelpOpensTheHelpWindowAndItsCloseComesBack) {
    openHelp();
    EXPECT_EQ(app().currentMode(), Mode::Help);
    ASSERT_NE(form("helpfrm"), nullptr);
    EXPECT_TRUE(form("helpfrm")->isVisible());
    EXPECT_TRUE(form("start")->isHidden());
    click("helpfrm", QStringLiteral("Picture1"));
    EXPECT_EQ(form("helpfrm"), nullptr);
    EXPECT_TRUE(form("start")->isVisible());
}

TEST_F(StartMenuTest, ExitEndsTheProgramEvenDuringAnExercise) {
    chooseMode(Mode::Foundation);
    // Opens the window that Picture16 brings up, the History row in the spoken-window table,
    // before starting, so that exit meets an open extra window during an exercise.
    clickMain(QStringLiteral("Picture16"));
    clickMain(QStringLiteral("Picture9"));
    app().exit();
    for (const char* name : {"start", "foundation", "compWindow", "Errorwindow", "List1window"})
        EXPECT_EQ(form(name), nullptr) << name;
    // Deferred deletions are flushed first, so widgets scheduled for deletion are gone before the
    // top-level widgets are checked. Any widget that remains must be hidden.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
}

TEST_F(StartMenuTest, TheExitOptionClosesEverything) {
    // Picture5 is the fifth option; clicking it removes the start form.
    click("start", QStringLiteral("Picture5"));
    EXPECT_EQ(form("start"), nullptr);
}

}  // namespace
}  // namespace mathdrill::testing
