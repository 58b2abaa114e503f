// SPDX-License-Identifier: GPL-3.0-or-later
// Learn my facts through the game: the start menu's and the progress window's buttons open a lesson; a
// wrong answer, or none in ten seconds, shows the fact's picture, the answer typed again from memory
// goes on with the lesson, and the missed fact comes back within five; Esc ends the lesson.
#include "app/learn_window.h"

#include <QApplication>
#include <QLineEdit>

#include "engine/basic_facts.h"
#include "support/data_folder.h"
#include "ui/fact_model_view.h"

namespace mathdrill::testing {
namespace {

class LearnTest : public OwnDataFolderGameTest {
protected:
    LearnWindow* openLesson() {
        click("start", QStringLiteral("learnFacts"));
        return qobject_cast<LearnWindow*>(form("learnWindow"));
    }
    QString question() { return form("learnWindow")->property("question").toString(); }
    QLineEdit* answerBox() { return box("learnWindow", QStringLiteral("learnAnswer")); }
    FactModelView* model() { return control<FactModelView>("learnWindow", QStringLiteral("feedbackModel")); }
    void answer(int value) {
        answerBox()->clear();
        QTest::keyClicks(answerBox(), QString::number(value));
        pressEnter(answerBox());
    }
    QTimer* learnTimer(const char* name) { return control<QTimer>("learnWindow", QLatin1String(name)); }
    int rightAnswer() { return factAnswer(*basicFactOf(question().toStdString())); }
};

TEST_F(LearnTest, AMissShowsThePictureTheAnswerTypedAgainGoesOnAndTheFactComesBack) {
    LearnWindow* window = openLesson();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    const QString missed = question();
    ASSERT_TRUE(basicFactOf(missed.toStdString())) << missed.toStdString();
    EXPECT_TRUE(model()->isHidden());

    answer(rightAnswer() + 1);
    EXPECT_TRUE(model()->isVisible());
    EXPECT_EQ(question(), missed);
    EXPECT_EQ(model()->fact(), basicFactOf(missed.toStdString()));

    // The picture hides; the answer is typed again from memory.
    learnTimer("learnFeedbackTimer")->timeout({});
    EXPECT_TRUE(model()->isHidden());
    answer(rightAnswer());
    EXPECT_EQ(window->lesson().stage(), FactLesson::Stage::Asking);
    EXPECT_NE(question(), missed);

    bool back = false;
    for (int asked = 0; asked < 5 && !back; ++asked) {
        back = question() == missed;
        answer(rightAnswer());
    }
    EXPECT_TRUE(back) << missed.toStdString() << " did not come back within five facts";
}

TEST_F(LearnTest, AWrongAnswerTypedAgainShowsThePictureOnceMore) {
    openLesson();
    const QString missed = question();
    answer(rightAnswer() + 1);
    pressEnter(answerBox());  // Enter with the picture up: ready to type
    EXPECT_TRUE(model()->isHidden());
    answer(rightAnswer() + 2);
    EXPECT_TRUE(model()->isVisible());
    EXPECT_EQ(question(), missed);
}

TEST_F(LearnTest, NoAnswerInTenSecondsIsAMissAndTheFeedbackStopsTheClock) {
    LearnWindow* window = openLesson();
    QTimer* tick = learnTimer("learnTick");
    now_ = now_.addMSecs(LearnWindow::kAnswerTimeMs - 1);
    tick->timeout({});
    EXPECT_TRUE(model()->isHidden());
    now_ = now_.addMSecs(1);
    tick->timeout({});
    EXPECT_TRUE(model()->isVisible());
    const std::int64_t elapsed = window->lesson().elapsedMs();
    now_ = now_.addSecs(60);
    tick->timeout({});
    EXPECT_EQ(window->lesson().elapsedMs(), elapsed);
}

TEST_F(LearnTest, TheProgressWindowOpensALessonAndCloseEndsIt) {
    click("start", QStringLiteral("progressButton"));
    click("progressWindow", QStringLiteral("learnFacts"));
    auto* window = qobject_cast<LearnWindow*>(form("learnWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    click("learnWindow", QStringLiteral("closeLearn"));
    QApplication::processEvents();  // the window's close handler runs once the close event is over
    EXPECT_EQ(form("learnWindow"), nullptr);
}

TEST_F(LearnTest, TheLessonEndsInItsTimeWithASummary) {
    LearnWindow* window = openLesson();
    for (int i = 0; i < 400 && !window->lesson().finished(); ++i) {
        now_ = now_.addSecs(3);
        answer(rightAnswer());
    }
    ASSERT_TRUE(window->lesson().finished());
    auto* summary = control<QLabel>("learnWindow", QStringLiteral("learnSummary"));
    EXPECT_TRUE(summary->isVisible());
    EXPECT_TRUE(summary->text().contains(QStringLiteral("Facts learned")));
    EXPECT_TRUE(question().isEmpty());
}

// A lesson closed in its middle is kept as one that ended: the exercise of the lesson mode with every
// answer (the one typed again after the miss marked so), and what it taught, which the next start of the
// game reads back: the missed fact, still learning, is one of the next lesson's new facts.
TEST_F(LearnTest, ALessonClosedInItsMiddleIsKeptAndTheNextStartGoesOnFromIt) {
    openLesson();
    const QString missed = question();
    answer(rightAnswer() + 1);
    learnTimer("learnFeedbackTimer")->timeout({});
    answer(rightAnswer());  // typed again from memory
    answer(rightAnswer());
    answer(rightAnswer());
    click("learnWindow", QStringLiteral("closeLearn"));
    QApplication::processEvents();
    ASSERT_EQ(form("learnWindow"), nullptr);

    driver_.reset();
    app_.reset();
    GameDriver::settle();
    EXPECT_EQ(progressFileRows(QStringLiteral("SELECT mode, answered, wrong FROM exercises")),
              (std::vector<QStringList>{{"5", "3", "1"}}));
    EXPECT_EQ(
        progressFileRows(QStringLiteral("SELECT question, is_right, retyped FROM items ORDER BY position"))
            .front(),
        (QStringList{missed, "0", "0"}));
    EXPECT_EQ(
        progressFileRows(QStringLiteral("SELECT question, is_right, retyped FROM items ORDER BY position"))
            .at(1),
        (QStringList{missed, "1", "1"}));
    EXPECT_EQ(progressFileRows(QStringLiteral("SELECT count(*) FROM lessons")).front(), QStringList{"1"});
    const auto known = progressFileRows(QStringLiteral("SELECT known FROM lesson_facts ORDER BY known"));
    ASSERT_FALSE(known.empty());
    EXPECT_EQ(known.front(), QStringList{"0"});  // the missed fact, still learning

    app_ = std::make_unique<App>();
    app_->setTimeSource([this] { return now_; });
    driver_ = std::make_unique<GameDriver>(*app_);
    app_->start();
    LearnWindow* next = openLesson();
    ASSERT_NE(next, nullptr);
    EXPECT_GE(next->lesson().newFacts(), 1);
    // A lesson left before its first answer leaves nothing in the file.
    click("learnWindow", QStringLiteral("closeLearn"));
    QApplication::processEvents();
    EXPECT_EQ(progressFileRows(QStringLiteral("SELECT count(*) FROM exercises")).front(), QStringList{"1"});
}

}  // namespace
}  // namespace mathdrill::testing
