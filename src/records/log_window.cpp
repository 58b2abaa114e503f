#include "records/log_window.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include "app/app.h"
#include "ui/button_images.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace mathdrill {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

LogWindow::LogWindow(App& app, Role role)
    : FormWindow(role == Role::Complete ? QStringLiteral("compWindow") : QStringLiteral("Errorwindow"),
                 QSize(3825, 2340),
                 role == Role::Complete ? QStringLiteral("skin/compWindow") : QStringLiteral("skin/Errorwindow"),
                 nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
      app_(app),
      role_(role) {
    setDraggable(true);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setGeometry(twipsRect(120, 540, 3580, 1680));
    text_->setFont(controlFont(QStringLiteral("Arial"), 7.5));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #3A3F47; color: #F2F2F2; border: none; }"));
    text_->setUndoRedoEnabled(false);

    auto* save = makePicture(this, QStringLiteral("Picture1"),
                             QRect(role == Role::Complete ? 2960 : 2955, 30, 405, 405), QStringLiteral("stapic/Picture30"));
    auto* close = makePicture(this, QStringLiteral("Picture28"), QRect(3360, 30, 405, 405), QStringLiteral("stapic/Picture28"));
    applyButtonImages(this);
    connect(save, &PictureButton::clicked, this, &LogWindow::saveLog);
    connect(close, &PictureButton::clicked, this, &LogWindow::closeWindow);
    setCloseHandler([this] { closeWindow(); });
}

QString LogWindow::logText() const {
    QString text = text_->toPlainText();
    text.replace(QChar('\n'), kCrLf);
    return text;
}

void LogWindow::setLogText(const QString& text) {
    QString shown = text;
    shown.replace(kCrLf, QStringLiteral("\n"));
    text_->setPlainText(shown);
}

void LogWindow::appendLine(const QString& line) {
    // Appending at the end keeps long logs cheap: no rewrite of the whole text per answer.
    QTextCursor cursor(text_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\n") + line);
}

void LogWindow::saveLog() {}

void LogWindow::closeWindow() { hide(); }

}  // namespace mathdrill
