// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AnswerLog: the text of the Complete or the Error log, a header line followed by entry lines, lines
// separated by CR LF and no line end after the last. The learner may edit the text in its window; the
// window hands the edited text back, and it is the log from then on.

#include <QObject>
#include <QString>

namespace mathdrill {

class AnswerLog : public QObject {
    Q_OBJECT
public:
    explicit AnswerLog(QObject* parent = nullptr) : QObject(parent) {}

    const QString& text() const { return text_; }
    // Replaces the whole text (a header at Start, an empty text at load).
    void reset(const QString& text);
    // Appends CR LF and the line.
    void appendLine(const QString& line);
    // The learner's edit in the log's window: taken as the log without telling the window again.
    void takeEditedText(const QString& text) { text_ = text; }

signals:
    void textReset(const QString& text);
    void lineAppended(const QString& line);

private:
    QString text_;
};

}  // namespace mathdrill
