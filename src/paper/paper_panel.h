// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The examination paper (Picture42) on the main window: a view of the session's paper. Twenty questions
// in two columns with their answer boxes, whose typing goes straight to the session; the Clear, Save and
// font buttons. The session marks the paper at Stop.

#include <QObject>
#include <QString>
#include <functional>

#include "files/printable_sheet.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace mathdrill {

class PictureButton;
class TrainingSession;

class PaperPanel : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 20;

    // Builds the panel on the main window; saveFolder gives the folder that Save writes to first.
    PaperPanel(QWidget* window, TrainingSession& session, std::function<QString()> saveFolder);

    // Clear (Picture49): empties every box and puts the cursor into the first.
    void clearAnswers();
    // The font buttons (Picture58, Picture59, Picture60): the font name of the twenty questions.
    void setQuestionFont(const QString& family);
    // Save (Picture48): the paper as it stands, as a text file and a PDF; tells where they went.
    void savePaper();
    // Writes the paper as Save does, the marks too once it is marked, and says where it went.
    SaveResult writePaper() const;
    // What Save writes: the questions with the answers typed so far, never the expected answers; once the
    // paper is marked, each row's mark and the score. In the file's words or the learner's (the PDF).
    PrintableSheet printableSheet(SheetWords words = SheetWords::File) const;
    // The paper goes (an exercise that could not start).
    void hidePanel();

private:
    void showPaper();
    // Each answer box tells a screen reader its own question in words, in the language in use.
    void describeQuestions();
    void showExerciseStarted();
    void showExerciseStopped();
    int keyPress(int row, int code);

    QWidget* window_;
    TrainingSession& session_;
    std::function<QString()> saveFolder_;
    PictureButton* panel_ = nullptr;
    QLabel* status_ = nullptr;  // the line under the paper that says where Save put the files
    QLabel* questions_[kRows] = {};
    QLineEdit* boxes_[kRows] = {};
};

}  // namespace mathdrill
