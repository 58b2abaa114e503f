// SPDX-License-Identifier: GPL-3.0-or-later
// A learner who clicks everything: a few hundred random rounds of menu choices, Start and Stop, settings,
// answers, saves, record windows, timer ticks and closes by the window system, from a fixed seed. After
// every round the game must still hang together.
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <random>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "records/log_window.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

constexpr unsigned kSeed = 20240611;
constexpr int kRounds = 400;

const char* const kForms[] = {"start",       "foundation", "compWindow", "Errorwindow",
                              "List1window", "helpfrm",    "Backtext"};

// Buttons of the main window that a learner may press at any time; the hidden or disabled ones are skipped
// as a learner cannot press them.
const char* const kMainButtons[] = {
    "Picture9",  "Picture9",  "Picture10", "Picture10", "Picture11", "Picture14", "Picture15", "Picture16",
    "Picture1",  "Picture2",  "Picture21", "Picture22", "Picture41", "Picture26", "Picture3",  "Picture4",
    "Picture5",  "Picture6",  "Picture7",  "Picture8",  "Picture13", "Picture12", "Picture31", "Picture32",
    "Picture33", "Picture34", "Picture35", "Picture36", "Picture37", "Picture38", "Picture39", "Picture40",
    "Picture28", "Picture29", "Picture44", "Picture45", "Picture20", "Picture49", "Picture48", "Picture58",
    "Picture59", "Picture60", "Picture52", "Picture53", "Picture55", "Picture56", "Picture57"};

const char* const kPuzzleBoxes[] = {"Text4",  "Text2",  "Text22", "Text5",  "Text7",  "Text6",  "Text9",
                                    "Text8",  "Text11", "Text10", "Text13", "Text12", "Text15", "Text14",
                                    "Text17", "Text16", "Text18", "Text19", "Text20", "Text21"};

class RandomClickingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(saves_.isValid());
        app().setSaveFolder(saves_.path());
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }
    // A copy: the items may be a temporary list.
    template <class T, std::size_t N>
    T pickFrom(const T (&items)[N]) {
        return items[pick(static_cast<int>(N))];
    }

    // Clicks a picture the learner can see and reach; says whether it was there to click.
    bool press(const char* formName, const QString& name) {
        PictureButton* p = picture(formName, name);
        if (!p || !p->isVisible() || !p->isEnabled()) return false;
        QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->width() / 2, p->height() / 2));
        return true;
    }

    double value(const char* labelName) {
        return numericReading(text(QLatin1String(labelName)).toStdString());
    }

    // After Exit the program would end; the next round starts it again.
    void restartIfExited() {
        for (const char* name : kForms)
            if (form(name) && QLatin1String(name) != QLatin1String("Backtext")) return;
        driver_.reset();
        app_ = std::make_unique<App>();
        app_->setTimeSource([this] { return now_; });
        app_->setSaveFolder(saves_.path());
        driver_ = std::make_unique<GameDriver>(*app_);
        app_->start();
        ++restarts_;
    }

    std::string menuChoice() {
        if (!form("start") || !form("start")->isVisible()) return "menu not shown";
        // Exit now and then; mostly the three exercise modes.
        const int option = chance(15) ? 5 : chance(10) ? 4 : 1 + pick(3);
        chooseOption(option);
        return "menu option " + std::to_string(option);
    }

    std::string mainButton() {
        if (!foundation()) return "no main window";
        const char* name = pickFrom(kMainButtons);
        return std::string(press("foundation", QLatin1String(name)) ? "clicked " : "not there: ") + name;
    }

    std::string chooseKind() {
        if (!foundation()) return "no main window";
        const int row = pick(21);
        if (press("foundation", arrayName("Picture27", row))) return "chose kind row " + std::to_string(row);
        // "Other Questions" opens the chooser with its examples.
        return press("foundation", QStringLiteral("Picture22")) ? "opened the chooser" : "no chooser";
    }

    // A Foundation Practising answer: right, off by one, digits at random or nothing, by Enter or OK.
    // The counters must follow what was typed.
    std::string answerQuestion() {
        QLineEdit* box = foundation() ? this->box("foundation", QStringLiteral("Text1")) : nullptr;
        if (!box || !box->isVisible() || !box->isEnabled()) return "no question";
        const QString expected = text(QStringLiteral("Label12"));
        const int how = pick(4);
        const QString typed = how == 0   ? expected
                              : how == 1 ? QString::number(numericReading(expected.toStdString()) + 1)
                              : how == 2 ? QString::number(pick(1000))
                                         : QString();
        QTest::keyClicks(box, typed);
        fireTimers(1);  // a tick while the learner types
        const bool right =
            numericReading(box->text().toStdString()) == numericReading(expected.toStdString());
        const double answered = value("Label5"), wrong = value("Label6");
        if (chance(50))
            pressEnter(box);
        else
            press("foundation", QStringLiteral("Picture20"));
        if (app().currentMode() == Mode::Foundation && value("Label5") == answered + 1) {
            ++answers_;
            EXPECT_EQ(value("Label6"), wrong + (right ? 0 : 1))
                << "typed " << typed.toStdString() << " for " << expected.toStdString();
        }
        return "answered " + typed.toStdString() + (right ? " (right)" : " (wrong)");
    }

    std::string fillPaper() {
        if (!foundation()) return "no main window";
        const int row = pick(20);
        QLineEdit* box = this->box("foundation", arrayName("Text3", row));
        if (!box || !box->isVisible()) return "no paper";
        QTest::keyClicks(box, chance(60) ? app().answerKey(row)->text() : QString::number(pick(100)));
        if (chance(30)) pressEnter(box);
        return "paper row " + std::to_string(row);
    }

    std::string fillPuzzle() {
        if (!foundation()) return "no main window";
        const char* name = pickFrom(kPuzzleBoxes);
        QLineEdit* box = this->box("foundation", QLatin1String(name));
        if (!box || !box->isVisible()) return "no puzzles";
        QTest::keyClicks(box, QString::number(pick(200)));
        if (chance(30)) pressEnter(box);
        return std::string("puzzle box ") + name;
    }

    // Ticks of the running timers only, as the event loop would deliver them.
    void fireTimers(int rounds) {
        for (int i = 0; i < rounds && foundation(); ++i) {
            QTimer* t = timer(pickFrom({"Timer1", "Timer2", "Timer3", "Timer4"}));
            if (t && t->isActive()) emit t->timeout({});
        }
    }

    std::string tickTimers() {
        if (!foundation()) return "no main window";
        // Now and then the countdown runs out or the puzzles are built to the end.
        if (chance(10)) {
            for (int i = 0; i < 600 && timer("Timer3") && timer("Timer3")->isActive(); ++i)
                emit timer("Timer3")->timeout({});
            return "countdown to its end";
        }
        if (chance(20)) {
            for (int i = 0; i < 12 && timer("Timer4") && timer("Timer4")->isActive(); ++i)
                emit timer("Timer4")->timeout({});
            return "puzzle stages";
        }
        fireTimers(1 + pick(20));
        return "timer ticks";
    }

    std::string recordWindow() {
        struct Record {
            const char* window;
            const char* button;  // the record button of the main window that shows it
        };
        const Record r = pickFrom({Record{"compWindow", "Picture14"}, Record{"Errorwindow", "Picture15"},
                                   Record{"List1window", "Picture16"}});
        const char* name = r.window;
        QWidget* w = form(name);
        if (!w || !w->isVisible())
            return press("foundation", QLatin1String(r.button)) ? std::string("showed ") + name
                                                                : std::string(name) + " not shown";
        if (QLatin1String(name) == QLatin1String("List1window") && chance(60)) {
            auto* list = w->findChild<QListWidget*>(QStringLiteral("List1"));
            if (list->count() > 0) list->setCurrentRow(pick(list->count()));
            return "history line chosen";
        }
        const bool save = QLatin1String(name) != QLatin1String("List1window") && chance(60);
        press(name, save ? QStringLiteral("Picture1") : QStringLiteral("Picture28"));
        return std::string(name) + (save ? " saved" : " closed");
    }

    std::string helpWindow() {
        if (!form("helpfrm")) return "no help";
        const char* name =
            pickFrom({"Picture4", "Picture5", "Picture6", "Picture7", "Picture10", "Picture1"});
        press("helpfrm", QLatin1String(name));
        return std::string("help ") + name;
    }

    // Alt+F4 or the desktop's close command on one of the windows on screen.
    std::string closeByWindowSystem() {
        std::vector<QWidget*> onScreen;
        for (const char* name :
             {"start", "foundation", "compWindow", "Errorwindow", "List1window", "helpfrm"})
            if (form(name) && form(name)->isVisible()) onScreen.push_back(form(name));
        if (onScreen.empty()) return "no window shown";
        QWidget* w = onScreen[static_cast<std::size_t>(pick(static_cast<int>(onScreen.size())))];
        const std::string name = w->objectName().toStdString();
        w->close();
        return "window system closed " + name;
    }

    bool shown(const char* formName) { return form(formName) && form(formName)->isVisible(); }

    // One round: mostly what the learner's screen invites, now and then anything at all.
    std::string step() {
        if (chance(5)) return closeByWindowSystem();
        if (chance(5)) {
            now_ = now_.addSecs(1 + pick(90));
            return "clock moved on";
        }
        if (shown("helpfrm") && chance(70)) return helpWindow();
        if (shown("start")) return menuChoice();
        if (!foundation()) return helpWindow();
        if (chance(12)) return recordWindow();
        if (chance(10)) return mainButton();
        const bool running = picture("foundation", QStringLiteral("Picture10"))->isEnabled();
        if (!running) {
            switch (pick(8)) {
                case 0:
                case 1:
                case 2:
                    return press("foundation", QStringLiteral("Picture9")) ? "Start" : "no Start";
                case 3:
                    return press("foundation", QStringLiteral("Picture11")) ? "menu" : "no menu";
                case 4:
                    return chooseKind();
                case 5:
                    return tickTimers();
                default:
                    return mainButton();
            }
        }
        if (chance(6)) return press("foundation", QStringLiteral("Picture10")) ? "Stop" : "no Stop";
        if (chance(15)) return tickTimers();
        switch (app().currentMode()) {
            case Mode::Foundation:
                return answerQuestion();
            case Mode::Examination:
                return fillPaper();
            default:
                return fillPuzzle();
        }
    }

    void checkInvariants() {
        // form() names live windows only: each is still one of the application's windows, by its name.
        const QWidgetList alive = QApplication::topLevelWidgets();
        for (const char* name : kForms) {
            QWidget* w = app().form(QLatin1String(name));
            if (!w) continue;
            ASSERT_TRUE(alive.contains(w)) << name << " is a deleted window";
            EXPECT_EQ(w->objectName(), QLatin1String(name));
        }
        if (!foundation()) return;
        const double answered = value("Label5"), wrong = value("Label6");
        EXPECT_GE(answered, wrong);
        EXPECT_GE(wrong, 0);
        if (app().currentMode() == Mode::Foundation)
            EXPECT_EQ(value("Label11"), 2 * (answered - wrong) - 2 * wrong)
                << "score of " << answered << " answers, " << wrong << " wrong";
        auto* complete = qobject_cast<LogWindow*>(form("compWindow"));
        auto* error = qobject_cast<LogWindow*>(form("Errorwindow"));
        const QString lineEnd = QStringLiteral("\r\n");
        if (complete && error) EXPECT_GE(complete->logText().count(lineEnd), error->logText().count(lineEnd));
        // Exercises finished within this load of the main window.
        const int number = static_cast<int>(value("Label7"));
        if (foundation() == lastMain_ && number > exerciseNumber_) finished_ += number - exerciseNumber_;
        lastMain_ = foundation();
        exerciseNumber_ = number;
    }

    QTemporaryDir saves_;
    std::mt19937 rng_{kSeed};
    // What the rounds went through, so that a seed which wanders around the game shows.
    int restarts_ = 0;
    int answers_ = 0;
    int finished_ = 0;
    QPointer<QWidget> lastMain_;
    int exerciseNumber_ = 0;
};

TEST_F(RandomClickingTest, HundredsOfRandomRoundsKeepCountsScoresAndWindowsWhole) {
    std::vector<std::string> trail;
    for (int round = 0; round < kRounds; ++round) {
        trail.push_back(step());
        // Queued work runs as the event loop would between two inputs: closes after their event, windows
        // deleted after the handler that unloaded them.
        GameDriver::settle();
        restartIfExited();
        SCOPED_TRACE("round " + std::to_string(round) + ": " + trail.back());
        checkInvariants();
        if (::testing::Test::HasFatalFailure()) break;
    }
    if (::testing::Test::HasFailure()) {
        std::string last;
        for (std::size_t i = trail.size() > 15 ? trail.size() - 15 : 0; i < trail.size(); ++i)
            last += trail[i] + "\n";
        ADD_FAILURE() << "seed " << kSeed << ", the last rounds:\n" << last;
    }
    // The rounds went through the game, not around it.
    EXPECT_GT(restarts_, 0);
    EXPECT_GT(answers_, 0);
    EXPECT_GT(finished_, 0);
}

}  // namespace
}  // namespace mathdrill::testing
