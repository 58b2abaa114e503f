// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's lasting progress: every finished exercise lands in the progress file, and the progress
// window opened from the start menu shows it and exports it.
#include "app/progress_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "model/progress_store.h"
#include "support/data_folder.h"
#include "ui/translations.h"

namespace mathdrill::testing {
namespace {

// Each test has a data folder and a save folder of its own.
class ProgressTest : public OwnDataFolderGameTest {
protected:
    // Exports land in a temporary save folder, so a test can check whether a file was written by
    // listing that folder.
    void SetUp() override {
        OwnDataFolderGameTest::SetUp();
        app().setSaveFolder(saveFolder_.path());
    }

    // This returns nullptr if the form is missing or is not a ProgressWindow.
    ProgressWindow* openProgress() {
        click("start", QStringLiteral("progressButton"));
        return qobject_cast<ProgressWindow*>(form("progressWindow"));
    }

    QTemporaryDir saveFolder_;
};

// Modes are stored as 1, 2 and 3 in the order Foundation, Examination, Difficulty, which is why
// row i must hold i + 1.
TEST_F(ProgressTest, AnExerciseInEachModeLeavesItsRowInTheProgressFile) {
    for (Mode mode : {Mode::Foundation, Mode::Examination, Mode::Difficulty}) {
        SCOPED_TRACE(number(mode));
        playShortExercise(mode);
        clickMain(QStringLiteral("Picture11"));  // back to the menu
        // The main window unloaded by Picture11 is deleted here, before the next mode loads a new
        // one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const auto modes = progressFileRows(QStringLiteral("SELECT mode FROM exercises ORDER BY id"));
    ASSERT_EQ(modes.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(modes[i][0].toInt(), i + 1);
    const auto dates = progressFileRows(QStringLiteral("SELECT DISTINCT date FROM exercises"));
    ASSERT_EQ(dates.size(), 1u);
    // All three exercises carry today's date, written as yyyy-MM-dd.
    EXPECT_EQ(dates[0][0], QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    const auto learners = progressFileRows(QStringLiteral("SELECT name FROM learners"));
    ASSERT_EQ(learners.size(), 1u);
    EXPECT_EQ(learners[0][0], QStringLiteral("Learner"));
}

// Only the start menu has been shown, and the file does not exist yet.
TEST_F(ProgressTest, TheStartMenuDoesNotOpenTheProgressFile) {
    EXPECT_FALSE(QFile::exists(ProgressStore::defaultFilePath()));
}

// A folder at the file's path makes the file impossible to open as a database.
TEST_F(ProgressTest, AStoreThatCannotBeOpenedNeitherStopsTheGameNorHidesWhy) {
    // A folder where the progress file should be.
    ASSERT_TRUE(QDir().mkpath(ProgressStore::defaultFilePath()));
    playShortExercise(Mode::Foundation);
    EXPECT_EQ(text(QStringLiteral("Label7")), QStringLiteral("1"));  // the game went on to exercise 1
    clickMain(QStringLiteral("Picture11"));
    ProgressWindow* window = openProgress();
    ASSERT_NE(window, nullptr);
    auto* status = window->findChild<QLabel*>(QStringLiteral("progressStatus"));
    EXPECT_FALSE(status->isHidden());
    EXPECT_FALSE(status->text().isEmpty());
    // With no store, the export writes nothing to the save folder.
    click("progressWindow", QStringLiteral("exportCsv"));
    EXPECT_TRUE(QDir(saveFolder_.path()).entryList(QDir::Files).isEmpty());
}

// Yesterday and today each get one exercise of two questions with one wrong answer. The exercises
// are written through a store of the test's own before the game opens the file.
class PreparedProgressTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Two days of exercises, written before the game opens the file.
        ProgressStore store(ProgressStore::defaultFilePath());
        ASSERT_TRUE(store.isAvailable());
        const std::int64_t learner = store.learners().front().id;
        std::vector<ExerciseOutcome> outcomes;
        const QDate today = QDate::currentDate();
        for (int day : {1, 0}) {
            ExerciseOutcome o;
            o.mode = Mode::Foundation;
            o.kind = chainedKind(3);
            o.limit = 20;
            o.date = today.addDays(-day).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
            o.startTime = "10:00:00";
            o.endTime = "10:05:00";
            // The last number of each item is a time in milliseconds. Over both days this gives
            // (2000 + 4000) × 2 / 4 = 3000 ms, shown as 3.0 s, and 2 right answers out of 4 give
            // 50 %.
            o.items = {{"7+8=", "15", "15", true, 2000}, {"9+6=", "14", "15", false, 4000}};
            o.answered = 2;
            o.wrong = 1;
            o.score = 10;
            outcomes.push_back(o);
        }
        ASSERT_EQ(store.recordAll(learner, outcomes), ProgressStore::RecordResult::Stored);
    }
};

// Two days give a streak of 2, and two 10:00–10:05 exercises give 10 minutes. The status line
// stays hidden while the file is fine.
TEST_F(PreparedProgressTest, TheProgressButtonOpensTheWindowWithTheTotalsTableAndChart) {
    ProgressWindow* window = openProgress();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(form("start")->isHidden());  // the menu stays

    const QString totals = window->findChild<QLabel*>(QStringLiteral("progressTotals"))->text();
    for (const char* part : {"Days practised: 2", "Current streak: 2 days", "Exercises: 2",
                             "Questions answered: 4", "Time spent: 0 h 10 min"})
        EXPECT_TRUE(totals.contains(QLatin1String(part))) << part << " in " << totals.toStdString();
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("progressStatus"))->isHidden());

    auto* table = window->findChild<QTableWidget*>(QStringLiteral("weakSpots"));
    ASSERT_GE(table->rowCount(), 2);
    // The first weak-spot row is the kind stored as chainedKind(3).
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Question kind 3"));
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("4"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("50%"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("3.0 s"));

    EXPECT_EQ(window->findChild<ProgressChart*>(QStringLiteral("progressChart"))->points().size(), 2u);
}

// The window's numbers, shares, times and dates as each language writes them.
struct LocaleRow {
    const char* language;
    std::vector<const char*> totals;  // parts of the totals
    const char* share;
    const char* average;
    const char* date;  // 13 December 2026 on the chart's time axis
};

void PrintTo(const LocaleRow& row, std::ostream* os) {
    *os << row.language;
}

// The language is set back to English before the base teardown, so the next test starts in
// English.
class ProgressLocaleTest : public PreparedProgressTest, public ::testing::WithParamInterface<LocaleRow> {
protected:
    void TearDown() override {
        useLanguage(kEnglish);
        PreparedProgressTest::TearDown();
    }
};

TEST_P(ProgressLocaleTest, NumbersSharesTimesAndDatesAreWrittenAsTheLanguageWritesThem) {
    const LocaleRow& row = GetParam();
    // useLanguage returns the language now in use, so a translation that failed to load stops the
    // test here.
    ASSERT_EQ(useLanguage(QLatin1String(row.language)), QLatin1String(row.language));
    ProgressWindow* window = openProgress();
    ASSERT_NE(window, nullptr);
    const QString totals = window->findChild<QLabel*>(QStringLiteral("progressTotals"))->text();
    for (const char* part : row.totals)
        EXPECT_TRUE(totals.contains(QString::fromUtf8(part))) << part << " in " << totals.toStdString();
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("weakSpots"));
    ASSERT_GE(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("4"));
    EXPECT_EQ(table->item(0, 2)->text(), QString::fromUtf8(row.share));
    EXPECT_EQ(table->item(0, 3)->text(), QString::fromUtf8(row.average));
    auto* chart = window->findChild<ProgressChart*>(QStringLiteral("progressChart"));
    EXPECT_EQ(chart->dateText(QDate(2026, 12, 13)), QString::fromUtf8(row.date));
    // The share label format is a printf format. Given 50, it must write the same text as the
    // table's share cell, for example %d%% gives 50%.
    EXPECT_EQ(QString::asprintf(chart->shareLabelFormat().toUtf8().constData(), 50), QString::fromUtf8(row.share));

    // Switching the language while the window is open writes them anew.
    ASSERT_EQ(useLanguage(kEnglish), kEnglish);
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("50%"));
    EXPECT_EQ(chart->dateText(QDate(2026, 12, 13)), QStringLiteral("13 Dec"));
    EXPECT_EQ(chart->shareLabelFormat(), QStringLiteral("%d%%"));
}

// German and Spanish put a no-break space before % and before s, and use a decimal comma.
INSTANTIATE_TEST_SUITE_P(
    Languages, ProgressLocaleTest,
    ::testing::Values(
        LocaleRow{"en", {"Questions answered: 4", "Time spent: 0 h 10 min"}, "50%", "3.0 s", "13 Dec"},
        LocaleRow{
            "de", {"Beantwortete Aufgaben: 4", "0 Std. 10 Min."}, "50\u00A0%", "3,0\u00A0s", "13. Dez."},
        LocaleRow{"es", {"Preguntas respondidas: 4", "0 h 10 min"}, "50\u00A0%", "3,0\u00A0s", "13 dic"}));

TEST_F(ProgressTest, TabGoesFromTheFluencyCheckToTheFactsOnTheirRowLeftToRight) {
    ProgressWindow* window = openProgress();
    ASSERT_NE(window, nullptr);
    auto* fluency = window->findChild<QPushButton*>(QStringLiteral("fluencyCheck"));
    auto* mastery = window->findChild<QPushButton*>(QStringLiteral("masteryButton"));
    ASSERT_LT(fluency->x(), mastery->x());
    // Tab order must follow the row from left to right, so the fluency check is placed left of the
    // mastery button and comes before it in the focus chain.
    EXPECT_EQ(fluency->nextInFocusChain(), mastery);
}

// The window is never reopened. The third point comes from the exercise finished while the window
// was already open.
TEST_F(PreparedProgressTest, AFinishedExerciseShowsInAnOpenProgressWindow) {
    ProgressWindow* window = openProgress();
    playShortExercise(Mode::Foundation);
    EXPECT_EQ(window->findChild<ProgressChart*>(QStringLiteral("progressChart"))->points().size(), 3u);
}

}  // namespace
}  // namespace mathdrill::testing
