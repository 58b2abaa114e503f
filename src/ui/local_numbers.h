// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers, shares, durations and dates as the learner's language writes them (67%, 67 %; 8.4 s,
// 8,4 s; 13 Dec, 13. Dez., 13 dic), for what the windows show. Logs, saved files and file names keep
// their own fixed formats and never use these.

#include <QDate>
#include <QLocale>
#include <QString>

namespace mathdrill {

// The locale of the language in force: British English, German, Spanish.
QLocale languageLocale();

QString localWholeNumber(qint64 n);         // without group separators: 1234
QString localPercent(double share);         // a share from 0 to 1, rounded to a whole percent
QString localPercentLabelFormat();          // a chart axis's printf format of whole percents: "%d%%", "%d %%"
QString localSeconds(double seconds);       // one decimal and the unit: "8.4 s", "8,4 s"
QString localHoursMinutes(qint64 seconds);  // "1 h 05 min"

// The date formats of the progress chart's time axis, for the locale's month names: day and month for
// a short span, month and year for a long one.
QString localDayMonthFormat();              // "d MMM", "d. MMM"
QString localMonthYearFormat();             // "MMM yyyy"
QString localShortDate(const QDate& date);  // a date in localDayMonthFormat

}  // namespace mathdrill
