#pragma once
// The settings of the next exercise on the left of the main window: kind, number limit (with the custom
// limit panel), level, duration, and the three buttons that show the record windows.

#include <QObject>

namespace mathdrill {

class FoundationWindow;

class SettingsPanel : public QObject {
    Q_OBJECT
public:
    explicit SettingsPanel(FoundationWindow& window);

    // quA: the four kind radios of the panel unselected (the chooser's radios are left alone).
    void quA();
    // fjwzIUUI: the seven limit radios unselected.
    void fjwzIUUI();

    void chooseKind(int kind);                 // kind radios 26, 27, 28
    void chooseLimit(const QString& radio, int limit);
    void chooseLevel(int level);
    void chooseDuration(int minutes);
    void openCustomPanel();
    void stepCustomLimit(int step);
    void applyCustomLimit();                   // OK of the custom panel
    void showRecordWindow(const QString& button);

    // Start and Stop lock and release the settings.
    void setLocked(bool locked);
    void raiseCustomPanel();

private:
    FoundationWindow& w_;
};

}  // namespace mathdrill
