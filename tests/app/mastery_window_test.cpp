// SPDX-License-Identifier: GPL-3.0-or-later
// The mastery window: each basic fact's cell by state, mark and words, read as a table by a screen reader,
// walked with the arrows and Tab, printed on one page, and opened from the progress window.
#include "app/mastery_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "model/game_clock.h"
#include "model/mastery_grid.h"
#include "paper/pdf_tools.h"
#include "support/data_folder.h"
#include "ui/twips.h"
#include "ui/view_scale.h"

namespace mathdrill::testing {
namespace {

// A fixed day that the clock is pinned to, so "last seen" texts and the printed file's name come
// out the same on every run.
const QDate kToday(2026, 12, 14);

// A learner who knows the 7 times table, is learning a few of the 8s and one addition fact, and has seen
// nothing else.
Mastery someFactsKnown() {
    // Turns "so many days before kToday" into the day number that the fact attempts are stored
    // with.
    auto day = [](int back) { return factDayNumber(kToday.addDays(-back)); };
    // Three right answers in 1500, 1400 and 1300 ms: 100% right and a median of 1400 ms, which the
    // cell texts below show as "1.4 s".
    const std::vector<FactAttempt> known = {
        {day(5), true, 1500, 2}, {day(2), true, 1400, 2}, {day(1), true, 1300, 2}};
    // One right in 2500 ms, then one wrong in 6100 ms the day before kToday: 50% right, a median
    // of (2500 + 6100) / 2 = 4300 ms ("4.3 s"), and a last-seen day of the day before.
    const std::vector<FactAttempt> missed = {{day(3), true, 2500, 2}, {day(1), false, 6100, 1}};
    std::vector<FactRecord> records;
    // Every fact of the 7 row, b from 0 to 12, so the multiplication grid counts 13 fluent facts.
    for (int b = 0; b <= 12; ++b)
        records.push_back({{DrillOperation::Multiplication, 7, b}, factStatsOf(known)});
    // Only 8 × 1 to 8 × 3 are seen; the rest of the 8 row, such as 8 × 7, stays not seen.
    for (int b = 1; b <= 3; ++b)
        records.push_back({{DrillOperation::Multiplication, 8, b}, factStatsOf(missed)});
    // The one addition fact is still being learnt, so the addition grid counts 0 fluent facts.
    records.push_back({{DrillOperation::Addition, 3, 4}, factStatsOf(missed)});
    // Divisor 7 and quotient 8, shown as 56 ÷ 7 in division row 6 (the rows start at 1) and column
    // 8; it is the one fluent division fact.
    records.push_back({{DrillOperation::Division, 7, 8}, factStatsOf(known)});
    FluencyProfile profile;
    profile.age = 8;
    return masteryOf(records, profile);
}

// Each test gets a fresh window, fed someFactsKnown for "Mia", with the clock pinned to kToday and
// a temporary folder that prints are saved in.
class MasteryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_.setDateSource([] { return kToday; });
        // The save folder is handed over as a function, so the window asks for the path each time
        // it saves.
        window_ = std::make_unique<MasteryWindow>([this] { return saveFolder_.path(); }, clock_);
        window_->setMastery(someFactsKnown(), QStringLiteral("Mia"));
        window_->show();
    }

    QTableView* grid(const char* name) { return window_->findChild<QTableView*>(QLatin1String(name)); }
    // Reads the state word ("fluent", "learning" or "notSeen") that the model keeps under
    // Qt::UserRole.
    QString cellState(const char* name, int row, int column) {
        QTableView* view = grid(name);
        return view->model()->index(row, column).data(Qt::UserRole).toString();
    }
    QString labelText(const char* name) { return window_->findChild<QLabel*>(QLatin1String(name))->text(); }

    // The clock and folder are declared before window_, so window_ is destroyed first while the
    // objects it was given still exist.
    GameClock clock_;
    QTemporaryDir saveFolder_;
    std::unique_ptr<MasteryWindow> window_;
};

TEST_F(MasteryWindowTest, EachGridIsHeadedByItsNumbersAndCountsItsFluentFacts) {
    struct Row {
        const char* grid;
        int rows, columns;
        const char* firstRow;
        const char* lastColumn;
        const char* count;
    };
    // Grid sizes: addition and subtraction run 0 to 10 (11 × 11 = 121), multiplication 0 to 12 (13
    // × 13 = 169), and division divisors 1 to 12 by quotients 0 to 12 (12 × 13 = 156).
    const Row rows[] = {
        {"masteryAddition", 11, 11, "0", "10", "0 of 121 addition facts fluent"},
        {"masterySubtraction", 11, 11, "0", "10", "0 of 121 subtraction facts fluent"},
        {"masteryMultiplication", 13, 13, "0", "12", "13 of 169 multiplication facts fluent"},
        {"masteryDivision", 12, 13, "1", "12", "1 of 156 division facts fluent"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.grid);
        QTableView* view = grid(row.grid);
        ASSERT_NE(view, nullptr);
        QAbstractItemModel* model = view->model();
        EXPECT_EQ(model->rowCount(), row.rows);
        EXPECT_EQ(model->columnCount(), row.columns);
        EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), QLatin1String(row.firstRow));
        EXPECT_EQ(model->headerData(row.columns - 1, Qt::Horizontal).toString(),
                  QLatin1String(row.lastColumn));
        // Each grid's count label is named after the grid with "Count" appended, for example
        // "masteryDivisionCount".
        EXPECT_EQ(labelText((std::string(row.grid) + "Count").c_str()), QLatin1String(row.count));
        // Every cell fits in the view: nothing is scrolled out of sight.
        const QRect last = view->visualRect(model->index(row.rows - 1, row.columns - 1));
        EXPECT_TRUE(view->viewport()->rect().contains(last)) << last.x() << "," << last.y();
    }
}

TEST_F(MasteryWindowTest, CellsTellTheirStateInDataNameAndDescription) {
    struct Cell {
        const char* grid;
        int row, column;
        const char* state;
        const char* name;
        const char* detail;  // a part of the tooltip and the description
    };
    // A subtraction cell reads row plus column minus row: row 6, column 7 is 13 − 6. A division
    // cell reads row + 1 times column, divided by row + 1.
    const Cell cells[] = {
        {"masteryMultiplication", 7, 8, "fluent", "7 \u00D7 8: fluent",
         "Answered: 3, right: 100%, median time: 1.4 s"},
        {"masteryMultiplication", 8, 2, "learning", "8 \u00D7 2: learning",
         "Answered: 2, right: 50%, median time: 4.3 s"},
        {"masteryMultiplication", 8, 7, "notSeen", "8 \u00D7 7: not seen", "Not answered yet"},
        {"masteryAddition", 3, 4, "learning", "3 + 4: learning", "last seen: 13 Dec 2026"},
        {"masterySubtraction", 6, 7, "notSeen", "13 \u2212 6: not seen", "Not answered yet"},
        {"masteryDivision", 6, 8, "fluent", "56 \u00F7 7: fluent", "last seen: 13 Dec 2026"},  // row 0 is 1
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cellState(c.grid, c.row, c.column), QLatin1String(c.state));
        const QModelIndex index = grid(c.grid)->model()->index(c.row, c.column);
        // The accessible text is the short name; the tooltip and the accessible description both
        // carry the longer detail.
        EXPECT_EQ(index.data(Qt::AccessibleTextRole).toString(), QString::fromUtf8(c.name));
        EXPECT_TRUE(index.data(Qt::ToolTipRole).toString().contains(QString::fromUtf8(c.detail)))
            << index.data(Qt::ToolTipRole).toString().toStdString();
        EXPECT_TRUE(
            index.data(Qt::AccessibleDescriptionRole).toString().contains(QString::fromUtf8(c.detail)));
    }
    // The whole 7 row is fluent, the 8 row is not.
    for (int column = 0; column <= 12; ++column) {
        EXPECT_EQ(cellState("masteryMultiplication", 7, column), QLatin1String("fluent")) << column;
        EXPECT_NE(cellState("masteryMultiplication", 8, column), QLatin1String("fluent")) << column;
    }
}

TEST_F(MasteryWindowTest, AScreenReaderReadsEachGridAsATableNamedByItsOperation) {
    const std::pair<const char*, const char*> grids[] = {{"masteryAddition", "Addition"},
                                                         {"masterySubtraction", "Subtraction"},
                                                         {"masteryMultiplication", "Multiplication"},
                                                         {"masteryDivision", "Division"}};
    for (const auto& [name, operation] : grids) {
        SCOPED_TRACE(name);
        // Each grid must be a Table role named by its operation, and the table's row count must
        // match the model's, so a screen reader can move cell by cell.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid(name));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->role(), QAccessible::Table);
        EXPECT_EQ(table->text(QAccessible::Name), QLatin1String(operation));
        EXPECT_FALSE(table->text(QAccessible::Description).isEmpty());  // what the rows and columns are
        ASSERT_NE(table->tableInterface(), nullptr);
        EXPECT_EQ(table->tableInterface()->rowCount(), grid(name)->model()->rowCount());
    }
    QAccessibleTableInterface* times =
        QAccessible::queryAccessibleInterface(grid("masteryMultiplication"))->tableInterface();
    // cellAt takes (row, column), the same order as the model index used for 7 × 8 elsewhere.
    QAccessibleInterface* cell = times->cellAt(7, 8);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("7 \u00D7 8: fluent"));
    EXPECT_TRUE(cell->text(QAccessible::Description).startsWith(QStringLiteral("Answered: 3")));
    // The headings are the numbers.
    EXPECT_EQ(times->rowDescription(7), QStringLiteral("7"));
    EXPECT_EQ(times->columnDescription(8), QStringLiteral("8"));
}

TEST_F(MasteryWindowTest, ArrowsMoveInAGridTabGoesOnAndEscCloses) {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTableView* times = grid("masteryMultiplication");
    times->setFocus(Qt::TabFocusReason);
    // The current cell starts at the top left, so 7 Downs and 8 Rights land on row 7, column 8.
    for (int i = 0; i < 7; ++i) QTest::keyClick(times, Qt::Key_Down);
    for (int i = 0; i < 8; ++i) QTest::keyClick(times, Qt::Key_Right);
    EXPECT_EQ(times->currentIndex().row(), 7);
    EXPECT_EQ(times->currentIndex().column(), 8);
    // The cell the keyboard is on is described under the grids.
    EXPECT_TRUE(labelText("masteryDetail").startsWith(QStringLiteral("7 \u00D7 8: fluent")))
        << labelText("masteryDetail").toStdString();

    // Tab: from grid to grid, to Print and Close, and round again; Backtab the other way.
    const QStringList ring = {"masteryAddition", "masterySubtraction", "masteryMultiplication",
                              "masteryDivision", "masteryPrint",       "closeMastery"};
    grid("masteryAddition")->setFocus(Qt::TabFocusReason);
    // Starting on masteryAddition, the i-th Tab lands on ring[i % 6], so the sixth Tab comes back
    // round to masteryAddition.
    for (int i = 1; i <= ring.size(); ++i) {
        QTest::keyClick(window_->focusWidget(), Qt::Key_Tab);
        ASSERT_NE(window_->focusWidget(), nullptr);
        EXPECT_EQ(window_->focusWidget()->objectName(), ring[i % ring.size()]) << i;
    }
    // From masteryAddition, each Backtab steps back through the ring: the first reaches
    // closeMastery (ring[5]) and the last reaches masteryAddition again.
    for (int i = ring.size() - 1; i >= 0; --i) {
        QTest::keyClick(window_->focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(window_->focusWidget()->objectName(), ring[i]) << i;
    }
    QTest::keyClick(window_->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(MasteryWindowTest, PrintSavesOnePageWithTheFourGridsAndSaysWhere) {
    auto* print = window_->findChild<QPushButton*>(QStringLiteral("masteryPrint"));
    ASSERT_NE(print, nullptr);
    QTest::mouseClick(print, Qt::LeftButton);
    // The file name is "Basic facts" plus kToday in yyyy-MM-dd form, so the pinned clock fixes it.
    const QString path = QDir(saveFolder_.path()).filePath(QStringLiteral("Basic facts 2026-12-14.pdf"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(pdfPages(path), 1);
    // Spaces are stripped from the extracted PDF text, so the phrases below are matched without
    // spaces.
    const QString text = pdfTextNoSpaces(path);
    for (const char* words : {"Basicfacts:Mia", "Addition", "Subtraction", "Multiplication", "Division",
                              "13of169multiplicationfactsfluent", "Rows:thedivisor.Columns:thequotient."})
        EXPECT_TRUE(text.contains(QLatin1String(words))) << words << " in " << text.toStdString();
    EXPECT_TRUE(labelText("masteryPrintStatus").contains(QStringLiteral("Basic facts 2026-12-14")))
        << labelText("masteryPrintStatus").toStdString();
    // A second print never writes over the first.
    const SaveResult again = window_->print();
    ASSERT_TRUE(again.saved);
    EXPECT_EQ(again.stem, QStringLiteral("Basic facts 2026-12-14-2"));
    EXPECT_EQ(pdfPages(again.paths.value(0)), 1);
}

TEST_F(MasteryWindowTest, FollowsTheViewSizeAndScrollsWhereTheScreenIsTooSmall) {
    struct Case {
        const char* what;
        ScreenRoom room;
        double scale;
        bool scrolls;
    };
    // Each case gives the available area and the full screen size. At 200% the laptop's 728
    // available pixels are too few, so only that case must scroll.
    const Case cases[] = {
        {"full HD at 100 %", {QRect(0, 0, 1920, 1040), QSize(1920, 1080)}, 1.0, false},
        {"laptop at 100 %", {QRect(0, 0, 1366, 728), QSize(1366, 768)}, 1.0, false},
        {"laptop at 200 %", {QRect(0, 0, 1366, 728), QSize(1366, 768)}, 2.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ViewScale is one shared instance, so setting its screen and scale changes the window
        // already shown.
        ViewScale::instance().setScreenSource([room = c.room] { return room; });
        ViewScale::instance().setScale(c.scale, std::nullopt);
        EXPECT_LE(window_->height(), c.room.available.height());
        EXPECT_LE(window_->width(), c.room.available.width());
        auto* scroller = window_->findChild<QScrollArea*>(QStringLiteral("masteryScroller"));
        ASSERT_NE(scroller, nullptr);
        // The content keeps its designed size, converted from twips at the current scale; the
        // window is capped to the screen, and the scroller takes up the difference.
        EXPECT_EQ(scroller->widget()->size(), twipsSize(MasteryWindow::kWidth, MasteryWindow::kHeight));
        EXPECT_EQ(scroller->widget()->height() > window_->height(), c.scrolls);
        // The cells grow with the view, and every one stays inside its grid.
        QTableView* times = grid("masteryMultiplication");
        // Column width is px(225), so it grows with the scale; the 12 × 12 cell must still fit
        // inside the viewport.
        EXPECT_EQ(times->horizontalHeader()->defaultSectionSize(), px(225));
        EXPECT_TRUE(times->viewport()->rect().contains(times->visualRect(times->model()->index(12, 12))));
    }
    // Put the shared ViewScale back to the real screen and 100%, so later tests do not inherit
    // this test's scale.
    ViewScale::instance().setScreenSource({});
    ViewScale::instance().setScale(1.0, ViewSize::ofPercent(100));
}

// The progress window's button opens the window for the learner shown there.
class MasteryFromProgressTest : public OwnDataFolderGameTest {};

// A fresh data folder with no exercises, so the mastery window opened from the progress window
// shows every fact as not seen.
TEST_F(MasteryFromProgressTest, TheProgressWindowsButtonOpensIt) {
    click("start", QStringLiteral("progressButton"));
    auto* button = control<QPushButton>("progressWindow", QStringLiteral("masteryButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->accessibleName().isEmpty());
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget* mastery = form("masteryWindow");
    ASSERT_NE(mastery, nullptr);
    EXPECT_TRUE(mastery->isVisible());
    auto* times = mastery->findChild<QTableView*>(QStringLiteral("masteryMultiplication"));
    ASSERT_NE(times, nullptr);
    // Nothing answered yet: every fact not seen.
    EXPECT_EQ(times->model()->index(7, 8).data(Qt::UserRole).toString(), QStringLiteral("notSeen"));
    // The progress window put away takes it with it.
    form("progressWindow")->hide();
    EXPECT_FALSE(mastery->isVisible());
}

}  // namespace
}  // namespace mathdrill::testing
