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

TrainingSession::TrainingSession(OperandStore& store, RandomSource& rng, ChainedKinds& kinds,
                                 ExerciseHistory& history, QObject* parent)
    : QObject(parent), store_(store), rng_(rng), kinds_(kinds), history_(history) {}

TrainingSession::~TrainingSession() = default;

void TrainingSession::setQuestionSourceFactory(QuestionSourceFactory factory) {
    sourceFactory_ = std::move(factory);
}

void TrainingSession::reset() {
    state_ = TrainingState{};
    durationMinutes_ = 10;
    running_ = false;
    buildingPuzzles_ = false;
    source_.reset();
    countdown_.restart();
    question_.clear();
    expectedAnswer_.clear();
    exerciseNumber_ = 0;
    startTime_ = endTime_ = clockText_ = QStringLiteral("00:00:00");
    setCounts(0, 0, 0);
    clearStars();
    emit exerciseNumberChanged(exerciseNumber_);
    completeLog_.reset(QString());
    errorLog_.reset(QString());
    history_.clear();
}

// ---------------------------------------------------------------------------------------------------
// Questions

QString TrainingSession::drillQuestion(std::int32_t kind, bool paper) {
    QuestionContext ctx{store_, rng_, state_.numberLimit, state_.level};
    return QString::fromStdString(buildDrill(kind, paper, ctx));
}

QString TrainingSession::chainedQuestion(std::int32_t kind) {
    if (kind == QuestionKind::kLocksAnswerBox) emit answerBoxLocked();
    QuestionContext ctx{store_, rng_, state_.numberLimit, state_.level};
    kinds_.generate(kind, ctx);
    return QString::fromStdString(ChainedKinds::questionText(kind, store_));
}

void TrainingSession::presentSingleQuestion(std::int32_t kind) {
    if (QuestionKind::isDrill(kind)) {
        question_ = drillQuestion(kind, false);
    } else if (kind == QuestionKind::kAll) {
        // A kind drawn afresh for every question, presented as that kind.
        state_.mixedKind = drawMixedKind(rng_);
        presentSingleQuestion(state_.mixedKind);
    } else {
        question_ = chainedQuestion(kind);
    }
}

void TrainingSession::presentPaper(std::int32_t kind) {
    for (int row = 0; row < PaperSheet::kRows; ++row) {
        QString text;
        if (QuestionKind::isDrill(kind)) {
            text = drillQuestion(kind, true);
        } else {
            std::int32_t rowKind = kind;
            if (kind == QuestionKind::kAll) rowKind = state_.mixedKind = drawMixedKind(rng_);
            text = chainedQuestion(rowKind);
        }
        paper_.setRow(row, text, numberTextOf(store_.read(8)));
    }
    emit paperChanged();
}

void TrainingSession::nextQuestion() {
    if (source_ && mode_ == kFoundationPractising) {
        if (std::optional<SourcedQuestion> sourced = source_->next()) {
            question_ = sourced->text;
            expectedAnswer_ = sourced->expected;
            questionShown_.start();
            emit questionChanged();
            return;
        }
    }
    const std::int32_t kind = state_.questionKind;
    if (QuestionKind::isKnown(kind) && (mode_ == kFoundationPractising || mode_ == kExaminationHall)) {
        try {
            if (mode_ == kFoundationPractising) {
                presentSingleQuestion(kind);
                questionShown_.start();
            } else if (mode_ == kExaminationHall) {
                presentPaper(kind);
            }
        } catch (const std::invalid_argument& refusal) {
            // The engine refuses a limit that no question of the kind can meet.
            throw QuestionRefused(refusal.what());
        }
    }
    expectedAnswer_ = numberTextOf(store_.read(8));
    emit questionChanged();
}

bool TrainingSession::answerQuestion(const QString& typed) {
    // Only the question on screen can be answered: none between exercises or in the other modes.
    if (!running_ || mode_ != kFoundationPractising) return false;
    const QString line = answerLine(question_, typed);
    completeLog_.appendLine(line);
    const bool right = numericReading(expectedAnswer_.toStdString()) == numericReading(typed.toStdString());
    AnsweredItem item{question_.toStdString(), typed.toStdString(), expectedAnswer_.toStdString(), right,
                      questionShown_.isValid() ? questionShown_.elapsed() : -1};
    lastOutcome_.items.push_back(std::move(item));
    emit answerJudged(right);
    if (right) {
        setCounts(answered_ + 1, wrong_, score_ + kPointsPerAnswer);
    } else {
        errorLog_.appendLine(line);
        setCounts(answered_ + 1, wrong_ + 1, score_ - kPointsPerAnswer);
    }
    litStarOfScore();
    try {
        nextQuestion();
    } catch (const QuestionRefused& refusal) {
        emit questionRefused(tr("No new question can be made (%1).").arg(QString::fromUtf8(refusal.what())));
    }
    return right;
}

QString TrainingSession::makeExample(std::int32_t kind) {
    try {
        return chainedQuestion(kind);
    } catch (const std::invalid_argument& refusal) {
        throw QuestionRefused(refusal.what());
    }
}

void TrainingSession::setExerciseNumber(int number) {
    exerciseNumber_ = number;
    emit exerciseNumberChanged(exerciseNumber_);
}

void TrainingSession::setClockText(const QString& text) {
    if (clockText_ == text) return;
    clockText_ = text;
    emit clockChanged(clockText_);
}

// ---------------------------------------------------------------------------------------------------
// Counts and stars

void TrainingSession::setCounts(int answered, int wrong, int score) {
    answered_ = answered;
    wrong_ = wrong;
    score_ = score;
    emit countsChanged();
}

void TrainingSession::litStarOfScore() {
    // Every hundred points light one more star of the 21; they stay lit until the next Start.
    if (mode_ != kFoundationPractising || score_ <= 0 || score_ >= kPointsPerStar * (kStars - 1)) return;
    const int star = score_ / kPointsPerStar;
    if (stars_[star]) return;
    stars_[star] = true;
    emit starsChanged();
}

void TrainingSession::clearStars() {
    stars_.fill(false);
    emit starsChanged();
}

// ---------------------------------------------------------------------------------------------------
// Start and stop

void TrainingSession::startExercise(const QString& startTime) {
    // The limit is checked before anything changes: outside the range some kind or the puzzles refuse it.
    if (!isNumberLimitInRange(state_.numberLimit)) {
        const QString why = tr("The number limit %1 cannot be used: choose one from %2 to %3.")
                                .arg(state_.numberLimit)
                                .arg(kSmallestNumberLimit)
                                .arg(kLargestNumberLimit);
        emit questionRefused(why);
        throw QuestionRefused(why.toStdString());
    }
    countdown_.restart();
    startTime_ = startTime;
    score_ = 0;
    expectedAnswer_ = numberTextOf(store_.read(8));
    clearStars();
    lastOutcome_ = ExerciseOutcome{};
    if (mode_ == kFoundationPractising || mode_ == kExaminationHall || mode_ == kDifficultyPractising) {
        completeLog_.reset(kCompleteHeader);
        errorLog_.reset(kErrorHeader);
    }
    if (mode_ == kExaminationHall) clearPaperAnswers();
    source_.reset();
    if (mode_ == kFoundationPractising && sourceFactory_) source_ = sourceFactory_();
    try {
        nextQuestion();
    } catch (const QuestionRefused& refusal) {
        // The question engine refused the settings: the exercise does not start.
        source_.reset();
        setCounts(0, 0, 0);
        emit questionRefused(
            tr("No question can be made with these settings (%1).").arg(QString::fromUtf8(refusal.what())));
        throw;
    }
    setCounts(0, 0, score_);
    running_ = true;
    if (source_ && !source_->note().isEmpty()) emit questionSourceNote(source_->note());
    if (mode_ == kDifficultyPractising) {
        buildingPuzzles_ = true;
        state_.puzzleStage = 0;
    }
    emit exerciseStarted();
}

void TrainingSession::abandonExercise(const QString& why) {
    running_ = false;
    source_.reset();
    buildingPuzzles_ = false;
    state_.puzzleStage = 0;
    emit exerciseAbandoned(why);
}

void TrainingSession::stopExercise(const QString& endTime) {
    running_ = false;
    source_.reset();
    endTime_ = endTime;
    switch (mode_) {
        case kFoundationPractising:
            recordExercise();
            break;
        case kExaminationHall:
            markPaper();
            recordExercise();
            break;
        case kDifficultyPractising:
            markPuzzles();
            recordExercise();
            break;
        default:
            break;
    }
    exerciseNumber_ += 1;
    emit exerciseNumberChanged(exerciseNumber_);
    emit exerciseStopped();
}

void TrainingSession::recordExercise() {
    const QString number = numberTextOf(exerciseNumber_);
    history_.add(exerciseNumber_, exerciseRecord(completeLog_.text(), errorLog_.text()),
                 historyLine(number, clockText_, startTime_));
    lastOutcome_.mode = mode_;
    lastOutcome_.kind = mode_ == kDifficultyPractising ? 0 : state_.questionKind;
    lastOutcome_.limit = state_.numberLimit;
    lastOutcome_.level = state_.level;
    lastOutcome_.durationMinutes = durationMinutes_;
    lastOutcome_.startTime = startTime_.toStdString();
    lastOutcome_.endTime = endTime_.toStdString();
    lastOutcome_.answered = answered_;
    lastOutcome_.wrong = wrong_;
    lastOutcome_.score = score_;
}

// ---------------------------------------------------------------------------------------------------
// Examination Hall

void TrainingSession::clearPaperAnswers() {
    paper_.clearAnswers();
    emit paperAnswersCleared();
}

void TrainingSession::markPaper() {
    int wrong = 0;
    int score = PaperSheet::kFullMarks;
    int answered = answered_;
    for (int row = 0; row < PaperSheet::kRows; ++row) {
        const QString line = paper_.logLine(row);
        completeLog_.appendLine(line);
        const bool right = paper_.isRight(row);
        // A star for every row answered right.
        stars_[row] = right;
        if (!right) {
            score -= PaperSheet::kPenaltyPerWrongRow;
            wrong += 1;
            errorLog_.appendLine(line);
        }
        answered += 1;
        lastOutcome_.items.push_back(AnsweredItem{paper_.question(row).toStdString(),
                                                  paper_.answer(row).toStdString(),
                                                  paper_.key(row).toStdString(), right, -1});
    }
    paper_.setMarked();
    setCounts(answered, wrong, score);
    emit starsChanged();
}

// ---------------------------------------------------------------------------------------------------
// Difficulty Practising

bool TrainingSession::puzzleStageTick() {
    if (!buildingPuzzles_) return false;
    state_.puzzleStage += 1;
    const int stage = state_.puzzleStage;
    if (stage <= PuzzleSheet::kPuzzles) {
        SequenceParameters params{state_.seqBase, state_.seqStep, state_.seqStep2, state_.seqParam4};
        try {
            const SequencePuzzle puzzle = buildSequencePuzzle(stage, rng_, state_.numberLimit, params);
            state_.seqBase = params.base;
            state_.seqStep = params.step;
            state_.seqStep2 = params.step2;
            state_.seqParam4 = params.param4;
            QStringList shown;
            for (const std::string& text : puzzle.shownTexts) shown << QString::fromStdString(text);
            puzzles_.setPuzzle(stage, shown, numberTextOf(static_cast<double>(puzzle.leftAnswer)),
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
    buildingPuzzles_ = false;
    state_.puzzleStage = 0;
    emit puzzlesReady();
    return false;
}

void TrainingSession::clearPuzzleAnswers() {
    puzzles_.clearTyped();
    emit puzzleAnswersCleared();
}

void TrainingSession::markPuzzles() {
    if (buildingPuzzles_) {
        // Stopped while the puzzles were still being built: the building ends with the exercise.
        buildingPuzzles_ = false;
        state_.puzzleStage = 0;
    }
    completeLog_.reset(kCompleteHeader);
    errorLog_.reset(kErrorHeader);
    int wrong = 0;
    int score = PuzzleSheet::kFullMarks;
    for (int p = 1; p <= PuzzleSheet::kPuzzles; ++p) completeLog_.appendLine(puzzles_.logLine(p));
    for (int p = 1; p <= PuzzleSheet::kPuzzles; ++p) {
        const bool isWrong = puzzles_.isWrong(p);
        lastOutcome_.items.push_back(AnsweredItem{
            puzzles_.pieces(p, [](const QString&) { return QStringLiteral("(?)"); })
                .join(QLatin1Char(' '))
                .simplified()
                .toStdString(),
            (puzzles_.typed(p, 0) + QLatin1Char(' ') + puzzles_.typed(p, 1)).toStdString(),
            (puzzles_.key(p, 0) + QLatin1Char(' ') + puzzles_.key(p, 1)).toStdString(), !isWrong, -1});
        if (!isWrong) continue;
        errorLog_.appendLine(puzzles_.logLine(p));
        wrong += 1;
        score -= PuzzleSheet::kPenaltyPerWrongPuzzle;
    }
    setCounts(PuzzleSheet::kPuzzles, wrong, score);
    // Two stars for each right puzzle, filled from the left of the strip.
    constexpr int kStarsPerPuzzle = 2;
    for (int i = 0; i < kStarsPerPuzzle * PuzzleSheet::kPuzzles; ++i)
        stars_[i] = i < kStarsPerPuzzle * (PuzzleSheet::kPuzzles - wrong);
    emit starsChanged();
}

}  // namespace mathdrill
