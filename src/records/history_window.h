#pragma once
// The history window (List1window): one line per finished exercise; a click on a line shows that
// exercise's record in the detail box.

#include "ui/form_window.h"

class QListWidget;
class QPlainTextEdit;

namespace mathdrill {

class App;

class HistoryWindow : public FormWindow {
    Q_OBJECT
public:
    explicit HistoryWindow(App& app);

    void clearList();
    void addLine(const QString& line);
    QListWidget* list() const { return list_; }

    // Close (Picture28): hides the window and shows its record button as hidden.
    void closeWindow();

private:
    void showRecordOf(int row);

    App& app_;
    QListWidget* list_;
    QPlainTextEdit* detail_;
};

}  // namespace mathdrill
