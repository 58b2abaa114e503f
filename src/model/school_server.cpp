// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/school_server.h"

#include <pwd.h>
#include <unistd.h>

#include <QSettings>

namespace mathdrill {

namespace {

QString& replacedSettingsFile() {
    static QString path;
    return path;
}

}  // namespace

QString schoolSettingsFile() {
    const QString& replaced = replacedSettingsFile();
    return replaced.isEmpty() ? QStringLiteral("/etc/xdg/mathdrill/mathdrill.conf") : replaced;
}

void replaceSchoolSettingsFile(const QString& path) {
    replacedSettingsFile() = path;
}

QString currentLogin() {
    if (const passwd* account = getpwuid(geteuid())) return QString::fromLocal8Bit(account->pw_name);
    return qEnvironmentVariable("USER");
}

std::optional<SchoolServer> schoolServer() {
    QSettings settings(schoolSettingsFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("school"));
    const QString host = settings.value(QStringLiteral("host")).toString().trimmed();
    if (host.isEmpty()) return std::nullopt;
    SchoolServer server;
    server.host = host;
    bool ok = false;
    const int port = settings.value(QStringLiteral("port")).toInt(&ok);
    if (ok && port > 0 && port < 65536) server.port = port;
    const QString database = settings.value(QStringLiteral("database")).toString().trimmed();
    if (!database.isEmpty()) server.database = database;
    server.login = currentLogin();
    return server;
}

}  // namespace mathdrill
