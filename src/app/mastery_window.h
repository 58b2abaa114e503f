// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mastery window (masteryWindow): which basic facts a learner knows by heart. One grid per operation
// (masteryAddition, masterySubtraction, masteryMultiplication, masteryDivision), each cell showing its
// fact's state by colour and by a mark, with its answers on hover and on keyboard focus; a line per
// operation with the count of fluent facts; Print saves the four grids on one page as a PDF for a parent.
// Opened from the progress window for the learner shown there.

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "files/save_file.h"
#include "model/mastery_grid.h"
#include "ui/form_window.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTableView;

namespace mathdrill {

class GameClock;
class MasteryTable;

class MasteryWindow : public FormWindow {
    Q_OBJECT
public:
    // The window at 100 %, in twips. Where the screen is smaller, the window is as large as the screen
    // allows and its page scrolls.
    static constexpr int kWidth = 9300;
    static constexpr int kHeight = 10830;

    MasteryWindow(std::function<QString()> saveFolder, const GameClock& clock);
    ~MasteryWindow() override;

    // Shows a learner's grids; the name is the child's own text (empty: no learner).
    void setMastery(const Mastery& mastery, const QString& learnerName);
    const Mastery& mastery() const { return mastery_; }

    // Print: the four grids on one page, saved as a PDF as every Save of the game is, and the line that
    // says where it went.
    SaveResult print();

    // Shows the window beside `owner` (the progress window) and hides it when the owner hides.
    void showFor(QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Grid {
        QLabel* heading = nullptr;
        QLabel* axes = nullptr;
        QTableView* view = nullptr;
        MasteryTable* table = nullptr;
        QLabel* count = nullptr;
    };

    void showTexts();
    void showDetail(const QModelIndex& index);
    void sizeCells();
    // The window as large as the page, or as the screen's room where that is smaller.
    void fitToScreen();

    std::function<QString()> saveFolder_;
    const GameClock& clock_;
    Mastery mastery_;
    QString learnerName_;
    QPointer<QWidget> owner_;
    QScrollArea* scroller_ = nullptr;
    QWidget* page_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* criteria_ = nullptr;
    QWidget* legend_ = nullptr;
    std::array<Grid, 4> grids_{};
    QLabel* detail_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QLabel* printStatus_ = nullptr;
};

}  // namespace mathdrill
