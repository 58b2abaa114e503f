// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/training_session.h"
// The results card says what happened: its heading and picture follow the result, and the exercise
// number beside it shows whole however large it grows.
#include <QFile>
#include <QFontMetrics>

#include "exercise/results_heading.h"
#include "support/game_fixture.h"
#include "ui/image_bank.h"

namespace mathdrill::testing {
namespace {

// One row of the heading rule: the counts handed to resultsHeading, which takes them as doubles,
// and the heading text and badge image name it must give back.
struct HeadingCase {
    double answered;
    double wrong;
    const char* text;
    const char* badge;
};

// Names a row in the test output by its counts, for example "10 answered, 3 wrong", so a failing
// row can be told apart from the others.
void PrintTo(const HeadingCase& row, std::ostream* out) {
    *out << row.answered << " answered, " << row.wrong << " wrong";
}

// Needs no window: the rule is the free function resultsHeading, tested alone.
class ResultsHeadingRuleTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(ResultsHeadingRuleTest, PraiseOnlyForAGoodResultAndEncouragementForAPoorOne) {
    const HeadingCase& row = GetParam();
    // Per the rows below, the heading turns on the share right and on how many were answered: 10
    // answered with 3 wrong (70 %) is still Good try, 4 with 1 wrong (75 %) is Well done, 3 of 3
    // right is only Well done while 10 of 10 is Excellent, and 0 answered is Ready.
    const ResultsHeading heading = resultsHeading(row.answered, row.wrong);
    EXPECT_EQ(heading.text, QLatin1String(row.text));
    EXPECT_EQ(heading.badge, QLatin1String(row.badge));
}

// Shared by the rule rows and by ResultsCardTest, so the rule and the card on screen are held to
// the same words.
constexpr const char* kReady = "Ready when you are!";
constexpr const char* kGoodTry = "Good try! Keep practising.";
constexpr const char* kWellDone = "Well done!";
constexpr const char* kExcellent = "Excellent!";

INSTANTIATE_TEST_SUITE_P(
    Results, ResultsHeadingRuleTest,
    ::testing::Values(HeadingCase{0, 0, kReady, "results/ready"},
                      HeadingCase{20, 20, kGoodTry, "results/keepGoing"},
                      HeadingCase{1, 1, kGoodTry, "results/keepGoing"},
                      HeadingCase{10, 3, kGoodTry, "results/keepGoing"},   // 70 % right
                      HeadingCase{10, 10, kGoodTry, "results/keepGoing"},  // a paper of empty boxes
                      HeadingCase{4, 1, kWellDone, "results/wellDone"},    // three in four right
                      HeadingCase{3, 0, kWellDone, "results/wellDone"},    // all right, but few
                      HeadingCase{40, 2, kWellDone, "results/wellDone"},
                      HeadingCase{10, 0, kExcellent, "results/excellent"},
                      HeadingCase{20, 0, kExcellent, "results/excellent"}));

// Drives the real Foundation window, so the card is checked as drawn after real Start and Stop
// clicks.
class ResultsCardTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Foundation);
    }
    QLabel* heading() { return label(QStringLiteral("resultsHeading")); }
    PictureButton* badge() { return picture("foundation", QStringLiteral("resultsBadge")); }
    void start() { clickMain(QStringLiteral("Picture9")); }
    void stop() { clickMain(QStringLiteral("Picture10")); }
    // A wrong answer is the expected text read from Label12 with "1" appended, so it can never
    // match it: "7" is typed as "71".
    void answer(bool right) {
        const QString expected = text(QStringLiteral("Label12"));
        typeAnswer(right ? expected : expected + QStringLiteral("1"));
        pressEnter(box("foundation", QStringLiteral("Text1")));
    }
    void expectHeading(const char* words) {
        ASSERT_NE(heading(), nullptr);
        EXPECT_EQ(heading()->text(), QLatin1String(words));
        EXPECT_FALSE(heading()->isHidden());
        // The whole line fits on the card.
        EXPECT_LE(QFontMetrics(heading()->font()).horizontalAdvance(heading()->text()), heading()->width());
        // The label must also sit wholly inside its parent, so it cannot spill over the card's
        // edge.
        EXPECT_TRUE(heading()->parentWidget()->rect().contains(heading()->geometry()));
        ASSERT_NE(badge(), nullptr);
        // The badge must name an image the bank can draw; the message prints the name when it
        // cannot.
        EXPECT_TRUE(ImageBank::hasImage(badge()->image())) << badge()->image().toStdString();
    }
};

// Start followed at once by Stop answers nothing, which is the 0 answered, 0 wrong case: Ready.
TEST_F(ResultsCardTest, TheCardNeverSaysWellDoneForNoAnswersOrOnlyWrongOnes) {
    start();
    stop();
    expectHeading(kReady);
    const QString readyBadge = badge()->image();

    start();
    for (int i = 0; i < 20; ++i) answer(false);
    stop();
    // Confirms that all 20 answers were counted as wrong before the heading is judged.
    ASSERT_EQ(text(QStringLiteral("Label18")), QStringLiteral("20"));
    expectHeading(kGoodTry);
    const QString poorBadge = badge()->image();

    start();
    for (int i = 0; i < 3; ++i) answer(true);
    stop();
    expectHeading(kWellDone);
    const QString goodBadge = badge()->image();

    start();
    // Twelve right answers reach Excellent where three reached only Well done, matching the rule
    // rows 10/0 and 3/0.
    for (int i = 0; i < 12; ++i) answer(true);
    stop();
    expectHeading(kExcellent);
    // Only these pairs of badges are compared: excellent against good, ready against poor, poor
    // against good.
    EXPECT_NE(badge()->image(), goodBadge);
    EXPECT_NE(readyBadge, poorBadge);
    EXPECT_NE(poorBadge, goodBadge);
}

TEST_F(ResultsCardTest, TheCardsArtworkCarriesNoHeadingOfItsOwn) {
    // Reads the card's artwork from the Qt resources; a heading painted into it would stand beside
    // the label's heading, whatever the result.
    QFile skin(QStringLiteral(":/assets/panel-results.svg"));
    ASSERT_TRUE(skin.open(QIODevice::ReadOnly));
    const QByteArray drawing = skin.readAll();
    for (const char* words : {"Well done", "Excellent", "Good try"})
        EXPECT_FALSE(drawing.contains(words)) << words;
    // The captions of the counts stay painted by their labels.
    for (const char* caption : {"Start Time", "End Time", "Complete Number", "Error Number", "Score"})
        EXPECT_TRUE(drawing.contains(caption)) << caption;
}

// The exercise number shows whole from 1000 on, and widening it covers nothing beside it.
TEST_F(ResultsCardTest, TheExerciseNumberShowsWholeHoweverLargeItGrows) {
    QWidget* window = foundation();
    // The neighbours' places are read once, before the loop; the number label is then checked
    // against them on each pass.
    const QRect recordButton = picture("foundation", QStringLiteral("Picture16"))->geometry();
    const QRect errorCount = label(QStringLiteral("Label6"))->geometry();
    for (const char* before : {"0", "999", "1000", "10002", "123455", "1234566"}) {
        // Each pass sets the number before the round; one Start and Stop adds one, so "999" must
        // show 1000 and "1234566" must show 1234567.
        app().session().setExerciseNumber(QByteArray(before).toInt());
        start();
        stop();
        QLabel* number = label(QStringLiteral("Label7"));
        const QString shown = number->text();
        EXPECT_EQ(shown.toLongLong(), QByteArray(before).toLongLong() + 1);
        // contentsRect leaves out the label's margins, so the digits must fit the space they are
        // actually drawn in.
        EXPECT_LE(QFontMetrics(number->font()).horizontalAdvance(shown), number->contentsRect().width())
            << shown.toStdString();
        EXPECT_FALSE(number->geometry().intersects(recordButton)) << shown.toStdString();
        EXPECT_FALSE(number->geometry().intersects(errorCount)) << shown.toStdString();
        // The widened label must also stay inside the window itself.
        EXPECT_TRUE(window->rect().contains(number->geometry())) << shown.toStdString();
    }
}

}  // namespace
}  // namespace mathdrill::testing
