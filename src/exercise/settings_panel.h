#pragma once
// The settings of the next exercise on the left of the main window: kind, number limit (with the custom
// limit panel), level, duration, and the three buttons that show the record windows.

#include <QObject>
#include <QString>

#include "engine/vocabulary.h"

namespace mathdrill {

class FoundationWindow;

class SettingsPanel : public QObject {
    Q_OBJECT
public:
    explicit SettingsPanel(FoundationWindow& window);

    // The four kind radios of the panel unselected (the chooser's radios are left alone).
    void unselectKindRadios();
    // The seven limit radios unselected.
    void unselectLimitRadios();

    void chooseKind(QuestionKind kind);  // the drills' radios
    void chooseLimit(const QString& radio, int limit);
    void chooseLevel(Level level);
    void chooseDuration(int minutes);
    void openCustomPanel();
    void stepCustomLimit(int step);
    // OK of the custom panel: a value in range becomes the limit in force, with User Defined selected.
    void applyCustomLimit();
    void showRecordWindow(const QString& button);

    // Start and Stop lock and release the settings.
    void setLocked(bool locked);
    void raiseCustomPanel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The limit radios show the one that stands for the limit in force.
    void showLimitInForce();

    FoundationWindow& w_;
    QString limitRadio_ = QStringLiteral("Picture4");  // the radio of the limit in force
};

}  // namespace mathdrill
