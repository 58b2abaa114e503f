// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ProgressStore: the learner's lasting progress, in one SQLite file in the learner's data folder. It keeps
// every finished exercise with its answers, per learner, answers the questions of a progress window (the
// series of results, the weak spots, the totals, a CSV export) and schedules missed questions to come back
// until they are learned. The game never depends on it: when the file cannot be used, the store says so in
// one line and keeps nothing, and it never deletes or overwrites a file it cannot read. An exercise that
// cannot be written yet waits in memory, and at closing in a small side file beside the store
// (`progress.sqlite.waiting`) that the next start writes into the file.
//
// The SQLite side (Qt SQL and SQLite) is a ProgressStoreBackend (model/progress_store_backend.h) built
// into the module mathdrill-store as well as into the library mathdrill_store: the game opens its store
// through the module when first needed (app/progress_store_module.h), so that the start menu never maps
// Qt SQL; a program linked with mathdrill_store opens one directly with the constructors taking a path.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/basic_facts.h"
#include "engine/fluency.h"
#include "engine/lesson_memory.h"
#include "model/exercise_outcome.h"
#include "model/progress_ranges.h"

class QIODevice;

namespace mathdrill {

struct Learner {
    std::int64_t id = 0;
    QString name;
    QString colour;
    QDateTime created;
};

// One finished exercise in a series of results.
struct ExercisePoint {
    std::int64_t exercise = 0;
    QDate date;
    QTime start;
    QTime end;
    QuestionKind kind = QuestionKind::None;
    int score = 0;
    int answered = 0;
    int wrong = 0;
    std::optional<double> shareRight;  // (answered - wrong) / answered; nothing when nothing was answered
};

// The answers of one question kind or one operand range, added up.
struct WeakSpot {
    QuestionKind kind = QuestionKind::None;   // for weakestKinds (None: the puzzles)
    OperandRange range = OperandRange::None;  // for weakestRanges
    std::int64_t questions = 0;
    std::int64_t right = 0;
    double shareRight = 0;
    std::optional<double> averageMs;  // per timed answer; nothing when no answer was timed
};

struct ProgressTotals {
    int daysPractised = 0;
    int currentStreakDays = 0;  // consecutive days practised up to today, or up to yesterday if not yet today
    std::int64_t exercises = 0;
    std::int64_t questions = 0;  // answered
    std::int64_t secondsSpent = 0;
};

struct DueMistake {
    std::string question;
    std::string expected;
    QDate due;
    int misses = 0;
};

// A basic fact and what the learner's answers to it, in every mode, have left: enough to tell its state
// (factState in engine/fluency.h) and to describe it.
struct FactRecord {
    BasicFact fact;
    FactStats stats;
};

// What the learner's lessons remember (engine/lesson_memory.h), as the file keeps it.
struct LessonMemoryRecords {
    std::vector<LessonFactRecord> facts;
    std::vector<int> learnedPerLesson;  // the last five lessons, oldest first
};

// One timed fluency check: a minute or two of mixed facts of one operation, scored in digits correct.
struct FluencyCheckRecord {
    QDateTime taken;  // when the check ended
    DrillOperation operation = DrillOperation::Multiplication;
    int seconds = 60;  // the check's time: 60 or 120
    int answered = 0;
    int right = 0;
    int digitsCorrect = 0;
    double digitsCorrectPerMinute() const { return mathdrill::digitsCorrectPerMinute(digitsCorrect, seconds); }
};

class ProgressStoreBackend;
struct ProgressCsvNames;
struct SchoolServer;
enum class ProgressCsvStatus;

// Reads a learner's exercises from the file at databasePath as CSV into out (writeProgressCsv in
// model/progress_export.h); safe on any thread, as it opens a connection of its own.
using ProgressCsvWriter = ProgressCsvStatus (*)(
    const QString& databasePath, std::int64_t learnerId, QIODevice& out, const ProgressCsvNames& names,
    const std::function<void(std::int64_t, std::int64_t)>& progress, const std::atomic<bool>& cancelled,
    QString* error);

struct ProgressStoreOptions {
    int busyTimeoutMs = 2000;  // how long opening and reading wait for another copy of the game's write
    // How long record() waits for another copy's write: never, by default, so that Stop never freezes the
    // window; the exercise waits and writeWaiting() tries again.
    int writeWaitMs = 0;
    // On a school's server that stopped answering: how long before it is asked again (each try may take
    // a couple of seconds when its computer is gone), so that the game's retries never freeze it.
    int serverRetryMs = 15000;
    std::function<QDateTime()> now;  // empty: the system clock
    // Told, now and then, how far bringing an older file up to date has come: `done` of `total` steps of
    // the work described in `what` (one line, translated). Called on the opening thread, while it opens.
    std::function<void(int done, int total, const QString& what)> upgradeProgress;
};

// Who reads the progress. A family's file holds the family's learners, whose class view is behind the
// parent's PIN; on a school's server, a pupil's login reads and writes only the pupil's own records and a
// teacher's login reads the classes they teach (the server decides both).
enum class ProgressReader { Family, Pupil, Teacher };

class ProgressStore {
public:
    enum class RecordResult {
        Stored,   // in the file now
        Queued,   // kept in memory and written with the next record (the file was busy or full)
        NotKept,  // the store is not available, or there is no such learner
    };

    // The progress file in the learner's data folder, or at filePath, opened by SQLite here (these two
    // come with the library mathdrill_store).
    ProgressStore();
    explicit ProgressStore(const QString& filePath, ProgressStoreOptions options = {});
    // The progress on a school's PostgreSQL server (model/school_server.h), opened here as well; the
    // exercises that wait for the server are kept beside localPath (localPath.waiting).
    ProgressStore(const SchoolServer& server, const QString& localPath, ProgressStoreOptions options = {});
    // A store doing what backend does (the SQLite store from the module).
    explicit ProgressStore(std::unique_ptr<ProgressStoreBackend> backend);
    // A store that keeps nothing and says why in `reason`: what the game uses when the store's module
    // cannot be loaded. It leaves the file and the side file as they are.
    static std::unique_ptr<ProgressStore> keepingNothing(const QString& filePath, const QString& reason);
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    static QString defaultFilePath();
    static constexpr const char* kFirstLearnerName = "Learner";

    bool isAvailable() const;
    ProgressReader reader() const;
    // Empty while all is well; otherwise one whole line for a window, as it is, of the one state the store
    // is in: why progress is not kept, or that it will be written later, or where a damaged file was put.
    QString statusLine() const;
    QString filePath() const;
    // Where a damaged file was moved, when one was; empty otherwise.
    QString setAsidePath() const;
    // The side file where exercises that could not be written wait for the next start.
    QString waitingFilePath() const;
    // Called (on the store's thread, after the call that found it has finished its work) when the file
    // behind the store was put aside or replaced by another copy of the game: what a window shows is old.
    void setFileReplacedHandler(std::function<void()> handler);

    std::vector<Learner> learners() const;
    std::optional<std::int64_t> addLearner(const QString& name, const QString& colour);
    bool renameLearner(std::int64_t learnerId, const QString& name);

    // Stores the exercise and all its answers in one transaction, and moves the learner's missed questions
    // along their schedule (by the exercise's date). Exercises still waiting from an earlier busy or full
    // file are written first. Stored only when the exercise is in the file now.
    RecordResult record(std::int64_t learnerId, const ExerciseOutcome& outcome);
    // Many exercises in one transaction, in order (an import, or a generated history).
    RecordResult recordAll(std::int64_t learnerId, std::span<const ExerciseOutcome> outcomes);
    int waitingCount() const;
    // Tries again to write the exercises waiting: Stored when none waits any more.
    RecordResult writeWaiting();
    // Tries once more to write what waits, keeps the rest in the side file for the next start, and closes
    // the file. Returns how many exercises wait for the next start. The store keeps nothing afterwards.
    int close();

    // The exercises of one mode that have at least one answer, oldest first; `from` and `to` bound the dates
    // when valid. The totals and the weak spots likewise count only exercises with answers.
    std::vector<ExercisePoint> exerciseSeries(std::int64_t learnerId, Mode mode, QDate from = {},
                                              QDate to = {}) const;
    // Question kinds and operand ranges, weakest first (the lowest share right, then the slowest).
    std::vector<WeakSpot> weakestKinds(std::int64_t learnerId, QDate from = {}) const;
    std::vector<WeakSpot> weakestRanges(std::int64_t learnerId, QDate from = {}) const;
    ProgressTotals totals(std::int64_t learnerId, QDate today) const;
    // Every exercise of the learner and its answers, one row per answer, as CSV bytes (UTF-8); nothing
    // when the file could not be read (never a partial or empty export).
    std::optional<QByteArray> exportCsv(std::int64_t learnerId) const;
    // What reads the file for a CSV export on a thread of its own (ProgressExport).
    ProgressCsvWriter csvWriter() const;

    // Missed questions due on or before `today`, most overdue first, at most `max`.
    std::vector<DueMistake> dueMistakes(std::int64_t learnerId, QDate today, int max) const;

    // The basic facts the learner has answered at least once, in any mode, in the order of the
    // operations and then of factIndex; a fact not among them is not seen.
    std::vector<FactRecord> factRecords(std::int64_t learnerId) const;
    // Keeps a finished fluency check; false when it could not be kept.
    bool recordFluencyCheck(std::int64_t learnerId, const FluencyCheckRecord& check);
    // The learner's fluency checks, oldest first.
    std::vector<FluencyCheckRecord> fluencyChecks(std::int64_t learnerId) const;

    // What the learner's lessons of Learn my facts remember: each fact met, and how many new facts became
    // known in each of the last five lessons. Lessons waiting to be written count as written.
    LessonMemoryRecords lessonMemory(std::int64_t learnerId) const;

private:
    std::unique_ptr<ProgressStoreBackend> backend_;
};

}  // namespace mathdrill
