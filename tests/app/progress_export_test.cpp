// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's CSV export, as a parent uses it: a file named after the learner and the day, in
// the documents folder or the folder of the last export, written in the background with a progress bar
// and Cancel, and nothing written (and nothing claimed) when the progress file cannot be read, the file
// cannot be written or the parent cancels.
#include "model/progress_export.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/progress_window.h"
#include "model/progress_csv.h"
#include "model/progress_store.h"
#include "support/data_folder.h"
#include "support/game_fixture.h"
#include "support/raw_settings.h"

namespace mathdrill::testing {
namespace {

class ProgressExportTest : public OwnDataFolderGameTest {
protected:
    void SetUp() override {
        gameSettings().remove(QStringLiteral("progress/exportFolder"));
        {
            // Two days of exercises, written before the game opens the file.
            ProgressStore store(ProgressStore::defaultFilePath());
            ASSERT_TRUE(store.isAvailable());
            const std::int64_t learner = store.learners().front().id;
            ASSERT_TRUE(store.renameLearner(learner, QStringLiteral("Ada/Lovelace")));
            std::vector<ExerciseOutcome> outcomes;
            for (int day : {1, 0}) {
                ExerciseOutcome o;
                o.mode = Mode::Foundation;
                o.kind = QuestionKind::MultiplicationDivision;
                o.limit = 20;
                o.level = Level::Hard;
                o.date = QDate::currentDate().addDays(-day).toString(Qt::ISODate).toStdString();
                o.startTime = "10:00:00";
                o.endTime = "10:05:00";
                o.items = {{"7X8=", "56", "56", true, 2000}, {"9X6=", "=54", "54", false, 4000}};
                o.answered = 2;
                o.wrong = 1;
                outcomes.push_back(o);
            }
            ASSERT_EQ(store.recordAll(learner, outcomes), ProgressStore::RecordResult::Stored);
        }
        OwnDataFolderGameTest::SetUp();
        click("start", QStringLiteral("progressButton"));
        window_ = qobject_cast<ProgressWindow*>(form("progressWindow"));
        ASSERT_NE(window_, nullptr);
        window_->setExportPathChooser(
            [this](const QString& suggested, std::function<void(const QString&)> choose) {
                suggested_ << suggested;
                if (!chosen_.isEmpty()) choose(chosen_);
            });
    }
    QProgressBar* progressBar() {
        return window_->findChild<QProgressBar*>(QStringLiteral("exportProgress"));
    }
    QString status() { return window_->findChild<QLabel*>(QStringLiteral("exportStatus"))->text(); }
    QStringList folderEntries() {
        return QDir(target_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Clicks Export CSV, the path chosen being path, and waits for the export to end.
    void exportTo(const QString& path) {
        chosen_ = path;
        click("progressWindow", QStringLiteral("exportCsv"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return progressBar()->isHidden(); }, 20000));
    }

    QTemporaryDir target_;
    ProgressWindow* window_ = nullptr;
    QString chosen_;
    QStringList suggested_;
};

TEST_F(ProgressExportTest, SuggestsTheDocumentsFolderThenTheLastFolderWithTheLearnerAndTheDayInTheName) {
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    click("progressWindow", QStringLiteral("exportCsv"));  // the parent gives up: nothing happens
    ASSERT_EQ(suggested_.size(), 1);
    EXPECT_EQ(suggested_[0], QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("Ada Lovelace progress %1.csv").arg(day)));
    EXPECT_TRUE(progressBar()->isHidden());

    exportTo(target_.filePath(QStringLiteral("mine.csv")));
    ASSERT_EQ(suggested_.size(), 2);
    click("progressWindow", QStringLiteral("exportCsv"));
    ASSERT_EQ(suggested_.size(), 3);
    EXPECT_EQ(QFileInfo(suggested_[2]).absolutePath(), QFileInfo(target_.path()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(suggested_[2]).fileName(), QStringLiteral("Ada Lovelace progress %1.csv").arg(day));
}

TEST_F(ProgressExportTest, RunsInTheBackgroundThenLeavesAFileWithReadableColumnsAndARowPerAnswer) {
    const QString path = target_.filePath(QStringLiteral("ada.csv"));
    chosen_ = path;
    click("progressWindow", QStringLiteral("exportCsv"));
    // The click returns at once: the bar and Cancel show, the file is not in place yet.
    EXPECT_FALSE(progressBar()->isHidden());
    EXPECT_FALSE(picture("progressWindow", QStringLiteral("cancelExport"))->isHidden());
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(QTest::qWaitFor([this] { return progressBar()->isHidden(); }, 20000));
    EXPECT_TRUE(picture("progressWindow", QStringLiteral("cancelExport"))->isHidden());

    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("ada.csv")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto records = parseCsv(file.readAll());
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 5u);  // a header and four answers
    const QStringList header = progressCsvHeader();
    EXPECT_EQ(records->front(), header);
    const auto cell = [&](std::size_t row, const char* name) {
        return (*records)[row][header.indexOf(QLatin1String(name))];
    };
    for (std::size_t row = 1; row < records->size(); ++row) {
        ASSERT_EQ((*records)[row].size(), header.size());
        EXPECT_EQ(cell(row, "learner"), QStringLiteral("Ada/Lovelace"));
        EXPECT_EQ(cell(row, "exercise"), row <= 2 ? QStringLiteral("1") : QStringLiteral("2"));
        EXPECT_EQ(cell(row, "mode_name"), QStringLiteral("Foundation Practising"));
        EXPECT_EQ(cell(row, "kind_name"), QStringLiteral("Multiplication and division"));
        EXPECT_EQ(cell(row, "level_name"), QStringLiteral("Hard"));
    }
    EXPECT_EQ(cell(2, "answer"), QStringLiteral("'=54"));
    EXPECT_TRUE(status().startsWith(QStringLiteral("Saved"))) << status().toStdString();
}

TEST_F(ProgressExportTest, AProgressFileThatCannotBeReadWritesNothingAndSaysNothingWasExported) {
    const QString progressFile = ProgressStore::defaultFilePath();
    {
        // Another copy of the game writes (so that the window's store reads the file afresh), then the
        // file's pages after the first are damaged on disk.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-copy"));
        db.setDatabaseName(progressFile);
        ASSERT_TRUE(db.open());
        QSqlQuery insert(db);
        ASSERT_TRUE(insert.exec(
            QStringLiteral("INSERT INTO learners (name, colour, created) VALUES ('Ben', '', '2024-01-01')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-copy"));
    QFile file(progressFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    ASSERT_GT(size, 4096);
    ASSERT_TRUE(file.seek(4096));
    file.write(QByteArray(size - 4096, '\xA5'));
    file.close();

    exportTo(target_.filePath(QStringLiteral("ada.csv")));
    EXPECT_EQ(folderEntries(), QStringList());
    EXPECT_TRUE(status().startsWith(QStringLiteral("Nothing exported"))) << status().toStdString();
    EXPECT_FALSE(status().contains(QStringLiteral("Saved")));
}

TEST_F(ProgressExportTest, CancelLeavesNothingBehind) {
    chosen_ = target_.filePath(QStringLiteral("ada.csv"));
    click("progressWindow", QStringLiteral("exportCsv"));
    click("progressWindow", QStringLiteral("cancelExport"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return progressBar()->isHidden(); }, 20000));
    EXPECT_EQ(folderEntries(), QStringList());
    EXPECT_EQ(status(), QStringLiteral("Export cancelled: nothing was saved"));
    // The next export runs as usual.
    exportTo(chosen_);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("ada.csv")});
}

TEST_F(ProgressExportTest, AFileThatCannotBeWrittenIsNotClaimedAndAnOldFileStays) {
    struct Case {
        const char* name;
        QString path;
        QStringList entries;
    };
    // A plain file where a folder of the path should be; a folder where the file should be.
    QFile blocker(target_.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("keep me");
    blocker.close();
    ASSERT_TRUE(QDir(target_.path()).mkdir(QStringLiteral("ada.csv")));
    const QStringList entries = {QStringLiteral("ada.csv"), QStringLiteral("plain")};
    for (const Case& c :
         {Case{"below a file", target_.filePath(QStringLiteral("plain/ada.csv")), entries},
          Case{"a folder in the way", target_.filePath(QStringLiteral("ada.csv")), entries}}) {
        SCOPED_TRACE(c.name);
        exportTo(c.path);
        EXPECT_EQ(folderEntries(), c.entries);
        EXPECT_TRUE(status().startsWith(QStringLiteral("Nothing exported"))) << status().toStdString();
    }
    QFile kept(target_.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
}

}  // namespace
}  // namespace mathdrill::testing
