#pragma once
// The Complete log window (compWindow) and the Error log window (Errorwindow): the text box is the log.
// Lines of the log are separated by CR LF; the box shows them as lines.

#include <QString>

#include "ui/form_window.h"

class QPlainTextEdit;

namespace mathdrill {

class App;

class LogWindow : public FormWindow {
    Q_OBJECT
public:
    enum class Role { Complete, Error };

    LogWindow(App& app, Role role);

    Role role() const { return role_; }
    QString logText() const;  // with CR LF between lines
    void setLogText(const QString& text);
    // Appends CR LF and the line.
    void appendLine(const QString& line);

    // Save (Picture1): appends the log and CR LF to the file named from the mode and the clock.
    void saveLog();
    // Close (Picture28): hides the window and shows its record button as hidden.
    void closeWindow();

private:
    App& app_;
    Role role_;
    QPlainTextEdit* text_;
};

}  // namespace mathdrill
