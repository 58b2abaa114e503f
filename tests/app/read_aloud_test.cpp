// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the questions aloud: each new Foundation question goes to the voice while the learner has it
// on, nothing while it is off, what is being said stops when the exercise ends; the choice is the
// learner's, kept between runs; where nothing can speak the game plays on silently and the button says why.
#include <QAccessible>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <vector>

#include "app/learners.h"
#include "model/training_session.h"
#include "support/game_fixture.h"
#include "ui/question_reader.h"

namespace mathdrill::testing {
namespace {

// What the game asked of the voice, in order.
struct Heard {
    std::vector<QString> said;       // the texts
    std::vector<QString> languages;  // the language of each
    int prepared = 0;
    int stopsAfterLastSay = 0;                    // stop requests since the last text
    SpeechProblem problem = SpeechProblem::None;  // what the voice finds when it is readied or asked
};

class RecordingVoice : public SpeechOutput {
public:
    explicit RecordingVoice(Heard& heard) : heard_(heard) {}
    void prepare(const QString&) override {
        ++heard_.prepared;
        if (handler_) handler_(heard_.problem);
    }
    void say(const QString& text, const QString& languageCode) override {
        if (heard_.problem != SpeechProblem::None) {
            if (handler_) handler_(heard_.problem);
            return;
        }
        heard_.said.push_back(text);
        heard_.languages.push_back(languageCode);
        heard_.stopsAfterLastSay = 0;
    }
    void stop() override { ++heard_.stopsAfterLastSay; }
    void setProblemHandler(std::function<void(SpeechProblem)> handler) override {
        handler_ = std::move(handler);
    }

private:
    Heard& heard_;
    std::function<void(SpeechProblem)> handler_;
};

class ReadAloudTest : public GameTest {
protected:
    // The settings file lasts for the whole run: each test starts, and leaves, every learner's choice off.
    void SetUp() override {
        GameTest::SetUp();
        turnEveryoneOff();
        listen();
        chooseMode(Mode::Foundation);
    }
    void TearDown() override {
        turnEveryoneOff();
        GameTest::TearDown();
    }
    void turnEveryoneOff() {
        for (const Learner& learner : app().learners()) app().settings().setReadAloud(learner.id, false);
    }
    void listen() { app().questionReader().setOutput(std::make_unique<RecordingVoice>(heard_)); }
    void restart() {
        GameTest::TearDown();
        GameTest::SetUp();
        listen();
        chooseMode(Mode::Foundation);
    }

public:
    using GameTest::clickMain;
    using GameTest::runCountdownOut;
    PictureButton* button() { return picture("foundation", QStringLiteral("readAloudButton")); }
    void toggle() { clickMain(QStringLiteral("readAloudButton")); }
    void start() { clickMain(QStringLiteral("Picture9")); }
    void stop() { clickMain(QStringLiteral("Picture10")); }
    void answer(bool right) {
        const QString expected = app().session().expectedAnswer();
        typeAnswer(right ? expected : QString::number(expected.toLongLong() + 1));
        pressEnter(box("foundation", QStringLiteral("Text1")));
    }
    QAccessibleInterface* accessible() { return QAccessible::queryAccessibleInterface(button()); }

    Heard heard_;
};

TEST_F(ReadAloudTest, EachNewQuestionIsHandedOverWhileOnInTheLearnersLanguage) {
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(app().questionReader().isOn()) << "on before the learner chose it";
    toggle();
    ASSERT_TRUE(app().questionReader().isOn());
    EXPECT_EQ(heard_.prepared, 1) << "the voice is readied when reading is turned on";
    start();
    // The same words as the answer box's description gives a screen reader.
    const auto words = [this] { return box("foundation", QStringLiteral("Text1"))->accessibleDescription(); };
    std::vector<QString> asked = {words()};
    answer(true);
    asked.push_back(words());
    answer(false);
    asked.push_back(words());
    for (const QString& w : asked)
        EXPECT_FALSE(w.isEmpty() || w.contains(QRegularExpression("[0-9]"))) << w.toStdString();
    EXPECT_EQ(heard_.said, asked);
    EXPECT_EQ(heard_.languages, std::vector<QString>(asked.size(), QStringLiteral("en")));
}

TEST_F(ReadAloudTest, NothingIsSaidOrLoadedWhileOff) {
    start();
    answer(true);
    answer(false);
    stop();
    EXPECT_TRUE(heard_.said.empty());
    EXPECT_EQ(heard_.prepared, 0);
    // Turned off again mid-exercise: the next questions are silent and the one being read stops.
    toggle();
    start();
    ASSERT_EQ(heard_.said.size(), 1u);
    toggle();
    EXPECT_GT(heard_.stopsAfterLastSay, 0);
    answer(true);
    EXPECT_EQ(heard_.said.size(), 1u);
}

struct EndRow {
    const char* name;
    void (*end)(ReadAloudTest&);
};

void PrintTo(const EndRow& row, std::ostream* os) {
    *os << row.name;
}

class ReadAloudEndTest : public ReadAloudTest, public ::testing::WithParamInterface<EndRow> {};

TEST_P(ReadAloudEndTest, TheQuestionBeingReadStops) {
    toggle();
    start();
    ASSERT_EQ(heard_.said.size(), 1u);
    ASSERT_EQ(heard_.stopsAfterLastSay, 0);
    GetParam().end(*this);
    EXPECT_GT(heard_.stopsAfterLastSay, 0);
    EXPECT_EQ(heard_.said.size(), 1u) << "a question read after the end";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ReadAloudEndTest,
    ::testing::Values(EndRow{"Stop", [](ReadAloudTest& t) { t.stop(); }},
                      EndRow{"CountdownEnds", [](ReadAloudTest& t) { t.runCountdownOut(); }},
                      EndRow{"BackToTheMenu",
                             [](ReadAloudTest& t) { t.clickMain(QStringLiteral("Picture11")); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadAloudTest, TheChoiceIsTheLearnersAndSurvivesARestart) {
    const std::int64_t first = app().learnerId();
    toggle();
    ASSERT_TRUE(button()->isChecked());
    const std::optional<std::int64_t> second = app().addLearner(QStringLiteral("Ben"));
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(app().questionReader().isOn()) << "a new learner hears nothing until they choose it";
    EXPECT_FALSE(button()->isChecked());
    EXPECT_EQ(button()->image(), QStringLiteral("speech/off"));
    ASSERT_TRUE(app().chooseLearner(first));
    EXPECT_TRUE(app().questionReader().isOn());
    EXPECT_TRUE(button()->isChecked());

    restart();
    ASSERT_EQ(app().learnerId(), first);
    EXPECT_TRUE(app().questionReader().isOn());
    EXPECT_TRUE(button()->isChecked());
    EXPECT_EQ(button()->image(), QStringLiteral("speech/on"));
    start();
    EXPECT_EQ(heard_.said.size(), 1u) << "the remembered choice reads the first question";
    stop();
    ASSERT_TRUE(app().chooseLearner(*second));
    EXPECT_FALSE(app().questionReader().isOn());
}

TEST_F(ReadAloudTest, TheButtonIsACheckBoxTheKeyboardReachesAndF4Toggles) {
    QAccessibleInterface* face = accessible();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::CheckBox);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Read aloud"));
    EXPECT_FALSE(face->state().checked);
    EXPECT_TRUE(button()->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(foundation(), Qt::Key_F4);
    EXPECT_TRUE(app().questionReader().isOn());
    EXPECT_TRUE(accessible()->state().checked);
    button()->setFocus();
    QTest::keyClick(button(), Qt::Key_Space);
    EXPECT_FALSE(app().questionReader().isOn());
    EXPECT_EQ(button()->toolTipWithShortcut(), QStringLiteral("Read each question aloud (F4)"));
}

class ReadAloudProblemTest : public ReadAloudTest, public ::testing::WithParamInterface<SpeechProblem> {};

TEST_P(ReadAloudProblemTest, TheGamePlaysOnSilentlyAndTheButtonSaysWhy) {
    heard_.problem = GetParam();
    toggle();
    const QString why = QuestionReader::problemText(GetParam());
    ASSERT_FALSE(why.isEmpty());
    EXPECT_EQ(app().questionReader().problem(), GetParam());
    EXPECT_EQ(button()->toolTip(), why);
    EXPECT_EQ(accessible()->text(QAccessible::Description), why);
    // It stays a check box the learner can turn off, and the exercise runs as ever.
    EXPECT_TRUE(button()->isChecked());
    start();
    answer(true);
    EXPECT_TRUE(heard_.said.empty());
    EXPECT_EQ(app().session().answered(), 1);
    stop();
    // An engine that speaks again (installed, or its server started) is found when reading is turned on.
    heard_.problem = SpeechProblem::None;
    toggle();
    toggle();
    EXPECT_EQ(app().questionReader().problem(), SpeechProblem::None);
    EXPECT_EQ(button()->toolTip(), QStringLiteral("Read each question aloud"));
}

INSTANTIATE_TEST_SUITE_P(Problems, ReadAloudProblemTest,
                         ::testing::Values(SpeechProblem::NoEngine, SpeechProblem::NoSoundOutput,
                                           SpeechProblem::NoVoiceForLanguage, SpeechProblem::NotAnswering));

// Without the voice module (not installed, or not loadable) the game is silent and says a speech engine
// is missing; nothing asks again at each question.
TEST(QuestionReaderTest, AMissingVoiceModuleSaysAnEngineIsNeeded) {
    QuestionReader reader(moduleVoice("mathdrill-no-such-voice"));
    int changes = 0;
    QObject::connect(&reader, &QuestionReader::changed, [&changes] { ++changes; });
    reader.setOn(true, QStringLiteral("en"));
    EXPECT_EQ(reader.problem(), SpeechProblem::NoEngine);
    reader.read(QStringLiteral("seven times three equals"), QStringLiteral("en"));
    reader.stop();
    EXPECT_EQ(reader.problem(), SpeechProblem::NoEngine);
    EXPECT_EQ(changes, 2) << "on, then the problem, once";
}

}  // namespace
}  // namespace mathdrill::testing
