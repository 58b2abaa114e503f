// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formats of the logs, the exercise records, the history lines, the puzzle lines and the log files,
// in one place.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "engine/vocabulary.h"

namespace mathdrill {

inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kCompleteHeader = QStringLiteral("Complete:");
inline const QString kErrorHeader = QStringLiteral("Error:");

// A Complete or Error line of a question and its typed answer: "12+5=17", or "12+5=" when empty.
inline QString answerLine(const QString& question, const QString& answer) {
    return question + answer;
}

// The record of an exercise: the Complete log, CR LF, the Error log.
inline QString exerciseRecord(const QString& completeLog, const QString& errorLog) {
    return completeLog + kCrLf + errorLog;
}

// "0:   10:25:31  -  10:15:35": exercise number, the clock at Stop, the start time.
inline QString historyLine(const QString& number, const QString& clock, const QString& startTime) {
    return number + QStringLiteral(":   ") + clock + QStringLiteral("  -  ") + startTime;
}

// An answer box as it stands in a puzzle line: its text in brackets.
inline QString boxPiece(const QString& boxText) {
    return QStringLiteral("(") + boxText + QStringLiteral(")");
}

// A puzzle line: the tag ("(1) " with a trailing space for the first puzzle, "(2)" to "(10)" for the
// others), two spaces, then the pieces in screen order joined by single spaces.
inline QString puzzleLine(int puzzle, const QStringList& pieces) {
    const QString tag = puzzle == 1 ? QStringLiteral("(1) ") : QStringLiteral("(%1)").arg(puzzle);
    return tag + QStringLiteral("  ") + pieces.join(QLatin1Char(' '));
}

// The start of a log file's name: by mode and by log; empty where the mode saves no log file.
inline QString logFilePrefix(Mode mode, bool completeLog) {
    switch (mode) {
        case Mode::Foundation:
            return completeLog ? QStringLiteral("TFPcompsave") : QStringLiteral("TFPerrsave");
        case Mode::Examination:
            return completeLog ? QStringLiteral("EHOMcompsave") : QStringLiteral("EHOMerrsave");
        default:
            return {};
    }
}

// A log file's name: the prefix and the clock text "hh:mm:ss" as hh "h" mm "m" ss "s.txt", for example
// TFPcompsave09h05m03s.txt.
inline QString logFileName(const QString& prefix, const QString& clockText) {
    return prefix + clockText.mid(0, 2) + QLatin1Char('h') + clockText.mid(3, 2) + QLatin1Char('m') +
           clockText.mid(6, 2) + QStringLiteral("s.txt");
}

// What one Save adds to a log file: the whole log and CR LF, as 8-bit text of the system's encoding.
inline QByteArray logFileContent(const QString& log) {
    return (log + kCrLf).toLocal8Bit();
}

}  // namespace mathdrill
