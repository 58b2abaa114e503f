// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/log_window.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "files/save_file.h"
#include "files/save_status.h"
#include "model/log_format.h"
#include "model/training_session.h"
#include "ui/controls.h"
#include "ui/picture_button.h"
#include "ui/translations.h"
#include "ui/view_scale.h"

namespace mathdrill {

namespace {

const QRect kTextBox(120, 540, 3580, 1680);  // twips
constexpr int kStatusHeight = 225;           // twips: one line of small text under the log

}  // namespace

LogWindow::LogWindow(Role role, TrainingSession& session, std::function<QString()> clockText,
                     std::function<QString()> saveFolder)
    : FormWindow(
          role == Role::Complete ? QStringLiteral("compWindow") : QStringLiteral("Errorwindow"),
          QSize(3825, 2340),
          role == Role::Complete ? QStringLiteral("skin/compWindow") : QStringLiteral("skin/Errorwindow"),
          nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
      role_(role),
      session_(session),
      log_(role == Role::Complete ? session.completeLog() : session.errorLog()),
      clockText_(std::move(clockText)),
      saveFolder_(std::move(saveFolder)) {
    setDraggable(true);
    followLanguage(this, [this] {
        setWindowTitle(role_ == Role::Complete ? tr("mathdrill - Complete log")
                                               : tr("mathdrill - Error log"));
    });
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    followLanguage(text_, [this] {
        text_->setAccessibleName(role_ == Role::Complete ? tr("Complete log") : tr("Error log"));
    });
    setDesignFont(text_, controlFont(QStringLiteral("Arial"), 7.5));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: #3A3F47; color: #F2F2F2; border: none; }"));
    // The log may grow without bound; an undo history of every appended line would double its memory.
    text_->setUndoRedoEnabled(false);
    text_->setTabChangesFocus(true);  // Tab leaves the box; it never types into the log

    statusLine_ = new QLabel(this);
    statusLine_->setObjectName(QStringLiteral("saveStatus"));
    setDesignFont(statusLine_, controlFont(QStringLiteral("Arial"), 7.5));
    statusLine_->setTextFormat(Qt::PlainText);
    statusLine_->setIndent(4);
    statusLine_->setStyleSheet(QStringLiteral("QLabel { background: #2A2E34; color: #F5B700; }"));
    statusLine_->hide();
    layOutStatus();

    auto* save = makeButton(this, QStringLiteral("Picture1"),
                            QRect(role == Role::Complete ? 2960 : 2955, 30, 405, 405),
                            QStringLiteral("stapic/Picture30"), QStringLiteral("stapic/Picture31"));
    followLanguage(save, [save] { describe(save, tr("Save")); });
    auto* close = makeButton(this, QStringLiteral("Picture28"), QRect(3360, 30, 405, 405),
                             QStringLiteral("stapic/Picture28"), QStringLiteral("stapic/Picture29"));
    followLanguage(close, [close] { describe(close, tr("Close")); });
    connect(save, &PictureButton::clicked, this, &LogWindow::saveLog);
    close->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &PictureButton::clicked, this, &LogWindow::closeWindow);
    setCloseHandler([this] { closeWindow(); });

    showLog(log_.text());
    connect(&log_, &AnswerLog::textReset, this, &LogWindow::showLog);
    connect(&log_, &AnswerLog::lineAppended, this, &LogWindow::showAppendedLine);
    // What the learner types into the box becomes the log.
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        if (!showingLog_) log_.takeEditedText(logText());
    });
}

QString LogWindow::logText() const {
    QString text = text_->toPlainText();
    text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

void LogWindow::setLogText(const QString& text) {
    QString shown = text;
    shown.replace(kCrLf, QStringLiteral("\n"));
    text_->setPlainText(shown);
}

void LogWindow::appendLine(const QString& line) {
    log_.appendLine(line);
}

void LogWindow::showLog(const QString& text) {
    showingLog_ = true;
    setLogText(text);
    showingLog_ = false;
}

void LogWindow::showAppendedLine(const QString& line) {
    // Appending at the end keeps long logs cheap: no rewrite of the whole text per answer.
    showingLog_ = true;
    QTextCursor cursor(text_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\n") + line);
    showingLog_ = false;
}

void LogWindow::saveLog() {
    const QString prefix = logFilePrefix(session_.mode(), role_ == Role::Complete);
    if (prefix.isEmpty()) return;
    // The file is named by the main window's clock; without the main window there is nothing to name it by.
    const QString clock = clockText_();
    if (clock.isEmpty()) return;
    const QString fileName = logFileName(prefix, clock);
    // The log files keep their names and grow by appending; the stem is the whole name.
    const SaveResult result = saveFiles(
        saveFolders(saveFolder_()), {fileName, SaveMode::Append, {{QString(), logFileContent(logText())}}});
    saveFilePath_ = result.saved ? result.paths.value(0) : QDir(saveFolder_()).filePath(fileName);
    showSaveResult(result);
}

void LogWindow::showSaveResult(const SaveResult& result) {
    // Every Save says where the file went, or that nothing was saved, on the line under the log.
    status_ = result.message;
    statusLine_->show();
    layOutStatus();
    showSaveStatus(statusLine_, result);
}

void LogWindow::closeWindow() {
    hide();
    clearStatus();
    emit closed();
}

void LogWindow::clearStatus() {
    status_.clear();
    statusLine_->hide();
    clearSaveStatus(statusLine_);
    layOutStatus();
}

void LogWindow::layOutStatus() {
    // While a status shows, the log gives up its last line of room to it.
    const bool shown = !status_.isEmpty();
    const int boxHeight = kTextBox.height() - (shown ? kStatusHeight : 0);
    setDesignGeometry(text_, QRect(kTextBox.x(), kTextBox.y(), kTextBox.width(), boxHeight));
    setDesignGeometry(statusLine_, QRect(kTextBox.x(), kTextBox.y() + kTextBox.height() - kStatusHeight,
                                         kTextBox.width(), kStatusHeight));
}

}  // namespace mathdrill
