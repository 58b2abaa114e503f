// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a saved PDF back with poppler's command-line tools.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace mathdrill::testing {

// The standard output of a program, or an empty text when it cannot run or fails.
inline QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdfinfo's report of a file.
inline QString pdfInfo(const QString& path) {
    return runTool(QStringLiteral("pdfinfo"), {path});
}

// The text of a PDF without any white space, since a PDF may space its text as it likes.
inline QString pdfTextNoSpaces(const QString& path) {
    QString text = runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The height, in points, of the first word of the PDF that reads `word`, as pdftotext's boxes give it; 0
// where there is none.
inline double pdfWordHeight(const QString& path, const QString& word) {
    const QString boxes = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const auto m = QRegularExpression(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">%1<")
                                          .arg(QRegularExpression::escape(word)))
                       .match(boxes);
    return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : 0;
}

// The page count that pdfinfo reports, or 0.
inline int pdfPages(const QString& path) {
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pdfInfo(path));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace mathdrill::testing
