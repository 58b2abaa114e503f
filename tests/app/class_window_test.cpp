// SPDX-License-Identifier: GPL-3.0-or-later
// The class view from the progress window: classButton in free space, the parent's PIN set the first time
// (typed twice) and asked each time after, a pause after three wrong PINs, the class's rows, Enter on a
// row for that learner's progress to read only, Export as CSV, Print on one page, and Esc.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/class_window.h"
#include "model/game_settings.h"
#include "model/progress_csv.h"
#include "model/game_clock.h"
#include "model/progress_store.h"
#include "model/progress_store_backend.h"
#include "paper/pdf_tools.h"
#include "support/data_folder.h"

namespace mathdrill::testing {
namespace {

// A fixed today for the app and for the teacher's clock, so labels such as "Yesterday" and the
// dated export names stay the same on every run.
const QDate kThursday(2026, 12, 17);

// An exercise on `day` with `right` answers right, then `wrong` answers wrong. Item i asks
// "10+(10+i)=" and expects 20+i, and a wrong item gives "1". For 9 right and 1 wrong, the score is
// 2*(9-1) = 16. The fixed times span 12 minutes.
ExerciseOutcome exerciseOn(QDate day, int right, int wrong) {
    ExerciseOutcome outcome;
    outcome.mode = Mode::Foundation;
    outcome.kind = QuestionKind::AdditionSubtraction;
    outcome.limit = 100;
    outcome.date = day.toString(Qt::ISODate).toStdString();
    outcome.startTime = "16:00:00";
    outcome.endTime = "16:12:00";
    for (int i = 0; i < right + wrong; ++i) {
        const std::string expected = std::to_string(20 + i);
        outcome.items.push_back({"10+" + std::to_string(10 + i) + "=", i < right ? expected : "1", expected, i < right, 3000});
    }
    outcome.answered = right + wrong;
    outcome.wrong = wrong;
    outcome.score = 2 * (right - wrong);
    return outcome;
}

// Each test gets a data folder of its own with two learners. Mia is the first learner renamed, and
// she is the one who plays. Ben is added. Each has one exercise, and the progress window is open.
class ClassWindowTest : public OwnDataFolderGameTest {
protected:
    void SetUp() override {
        // No parent's PIN left by an earlier test: the first opening sets one.
        QSettings(GameSettings::game().path(), QSettings::IniFormat).remove(QStringLiteral("parent"));
        OwnDataFolderGameTest::SetUp();
        // The app's today and its save folder are set before anything is recorded or shown.
        app().setDateSource([] { return kThursday; });
        // Exports and prints go into a temporary folder, so each test can find them by name.
        app().setSaveFolder(saveFolder_.path());
        ProgressStore& store = app().progress();
        ASSERT_TRUE(store.isAvailable()) << store.statusLine().toStdString();
        mia_ = app().learnerId();
        ASSERT_TRUE(app().renameLearner(mia_, QStringLiteral("Mia")));
        ben_ = *app().addLearner(QStringLiteral("Ben"));
        ASSERT_TRUE(app().chooseLearner(mia_));
        // Mia's exercise is one day old, so her row reads "Yesterday". Ben's is ten days old, so
        // his row shows a short date.
        ASSERT_EQ(store.record(mia_, exerciseOn(kThursday.addDays(-1), 9, 1)), ProgressStore::RecordResult::Stored);
        ASSERT_EQ(store.record(ben_, exerciseOn(kThursday.addDays(-10), 4, 4)), ProgressStore::RecordResult::Stored);
        // The class button lives on the progress window, so that window is opened first.
        click("start", QStringLiteral("progressButton"));
        ASSERT_TRUE(form("progressWindow")->isVisible());
    }

    QWidget* classWindow() { return form("classWindow"); }
    template <class T>
    T* inClass(const char* name) {
        return control<T>("classWindow", QLatin1String(name));
    }
    // The button is clicked with the mouse and not reached by keyboard, because it takes no focus
    // (see the first test).
    void openClass() {
        auto* button = control<QPushButton>("progressWindow", QStringLiteral("classButton"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_NE(classWindow(), nullptr);
        ASSERT_TRUE(classWindow()->isVisible());
    }
    // A null `again` leaves pinRepeat untouched, for the later openings where only one field is
    // shown. QString() is null, while an empty literal is not.
    void typePin(const QString& pin, const QString& again = QString()) {
        inClass<QLineEdit>("pinEntry")->setText(pin);
        if (!again.isNull()) inClass<QLineEdit>("pinRepeat")->setText(again);
        QTest::mouseClick(inClass<QPushButton>("pinOk"), Qt::LeftButton);
    }
    QString pinMessage() { return inClass<QLabel>("pinMessage")->text(); }
    // isUnlocked tells whether the PIN panel has been passed and the class rows are shown.
    bool unlocked() { return static_cast<ClassWindow*>(classWindow())->isUnlocked(); }
    // Sets the PIN the first time and lands on the class's rows.
    void setPinAndOpen() {
        openClass();
        typePin(QStringLiteral("2468"), QStringLiteral("2468"));
        // If the PIN is refused, the test stops and prints the message the window gave.
        ASSERT_TRUE(unlocked()) << pinMessage().toStdString();
    }
    // The raw text of the settings file, so tests can check what is and is not written there. It
    // is empty when the file cannot be opened.
    QString settingsText() {
        QFile file(GameSettings::game().path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir saveFolder_;
    std::int64_t mia_ = 0, ben_ = 0;
};

TEST_F(ClassWindowTest, TheButtonSitsInFreeSpaceAndTakesNoFocus) {
    QWidget* progress = form("progressWindow");
    auto* button = control<QPushButton>("progressWindow", QStringLiteral("classButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Class"));
    EXPECT_FALSE(button->accessibleDescription().isEmpty());
    // The button takes no focus, even by click, so clicking it leaves the keyboard focus where it
    // was.
    EXPECT_NE(QApplication::focusWidget(), button);
    EXPECT_FALSE(button->focusPolicy() & Qt::ClickFocus);
    // No other visible control of the page under it but the title, which keeps the room left of it.
    const QRect place(button->mapTo(progress, QPoint(0, 0)), button->size());
    // Only the visible direct siblings of the button are compared. Every rectangle is measured in
    // the progress window's coordinates.
    for (QWidget* other : button->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == button || !other->isVisible() || other->objectName() == QLatin1String("progressTitle")) continue;
        const QRect theirs(other->mapTo(progress, QPoint(0, 0)), other->size());
        EXPECT_FALSE(place.intersects(theirs)) << other->objectName().toStdString();
    }
}

TEST_F(ClassWindowTest, TheFirstTimeTheParentSetsAPinTypedTwice) {
    openClass();
    EXPECT_TRUE(inClass<QWidget>("pinPanel")->isVisible());
    EXPECT_FALSE(inClass<QWidget>("classPanel")->isVisible());
    EXPECT_TRUE(inClass<QLineEdit>("pinRepeat")->isVisible());
    EXPECT_EQ(inClass<QLineEdit>("pinEntry")->echoMode(), QLineEdit::Password);

    // Each refused pair must leave the window locked, show its message, clear the field and store
    // no PIN: one is too short, and one pair does not match.
    const struct {
        const char* pin;
        const char* again;
        const char* message;
    } refused[] = {
        {"123", "123", "A PIN is 4 to 12 digits."},
        {"2468", "2469", "The two PINs are not the same. Type the new PIN twice again."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.pin);
        typePin(QLatin1String(r.pin), QLatin1String(r.again));
        EXPECT_FALSE(unlocked());
        EXPECT_EQ(pinMessage(), QLatin1String(r.message));
        EXPECT_TRUE(inClass<QLineEdit>("pinEntry")->text().isEmpty());
        EXPECT_FALSE(GameSettings::game().parentPin().has_value());
    }
    // Eight digits, inside the range of 4 to 12 that the message above gives.
    typePin(QStringLiteral("24681357"), QStringLiteral("24681357"));
    EXPECT_TRUE(unlocked());
    EXPECT_FALSE(inClass<QWidget>("pinPanel")->isVisible());
    EXPECT_TRUE(inClass<QTableView>("classTable")->isVisible());
    EXPECT_TRUE(GameSettings::game().parentPin().has_value());
    // A PIN is now stored, yet its digits never appear as text in the settings file.
    EXPECT_FALSE(settingsText().contains(QStringLiteral("24681357"))) << settingsText().toStdString();
}

TEST_F(ClassWindowTest, AfterwardsThePinIsAskedEachTimeAndThreeWrongOnesPause) {
    setPinAndOpen();
    // Esc hides the class view, so the next opening asks for the PIN again.
    QTest::keyClick(classWindow(), Qt::Key_Escape);
    EXPECT_FALSE(classWindow()->isVisible());

    openClass();
    EXPECT_FALSE(unlocked());
    // Once a PIN is set, only the single entry field is shown.
    EXPECT_FALSE(inClass<QLineEdit>("pinRepeat")->isVisible());
    // The first two wrong PINs only say "Try again" and keep the field usable. The third starts
    // the pause.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        typePin(QStringLiteral("1111"));
        EXPECT_EQ(pinMessage(), QStringLiteral("Wrong PIN. Try again."));
        EXPECT_TRUE(inClass<QLineEdit>("pinEntry")->isEnabled());
    }
    typePin(QStringLiteral("1111"));
    EXPECT_EQ(pinMessage(), QStringLiteral("Wrong PIN. Wait a moment, then try again."));
    QTimer* pause = classWindow()->findChild<QTimer*>(QStringLiteral("pinDelay"));
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isActive());
    EXPECT_FALSE(inClass<QLineEdit>("pinEntry")->isEnabled());
    EXPECT_FALSE(inClass<QPushButton>("pinOk")->isEnabled());
    typePin(QStringLiteral("2468"));  // during the pause, even the right PIN opens nothing
    EXPECT_FALSE(unlocked());

    // The pause is ended by hand: the timer is stopped and its timeout is emitted, so the test
    // need not wait out the delay. The timeout signal takes a private tag argument, given here as
    // {}.
    pause->stop();
    pause->timeout({});
    EXPECT_TRUE(inClass<QLineEdit>("pinEntry")->isEnabled());
    inClass<QLineEdit>("pinEntry")->setText(QStringLiteral("2468"));
    // Return in the entry field submits the PIN just as pinOk does.
    QTest::keyClick(inClass<QLineEdit>("pinEntry"), Qt::Key_Return);
    EXPECT_TRUE(unlocked());
}

TEST_F(ClassWindowTest, ARowPerLearnerAndEnterOpensTheirProgressToReadOnly) {
    setPinAndOpen();
    auto* view = inClass<QTableView>("classTable");
    QAbstractItemModel* model = view->model();
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->columnCount(), 7);
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Class"));
    // Mia's row has 1 exercise, 12 minutes (from the start time to the end time), 9 of 10 right
    // shown as 90%, and her day as "Yesterday". Ben's row has zeros and an en dash in place of a
    // percent. Its last column shows the day of his exercise as a short date.
    const QStringList mia = {"Mia", "1", "12", "90%", "0 of 567", "Addition and subtraction", "Yesterday"};
    const QStringList ben = {"Ben", "0", "0", QString::fromUtf8("\u2013"), "0 of 567", "Addition and subtraction",
                             QLocale().toString(kThursday.addDays(-10), QLocale::ShortFormat)};
    // A name is shown isolated from the text around it (a child's name may be written right to left).
    auto cell = [model](int row, int column) {
        // Names arrive wrapped in the isolation marks U+2068 and U+2069. These are stripped so
        // that the plain text can be compared.
        return model->index(row, column).data().toString().remove(QChar(0x2068)).remove(QChar(0x2069));
    };
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(cell(0, c), mia[c]) << c;
        EXPECT_EQ(cell(1, c), ben[c]) << c;
        EXPECT_FALSE(model->headerData(c, Qt::Horizontal).toString().isEmpty());
    }

    // The arrows move down to Ben; Enter opens Ben's progress, to read only.
    view->setFocus();
    // One Down arrow moves the current row from Mia (row 0) to Ben (row 1).
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->currentIndex().row(), 1);
    QTest::keyClick(view, Qt::Key_Return);
    QWidget* shown = form("learnerProgress");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->windowTitle().contains(QStringLiteral("Ben")));
    EXPECT_TRUE(shown->windowTitle().contains(QStringLiteral("read only")));
    // The read-only view has no class button of its own, so another class view cannot be opened
    // from it.
    EXPECT_EQ(shown->findChild<QPushButton*>(QStringLiteral("classButton")), nullptr);
    EXPECT_FALSE(shown->findChild<QPushButton*>(QStringLiteral("fluencyCheck"))->isEnabled());
    // Nothing of the plan or the aids can be changed, nor practice started for the one who plays.
    for (const char* name : {"usePlan", "aidCorrectAnswer", "aidReview", "planAddition"})
        EXPECT_FALSE(shown->findChild<QCheckBox*>(QLatin1String(name))->isEnabled()) << name;
    for (const char* name : {"practiseMistakes", "learnFacts"})
        EXPECT_FALSE(shown->findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
    // The learner's own window still shows the one who plays.
    EXPECT_TRUE(form("progressWindow")->windowTitle().contains(QStringLiteral("Mia")));

    // Up to Mia: her progress in the same window.
    QTest::keyClick(view, Qt::Key_Up);
    // The keypad's Enter opens a learner just as Return does. It reuses the learnerProgress window
    // rather than opening a second one.
    QTest::keyClick(view, Qt::Key_Enter);
    EXPECT_TRUE(form("learnerProgress")->windowTitle().contains(QStringLiteral("Mia")));
    // Closing the class view takes it along.
    classWindow()->hide();
    // Hiding the class view also hides the learner's progress opened from it.
    EXPECT_FALSE(form("learnerProgress")->isVisible());
}

TEST_F(ClassWindowTest, ExportWritesTheColumnsAsCsvAndPrintOnePage) {
    setPinAndOpen();
    QTest::mouseClick(inClass<QPushButton>("classExport"), Qt::LeftButton);
    // The export is named "Class " followed by today's date in ISO form, inside the save folder.
    const QString csvPath = QDir(saveFolder_.path()).filePath(QStringLiteral("Class 2026-12-17.csv"));
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << inClass<QLabel>("classStatus")->text().toStdString();
    const auto records = parseCsv(csv.readAll());
    ASSERT_TRUE(records.has_value());
    // The CSV holds one heading row followed by one row per learner.
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ(records->at(0).value(4), QStringLiteral("Facts fluent (of 567)"));
    // The CSV keeps raw values: the percent without its sign, the fluent facts without "of 567",
    // and an ISO date in place of "Yesterday".
    EXPECT_EQ(records->at(1), (QStringList{"Mia", "1", "12", "90", "0", "Addition and subtraction", "2026-12-16"}));
    EXPECT_EQ(records->at(2).value(0), QStringLiteral("Ben"));
    EXPECT_TRUE(inClass<QLabel>("classStatus")->text().contains(QStringLiteral("Class 2026-12-17.csv")));

    QTest::mouseClick(inClass<QPushButton>("classPrint"), Qt::LeftButton);
    const QString pdfPath = QDir(saveFolder_.path()).filePath(QStringLiteral("Class 2026-12-17.pdf"));
    ASSERT_TRUE(QFile::exists(pdfPath)) << inClass<QLabel>("classStatus")->text().toStdString();
    EXPECT_EQ(pdfPages(pdfPath), 1);
    const QString text = pdfTextNoSpaces(pdfPath);
    // The PDF text is read with its spaces removed, so "0 of 567" is matched as "0of567".
    for (const char* word : {"Class", "Mia", "Ben", "0of567", "Exercises", "Minutes", "Factsfluent"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word << " in " << text.toStdString();
    // The long headings of the narrow columns take two lines rather than shrinking out of reading.
    const double learnerHeading = pdfWordHeight(pdfPath, QStringLiteral("Learner"));
    ASSERT_GT(learnerHeading, 0);
    for (const char* word : {"Exercises", "Minutes"})
        EXPECT_GT(pdfWordHeight(pdfPath, QLatin1String(word)), learnerHeading * 0.8) << word;

    // Ctrl+P prints again, under a new name: the first page is never replaced.
    classWindow()->activateWindow();
    // The class window is made active, so the Ctrl+P shortcut reaches it.
    QApplication::setActiveWindow(classWindow());
    QTest::keyClick(inClass<QTableView>("classTable"), Qt::Key_P, Qt::ControlModifier);
    // The second print gets a "-2" suffix beside the first one.
    EXPECT_TRUE(QFile::exists(QDir(saveFolder_.path()).filePath(QStringLiteral("Class 2026-12-17-2.pdf"))));
}

TEST_F(ClassWindowTest, AWholeSchoolClassStaysOnOnePage) {
    // 32 added pupils plus Mia and Ben give the 34 rows checked below.
    for (int i = 0; i < 32; ++i) ASSERT_TRUE(app().addLearner(QStringLiteral("Pupil with a long name %1").arg(i)));
    setPinAndOpen();
    ASSERT_EQ(inClass<QTableView>("classTable")->model()->rowCount(), 34);
    // print() is called directly, and its SaveResult gives the path of the PDF it wrote.
    const SaveResult result = static_cast<ClassWindow*>(classWindow())->print();
    ASSERT_TRUE(result.saved);
    EXPECT_EQ(pdfPages(result.paths.value(0)), 1);
    // The last pupil's name is in the single page, so no row was cut off to fit.
    EXPECT_TRUE(pdfTextNoSpaces(result.paths.value(0)).contains(QStringLiteral("Pupilwithalongname31")));
}

// The game's store read through a teacher's login on a school's server: every call goes to the store
// underneath, and the reader is a teacher.
class TeacherReading final : public ProgressStoreBackend {
public:
    // TeacherReading holds only a reference, so the wrapped store must outlive it.
    explicit TeacherReading(ProgressStore& store) : s_(store) {}
    ProgressReader reader() const override { return ProgressReader::Teacher; }
    bool isAvailable() const override { return s_.isAvailable(); }
    QString statusLine() const override { return s_.statusLine(); }
    QString filePath() const override { return s_.filePath(); }
    QString setAsidePath() const override { return s_.setAsidePath(); }
    QString waitingFilePath() const override { return s_.waitingFilePath(); }
    // The handler is dropped, so a replaced file is never reported through this backend.
    void setFileReplacedHandler(std::function<void()>) override {}
    std::vector<Learner> learners() const override { return s_.learners(); }
    // Every write is refused: no learner is added or renamed, and no exercise is kept.
    std::optional<std::int64_t> addLearner(const QString&, const QString&) override { return std::nullopt; }
    bool renameLearner(std::int64_t, const QString&) override { return false; }
    RecordResult record(std::int64_t, const ExerciseOutcome&) override { return RecordResult::NotKept; }
    RecordResult recordAll(std::int64_t, std::span<const ExerciseOutcome>) override { return RecordResult::NotKept; }
    int waitingCount() const override { return 0; }
    // Nothing ever waits to be written, so writing the waiting records reports Stored with a count
    // of zero.
    RecordResult writeWaiting() override { return RecordResult::Stored; }
    int close() override { return 0; }
    std::vector<ExercisePoint> exerciseSeries(std::int64_t id, Mode mode, QDate from, QDate to) const override {
        return s_.exerciseSeries(id, mode, from, to);
    }
    std::vector<WeakSpot> weakestKinds(std::int64_t id, QDate from) const override { return s_.weakestKinds(id, from); }
    std::vector<WeakSpot> weakestRanges(std::int64_t id, QDate from) const override {
        return s_.weakestRanges(id, from);
    }
    ProgressTotals totals(std::int64_t id, QDate today) const override { return s_.totals(id, today); }
    std::optional<QByteArray> exportCsv(std::int64_t id) const override { return s_.exportCsv(id); }
    ProgressCsvWriter csvWriter() const override { return s_.csvWriter(); }
    std::vector<DueMistake> dueMistakes(std::int64_t id, QDate today, int max) const override {
        return s_.dueMistakes(id, today, max);
    }
    std::vector<FactRecord> factRecords(std::int64_t id) const override { return s_.factRecords(id); }
    // Fluency checks can be read but not recorded.
    bool recordFluencyCheck(std::int64_t, const FluencyCheckRecord&) override { return false; }
    std::vector<FluencyCheckRecord> fluencyChecks(std::int64_t id) const override { return s_.fluencyChecks(id); }
    LessonMemoryRecords lessonMemory(std::int64_t id) const override { return s_.lessonMemory(id); }

private:
    ProgressStore& s_;
};

// A teacher's login opens the class view without a PIN, and finds it open again after closing it; no
// parent's PIN is set on the way.
TEST_F(ClassWindowTest, ATeachersLoginOpensTheClassWithoutAPin) {
    // A second store over the same data, whose reader is a teacher.
    ProgressStore teacher(std::make_unique<TeacherReading>(app().progress()));
    GameSettings settings = GameSettings::game();
    GameClock clock;
    clock.setDateSource([] { return kThursday; });
    // The class window is built directly, with a copy of the settings, a clock with the fixed
    // today, and the temporary save folder.
    ClassWindow window(teacher, settings, clock, [this] { return saveFolder_.path(); });
    window.showFor(form("progressWindow"));
    EXPECT_TRUE(window.isUnlocked());
    ASSERT_EQ(window.rows().size(), 2u);
    EXPECT_EQ(window.rows()[0].name, QStringLiteral("Mia"));
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("pinPanel"))->isHidden());
    window.hide();
    // Reopening after hiding stays unlocked, with still no PIN asked.
    window.showFor(form("progressWindow"));
    EXPECT_TRUE(window.isUnlocked());
    // No "parent" key was written to the settings file on the way.
    EXPECT_FALSE(settingsText().contains(QStringLiteral("parent")));
}

}  // namespace
}  // namespace mathdrill::testing
