// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main training window (foundation): a view of the TrainingSession. It owns the four timers and the
// parts that build and run its controls: the settings panel, the exercise lifecycle, the question cycle,
// the kind chooser, the examination paper and the sequence puzzles. What it asks of other windows (the
// menu, the record windows) it says through signals, which App wires.

#include <QSize>
#include <QString>
#include <functional>

#include "model/training_state.h"
#include "ui/form_window.h"
#include "ui/speech_output.h"

class QTimer;

namespace mathdrill {

class AnswerHint;
class ExerciseAnnouncements;
class ExerciseLifecycle;
class GameClock;
class KindChooser;
class PaperPanel;
class PictureButton;
class PuzzlePanel;
class QuestionCycle;
class SettingsPanel;
class TrainingSession;

class FoundationWindow : public FormWindow {
    Q_OBJECT
public:
    // The timers by what they drive; their object names are Timer1 to Timer4.
    enum class Timer { Clock = 1, Gallery = 2, Countdown = 3, PuzzleStages = 4 };
    // The windows that the record buttons show: Picture14, Picture15, Picture16.
    enum class RecordWindow { CompleteLog, ErrorLog, History };

    // The window's size in twips at 100 %.
    static constexpr QSize kSizeTwips{11385, 7185};

    FoundationWindow(TrainingSession& session, const GameClock& clock, std::function<QString()> saveFolder);
    ~FoundationWindow() override;

    TrainingSession& session() { return session_; }
    const GameClock& clock() const { return clock_; }
    const std::function<QString()>& saveFolder() const { return saveFolder_; }
    TrainingState& state();
    Mode currentMode() const;

    QTimer* timer(Timer which) const { return timers_[static_cast<int>(which) - 1]; }

    // The title overlay of a mode: Picture43 for Examination Hall, Picture50 for Difficulty Practising.
    void setOverlayVisible(Mode mode);

    // A record window was closed: its record button shows it as hidden (Picture14, 15, 16 of the settings).
    void showRecordWindowClosed(RecordWindow which);

    // The mute button shows whether the sounds are off.
    void showMuted(bool muted);
    // The read-aloud button shows whether the questions are read aloud and, when they cannot be heard, why
    // (its tooltip and description).
    void showReadAloud(bool on, SpeechProblem problem);

    SettingsPanel& settings() { return *settings_; }
    ExerciseLifecycle& lifecycle() { return *lifecycle_; }
    QuestionCycle& questions() { return *questions_; }
    KindChooser& chooser() { return *chooser_; }
    PaperPanel& paper() { return *paper_; }
    PuzzlePanel& puzzles() { return *puzzles_; }
    AnswerHint& answerHint() { return *answerHint_; }
    ExerciseAnnouncements& announcements() { return *announcements_; }

signals:
    void menuRequested();
    // The progress window, from the results card.
    void progressRequested();
    void recordWindowRequested(RecordWindow which);
    void muteToggled();
    void readAloudToggled();
    // The results card's Practise my mistakes button.
    void practiseMistakesRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab in an answer box walks the boxes in use; a box that hides with the focus leaves it with the
    // window. The buttons placed around the game are reached by Tab from elsewhere, never by themselves.
    bool focusNextPrevChild(bool next) override;

private:
    void load();

    TrainingSession& session_;
    const GameClock& clock_;
    std::function<QString()> saveFolder_;
    QTimer* timers_[4] = {};
    SettingsPanel* settings_ = nullptr;
    ExerciseLifecycle* lifecycle_ = nullptr;
    QuestionCycle* questions_ = nullptr;
    KindChooser* chooser_ = nullptr;
    PaperPanel* paper_ = nullptr;
    PuzzlePanel* puzzles_ = nullptr;
    AnswerHint* answerHint_ = nullptr;
    ExerciseAnnouncements* announcements_ = nullptr;
    PictureButton* examinationOverlay_ = nullptr;  // the title of Examination Hall
    PictureButton* puzzlesOverlay_ = nullptr;      // the title of Difficulty Practising
    PictureButton* mute_ = nullptr;
    PictureButton* readAloud_ = nullptr;
    SpeechProblem readAloudProblem_ = SpeechProblem::None;  // as shown, for a change of language
};

}  // namespace mathdrill
