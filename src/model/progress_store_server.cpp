// SPDX-License-Identifier: GPL-3.0-or-later
// The store on a school's PostgreSQL server (school/setup.sql): opened as the login's own database role,
// with the credentials left to PostgreSQL's means (libpq reads ~/.pgpass, a service file or the Kerberos
// ticket). Who may read and write what is the server's to decide. When the server stops answering, the
// exercises wait in memory and in the side file, and are sent, in order, once it answers again.
#include <QUrl>
#include <algorithm>

#include "model/progress_store_impl.h"

namespace mathdrill {

using namespace progress_db;

namespace {

// libpq's connect_timeout, in whole seconds: it takes nothing under 2.
constexpr int kMinimumConnectSeconds = 2;

}  // namespace

bool SqliteProgressStore::Impl::openServerConnection() {
    db = QSqlDatabase::addDatabase(QString::fromLatin1(dialect->driver), connection);
    db.setHostName(server->host);
    db.setPort(server->port);
    db.setDatabaseName(server->database);
    db.setUserName(server->login);
    const int seconds = std::max(kMinimumConnectSeconds, (options.busyTimeoutMs + 999) / 1000);
    db.setConnectOptions(QStringLiteral("connect_timeout=%1;application_name=mathdrill").arg(seconds));
    if (!db.open()) {
        closeConnection();
        return false;
    }
    return true;
}

void SqliteProgressStore::Impl::startOnServer() {
    available = false;
    if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(dialect->driver))) {
        unavailable(
            say(QT_TRANSLATE_NOOP("ProgressStore", "Progress is not kept: PostgreSQL support is missing.")));
        return;
    }
    const QString away =
        say(QT_TRANSLATE_NOOP("ProgressStore", "Progress is not kept: the school's server does not answer."));
    if (!openServerConnection()) {
        unavailable(away);
        return;
    }
    try {
        if (!bringUpToDate()) return;
        // A teacher's login reads the classes it teaches; the server lets it write nothing.
        teacher = scalar(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM classes WHERE teacher = session_user)"))
                      .toBool();
        // The policies show a pupil their own learner (a teacher, their classes' learners).
        if (readLearners().empty() && !teacher) {
            closeConnection();
            unavailable(say(QT_TRANSLATE_NOOP(
                "ProgressStore", "Progress is not kept: this login is not on the school's roll.")));
            return;
        }
        available = true;
        if (teacher)
            setStatus(Status::Fine, say(QT_TRANSLATE_NOOP("ProgressStore",
                                                          "A teacher's login: the class is shown, and exercises "
                                                          "played here are not kept.")));
    } catch (const SqlFailure& failure) {
        closeConnection();
        unavailable(failure.serverGone() ? away : describeWriteFailure(failure));
    }
}

// The server went away: the connection is dropped, and what waits is sent when it answers again.
void SqliteProgressStore::Impl::serverWentAway() {
    closeConnection();
    serverLost = true;
    sinceServerLost.start();
}

// Before each use of a store on a server: connected, or connected again after the server went away (no
// sooner than serverRetryMs after the last try), with what waits sent first.
bool SqliteProgressStore::Impl::findServerAgain() {
    if (!available) return false;
    if (!serverLost) return true;
    if (sinceServerLost.isValid() && !sinceServerLost.hasExpired(options.serverRetryMs)) return false;
    if (!openServerConnection()) {
        sinceServerLost.start();
        return false;
    }
    serverLost = false;
    if (!waiting.empty()) flush(0, {});
    if (serverLost) return false;
    if (status == Status::ReadFailed) setStatus(Status::Fine, QString());
    return true;
}

// Where the progress lives, as a window may show it: postgresql://login@host:port/database.
QString SqliteProgressStore::Impl::serverAddress() const {
    QUrl address;
    address.setScheme(QStringLiteral("postgresql"));
    address.setUserName(server->login);
    address.setHost(server->host.startsWith(QLatin1Char('/')) ? QStringLiteral("localhost") : server->host);
    address.setPort(server->port);
    address.setPath(QLatin1Char('/') + server->database);
    if (server->host.startsWith(QLatin1Char('/')))
        address.setQuery(QStringLiteral("host=") +
                         server->host);  // a Unix socket's folder, as libpq writes it
    return address.toString();
}

}  // namespace mathdrill
