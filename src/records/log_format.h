#pragma once
// The formats of the logs, the exercise records and the history lines, in one place.

#include <QString>
#include <QStringList>

namespace mathdrill {

inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kCompleteHeader = QStringLiteral("Complete:");
inline const QString kErrorHeader = QStringLiteral("Error:");

// A Complete or Error line of a question and its typed answer: "12+5=17", or "12+5=" when empty.
inline QString answerLine(const QString& question, const QString& answer) { return question + answer; }

// The record of an exercise: the Complete log, CR LF, the Error log.
inline QString exerciseRecord(const QString& completeLog, const QString& errorLog) {
    return completeLog + kCrLf + errorLog;
}

// "0:   10:25:31  -  10:15:35": exercise number, the clock at Stop, the start time.
inline QString historyLine(const QString& number, const QString& clock, const QString& startTime) {
    return number + QStringLiteral(":   ") + clock + QStringLiteral("  -  ") + startTime;
}

}  // namespace mathdrill
