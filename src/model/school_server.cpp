// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/school_server.h"

#include <pwd.h>
#include <unistd.h>

#include "model/settings_file.h"

namespace mathdrill {

namespace {

// A function-local static: one path for the whole process, empty until a test replaces it, and
// empty again when replaceSchoolSettingsFile gets an empty path.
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
    // Looks up the effective user's account entry. The USER environment variable is used only when
    // that lookup finds no entry.
    if (const passwd* account = getpwuid(geteuid())) return QString::fromLocal8Bit(account->pw_name);
    return qEnvironmentVariable("USER");
}

std::optional<SchoolServer> schoolServer() {
    const SettingsFile settings(schoolSettingsFile());
    // A missing host, one the text reader refuses, or one of only spaces all read as empty, and
    // then no server is used.
    const QString host = settings.text(QStringLiteral("school/host")).value_or(QString()).trimmed();
    if (host.isEmpty()) return std::nullopt;
    SchoolServer server;
    server.host = host;
    constexpr long long kLastPort = 65535;
    // A port that is missing, not a whole number, or outside 1 to 65535 (say "0" or "70000") keeps
    // the default 5432.
    if (const auto port = settings.wholeNumber(QStringLiteral("school/port"), 1, kLastPort))
        server.port = static_cast<int>(*port);
    const QString database = settings.text(QStringLiteral("school/database")).value_or(QString()).trimmed();
    if (!database.isEmpty()) server.database = database;
    server.login = currentLogin();
    return server;
}

}  // namespace mathdrill
