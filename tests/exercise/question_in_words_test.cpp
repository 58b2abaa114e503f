// SPDX-License-Identifier: GPL-3.0-or-later
// The Foundation question as a screen reader finds it: the answer box describes it in words and the tile
// row is named by them, in the language in use, for each new question; nothing is said when no question
// is up. A voice that reads aloud is handed the same words once per new question.
#include <QAccessible>
#include <QSignalSpy>

#include "engine/spoken_question.h"
#include "exercise/foundation_window.h"
#include "exercise/question_cycle.h"
#include "model/training_session.h"
#include "support/game_fixture.h"
#include "ui/translations.h"

namespace mathdrill::testing {
namespace {

struct KindRow {
    const char* name;
    int kind;
    const char* row;  // the glyph row that shows the kind's questions
};

void PrintTo(const KindRow& row, std::ostream* out) {
    *out << row.name;
}

class QuestionInWordsTest : public GameTest, public ::testing::WithParamInterface<KindRow> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chooseMode(Mode::Foundation);
        window().state().questionKind = static_cast<QuestionKind>(GetParam().kind);
    }
    void TearDown() override {
        useLanguage(kEnglish);
        GameTest::TearDown();
    }
    FoundationWindow& window() { return *static_cast<FoundationWindow*>(foundation()); }
    QLineEdit* answerBox() { return box("foundation", QStringLiteral("Text1")); }
    // The row that holds the tiles of the kind's questions, and the other one.
    QWidget* tileRow(const char* name) { return picture("foundation", arrayName(name, 1))->parentWidget(); }
    QWidget* shownRow() { return tileRow(GetParam().row); }
    QWidget* otherRow() {
        return tileRow(std::string(GetParam().row) == "Picture54" ? "Picture61" : "Picture54");
    }
    // The question on the panel in words, as the engine says it in the language.
    QString expectedWords(SpeechLanguage language) {
        return QString::fromStdString(spokenQuestion(window().session().question().toStdString(), language));
    }
    // What a screen reader reads: the answer box's description, the tile row's name.
    static QString description(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }
    static QString name(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }

    void expectQuestionSaid(SpeechLanguage language) {
        const QString words = expectedWords(language);
        ASSERT_FALSE(words.isEmpty());
        EXPECT_EQ(answerBox()->accessibleDescription(), words);
        EXPECT_EQ(description(answerBox()), words);
        EXPECT_EQ(name(shownRow()), words);
        EXPECT_EQ(window().questions().spokenQuestion(), words);
        EXPECT_TRUE(name(otherRow()).isEmpty());
    }
    void answer() {
        typeAnswer(QStringLiteral("1"));
        pressEnter(answerBox());
    }
};

TEST_P(QuestionInWordsTest, EachNewQuestionIsTheAnswerBoxDescriptionAndTheTileRowName) {
    clickMain(QStringLiteral("Picture9"));
    expectQuestionSaid(SpeechLanguage::English);
    EXPECT_FALSE(shownRow()->isHidden());
    for (int i = 0; i < 5; ++i) {
        answer();
        expectQuestionSaid(SpeechLanguage::English);
    }
    // The learner keeps the name of the box; the question comes after it.
    EXPECT_EQ(name(answerBox()), QStringLiteral("Your answer"));
}

TEST_P(QuestionInWordsTest, TheWordsFollowALanguageSwitchWhileTheQuestionIsUp) {
    clickMain(QStringLiteral("Picture9"));
    const QString english = answerBox()->accessibleDescription();
    ASSERT_EQ(useLanguage(QStringLiteral("de")), QStringLiteral("de"));
    expectQuestionSaid(SpeechLanguage::German);
    EXPECT_TRUE(answerBox()->accessibleDescription().endsWith(QStringLiteral("gleich")));
    EXPECT_NE(answerBox()->accessibleDescription(), english);
    answer();
    expectQuestionSaid(SpeechLanguage::German);
    ASSERT_EQ(useLanguage(QStringLiteral("es")), QStringLiteral("es"));
    expectQuestionSaid(SpeechLanguage::Spanish);
    EXPECT_TRUE(answerBox()->accessibleDescription().endsWith(QStringLiteral("igual a")));
    ASSERT_EQ(useLanguage(QStringLiteral("fr")), QStringLiteral("fr"));
    expectQuestionSaid(SpeechLanguage::French);
    EXPECT_TRUE(answerBox()->accessibleDescription().endsWith(QStringLiteral("égale")));
}

TEST_P(QuestionInWordsTest, NothingIsSaidWhenNoQuestionIsUp) {
    EXPECT_TRUE(description(answerBox()).isEmpty()) << "before the first Start";
    clickMain(QStringLiteral("Picture9"));
    answer();
    clickMain(QStringLiteral("Picture10"));
    EXPECT_TRUE(description(answerBox()).isEmpty());
    EXPECT_TRUE(name(shownRow()).isEmpty());
    EXPECT_TRUE(window().questions().spokenQuestion().isEmpty());
    // A language switch after Stop brings back no old question.
    useLanguage(QStringLiteral("de"));
    EXPECT_TRUE(description(answerBox()).isEmpty());
    EXPECT_TRUE(name(shownRow()).isEmpty());
}

TEST_P(QuestionInWordsTest, AVoiceIsHandedTheWordsOncePerNewQuestion) {
    QSignalSpy spoken(&window().questions(), &QuestionCycle::questionSpoken);
    clickMain(QStringLiteral("Picture9"));
    ASSERT_EQ(spoken.count(), 1);
    EXPECT_EQ(spoken.takeFirst().at(0).toString(), expectedWords(SpeechLanguage::English));
    answer();
    answer();
    ASSERT_EQ(spoken.count(), 2);
    EXPECT_EQ(spoken.at(1).at(0).toString(), expectedWords(SpeechLanguage::English));
    // A language switch and Stop bring no new question: nothing more to read aloud.
    useLanguage(QStringLiteral("es"));
    clickMain(QStringLiteral("Picture10"));
    EXPECT_EQ(spoken.count(), 2);
}

TEST_P(QuestionInWordsTest, TheTileRowLetsTheMouseThroughAndTakesNoFocus) {
    clickMain(QStringLiteral("Picture9"));
    EXPECT_TRUE(shownRow()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(shownRow()->focusPolicy(), Qt::NoFocus);
    // OK under the row still takes the click.
    QWidget* panel = picture("foundation", QStringLiteral("Picture19"));
    QWidget* ok = picture("foundation", QStringLiteral("Picture20"));
    EXPECT_EQ(panel->childAt(ok->geometry().center()), ok);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuestionInWordsTest,
                         ::testing::Values(KindRow{"AdditionSubtraction", 26, "Picture61"},
                                           KindRow{"FourOperations", 28, "Picture61"},
                                           KindRow{"BracketsFirst", 12, "Picture54"},
                                           KindRow{"All", 29, "Picture54"}),
                         [](const ::testing::TestParamInfo<KindRow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mathdrill::testing
