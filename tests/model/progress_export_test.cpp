// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export of a learner's progress, written straight from the progress file: readable columns beside
// the codes, exercises numbered per learner, typed text shown and never run, and nothing claimed when the
// file cannot be read, the device refuses bytes or the parent cancels.
#include "model/progress_export.h"

#include <QBuffer>
#include <QDir>

#include "model/progress_csv.h"
#include "progress_store_fixture.h"

namespace mathdrill::testing {
namespace {

// Tests writeProgressCsv, which reads one learner's exercises from the progress file at a path and
// writes CSV to a QIODevice. It reports progress through a callback, checks a cancel flag, and
// returns a ProgressCsvStatus. The fixture's exportOf runs it into an in-memory buffer, collecting
// the status, the bytes and every progress call. recordsOf parses the bytes back with parseCsv and
// checks each record's width against progressCsvHeader, and column finds a header name's index.
// Because tests compare cells by column name, column order can change without breaking them.
class ProgressExportTest : public ProgressStoreTest {
protected:
    struct Export {
        ProgressCsvStatus status = ProgressCsvStatus::Written;
        QByteArray bytes;
        // Each (done, total) pair passed to the progress callback, in call order.
        std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    };

    // An empty file argument means the fixture's own store path, and the cancel flag stays false
    // throughout.
    Export exportOf(std::int64_t learner, const QString& file = {}) {
        Export result;
        QBuffer buffer(&result.bytes);
        buffer.open(QIODevice::WriteOnly);
        const std::atomic<bool> cancelled{false};
        result.status = writeProgressCsv(
            file.isEmpty() ? path() : file, learner, buffer, ProgressCsvNames::translated(),
            [&](std::int64_t done, std::int64_t total) { result.progress.emplace_back(done, total); },
            cancelled);
        return result;
    }

    // The records of an export, header included, each checked to have every column.
    std::vector<QStringList> recordsOf(const QByteArray& csv) {
        const auto records = parseCsv(csv);
        // A parse failure fails the test and returns no records, so later indexing sees an empty
        // list.
        EXPECT_TRUE(records.has_value());
        if (!records) return {};
        for (const QStringList& record : *records) EXPECT_EQ(record.size(), progressCsvHeader().size());
        return *records;
    }

    static int column(const char* name) {
        // Gives a column name's position in the header, so tests can read cells by name.
        return static_cast<int>(progressCsvHeader().indexOf(QLatin1String(name)));
    }
};

TEST_F(ProgressExportTest, ModeKindAndLevelAreNamedBesideTheirCodes) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    // The trailing arguments become the mode and kind codes seen in the export, 1 and 26 here.
    ExerciseOutcome drill = exerciseOn(kDay0, {rightAnswer("7+8=", "15")}, 1, 26);
    drill.level = Level::Hard;
    // No level is set, so the export shows code 1, Easy.
    ExerciseOutcome puzzles = exerciseOn(kDay0.addDays(1), {rightAnswer("1 3 (?) 7", "5")}, 3, 0);
    ExerciseOutcome chained = exerciseOn(kDay0.addDays(2), {rightAnswer("2X3+4=", "10")}, 2, 5);
    for (const ExerciseOutcome& o : {drill, puzzles, chained}) store->record(learner, o);

    // The header plus one row per single-answer exercise gives 4 records.
    const auto records = recordsOf(exportOf(learner).bytes);
    ASSERT_EQ(records.size(), 4u);
    struct Row {
        QString mode, modeName, kind, kindName, level, levelName;
    };
    // Kind 5 has no name of its own and is shown as "Other question 5".
    const std::vector<Row> expected = {
        {"1", "Foundation Practising", "26", "Addition and subtraction", "2", "Hard"},
        {"3", "Difficulty Practising", "0", "Puzzles", "1", "Easy"},
        {"2", "Examination Hall", "5", "Other question 5", "1", "Easy"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // records[0] is the header, so exercise i is in row i + 1.
        const QStringList& r = records[i + 1];
        EXPECT_EQ(r[column("mode")], expected[i].mode);
        EXPECT_EQ(r[column("mode_name")], expected[i].modeName);
        EXPECT_EQ(r[column("kind")], expected[i].kind);
        EXPECT_EQ(r[column("kind_name")], expected[i].kindName);
        EXPECT_EQ(r[column("level")], expected[i].level);
        EXPECT_EQ(r[column("level_name")], expected[i].levelName);
    }
    // Each name stands right after its code.
    EXPECT_EQ(column("mode_name"), column("mode") + 1);
    EXPECT_EQ(column("kind_name"), column("kind") + 1);
    EXPECT_EQ(column("level_name"), column("level") + 1);
}

TEST_F(ProgressExportTest, ExercisesAreNumberedFromOneForEachLearnerInTheOrderPractised) {
    auto store = open();
    const std::int64_t ada = firstLearner(*store);
    // A second learner is added; the export must leave out every row of the first.
    const std::int64_t ben = *store->addLearner(QStringLiteral("Ben"), QString());
    // Stored out of order and between the other learner's.
    store->record(ada, exerciseOn(kDay0, {rightAnswer("1+1=", "2")}));
    store->record(ben, exerciseOn(kDay0.addDays(3), {rightAnswer("3+3=", "6"), rightAnswer("4+4=", "8")}));
    store->record(ada, exerciseOn(kDay0.addDays(1), {rightAnswer("2+2=", "4")}));
    store->record(ben, exerciseOn(kDay0.addDays(2), {}));  // no answers: one row of its own

    // Ben's export holds the header, one row for the exercise without answers, and two rows for
    // the two answers.
    const auto records = recordsOf(exportOf(ben).bytes);
    ASSERT_EQ(records.size(), 4u);
    const int exercise = column("exercise");
    const int date = column("date");
    // The earlier-dated exercise is number 1 even though it was stored later, so numbering follows
    // the date and starts again for each learner.
    EXPECT_EQ(records[1][exercise], QStringLiteral("1"));
    EXPECT_EQ(records[1][date], QStringLiteral("2024-03-06"));
    // An exercise without answers still gets a row, with an empty position.
    EXPECT_EQ(records[1][column("position")], QString());
    EXPECT_EQ(records[2][exercise], QStringLiteral("2"));
    // Both answers of the second exercise share its number.
    EXPECT_EQ(records[3][exercise], QStringLiteral("2"));
    EXPECT_EQ(records[3][column("question")], QStringLiteral("4+4="));
    // Column 0 holds the learner's name.
    for (std::size_t i = 1; i < records.size(); ++i) EXPECT_EQ(records[i][0], QStringLiteral("Ben"));
}

TEST_F(ProgressExportTest, TypedTextIsShownAsTextAndAwkwardTextReadsBackWhole) {
    struct Case {
        QString typed;
        QString cell;
    };
    // Text starting with =, @ or a tab, or with + not forming a number, gets a leading apostrophe.
    // So does -3 followed by a line break. Plain numbers such as -3 and +4.5, commas, quotes, line
    // breaks elsewhere, and accented letters stay as typed.
    const std::vector<Case> cases = {
        {"=1+1", "'=1+1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"+cmd|' /c calc'!A1", "'+cmd|' /c calc'!A1"},
        {"-3", "-3"},
        {"+4.5", "+4.5"},
        {"\t=1", "'\t=1"},
        {"-3\n=1+1", "'-3\n=1+1"},
        {"-3\n", "'-3\n"},
        {"1,5", "1,5"},
        {"\"16\"", "\"16\""},
        {"two\nlines", "two\nlines"},
        {"Zo\u00eb", "Zo\u00eb"},
    };
    auto store = open();
    // The learner's name starts with =, so the name column gets the same apostrophe.
    const std::int64_t learner = *store->addLearner(QStringLiteral("=HYPERLINK(\"x\")"), QString());
    std::vector<AnsweredItem> items;
    // Every case is a wrong answer to the same question, giving one row per case.
    for (const Case& c : cases) items.push_back(wrongAnswer("5-8=", c.typed.toStdString(), "-3"));
    store->record(learner, exerciseOn(kDay0, items));

    const Export result = exportOf(learner);
    // The export ends with CR LF.
    EXPECT_TRUE(result.bytes.endsWith("\r\n"));
    const auto records = recordsOf(result.bytes);
    ASSERT_EQ(records.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].typed.toStdString());
        EXPECT_EQ(records[i + 1][column("answer")], cases[i].cell);
        EXPECT_EQ(records[i + 1][column("expected")], QStringLiteral("-3"));
        // The name cell carries the apostrophe on every row.
        EXPECT_EQ(records[i + 1][0], QStringLiteral("'=HYPERLINK(\"x\")"));
    }
}

TEST_F(ProgressExportTest, ProgressCountsEveryExerciseUpToTheTotal) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    std::vector<ExerciseOutcome> outcomes;
    // Thirty one-answer exercises, one per day, stored together by recordAll.
    for (int day = 0; day < 30; ++day)
        outcomes.push_back(exerciseOn(kDay0.addDays(day), {rightAnswer("1+1=", "2")}));
    store->recordAll(learner, outcomes);
    const Export result = exportOf(learner);
    ASSERT_EQ(result.status, ProgressCsvStatus::Written);
    // There is one progress call per exercise, with done counting 1 to 30 and total fixed at 30.
    ASSERT_EQ(result.progress.size(), 30u);
    for (std::size_t i = 0; i < result.progress.size(); ++i) {
        EXPECT_EQ(result.progress[i].first, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(result.progress[i].second, 30);
    }
}

// A named way to break the export's input; the name also labels the test instance.
struct UnreadableCase {
    const char* name;
    // Prepares the file at path (a store with an exercise is there already) and gives the learner to ask.
    std::function<std::int64_t(const QString& path, std::int64_t learner)> prepare;
};
// gtest prints a parameter through PrintTo, so failures show the case's name.
void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableExportTest : public ProgressExportTest,
                             public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableExportTest, SaysTheReadFailedAndMakesNoFile) {
    std::int64_t learner = 0;
    {
        // The store lives in its own block, so it is closed before the file is broken.
        auto store = open();
        learner = firstLearner(*store);
        std::vector<ExerciseOutcome> outcomes;
        // Two hundred exercises of two answers each, giving every case a file with content to
        // break.
        for (int day = 0; day < 200; ++day)
            outcomes.push_back(exerciseOn(kDay0.addDays(day),
                                          {rightAnswer("12+30=", "42"), wrongAnswer("6X7=", "41", "42")}));
        ASSERT_EQ(store->recordAll(learner, outcomes), ProgressStore::RecordResult::Stored);
    }
    const std::int64_t asked = GetParam().prepare(path(), learner);
    // Nothing made beside the file but SQLite's own -wal and -shm, and the file left as it was.
    const auto entries = [this] {
        QStringList names = QDir(dirPath()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        names.removeIf([](const QString& n) {
            return n.endsWith(QLatin1String("-wal")) || n.endsWith(QLatin1String("-shm"));
        });
        return names;
    };
    const QStringList before = entries();
    const QByteArray fileBefore = fileBytes(path());
    const Export result = exportOf(asked);
    // The export must report ReadFailed, leave the folder's names as they were, and leave the
    // file's bytes untouched.
    EXPECT_EQ(result.status, ProgressCsvStatus::ReadFailed);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(fileBytes(path()), fileBefore);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableExportTest,
                         ::testing::Values(UnreadableCase{"Missing",
                                                          [](const QString& path, std::int64_t learner) {
                                                              // No file at all.
                                                              QFile::remove(path);
                                                              return learner;
                                                          }},
                                           UnreadableCase{"NotADatabase",
                                                          [](const QString& path, std::int64_t learner) {
                                                              // 8192 bytes of 'x', which is not a database.
                                                              writeFile(path, QByteArray(8192, 'x'));
                                                              return learner;
                                                          }},
                                           UnreadableCase{"PagesDamagedAfterTheSchema",
                                                          [](const QString& path, std::int64_t learner) {
                                                              // The first 4096 bytes are kept, and every later
                                                              // byte is overwritten with a value that changes with
                                                              // its offset.
                                                              QByteArray bytes = fileBytes(path);
                                                              for (qsizetype i = 4096; i < bytes.size(); ++i)
                                                                  bytes[i] = static_cast<char>(0xA5 ^ i);
                                                              writeFile(path, bytes);
                                                              return learner;
                                                          }},
                                           UnreadableCase{"UnknownLearner",
                                                          [](const QString&, std::int64_t learner) {
                                                              // A learner id with no rows: the file stays intact,
                                                              // yet the export still counts as a read failure.
                                                              return learner + 41;
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressExportTest, ADeviceThatRefusesBytesIsAWriteFailure) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    store->record(learner, exerciseOn(kDay0, {rightAnswer("1+1=", "2")}));
    // A buffer opened read-only refuses writes, so the first write fails.
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    const std::atomic<bool> cancelled{false};
    QString error;
    // No progress callback is passed; because an error string is given, the failure must also fill
    // in a message.
    EXPECT_EQ(
        writeProgressCsv(path(), learner, readOnly, ProgressCsvNames::translated(), {}, cancelled, &error),
        ProgressCsvStatus::WriteFailed);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ProgressExportTest, ACancelledExportStopsBeforeTheNextRow) {
    auto store = open();
    const std::int64_t learner = firstLearner(*store);
    std::vector<ExerciseOutcome> outcomes;
    for (int day = 0; day < 50; ++day)
        outcomes.push_back(exerciseOn(kDay0.addDays(day), {rightAnswer("1+1=", "2")}));
    store->recordAll(learner, outcomes);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::atomic<bool> cancelled{false};
    int calls = 0;
    // The callback raises the cancel flag once done reaches 10, and writing stops before the next
    // row, so the status is Cancelled.
    const auto status = writeProgressCsv(
        path(), learner, buffer, ProgressCsvNames::translated(),
        [&](std::int64_t done, std::int64_t) {
            ++calls;
            if (done == 10) cancelled = true;
        },
        cancelled);
    EXPECT_EQ(status, ProgressCsvStatus::Cancelled);
    // Exactly 10 of the 50 possible progress calls were made.
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace mathdrill::testing
