// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard reaches every control of every window: Tab walks a ring through all of them and back to the
// first (nothing traps it), Backtab walks the same ring backwards, and each control shows a ring of 3:1
// contrast when the walk reaches it. Radio-like pictures move by the arrows; Space and Enter press a
// picture; Esc goes back to the menu or closes a window.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "model/training_session.h"
#include "support/game_fixture.h"
#include "ui/form_window.h"

namespace mathdrill::testing {
namespace {

// WCAG's relative luminance of a colour, and the contrast ratio of two.
double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
// Worked number: white against black gives (1 + 0.05) / (0 + 0.05) = 21, the largest ratio; a
// colour against itself gives 1.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of a control that differ by at least 3:1 between its unfocused and focused looks, as
// WCAG's focus appearance counts them.
int pixelsChangedByThreeToOne(const QImage& unfocused, const QImage& focused) {
    // Only the area both images share is compared, so a grab of a different size counts no pixel
    // outside it.
    int count = 0;
    for (int y = 0; y < std::min(unfocused.height(), focused.height()); ++y)
        for (int x = 0; x < std::min(unfocused.width(), focused.width()); ++x)
            if (contrast(unfocused.pixel(x, y), focused.pixel(x, y)) >= 3.0) ++count;
    return count;
}

// A control a mouse can use: a picture that answers a click, a box, a list, a text view, a Qt button.
// A table's header belongs to its table; an exclusive group of Qt buttons is one Tab stop (its arrows move).
bool mouseUsable(const QWidget* w) {
    // Headers are left out here because the walk only expects their table to be reached.
    if (qobject_cast<const QHeaderView*>(w)) return false;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        if (button->group() && button->group()->exclusive()) return false;  // checked below, as a group
    if (const auto* picture = qobject_cast<const PictureButton*>(w))
        return picture->behaviour() != PictureButton::Behaviour::Panel && picture->isPressable();
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) &&
               !qobject_cast<const QComboBox*>(w->parentWidget());
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// Used only in failure messages, so that a message names the control by its object name and its
// class.
QString nameOf(const QWidget* w) {
    return w ? QStringLiteral("%1 (%2)").arg(w->objectName(), QLatin1String(w->metaObject()->className()))
             : QStringLiteral("nothing");
}

class TabWalkTest : public GameTest {
protected:
    QWidget* focused(QWidget* window) { return window->focusWidget(); }
    // The window's own rendering of the control's rectangle, taken in window coordinates.
    QImage look(QWidget* window, const QWidget* control) {
        return window->grab(QRect(control->mapTo(window, QPoint(0, 0)), control->size())).toImage();
    }
    // Key clicks go to the active window, so the test first waits until the window is active; an
    // ASSERT here only ends this helper, not the test.
    void activate(QWidget* window) {
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
    }
};

// One window to walk: a test name, the form name that form() looks up, and the steps that bring
// that window up.
struct WalkRow {
    const char* name;
    const char* window;
    std::function<void(TabWalkTest&)> open;
};

void PrintTo(const WalkRow& row, std::ostream* os) {
    *os << row.name;
}

// The using declarations make the fixture's protected helpers public, so that the rows' lambdas,
// which are handed a TabWalkTest&, can cast to this class and call them.
class TabWalkEveryWindowTest : public TabWalkTest, public ::testing::WithParamInterface<WalkRow> {
public:
    void openRow() { GetParam().open(*this); }
    using TabWalkTest::chooseMode;
    using TabWalkTest::click;
    using TabWalkTest::clickMain;
    using TabWalkTest::control;
    using TabWalkTest::layOutPuzzles;
    using TabWalkTest::openHelp;
    using TabWalkTest::playShortExercise;
    using TabWalkTest::app;
    // The fluency-check window, from the progress window's button.
    void openFluencyCheck() {
        // The fluency check is reached in two clicks: the start menu's progress button, then the
        // fluencyCheck push button inside the progress window.
        click("start", QStringLiteral("progressButton"));
        form("progressWindow")->findChild<QPushButton*>(QStringLiteral("fluencyCheck"))->click();
    }
};

TEST_P(TabWalkEveryWindowTest, TabReachesEveryControlWithARingAndComesBackToTheFirst) {
    openRow();
    QWidget* window = form(GetParam().window);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    activate(window);
    // A window that has just opened may have no focus yet, or may hold it on itself; one Tab moves
    // focus to the first stop of the ring.
    if (!focused(window) || focused(window) == window) QTest::keyClick(window, Qt::Key_Tab);
    QWidget* first = focused(window);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, window);

    std::vector<QWidget*> ring{first};
    // The cap of 300 steps ends a walk that never comes back; the ASSERT after the loop then
    // reports it.
    for (int step = 0; step < 300; ++step) {
        QWidget* from = focused(window);
        // The whole window is grabbed before the Tab, so that before.copy(place) gives the new
        // control's unfocused look at the same rectangle as the focused grab.
        const QImage before = window->grab().toImage();
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget* to = focused(window);
        ASSERT_NE(to, from) << "Tab is trapped in " << nameOf(from).toStdString();
        ASSERT_TRUE(to->isVisible() && to->isEnabled()) << nameOf(to).toStdString();
        // The ring: 3:1 against what was there before, along three quarters of the edge at least (a
        // line of one pixel; the ring's two bands are four pixels or more, one of them dark, one light).
        const QRect place(to->mapTo(window, QPoint(0, 0)), to->size());
        const int changed = pixelsChangedByThreeToOne(before.copy(place), window->grab(place).toImage());
        // The threshold is three quarters of the perimeter. Worked number: a 100 by 30 control has
        // a perimeter of 260, so at least 3 * 130 / 2 = 195 pixels must change by 3:1.
        EXPECT_GE(changed, 3 * (place.width() + place.height()) / 2)
            << "no ring of 3:1 on " << nameOf(to).toStdString() << ": " << changed << " pixels";
        // Reaching the first control again closes the ring; it is not pushed a second time, so
        // each stop appears once in ring.
        if (to == first) break;
        ring.push_back(to);
    }
    ASSERT_EQ(focused(window), first) << "Tab never came back to " << nameOf(first).toStdString();

    auto* form = qobject_cast<FormWindow*>(window);
    ASSERT_NE(form, nullptr);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A control that is hidden, disabled, not one a mouse can use, or covered by a panel is
        // not expected in the ring.
        if (!w->isVisible() || !w->isEnabled() || !mouseUsable(w) || form->coveredByPanel(w)) continue;
        EXPECT_NE(std::find(ring.begin(), ring.end(), w), ring.end())
            << nameOf(w).toStdString() << " is never reached by Tab";
    }

    // Buttons of an exclusive group are left out of mouseUsable; here at least one member of each
    // visible group must be a Tab stop.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->group() || !b->group()->exclusive()) continue;
        const QList<QAbstractButton*> members = b->group()->buttons();
        EXPECT_TRUE(std::any_of(
            members.begin(), members.end(),
            [&](QAbstractButton* m) { return std::find(ring.begin(), ring.end(), m) != ring.end(); }))
            << "no button of the group of " << nameOf(b).toStdString() << " is reached by Tab";
    }

    // Backtab: the same ring the other way round.
    for (std::size_t i = ring.size(); i-- > 0;) {
        // Focus starts back on ring[0], so the first Backtab must reach the last stop. Worked
        // example for a ring a, b, c: a goes to c, c to b, b to a.
        QTest::keyClick(focused(window), Qt::Key_Backtab);
        ASSERT_EQ(focused(window), ring[i])
            << "Backtab from " << nameOf(ring[(i + 1) % ring.size()]).toStdString();
    }
}

// Each row's name becomes the suffix of its test name through the last lambda. The static_casts
// are valid because every instance of this suite is a TabWalkEveryWindowTest.
INSTANTIATE_TEST_SUITE_P(
    Windows, TabWalkEveryWindowTest,
    ::testing::Values(WalkRow{"StartMenu", "start", [](TabWalkTest&) {}},
                      WalkRow{"FoundationWithSettings", "foundation",
                              [](TabWalkTest& t) {
                                  static_cast<TabWalkEveryWindowTest&>(t).chooseMode(Mode::Foundation);
                              }},
                      WalkRow{"KindChooser", "foundation",
                              [](TabWalkTest& t) {
                                  auto& w = static_cast<TabWalkEveryWindowTest&>(t);
                                  w.chooseMode(Mode::Foundation);
                                  w.clickMain(QStringLiteral("Picture22"));
                              }},
                      WalkRow{"CustomLimitPanel", "foundation",
                              [](TabWalkTest& t) {
                                  auto& w = static_cast<TabWalkEveryWindowTest&>(t);
                                  w.chooseMode(Mode::Foundation);
                                  w.clickMain(QStringLiteral("Picture13"));
                              }},
                      WalkRow{"FoundationRunning", "foundation",
                              [](TabWalkTest& t) {
                                  auto& w = static_cast<TabWalkEveryWindowTest&>(t);
                                  w.chooseMode(Mode::Foundation);
                                  w.clickMain(QStringLiteral("Picture9"));
                              }},
                      WalkRow{"ResultsCard", "foundation",
                              [](TabWalkTest& t) {
                                  static_cast<TabWalkEveryWindowTest&>(t).playShortExercise(Mode::Foundation);
                              }},
                      WalkRow{"Paper", "foundation",
                              [](TabWalkTest& t) {
                                  auto& w = static_cast<TabWalkEveryWindowTest&>(t);
                                  w.chooseMode(Mode::Examination);
                                  w.clickMain(QStringLiteral("Picture9"));
                              }},
                      WalkRow{"Puzzles", "foundation",
                              [](TabWalkTest& t) {
                                  auto& w = static_cast<TabWalkEveryWindowTest&>(t);
                                  w.chooseMode(Mode::Difficulty);
                                  w.clickMain(QStringLiteral("Picture9"));
                                  // The Puzzles row first starts the Difficulty exercise with
                                  // Picture9 and then lays the puzzles out, so that their controls
                                  // exist before the walk.
                                  w.layOutPuzzles();
                              }},
                      WalkRow{"CompleteLog", "compWindow",
                              [](TabWalkTest& t) {
                                  auto& w = static_cast<TabWalkEveryWindowTest&>(t);
                                  w.playShortExercise(Mode::Foundation);
                                  w.clickMain(QStringLiteral("Picture14"));
                              }},
                      WalkRow{"ErrorLog", "Errorwindow",
                              [](TabWalkTest& t) {
                                  auto& w = static_cast<TabWalkEveryWindowTest&>(t);
                                  w.playShortExercise(Mode::Foundation);
                                  w.clickMain(QStringLiteral("Picture15"));
                              }},
                      WalkRow{"History", "List1window",
                              [](TabWalkTest& t) {
                                  auto& w = static_cast<TabWalkEveryWindowTest&>(t);
                                  w.playShortExercise(Mode::Foundation);
                                  w.clickMain(QStringLiteral("Picture16"));
                              }},
                      WalkRow{"Help", "helpfrm",
                              [](TabWalkTest& t) { static_cast<TabWalkEveryWindowTest&>(t).openHelp(); }},
                      WalkRow{"SupportPage", "helpfrm",
                              [](TabWalkTest& t) {
                                  auto& w = static_cast<TabWalkEveryWindowTest&>(t);
                                  w.openHelp();
                                  w.click("helpfrm", QStringLiteral("Picture10"));
                              }},
                      WalkRow{"Progress", "progressWindow",
                              [](TabWalkTest& t) {
                                  static_cast<TabWalkEveryWindowTest&>(t).click(
                                      "start", QStringLiteral("progressButton"));
                              }},
                      WalkRow{"FluencyChoice", "fluencyWindow",
                              [](TabWalkTest& t) {
                                  static_cast<TabWalkEveryWindowTest&>(t).openFluencyCheck();
                              }},
                      WalkRow{"FluencyWarmUp", "fluencyWindow",
                              [](TabWalkTest& t) {
                                  auto& w = static_cast<TabWalkEveryWindowTest&>(t);
                                  w.openFluencyCheck();
                                  // The warm-up is the fluency window after its fluencyStart
                                  // button has been clicked.
                                  w.app()
                                      .form(QStringLiteral("fluencyWindow"))
                                      ->findChild<QPushButton*>(QStringLiteral("fluencyStart"))
                                      ->click();
                              }},
                      WalkRow{"Mastery", "masteryWindow",
                              [](TabWalkTest& t) {
                                  auto& w = static_cast<TabWalkEveryWindowTest&>(t);
                                  w.click("start", QStringLiteral("progressButton"));
                                  // The mastery window is opened by a real mouse click on the
                                  // progress window's masteryButton.
                                  QTest::mouseClick(w.control<QAbstractButton>(
                                                        "progressWindow", QStringLiteral("masteryButton")),
                                                    Qt::LeftButton);
                              }}),
    [](const ::testing::TestParamInfo<WalkRow>& info) { return std::string(info.param.name); });

// Picture names of one radio-like group, as the arrow keys must visit them.
struct ArrowRow {
    const char* name;
    std::vector<const char*> group;  // in reading order
};

void PrintTo(const ArrowRow& row, std::ostream* os) {
    *os << row.name;
}

class RadioArrowsTest : public TabWalkTest, public ::testing::WithParamInterface<ArrowRow> {};

TEST_P(RadioArrowsTest, ArrowsMoveTheFocusRoundTheGroupAndSpaceChooses) {
    chooseMode(Mode::Foundation);
    activate(foundation());
    const std::vector<const char*>& group = GetParam().group;
    // TabFocusReason gives the first picture focus in the same way a Tab walk would.
    picture("foundation", QLatin1String(group.front()))->setFocus(Qt::TabFocusReason);
    // Down and Right go forwards, round the end; Up and Left back.
    for (std::size_t i = 1; i <= group.size(); ++i) {
        // Odd steps press Down and even steps press Right, so both keys are tested; group[i %
        // size] makes the last step wrap round to the front.
        QTest::keyClick(focused(foundation()), i % 2 ? Qt::Key_Down : Qt::Key_Right);
        EXPECT_EQ(focused(foundation())->objectName(), QLatin1String(group[i % group.size()])) << i;
    }
    QTest::keyClick(focused(foundation()), Qt::Key_Up);
    // Up from the front must wrap round to the back.
    EXPECT_EQ(focused(foundation())->objectName(), QLatin1String(group.back()));
    QTest::keyClick(focused(foundation()), Qt::Key_Left);
    // Left from the back reaches the member before it. For a two-member group that member is the
    // front, which the ternary also gives.
    const QString chosen = QLatin1String(group.size() > 2 ? group[group.size() - 2] : group.front());
    EXPECT_EQ(focused(foundation())->objectName(), chosen);
    // The arrows only move; Space chooses, as a click does.
    PictureButton* radio = picture("foundation", chosen);
    const bool checkedBefore = radio->isChecked();
    QTest::keyClick(radio, Qt::Key_Space);
    // Checking is asserted only when the picture started unchecked; either way no other member may
    // stay checked.
    if (!checkedBefore) EXPECT_TRUE(radio->isChecked());
    for (const char* other : group)
        if (chosen != QLatin1String(other))
            EXPECT_FALSE(picture("foundation", QLatin1String(other))->isChecked()) << other;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, RadioArrowsTest,
    ::testing::Values(
        ArrowRow{"Kinds", {"Picture1", "Picture2", "Picture21", "Picture22"}},
        ArrowRow{"Limits",
                 {"Picture3", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8", "Picture13"}},
        ArrowRow{"Levels", {"Picture28", "Picture29"}}, ArrowRow{"Times", {"Picture45", "Picture44"}}),
    [](const ::testing::TestParamInfo<ArrowRow>& info) { return std::string(info.param.name); });

TEST_F(TabWalkTest, SpaceAndEnterOnAFocusedPicturePressIt) {
    // Each key gets its own round, which starts with chooseMode again.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        chooseMode(Mode::Foundation);
        PictureButton* start = picture("foundation", QStringLiteral("Picture9"));
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, key);
        EXPECT_TRUE(app().session().isRunning()) << key;
        // Picture10 and then Picture11 are clicked before the next round, so each key starts from
        // an exercise that is not running.
        clickMain(QStringLiteral("Picture10"));
        clickMain(QStringLiteral("Picture11"));
    }
}

// Esc while an exercise runs leaves the session, the window and the typed answer as they were.
// Only after Picture10 does Esc return to the start menu.
TEST_F(TabWalkTest, EscInTheMainWindowGoesBackToTheMenuButNeverEndsARunningExercise) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture9"));
    QLineEdit* answer = box("foundation", QStringLiteral("Text1"));
    typeAnswer(QStringLiteral("12"));
    QTest::keyClick(answer, Qt::Key_Escape);
    EXPECT_TRUE(app().session().isRunning());
    EXPECT_TRUE(foundation()->isVisible());
    EXPECT_EQ(answer->text(), QStringLiteral("12"));  // what was typed stays
    clickMain(QStringLiteral("Picture10"));
    QTest::keyClick(answer, Qt::Key_Escape);
    EXPECT_TRUE(form("start")->isVisible());
    // The main window may be deleted or only hidden; either passes.
    EXPECT_TRUE(foundation() == nullptr || !foundation()->isVisible());
}

// Picture22 opens a panel that shows Picture25, and Picture13 one that shows Picture30. Each Esc
// must hide only the open panel and leave the window shown.
TEST_F(TabWalkTest, EscClosesAPanelBeforeTheWindow) {
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture22"));
    ASSERT_TRUE(picture("foundation", QStringLiteral("Picture25"))->isVisible());
    QTest::keyClick(foundation(), Qt::Key_Escape);
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture25"))->isVisible());
    EXPECT_TRUE(foundation()->isVisible());
    clickMain(QStringLiteral("Picture13"));
    ASSERT_TRUE(picture("foundation", QStringLiteral("Picture30"))->isVisible());
    QTest::keyClick(foundation(), Qt::Key_Escape);
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture30"))->isVisible());
    EXPECT_TRUE(foundation()->isVisible());
}

struct EscRow {
    const char* name;
    const char* window;
    // The test goes by the window's name when opener is 0: helpfrm is opened through openHelp, and
    // any other window through the start menu's progress button.
    Qt::Key opener;  // a function key of the main window, or 0 for the start menu's Help
};

void PrintTo(const EscRow& row, std::ostream* os) {
    *os << row.name;
}

class EscClosesTest : public TabWalkTest, public ::testing::WithParamInterface<EscRow> {};

TEST_P(EscClosesTest, EscClosesTheWindowAsItsCloseButtonDoes) {
    const EscRow& row = GetParam();
    if (row.opener) {
        chooseMode(Mode::Foundation);
        QTest::keyClick(foundation(), row.opener);
    } else if (QLatin1String(row.window) == QLatin1String("helpfrm")) {
        openHelp();
    } else {
        click("start", QStringLiteral("progressButton"));
    }
    QWidget* window = form(row.window);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    // Esc goes to the focused control when there is one, and to the window otherwise.
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    EXPECT_TRUE(form(row.window) == nullptr || !form(row.window)->isVisible());
}

// F7, F8 and F9 open the three logs from the main window.
INSTANTIATE_TEST_SUITE_P(Windows, EscClosesTest,
                         ::testing::Values(EscRow{"CompleteLog", "compWindow", Qt::Key_F7},
                                           EscRow{"ErrorLog", "Errorwindow", Qt::Key_F8},
                                           EscRow{"History", "List1window", Qt::Key_F9},
                                           EscRow{"Help", "helpfrm", Qt::Key(0)},
                                           EscRow{"Progress", "progressWindow", Qt::Key(0)}),
                         [](const ::testing::TestParamInfo<EscRow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mathdrill::testing
