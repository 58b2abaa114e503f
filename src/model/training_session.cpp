// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/training_session.h"

#include <string>

#include "engine/chained_kinds.h"
#include "engine/drills.h"
#include "engine/number_limit.h"
#include "engine/numbers.h"
#include "engine/sequence_puzzles.h"
#include "model/exercise_history.h"
#include "model/log_format.h"
#include "model/question_source.h"

namespace mathdrill {

namespace {

QString numberTextOf(double value) {
    return QString::fromStdString(numberText(value));
}

}  // namespace

// Store, random source, kinds and history are all held by reference and must outlive the session.
TrainingSession::TrainingSession(OperandStore& store, RandomSource& rng, ChainedKinds& kinds,
                                 ExerciseHistory& history, QObject* parent)
    : QObject(parent), store_(store), rng_(rng), kinds_(kinds), history_(history) {}

TrainingSession::~TrainingSession() = default;

// The factory is called at each Foundation start. An empty factory means no source, so every
// question comes from the kind.
void TrainingSession::setQuestionSourceFactory(QuestionSourceFactory factory) {
    sourceFactory_ = std::move(factory);
}

// Load{} also puts the exercise number and stars back to their defaults. The signals follow the
// assignment so listeners read the new values. The logs get empty text here, not the headers
// startExercise writes.
void TrainingSession::reset() {
    // The whole load at once: the settings, the counts, the paper and the puzzles with what was typed
    // into them, the times and the exercise number.
    load_ = Load{};
    emit countsChanged();
    emit starsChanged();
    emit exerciseNumberChanged(load_.exerciseNumber);
    completeLog_.reset(QString());
    errorLog_.reset(QString());
    history_.clear();
}

// ---------------------------------------------------------------------------------------------------
// Questions

QString TrainingSession::drillQuestion(QuestionKind kind, bool paper) {
    // The context is built per question, so a changed limit or level applies from the next
    // question on.
    QuestionContext ctx{store_, rng_, load_.state.numberLimit, load_.state.level};
    return QString::fromStdString(buildDrill(kind, paper, ctx));
}

QString TrainingSession::chainedQuestion(QuestionKind kind) {
    // The lock signal goes out before the question is generated, so it precedes the
    // questionChanged that follows.
    if (kind == QuestionKind::LocksAnswerBox) emit answerBoxLocked();
    QuestionContext ctx{store_, rng_, load_.state.numberLimit, load_.state.level};
    kinds_.generate(kind, ctx);
    // generate() leaves its numbers in store_, and the text is read back from there.
    return QString::fromStdString(ChainedKinds::questionText(kind, store_));
}

void TrainingSession::presentSingleQuestion(QuestionKind kind) {
    if (isDrill(kind)) {
        load_.question = drillQuestion(kind, false);
    } else if (kind == QuestionKind::All) {
        // A kind drawn afresh for every question, presented as that kind.
        load_.state.mixedKind = drawMixedKind(rng_);
        // The drawn kind is stored in the state before the call, and the question is then
        // presented as that kind.
        presentSingleQuestion(load_.state.mixedKind);
    } else {
        load_.question = chainedQuestion(kind);
    }
}

void TrainingSession::presentPaper(QuestionKind kind) {
    for (int row = 0; row < PaperSheet::kRows; ++row) {
        QString text;
        if (isDrill(kind)) {
            text = drillQuestion(kind, true);
        } else {
            QuestionKind rowKind = kind;
            // Each row draws its own kind, so mixedKind ends up holding the last row's kind.
            if (kind == QuestionKind::All) rowKind = load_.state.mixedKind = drawMixedKind(rng_);
            text = chainedQuestion(rowKind);
        }
        // The answer key is read from the store right after this row's question is built, so each
        // row gets what its own question left there.
        load_.paper.setRow(row, text, numberTextOf(store_.read(8)));
    }
    emit paperChanged();
}

void TrainingSession::nextQuestion() {
    // A source is consulted only in Foundation. When it answers, its own expected text is used and
    // the store read below is skipped.
    if (load_.source && mode_ == Mode::Foundation) {
        if (std::optional<SourcedQuestion> sourced = load_.source->next()) {
            load_.question = sourced->text;
            load_.expectedAnswer = sourced->expected;
            load_.questionShown.start();
            emit questionChanged();
            return;
        }
    }
    const QuestionKind kind = load_.state.questionKind;
    // In the other modes nothing is generated, yet the expected answer is still read from the
    // store and questionChanged is still emitted.
    if (isAskable(kind) && (mode_ == Mode::Foundation || mode_ == Mode::Examination)) {
        try {
            if (mode_ == Mode::Foundation) {
                presentSingleQuestion(kind);
                // Only Foundation times a question; a paper has no per-question clock.
                load_.questionShown.start();
            } else if (mode_ == Mode::Examination) {
                presentPaper(kind);
            }
        } catch (const std::invalid_argument& refusal) {
            // The engine refuses a limit that no question of the kind can meet.
            throw QuestionRefused(refusal.what());
        }
    }
    // For a paper, this is the value left by its last row.
    load_.expectedAnswer = numberTextOf(store_.read(8));
    emit questionChanged();
}

bool TrainingSession::answerQuestion(const QString& typed) {
    // Only the question on screen can be answered: none between exercises or in the other modes.
    if (!load_.running || mode_ != Mode::Foundation) return false;
    const QString line = answerLine(load_.question, typed);
    completeLog_.appendLine(line);
    // Answers are compared as numeric readings of both texts, not character by character.
    const bool right =
        numericReading(load_.expectedAnswer.toStdString()) == numericReading(typed.toStdString());
    AnsweredItem item{load_.question.toStdString(), typed.toStdString(), load_.expectedAnswer.toStdString(),
                      right, load_.questionShown.isValid() ? load_.questionShown.elapsed() : -1};
    load_.lastOutcome.items.push_back(std::move(item));
    emit answerJudged(right);
    if (right) {
        // Each answer moves the score by kPointsPerAnswer either way, so the score can fall below
        // zero.
        setCounts(load_.answered + 1, load_.wrong, load_.score + kPointsPerAnswer);
    } else {
        errorLog_.appendLine(line);
        setCounts(load_.answered + 1, load_.wrong + 1, load_.score - kPointsPerAnswer);
    }
    // Stars are updated after the counts so that they use the new score.
    litStarOfScore();
    try {
        // The next question is asked only after the answer is judged. A refusal here does not undo
        // the judgement or stop the exercise; it is reported through questionRefused, and the
        // result is still returned.
        nextQuestion();
    } catch (const QuestionRefused& refusal) {
        emit questionRefused(tr("No new question can be made (%1).").arg(QString::fromUtf8(refusal.what())));
    }
    return right;
}

QString TrainingSession::makeExample(QuestionKind kind) {
    try {
        return chainedQuestion(kind);
    } catch (const std::invalid_argument& refusal) {
        throw QuestionRefused(refusal.what());
    }
}

void TrainingSession::setExerciseNumber(int number) {
    load_.exerciseNumber = number;
    emit exerciseNumberChanged(load_.exerciseNumber);
}

void TrainingSession::setClockText(const QString& text) {
    if (load_.clockText == text) return;
    load_.clockText = text;
    emit clockChanged(load_.clockText);
}

// ---------------------------------------------------------------------------------------------------
// Counts and stars

void TrainingSession::setCounts(int answered, int wrong, int score) {
    load_.answered = answered;
    load_.wrong = wrong;
    load_.score = score;
    emit countsChanged();
}

void TrainingSession::litStarOfScore() {
    // Every hundred points light one more star of the 21; they stay lit until the next Start.
    if (mode_ != Mode::Foundation || load_.score <= 0 || load_.score >= kPointsPerStar * (kStars - 1)) return;
    const int star = load_.score / kPointsPerStar;
    // An already lit star sends no repeat signal.
    if (load_.stars[star]) return;
    load_.stars[star] = true;
    emit starsChanged();
}

void TrainingSession::clearStars() {
    load_.stars.fill(false);
    emit starsChanged();
}

// ---------------------------------------------------------------------------------------------------
// Start and stop

void TrainingSession::startExercise(const QString& startTime) {
    // The limit is checked before anything changes: outside the range some kind or the puzzles refuse it.
    if (!isNumberLimitInRange(load_.state.numberLimit)) {
        // The message is both emitted and thrown; no exercise state has changed yet.
        const QString why = tr("The number limit %1 cannot be used: choose one from %2 to %3.")
                                .arg(load_.state.numberLimit)
                                .arg(kSmallestNumberLimit)
                                .arg(kLargestNumberLimit);
        emit questionRefused(why);
        throw QuestionRefused(why.toStdString());
    }
    load_.countdown.restart();
    load_.startTime = startTime;
    load_.score = 0;
    // A first expected answer is read before the source exists; nextQuestion replaces it.
    load_.expectedAnswer = numberTextOf(store_.read(8));
    clearStars();
    load_.lastOutcome = ExerciseOutcome{};
    if (mode_ == Mode::Foundation || mode_ == Mode::Examination || mode_ == Mode::Difficulty) {
        completeLog_.reset(kCompleteHeader);
        errorLog_.reset(kErrorHeader);
    }
    if (mode_ == Mode::Examination) clearPaperAnswers();
    // The previous exercise's source is dropped. A new one is made only in Foundation and only
    // with a factory.
    load_.source.reset();
    if (mode_ == Mode::Foundation && sourceFactory_) load_.source = sourceFactory_();
    // The kept kind is captured now because stopExercise drops the source before recordExercise
    // reads the kind.
    load_.sourceKind = load_.source ? load_.source->keptKind() : std::nullopt;
    try {
        nextQuestion();
    } catch (const QuestionRefused& refusal) {
        // The question engine refused the settings: the exercise does not start.
        load_.source.reset();
        setCounts(0, 0, 0);
        emit questionRefused(
            tr("No question can be made with these settings (%1).").arg(QString::fromUtf8(refusal.what())));
        throw;
    }
    // The score was already set to 0 above.
    setCounts(0, 0, load_.score);
    load_.running = true;
    // The source's note goes out only once the start has succeeded.
    if (load_.source && !load_.source->note().isEmpty()) emit questionSourceNote(load_.source->note());
    if (mode_ == Mode::Difficulty) {
        // Difficulty builds its puzzles afterwards, one per puzzleStageTick.
        load_.buildingPuzzles = true;
        load_.state.puzzleStage = 0;
    }
    emit exerciseStarted();
}

// Abandoning records nothing and leaves the exercise number as it was.
void TrainingSession::abandonExercise(const QString& why) {
    load_.running = false;
    load_.source.reset();
    load_.buildingPuzzles = false;
    load_.state.puzzleStage = 0;
    emit exerciseAbandoned(why);
}

void TrainingSession::stopExercise(const QString& endTime) {
    load_.running = false;
    // The source is dropped, but sourceKind is kept for recordExercise.
    load_.source.reset();
    load_.endTime = endTime;
    switch (mode_) {
        case Mode::Foundation:
            recordExercise();
            break;
        case Mode::Examination:
            markPaper();
            recordExercise();
            break;
        case Mode::Difficulty:
            markPuzzles();
            recordExercise();
            break;
        // Other modes record nothing, yet the exercise number below still advances.
        default:
            break;
    }
    load_.exerciseNumber += 1;
    emit exerciseNumberChanged(load_.exerciseNumber);
    emit exerciseStopped();
}

void TrainingSession::recordExercise() {
    // The history entry is keyed by the number of the exercise just ended, before the increment in
    // stopExercise.
    const QString number = numberTextOf(load_.exerciseNumber);
    history_.add(load_.exerciseNumber, exerciseRecord(completeLog_.text(), errorLog_.text()),
                 historyLine(number, load_.clockText, load_.startTime));
    load_.lastOutcome.mode = mode_;
    load_.lastOutcome.kind =
        mode_ == Mode::Difficulty ? QuestionKind::None : load_.sourceKind.value_or(load_.state.questionKind);
    load_.lastOutcome.limit = load_.state.numberLimit;
    load_.lastOutcome.level = load_.state.level;
    load_.lastOutcome.durationMinutes = load_.durationMinutes;
    load_.lastOutcome.startTime = load_.startTime.toStdString();
    load_.lastOutcome.endTime = load_.endTime.toStdString();
    load_.lastOutcome.answered = load_.answered;
    load_.lastOutcome.wrong = load_.wrong;
    load_.lastOutcome.score = load_.score;
}

// ---------------------------------------------------------------------------------------------------
// Examination Hall

void TrainingSession::clearPaperAnswers() {
    load_.paper.clearAnswers();
    emit paperAnswersCleared();
}

// The score starts at full marks and loses kPenaltyPerWrongRow for each wrong row. The answered
// count adds one per row to the count set at start.
void TrainingSession::markPaper() {
    int wrong = 0;
    int score = PaperSheet::kFullMarks;
    int answered = load_.answered;
    for (int row = 0; row < PaperSheet::kRows; ++row) {
        const QString line = load_.paper.logLine(row);
        completeLog_.appendLine(line);
        const bool right = load_.paper.isRight(row);
        // A star for every row answered right.
        load_.stars[row] = right;
        if (!right) {
            score -= PaperSheet::kPenaltyPerWrongRow;
            wrong += 1;
            errorLog_.appendLine(line);
        }
        answered += 1;
        // The -1 marks that a paper row has no answer time.
        load_.lastOutcome.items.push_back(AnsweredItem{load_.paper.question(row).toStdString(),
                                                       load_.paper.answer(row).toStdString(),
                                                       load_.paper.key(row).toStdString(), right, -1});
    }
    load_.paper.setMarked();
    setCounts(answered, wrong, score);
    emit starsChanged();
}

// ---------------------------------------------------------------------------------------------------
// Difficulty Practising

bool TrainingSession::puzzleStageTick() {
    // Returns true only when a puzzle was built on this tick. It returns false when not building,
    // after the last puzzle, or when the builder refused.
    if (!load_.buildingPuzzles) return false;
    load_.state.puzzleStage += 1;
    const int stage = load_.state.puzzleStage;
    if (stage <= PuzzleSheet::kPuzzles) {
        // The builder reads and updates the sequence parameters. They are copied back only on
        // success, so the next stage starts from them.
        SequenceParameters params{load_.state.seqBase, load_.state.seqStep, load_.state.seqStep2,
                                  load_.state.seqParam4};
        try {
            const SequencePuzzle puzzle = buildSequencePuzzle(stage, rng_, load_.state.numberLimit, params);
            load_.state.seqBase = params.base;
            load_.state.seqStep = params.step;
            load_.state.seqStep2 = params.step2;
            load_.state.seqParam4 = params.param4;
            QStringList shown;
            for (const std::string& text : puzzle.shownTexts) shown << QString::fromStdString(text);
            load_.puzzles.setPuzzle(stage, shown, numberTextOf(static_cast<double>(puzzle.leftAnswer)),
                                    numberTextOf(static_cast<double>(puzzle.rightAnswer)));
            emit puzzleChanged(stage);
            return true;
        } catch (const std::invalid_argument& refusal) {
            // No puzzle of an earlier exercise, nor a placeholder, may be marked as if it had been answered.
            abandonExercise(tr("The puzzles cannot be made with this number limit (%1).")
                                .arg(QString::fromUtf8(refusal.what())));
            return false;
        }
    }
    // Reached on the tick after the last puzzle: building ends and puzzlesReady is sent once.
    load_.buildingPuzzles = false;
    load_.state.puzzleStage = 0;
    emit puzzlesReady();
    return false;
}

void TrainingSession::clearPuzzleAnswers() {
    load_.puzzles.clearTyped();
    emit puzzleAnswersCleared();
}

void TrainingSession::markPuzzles() {
    if (load_.buildingPuzzles) {
        // Stopped while the puzzles were still being built: the building ends with the exercise.
        load_.buildingPuzzles = false;
        load_.state.puzzleStage = 0;
    }
    // Both logs are restarted with their headers. Every puzzle goes to the complete log first;
    // then the wrong ones go to the error log in the loop below.
    completeLog_.reset(kCompleteHeader);
    errorLog_.reset(kErrorHeader);
    int wrong = 0;
    int score = PuzzleSheet::kFullMarks;
    for (int p = 1; p <= PuzzleSheet::kPuzzles; ++p) completeLog_.appendLine(load_.puzzles.logLine(p));
    for (int p = 1; p <= PuzzleSheet::kPuzzles; ++p) {
        const bool isWrong = load_.puzzles.isWrong(p);
        load_.lastOutcome.items.push_back(AnsweredItem{
            load_.puzzles.pieces(p, [](const QString&) { return QStringLiteral("(?)"); })
                .join(QLatin1Char(' '))
                .simplified()
                .toStdString(),
            (load_.puzzles.typed(p, 0) + QLatin1Char(' ') + load_.puzzles.typed(p, 1)).toStdString(),
            (load_.puzzles.key(p, 0) + QLatin1Char(' ') + load_.puzzles.key(p, 1)).toStdString(), !isWrong,
            -1});
        if (!isWrong) continue;
        errorLog_.appendLine(load_.puzzles.logLine(p));
        wrong += 1;
        score -= PuzzleSheet::kPenaltyPerWrongPuzzle;
    }
    // The answered count is always the number of puzzles, whether typed into or not.
    setCounts(PuzzleSheet::kPuzzles, wrong, score);
    // Two stars for each right puzzle, filled from the left of the strip.
    constexpr int kStarsPerPuzzle = 2;
    // The first 2*(kPuzzles-wrong) stars are lit and the rest of the first 2*kPuzzles are cleared.
    // Were kPuzzles 10 with 3 wrong, stars 0 to 13 would be lit and 14 to 19 off.
    for (int i = 0; i < kStarsPerPuzzle * PuzzleSheet::kPuzzles; ++i)
        load_.stars[i] = i < kStarsPerPuzzle * (PuzzleSheet::kPuzzles - wrong);
    emit starsChanged();
}

}  // namespace mathdrill
