#pragma once
// The examination paper (Picture42): twenty questions in two columns with their answer boxes, the
// Clear, Save and font buttons, and the marking of the paper at Stop.

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;

namespace mathdrill {

class FoundationWindow;
struct PrintableSheet;

class PaperPanel : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 20;

    explicit PaperPanel(FoundationWindow& window);

    // Start in Examination Hall: shows the paper and empties the twenty boxes.
    void beginExercise();
    // markPaper: marks the paper at Stop, writes the logs, records the exercise and hides the paper.
    void markPaper();

    // Clear (Picture49): empties every box and puts the cursor into the first.
    void clearAnswers();
    // The font buttons (Picture58, Picture59, Picture60): the font name of the twenty questions.
    void setQuestionFont(const QString& family);
    // Save (Picture48): the paper as it stands, as a text file and a PDF; tells where they went.
    void savePaper();
    // What Save writes: the questions with the answers typed so far, never the expected answers.
    PrintableSheet printableSheet() const;

private:
    int keyPress(int row, int code);
    QLabel* question(int row) const;
    QLineEdit* box(int row) const;

    FoundationWindow& w_;
    QLabel* status_ = nullptr;  // the line under the paper that says where Save put the files
};

}  // namespace mathdrill
