// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GameDriver: plays the game through App and the controls' object names, as a learner would: clicks on
// picture buttons, typing into boxes, ticks of the named timers. The tests and the screenshot tool both
// drive the game through it.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTimer>

#include "app/app.h"
#include "engine/vocabulary.h"
#include "ui/picture_button.h"

namespace mathdrill::testing {

class GameDriver {
public:
    explicit GameDriver(App& app) : app_(app) {}

    App& app() { return app_; }
    QWidget* form(const QString& name) const { return app_.form(name); }

    template <class T = QWidget>
    T* find(const QString& formName, const QString& name) const {
        QWidget* f = form(formName);
        return f ? f->findChild<T*>(name) : nullptr;
    }
    PictureButton* picture(const QString& formName, const QString& name) const {
        return find<PictureButton>(formName, name);
    }
    QLabel* label(const QString& name) const { return find<QLabel>(kMain, name); }
    QLineEdit* box(const QString& formName, const QString& name) const {
        return find<QLineEdit>(formName, name);
    }
    QTimer* timer(const QString& name) const { return find<QTimer>(kMain, name); }
    // The caption of a label, empty when there is no such label.
    QString text(const QString& formName, const QString& labelName) const;

    // A left click in the middle of a picture button: mouse down, mouse up, click. False when there is
    // no such button.
    bool click(const QString& formName, const QString& name);
    bool clickMain(const QString& name) { return click(kMain, name); }
    // The start menu's options 1 to 5, top to bottom.
    bool chooseOption(int option) {
        return click(QStringLiteral("start"), QStringLiteral("Picture%1").arg(option));
    }
    // The start menu's options 1 to 4 are the three exercise modes and Help, in the order of their numbers.
    bool chooseMode(Mode mode) { return chooseOption(number(mode)); }

    // Types into a box key by key, then Enter when asked. False when there is no such box.
    bool type(const QString& formName, const QString& boxName, const QString& text, bool enter = false);
    bool typeAnswer(const QString& text, bool enter = false) {
        return type(kMain, QStringLiteral("Text1"), text, enter);
    }

    // Fires a timer of the main window `times` times, without waiting for it.
    bool tick(const QString& timerName, int times = 1);
    // After Start in Difficulty Practising: the puzzles are built one stage a tick of Timer4, and the
    // eleventh lays them out and lets Stop work.
    bool layOutPuzzles() { return tick(QStringLiteral("Timer4"), kPuzzleStages); }
    static constexpr int kPuzzleStages = 11;

    // Runs what the last steps posted (deferred deletes, layout), outside any handler.
    static void settle();

    static inline const QString kMain = QStringLiteral("foundation");

private:
    App& app_;
};

}  // namespace mathdrill::testing
