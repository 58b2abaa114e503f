// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the next exercise on the left of the main window: kind, number limit (with the custom
// limit panel), level, duration, and the three buttons that show the record windows. The panel makes
// these controls and is the only one to touch them; the others ask it through its verbs.

#include <QObject>
#include <QString>
#include <array>

#include "exercise/foundation_window.h"

class QLabel;

#include "engine/vocabulary.h"

namespace mathdrill {

class PictureButton;

class SettingsPanel : public QObject {
    Q_OBJECT
public:
    static constexpr int kKindRadios = 4;
    static constexpr int kLimitRadios = 7;  // six presets and User Defined

    explicit SettingsPanel(FoundationWindow& window);

    // The four kind radios of the panel unselected (the chooser's radios are left alone).
    void unselectKindRadios();
    // "Other Questions" selected: the chooser or All chose a kind of its own.
    void showOtherKindChosen();
    // The seven limit radios unselected.
    void unselectLimitRadios();

    void chooseKind(QuestionKind kind);  // the drills' radios
    // A preset limit radio (0 to 5, 50 up to 10000).
    void chooseLimit(int radio, int limit);
    void chooseLevel(Level level);
    void chooseDuration(int minutes);
    void openCustomPanel();
    void hideCustomPanel();
    void stepCustomLimit(int step);
    // OK of the custom panel: a value in range becomes the limit in force, with User Defined selected.
    void applyCustomLimit();
    // The value the custom panel shows and OK would apply; the steps keep it a multiple of ten.
    double customLimit() const { return customLimit_; }
    void setCustomLimit(double value);
    void showRecordWindow(FoundationWindow::RecordWindow which);
    // A record window was closed: its button shows it as hidden.
    void showRecordWindowClosed(FoundationWindow::RecordWindow which);

    // Start and Stop lock and release the settings.
    void setLocked(bool locked);
    void raiseCustomPanel();

signals:
    // "Other Questions" and "All", which the kind chooser answers.
    void otherQuestionsClicked();
    void allClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The limit radios show the one that stands for the limit in force.
    void showLimitInForce();
    static constexpr int kUserDefined = kLimitRadios - 1;

    FoundationWindow& w_;
    std::array<PictureButton*, kKindRadios> kindRadios_{};  // 26, 27, 28, then Other Questions
    PictureButton* all_ = nullptr;
    std::array<PictureButton*, kLimitRadios> limitRadios_{};
    QLabel* limitShown_ = nullptr;  // the limit in force, beside the radios
    PictureButton* go_ = nullptr;
    PictureButton* customPanel_ = nullptr;
    QLabel* customShown_ = nullptr;                   // the custom value on its panel
    std::array<PictureButton*, 2> levelRadios_{};     // Easy, Hard
    std::array<PictureButton*, 2> durationRadios_{};  // 10 and 20 minutes
    std::array<PictureButton*, 3> recordButtons_{};   // in the order of FoundationWindow::RecordWindow
    int limitInForce_ = 1;  // the limit radio that stands for the limit in force: 100 at first
    double customLimit_ = 100;
};

}  // namespace mathdrill
