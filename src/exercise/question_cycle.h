// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question cycle of Foundation Practising, as the learner sees it: the single-question panel with its
// glyph rows, the waiting, right and wrong faces, the answer box and OK. Enter or OK hands the typed
// answer to the session; the panel shows whatever question the session holds.

#include <QObject>
#include <QString>
#include <memory>

class QLabel;
class QLineEdit;

namespace mathdrill {

class FoundationWindow;
class GlyphRow;
class PictureButton;

class QuestionCycle : public QObject {
    Q_OBJECT
public:
    explicit QuestionCycle(FoundationWindow& window);
    ~QuestionCycle() override;

    // Enter (faces on) or OK (faces off): the answer in the box is checked and the next question follows.
    void confirmAnswer(bool faces);
    // A question text as glyph tiles: the large row for the drills, the small row for the others.
    void showQuestionTiles(const QString& text);
    // The characters of the question drawn last.
    int questionLength() const { return questionLength_; }

    // The single-question panel, shown while a Foundation Practising exercise runs.
    void showPanel();
    void hidePanel();

    // The question on the panel in words, in the language in use ("seven times, open bracket, three plus
    // four, close bracket, equals"); empty when no question is up. The answer box's accessible
    // description and the tile row's accessible name say the same.
    QString spokenQuestion() const { return spokenQuestion_; }

signals:
    // A new question is up: its words, as spokenQuestion() gives them, for a voice that reads it aloud.
    void questionSpoken(const QString& words);

private:
    // The session's question on the panel: hidden text, expected answer, glyph tiles, waiting face.
    void showQuestion();
    // The question in words, in the language in use, on the answer box and the row that shows it.
    void describeQuestion();
    int keyPress(int code);

    FoundationWindow& w_;
    PictureButton* panel_ = nullptr;
    PictureButton* face_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QLabel* question_ = nullptr;        // hidden: the question as text, for the learner's tools
    QLabel* expectedAnswer_ = nullptr;  // hidden
    QString shownQuestion_;             // the question the tiles show
    int questionLength_ = 0;
    std::unique_ptr<GlyphRow> small_;
    std::unique_ptr<GlyphRow> large_;
    GlyphRow* shownRow_ = nullptr;  // the row the tiles stand in, if any
    bool questionUp_ = false;       // a Foundation Practising question is on the panel
    QString spokenQuestion_;
    bool faces_ = false;  // the answer being checked shows the right or wrong face
};

}  // namespace mathdrill
