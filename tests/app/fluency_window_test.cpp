// SPDX-License-Identifier: GPL-3.0-or-later
// The fluency-check window on plain data: a store that keeps the checks in a list, settings in a file of
// the test's own and a clock the test moves. The warm-up before the first check, the check with its
// countdown and score, the check handed to the store, the chart and a parent's settings; and the way in
// from the progress window.
#include "app/fluency_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/fluency_chart.h"
#include "model/game_clock.h"
#include "model/game_settings.h"
#include "model/progress_store_backend.h"
#include "support/data_folder.h"
#include "ui/translations.h"
#include "ui/view_scale.h"

namespace mathdrill::testing {
namespace {

// A store with one learner that keeps fluency checks in a list (or refuses them), and nothing else.
class CheckListBackend : public ProgressStoreBackend {
public:
    // Public, so tests can seed checks and read what the window recorded.
    std::vector<FluencyCheckRecord> checks;
    int recordCalls = 0;
    // Set to false to make recordFluencyCheck() refuse, as a store that cannot write would.
    bool keeps = true;

    bool isAvailable() const override { return true; }
    QString statusLine() const override { return {}; }
    QString filePath() const override { return {}; }
    QString setAsidePath() const override { return {}; }
    QString waitingFilePath() const override { return {}; }
    void setFileReplacedHandler(std::function<void()>) override {}
    // The only learner has id 1, the id the window's learner function returns in open().
    std::vector<Learner> learners() const override { return {Learner{1, QStringLiteral("Mia"), {}, {}}}; }
    std::optional<std::int64_t> addLearner(const QString&, const QString&) override { return std::nullopt; }
    bool renameLearner(std::int64_t, const QString&) override { return false; }
    RecordResult record(std::int64_t, const ExerciseOutcome&) override { return RecordResult::NotKept; }
    RecordResult recordAll(std::int64_t, std::span<const ExerciseOutcome>) override {
        return RecordResult::NotKept;
    }
    int waitingCount() const override { return 0; }
    RecordResult writeWaiting() override { return RecordResult::Stored; }
    int close() override { return 0; }
    std::vector<ExercisePoint> exerciseSeries(std::int64_t, Mode, QDate, QDate) const override { return {}; }
    std::vector<WeakSpot> weakestKinds(std::int64_t, QDate) const override { return {}; }
    std::vector<WeakSpot> weakestRanges(std::int64_t, QDate) const override { return {}; }
    ProgressTotals totals(std::int64_t, QDate) const override { return {}; }
    std::optional<QByteArray> exportCsv(std::int64_t) const override { return std::nullopt; }
    ProgressCsvWriter csvWriter() const override { return nullptr; }
    std::vector<DueMistake> dueMistakes(std::int64_t, QDate, int) const override { return {}; }
    std::vector<FactRecord> factRecords(std::int64_t) const override { return {}; }
    // Calls are counted before the refusal test, so a test can tell "tried and refused" apart from
    // "never tried"; any learner other than 1 is refused.
    bool recordFluencyCheck(std::int64_t learner, const FluencyCheckRecord& check) override {
        ++recordCalls;
        if (!keeps || learner != 1) return false;
        checks.push_back(check);
        return true;
    }
    // Returns a copy, in the order stored or seeded, not sorted.
    std::vector<FluencyCheckRecord> fluencyChecks(std::int64_t learner) const override {
        return learner == 1 ? checks : std::vector<FluencyCheckRecord>{};
    }
    LessonMemoryRecords lessonMemory(std::int64_t) const override { return {}; }
};

class FluencyWindowTest : public ::testing::Test {
protected:
    // The raw backend pointer is taken before ownership moves into the ProgressStore; settings
    // live in a file inside the test's own temporary folder; the clock reads now_ and today_, so a
    // test moves time by assigning to them.
    void SetUp() override {
        useLanguage(kEnglish);  // with English's forms of words with a count
        auto backend = std::make_unique<CheckListBackend>();
        backend_ = backend.get();
        store_ = std::make_unique<ProgressStore>(std::move(backend));
        settings_ =
            std::make_unique<GameSettings>(SettingsFile(folder_.filePath(QStringLiteral("settings.ini"))));
        clock_.setTimeSource([this] { return now_; });
        clock_.setDateSource([this] { return today_; });
    }
    // The window goes first, then the view scale is put back to 100 percent, because that scale is
    // shared by the whole process and one test changes it.
    void TearDown() override {
        window_.reset();
        ViewScale::instance().setScale(1.0, ViewSize::ofPercent(100));
    }

    // The learner function always answers 1, and showFor() is given no parent widget.
    FluencyWindow& open() {
        window_ = std::make_unique<FluencyWindow>(
            *store_, *settings_, [] { return std::int64_t{1}; }, clock_);
        window_->showFor(nullptr);
        return *window_;
    }
    // Finds a descendant by its object name; a missing one is recorded as a failure naming it, and
    // null is returned.
    template <class T = QWidget>
    T* control(const char* name) {
        T* found = window_->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* label) { return control<QLabel>(label)->text(); }
    // The Return key submits what was typed, as a learner would.
    void type(const char* box, const QString& digits) {
        QTest::keyClicks(control<QLineEdit>(box), digits);
        QTest::keyClick(control<QLineEdit>(box), Qt::Key_Return);
    }
    // Emits the timer's signal directly, passing {} for its private-signal argument; no real time
    // passes, so the window must read the time from clock_.
    void tick() { control<QTimer>("fluencyTimer")->timeout({}); }
    // A profile whose warm-up is not due, so that Start begins the check.
    void warmedUp() {
        // 250 ms per digit, measured three days before today_, so the warm-up is not due.
        settings_->setFluencyProfile(
            1, FluencyProfile{.typing = TypingSpeed::measured(250), .typingMeasured = today_.addDays(-3)});
    }

    QTemporaryDir folder_;
    CheckListBackend* backend_ = nullptr;
    std::unique_ptr<ProgressStore> store_;
    std::unique_ptr<GameSettings> settings_;
    GameClock clock_;
    QTime now_{16, 0, 0};
    QDate today_{2026, 12, 14};
    std::unique_ptr<FluencyWindow> window_;
};

TEST_F(FluencyWindowTest, TheFirstCheckBeginsWithTheWarmUpWhichKeepsTheTypingSpeed) {
    FluencyWindow& window = open();
    EXPECT_FALSE(control<QLabel>("fluencyWarmUpNote")->isHidden());
    QTest::mouseClick(control<QPushButton>("fluencyStart"), Qt::LeftButton);
    ASSERT_EQ(window.stage(), FluencyWindow::Stage::WarmUp);
    for (int i = 0; i < TypingWarmUp::kNumbers; ++i) {
        const QString number = text("warmUpNumber");
        EXPECT_EQ(text("warmUpProgress"), QStringLiteral("Number %1 of 10").arg(i + 1));
        // Time moves before typing, so each answer takes 400 ms per digit (a three-digit number
        // takes 1200 ms) and the measured speed comes out at 400.
        now_ = now_.addMSecs(400 * number.size());
        type("warmUpAnswer", number);
    }
    const FluencyProfile profile = settings_->fluencyProfile(1);
    EXPECT_FALSE(profile.typing.isDefault);
    EXPECT_EQ(profile.typing.msPerDigit, 400);
    EXPECT_EQ(profile.typingMeasured, today_);
    // The check follows at once; the next one needs no warm-up for a month.
    EXPECT_EQ(window.stage(), FluencyWindow::Stage::Checking);
    // A minute later one tick ends the one-minute check, and "again" returns to the start with no
    // warm-up due.
    now_ = now_.addSecs(60);
    tick();
    QTest::mouseClick(control<QPushButton>("fluencyAgain"), Qt::LeftButton);
    EXPECT_TRUE(control<QLabel>("fluencyWarmUpNote")->isHidden());
    // After kWarmUpEveryDays days, refresh() shows the warm-up note again.
    today_ = today_.addDays(FluencyProfile::kWarmUpEveryDays);
    window.refresh();
    EXPECT_FALSE(control<QLabel>("fluencyWarmUpNote")->isHidden());
}

TEST_F(FluencyWindowTest, ACheckCountsDownScoresTheAnswersAndHandsTheCheckToTheStore) {
    warmedUp();
    FluencyWindow& window = open();
    control<QRadioButton>("fluencyAddition")->click();
    control<QPushButton>("fluencyStart")->click();
    ASSERT_EQ(window.stage(), FluencyWindow::Stage::Checking);
    EXPECT_EQ(text("fluencyCountdown"), QStringLiteral("1:00"));
    int digits = 0;
    // Twelve answers at 2 s each use 24 s; every third (i = 2, 5, 8, 11) is left empty, so 8 of 12
    // are right and only the answered ones add digits.
    for (int i = 0; i < 12; ++i) {
        const FluencyCheck* check = window.check();
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->operation(), DrillOperation::Addition);
        EXPECT_TRUE(text("fluencyQuestion").contains(QStringLiteral(" + ")));
        const QString expected = QString::fromStdString(check->expectedText());
        digits += i % 3 == 2 ? 0 : static_cast<int>(expected.size());
        now_ = now_.addMSecs(2000);
        type("fluencyAnswer", i % 3 == 2 ? QString() : expected);  // every third skipped
    }
    tick();
    // 60 s less 24 s leaves 36 s, shown as "0:36".
    EXPECT_EQ(text("fluencyCountdown"), QStringLiteral("0:36"));
    now_ = now_.addMSecs(36'000);
    tick();
    ASSERT_EQ(window.stage(), FluencyWindow::Stage::Score);
    ASSERT_EQ(backend_->recordCalls, 1);
    ASSERT_EQ(backend_->checks.size(), 1u);
    const FluencyCheckRecord& kept = backend_->checks.front();
    EXPECT_EQ(kept.operation, DrillOperation::Addition);
    EXPECT_EQ(kept.seconds, 60);
    EXPECT_EQ(kept.answered, 12);
    EXPECT_EQ(kept.right, 8);
    EXPECT_EQ(kept.digitsCorrect, digits);
    // The check is dated at its end: 16:00:00 plus 24 s plus 36 s gives 16:01:00.
    EXPECT_EQ(kept.taken, QDateTime(today_, QTime(16, 1, 0)));
    EXPECT_EQ(text("fluencyScore"), QStringLiteral("%1 digits correct per minute").arg(digits));
    EXPECT_TRUE(control<QLabel>("fluencyKeepStatus")->isHidden());
    // The chart shows the check from the store, and tells it in words.
    EXPECT_EQ(window.chart()->shownChecks().size(), 1u);
    EXPECT_TRUE(window.chart()->accessibleDescription().contains(
        QStringLiteral("%1 digits correct per minute, 1 minute").arg(digits)));
}

TEST_F(FluencyWindowTest, ATwoMinuteCheckLastsTwoMinutesAndScoresPerMinute) {
    warmedUp();
    FluencyWindow& window = open();
    control<QRadioButton>("fluencyTwoMinutes")->click();
    control<QPushButton>("fluencyStart")->click();
    EXPECT_EQ(text("fluencyCountdown"), QStringLiteral("2:00"));
    const QString expected = QString::fromStdString(window.check()->expectedText());
    type("fluencyAnswer", expected);
    // At 119 s the check still runs; the tick at 120 s ends it, and the stored digits are the raw
    // count over the two minutes.
    now_ = now_.addSecs(119);
    tick();
    EXPECT_EQ(window.stage(), FluencyWindow::Stage::Checking);
    now_ = now_.addSecs(1);
    tick();
    ASSERT_EQ(backend_->checks.size(), 1u);
    EXPECT_EQ(backend_->checks.front().seconds, 120);
    EXPECT_EQ(backend_->checks.front().digitsCorrect, expected.size());
}

TEST_F(FluencyWindowTest, ACheckTheStoreCannotKeepStillShowsAndSaysSo) {
    warmedUp();
    backend_->keeps = false;
    FluencyWindow& window = open();
    control<QPushButton>("fluencyStart")->click();
    now_ = now_.addSecs(60);
    // The answer arrives after time is up, so it ends the check and counts nothing.
    type("fluencyAnswer", QStringLiteral("1"));  // after the time: ends the check, counts nothing
    ASSERT_EQ(window.stage(), FluencyWindow::Stage::Score);
    EXPECT_EQ(backend_->recordCalls, 1);
    EXPECT_EQ(window.lastCheck()->answered, 0);
    EXPECT_FALSE(control<QLabel>("fluencyKeepStatus")->isHidden());
    // The store kept nothing, yet the chart shows one check, the one just taken.
    EXPECT_EQ(window.chart()->shownChecks().size(), 1u);
}

TEST_F(FluencyWindowTest, ClosingDuringACheckDropsItWithoutKeepingAnything) {
    warmedUp();
    FluencyWindow& window = open();
    control<QPushButton>("fluencyStart")->click();
    ASSERT_EQ(window.stage(), FluencyWindow::Stage::Checking);
    // Escape closes the window during a check; the check is dropped, the timer stops, and nothing
    // reaches the store.
    QTest::keyClick(control<QLineEdit>("fluencyAnswer"), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.stage(), FluencyWindow::Stage::Choosing);
    EXPECT_FALSE(control<QTimer>("fluencyTimer")->isActive());
    EXPECT_EQ(backend_->recordCalls, 0);
}

TEST_F(FluencyWindowTest, TheChartShowsTheChosenOperationWithTheAgesRangeAndTheGoal) {
    const auto check = [](int day, DrillOperation operation, int digits) {
        FluencyCheckRecord record;
        record.taken = QDateTime(QDate(2026, 11, day), QTime(17, 0));
        record.operation = operation;
        record.digitsCorrect = digits;
        return record;
    };
    // The checks are seeded out of date order; the chart first shows multiplication only, oldest
    // first, so day 2 (18) comes before day 20 (30).
    backend_->checks = {check(20, DrillOperation::Multiplication, 30),
                        check(2, DrillOperation::Multiplication, 18), check(9, DrillOperation::Addition, 40)};
    FluencyWindow& window = open();
    FluencyChart* chart = window.chart();
    ASSERT_EQ(chart->shownChecks().size(), 2u);  // multiplication, oldest first
    EXPECT_EQ(chart->shownChecks()[0].digitsCorrect, 18);
    EXPECT_EQ(chart->bands().size(), 2u);  // no age: both ranges
    EXPECT_EQ(chart->goal(), 31);
    const QString description = chart->accessibleDescription();
    EXPECT_TRUE(description.contains(QStringLiteral("18 digits correct per minute")));
    EXPECT_TRUE(description.contains(QStringLiteral("30 digits correct per minute")));
    EXPECT_FALSE(description.contains(QStringLiteral("40 digits")));
    EXPECT_TRUE(chart->accessibleName().contains(QStringLiteral("Multiplication")));

    // A parent sets the age and a goal: kept for the learner, the chart follows.
    control<QSpinBox>("fluencyAge")->setValue(10);
    EXPECT_EQ(settings_->fluencyProfile(1).age, 10);
    EXPECT_EQ(chart->bands(), (std::vector<FluencyBand>{{24, 49}}));
    EXPECT_EQ(chart->goal(), 49);
    control<QSpinBox>("fluencyGoal")->setValue(55);
    EXPECT_EQ(settings_->fluencyProfile(1).goalDigitsPerMinute, 55);
    EXPECT_EQ(chart->goal(), 55);
    // The axis reaches at least 60 so a goal of 55 fits under it.
    EXPECT_GE(chart->axisTop(), 60);
    // Back to "not set": the goal is the range's top again, and the setting is gone.
    control<QSpinBox>("fluencyGoal")->setValue(0);
    EXPECT_EQ(settings_->fluencyProfile(1).goalDigitsPerMinute, std::nullopt);
    EXPECT_EQ(chart->goal(), 49);

    control<QRadioButton>("fluencyAddition")->click();
    ASSERT_EQ(chart->shownChecks().size(), 1u);
    EXPECT_EQ(chart->shownChecks()[0].digitsCorrect, 40);
}

TEST_F(FluencyWindowTest, TheThresholdIsAParentsInSecondsAndTheAgesWhenNotSet) {
    open();
    // Zero means "from the age"; a value in seconds is kept as milliseconds, so 2.5 s is stored as
    // 2500.
    auto* threshold = control<QDoubleSpinBox>("fluencyThreshold");
    EXPECT_EQ(threshold->value(), 0.0);  // "from the age"
    threshold->setValue(2.5);
    EXPECT_EQ(settings_->fluencyProfile(1).thresholdMs, 2500);
    EXPECT_TRUE(text("fluencyTyping").contains(QStringLiteral("2.5 s")));
    threshold->setValue(0);
    EXPECT_EQ(settings_->fluencyProfile(1).thresholdMs, std::nullopt);
    control<QSpinBox>("fluencyAge")->setValue(9);
    // With no threshold of its own, the age decides the effective one; with no warm-up taken, the
    // typing line says "not measured".
    EXPECT_EQ(settings_->fluencyProfile(1).effectiveThresholdMs(), 2000);
    EXPECT_TRUE(text("fluencyTyping").contains(QStringLiteral("not measured")));
}

TEST_F(FluencyWindowTest, TheWindowAndItsChartFollowTheViewSize) {
    FluencyWindow& window = open();
    const QSize chartAt100 = window.chart()->size();
    // At 200 percent the chart's width and height double, give or take 2 pixels for rounding.
    ViewScale::instance().setScale(2.0, ViewSize::ofPercent(200));
    EXPECT_EQ(window.size(), QSize(FluencyWindow::kWidth * 2 / 15, FluencyWindow::kHeight * 2 / 15));
    EXPECT_NEAR(window.chart()->width(), chartAt100.width() * 2, 2);
    EXPECT_NEAR(window.chart()->height(), chartAt100.height() * 2, 2);
}

// The way in: the progress window's button opens the window for the learner shown.
class FluencyFromProgressTest : public OwnDataFolderGameTest {};

TEST_F(FluencyFromProgressTest, TheProgressWindowsButtonOpensTheFluencyCheck) {
    // Opens the progress window from the start screen; its fluencyCheck button must be visible and
    // must have a text or an accessible name.
    click("start", QStringLiteral("progressButton"));
    auto* button = control<QPushButton>("progressWindow", QStringLiteral("fluencyCheck"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->accessibleName().isEmpty() && button->text().isEmpty());
    button->click();
    // The fluency window is found as a form of its own, shown, and titled for the fluency check.
    QWidget* window = form("fluencyWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Fluency check")));
}

}  // namespace
}  // namespace mathdrill::testing
