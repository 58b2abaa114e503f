// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/local_numbers.h"

#include <QCoreApplication>

#include "ui/translations.h"

namespace mathdrill {

namespace {

// The translation context shared by every format here except the hours-and-minutes one.
const char* const kContext = "local numbers";

}  // namespace

QLocale languageLocale() {
    const QString language = languageInUse();
    // Any other language code is passed straight to QLocale as its name.
    QLocale locale(language == kEnglish ? QStringLiteral("en_GB") : language);
    // Counts stay as a child writes them: 1234, not 1.234 or 1,234.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString localWholeNumber(qint64 n) {
    return languageLocale().toString(n);
}

QString localPercent(double share) {
    // The share is rounded to a whole percent before formatting: 0.666 becomes 67, shown as "67%"
    // or "67 %" depending on the translation.
    return QCoreApplication::translate(kContext, "%1%", "a share in percent")
        .arg(languageLocale().toString(qRound(share * 100)));
}

QString localPercentLabelFormat() {
    // The language's way of writing a share, with its % escaped and its number a printf integer.
    QString format = QCoreApplication::translate(kContext, "%1%", "a share in percent");
    // Worked example: "%1 %" becomes "%%1 %%" here, then "%d %%" on the next line, which is a
    // printf pattern for a whole percent.
    format.replace(QLatin1Char('%'), QLatin1String("%%"));
    return format.replace(QLatin1String("%%1"), QLatin1String("%d"));
}

QString localSeconds(double seconds) {
    // The seconds are formatted with one decimal: 8.44 becomes "8.4", or "8,4" in German.
    return QCoreApplication::translate(kContext, "%1 s", "seconds")
        .arg(languageLocale().toString(seconds, 'f', 1));
}

QString localHoursMinutes(qint64 seconds) {
    const QLocale locale = languageLocale();
    // Worked example: 3900 seconds gives 1 hour and 5 remaining minutes. Because the minutes are
    // under 10, a zero in the locale's digits is put before them, giving "1 h 05 min".
    const qint64 minutes = (seconds % 3600) / 60;
    // This string is looked up in the progress window's translation context, not in this file's
    // own.
    return QCoreApplication::translate("mathdrill::ProgressWindow", "%1 h %2 min")
        .arg(locale.toString(seconds / 3600))
        .arg(minutes < 10 ? locale.toString(0) + locale.toString(minutes) : locale.toString(minutes));
}

QString localDayMonthFormat() {
    return QCoreApplication::translate(kContext, "d MMM", "day and month on a chart's time axis");
}

QString localMonthYearFormat() {
    return QCoreApplication::translate(kContext, "MMM yyyy", "month and year on a chart's time axis");
}

QString localShortDate(const QDate& date) {
    return languageLocale().toString(date, localDayMonthFormat());
}

}  // namespace mathdrill
