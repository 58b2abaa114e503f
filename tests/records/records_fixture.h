// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game whose saved files go to a temporary folder and whose documents folder is a temporary home,
// with helpers to run Foundation Practising exercises and read the log windows and the history.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "engine/numbers.h"
#include "records/history_window.h"
#include "records/log_window.h"
#include "support/game_fixture.h"

// Readable failure messages: texts as text, bytes with their line ends shown.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    QByteArray shown = b;
    *os << '"' << shown.replace("\r", "\\r").replace("\n", "\\n").toStdString() << '"';
}

namespace mathdrill::testing {

// Points HOME (and with it the documents folder) at a folder of the test, and puts it back afterwards.
class ScopedHome {
public:
    explicit ScopedHome(const QString& home) {
        for (const char* name : kNames) saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    }
    ~ScopedHome() {
        for (const Saved& s : saved_) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME"};
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> saved_;
};

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RecordsTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(saveDir_.isValid());
        ASSERT_TRUE(homeDir_.isValid());
        home_ = std::make_unique<ScopedHome>(homeDir_.path());
        GameTest::SetUp();
        app().setSaveFolder(saveDir_.path());
    }
    void TearDown() override {
        GameTest::TearDown();
        home_.reset();
    }

    QString savePath(const QString& name) const { return QDir(saveDir_.path()).filePath(name); }
    QString documentsFolder() const { return QDir(homeDir_.path()).filePath(QStringLiteral("Documents")); }
    QString documentsPath(const QString& name) const { return QDir(documentsFolder()).filePath(name); }
    QStringList savedNames() const {
        return QDir(saveDir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    QStringList documentNames() const {
        return QDir(documentsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // The clock of the main window shows this time (as its timer's tick would make it).
    void setClock(int h, int m, int s) {
        now_ = QTime(h, m, s);
        timer("Timer1")->timeout({});
    }

    LogWindow* logWindow(const char* name) { return qobject_cast<LogWindow*>(form(name)); }
    QPlainTextEdit* logBox(const char* name) {
        return control<QPlainTextEdit>(name, QStringLiteral("Text1"));
    }
    QLabel* saveStatus(const char* name) { return control<QLabel>(name, QStringLiteral("saveStatus")); }

    QListWidget* historyList() { return control<QListWidget>("List1window", QStringLiteral("List1")); }
    QPlainTextEdit* historyDetail() {
        return control<QPlainTextEdit>("List1window", QStringLiteral("Text1"));
    }
    QStringList historyLines() {
        QStringList lines;
        for (int i = 0; i < historyList()->count(); ++i) lines << historyList()->item(i)->text();
        return lines;
    }
    // A click on line k of the history list, where the learner would click it.
    void clickHistoryLine(int k) {
        QListWidget* list = historyList();
        ASSERT_LT(k, list->count());
        const QRect place = list->visualItemRect(list->item(k));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    // Foundation Practising: Start at the clock's time, answers, Stop at the clock's time.
    void start() { clickMain(QStringLiteral("Picture9")); }
    void stop() { clickMain(QStringLiteral("Picture10")); }
    QString question() { return text(QStringLiteral("Label8")); }
    QString expected() { return text(QStringLiteral("Label12")); }
    void answer(const QString& digits) {
        typeAnswer(digits);
        pressEnter(box("foundation", QStringLiteral("Text1")));
    }
    // Answers right and returns the line the logs get.
    QString answerRight() {
        const QString line = question() + expected();
        answer(expected());
        return line;
    }
    QString answerWrong() {
        const QString wrong = QString::number(numericReading(expected().toStdString()) + 1);
        const QString line = question() + wrong;
        answer(wrong);
        return line;
    }
    void runExercise(QTime from, QTime to, int rightAnswers, int wrongAnswers) {
        setClock(from.hour(), from.minute(), from.second());
        start();
        for (int i = 0; i < rightAnswers; ++i) answerRight();
        for (int i = 0; i < wrongAnswers; ++i) answerWrong();
        setClock(to.hour(), to.minute(), to.second());
        stop();
    }

    QTemporaryDir saveDir_;
    QTemporaryDir homeDir_;
    std::unique_ptr<ScopedHome> home_;
};

}  // namespace mathdrill::testing
