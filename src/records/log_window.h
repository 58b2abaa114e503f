#pragma once
// The Complete log window (compWindow) and the Error log window (Errorwindow): the text box is the log.
// Lines of the log are separated by CR LF; the box shows them as lines. Save appends the log to a text
// file named from the mode and the main window's clock; a status line under the log then says where the
// file went, or that nothing was saved.

#include <QString>

#include "ui/form_window.h"

class QLabel;
class QPlainTextEdit;

namespace mathdrill {

class App;
struct SaveResult;

class LogWindow : public FormWindow {
    Q_OBJECT
    Q_PROPERTY(QString saveFilePath READ saveFilePath)
public:
    enum class Role { Complete, Error };

    LogWindow(App& app, Role role);

    Role role() const { return role_; }
    QString logText() const;  // with CR LF between lines
    void setLogText(const QString& text);
    // Appends CR LF and the line.
    void appendLine(const QString& line);

    // saveLog (Picture1): appends the log and CR LF to the file named from the mode and the clock;
    // nothing in a mode without log files.
    void saveLog();
    // Close (Picture28): hides the window and shows its record button as hidden.
    void closeWindow();

    // The status line of the last Save, whole; empty before a Save and once the window is closed.
    QString saveStatus() const { return status_; }
    // The file of the last Save: where it was written (the documents folder when it fell back there),
    // or, when nothing could be written, where it should have gone. Empty before the first Save.
    QString saveFilePath() const { return saveFilePath_; }

private:
    void showSaveResult(const SaveResult& result);
    void clearStatus();
    void layOutStatus();

    App& app_;
    Role role_;
    QPlainTextEdit* text_;
    QLabel* statusLine_;
    QString status_;
    QString saveFilePath_;
};

}  // namespace mathdrill
