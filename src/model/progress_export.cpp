// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/progress_export.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIODevice>
#include <QSaveFile>
#include <QThread>

#include "engine/kind_names.h"

namespace mathdrill {

namespace {

// Also keeps queued progress calls from piling up on the owner's thread when exercises are written
// quickly.
constexpr qint64 kProgressEveryMs = 50;  // the progress bar moves at most this often

}  // namespace

ProgressCsvNames ProgressCsvNames::translated() {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("mathdrill::ProgressExport", text);
    };
    ProgressCsvNames names;
    // QT_TRANSLATE_NOOP only marks each text for collection under the context; tr() translates it
    // at run time.
    names.modes = {tr(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Foundation Practising")),
                   tr(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Examination Hall")),
                   tr(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Difficulty Practising"))};
    names.lesson = tr(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Learn my facts"));
    names.levels = {tr(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Easy")),
                    tr(QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Hard"))};
    // Indexed by the kind's stored number, the puzzles' None first.
    for (int code = number(QuestionKind::None); code <= number(QuestionKind::PracticePlan); ++code) {
        // A code that kindFromNumber does not know takes None's name. A numbered name gets the
        // code itself through arg().
        const KindName name =
            kindName(kindFromNumber(code).value_or(QuestionKind::None), KindNamePlace::Export);
        QString text = QCoreApplication::translate(name.context, name.text);
        names.kinds.push_back(name.isNumbered() ? text.arg(code) : text);
    }
    return names;
}

QString ProgressCsvNames::mode(int code) const {
    // Lessons are tested first because their code lies outside the 1 to 3 range of modes. For
    // example, code 2 gives modes[1].
    if (code == number(Mode::Lesson)) return lesson;
    return code >= 1 && code <= static_cast<int>(modes.size()) ? modes[code - 1] : QString();
}
QString ProgressCsvNames::kind(int code) const {
    return code >= 0 && code < static_cast<int>(kinds.size()) ? kinds[code] : QString();
}
QString ProgressCsvNames::kind(int modeCode, int kindCode) const {
    // A lesson gets an empty kind name whatever its kind code.
    return modeCode == number(Mode::Lesson) ? QString() : kind(kindCode);
}
QString ProgressCsvNames::level(int code) const {
    // Level 1 gives levels[0] and level 2 gives levels[1]; any other code gives an empty string.
    return code >= 1 && code <= static_cast<int>(levels.size()) ? levels[code - 1] : QString();
}

QStringList progressCsvHeader() {
    // These 22 names must follow the order in which writeRows builds each row.
    return {QStringLiteral("learner"),
            QStringLiteral("exercise"),
            QStringLiteral("date"),
            QStringLiteral("start"),
            QStringLiteral("end"),
            QStringLiteral("mode"),
            QStringLiteral("mode_name"),
            QStringLiteral("kind"),
            QStringLiteral("kind_name"),
            QStringLiteral("limit"),
            QStringLiteral("level"),
            QStringLiteral("level_name"),
            QStringLiteral("duration_minutes"),
            QStringLiteral("answered"),
            QStringLiteral("wrong"),
            QStringLiteral("score"),
            QStringLiteral("position"),
            QStringLiteral("question"),
            QStringLiteral("answer"),
            QStringLiteral("expected"),
            QStringLiteral("right"),
            QStringLiteral("elapsed_ms")};
}

// ---- ProgressExport ----------------------------------------------------------------------------------

struct ProgressExport::Run {
    QString destination;
    // Owned here; after start() the worker thread is its only user until the owner has waited for
    // that thread.
    std::unique_ptr<QSaveFile> file;
    // A raw pointer that complete() or the destructor deletes after waiting; it stays null when
    // the file could not be opened.
    QThread* thread = nullptr;
    // Set on the owner's thread and read by the worker between rows.
    std::atomic<bool> cancelled{false};
    // Written by the worker, read by the owner only after the thread has ended.
    ProgressCsvStatus status = ProgressCsvStatus::Written;
    QString reason;
};

ProgressExport::ProgressExport(QObject* parent) : QObject(parent) {}

// Waiting here keeps the worker from touching the file or this object after they are gone.
ProgressExport::~ProgressExport() {
    if (!run_) return;
    run_->cancelled = true;
    if (run_->thread) {
        run_->thread->wait();
        delete run_->thread;
    }
    if (run_->file) run_->file->cancelWriting();  // the temporary file goes with it
}

bool ProgressExport::isRunning() const {
    // True from start() until complete() runs, including while the completion of a failed open is
    // still queued.
    return run_ != nullptr;
}

void ProgressExport::cancel() {
    if (run_) run_->cancelled = true;
}

bool ProgressExport::start(const ProgressStore& store, std::int64_t learnerId, const ProgressCsvNames& names,
                           const QString& destination) {
    // Only one export runs at a time.
    if (run_) return false;
    // The path and the writer are taken on the caller's thread, and the lambda below captures them
    // by value, so the worker never touches the store.
    const QString databasePath = store.filePath();
    const ProgressCsvWriter writeCsv = store.csvWriter();
    run_ = std::make_unique<Run>();
    Run* run = run_.get();
    run->destination = destination;
    run->file = std::make_unique<QSaveFile>(destination);
    // Where no temporary file can be made beside it, nothing is written in place either.
    run->file->setDirectWriteFallback(false);
    // A failed open is still reported through a queued complete(), so finished always comes after
    // start() has returned.
    if (!run->file->open(QIODevice::WriteOnly)) {
        run->status = ProgressCsvStatus::WriteFailed;
        run->reason = run->file->errorString();
        QMetaObject::invokeMethod(this, &ProgressExport::complete, Qt::QueuedConnection);
        return true;
    }
    // The file object is used by the worker alone until its thread has ended; only then does this thread
    // commit or drop it.
    run->thread = QThread::create([this, run, databasePath, writeCsv, learnerId, names] {
        // The bar moves by whole percents, at most every kProgressEveryMs: a hundred repaints at most.
        QElapsedTimer sinceShown;
        sinceShown.start();
        std::int64_t shownPercent = -1;
        const auto progress = [&](std::int64_t done, std::int64_t total) {
            // For example, 37 done of 200 gives 18 percent; a total of 0 counts as 100.
            const std::int64_t percent = total > 0 ? done * 100 / total : 100;
            // A percent already shown is skipped, and so is an update within kProgressEveryMs,
            // unless every exercise is done.
            if (percent == shownPercent || (done < total && sinceShown.elapsed() < kProgressEveryMs)) return;
            shownPercent = percent;
            sinceShown.restart();
            // Delivered on the owner's thread; dropped when the object is gone.
            QMetaObject::invokeMethod(
                this, [this, done, total] { emit progressed(done, total); }, Qt::QueuedConnection);
        };
        run->status =
            writeCsv(databasePath, learnerId, *run->file, names, progress, run->cancelled, &run->reason);
        // The bytes reach the disk here, so that putting the file in place on the owner's thread has
        // nothing left to wait for.
        if (run->status == ProgressCsvStatus::Written &&
            (!run->file->flush() || ::fsync(run->file->handle()) != 0)) {
            run->status = ProgressCsvStatus::WriteFailed;
            run->reason = run->file->errorString();
        }
    });
    // A queued connection runs complete() on the owner's thread, not on the worker's.
    connect(run->thread, &QThread::finished, this, &ProgressExport::complete, Qt::QueuedConnection);
    run->thread->start();
    return true;
}

void ProgressExport::complete() {
    if (!run_) return;
    // run_ is emptied first, so isRunning() is false when finished is emitted and a slot may start
    // another export.
    std::unique_ptr<Run> run = std::move(run_);
    if (run->thread) {
        run->thread->wait();
        delete run->thread;
    }
    Result result;
    result.path = run->destination;
    result.detail = run->reason;
    // A cancel wins even when the worker had already written every row.
    if (run->cancelled) {
        result.outcome = Outcome::Cancelled;
    } else if (run->status == ProgressCsvStatus::Written) {
        result.outcome = Outcome::Saved;
        // commit() puts the temporary file in place of the destination; if that fails, the result
        // is WriteFailed with commit's error.
        if (!run->file->commit()) {
            result.outcome = Outcome::WriteFailed;
            result.detail = run->file->errorString();
        }
    } else {
        result.outcome =
            run->status == ProgressCsvStatus::WriteFailed ? Outcome::WriteFailed : Outcome::ReadFailed;
    }
    // Any outcome but Saved drops the temporary file, so nothing is left beside the destination.
    if (result.outcome != Outcome::Saved) run->file->cancelWriting();
    run->file.reset();
    emit finished(result);
}

}  // namespace mathdrill
