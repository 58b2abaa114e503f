#include "records/history_window.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include "app/app.h"
#include "ui/button_images.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace mathdrill {

HistoryWindow::HistoryWindow(App& app)
    : FormWindow(QStringLiteral("List1window"), QSize(3810, 3960), QStringLiteral("skin/List1window"), nullptr,
                 Qt::Tool | Qt::WindowStaysOnTopHint),
      app_(app) {
    setDraggable(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setGeometry(twipsRect(100, 510, 3615, 1710));
    list_->setFont(controlFont(QStringLiteral("Arial"), 8.25));
    list_->setStyleSheet(QStringLiteral("QListWidget { background: #4A4F57; color: #F2F2F2; border: none; }"));

    detail_ = new QPlainTextEdit(this);
    detail_->setObjectName(QStringLiteral("Text1"));
    detail_->setGeometry(twipsRect(120, 2320, 3615, 1575));
    detail_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    detail_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #3A3F47; color: #FFFFFF; border: none; }"));

    auto* close = makePicture(this, QStringLiteral("Picture28"), QRect(3360, 30, 405, 405), QStringLiteral("stapic/Picture28"));
    applyButtonImages(this);
    connect(close, &PictureButton::clicked, this, &HistoryWindow::closeWindow);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { showRecordOf(list_->row(item)); });
    setCloseHandler([this] { closeWindow(); });
    move(0, 0);
}

void HistoryWindow::clearList() { list_->clear(); }

void HistoryWindow::addLine(const QString& line) { list_->addItem(line); }

void HistoryWindow::showRecordOf(int row) {
    QString record = app_.records().at(row);
    record.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    detail_->setPlainText(record);
}

void HistoryWindow::closeWindow() { hide(); }

}  // namespace mathdrill
