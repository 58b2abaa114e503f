// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner control of the start menu (learnerButton): the colour and name of the child who plays (with a
// sign, learnerWaiting, while exercises wait to be written), and a small menu to choose another learner,
// add one or rename the one playing. Names are a child's own text: always shown as plain text, shortened
// to fit, never read as markup. The control shows the remembered learner at once and opens the progress
// store only when the learner asks for the menu.

#include <QObject>
#include <QString>
#include <cstdint>

class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

namespace mathdrill {

class Learners;
class PictureButton;

// A name as one line of plain text: control characters (new lines, tabs) become spaces.
QString singleLineName(const QString& name);
// The name a window shows: the first learner's name, while it is still the one the store gave it, reads
// in the learner's language; the store keeps it as it is.
QString shownLearnerName(const QString& name);
// The name shortened with an ellipsis to fit `pixels` in `font`.
QString elidedName(const QString& name, const QFont& font, int pixels);
// The name as one line, set apart from the text around it (between the Unicode isolates U+2068 and
// U+2069): its own direction marks (U+202E and the like) reorder only the name, never the sentence, menu or
// title it stands in. Isolate marks in the name itself are left out, so it cannot close its isolate early.
QString isolatedName(const QString& name);

class LearnerChooser : public QObject {
    Q_OBJECT
public:
    LearnerChooser(Learners& learners, QWidget& window);

    // Shows the playing learner's colour and name on the button.
    void showLearner();
    // The menu: every learner (the one playing checked), "New learner..." and "Rename...".
    void openMenu();
    // The small name panel under the button, for a new learner or a new name for the one playing.
    void startNewLearner();
    void startRename();
    // OK of the name panel: an empty name is refused with a word in the panel, which stays open.
    void confirmName();
    void cancelName();

private:
    enum class Editing { NewLearner, Rename };
    void openNamePanel(Editing editing, const QString& caption, const QString& name);
    // The name panel, made when first opened: the start menu shows without it.
    QFrame* namePanel();

    Learners& learners_;
    QWidget& window_;
    PictureButton* button_ = nullptr;  // learnerButton
    QLabel* colour_ = nullptr;         // learnerColour
    QLabel* name_ = nullptr;           // learnerName
    QLabel* waiting_ = nullptr;        // learnerWaiting: exercises wait to be written
    QMenu* menu_ = nullptr;            // learnerMenu
    QFrame* panel_ = nullptr;          // learnerNamePanel
    QLabel* caption_ = nullptr;        // learnerNameCaption
    QLineEdit* nameBox_ = nullptr;     // learnerNameBox
    QLabel* note_ = nullptr;           // learnerNameNote
    Editing editing_ = Editing::NewLearner;
};

}  // namespace mathdrill
