// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Complete log window (compWindow) and the Error log window (Errorwindow): a view of one of the
// session's logs, which the learner may also edit; an edit becomes the log. Lines of the log are
// separated by CR LF; the box shows them as lines. Save appends the log to a text file named from the mode
// and the main window's clock; when the usual folder cannot be written, a status line under the log says
// where the file went instead, or that nothing was saved.

#include <QString>
#include <functional>

#include "ui/form_window.h"

class QLabel;
class QPlainTextEdit;

namespace mathdrill {

class AnswerLog;
class TrainingSession;
struct SaveResult;

class LogWindow : public FormWindow {
    Q_OBJECT
    Q_PROPERTY(QString saveFilePath READ saveFilePath)
public:
    enum class Role { Complete, Error };

    // clockText names the file, and is empty while there is no main window to take the time from;
    // saveFolder gives the folder that Save writes to first.
    LogWindow(Role role, TrainingSession& session, std::function<QString()> clockText,
              std::function<QString()> saveFolder);

    Role role() const { return role_; }
    QString logText() const;  // with CR LF between lines
    // Puts a text into the box as the learner's edit would: it becomes the log.
    void setLogText(const QString& text);
    // Appends CR LF and the line to the log.
    void appendLine(const QString& line);

    // saveLog (Picture1): appends the log and CR LF to the file named from the mode and the clock;
    // nothing in a mode without log files.
    void saveLog();
    // Close (Picture28): hides the window; the main window's record button then shows it as hidden.
    void closeWindow();

    // The status line of the last Save, whole; empty before a Save and once the window is closed.
    QString saveStatus() const { return status_; }
    // The file of the last Save: where it was written (the documents folder when it fell back there),
    // or, when nothing could be written, where it should have gone. Empty before the first Save.
    QString saveFilePath() const { return saveFilePath_; }

signals:
    void closed();

private:
    void showLog(const QString& text);
    void showAppendedLine(const QString& line);
    void showSaveResult(const SaveResult& result);
    void clearStatus();
    void layOutStatus();

    Role role_;
    TrainingSession& session_;
    AnswerLog& log_;
    std::function<QString()> clockText_;
    std::function<QString()> saveFolder_;
    bool showingLog_ = false;  // the box changes by the log, not by the learner
    QPlainTextEdit* text_;
    QLabel* statusLine_;
    QString status_;
    QString saveFilePath_;
};

}  // namespace mathdrill
