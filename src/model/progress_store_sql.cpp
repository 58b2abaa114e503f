// SPDX-License-Identifier: GPL-3.0-or-later
// The store's statements and their failures, and the days and clocks as the file keeps them.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDriver>

#include "model/progress_store_impl.h"

namespace mathdrill::progress_db {

[[noreturn]] void fail(const QSqlError& error, const QSqlDriver* driver) {
    throw SqlFailure{error, driver && driver->dbmsType() == QSqlDriver::PostgreSQL};
}

void run(QSqlQuery& query) {
    if (!query.exec()) fail(query.lastError(), query.driver());
}

QSqlQuery prepare(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) fail(query.lastError(), db.driver());
    return query;
}

// A statement with no parameters and no rows (pragmas, BEGIN, COMMIT, the schema).
void execute(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql)) fail(query.lastError(), db.driver());
}

QVariant scalar(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) fail(query.lastError(), db.driver());
    if (!query.next()) {
        if (query.lastError().isValid()) fail(query.lastError(), db.driver());
        return {};
    }
    return query.value(0);
}

// A line for the window, translatable.
QString say(const char* line) {
    return QCoreApplication::translate("ProgressStore", line);
}

// Text to bind: never SQL NULL, which an empty QString would be.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}
QString text(const std::string& value) {
    return text(QString::fromStdString(value));
}

QString dayText(QDate day) {
    return day.toString(Qt::ISODate);
}

namespace {

// "yyyy-MM-dd" and "hh:mm:ss" read by hand: a progress window reads tens of thousands of them, and Qt's
// general parsers cost microseconds each.
int digits(QStringView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

}  // namespace

QDate dayFrom(QStringView text) {
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') return {};
    return QDate(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
}
QDate dayFromValue(const QVariant& value) {
    return dayFrom(QStringView(value.toString()));
}

QTime clockFrom(QStringView text) {
    if (text.size() != 8 || text[2] != u':' || text[5] != u':') return {};
    return QTime(digits(text, 0, 2), digits(text, 3, 2), digits(text, 6, 2));
}

std::optional<FileIdentity> identityAt(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

}  // namespace mathdrill::progress_db
