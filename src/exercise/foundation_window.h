#pragma once
// The main training window (foundation). It owns the TrainingState, the four timers and the parts that
// build and run its controls: the settings panel, the exercise lifecycle, the question cycle, the kind
// chooser, the examination paper and the sequence puzzles.

#include <QString>

#include "engine/draws.h"
#include "exercise/training_state.h"
#include "ui/form_window.h"

class QLabel;
class QTimer;

namespace mathdrill {

class App;
class ExerciseLifecycle;
class KindChooser;
class LogWindow;
class PaperPanel;
class PictureButton;
class PuzzlePanel;
class QuestionCycle;
class SettingsPanel;

class FoundationWindow : public FormWindow {
    Q_OBJECT
public:
    explicit FoundationWindow(App& app);
    ~FoundationWindow() override;

    App& app() { return app_; }
    TrainingState& state() { return state_; }
    std::int32_t currentMode() const;

    // Timer1 clock, Timer2 examples gallery, Timer3 countdown, Timer4 puzzle stages.
    QTimer* timer(int number) const;

    template <class T = QWidget>
    T* control(const QString& name) const {
        return findChild<T*>(name);
    }
    QLabel* label(const QString& name) const;
    PictureButton* picture(const QString& name) const;

    // A label's caption read as a number, and a number written back as its number text.
    double labelValue(const QString& name) const;
    void setLabelValue(const QString& name, double value);

    // What a question generation works with right now.
    QuestionContext questionContext();

    // The title overlay of a mode: Picture43 for Examination Hall, Picture50 for Difficulty Practising.
    void setOverlayVisible(std::int32_t mode);

    // The logs live in the two log windows.
    LogWindow& completeLog();
    LogWindow& errorLog();

    // recordExercise: keeps the two logs as the record of the exercise and adds its history line.
    void recordExercise();

    SettingsPanel& settings() { return *settings_; }
    ExerciseLifecycle& lifecycle() { return *lifecycle_; }
    QuestionCycle& questions() { return *questions_; }
    KindChooser& chooser() { return *chooser_; }
    PaperPanel& paper() { return *paper_; }
    PuzzlePanel& puzzles() { return *puzzles_; }

private:
    void load();

    App& app_;
    TrainingState state_;
    QTimer* timers_[4] = {};
    SettingsPanel* settings_ = nullptr;
    ExerciseLifecycle* lifecycle_ = nullptr;
    QuestionCycle* questions_ = nullptr;
    KindChooser* chooser_ = nullptr;
    PaperPanel* paper_ = nullptr;
    PuzzlePanel* puzzles_ = nullptr;
};

}  // namespace mathdrill
