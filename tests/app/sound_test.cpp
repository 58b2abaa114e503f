// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds: which sound each event of an exercise asks for, that a star chimes only when it is
// newly lit, and that the mute button silences them and is remembered by the next run.
#include <QtMessageHandler>
#include <algorithm>
#include <memory>
#include <vector>

#include "model/training_session.h"
#include "support/game_fixture.h"
#include "ui/sound_player.h"

namespace mathdrill::testing {
namespace {

// Records what the game asks to hear instead of playing it.
class RecordingOutput : public SoundOutput {
public:
    // Holds only a reference to the fixture's heard_ vector, so that vector must outlive this
    // output; the tests read heard_ directly.
    explicit RecordingOutput(std::vector<Sound>& heard) : heard_(heard) {}
    // Appends in call order, so heard_.front() is the first sound the game asked for after the
    // last clear.
    void play(Sound sound) override { heard_.push_back(sound); }

private:
    std::vector<Sound>& heard_;
};

// Gives readable names for gtest failure messages, which would otherwise show a raw enum value;
// any value outside the four cases prints "?".
const char* nameOf(Sound s) {
    switch (s) {
        case Sound::Right:
            return "Right";
        case Sound::Wrong:
            return "Wrong";
        case Sound::Star:
            return "Star";
        case Sound::End:
            return "End";
    }
    return "?";
}

// Each test starts unmuted, in Foundation mode, with every sound recorded into heard_ instead of
// played.
class SoundTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Unmuted before listening because the mute choice is read back from an earlier run, which
        // would otherwise leave a test hearing nothing.
        app().sounds().setMuted(false);
        listen(app());
        chooseMode(Mode::Foundation);
    }
    // Replaces the app's output with a recorder; it is called again after a restart because a new
    // App has its own sound player.
    void listen(App& a) { a.sounds().setOutput(std::make_unique<RecordingOutput>(heard_)); }

public:
    void start() { clickMain(QStringLiteral("Picture9")); }
    void stop() { clickMain(QStringLiteral("Picture10")); }
    // A wrong answer is the expected answer plus one, read as an integer: expected "7" types "8".
    // A non-numeric expected answer reads as 0 and types "1".
    void answer(bool right) {
        const QString expected = app().session().expectedAnswer();
        typeAnswer(right ? expected : QString::number(expected.toLongLong() + 1));
        pressEnter(box("foundation", QStringLiteral("Text1")));
    }

protected:
    // Counts lit stars by asking the session about each index from 0 to kStars - 1.
    int litStars() {
        int lit = 0;
        for (int i = 0; i < TrainingSession::kStars; ++i) lit += app().session().starLit(i) ? 1 : 0;
        return lit;
    }
    long count(Sound s) const { return std::count(heard_.begin(), heard_.end(), s); }
    PictureButton* muteButton() { return picture("foundation", QStringLiteral("muteButton")); }

    std::vector<Sound> heard_;
};

// The act field is a plain function pointer, so only lambdas without captures fit, as in the
// instantiation below.
struct SoundCase {
    const char* name;
    void (*act)(SoundTest&);
    Sound expected;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundOfEventTest : public SoundTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundOfEventTest, AsksForItsOwnSoundOnce) {
    start();
    // Clears after starting so that sounds made by the start itself are not counted against the
    // event.
    heard_.clear();
    GetParam().act(*this);
    // A right answer may also light a star, which chimes after it.
    ASSERT_FALSE(heard_.empty());
    // Compares names rather than enum values so that a failure shows which sound came first.
    EXPECT_STREQ(nameOf(heard_.front()), nameOf(GetParam().expected));
    EXPECT_EQ(count(GetParam().expected), 1);
    // Any sound other than the expected one or a star fails, and the failure names it.
    for (Sound s : heard_) EXPECT_TRUE(s == GetParam().expected || s == Sound::Star) << nameOf(s);
}

// Test names come from the name field, for example Events/SoundOfEventTest.RightAnswer/...
INSTANTIATE_TEST_SUITE_P(
    Events, SoundOfEventTest,
    ::testing::Values(SoundCase{"RightAnswer", [](SoundTest& t) { t.answer(true); }, Sound::Right},
                      SoundCase{"WrongAnswer", [](SoundTest& t) { t.answer(false); }, Sound::Wrong},
                      SoundCase{"Stop", [](SoundTest& t) { t.stop(); }, Sound::End}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, EachNewStarChimesOnceAndClearingThemIsSilent) {
    start();
    // Up to 200 right answers, stopping as soon as two stars are lit, so the test does not depend
    // on how many answers light a star.
    for (int i = 0; i < 200 && litStars() < 2; ++i) answer(true);
    ASSERT_GE(litStars(), 2) << "no stars lit by right answers";
    // One chime per lit star means no star chimed twice and none was lit silently.
    EXPECT_EQ(count(Sound::Star), litStars());
    stop();
    // Cleared after stopping so that only what the new start asks for is counted.
    heard_.clear();
    start();  // the stars go out with the new exercise
    ASSERT_EQ(litStars(), 0);
    EXPECT_EQ(count(Sound::Star), 0);
}

TEST_F(SoundTest, MuteSilencesEverySoundAndShowsIt) {
    ASSERT_NE(muteButton(), nullptr);
    EXPECT_EQ(muteButton()->image(), QStringLiteral("sound/on"));
    // The button toggles: this first click mutes, and its image changes from sound/on to
    // sound/off.
    clickMain(QStringLiteral("muteButton"));
    EXPECT_TRUE(app().sounds().muted());
    EXPECT_EQ(muteButton()->image(), QStringLiteral("sound/off"));
    start();
    answer(true);
    answer(false);
    stop();
    // Nothing is recorded across a right answer, a wrong answer and the end.
    EXPECT_TRUE(heard_.empty());

    // The second click unmutes, and exactly one Right shows that sound resumes.
    clickMain(QStringLiteral("muteButton"));
    start();
    answer(true);
    EXPECT_EQ(count(Sound::Right), 1);
}

TEST_F(SoundTest, MuteIsRememberedByTheNextRun) {
    // Each pass sets the choice, restarts, and checks that it was read back, first muted and then
    // unmuted.
    for (const bool muted : {true, false}) {
        // Clicks only when the state differs, because each click toggles.
        if (app().sounds().muted() != muted) clickMain(QStringLiteral("muteButton"));
        // A restart: a new App reads the choice back.
        TearDown();
        // Calls GameTest::SetUp and not SoundTest::SetUp, which would force unmuted and erase the
        // choice under test.
        GameTest::SetUp();
        listen(app());
        chooseMode(Mode::Foundation);
        EXPECT_EQ(app().sounds().muted(), muted);
        EXPECT_EQ(muteButton()->image(), muted ? QStringLiteral("sound/off") : QStringLiteral("sound/on"));
        start();
        answer(true);
        EXPECT_EQ(count(Sound::Right), muted ? 0 : 1) << "muted " << muted;
        stop();
        // Cleared so that the next pass counts only its own sounds.
        heard_.clear();
    }
}

// Without a sound device (as on CI) the speakers play nothing and print nothing.
QStringList captured;
// Keeps every message of any type, so a single debug line also fails the test below.
void capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    captured << message;
}

TEST(SpeakerTest, PlaysSilentlyWithoutWarnings) {
    captured.clear();
    // The previous handler is kept so that it can be restored for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    {
        // The player lives in its own scope so that messages from its destruction are captured
        // before the handler is restored.
        SoundPlayer player;
        player.setMuted(false);
        for (Sound s : {Sound::Right, Sound::Wrong, Sound::Star, Sound::End}) player.play(s);
    }
    qInstallMessageHandler(previous);
    // On failure, prints every captured message, one per line.
    EXPECT_TRUE(captured.isEmpty()) << captured.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace mathdrill::testing
