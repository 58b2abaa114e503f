#pragma once
// The question cycle of Foundation Practising: Que4 prepares and shows the next question, the answer
// box takes digits, Enter or OK checks the answer, and the stars light with the score.

#include <QObject>
#include <memory>

namespace mathdrill {

class FoundationWindow;
class GlyphRow;

class QuestionCycle : public QObject {
    Q_OBJECT
public:
    explicit QuestionCycle(FoundationWindow& window);
    ~QuestionCycle() override;

    // Que4: the presenter of the current kind, the glyph row, the expected answer, the waiting face.
    void Que4();
    // LZXY1 to LZXY29: puts a question of the kind where the current mode needs it.
    void present(int kind);
    // Tuxyvrhr: draws the text of Label8 as glyph tiles.
    void Tuxyvrhr();

    void checkAnswer(bool faces);
    void updateStars();

    // HEXN1 to HEXN25 as the window runs them: kind 2 also hides the question and locks the answer box.
    void generateChained(int kind);

private:
    int keyPress(int code);
    QString chainedText(int kind) const;

    FoundationWindow& w_;
    std::unique_ptr<GlyphRow> small_;
    std::unique_ptr<GlyphRow> large_;
};

}  // namespace mathdrill
