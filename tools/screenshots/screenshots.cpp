// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a screenshot of every window of the game, in the states a newcomer meets them, as PNG files:
//   mathdrill_screenshots <folder> <suffix>     e.g.  docs ""   or   docs "@2x" with QT_SCALE_FACTOR=2
//   mathdrill_screenshots <folder> -150 150     the start menu and the main window at the 150 % view size
// It plays the game through App and the controls' names, as the tests do, with a frozen clock, so the
// pictures come out the same on every run.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/help_window.h"
#include "model/progress_store.h"
#include "records/history_window.h"
#include "support/game_driver.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/translations.h"
#include "ui/view_scale.h"

namespace {

using mathdrill::App;
using mathdrill::testing::GameDriver;

// The game's driver, with a picture of a window on request.
class Shooter {
public:
    Shooter(App& app, QString folder, QString suffix)
        : driver_(app), folder_(std::move(folder)), suffix_(std::move(suffix)) {}

    bool failed() const { return failed_; }

    void shoot(const char* formName, const char* file) {
        QWidget* form = driver_.form(QLatin1String(formName));
        if (!form) return fail(QStringLiteral("%1 is not loaded").arg(QLatin1String(formName)));
        GameDriver::settle();
        const QString path = QDir(folder_).filePath(QLatin1String(file) + suffix_ + QStringLiteral(".png"));
        if (!form->grab().save(path)) return fail(QStringLiteral("cannot write %1").arg(path));
        std::printf("%s\n", qPrintable(path));
    }

    // The whole screen, as a learner sees it (a screen of an X server such as Xvfb, not the offscreen one).
    void shootScreen(const QString& file) {
        // An X server maps and paints the windows in its own time.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !QTest::qWaitForWindowExposed(window))
                return fail(QStringLiteral("%1 is not on the screen").arg(window->objectName()));
        QTest::qWait(500);
        GameDriver::settle();
        QScreen* screen = QGuiApplication::primaryScreen();
        const QString path = QDir(folder_).filePath(file + QStringLiteral(".png"));
        if (!screen || !screen->grabWindow(0).save(path))
            return fail(QStringLiteral("cannot write %1").arg(path));
        std::printf("%s\n", qPrintable(path));
    }

    void click(const char* formName, const QString& name) {
        if (!driver_.click(QLatin1String(formName), name))
            fail(QStringLiteral("no %1 on %2").arg(name, QLatin1String(formName)));
        GameDriver::settle();
    }
    void clickMain(const char* name) { click("foundation", QLatin1String(name)); }

    void tick(const char* timerName, int times) {
        if (!driver_.tick(QLatin1String(timerName), times))
            fail(QStringLiteral("no timer %1").arg(QLatin1String(timerName)));
    }

    void type(const char* formName, const QString& box, const QString& text, bool enter = false) {
        if (!driver_.type(QLatin1String(formName), box, text, enter))
            fail(QStringLiteral("no box %1").arg(box));
    }

    QString text(const char* formName, const QString& label) {
        return driver_.text(QLatin1String(formName), label);
    }

private:
    void fail(const QString& why) {
        std::fprintf(stderr, "screenshots: %s\n", qPrintable(why));
        failed_ = true;
    }

    GameDriver driver_;
    QString folder_;
    QString suffix_;
    bool failed_ = false;
};

// Two learners, Mia and Ben, in a progress file of their own, and Mia, with six weeks of practice, the one
// who plays. The learner's data folder and the settings are scratch ones, never the user's own.
void prepareProgress(const QString& dataHome, const QString& settingsFolder) {
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder);
    mathdrill::ProgressStore store(mathdrill::ProgressStore::defaultFilePath());
    const std::int64_t mia = store.learners().front().id;
    store.renameLearner(mia, QStringLiteral("Mia"));
    store.addLearner(QStringLiteral("Ben"), QStringLiteral("#4A90D9"));
    std::vector<mathdrill::ExerciseOutcome> outcomes;
    const QDate today = QDate::currentDate();
    for (int day = 41; day >= 0; --day) {
        if (day % 7 == 3) continue;  // a day off each week
        for (int e = 0; e < 2; ++e) {
            mathdrill::ExerciseOutcome o;
            o.mode = e == 0 || day % 5 == 0 ? mathdrill::Mode::Foundation : mathdrill::Mode::Examination;
            o.kind = mathdrill::QuestionKind::AdditionSubtraction;
            o.limit = 100;
            o.date = today.addDays(-day).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
            o.startTime = e == 0 ? "16:00:00" : "16:30:00";
            o.endTime = e == 0 ? "16:10:00" : "16:40:00";
            const int answered = o.mode == mathdrill::Mode::Foundation ? 30 + (41 - day) / 2 : 20;
            const int wrong = std::max(1, (day * 3 + e * 5) % 9 - (41 - day) / 8);
            for (int i = 0; i < answered; ++i) {
                const int a = 3 + (i * 7 + day) % 40;
                const int b = 2 + (i * 5 + e) % 30;
                const std::string sum = std::to_string(a + b);
                const bool right = i >= wrong;
                o.items.push_back({std::to_string(a) + "+" + std::to_string(b) + "=", right ? sum : "1", sum,
                                   right, 2500 + (i * 331 + day * 97) % 4000});
            }
            o.answered = answered;
            o.wrong = wrong;
            o.score = 2 * (answered - 2 * wrong);
            outcomes.push_back(std::move(o));
        }
    }
    store.recordAll(mia, outcomes);
    QSettings settings(QStringLiteral("mathdrill"), QStringLiteral("mathdrill"));
    settings.setValue(QStringLiteral("learner"), QString::number(mia));
    settings.setValue(QStringLiteral("learnerName"), QStringLiteral("Mia"));
    settings.setValue(QStringLiteral("learnerColour"), QStringLiteral("#F5B700"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mathdrill"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [suffix]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTemporaryDir saves;
    QTemporaryDir dataHome;
    QTemporaryDir settingsFolder;
    prepareProgress(dataHome.path(), settingsFolder.path());

    App app;
    QTime now(10, 15, 35);
    app.setTimeSource([&now] { return now; });
    app.setSaveFolder(saves.path());
    Shooter s(app, folder, suffix == QLatin1String("language") ? QString() : suffix);

    app.start();
    if (argc > 3 && suffix == QLatin1String("progress")) {
        // The progress window opened from the start menu at a view size, on the whole screen:
        // <folder> progress 150 writes progress-1366x768-150.png on a screen of 1366 x 768.
        const int percent = QString::fromLocal8Bit(argv[3]).toInt();
        app.setViewSize(mathdrill::ViewSize::ofPercent(percent));
        s.click("start", QStringLiteral("progressButton"));
        const QSize screen = QGuiApplication::primaryScreen()->size();
        s.shootScreen(
            QStringLiteral("progress-%1x%2-%3").arg(screen.width()).arg(screen.height()).arg(percent));
        return s.failed() ? 1 : 0;
    }
    if (argc > 3 && suffix == QLatin1String("language")) {
        // The start menu, an exercise with the right-answer hint, the results card and the progress window
        // in a language: <folder> language de writes de-start.png, de-exercise.png, de-results.png and
        // de-progress.png.
        const QString language = QString::fromLocal8Bit(argv[3]);
        mathdrill::useLanguage(language);
        const auto named = [&language](const char* what) {
            return (language + QLatin1Char('-') + QLatin1String(what)).toUtf8();
        };
        s.shoot("start", named("start").constData());
        s.click("start", QStringLiteral("progressButton"));
        s.shoot("progressWindow", named("progress").constData());
        // The right answer after a mistake, as a parent turns it on.
        if (QWidget* progress = app.form(QStringLiteral("progressWindow")))
            if (auto* aid = progress->findChild<QCheckBox*>(QStringLiteral("aidCorrectAnswer")))
                aid->setChecked(true);
        s.click("progressWindow", QStringLiteral("closeProgress"));
        s.click("start", QStringLiteral("Picture1"));
        s.clickMain("Picture9");
        for (int i = 0; i < 6; ++i) {
            const QString expected = s.text("foundation", QStringLiteral("Label12"));
            s.type("foundation", QStringLiteral("Text1"), i == 5 ? expected + QStringLiteral("1") : expected,
                   true);
        }
        s.tick("Timer3", 150);
        now = QTime(10, 18, 5);
        s.tick("Timer1", 1);
        s.shoot("foundation", named("exercise").constData());
        now = QTime(10, 25, 35);
        s.tick("Timer1", 1);
        s.clickMain("Picture10");
        s.shoot("foundation", named("results").constData());
        return s.failed() ? 1 : 0;
    }
    if (argc > 3) {
        // Only the start menu and the main window with an exercise running, at a view size, on a screen
        // with room for it: <folder> -150 150 writes start-150.png and foundation-150.png.
        const int percent = QString::fromLocal8Bit(argv[3]).toInt();
        mathdrill::ViewScale::instance().setScreenSource([] {
            return mathdrill::ScreenRoom{QRect(0, 0, 3840, 2120), QSize(3840, 2160)};
        });
        app.setViewSize(mathdrill::ViewSize::ofPercent(percent));
        s.shoot("start", "start");
        s.click("start", QStringLiteral("Picture1"));
        s.clickMain("Picture9");
        s.type("foundation", QStringLiteral("Text1"), s.text("foundation", QStringLiteral("Label12")), true);
        s.tick("Timer3", 150);
        s.tick("Timer1", 1);
        s.shoot("foundation", "foundation");
        return s.failed() ? 1 : 0;
    }
    s.shoot("start", "start");

    // The learner's progress, from the start menu, before this run adds its exercises.
    s.click("start", QStringLiteral("progressButton"));
    s.shoot("progressWindow", "progress");
    s.click("progressWindow", QStringLiteral("closeProgress"));

    // Foundation Practising: the main window, the kind chooser, the custom limit, a running exercise.
    s.click("start", QStringLiteral("Picture1"));
    s.tick("Timer1", 1);
    s.shoot("foundation", "foundation");
    s.clickMain("Picture22");
    s.tick("Timer2", 30);
    s.shoot("foundation", "kind-chooser");
    s.clickMain("Picture26");
    s.clickMain("Picture12");
    s.shoot("foundation", "custom-limit");
    s.clickMain("Picture31");

    s.clickMain("Picture9");
    for (int i = 0; i < 8; ++i) {
        const QString expected = s.text("foundation", QStringLiteral("Label12"));
        s.type("foundation", QStringLiteral("Text1"), i % 4 == 3 ? expected + QStringLiteral("1") : expected,
               true);
    }
    s.tick("Timer3", 150);
    now = QTime(10, 18, 5);
    s.tick("Timer1", 1);
    s.shoot("foundation", "foundation-exercise");

    s.clickMain("Picture14");
    s.clickMain("Picture15");
    s.shoot("compWindow", "complete-log");
    s.shoot("Errorwindow", "error-log");
    now = QTime(10, 25, 35);
    s.tick("Timer1", 1);
    s.clickMain("Picture10");
    s.shoot("foundation", "foundation-results");

    // A second exercise, so that the history holds two lines; the first one is shown.
    s.clickMain("Picture9");
    s.type("foundation", QStringLiteral("Text1"), s.text("foundation", QStringLiteral("Label12")), true);
    now = QTime(10, 31, 2);
    s.tick("Timer1", 1);
    s.clickMain("Picture10");
    s.clickMain("Picture16");
    if (auto* list = app.historyWindow()->list(); list && list->count() > 0) {
        const QRect line = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    }
    s.shoot("List1window", "history");
    s.clickMain("Picture11");
    app.historyWindow()->closeWindow();

    // Examination Hall: the paper during the exercise, then the results of its marking.
    now = QTime(11, 2, 10);
    s.click("start", QStringLiteral("Picture2"));
    s.tick("Timer1", 1);
    s.shoot("foundation", "examination");
    s.clickMain("Picture9");
    for (int i = 0; i < 14; ++i) {
        const QString right = app.answerKey(i) ? app.answerKey(i)->text() : QString();
        s.type("foundation", mathdrill::arrayName("Text3", i),
               i == 4 || i == 9 ? right + QStringLiteral("0") : right);
    }
    now = QTime(11, 9, 41);
    s.tick("Timer3", 450);
    s.tick("Timer1", 1);
    s.shoot("foundation", "examination-paper");
    s.clickMain("Picture10");
    s.shoot("foundation", "examination-results");
    s.clickMain("Picture11");

    // Difficulty Practising: the ten puzzles with a few answers, then the results of their marking.
    now = QTime(14, 40, 0);
    s.click("start", QStringLiteral("Picture3"));
    s.tick("Timer1", 1);
    s.shoot("foundation", "difficulty");
    s.clickMain("Picture9");
    s.tick("Timer4", 11);
    const std::pair<const char*, const char*> answers[] = {{"Text4", "Label26"},
                                                           {"Text2", "Label27"},
                                                           {"Text22", "Label28"},
                                                           {"Text5", "Label29"},
                                                           {"Text7", "Label33"}};
    for (const auto& [box, key] : answers)
        s.type("foundation", QLatin1String(box), s.text("foundation", QLatin1String(key)));
    s.type("foundation", QStringLiteral("Text6"), QStringLiteral("7"));
    now = QTime(14, 43, 12);
    s.tick("Timer3", 200);
    s.tick("Timer1", 1);
    s.shoot("foundation", "difficulty-puzzles");
    s.clickMain("Picture10");
    s.shoot("foundation", "difficulty-results");
    s.clickMain("Picture11");

    // A long question: All at the largest preset limit, hard, answered until a question of 21
    // characters, the longest the small glyph row has cells for, is on the board.
    s.click("start", QStringLiteral("Picture1"));
    s.clickMain("Picture8");
    s.clickMain("Picture29");
    s.clickMain("Picture41");
    s.clickMain("Picture9");
    for (int i = 0; i < 5000 && s.text("foundation", QStringLiteral("Label8")).size() != 21; ++i)
        s.type("foundation", QStringLiteral("Text1"), s.text("foundation", QStringLiteral("Label12")), true);
    s.tick("Timer1", 1);
    s.shoot("foundation", "foundation-long-question");
    s.clickMain("Picture10");
    s.clickMain("Picture11");

    // Help: the introduction, a topic and the support page.
    s.click("start", QStringLiteral("Picture4"));
    s.shoot("helpfrm", "help");
    s.click("helpfrm", QStringLiteral("Picture5"));
    s.shoot("helpfrm", "help-topic");
    s.click("helpfrm", QStringLiteral("Picture10"));
    s.shoot("helpfrm", "help-support");
    s.click("helpfrm", QStringLiteral("Picture1"));

    // The start menu and a help topic in German, and the start menu in French, at 100 % only.
    if (suffix.isEmpty()) {
        mathdrill::useLanguage(QStringLiteral("de"));
        s.shoot("start", "start-de");
        s.click("start", QStringLiteral("Picture4"));
        s.click("helpfrm", QStringLiteral("Picture5"));
        s.shoot("helpfrm", "help-de");
        s.click("helpfrm", QStringLiteral("Picture1"));
        mathdrill::useLanguage(QStringLiteral("fr"));
        s.shoot("start", "fr-start-menu");
        mathdrill::useLanguage(mathdrill::kEnglish);
    }

    app.exit();
    return s.failed() ? 1 : 0;
}
