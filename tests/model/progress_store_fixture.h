// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the progress store tests: a store in a scratch folder with a fixed clock, exercise
// builders, and a second raw connection to the same file for looking inside or holding locks.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

#include "model/exercise_outcome.h"
#include "model/progress_store.h"

namespace mathdrill::testing {

inline AnsweredItem rightAnswer(std::string question, std::string expected, std::int64_t ms = 1000) {
    return AnsweredItem{std::move(question), expected, expected, true, ms};
}

inline AnsweredItem wrongAnswer(std::string question, std::string typed, std::string expected,
                                std::int64_t ms = 1000) {
    return AnsweredItem{std::move(question), std::move(typed), std::move(expected), false, ms};
}

inline ExerciseOutcome exerciseOn(QDate day, std::vector<AnsweredItem> items, int mode = 1, int kind = 26) {
    // mode and kind by the numbers the store keeps
    ExerciseOutcome outcome;
    outcome.mode = static_cast<Mode>(mode);
    outcome.kind = static_cast<QuestionKind>(kind);
    outcome.limit = 100;
    outcome.date = day.toString(Qt::ISODate).toStdString();
    outcome.startTime = "10:00:00";
    outcome.endTime = "10:10:00";
    outcome.items = std::move(items);
    outcome.answered = static_cast<int>(outcome.items.size());
    for (const AnsweredItem& item : outcome.items) {
        outcome.wrong += item.right ? 0 : 1;
        outcome.score += item.right ? 2 : -2;
    }
    return outcome;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A plain connection to a SQLite file, apart from any store: to look inside, build odd files, hold locks.
class RawConnection {
public:
    explicit RawConnection(const QString& path) : name_(QStringLiteral("raw-%1").arg(++counter())) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        opened_ = db.open();
    }
    ~RawConnection() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    bool opened() const { return opened_; }
    bool exec(const QString& sql) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        return query.exec(sql);
    }
    QVariant scalar(const QString& sql) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(sql) || !query.next()) return {};
        return query.value(0);
    }
    std::vector<QString> column(const QString& sql, int index = 0) {
        std::vector<QString> values;
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(sql)) return values;
        while (query.next()) values.push_back(query.value(index).toString());
        return values;
    }

    // The steps of SQLite's plan for a statement, each parameter bound to 1.
    std::vector<QString> planOf(const QString& sql) {
        std::vector<QString> steps;
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) return steps;
        for (qsizetype i = 0; i < sql.count(QLatin1Char('?')); ++i) query.addBindValue(1);
        if (!query.exec()) return steps;
        while (query.next()) steps.push_back(query.value(3).toString());
        return steps;
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    QString name_;
    bool opened_ = false;
};

// Every page but the first (the header and the list of tables) of a file in use turned to garbage, as a
// failing disk would leave it. Its log is folded in first, so that the damage is what the store reads.
inline void damagePagesOf(const QString& path) {
    {
        RawConnection raw(path);
        ASSERT_TRUE(raw.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    }
    QByteArray bytes = fileBytes(path);
    ASSERT_GT(bytes.size(), 4096 * 8);
    QRandomGenerator random(3);
    for (qsizetype i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(random.bounded(256));
    writeFile(path, bytes);
}

inline std::int64_t exercisesIn(const QString& path) {
    RawConnection raw(path);
    return raw.scalar(QStringLiteral("SELECT count(*) FROM exercises")).toLongLong();
}

// Sixty days of thirty answers: a file of many pages.
inline std::vector<ExerciseOutcome> sixtyDays(QDate first) {
    std::vector<ExerciseOutcome> days;
    for (int d = 0; d < 60; ++d) {
        std::vector<AnsweredItem> items;
        for (int i = 0; i < 30; ++i)
            items.push_back(rightAnswer(std::to_string(d) + "+" + std::to_string(i) + "=", "1"));
        days.push_back(exerciseOn(first.addDays(d), items));
    }
    return days;
}

inline const QDate kDay0{2024, 3, 4};

class ProgressStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path() const { return dir_.filePath(QStringLiteral("progress.sqlite")); }
    QString dirPath() const { return dir_.path(); }

    ProgressStoreOptions options() const {
        ProgressStoreOptions options;
        options.busyTimeoutMs = 50;
        options.now = [] { return QDateTime(QDate(2024, 3, 4), QTime(15, 45, 30)); };
        return options;
    }

    std::unique_ptr<ProgressStore> open() { return std::make_unique<ProgressStore>(path(), options()); }

    static std::int64_t firstLearner(const ProgressStore& store) {
        const auto learners = store.learners();
        return learners.empty() ? -1 : learners.front().id;
    }

    QTemporaryDir dir_;
};

}  // namespace mathdrill::testing
