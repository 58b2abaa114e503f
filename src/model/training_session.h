// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TrainingSession: the state and the rules of the main window, with no widget in sight. It holds the
// settings in force, the current question and its expected answer, the counts, the score and the stars,
// the two logs, the paper and the puzzles, the countdown and the exercise number; its methods are the
// rules (answer a question, mark the paper, mark the puzzles, start, stop, the countdown's tick). The
// windows show it through its signals and pass on what the learner does.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/operand_store.h"
#include "engine/random_source.h"
#include "model/answer_log.h"
#include "model/countdown.h"
#include "model/exercise_outcome.h"
#include "model/paper_sheet.h"
#include "model/puzzle_sheet.h"
#include "model/training_state.h"

namespace mathdrill {

class ChainedKinds;
class ExerciseHistory;
class QuestionSource;

// A question could not be made under the settings in force (a limit outside what a kind accepts).
class QuestionRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TrainingSession : public QObject {
    Q_OBJECT
public:
    static constexpr int kStars = 21;
    static constexpr int kPointsPerAnswer = 2;
    static constexpr int kPointsPerStar = 100;

    TrainingSession(OperandStore& store, RandomSource& rng, ChainedKinds& kinds, ExerciseHistory& history,
                    QObject* parent = nullptr);
    ~TrainingSession() override;

    // A fresh load of the main window: the default settings, empty logs, an empty history.
    void reset();

    // Settings and working values.
    TrainingState& state() { return load_.state; }
    const TrainingState& state() const { return load_.state; }
    Mode mode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }
    int durationMinutes() const { return load_.durationMinutes; }
    void setDurationMinutes(int minutes) { load_.durationMinutes = minutes; }

    // The exercise.
    bool isRunning() const { return load_.running; }
    // Start: the countdown from the beginning, the start time, the score and stars at zero, the logs at
    // their headers, the first question (or the paper), the counts at zero. Throws QuestionRefused when the
    // settings give no question; the exercise is then not running.
    void startExercise(const QString& startTime);
    // Stop: the end time, the marking of the mode, the record and history line (with the clock as it
    // shows now), the next exercise number.
    void stopExercise(const QString& endTime);
    // Ends an exercise that cannot go on (its puzzles were refused): nothing is marked, recorded or
    // numbered, and the message says why.
    void abandonExercise(const QString& why);
    // One tick of the countdown: true when it ends the exercise (the caller then stops it).
    bool countdownTick() { return load_.countdown.tick(); }
    const Countdown& countdown() const { return load_.countdown; }

    // The question cycle of Foundation Practising.
    // Prepares the next question of the kind in force (in Examination Hall: the whole paper).
    void nextQuestion();
    const QString& question() const { return load_.question; }
    const QString& expectedAnswer() const { return load_.expectedAnswer; }  // number text
    // Checks a typed answer: logs it, counts it, scores it, and prepares the next question. True when right.
    // Nothing happens outside a running exercise of Foundation Practising. A next question the settings
    // refuse is reported through questionRefused, and the answered question stays.
    bool answerQuestion(const QString& typed);

    // Where the questions of the next Foundation Practising exercises come from before the kind in force
    // makes one: Start asks the factory for a source (nullptr: the kind's own questions only).
    using QuestionSourceFactory = std::function<std::unique_ptr<QuestionSource>()>;
    void setQuestionSourceFactory(QuestionSourceFactory factory);
    // True while the exercise asks a source's questions.
    bool hasQuestionSource() const { return load_.source != nullptr; }

    // The gallery of the kind chooser: a fresh example of a chained kind, made with the same store and
    // generator as the questions. Throws QuestionRefused when the limit gives the kind no question.
    QString makeExample(QuestionKind kind);

    // The main window's clock, as it last showed the time: file names and history lines take it.
    const QString& clockText() const { return load_.clockText; }
    void setClockText(const QString& text);

    // Counts, score, stars.
    int answered() const { return load_.answered; }
    int wrong() const { return load_.wrong; }
    int score() const { return load_.score; }
    bool starLit(int star) const { return load_.stars[star]; }
    int exerciseNumber() const { return load_.exerciseNumber; }
    // The number the next exercise takes (a history continued from elsewhere).
    void setExerciseNumber(int number);
    const QString& startTime() const { return load_.startTime; }
    const QString& endTime() const { return load_.endTime; }

    // The logs.
    AnswerLog& completeLog() { return completeLog_; }
    AnswerLog& errorLog() { return errorLog_; }

    // Examination Hall.
    PaperSheet& paper() { return load_.paper; }
    const PaperSheet& paper() const { return load_.paper; }
    void setPaperAnswer(int row, const QString& typed) { load_.paper.setAnswer(row, typed); }
    void clearPaperAnswers();

    // Difficulty Practising: the puzzles are built one stage a tick after Start.
    PuzzleSheet& puzzles() { return load_.puzzles; }
    const PuzzleSheet& puzzles() const { return load_.puzzles; }
    bool isBuildingPuzzles() const { return load_.buildingPuzzles; }
    // Runs the next stage; false once the last stage has run (the puzzles are then ready), or when the
    // limit gives no puzzle (the exercise is then abandoned).
    bool puzzleStageTick();
    void setPuzzleTyped(int puzzle, int side, const QString& text) {
        load_.puzzles.setTyped(puzzle, side, text);
    }
    void clearPuzzleAnswers();

    // Keeps the two logs as the record of the exercise under its number and adds its history line.
    void recordExercise();

    // What the exercise last finished left behind, for the lasting progress store.
    const ExerciseOutcome& lastOutcome() const { return load_.lastOutcome; }

signals:
    void questionChanged();
    void clockChanged(const QString& text);
    void answerJudged(bool right);
    void countsChanged();  // answered, wrong, score
    void starsChanged();
    void exerciseNumberChanged(int number);
    void exerciseStarted();
    void exerciseStopped();
    void exerciseAbandoned(const QString& why);
    void paperChanged();
    void paperAnswersCleared();
    void puzzleChanged(int puzzle);
    void puzzlesReady();
    void puzzleAnswersCleared();
    // Kind 2's generator hides the question and locks the answer box, whoever runs it.
    void answerBoxLocked();
    // The settings gave no question; the message says why, for one line in the window.
    void questionRefused(const QString& message);
    // One line about where the questions come from (nothing was due), for the window.
    void questionSourceNote(const QString& note);

private:
    void presentSingleQuestion(QuestionKind kind);
    void presentPaper(QuestionKind kind);
    QString chainedQuestion(QuestionKind kind);
    QString drillQuestion(QuestionKind kind, bool paper);
    void markPaper();
    void markPuzzles();
    void setCounts(int answered, int wrong, int score);
    void litStarOfScore();
    void clearStars();

    OperandStore& store_;
    RandomSource& rng_;
    ChainedKinds& kinds_;
    ExerciseHistory& history_;

    // The mode is chosen before the main window loads, and the factory and the two logs are wired once;
    // reset() empties the logs.
    Mode mode_ = Mode::None;
    QuestionSourceFactory sourceFactory_;
    AnswerLog completeLog_;
    AnswerLog errorLog_;

    // Everything one load of the main window holds. reset() replaces it whole, so a value added here is
    // fresh in every load without a line of its own there.
    struct Load {
        TrainingState state;
        int durationMinutes = 10;
        bool running = false;
        Countdown countdown;
        QString clockText = QStringLiteral("00:00:00");
        QString question;
        QString expectedAnswer;
        int answered = 0;
        int wrong = 0;
        int score = 0;
        std::array<bool, kStars> stars{};
        int exerciseNumber = 0;
        QString startTime = QStringLiteral("00:00:00");
        QString endTime = QStringLiteral("00:00:00");
        PaperSheet paper;
        PuzzleSheet puzzles;
        bool buildingPuzzles = false;
        // The kind the exercise is kept under when its questions' source replaces the kind in force.
        std::optional<QuestionKind> sourceKind;
        ExerciseOutcome lastOutcome;
        QElapsedTimer questionShown;             // since the current question was shown
        std::unique_ptr<QuestionSource> source;  // for the exercise running, if any
    };
    Load load_;
};

}  // namespace mathdrill
