// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a school keeps its pupils' progress: a PostgreSQL server named by the administrator in the
// system-wide settings (/etc/xdg/mathdrill/mathdrill.conf, group [school], keys host, port, database).
// The database role is the login of the person playing; the credentials are left to PostgreSQL's own
// means (~/.pgpass, a service file, the login's Kerberos ticket), so no password is ever read here.

#include <QString>
#include <optional>

namespace mathdrill {

struct SchoolServer {
    QString host;  // a name, an address, or a folder holding the server's Unix socket
    int port = 5432;
    QString database = QStringLiteral("mathdrill");
    QString login;  // the database role: the login of the person playing
};

// The settings file an administrator writes: /etc/xdg/mathdrill/mathdrill.conf, or the one a test put in
// its place with replaceSchoolSettingsFile.
QString schoolSettingsFile();
// An empty path restores the system-wide file.
void replaceSchoolSettingsFile(const QString& path);

// The server of the settings file's [school] group, for this login; nothing when the group names no host
// (a family's computer). A password in the group is never read.
std::optional<SchoolServer> schoolServer();

// The login of the person running the program.
QString currentLogin();

}  // namespace mathdrill
