// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ten years of daily practice by one learner (about 20,000 exercises and a million answers), made once per
// run into a progress file for the benchmarks of the store and of the progress window.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/progress_store.h"

namespace mathdrill::bench {

// The history's first day; every benchmark that makes or reads exercises counts its days from it,
// and kDays days follow it, so the day kDays after it is the first day past the history.
inline const QDate kFirstDay(2015, 1, 1);
constexpr int kDays = 3650;

// Questions like the game's: two-operand drills and chained kinds, at limits from 10 to 1000.
class HistoryMaker {
public:
    // A fixed seed gives the same sequence of exercises on every run, so a history made twice from
    // one seed holds the same outcomes.
    explicit HistoryMaker(unsigned seed) : random_(seed) {}

    ExerciseOutcome exercise(QDate day, int minute) {
        ExerciseOutcome outcome;
        // pick spreads the modes: 0 to 79 gives Foundation (80 in 100), 80 to 94 Examination (15),
        // 95 to 99 Difficulty (5).
        const int pick = draw(0, 99);
        outcome.mode = pick < 80 ? Mode::Foundation : pick < 95 ? Mode::Examination : Mode::Difficulty;
        outcome.kind =
            outcome.mode == Mode::Difficulty ? QuestionKind::None : static_cast<QuestionKind>(draw(1, 29));
        // 100 appears three times, so three draws in eight give a limit of 100.
        static constexpr int kLimits[] = {10, 20, 50, 100, 100, 100, 500, 1000};
        outcome.limit = kLimits[draw(0, 7)];
        outcome.level = draw(1, 2) == 1 ? Level::Easy : Level::Hard;
        outcome.durationMinutes = 10;
        outcome.date = day.toString(Qt::ISODate).toStdString();
        // Start and end lie ten minutes apart, shifted by minute; make passes e * 15, so its
        // seventh exercise of a day (e = 6, minute 90) runs from 08:30:00 to 08:40:00.
        outcome.startTime =
            QTime(7, 0).addSecs(minute * 60).toString(QStringLiteral("hh:mm:ss")).toStdString();
        outcome.endTime =
            QTime(7, 10).addSecs(minute * 60).toString(QStringLiteral("hh:mm:ss")).toStdString();
        // Foundation draws 40 to 76 answers; Examination always has 20 and Difficulty 10.
        const int answers = outcome.mode == Mode::Foundation    ? draw(40, 76)
                            : outcome.mode == Mode::Examination ? 20
                                                                : 10;
        for (int i = 0; i < answers; ++i) {
            AnsweredItem item = outcome.mode == Mode::Difficulty ? puzzleRow() : question(outcome.limit);
            // An item is wrong when the draw falls in 0 to 9, about one in ten; its answer is then
            // replaced by a number from 0 to the limit.
            item.right = draw(0, 99) >= 10;
            if (!item.right) item.answer = std::to_string(draw(0, outcome.limit));
            outcome.items.push_back(std::move(item));
        }
        outcome.answered = answers;
        for (const AnsweredItem& item : outcome.items) outcome.wrong += item.right ? 0 : 1;
        // Two points per answer, less four per wrong one: 60 answered with 6 wrong gives 2 * (60 -
        // 12) = 96.
        outcome.score = 2 * (outcome.answered - 2 * outcome.wrong);
        return outcome;
    }

    // A drill of basic facts of the four operations, timed, as a parent's plan or a times-table drill
    // gives them: 60 answers, one in ten wrong.
    ExerciseOutcome factExercise(QDate day, int minute) {
        // exercise() supplies the date, the times, the limit and the level, and its draws move the
        // generator on before the facts are drawn.
        ExerciseOutcome outcome = exercise(day, minute);
        outcome.mode = Mode::Foundation;
        outcome.kind = QuestionKind::PracticePlan;
        outcome.items.clear();
        for (int i = 0; i < 60; ++i) {
            const int a = draw(1, 10);
            const int b = draw(0, 10);
            std::string text;
            int value = 0;
            switch (draw(0, 3)) {
                case 0: text = std::to_string(a) + "+" + std::to_string(b) + "="; value = a + b; break;
                // Subtraction and division are built back from a sum or a product, so every answer
                // is a whole number from 0 to 10: a = 3, b = 4 gives "7-3=" and "12/3=", both 4.
                case 1: text = std::to_string(a + b) + "-" + std::to_string(a) + "="; value = b; break;
                case 2: text = std::to_string(a) + "X" + std::to_string(b) + "="; value = a * b; break;
                default: text = std::to_string(a * b) + "/" + std::to_string(a) + "="; value = b; break;
            }
            const std::string expected = std::to_string(value);
            // A wrong fact's answer is value + 1, which never equals the expected text.
            const bool right = draw(0, 9) > 0;
            outcome.items.push_back(
                AnsweredItem{text, right ? expected : std::to_string(value + 1), expected, right, draw(700, 6000)});
        }
        outcome.answered = 60;
        // exercise() already counted the wrong items it drew, and those items were cleared, so the
        // count starts again from zero.
        outcome.wrong = 0;
        for (const AnsweredItem& item : outcome.items) outcome.wrong += item.right ? 0 : 1;
        outcome.score = 2 * (outcome.answered - 2 * outcome.wrong);
        return outcome;
    }

private:
    // uniform_int_distribution includes both ends, so draw(0, 99) gives one of 100 values.
    int draw(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(random_); }

    // Every item is made right here; exercise() decides afterwards which are wrong. Subtraction
    // and division start from the answer, so each question divides exactly.
    AnsweredItem question(int limit) {
        const int a = draw(1, limit);
        const int b = draw(1, limit);
        const int c = draw(2, 9);
        std::string text;
        long long value = 0;
        switch (draw(0, 3)) {
            case 0:
                text = std::to_string(a) + "+" + std::to_string(b) + "=";
                value = a + b;
                break;
            case 1:
                text = std::to_string(a + b) + "-" + std::to_string(b) + "=";
                value = a;
                break;
            case 2:
                text = std::to_string(c) + "X(" + std::to_string(a) + "+" + std::to_string(b) + ")=";
                value = static_cast<long long>(c) * (a + b);
                break;
            default:
                text = std::to_string(a * c) + "/" + std::to_string(c) + "=";
                value = a;
                break;
        }
        const std::string expected = std::to_string(value);
        return AnsweredItem{text, expected, expected, true, draw(800, 15000)};
    }

    // Six terms of a sequence with the third and fifth hidden: start 3, step 4 gives "3 7 (?) 15
    // (?) 23", expecting "11 19".
    AnsweredItem puzzleRow() {
        const int start = draw(1, 50);
        const int step = draw(2, 9);
        std::string text;
        for (int i = 0; i < 6; ++i)
            text += (i == 2 || i == 4 ? "(?)" : std::to_string(start + i * step)) + " ";
        // Drops the space left after the last term.
        text.pop_back();
        const std::string expected =
            std::to_string(start + 2 * step) + " " + std::to_string(start + 4 * step);
        return AnsweredItem{text, expected, expected, true, -1};
    }

    std::mt19937 random_;
};

// The history, made once per run. By default into a scratch folder; `History::at(path)` makes it at a
// path of the caller's choosing (before the first get()).
// MATHDRILL_BENCH_HISTORY names a file to keep the history in between runs (made when missing, copied to
// the path when one is given).
struct History {
    QTemporaryDir folder;
    QString path;
    std::int64_t learner = 0;
    std::int64_t exercises = 0;
    std::int64_t answers = 0;
    double secondsToMake = 0;

    // The file is the wanted path or one in the scratch folder. With MATHDRILL_BENCH_HISTORY set,
    // the kept file is made only when missing and is then used in place or copied to the wanted
    // path; otherwise the history is made at path.
    explicit History(QString wanted)
        : path(wanted.isEmpty() ? folder.filePath(QStringLiteral("progress.sqlite")) : wanted) {
        const QString kept = qEnvironmentVariable("MATHDRILL_BENCH_HISTORY");
        if (!kept.isEmpty()) {
            if (!QFileInfo::exists(kept)) make(kept);
            if (wanted.isEmpty()) {
                path = kept;
            } else {
                QDir().mkpath(QFileInfo(path).absolutePath());
                QFile::remove(path);
                if (!QFile::copy(kept, path)) {
                    std::fprintf(stderr, "could not copy the history to %s\n", qPrintable(path));
                    std::abort();
                }
            }
            // When the kept file already existed nothing was made in this process, so the counts
            // are read back from the store; secondsToMake then stays 0.
            ProgressStore store(path);
            learner = store.learners().front().id;
            const auto totals = store.totals(learner, kFirstDay.addDays(kDays));
            exercises = totals.exercises;
            answers = totals.questions;
            return;
        }
        make(path);
    }

    void make(const QString& file) {
        const auto started = std::chrono::steady_clock::now();
        ProgressStore store(file);
        learner = store.learners().front().id;
        HistoryMaker maker(20150101);
        std::vector<ExerciseOutcome> year;
        for (int d = 0; d < kDays; ++d) {
            const QDate day = kFirstDay.addDays(d);
            // d % 4 cycles 0 to 3, so days take 4, 5, 6, 7 exercises in turn.
            const int count = 4 + d % 4;  // 4 to 7 a day, 5.5 on average
            for (int e = 0; e < count; ++e) year.push_back(maker.exercise(day, e * 15));
            // Outcomes are stored in batches once 2000 have gathered, and on the last day so that
            // the rest is stored too; the counters grow only for batches handed to the store, and
            // any failure ends the program.
            if (year.size() >= 2000 || d == kDays - 1) {
                for (const ExerciseOutcome& outcome : year)
                    answers += static_cast<std::int64_t>(outcome.items.size());
                exercises += static_cast<std::int64_t>(year.size());
                if (store.recordAll(learner, year) != ProgressStore::RecordResult::Stored) {
                    std::fprintf(stderr, "could not make the history: %s\n", qPrintable(store.statusLine()));
                    std::abort();
                }
                year.clear();
            }
        }
        secondsToMake = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }

    // get() builds the history once, with the path set at that moment, so at() has effect only
    // before the first get().
    static QString& wantedPath() {
        static QString wanted;
        return wanted;
    }
    static void at(const QString& file) { wantedPath() = file; }
    static History& get() {
        static History history(wantedPath());
        return history;
    }
};

// The write-ahead log beside the file ("-wal") is counted with it when present.
inline double megabytes(const QString& path) {
    qint64 bytes = QFileInfo(path).size();
    const QFileInfo wal(path + QStringLiteral("-wal"));
    if (wal.exists()) bytes += wal.size();
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace mathdrill::bench
