// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class view (classWindow): every learner of the progress file at a glance, for a parent. It opens
// behind the parent's PIN (set the first time, typed twice, kept only as a salted hash in the settings),
// and locks again when it closes. On a school's server a teacher's login opens it without a PIN: the
// server shows that login its classes' pupils and nobody else. Then a table (classTable) with a row per
// learner: this week's exercises and minutes, the share right, the facts fluent, the weakest kind and the
// day last seen; Enter on a row asks for that learner's progress, to read only. Print (classPrint, Ctrl+P) saves the table on one A4
// page as a PDF; Export (classExport) saves it as CSV; both as every save of the game.

#include <QPointer>
#include <cstdint>
#include <functional>

#include "files/save_file.h"
#include "model/class_summary.h"
#include "ui/form_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableView;
class QTimer;

namespace mathdrill {

class ClassTable;
class GameClock;
class GameSettings;
class ProgressStore;

class ClassWindow : public FormWindow {
    Q_OBJECT
public:
    // The window at 100 %, in twips. Where the screen is smaller, the window is as large as the screen
    // allows and its page scrolls.
    static constexpr int kWidth = 13500;  // the seven columns side by side at the sheets' font
    static constexpr int kHeight = 8820;
    // Every third wrong PIN in a row, the PIN takes nothing for this long.
    static constexpr int kWrongPinPauseMs = 5000;
    static constexpr int kWrongPinsBeforePause = 3;

    ClassWindow(ProgressStore& store, GameSettings& settings, const GameClock& clock,
                std::function<QString()> saveFolder);
    ~ClassWindow() override;

    // Shows the window beside `owner` (the progress window), locked, and hides it when the owner hides.
    void showFor(QWidget* owner);
    bool isUnlocked() const { return unlocked_; }
    // Reads the class again from the store.
    void refresh();
    const std::vector<ClassRow>& rows() const;

    // Print and Export: saved as every save of the game is; the line under the table says where.
    SaveResult print();
    SaveResult exportCsv();

signals:
    // Enter (or a double click) on a learner's row.
    void learnerRequested(std::int64_t learnerId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void lock();
    void unlock();
    void submitPin();
    void showPinTexts();
    void showTexts();
    QString weekText() const;
    // The window as large as the page, or as the screen's room where that is smaller.
    void fitToScreen();

    ProgressStore& store_;
    GameSettings& settings_;
    const GameClock& clock_;
    std::function<QString()> saveFolder_;
    QPointer<QWidget> owner_;
    bool unlocked_ = false;
    bool settingPin_ = false;  // no PIN kept yet: the parent sets one
    int wrongPins_ = 0;
    QScrollArea* scroller_ = nullptr;
    QWidget* page_ = nullptr;
    QLabel* title_ = nullptr;
    // The PIN.
    QWidget* pinPanel_ = nullptr;
    QLabel* pinPrompt_ = nullptr;
    QLabel* pinEntryLabel_ = nullptr;
    QLineEdit* pinEntry_ = nullptr;
    QLabel* pinRepeatLabel_ = nullptr;
    QLineEdit* pinRepeat_ = nullptr;
    QPushButton* pinOk_ = nullptr;
    QLabel* pinMessage_ = nullptr;
    QTimer* pinDelay_ = nullptr;
    // The class.
    QWidget* classPanel_ = nullptr;
    QLabel* week_ = nullptr;
    QTableView* view_ = nullptr;
    ClassTable* table_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace mathdrill
