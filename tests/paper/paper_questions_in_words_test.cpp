// SPDX-License-Identifier: GPL-3.0-or-later
// Each answer box of the paper tells a screen reader its own question in words, in the language in use;
// the box keeps its name.
#include <QAccessible>
#include <QCoreApplication>

#include "engine/spoken_question.h"
#include "model/training_session.h"
#include "support/game_fixture.h"
#include "ui/translations.h"

namespace mathdrill::testing {
namespace {

class PaperQuestionsInWordsTest : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Examination);
        kindState().questionKind = static_cast<QuestionKind>(GetParam());
        clickMain(QStringLiteral("Picture9"));
    }
    void TearDown() override {
        useLanguage(kEnglish);
        GameTest::TearDown();
    }
    TrainingState& kindState() { return app().session().state(); }
    QLineEdit* answerBox(int i) { return box("foundation", arrayName("Text3", i)); }
    // The question printed beside the box, in words.
    QString questionWords(int i, SpeechLanguage language) {
        return QString::fromStdString(spokenQuestion(text(arrayName("Label14", i)).toStdString(), language));
    }
    void expectEveryBoxSaysItsQuestion(SpeechLanguage language) {
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(i);
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(answerBox(i));
            ASSERT_FALSE(questionWords(i, language).isEmpty());
            EXPECT_EQ(reader->text(QAccessible::Description), questionWords(i, language));
            // The box keeps its name; the question is said after it.
            EXPECT_EQ(reader->text(QAccessible::Name),
                      QCoreApplication::translate("mathdrill::PaperPanel", "Answer %1").arg(i + 1));
        }
    }
};

TEST_P(PaperQuestionsInWordsTest, EveryBoxDescribesItsOwnQuestion) {
    expectEveryBoxSaysItsQuestion(SpeechLanguage::English);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(answerBox(7))->text(QAccessible::Name),
              QStringLiteral("Answer 8"));
}

TEST_P(PaperQuestionsInWordsTest, TheWordsFollowTheLanguage) {
    ASSERT_EQ(useLanguage(QStringLiteral("de")), QStringLiteral("de"));
    expectEveryBoxSaysItsQuestion(SpeechLanguage::German);
    ASSERT_EQ(useLanguage(QStringLiteral("es")), QStringLiteral("es"));
    expectEveryBoxSaysItsQuestion(SpeechLanguage::Spanish);
    ASSERT_EQ(useLanguage(QStringLiteral("fr")), QStringLiteral("fr"));
    expectEveryBoxSaysItsQuestion(SpeechLanguage::French);
}

TEST_P(PaperQuestionsInWordsTest, ANewPaperBringsItsOwnWords) {
    clickMain(QStringLiteral("Picture10"));
    clickMain(QStringLiteral("Picture9"));
    expectEveryBoxSaysItsQuestion(SpeechLanguage::English);
}

// A drill, a chained kind with brackets and the mix of kinds.
INSTANTIATE_TEST_SUITE_P(Kinds, PaperQuestionsInWordsTest, ::testing::Values(28, 21, 29));

}  // namespace
}  // namespace mathdrill::testing
