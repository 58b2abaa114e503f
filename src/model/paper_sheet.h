// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PaperSheet: the twenty-question paper of Examination Hall: each row's question, its expected answer
// (the answer key, as number text) and what the learner has typed into its box.

#include <QString>
#include <array>

namespace mathdrill {

class PaperSheet {
public:
    static constexpr int kRows = 20;
    static constexpr int kFullMarks = 100;
    static constexpr int kPenaltyPerWrongRow = 5;

    const QString& question(int row) const { return rows_[row].question; }
    const QString& key(int row) const { return rows_[row].key; }
    const QString& answer(int row) const { return rows_[row].answer; }

    // A change of a question or an answer leaves the paper unmarked.
    void setRow(int row, const QString& question, const QString& key) {
        rows_[row].question = question;
        rows_[row].key = key;
        marked_ = false;
    }
    void setAnswer(int row, const QString& typed) {
        rows_[row].answer = typed;
        marked_ = false;
    }
    void clearAnswers() {
        for (Row& r : rows_) r.answer.clear();
        marked_ = false;
    }
    // Marked: each row's isRight is its mark, as the stars show it.
    bool isMarked() const { return marked_; }
    void setMarked() { marked_ = true; }
    // A row is right when its typed text and its key read as the same number.
    bool isRight(int row) const;
    // The line a row leaves in the logs: the question and the answer as typed, "12+5=17".
    QString logLine(int row) const;

private:
    struct Row {
        QString question;
        QString key = QStringLiteral("0");
        QString answer;
    };
    std::array<Row, kRows> rows_;
    bool marked_ = false;
};

}  // namespace mathdrill
