// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the main window: the verdict and the new score after each answer, the
// result at Stop and at the countdown's end, the marking of a paper and of the puzzles, all through a
// notification; each value with its caption; and nothing of the labels holding the expected answers.
#include <QAccessible>
#include <QImage>

#include "exercise/answer_hint.h"
#include "exercise/exercise_announcements.h"
#include "model/training_session.h"
#include "puzzles/puzzle_rows.h"
#include "support/game_fixture.h"
#include "ui/announcer.h"
#include "ui/translations.h"

namespace mathdrill::testing {
namespace {

// Each test chooses its own mode, since the modes give different windows and announcements.
class SpokenExerciseTest : public GameTest {
protected:
    FoundationWindow& window() { return *static_cast<FoundationWindow*>(foundation()); }
    // The announcer is held by the window's announcements; lastText is what it said last.
    Announcer& announcer() { return window().announcements().announcer(); }
    QString announced() { return announcer().lastText(); }
    QAccessibleInterface* reader(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
    QString nameOf(QWidget* w) { return reader(w)->text(QAccessible::Name); }
    // Label12 holds the right answer to the question now on show.
    QString expected() { return text(QStringLiteral("Label12")); }
    void start() { clickMain(QStringLiteral("Picture9")); }
    void stop() { clickMain(QStringLiteral("Picture10")); }
    void answer(bool right) {
        // A wrong answer is one more than the right one.
        const QString typed = right ? expected() : QString::number(expected().toLongLong() + 1);
        typeAnswer(typed);
        pressEnter(box("foundation", QStringLiteral("Text1")));
    }
};

// The announcer is a notification a screen reader speaks, and nothing the eye sees.
TEST_F(SpokenExerciseTest, TheAnnouncerIsAnInvisibleNotification) {
    chooseMode(Mode::Foundation);
    start();
    answer(true);
    // The accessible interface of the announcer widget itself.
    QAccessibleInterface* notification = reader(&announcer());
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), announced());
    EXPECT_FALSE(notification->state().focusable);
    const QWidget& shown = announcer();
    // At most one pixel in area, so nothing visible is taken up by it.
    EXPECT_LE(shown.width() * shown.height(), 1);
    EXPECT_TRUE(shown.testAttribute(Qt::WA_TransparentForMouseEvents));
    // The window looks the same to the pixel with the announcer on show and without it.
    ASSERT_TRUE(announcer().isVisibleTo(foundation()));
    const QImage withIt = foundation()->grab().toImage();
    announcer().hide();
    const QImage withoutIt = foundation()->grab().toImage();
    announcer().show();
    // The two grabs must match pixel for pixel.
    EXPECT_EQ(withIt, withoutIt);
}

struct VerdictRow {
    const char* what;
    std::vector<bool> answers;  // right or wrong, in order
    // Whether the answer hint is turned on for this row.
    bool rightAnswerAid;
    const char* said;  // the last announcement; %1 stands for the last question's right answer
};

void PrintTo(const VerdictRow& row, std::ostream* out) {
    *out << row.what;
}

class VerdictTest : public SpokenExerciseTest, public ::testing::WithParamInterface<VerdictRow> {};

TEST_P(VerdictTest, EachAnswerIsAnnouncedWithItsVerdictAndTheNewScore) {
    const VerdictRow& row = GetParam();
    chooseMode(Mode::Foundation);
    // The hint asks this callable whether it is on; the lambda captures the row's flag by value.
    window().answerHint().setEnabledSource([aid = row.rightAnswerAid] { return aid; });
    start();
    QString rightAnswer;
    for (bool right : row.answers) {
        // Read before answering, because answering brings the next question and Label12 changes.
        rightAnswer = expected();
        answer(right);
    }
    QString said = QLatin1String(row.said);
    // Only a row with %1 gets the right answer filled in.
    if (said.contains(QLatin1String("%1"))) said = said.arg(rightAnswer);
    // With the hint on and the last answer wrong, only the start and the end are fixed: the right
    // answer comes just before the score, and -2 is the score after a single wrong answer.
    if (row.rightAnswerAid && !row.answers.back()) {
        EXPECT_TRUE(announced().startsWith(QLatin1String("Wrong. Right answer: ")))
            << announced().toStdString();
        EXPECT_TRUE(announced().endsWith(rightAnswer + QLatin1String(". Score: -2")))
            << announced().toStdString();
    } else {
        EXPECT_EQ(announced(), said);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, VerdictTest,
    ::testing::Values(VerdictRow{"one right", {true}, false, "Right. Score: 2"},
                      VerdictRow{"one wrong", {false}, false, "Wrong. Score: -2"},
                      VerdictRow{"right then wrong", {true, true, false}, false, "Wrong. Score: 2"},
                      VerdictRow{"wrong then right", {false, true}, false, "Right. Score: 0"},
                      VerdictRow{"wrong with the right answer shown", {false}, true, ""}));

// Each announcement hides the announcer and shows it again: a screen reader hears it every time, the
// same words too.
TEST_F(SpokenExerciseTest, TheSameVerdictTwiceIsShownTwice) {
    // Counts the Show events the announcer gets; returning false lets every event go on as before.
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) ++shows;
            return false;
        }
    } counter;
    chooseMode(Mode::Foundation);
    // Shown, so that hiding and showing the announcer sends real Show events.
    foundation()->show();
    start();
    answer(true);
    // Put on after the first answer, so only the next two announcements are counted: one Show
    // each.
    announcer().installEventFilter(&counter);
    answer(true);
    answer(true);
    EXPECT_EQ(counter.shows, 2);
    // Three right answers at 2 each give 6.
    EXPECT_EQ(announced(), QStringLiteral("Right. Score: 6"));
    announcer().removeEventFilter(&counter);
}

// How an exercise ends: by the Stop click, or by the countdown running out.
enum class Ending { Stop, Countdown };

struct ResultRow {
    Mode mode;
    Ending ending;
};

void PrintTo(const ResultRow& row, std::ostream* out) {
    *out << "mode " << static_cast<int>(row.mode) << (row.ending == Ending::Stop ? ", Stop" : ", countdown");
}

class ResultAnnouncementTest : public SpokenExerciseTest, public ::testing::WithParamInterface<ResultRow> {};

TEST_P(ResultAnnouncementTest, TheEndOfAnExerciseAnnouncesTheResultTheCardShows) {
    const ResultRow& row = GetParam();
    chooseMode(row.mode);
    start();
    // Difficulty mode needs its puzzles laid out before it can be marked.
    if (row.mode == Mode::Difficulty) layOutPuzzles();
    if (row.mode == Mode::Foundation) {
        answer(true);
        answer(false);
        answer(true);
    }
    if (row.mode == Mode::Examination) {
        // Three rows answered right, the other seventeen left empty.
        for (int i = 0; i < 3; ++i)
            QTest::keyClicks(box("foundation", arrayName("Text3", i)), app().answerKey(i)->text());
    }
    if (row.ending == Ending::Stop)
        stop();
    else
        runCountdownOut();
    const QString answered = text(QStringLiteral("Label17"));
    const QString wrong = text(QStringLiteral("Label18"));
    const QString score = text(QStringLiteral("Label19"));
    // Right answers are those answered less those wrong.
    const QString right = QString::number(answered.toInt() - wrong.toInt());
    switch (row.mode) {
        case Mode::Foundation:
            // Three answered, one wrong: the score is 2 - 2 + 2 = 2.
            EXPECT_EQ(announced(), QStringLiteral("Exercise over. Questions answered: 3. Right: 2. Wrong: 1. "
                                                  "Score: 2."));
            break;
        case Mode::Examination:
            // The whole paper counts as answered, empty rows too, so 20 whatever was typed.
            EXPECT_EQ(answered, QStringLiteral("20"));
            EXPECT_EQ(announced(),
                      QStringLiteral("Paper marked: %1 of 20 right. Score: %2.").arg(right, score));
            break;
        // Covers Difficulty mode, which marks ten puzzles.
        default:
            EXPECT_EQ(announced(),
                      QStringLiteral("Puzzles marked: %1 of 10 right. Score: %2.").arg(right, score));
    }
    EXPECT_EQ(reader(&announcer())->role(), QAccessible::Notification);
}

INSTANTIATE_TEST_SUITE_P(Endings, ResultAnnouncementTest,
                         ::testing::Values(ResultRow{Mode::Foundation, Ending::Stop},
                                           ResultRow{Mode::Foundation, Ending::Countdown},
                                           ResultRow{Mode::Examination, Ending::Stop},
                                           ResultRow{Mode::Examination, Ending::Countdown},
                                           ResultRow{Mode::Difficulty, Ending::Stop},
                                           ResultRow{Mode::Difficulty, Ending::Countdown}));

struct CaptionRow {
    const char* label;
    const char* caption;
};

// Every value of the main window and of its results card is read with its caption, as it is now.
TEST_F(SpokenExerciseTest, EveryValueIsNamedWithItsCaptionAndKeptCurrent) {
    const CaptionRow rows[] = {
        {"Label5", "Questions answered"},
        {"Label6", "Wrong"},
        {"Label7", "Exercise number"},
        {"Label11", "Score"},
        {"Label2", "Clock"},
        {"Label3", "Start time"},
        {"Label4", "End time"},
        {"Label15", "Start time"},
        {"Label16", "End time"},
        {"Label17", "Questions answered"},
        {"Label18", "Wrong"},
        {"Label19", "Score"},
    };
    chooseMode(Mode::Foundation);
    // now_ is the fixture's clock; the exercise starts at 20:36:24.
    now_ = QTime(20, 36, 24);
    start();
    answer(true);
    answer(false);
    answer(true);
    now_ = QTime(20, 37, 46);
    // Fires the clock timer's timeout by hand, so the clock label takes up the new time before
    // Stop.
    window().timer(FoundationWindow::Timer::Clock)->timeout({});
    stop();
    for (const CaptionRow& row : rows) {
        SCOPED_TRACE(row.label);
        QLabel* value = label(QLatin1String(row.label));
        // Every name reads "Caption: value", with the label's current text as the value.
        EXPECT_EQ(nameOf(value), QStringLiteral("%1: %2").arg(QLatin1String(row.caption), value->text()));
    }
    EXPECT_EQ(nameOf(label(QStringLiteral("Label11"))), QStringLiteral("Score: 2"));
    EXPECT_EQ(nameOf(label(QStringLiteral("Label17"))), QStringLiteral("Questions answered: 3"));
    EXPECT_EQ(nameOf(label(QStringLiteral("Label3"))), QStringLiteral("Start time: 20:36:24"));
    EXPECT_EQ(nameOf(label(QStringLiteral("Label16"))), QStringLiteral("End time: 20:37:46"));
    // A new Start puts the score back to 0, and its name follows.
    start();
    EXPECT_EQ(nameOf(label(QStringLiteral("Label11"))), QStringLiteral("Score: 0"));
    // The captions follow the learner's language, as the artwork's words do.
    useLanguage(QStringLiteral("de"));
    EXPECT_EQ(nameOf(label(QStringLiteral("Label11"))), QStringLiteral("Punkte: 0"));
    useLanguage(QStringLiteral("es"));
    EXPECT_EQ(nameOf(label(QStringLiteral("Label5"))), QStringLiteral("Respondidas: 0"));
    // Switches back to English after the language checks.
    useLanguage(kEnglish);
}

TEST_F(SpokenExerciseTest, OnlyTheLitLightIsReadAsOnAndTheCountdownSaysTheTimeLeft) {
    chooseMode(Mode::Foundation);
    PictureButton* running = picture("foundation", QStringLiteral("Picture17"));
    PictureButton* idle = picture("foundation", QStringLiteral("Picture18"));
    // Only the lit light says its name alone; the unlit one adds ": off".
    EXPECT_EQ(nameOf(idle), QStringLiteral("Ready"));
    EXPECT_EQ(nameOf(running), QStringLiteral("An exercise is running: off"));
    start();
    EXPECT_EQ(nameOf(running), QStringLiteral("An exercise is running"));
    EXPECT_EQ(nameOf(idle), QStringLiteral("Ready: off"));
    for (PictureButton* light : {running, idle}) {
        // The lights are pictures to a reader and offer no action, whether through no action
        // interface or through an empty one.
        EXPECT_EQ(reader(light)->role(), QAccessible::Graphic);
        EXPECT_TRUE(reader(light)->actionInterface() == nullptr ||
                    reader(light)->actionInterface()->actionNames().isEmpty());
    }

    PictureButton* bar = picture("foundation", QStringLiteral("Picture46"));
    EXPECT_EQ(nameOf(bar), QStringLiteral("Time left: 9:56"));
    // Each countdown tick takes one second off: 56 ticks bring 9:56 to 9:00.
    for (int i = 0; i < 56; ++i) window().timer(FoundationWindow::Timer::Countdown)->timeout({});
    EXPECT_EQ(nameOf(bar), QStringLiteral("Time left: 9:00"));
}

// The paper lights a star for each row answered right; each lit star says how many are lit.
TEST_F(SpokenExerciseTest, EachLitStarSaysHowManyAreLit) {
    chooseMode(Mode::Examination);
    start();
    for (int i = 0; i < 3; ++i)
        QTest::keyClicks(box("foundation", arrayName("Text3", i)), app().answerKey(i)->text());
    stop();
    std::vector<PictureButton*> lit;
    // The paper has kStars stars, named Image13 with an index; the visible ones are the lit ones.
    for (int i = 0; i < TrainingSession::kStars; ++i) {
        PictureButton* star = picture("foundation", arrayName("Image13", i));
        EXPECT_EQ(reader(star)->role(), QAccessible::Graphic);
        if (star->isVisibleTo(foundation())) lit.push_back(star);
    }
    // Three rows answered right must light at least three stars.
    ASSERT_GE(lit.size(), 3u);
    for (PictureButton* star : lit) EXPECT_EQ(nameOf(star), QStringLiteral("Stars: %1").arg(lit.size()));
}

// The labels that hold answers the learner must find: a screen reader finds nothing in them.
TEST_F(SpokenExerciseTest, HiddenAnswerLabelsGiveNothingOverAccessibility) {
    chooseMode(Mode::Foundation);
    start();
    // Label12, Label8 and the twenty answer keys all hold answers the learner must find.
    std::vector<QLabel*> hidden = {label(QStringLiteral("Label12")), label(QStringLiteral("Label8"))};
    for (int i = 0; i < 20; ++i) hidden.push_back(app().answerKey(i));
    ASSERT_FALSE(expected().isEmpty());
    for (QLabel* keeper : hidden) {
        SCOPED_TRACE(keeper->objectName().toStdString());
        QAccessibleInterface* seen = reader(keeper);
        ASSERT_NE(seen, nullptr);
        // Name, description, value and help must all be empty.
        for (QAccessible::Text t :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            EXPECT_TRUE(seen->text(t).isEmpty()) << t;
        EXPECT_TRUE(seen->state().invisible);
        // A text interface, if the label offers one, must give no text either.
        if (QAccessibleTextInterface* inside = seen->textInterface()) {
            EXPECT_TRUE(inside->text(0, inside->characterCount()).isEmpty());
        }
    }
    // Only the reader is told nothing; the key keeps its text for the game.
    EXPECT_FALSE(app().answerKey(0)->text().isEmpty()) << "the key itself stays for the game";
}

TEST_F(SpokenExerciseTest, PuzzleKeysGiveNothingOverAccessibility) {
    chooseMode(Mode::Difficulty);
    start();
    layOutPuzzles();
    // Every key label of every puzzle row must hold a value on screen yet give no name to a
    // reader.
    for (const PuzzleRow& row : kPuzzleRows)
        for (const char* keyName : row.keys) {
            SCOPED_TRACE(keyName);
            QLabel* key = label(QLatin1String(keyName));
            ASSERT_NE(key, nullptr);
            ASSERT_FALSE(key->text().isEmpty());
            EXPECT_TRUE(reader(key)->text(QAccessible::Name).isEmpty());
            EXPECT_TRUE(reader(key)->state().invisible);
        }
}

}  // namespace
}  // namespace mathdrill::testing
