// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture that starts the game through App and drives it by object names, as a learner would, through
// the GameDriver that the screenshot tool uses too.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/app.h"
#include "engine/vocabulary.h"
#include "exercise/foundation_window.h"
#include "support/game_driver.h"
#include "ui/controls.h"
#include "ui/picture_button.h"

namespace mathdrill::testing {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<App>();
        app_->setTimeSource([this] { return now_; });
        driver_ = std::make_unique<GameDriver>(*app_);
        app_->start();
    }
    void TearDown() override {
        driver_.reset();
        app_.reset();
    }

    App& app() { return *app_; }
    GameDriver& driver() { return *driver_; }
    QWidget* form(const char* name) { return app_->form(QLatin1String(name)); }
    QWidget* foundation() { return form("foundation"); }

    template <class T = QWidget>
    T* control(const char* formName, const QString& name) {
        return driver_->find<T>(QLatin1String(formName), name);
    }
    PictureButton* picture(const char* formName, const QString& name) {
        return control<PictureButton>(formName, name);
    }
    QLabel* label(const QString& name) { return driver_->label(name); }
    QString text(const QString& labelName) { return label(labelName)->text(); }
    QLineEdit* box(const char* formName, const QString& name) { return control<QLineEdit>(formName, name); }
    QTimer* timer(const char* name) { return driver_->timer(QLatin1String(name)); }

    // A left click as the learner makes it: mouse down, mouse up, click.
    void click(const char* formName, const QString& name) {
        ASSERT_TRUE(driver_->click(QLatin1String(formName), name)) << "no picture " << name.toStdString();
    }
    void clickMain(const QString& name) { click("foundation", name); }

    void chooseMode(Mode mode) { ASSERT_TRUE(driver_->chooseMode(mode)) << "no start menu"; }
    // A start menu option by its place, 1 to 5 (the three modes, help, exit).
    void chooseOption(int option) { ASSERT_TRUE(driver_->chooseOption(option)) << "no option " << option; }
    void openHelp() { chooseMode(Mode::Help); }
    // Start in Difficulty Practising builds the puzzles stage by stage; this lays them out at once.
    void layOutPuzzles() { ASSERT_TRUE(driver_->layOutPuzzles()) << "no Timer4"; }
    // The countdown (Timer3, one tick a second) ticks until the exercise's time is up.
    void runCountdownOut() {
        for (int i = 0; i < 1000 && timer("Timer3")->isActive(); ++i) timer("Timer3")->timeout({});
        ASSERT_FALSE(timer("Timer3")->isActive());
    }

    void typeAnswer(const QString& digits) {
        QTest::keyClicks(box("foundation", QStringLiteral("Text1")), digits);
    }
    void pressEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

    // A short exercise in a mode, from the start menu: Start, one answer in Foundation Practising (the
    // puzzles laid out in Difficulty Practising), Stop. The main window stays, with its results.
    void playShortExercise(Mode mode) {
        chooseMode(mode);
        clickMain(QStringLiteral("Picture9"));
        if (mode == Mode::Difficulty) layOutPuzzles();
        if (mode == Mode::Foundation) {
            typeAnswer(QStringLiteral("1"));
            pressEnter(box("foundation", QStringLiteral("Text1")));
        }
        clickMain(QStringLiteral("Picture10"));
    }

    QTime now_{10, 15, 35};
    std::unique_ptr<App> app_;
    std::unique_ptr<GameDriver> driver_;
};

}  // namespace mathdrill::testing
