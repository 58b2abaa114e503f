// SPDX-License-Identifier: GPL-3.0-or-later
// Where a Foundation Practising exercise takes its questions: the learner's due mistakes first, then the
// kind's own; or only the questions of a parent's plan. Scoring and logs are those of any exercise.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <regex>

#include "engine/chained_kinds.h"
#include "model/exercise_history.h"
#include "model/log_format.h"
#include "model/game_settings.h"
#include "model/question_source.h"
#include "model/settings_file.h"
#include "model/training_session.h"
#include "progress_store_fixture.h"

namespace mathdrill::testing {
namespace {

// Drives a TrainingSession in Foundation mode whose question source is made afresh for each
// exercise by a factory. The source is either MistakeQuestions, built from a ProgressStore's due
// mistakes, or PlannedQuestions, built from a PracticePlan. The fixture builds the session over
// its own operand store, seeded random source, kinds and history, fixes the clock, and opens a
// store holding its first learner. playOn plays a whole exercise and records its outcome, so the
// store's schedule moves on day by day. Later tests cover GameSettings keeping plans and aids per
// learner, and how missedIn and mistakesToPractise merge just-missed questions with due ones.
class PractiseMistakesTest : public ProgressStoreTest {
protected:
    // A fixed clock and the 4321 seed keep the random source from depending on when the test runs.
    // The session is reset and set to Foundation before any test starts.
    PractiseMistakesTest() : session(operands, rng, kinds, history) {
        rng.setClock([] { return std::int64_t{36000000}; });
        session.reset();
        session.setMode(Mode::Foundation);
    }
    // The store opens only after the base fixture's own setup; ASSERT_GT stops the test if no
    // learner was found.
    void SetUp() override {
        ProgressStoreTest::SetUp();
        store = open();
        learner = firstLearner(*store);
        ASSERT_GT(learner, 0);
    }

    // Plays one exercise on `day` with the due mistakes first; answers every question right, or the ones
    // `wrongly` says wrong, and keeps it in the store. Returns the questions asked.
    QStringList playOn(QDate day, int questions, const std::function<bool(int)>& wrongly = {}) {
        // The factory asks the store for up to 50 mistakes due on day. day is copied into the
        // lambda, so each call keeps its own date.
        session.setQuestionSourceFactory(
            [&, day] { return std::make_unique<MistakeQuestions>(store->dueMistakes(learner, day, 50)); });
        session.startExercise(QStringLiteral("10:00:00"));
        QStringList asked;
        for (int i = 0; i < questions; ++i) {
            asked << session.question();
            // Without a wrongly predicate every answer is right. A wrong answer is the expected
            // text with "1" appended, so it differs from the expected answer.
            const bool wrong = wrongly && wrongly(i);
            session.answerQuestion(wrong ? session.expectedAnswer() + QStringLiteral("1")
                                         : session.expectedAnswer());
        }
        session.stopExercise(QStringLiteral("10:05:00"));
        ExerciseOutcome outcome = session.lastOutcome();
        // The outcome is stamped with the exercise's day before it is stored, so due dates count
        // from that day.
        outcome.date = day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(store->record(learner, outcome), ProgressStore::RecordResult::Stored);
        return asked;
    }

    OperandStore operands;
    RandomSource rng{4321};
    ChainedKinds kinds;
    ExerciseHistory history;
    TrainingSession session;
    std::unique_ptr<ProgressStore> store;
    std::int64_t learner = 0;
};

TEST_F(PractiseMistakesTest, AMissedQuestionIsAskedFirstAndScoredAndLoggedAsAnyOther) {
    // Two wrong answers on day 0 make both questions due on day 1, in the order stored.
    store->record(learner, exerciseOn(kDay0, {wrongAnswer("3X(12+17)=", "80", "87")}));
    store->record(learner, exerciseOn(kDay0, {wrongAnswer("9X7=", "56", "63")}));
    session.setQuestionSourceFactory([&] {
        return std::make_unique<MistakeQuestions>(store->dueMistakes(learner, kDay0.addDays(1), 50));
    });
    session.startExercise(QStringLiteral("10:00:00"));

    // The stored texts, each once, in the store's order; then the kind in force.
    QStringList asked;
    QStringList expected;
    for (int i = 0; i < 3; ++i) {
        asked << session.question();
        expected << session.expectedAnswer();
        // The first question is answered right and the other two with "1", giving 3 answered and 2
        // wrong.
        session.answerQuestion(i == 0 ? QStringLiteral("87") : QStringLiteral("1"));
    }
    EXPECT_EQ(asked.mid(0, 2), (QStringList{"3X(12+17)=", "9X7="}));
    EXPECT_EQ(expected.mid(0, 2), (QStringList{"87", "63"}));
    // Once the two stored questions run out, the third comes from the kind in force and is checked
    // only by its form: digits, + or -, digits, =.
    EXPECT_TRUE(std::regex_match(asked[2].toStdString(), std::regex(R"(^[0-9]+[-+][0-9]+=$)")))
        << asked[2].toStdString();
    EXPECT_EQ(session.answered(), 3);
    EXPECT_EQ(session.wrong(), 2);
    EXPECT_EQ(session.score(), -2);
    // Mistake questions reach both logs like any others; the right answer to the first question
    // appears only in the complete log.
    EXPECT_EQ(session.completeLog().text(),
              QStringLiteral("Complete:\r\n3X(12+17)=87\r\n9X7=1\r\n") + asked[2] + QStringLiteral("1"));
    EXPECT_EQ(session.errorLog().text(),
              QStringLiteral("Error:\r\n9X7=1\r\n") + asked[2] + QStringLiteral("1"));
}

TEST_F(PractiseMistakesTest, TheScheduleBringsAMissBackOnTheRightDaysUntilLearned) {
    // Every answer is wrong on day 0, so its one question joins the mistakes.
    playOn(kDay0, 1, [](int) { return true; });  // one question missed on day 0
    const QString missed =
        QString::fromStdString(store->dueMistakes(learner, kDay0.addDays(1), 5).at(0).question);
    // Due the next day; answered right, it comes back three days later; right again, it is learned.
    std::vector<int> daysAsked;
    // Each of 20 days plays two questions, all answered right, and notes whether the first was the
    // missed one.
    for (int day = 1; day <= 20; ++day) {
        const QStringList asked = playOn(kDay0.addDays(day), 2);
        if (asked.first() == missed) daysAsked.push_back(day);
        // A due mistake is asked at most once in an exercise.
        EXPECT_NE(asked.at(1), missed) << "asked twice on day " << day;
    }
    // Only days 1 and 4; no later day among the 20 brings it back.
    EXPECT_EQ(daysAsked, (std::vector<int>{1, 4}));
}

TEST_F(PractiseMistakesTest, NothingDueSaysSoInOneLineAndPlaysOrdinaryQuestions) {
    // The spy is attached before the exercise, so the note sent for an empty mistake source is
    // caught.
    QSignalSpy note(&session, &TrainingSession::questionSourceNote);
    const QStringList asked = playOn(kDay0, 1);
    // Exactly one note is sent, and it fits on a single line.
    ASSERT_EQ(note.count(), 1);
    EXPECT_FALSE(note.at(0).at(0).toString().contains(QLatin1Char('\n')));
    EXPECT_TRUE(std::regex_match(asked[0].toStdString(), std::regex(R"(^[0-9]+[-+][0-9]+=$)")));
}

TEST_F(PractiseMistakesTest, WithoutASourceTheSessionAsksTheKindInForceAndSaysNothing) {
    QSignalSpy note(&session, &TrainingSession::questionSourceNote);
    session.startExercise(QStringLiteral("10:00:00"));
    // With no factory set, startExercise makes no source and sends no note.
    EXPECT_FALSE(session.hasQuestionSource());
    EXPECT_EQ(note.count(), 0);
}

TEST_F(PractiseMistakesTest, ASourceLastsOneExercise) {
    store->record(learner, exerciseOn(kDay0, {wrongAnswer("9X7=", "56", "63")}));
    int made = 0;
    // The factory gives a source on its first call only, and nullptr on every later call.
    session.setQuestionSourceFactory([&]() -> std::unique_ptr<QuestionSource> {
        if (made++ > 0) return nullptr;
        return std::make_unique<MistakeQuestions>(store->dueMistakes(learner, kDay0.addDays(1), 50));
    });
    session.startExercise(QStringLiteral("10:00:00"));
    EXPECT_EQ(session.question(), QStringLiteral("9X7="));
    session.stopExercise(QStringLiteral("10:01:00"));
    // stopExercise drops the source, so none remains before the next start.
    EXPECT_FALSE(session.hasQuestionSource());
    session.startExercise(QStringLiteral("10:02:00"));
    // The second exercise gets nullptr from the factory and falls back to the kind in force.
    EXPECT_NE(session.question(), QStringLiteral("9X7="));
}

TEST_F(PractiseMistakesTest, APlanGivesOnlyItsQuestionsThroughTheSession) {
    PracticePlan plan;
    // Tables 4 and 9, multiplication only, with second numbers from 1 to 12.
    plan.tables = {4, 9};
    plan.operations = {DrillOperation::Multiplication};
    plan.second = {1, 12};
    session.setQuestionSourceFactory([&] { return std::make_unique<PlannedQuestions>(plan, rng); });
    session.startExercise(QStringLiteral("10:00:00"));
    // The first number must be 4 or 9, and the expected answer must be its product with the
    // second.
    const std::regex form(R"(^(4|9)X([0-9]+)=$)");
    // 500 questions give the random picks ample room to stray outside the plan if they could.
    for (int i = 0; i < 500; ++i) {
        const std::string text = session.question().toStdString();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, form)) << text;
        EXPECT_EQ(session.expectedAnswer().toInt(), std::stoi(m[1]) * std::stoi(m[2])) << text;
        EXPECT_TRUE(session.answerQuestion(session.expectedAnswer()));
    }
    // 500 right answers score 1000; with the -2 above for one right and two wrong, a right answer
    // is worth 2 and a miss costs 2.
    EXPECT_EQ(session.score(), 1000);
}

TEST_F(PractiseMistakesTest, APlanExerciseIsKeptAndWeighedAsThePracticePlanNotAsTheKindInForce) {
    PracticePlan plan;
    plan.tables = {7};
    plan.operations = {DrillOperation::Multiplication};
    plan.second = {1, 10};
    session.setQuestionSourceFactory([&] { return std::make_unique<PlannedQuestions>(plan, rng); });
    session.startExercise(QStringLiteral("10:00:00"));
    // Nine answers alternate right and wrong, starting right: five right and four wrong.
    for (int i = 0; i < 9; ++i)
        session.answerQuestion(i % 2 == 0 ? session.expectedAnswer()
                                          : session.expectedAnswer() + QStringLiteral("1"));
    session.stopExercise(QStringLiteral("10:05:00"));
    ExerciseOutcome outcome = session.lastOutcome();
    // A planned exercise's outcome carries QuestionKind::PracticePlan, whatever kind is in force.
    EXPECT_EQ(outcome.kind, QuestionKind::PracticePlan);
    outcome.date = kDay0.toString(Qt::ISODate).toStdString();
    ASSERT_EQ(store->record(learner, outcome), ProgressStore::RecordResult::Stored);
    // weakestKinds then reports a single entry, the plan, holding all nine questions.
    const std::vector<WeakSpot> kinds = store->weakestKinds(learner);
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].kind, QuestionKind::PracticePlan);
    EXPECT_EQ(kinds[0].questions, 9);

    // The next exercise without a plan is kept under the kind in force again.
    session.setQuestionSourceFactory({});
    // With the factory cleared to an empty function, no source is made and the outcome falls back
    // to AdditionSubtraction.
    session.startExercise(QStringLiteral("10:10:00"));
    session.answerQuestion(session.expectedAnswer());
    session.stopExercise(QStringLiteral("10:11:00"));
    EXPECT_EQ(session.lastOutcome().kind, QuestionKind::AdditionSubtraction);
}

// A parent's choices are kept per learner, and nothing is chosen until someone chooses it.
TEST(LearnerChoicesTest, KeptPerLearnerAndOffUntilChosen) {
    // The settings file lives in a temporary folder.
    QTemporaryDir dir;
    const SettingsFile settings(dir.filePath(QStringLiteral("settings.ini")));
    GameSettings prefs(settings);
    // A new file has no plan in use, default aids, and nothing to play.
    EXPECT_FALSE(prefs.planInUse(1));
    EXPECT_EQ(prefs.aids(1), LearningAids{});
    EXPECT_FALSE(prefs.planToPlay(1).has_value());

    PracticePlan plan;
    plan.tables = {7, 8};
    // The operations are given out of order, division first.
    plan.operations = {DrillOperation::Division, DrillOperation::Addition};
    plan.first = {3, 30};
    plan.second = {2, 12};
    prefs.setPlan(1, plan);
    prefs.setPlanInUse(1, true);
    // Aids are set for learners 1 and 2, but a plan only for learner 1.
    prefs.setAids(1, {true, false});
    prefs.setAids(2, {false, true});

    // A second GameSettings over the same file shows that every setting was written through.
    GameSettings again(settings);
    PracticePlan expected = plan;
    // The plan reads back with addition before division, not in the order the operations were
    // given.
    expected.operations = {DrillOperation::Addition, DrillOperation::Division};
    EXPECT_EQ(again.plan(1), expected);
    ASSERT_TRUE(again.planToPlay(1).has_value());
    EXPECT_EQ(*again.planToPlay(1), expected);
    EXPECT_EQ(again.aids(1), (LearningAids{true, false}));
    EXPECT_EQ(again.aids(2), (LearningAids{false, true}));
    EXPECT_FALSE(again.planInUse(2));
    // Learner 2, with no plan set, gets defaultPlan, and it is not in use.
    EXPECT_EQ(again.plan(2), GameSettings::defaultPlan());

    // A plan in use that cannot be played is not played.
    plan.operations.clear();
    // The plan stays in use after its operations are emptied, yet planToPlay yields nothing.
    prefs.setPlan(1, plan);
    EXPECT_FALSE(prefs.planToPlay(1).has_value());
}

TEST(MistakesToPractiseTest, TheQuestionsJustMissedComeFirstOnceEachThenThoseDueNotAmongThem) {
    // A miss, a right answer, a miss, the first question missed again, a puzzle row, and a blank
    // answer.
    ExerciseOutcome justFinished;
    justFinished.items = {{"7X8=", "54", "56", false, 4000},  {"3+4=", "7", "7", true, 900},
                          {"12-5=", "6", "7", false, 3000},   {"7X8=", "55", "56", false, 5000},
                          {"2 4 6 _", "9", "8", false, -1},  // a puzzle row: not asked again
                          {"6X6=", " ", "36", false, -1}};   // left blank: not missed
    // Each due mistake holds a question, its expected answer, a date and a count; 12-5= is both
    // due and just missed.
    const std::vector<DueMistake> due = {{"12-5=", "7", QDate(2025, 5, 10), 2}, {"9X9=", "81", QDate(2025, 5, 11), 1}};
    const auto questions = [](const std::vector<DueMistake>& asked) {
        std::vector<std::string> out;
        for (const DueMistake& m : asked) out.push_back(m.question + m.expected);
        return out;
    };
    // missedIn keeps each missed question once, in the order first met, with its expected answer;
    // the puzzle row and the blank answer are left out.
    EXPECT_EQ(questions(missedIn(justFinished)), (std::vector<std::string>{"7X8=56", "12-5=7"}));
    // The due mistakes follow, less 12-5=, which is already among the missed.
    EXPECT_EQ(questions(mistakesToPractise(missedIn(justFinished), due, 10)),
              (std::vector<std::string>{"7X8=56", "12-5=7", "9X9=81"}));
    // A limit of 2 cuts the list right after the two just-missed questions.
    EXPECT_EQ(questions(mistakesToPractise(missedIn(justFinished), due, 2)),
              (std::vector<std::string>{"7X8=56", "12-5=7"}));
    // With nothing just missed, the due list comes back as given.
    EXPECT_EQ(questions(mistakesToPractise({}, due, 10)), (std::vector<std::string>{"12-5=7", "9X9=81"}));
}

}  // namespace
}  // namespace mathdrill::testing
