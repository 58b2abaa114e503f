// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/printable_sheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "files/pdf_page.h"
#include "ui/translations.h"

namespace mathdrill {

namespace {

// The margin on every side of each page of a printable sheet, wider than the shared kSheetMarginMm
// of 15 mm.
constexpr double kMarginMm = 18;

// Title and details at the top of the first page; returns the height they take.
double drawHeading(QPainter& painter, const PrintableSheet& sheet, double width) {
    // y runs down from the top of the page area in painter pixels; the title takes 1.4 of its own
    // line heights and each detail line takes 1.25 of its height.
    double y = 0;
    const QFont title = sheetFont(20, true);
    // Metrics are taken against the painter's device, so heights come out in the writer's 300 dpi
    // pixels, the same unit as the area from setUpA4Page.
    const QFontMetricsF titleMetrics(title, painter.device());
    painter.setFont(title);
    painter.setPen(kSheetInk);
    // Unlike the detail lines, the title goes through drawText and is not made smaller to fit.
    painter.drawText(QRectF(0, y, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     sheet.title);
    y += titleMetrics.height() * 1.4;

    const QFont details = sheetFont(11);
    const QFontMetricsF detailMetrics(details, painter.device());
    painter.setPen(Qt::black);
    for (const QString& line : sheet.details) {
        QRectF cell(0, y, width, detailMetrics.height());
        drawFittedLine(painter, cell, line, details);
        y += detailMetrics.height() * 1.25;
    }
    y += detailMetrics.height() * 0.5;
    // A pen width of 300 / 72, about 4.17 pixels, is one point at the PDF's resolution.
    painter.setPen(QPen(QColor(0xB8, 0xC9, 0xDD), kPdfResolution / 72.0));
    painter.drawLine(QPointF(0, y), QPointF(width, y));
    // One more detail line height of space below the rule, so the returned value is where the body
    // starts.
    return y + detailMetrics.height();
}

}  // namespace

QString sheetWords(SheetWords words, const char* context, const char* source) {
    // File words are the source bytes read as UTF-8 and never translated.
    return words == SheetWords::Learner ? QCoreApplication::translate(context, source)
                                        : QString::fromUtf8(source);
}

QString sheetDate(SheetWords words, QDate date) {
    const QString format = QStringLiteral("d MMMM yyyy");
    // QDate alone writes English month names, whatever the system's language.
    return words == SheetWords::Learner ? QLocale(languageInUse()).toString(date, format)
                                        : date.toString(format);
}

QByteArray printableText(const PrintableSheet& sheet) {
    QStringList all;
    // The empty string becomes the blank line between the details and the body.
    all << sheet.title << sheet.details << QString() << sheet.lines;
    // join puts CR LF between the lines and the appended CR LF ends the last one: title "T", no
    // details, lines {"a"} gives "T\r\n\r\na\r\n".
    return (all.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray printablePdf(const PrintableSheet& sheet) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        const QRectF area = setUpA4Page(writer, kMarginMm, sheet.title);
        QPainter painter(&writer);
        // A columns value of zero or less is treated as one, so the width division never divides
        // by zero.
        const int columns = std::max(1, sheet.columns);
        const double gutter = area.width() * 0.04;
        // For an area 1000 pixels wide and 2 columns, the gutter is 40 and each column is (1000 -
        // 40) / 2 = 480.
        const double columnWidth = (area.width() - gutter * (columns - 1)) / columns;
        const QFont body = sheetFont(14);
        // Room under each line to write an answer by hand.
        const double rowHeight = QFontMetricsF(body, painter.device()).height() * 2.2;

        double top = drawHeading(painter, sheet, area.width());
        painter.setPen(Qt::black);
        qsizetype next = 0;
        while (next < sheet.lines.size()) {
            // At least one row per page, so the loop always moves on even when the heading leaves
            // less than a row.
            const int rowsFit = std::max(1, static_cast<int>((area.height() - top) / rowHeight));
            const qsizetype onPage =
                std::min<qsizetype>(sheet.lines.size() - next, qsizetype(rowsFit) * columns);
            const qsizetype rows = (onPage + columns - 1) / columns;
            for (qsizetype j = 0; j < onPage; ++j) {
                const double x = (j / rows) * (columnWidth + gutter);
                const double y = top + (j % rows) * rowHeight;
                drawFittedLine(painter, QRectF(x, y, columnWidth, rowHeight), sheet.lines.at(next + j), body);
            }
            next += onPage;
            // A new page is started only while lines remain, so there is never a blank last page;
            // only the first page has the heading.
            if (next < sheet.lines.size()) {
                writer.newPage();
                top = 0;
            }
        }
    }
    return buffer.data();
}

QString stampedName(const QString& prefix, const QString& clockText) {
    // Parts are taken by position and the separators are skipped: "09:05:03" gives prefix +
    // "09h05m03s".
    return prefix + clockText.mid(0, 2) + QLatin1Char('h') + clockText.mid(3, 2) + QLatin1Char('m') +
           clockText.mid(6, 2) + QLatin1Char('s');
}

SaveResult savePrintable(const SaveFolders& folders, const QString& stem, const PrintableSheet& file,
                         const PrintableSheet& printed) {
    // One request for both files: they share their stem and their folder, and a sheet is never saved
    // as a text without its PDF. A PDF cannot take a second document after its end, so nothing appends.
    return saveFiles(folders, {stem,
                               SaveMode::NewName,
                               {{QStringLiteral(".txt"), printableText(file)},
                                {QStringLiteral(".pdf"), printablePdf(printed)}}});
}

}  // namespace mathdrill
