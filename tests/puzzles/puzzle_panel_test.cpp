// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/numbers.h"
#include "model/training_session.h"
#include "paper/pdf_tools.h"
#include "puzzles/puzzle_rows.h"
#include "records/history_window.h"
#include "records/log_window.h"
#include "support/game_fixture.h"
#include "ui/twips.h"

namespace mathdrill::testing {
namespace {

// The puzzles as the learner meets them: each row's controls left to right, the spacers among them.
struct Row {
    // The names of the row's controls from left to right, spacers and answer boxes included;
    // layout, snapshots and term reading all walk this order.
    std::vector<const char*> chain;
    // The two answer boxes, in the order Enter visits them.
    const char* leftBox;
    const char* rightBox;
    // The hidden labels holding the right answers of the left and right box.
    const char* leftKey;
    const char* rightKey;
    // With 2, the terms alternate between two sequences, so each sequence is read every second
    // term.
    int sequences;  // 1: one sequence; 2: two sequences taking turns
    // The log line body, {Name} standing for a label's caption or a box's text.
    const char* body;
};

// clang-format off
const Row kRows[] = {
    {{"Label25", "Text4", "Label24", "Text2", "Label64", "Label21"}, "Text4", "Text2", "Label26", "Label27", 1,
     "{Label25} ({Text4}) ({Text2}) {Label21}"},
    {{"Label31", "Text22", "Label30", "Text5"}, "Text22", "Text5", "Label28", "Label29", 1,
     "{Label31} ({Text22}) {Label30} ({Text5})"},
    {{"Label35", "Text7", "Label34", "Text6"}, "Text7", "Text6", "Label33", "Label32", 1,
     "{Label35} ({Text7}) {Label34} ({Text6})"},
    {{"Label9(21)", "Text9", "Label36", "Text8", "Label10(21)"}, "Text9", "Text8", "Label38", "Label39", 1,
     "{Label9(21)} ({Text9}) ({Text8}) {Label10(21)}"},
    {{"Label42", "Text11", "Label37", "Text10"}, "Text11", "Text10", "Label40", "Label41", 2,
     "{Label42} ({Text11}) ({Text10})"},
    {{"Label45", "Text13", "Label14(20)", "Text12"}, "Text13", "Text12", "Label44", "Label43", 2,
     "{Label45} ({Text13}) ({Text12})"},
    {{"Label49", "Text15", "Label66", "Text14"}, "Text15", "Text14", "Label47", "Label46", 1,
     "{Label49} ({Text15}) ({Text14})"},
    {{"Label54", "Text17", "Label53", "Label52", "Text16"}, "Text17", "Text16", "Label51", "Label50", 1,
     "{Label54} ({Text17}) {Label52} ({Text16})"},
    {{"Label57", "Text18", "Label58", "Text19"}, "Text18", "Text19", "Label56", "Label55", 1,
     "{Label57} ({Text18}) {Label58} ({Text19})"},
    {{"Label62", "Text20", "Label61", "Text21", "Label63"}, "Text20", "Text21", "Label60", "Label59", 2,
     "{Label62} ({Text20}) ({Text21}) {Label63}"},
};
// clang-format on

const std::set<QString> kSpacers = {"Label24",     "Label64", "Label36", "Label37",
                                    "Label14(20)", "Label66", "Label53", "Label61"};

// The logs, the records and the saved text all separate their lines with CRLF.
const QString kCrLf = QStringLiteral("\r\n");

// Each test starts in Difficulty mode with its saves going to a temporary folder, which is removed
// with the fixture.
class PuzzleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Without a valid temporary folder, Save would write elsewhere and the file checks would
        // be meaningless, so the test stops here.
        ASSERT_TRUE(saveDir_.isValid());
        app().setSaveFolder(saveDir_.path());
        chooseMode(Mode::Difficulty);
        ASSERT_NE(foundation(), nullptr);
    }

    FoundationWindow* window() { return static_cast<FoundationWindow*>(foundation()); }
    // A puzzle's key as the session holds it, named by the hidden label that shows it.
    void setKey(const QString& keyLabel, const QString& value) {
        for (int p = 0; p < 10; ++p)
            for (int side = 0; side < 2; ++side)
                if (keyLabel == QLatin1String(kPuzzleRows[p].keys[side]))
                    app().session().puzzles().setKey(p + 1, side, value);
    }
    void start() { clickMain(QStringLiteral("Picture9")); }
    void stop() { clickMain(QStringLiteral("Picture10")); }
    // Fires Timer4's timeout directly, so each call runs one building stage without waiting for
    // its 200 ms interval.
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) timer("Timer4")->timeout({});
    }
    // Start and the eleven stages.
    void startAndBuild() {
        start();
        layOutPuzzles();
    }

    QWidget* element(const QString& name) { return control<QWidget>("foundation", name); }
    // Everything a Save must leave as it is: the puzzles with their places and fonts, the keys, the
    // counters, stars, logs and records, and the state of the stages.
    QStringList snapshot() {
        QStringList s;
        for (const Row& r : kRows) {
            for (const char* c : r.chain) {
                QWidget* e = element(QLatin1String(c));
                QLineEdit* b = answerBox(QLatin1String(c));
                // A box gives its text from the line edit, a label its caption; each control also
                // gives its font family, its x, y and width, and its leftTwips property.
                s << (b ? b->text() : text(QLatin1String(c))) << e->font().family()
                  << QStringLiteral("%1,%2,%3").arg(e->x()).arg(e->y()).arg(e->width())
                  << e->property("leftTwips").toString();
            }
            s << text(QLatin1String(r.leftKey)) << text(QLatin1String(r.rightKey));
        }
        for (const char* name : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label11", "Label12"})
            s << text(QLatin1String(name));
        // All 21 star images, shown or hidden, one character each.
        for (int i = 0; i < 21; ++i) s << (starShown(i) ? QStringLiteral("*") : QStringLiteral("-"));
        // Only the first record is taken, together with the history count, the building stage,
        // whether Timer4 still runs and whether Stop is enabled.
        s << completeLog() << errorLog() << app().records().at(0)
          << QString::number(app().historyWindow()->list()->count())
          << QString::number(window()->state().puzzleStage)
          << (timer("Timer4")->isActive() ? QStringLiteral("building") : QStringLiteral("built"))
          << (stopButton()->isEnabled() ? QStringLiteral("stop") : QStringLiteral("no stop"));
        return s;
    }
    QLineEdit* answerBox(const QString& name) { return box("foundation", name); }
    QWidget* focused() { return foundation()->focusWidget(); }
    PictureButton* stopButton() { return picture("foundation", QStringLiteral("Picture10")); }
    bool starShown(int i) { return !picture("foundation", arrayName("Image13", i))->isHidden(); }
    QString completeLog() { return app().completeWindow()->logText(); }
    QString errorLog() { return app().errorWindow()->logText(); }

    // The right answer of a box, as its key holds it.
    QString keyOf(const QString& boxName) {
        for (const Row& r : kRows) {
            if (boxName == QLatin1String(r.leftBox)) return text(QLatin1String(r.leftKey));
            if (boxName == QLatin1String(r.rightBox)) return text(QLatin1String(r.rightKey));
        }
        ADD_FAILURE() << "no such box " << boxName.toStdString();
        return {};
    }
    // Sets every one of the twenty boxes to the caption of its key label.
    void typeAllRight() {
        for (const Row& r : kRows)
            for (const char* b : {r.leftBox, r.rightBox})
                answerBox(QLatin1String(b))->setText(keyOf(QLatin1String(b)));
    }

    // The log line of a puzzle, composed from the controls as the log format gives it.
    QString expectedLine(int puzzle) {
        QString body = QLatin1String(kRows[puzzle - 1].body);
        static const QRegularExpression name(QStringLiteral("\\{([^}]+)\\}"));
        // Matching starts again from the beginning after each replacement, because the replaced
        // text changes the offsets of the remaining names.
        for (auto m = name.match(body); m.hasMatch(); m = name.match(body)) {
            const QString control = m.captured(1);
            QLineEdit* b = answerBox(control);
            body.replace(m.capturedStart(), m.capturedLength(), b ? b->text() : text(control));
        }
        return (puzzle == 1 ? QStringLiteral("(1) ") : QStringLiteral("(%1)").arg(puzzle)) +
               QStringLiteral("  ") + body;
    }

    // The terms of a puzzle as seen, each box standing as its expected answer.
    std::vector<double> seenTerms(const Row& r) {
        std::vector<double> terms;
        for (const char* c : r.chain) {
            const QString n = QLatin1String(c);
            if (kSpacers.count(n)) continue;
            if (answerBox(n)) {
                terms.push_back(numericReading(keyOf(n).toStdString()));
                continue;
            }
            for (const QString& t : text(n).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                terms.push_back(numericReading(t.toStdString()));
        }
        return terms;
    }

    // Holds the save folder for the fixture's whole life and removes it at the end.
    QTemporaryDir saveDir_;
};

// ---- building ----------------------------------------------------------------------------------------

TEST_F(PuzzleTest, StopStaysDisabledFromStartUntilTheEleventhStageLaysThePuzzlesOut) {
    // Before Start the title overlay covers the panel.
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture50"))->isHidden());  // the title overlay
    start();
    EXPECT_FALSE(picture("foundation", QStringLiteral("Picture51"))->isHidden());
    EXPECT_TRUE(timer("Timer4")->isActive());
    // Stages follow one another every 200 ms.
    EXPECT_EQ(timer("Timer4")->interval(), 200);
    EXPECT_FALSE(stopButton()->isEnabled());
    // Before any marking the complete log holds only its header.
    EXPECT_EQ(completeLog(), QStringLiteral("Complete:"));

    // Ten ticks build the ten puzzles one at a time, and Stop stays disabled throughout.
    for (int stage = 1; stage <= 10; ++stage) {
        tick();
        EXPECT_EQ(window()->state().puzzleStage, stage);
        EXPECT_FALSE(stopButton()->isEnabled()) << stage;
        // A click on Stop meanwhile does nothing.
        stop();
        // Label7 counts finished exercises, so it stays at 0 while Stop is ignored.
        EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("0")) << stage;
        // Exactly this stage's puzzle is built: the next one still holds its placeholders.
        EXPECT_FALSE(text(QLatin1String(kRows[stage - 1].chain[0])).contains(QLatin1Char('?'))) << stage;
        if (stage < 10)
            EXPECT_TRUE(text(QLatin1String(kRows[stage].chain[0])).contains(QLatin1Char('?'))) << stage;
        // The new puzzle stands in order at once: its first box right after its first label.
        QWidget* first = element(QLatin1String(kRows[stage - 1].chain[0]));
        // The left box starts exactly at the right edge of the first label, with no gap after a
        // label.
        EXPECT_EQ(answerBox(QLatin1String(kRows[stage - 1].leftBox))->x(), first->x() + first->width())
            << stage;
    }
    // The eleventh tick ends building: Timer4 stops, the stage goes back to 0, Stop is enabled and
    // the cursor goes to the first box.
    tick();
    EXPECT_TRUE(stopButton()->isEnabled());
    EXPECT_FALSE(timer("Timer4")->isActive());
    EXPECT_EQ(window()->state().puzzleStage, 0);
    EXPECT_EQ(focused(), answerBox(QStringLiteral("Text4")));
    EXPECT_TRUE(timer("Timer3")->isActive());  // the countdown runs all along
}

// The countdown ending in the middle of building ends the exercise too: one exercise is counted,
// building stops, and only Start can be clicked.
TEST_F(PuzzleTest, TheCountdownEndingWhileThePuzzlesAreBuiltEndsTheBuildingToo) {
    start();
    tick(3);
    // These Timer3 timeouts are enough to end the countdown.
    for (int t = 0; t < 596; ++t) timer("Timer3")->timeout({});
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("1"));
    EXPECT_FALSE(timer("Timer4")->isActive());
    EXPECT_EQ(window()->state().puzzleStage, 0);
    EXPECT_FALSE(stopButton()->isEnabled());
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture9"))->isEnabled());
}

TEST_F(PuzzleTest, EachPuzzleContinuesItsSequenceIntoItsHiddenKeys) {
    // Five exercises, so the check holds for several sets of random puzzles, not just one.
    for (int exercise = 0; exercise < 5; ++exercise) {
        startAndBuild();
        for (int p = 0; p < 10; ++p) {
            const Row& r = kRows[p];
            SCOPED_TRACE("exercise " + std::to_string(exercise) + ", puzzle " + std::to_string(p + 1));
            for (const char* key : {r.leftKey, r.rightKey}) {
                EXPECT_TRUE(label(QLatin1String(key))->isHidden()) << key;
                // The keys are hidden children of the puzzle panel, never separate windows.
                EXPECT_EQ(label(QLatin1String(key))->parentWidget(), element(QStringLiteral("Picture51")))
                    << key;
            }
            // Every term, shown or kept in a key, must lie between 1 and 100.
            const std::vector<double> seen = seenTerms(r);
            for (double t : seen) {
                EXPECT_GE(t, 1);
                EXPECT_LE(t, 100);
            }
            for (int s = 0; s < r.sequences; ++s) {
                // A sequence's step is the difference between its first two terms; for terms 3,
                // 10, 5, 20, 7, 30 taken as two sequences, the steps are 2 and 10.
                const double step = seen.at(s + r.sequences) - seen.at(s);
                EXPECT_NE(step, 0);
                // Every later term of the same sequence, keys included, must follow by that same
                // step, and a zero step is refused.
                for (std::size_t i = s + r.sequences; i < seen.size(); i += r.sequences)
                    EXPECT_EQ(seen[i] - seen[i - r.sequences], step) << "term " << i;
            }
        }
        // Stop ends each exercise so that the next Start builds new puzzles.
        stop();
    }
}

TEST_F(PuzzleTest, ALimitThePuzzlesCannotUseIsRefusedAtStartNotMarkedRight) {
    // A limit of 20 is too low for the puzzles to be built, so the first stage refuses it.
    window()->state().numberLimit = 20;
    start();
    tick();
    EXPECT_FALSE(timer("Timer4")->isActive());
    EXPECT_EQ(window()->state().puzzleStage, 0);
    // No puzzle was built, so none can be marked: the exercise stays stopped and says why.
    EXPECT_FALSE(stopButton()->isEnabled());
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture9"))->isEnabled());
    EXPECT_FALSE(text(QStringLiteral("exerciseMessage")).isEmpty());
    // Stop is disabled, so this click marks nothing: Label5, which a full marking sets to 10,
    // stays 0, and no history line is written.
    stop();
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("0"));
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture51"))->isHidden());
    EXPECT_TRUE(app().history().lines().isEmpty());
}

// ---- layout ------------------------------------------------------------------------------------------

TEST_F(PuzzleTest, EveryRowChainsItsControlsWithTheBoxesRightAfterTheLabelsAlsoAfterEachFontChange) {
    startAndBuild();
    const QWidget* panel = element(QStringLiteral("Picture51"));
    // nullptr checks the starting font; Picture55 is clicked a second time to check that returning
    // to a font lays the rows out again.
    const std::vector<const char*> fonts = {nullptr, "Picture55", "Picture56", "Picture57", "Picture55"};
    const std::map<QString, QString> families = {
        {"Picture55", "MS Sans Serif"}, {"Picture56", "Arial"}, {"Picture57", "Verdana"}};
    for (const char* fontButton : fonts) {
        QString family = QStringLiteral("Arial");
        if (fontButton) {
            // Focus is moved away first, to check that a font click sends it back to the first
            // box.
            answerBox(QStringLiteral("Text12"))->setFocus();
            clickMain(QLatin1String(fontButton));
            family = families.at(QLatin1String(fontButton));
            EXPECT_EQ(focused(), answerBox(QStringLiteral("Text4")));
        }
        for (int r = 0; r < 10; ++r) {
            const Row& row = kRows[r];
            SCOPED_TRACE(std::string("font ") + (fontButton ? fontButton : "at start") + ", row " +
                         std::to_string(r + 1));
            // Rows lie 360 twips apart, starting at 360: row 1 is at 360 and row 10 at 3600.
            const int top = 360 + 360 * r;
            for (std::size_t i = 0; i < row.chain.size(); ++i) {
                const QString name = QLatin1String(row.chain[i]);
                QWidget* e = element(name);
                ASSERT_NE(e, nullptr) << name.toStdString();
                EXPECT_EQ(e->parentWidget(), panel) << name.toStdString();
                EXPECT_EQ(e->y(), px(top)) << name.toStdString();
                EXPECT_FALSE(e->isHidden()) << name.toStdString();
                const bool isBox = answerBox(name) != nullptr;
                if (isBox) {
                    // Boxes always have the same width and take the chosen font.
                    EXPECT_EQ(e->width(), px(495));
                    EXPECT_EQ(e->font().family(), family) << name.toStdString();
                } else {
                    // Labels are exactly as wide as their text, spaces included.
                    auto* l = label(name);
                    EXPECT_EQ(l->width(), QFontMetrics(l->font()).horizontalAdvance(l->text()))
                        << name.toStdString();
                    EXPECT_GT(l->width(), 0) << name.toStdString();
                    // Spacers keep Arial whatever font is chosen; other labels follow the choice.
                    const QString expectedFamily = kSpacers.count(name) ? QStringLiteral("Arial") : family;
                    EXPECT_EQ(l->font().family(), expectedFamily) << name.toStdString();
                }
                if (i == 0) {
                    // Each row starts 720 twips from the panel's left edge.
                    EXPECT_EQ(e->property("leftTwips").toInt(), 720);
                    EXPECT_EQ(e->x(), px(720));
                    continue;
                }
                const QString prevName = QLatin1String(row.chain[i - 1]);
                QWidget* prev = element(prevName);
                // Only a box, or the spacer Label64, leaves a gap before the next control.
                const bool gap = answerBox(prevName) != nullptr || prevName == QLatin1String("Label64");
                // The next left edge in twips is the previous one plus its width at 15 twips per
                // pixel plus 40 after a gap: 720 and 30 px give 1170, and 1210 after a box.
                EXPECT_EQ(e->property("leftTwips").toInt(),
                          prev->property("leftTwips").toInt() + prev->width() * 15 + (gap ? 40 : 0))
                    << name.toStdString();
                if (gap) {
                    // 40 twips: between two and three pixels on the screen.
                    EXPECT_GE(e->x() - (prev->x() + prev->width()), 2) << name.toStdString();
                    EXPECT_LE(e->x() - (prev->x() + prev->width()), 3) << name.toStdString();
                } else {
                    EXPECT_EQ(e->x(), prev->x() + prev->width()) << name.toStdString();
                }
            }
        }
    }
}

TEST_F(PuzzleTest, ThePanelAndItsButtonsStandInTheirPlacesAndSayWhatTheyDo) {
    PictureButton* panel = picture("foundation", QStringLiteral("Picture51"));
    // The panel has a fixed place in twips and stays hidden until the puzzles are built.
    EXPECT_EQ(panel->geometry(), twipsRect(3480, 820, 7815, 5355));
    EXPECT_TRUE(panel->isHidden());
    const struct {
        const char* name;
        const char* normal;
        const char* pressed;
    } buttons[] = {{"Picture53", "stapic/Picture40", "stapic/Picture41"},
                   {"Picture52", "stapic/Picture42", "stapic/Picture43"},
                   {"Picture55", "Numberpicfrm/Picture19", "Numberpicfrm/Picture20"},
                   {"Picture56", "Numberpicfrm/Picture21", "Numberpicfrm/Picture22"},
                   {"Picture57", "Numberpicfrm/Picture23", "Numberpicfrm/Picture24"}};
    // Starting at -1 lets the first button pass the check at any x, including 0.
    int left = -1;
    for (const auto& b : buttons) {
        PictureButton* p = picture("foundation", QLatin1String(b.name));
        ASSERT_NE(p, nullptr) << b.name;
        EXPECT_EQ(p->parentWidget(), panel) << b.name;
        EXPECT_EQ(p->image(), QLatin1String(b.normal)) << b.name;
        EXPECT_EQ(p->pressedImage(), QLatin1String(b.pressed)) << b.name;
        EXPECT_FALSE(p->toolTip().trimmed().isEmpty()) << b.name;
        EXPECT_FALSE(p->accessibleName().trimmed().isEmpty()) << b.name;
        // Save, Clear, then the three fonts, left to right.
        EXPECT_GT(p->x(), left) << b.name;
        left = p->x();
    }
    EXPECT_EQ(picture("foundation", QStringLiteral("Picture53"))->geometry(),
              twipsRect(130, 4830, 1110, 420));
}

// ---- answering -------------------------------------------------------------------------------------------

TEST_F(PuzzleTest, EnterWalksTheLeftThenTheRightBoxOfEachPuzzleAndBackToTheFirst) {
    startAndBuild();
    std::vector<QString> cycle;
    // Twenty boxes, left and right box of each row in row order, which is the order Enter must
    // follow.
    for (const Row& r : kRows)
        cycle.insert(cycle.end(), {QLatin1String(r.leftBox), QLatin1String(r.rightBox)});
    // Puzzle 10's right box closes the cycle.
    ASSERT_EQ(cycle[19], QStringLiteral("Text21"));
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        QLineEdit* from = answerBox(cycle[i]);
        from->setFocus();
        pressEnter(from);
        // The modulo sends Enter from the last box back to the first.
        EXPECT_EQ(focused(), answerBox(cycle[(i + 1) % cycle.size()])) << cycle[i].toStdString();
        EXPECT_TRUE(from->text().isEmpty()) << "Enter types nothing";
    }
    // The two steps that leave the row order: Text8 to Text11, Text21 back to Text4.
    answerBox(QStringLiteral("Text8"))->setFocus();
    pressEnter(answerBox(QStringLiteral("Text8")));
    EXPECT_EQ(focused(), answerBox(QStringLiteral("Text11")));
    pressEnter(answerBox(QStringLiteral("Text21")));
    EXPECT_EQ(focused(), answerBox(QStringLiteral("Text4")));
}

TEST_F(PuzzleTest, AnyCharacterCanBeTypedAndClearEmptiesEveryBoxButNothingElse) {
    startAndBuild();
    // Real key clicks, so letters, spaces and the minus sign are shown to pass the box's key
    // handling.
    QTest::keyClicks(answerBox(QStringLiteral("Text4")), QStringLiteral("a -7.5 x"));
    EXPECT_EQ(answerBox(QStringLiteral("Text4"))->text(), QStringLiteral("a -7.5 x"));
    typeAllRight();
    // Labels give their captions, boxes give an empty entry and every control gives its x, so
    // emptying the boxes leaves this list unchanged.
    const auto labelsAndPlaces = [this] {
        QStringList s;
        for (const Row& r : kRows) {
            for (const char* c : r.chain) {
                const QString n = QLatin1String(c);
                s << (answerBox(n) ? QString() : text(n)) << QString::number(element(n)->x());
            }
            s << text(QLatin1String(r.leftKey)) << text(QLatin1String(r.rightKey));
        }
        return s;
    };
    const QStringList before = labelsAndPlaces();
    // The focus is placed elsewhere to check that Clear returns it to the first box.
    answerBox(QStringLiteral("Text16"))->setFocus();

    // Picture52 is Clear; it empties the boxes but leaves the exercise running, so Stop stays
    // enabled.
    clickMain(QStringLiteral("Picture52"));
    for (const Row& r : kRows)
        for (const char* b : {r.leftBox, r.rightBox})
            EXPECT_TRUE(answerBox(QLatin1String(b))->text().isEmpty()) << b;
    EXPECT_EQ(focused(), answerBox(QStringLiteral("Text4")));
    EXPECT_EQ(labelsAndPlaces(), before);
    EXPECT_TRUE(stopButton()->isEnabled());
}

TEST_F(PuzzleTest, TheTypedAnswersStayIntoTheNextExerciseBesideNewPuzzles) {
    startAndBuild();
    answerBox(QStringLiteral("Text4"))->setText(QStringLiteral("12"));
    answerBox(QStringLiteral("Text21"))->setText(QStringLiteral("ab"));
    // What was typed survives Stop and Start, both before and after the new puzzles are laid out.
    stop();
    start();
    EXPECT_EQ(answerBox(QStringLiteral("Text4"))->text(), QStringLiteral("12"));
    layOutPuzzles();
    EXPECT_EQ(answerBox(QStringLiteral("Text4"))->text(), QStringLiteral("12"));
    EXPECT_EQ(answerBox(QStringLiteral("Text21"))->text(), QStringLiteral("ab"));
}

// ---- marking -----------------------------------------------------------------------------------------

struct MarkCase {
    // The case name, used as the test's suffix.
    const char* name;
    bool typeRight;                                          // false: every box stays empty
    std::vector<std::pair<const char*, const char*>> boxes;  // box texts typed over the right answers
    std::vector<std::pair<const char*, const char*>> keys;   // keys set before Stop
    // Label11's expected score, also shown by Label19, and Label6's expected count of wrong
    // puzzles.
    const char* score;
    const char* wrong;
    // Puzzles counted from 1, in the order the error log lists them.
    std::vector<int> wrongPuzzles;
};

// Lets gtest print a case by its name, not by its bytes.
void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

class PuzzleMarkTest : public PuzzleTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(PuzzleMarkTest, StopMarksEachPuzzleOnceLogsAndRecordsIt) {
    const MarkCase& c = GetParam();
    startAndBuild();
    // Keys first, then the right answers, then the overrides, so each override replaces a typed
    // right answer.
    for (const auto& [key, value] : c.keys) setKey(QLatin1String(key), QLatin1String(value));
    if (c.typeRight) typeAllRight();
    for (const auto& [b, value] : c.boxes) answerBox(QLatin1String(b))->setText(QLatin1String(value));
    // What the learner typed into a log is replaced by the marking.
    app().completeWindow()->appendLine(QStringLiteral("typed by the learner"));
    // The clock tick fixes the stop time shown in the history entry.
    now_ = QTime(10, 25, 31);
    timer("Timer1")->timeout({});
    QStringList lines;
    // The expected lines are composed from the controls as they stand before Stop hides the panel.
    for (int p = 1; p <= 10; ++p) lines << expectedLine(p);
    stop();

    EXPECT_EQ(text(QStringLiteral("Label11")), QLatin1String(c.score));
    EXPECT_EQ(text(QStringLiteral("Label6")), QLatin1String(c.wrong));
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("10"));
    EXPECT_EQ(text(QStringLiteral("Label19")), QLatin1String(c.score));
    // Two stars for each right puzzle: ten right puzzles show 20 of the 21 stars and three wrong
    // show 14, so the last star never shows.
    const int stars = 2 * (10 - static_cast<int>(c.wrongPuzzles.size()));
    for (int i = 0; i < 21; ++i) EXPECT_EQ(starShown(i), i < stars) << "star " << i;

    const QString complete = QStringLiteral("Complete:") + kCrLf + lines.join(kCrLf);
    QString error = QStringLiteral("Error:");
    // The error log repeats only the wrong puzzles' lines, in puzzle order.
    for (int p : c.wrongPuzzles) error += kCrLf + lines[p - 1];
    EXPECT_EQ(completeLog(), complete);
    EXPECT_EQ(errorLog(), error);
    // The record is the complete log followed by the error log, joined by CRLF.
    EXPECT_EQ(app().records().at(0), complete + kCrLf + error);
    ASSERT_EQ(app().historyWindow()->list()->count(), 1);
    EXPECT_EQ(app().historyWindow()->list()->item(0)->text(), QStringLiteral("0:   10:25:31  -  10:15:35"));
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("1"));
    EXPECT_TRUE(picture("foundation", QStringLiteral("Picture51"))->isHidden());
    EXPECT_FALSE(stopButton()->isEnabled());
}

// ThreeWrong changes four boxes, but Text18 and Text19 both belong to puzzle 9, so only three
// puzzles are wrong and the score is 70.
INSTANTIATE_TEST_SUITE_P(
    Marking, PuzzleMarkTest,
    ::testing::Values(
        MarkCase{"AllRight", true, {}, {}, "100", "0", {}},
        MarkCase{"ThreeWrong",
                 true,
                 {{"Text22", "0"}, {"Text10", ""}, {"Text18", "x"}, {"Text19", "1000"}},
                 {},
                 "70",
                 "3",
                 {2, 5, 9}},
        MarkCase{"AllEmpty", false, {}, {}, "0", "10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        MarkCase{"OnlyTheRightBoxOfPuzzle4", true, {{"Text8", "1000"}}, {}, "90", "1", {4}},
        MarkCase{"SevenWrittenOtherwise",
                 true,
                 {{"Text4", "7.0"}, {"Text2", "07"}, {"Text13", " 7"}},
                 {{"Label26", "7"}, {"Label27", "7"}, {"Label44", "7"}},
                 "100",
                 "0",
                 {}},
        MarkCase{"MinusFiveIsNotFive", true, {{"Text15", "-5"}}, {{"Label47", "5"}}, "90", "1", {7}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// ---- save --------------------------------------------------------------------------------------------

TEST_F(PuzzleTest, SaveWritesTheTypedAnswersAndBlanksButNeverTheKeysAndChangesNothing) {
    // The clock reading gives the saved files their names, 09h05m03s.
    now_ = QTime(9, 5, 3);
    timer("Timer1")->timeout({});
    startAndBuild();
    // Keys that no shown term under the limit 100 can hold.
    int n = 0;
    for (const Row& r : kRows)
        for (const char* key : {r.leftKey, r.rightKey})
            label(QLatin1String(key))->setText(QString::number(987650 + n++));
    answerBox(QStringLiteral("Text4"))->setText(QStringLiteral("4321"));
    answerBox(QStringLiteral("Text21"))->setText(QStringLiteral("8765"));
    answerBox(QStringLiteral("Text7"))->setFocus();
    // Save must change nothing on screen: not the puzzles, the focus, or Stop.
    const QStringList before = snapshot();
    clickMain(QStringLiteral("Picture53"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(focused(), answerBox(QStringLiteral("Text7")));
    EXPECT_TRUE(stopButton()->isEnabled());

    const QDir dir(saveDir_.path());
    ASSERT_TRUE(dir.exists(QStringLiteral("TDPpuzzles09h05m03s.txt")));
    ASSERT_TRUE(dir.exists(QStringLiteral("TDPpuzzles09h05m03s.pdf")));
    QFile txt(dir.filePath(QStringLiteral("TDPpuzzles09h05m03s.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(txt.readAll());
    EXPECT_FALSE(content.contains(QStringLiteral("98765")));
    EXPECT_TRUE(content.contains(QStringLiteral("(4321)")));
    EXPECT_TRUE(content.contains(QStringLiteral("(8765)")));
    // Twenty boxes, two of them typed, leave 18 blanks.
    EXPECT_EQ(content.count(QStringLiteral("(______)")), 18);
    // A label's caption stands in the text as shown, without its padding spaces.
    EXPECT_TRUE(content.contains(text(QStringLiteral("Label45")).trimmed())) << content.toStdString();
    // The PDF's text is read without spaces, since its spacing can differ.
    const QString pdf = pdfTextNoSpaces(dir.filePath(QStringLiteral("TDPpuzzles09h05m03s.pdf")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("(4321)"))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("98765")));
    EXPECT_FALSE(label(QStringLiteral("puzzleSaveStatus"))->text().isEmpty());

    // The message goes with the next exercise.
    stop();
    start();
    EXPECT_TRUE(label(QStringLiteral("puzzleSaveStatus"))->text().isEmpty());
}

TEST_F(PuzzleTest, SaveWhileThePuzzlesAreBuiltLeavesTheStagesToGoOnAndShowsNoKey) {
    now_ = QTime(9, 5, 3);
    timer("Timer1")->timeout({});
    start();
    // Four ticks build puzzles 1 to 4, and Text9 is the left box of puzzle 4.
    tick(4);
    answerBox(QStringLiteral("Text9"))->setText(QStringLiteral("4321"));  // no key under the limit 100
    answerBox(QStringLiteral("Text9"))->setFocus();
    QStringList keys;
    for (int p = 0; p < 4; ++p)
        keys << text(QLatin1String(kRows[p].leftKey)) << text(QLatin1String(kRows[p].rightKey));
    const QStringList before = snapshot();
    clickMain(QStringLiteral("Picture53"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(focused(), answerBox(QStringLiteral("Text9")));

    // Each built puzzle's line stands as shown, with its boxes as typed or blank, never with its key.
    QFile txt(QDir(saveDir_.path()).filePath(QStringLiteral("TDPpuzzles09h05m03s.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(txt.readAll()).split(kCrLf);
    for (int p = 0; p < 4; ++p) {
        // Saved puzzle lines begin with their number, a dot and two spaces.
        const QString prefix = QStringLiteral("%1.  ").arg(p + 1);
        const auto line =
            std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(prefix); });
        ASSERT_NE(line, lines.end()) << p + 1;
        // Only puzzle 4's left box was typed; the others save as blanks, each followed by a space.
        const QString left = p == 3 ? QStringLiteral("(4321)") : QStringLiteral("(______)");
        EXPECT_TRUE(line->contains(left + QLatin1Char(' '))) << line->toStdString();
        for (const QString& key : {keys[2 * p], keys[2 * p + 1]})
            EXPECT_FALSE(line->contains(QLatin1Char('(') + key + QLatin1Char(')'))) << line->toStdString();
    }

    // The stages go on from where they were, and Stop comes back with the eleventh.
    tick(7);
    EXPECT_FALSE(timer("Timer4")->isActive());
    EXPECT_TRUE(stopButton()->isEnabled());
    // Label62 opens puzzle 10, so with no '?' left every puzzle is built.
    EXPECT_FALSE(text(QStringLiteral("Label62")).contains(QLatin1Char('?')));
}

}  // namespace
}  // namespace mathdrill::testing
