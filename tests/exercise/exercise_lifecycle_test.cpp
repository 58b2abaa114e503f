// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QKeyEvent>

#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

class ExerciseLifecycleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Foundation);
    }
    void runExercise() {
        clickMain(QStringLiteral("Picture9"));
        clickMain(QStringLiteral("Picture10"));
    }
    bool resultsShown() { return !picture("foundation", QStringLiteral("Picture47"))->isHidden(); }
    static void clickAt(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }
    static void clickMiddle(QWidget* w) { clickAt(w, w->rect().center()); }
    // A point of the widget where none of its visible children lies.
    static QPoint barePoint(QWidget* w) {
        for (int y = 2; y < w->height(); y += 4)
            for (int x = 2; x < w->width(); x += 4)
                if (!w->childAt(x, y)) return {x, y};
        ADD_FAILURE() << "no bare point on " << w->objectName().toStdString();
        return {};
    }
};

TEST_F(ExerciseLifecycleTest, TheResultsPanelClosesOnTheBareBackgroundOrItselfButNotOnItsCaptions) {
    runExercise();
    ASSERT_TRUE(resultsShown());
    // Captions of the window and of the panel, and a button, leave the panel open.
    for (const char* name : {"Label5", "Label2", "Label15", "Label17", "Label19"}) {
        clickMiddle(label(QLatin1String(name)));
        EXPECT_TRUE(resultsShown()) << name;
    }
    click("foundation", QStringLiteral("Picture14"));
    EXPECT_TRUE(resultsShown());

    QWidget* panel = picture("foundation", QStringLiteral("Picture47"));
    clickAt(panel, barePoint(panel));
    EXPECT_FALSE(resultsShown());

    runExercise();
    ASSERT_TRUE(resultsShown());
    clickAt(foundation(), barePoint(foundation()));
    EXPECT_FALSE(resultsShown());
}

TEST_F(ExerciseLifecycleTest, TheAllButtonIsHiddenButNotDisabledDuringAnExercise) {
    auto* all = picture("foundation", QStringLiteral("Picture41"));
    clickMain(QStringLiteral("Picture9"));
    EXPECT_TRUE(all->isHidden());
    EXPECT_TRUE(all->isEnabled());
    clickMain(QStringLiteral("Picture10"));
    EXPECT_FALSE(all->isHidden());
    EXPECT_TRUE(all->isEnabled());
    clickMain(QStringLiteral("Picture41"));
    EXPECT_EQ(number(static_cast<FoundationWindow*>(foundation())->state().questionKind), 29);
}

// Delete edits the answer like the arrows move in it: it is no keystroke of a character, also where the
// desktop sends it with the character 127.
TEST_F(ExerciseLifecycleTest, DeleteEditsTheAnswer) {
    clickMain(QStringLiteral("Picture9"));
    QLineEdit* answer = box("foundation", QStringLiteral("Text1"));
    typeAnswer(QStringLiteral("123"));
    answer->setCursorPosition(0);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(answer, &del);
    EXPECT_EQ(answer->text(), QStringLiteral("23"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b)));
    QApplication::sendEvent(answer, &escape);
    EXPECT_EQ(answer->text(), QStringLiteral("23"));
}

}  // namespace
}  // namespace mathdrill::testing
