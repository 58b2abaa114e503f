// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/save_status.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "files/save_file.h"

namespace mathdrill {

namespace {

// The line in at most room pixels: the folder gives way first, in its middle, so that the file name and
// the words stay readable; when the folder would keep too little, the line leaves out the file names;
// only when even that does not fit is the whole line shortened.
QString fitted(const SaveResult& result, const QFontMetrics& metrics, int room) {
    const QString shortMessage = result.shortMessage.isEmpty() ? result.message : result.shortMessage;
    for (const QString& message : {result.message, shortMessage}) {
        if (metrics.horizontalAdvance(message) <= room) return message;
        const qsizetype at = result.folderText.isEmpty() ? -1 : message.indexOf(result.folderText);
        if (at < 0) continue;
        const QString before = message.left(at);
        const QString after = message.mid(at + result.folderText.size());
        const int folderRoom = room - metrics.horizontalAdvance(before + after);
        // Fewer than a dozen characters of a folder tell nothing.
        if (folderRoom < metrics.averageCharWidth() * 12) continue;
        const QString line =
            before + metrics.elidedText(result.folderText, Qt::ElideMiddle, folderRoom) + after;
        if (metrics.horizontalAdvance(line) <= room) return line;
    }
    return metrics.elidedText(shortMessage, Qt::ElideMiddle, room);
}

}  // namespace

void showSaveStatus(QLabel* label, const SaveResult& result) {
    const QString full =
        result.detail.isEmpty() ? result.message : result.message + QLatin1Char('\n') + result.detail;
    label->setToolTip(full);
    label->setAccessibleDescription(full);
    const int room = label->contentsRect().width() - std::max(0, label->indent()) - 2 * label->margin();
    label->setText(fitted(result, QFontMetrics(label->font()), room));
}

void clearSaveStatus(QLabel* label) {
    label->clear();
    label->setToolTip(QString());
    label->setAccessibleDescription(QString());
}

}  // namespace mathdrill
