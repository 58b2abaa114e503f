// SPDX-License-Identifier: GPL-3.0-or-later
#include "school/postgres_cluster.h"

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <vector>

namespace mathdrill::testing {

namespace {

// Applies to each program this file runs, through runProgram's wait for it to finish.
constexpr int kProgramTimeoutMs = 120000;  // initdb on a busy machine takes a while

// Runs a program to completion and returns its combined stdout and stderr. exitCode is set only on
// a normal exit; a crash gives -1. On a failed start or a timeout, exitCode keeps ProgramRun's
// default, and the output explains what happened.
ProgramRun runProgram(const QString& program, const QStringList& arguments, const QByteArray& input,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForStarted()) {
        run.output = program + QStringLiteral(": ") + process.errorString();
        return run;
    }
    // The input is written and then the channel is closed, so a program reading stdin sees end of
    // file instead of waiting until the timeout.
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(kProgramTimeoutMs)) {
        // The program is killed and reaped, and whatever output it gave so far is still returned
        // for the error message.
        process.kill();
        process.waitForFinished();
        run.output = QString::fromLocal8Bit(process.readAll()) + QStringLiteral("\n(timed out)");
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

// Where PostgreSQL's server programs are: MATHDRILL_PG_BIN, else Debian's folder for version 15.
QString serverPrograms() {
    const QString chosen = qEnvironmentVariable("MATHDRILL_PG_BIN");
    // An empty variable counts as unset.
    return chosen.isEmpty() ? QStringLiteral("/usr/lib/postgresql/15/bin") : chosen;
}

}  // namespace

// Starts a cluster, creates the database and runs setup.sql with the given psql variables, then
// optionally runs the calls joined by ';' as one -c command. skipReason is always set when the
// cluster cannot start, but failure is set only when PostgreSQL is present and still did not
// start. A missing installation therefore skips the test, while a broken one fails it.
std::unique_ptr<PostgresCluster> PostgresCluster::startWithSchool(const QString& database,
                                                                  const QStringList& setupVariables,
                                                                  const QStringList& calls, QString* skipReason,
                                                                  QString* failure) {
    QString whyNot;
    bool unavailable = false;
    std::unique_ptr<PostgresCluster> cluster = start(&whyNot, &unavailable);
    if (!cluster) {
        *skipReason = whyNot;
        if (!unavailable) *failure = whyNot;
        return nullptr;
    }
    QStringList setup = {QStringLiteral("-q"), QStringLiteral("-d"), database};
    for (const QString& variable : setupVariables) setup << QStringLiteral("-v") << variable;
    setup << QStringLiteral("-f") << QStringLiteral(MATHDRILL_SCHOOL_DIR "/setup.sql");
    // The steps run while the vector is built, so setup.sql runs even after a failed createdb. The
    // loop below reports the output of the first step with a nonzero exit code.
    std::vector<ProgramRun> steps = {cluster->run(QStringLiteral("createdb"), {database}), cluster->psql(setup)};
    if (!calls.isEmpty())
        steps.push_back(
            cluster->psql({QStringLiteral("-q"), QStringLiteral("-d"), database, QStringLiteral("-c"),
                           calls.join(QLatin1Char(';'))}));
    for (const ProgramRun& step : steps) {
        if (step.exitCode != 0) {
            *failure = step.output;
            return nullptr;
        }
    }
    return cluster;
}

// unavailable becomes true only when programs or the Qt driver are missing. A failure inside
// startServer leaves it false.
std::unique_ptr<PostgresCluster> PostgresCluster::start(QString* whyNot, bool* unavailable) {
    *unavailable = false;
    std::unique_ptr<PostgresCluster> cluster(new PostgresCluster);
    cluster->bin_ = serverPrograms();
    for (const char* program : {"initdb", "pg_ctl", "postgres"}) {
        if (!QFileInfo(cluster->bin_ + QLatin1Char('/') + QLatin1String(program)).isExecutable()) {
            *whyNot = QStringLiteral("PostgreSQL is not installed (no %1 in %2; Debian: postgresql)")
                          .arg(QLatin1String(program), cluster->bin_);
            *unavailable = true;
            return nullptr;
        }
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *whyNot = QStringLiteral("Qt's PostgreSQL driver is missing (Debian: libqt6sql6-psql)");
        *unavailable = true;
        return nullptr;
    }
    if (!cluster->startServer(whyNot)) return nullptr;
    return cluster;
}

// Makes a fresh cluster in its own temporary folder and starts it. Every failure after the folder
// exists removes the folder again.
bool PostgresCluster::startServer(QString* whyNot) {
    if (geteuid() == 0) {
        // PostgreSQL will not run as root: the package's own account, else nobody.
        const passwd* account = getpwnam("postgres");
        if (!account) account = getpwnam("nobody");
        if (!account) {
            *whyNot = QStringLiteral("running as root, and neither a postgres nor a nobody account exists");
            return false;
        }
        // From here on, runAsServerAccount runs the server programs under this account through
        // setpriv.
        switchAccount_ = true;
        serverUid_ = account->pw_uid;
        serverGid_ = account->pw_gid;
    }
    QTemporaryDir made(QDir::tempPath() + QStringLiteral("/mathdrill-pg-XXXXXX"));
    if (!made.isValid()) {
        *whyNot = QStringLiteral("no temporary folder: ") + made.errorString();
        return false;
    }
    made.setAutoRemove(false);  // removed by stopServer, once the server is down
    folder_ = made.path();
    // The server's account must own the folder so that initdb can create data inside it and the
    // server can put its socket there.
    if (switchAccount_ && chown(QFile::encodeName(folder_).constData(), serverUid_, serverGid_) != 0) {
        *whyNot = QStringLiteral("cannot hand %1 to the server's account").arg(folder_);
        QDir(folder_).removeRecursively();
        return false;
    }
    const QString data = folder_ + QStringLiteral("/data");
    // Trust authentication and the fixed superuser let clients connect over the socket without a
    // password. --no-sync skips flushing to disk, which only a throwaway cluster can afford.
    const ProgramRun initdb =
        runAsServerAccount(bin_ + QStringLiteral("/initdb"),
                           {QStringLiteral("-D"), data, QStringLiteral("-U"), QString::fromLatin1(kSuperuser),
                            QStringLiteral("--auth=trust"), QStringLiteral("--no-sync"), QStringLiteral("-E"),
                            QStringLiteral("UTF8"), QStringLiteral("--locale=C")});
    if (initdb.exitCode != 0) {
        *whyNot = QStringLiteral("initdb failed:\n") + initdb.output;
        QDir(folder_).removeRecursively();
        return false;
    }
    // No TCP at all; the socket in the cluster's folder, which only the server's account can enter.
    QFile settings(data + QStringLiteral("/postgresql.conf"));
    // The settings are appended, and PostgreSQL uses the last setting of a name, so these override
    // initdb's defaults. The leading newline keeps the first one off any unterminated last line.
    if (!settings.open(QIODevice::Append | QIODevice::Text) ||
        settings.write(QStringLiteral("\nlisten_addresses = ''\nunix_socket_directories = '%1'\n"
                                      "port = %2\nfsync = off\nmax_connections = 60\n")
                           .arg(folder_)
                           .arg(kPort)
                           .toUtf8()) < 0) {
        *whyNot = QStringLiteral("cannot write the server's settings");
        QDir(folder_).removeRecursively();
        return false;
    }
    settings.close();
    return launch(whyNot);
}

// pg_ctl start, and a watchdog for the server it started.
bool PostgresCluster::launch(QString* whyNot) {
    const QString data = folder_ + QStringLiteral("/data");
    // -w makes pg_ctl wait until the server accepts connections, for at most 120 seconds.
    const ProgramRun started = runAsServerAccount(
        bin_ + QStringLiteral("/pg_ctl"),
        {QStringLiteral("-D"), data, QStringLiteral("-l"), folder_ + QStringLiteral("/server.log"),
         QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("120"), QStringLiteral("start")});
    QFile pidFile(data + QStringLiteral("/postmaster.pid"));
    // The first line of postmaster.pid is the server's process id. It is read even when pg_ctl
    // reports failure, so a server that did come up is still tracked and stopped.
    const QByteArray postmaster =
        pidFile.open(QIODevice::ReadOnly) ? pidFile.readLine().trimmed() : QByteArray();
    if (!postmaster.isEmpty()) {
        running_ = true;
        // Outlives this program: once it is gone, the server goes (SIGQUIT, PostgreSQL's immediate stop)
        // and then its folder.
        const QString watch = QStringLiteral(
            "while kill -0 \"$1\" 2>/dev/null; do sleep 1; done; kill -QUIT \"$2\" 2>/dev/null; "
            "while kill -0 \"$2\" 2>/dev/null; do sleep 0.2; done; rm -rf \"$3\"");
        // In the script, $0 is "watchdog", $1 is this program's pid, $2 is the postmaster's pid
        // and $3 is the cluster folder. watchdog_ receives the shell's pid, which stopWatchdog
        // uses.
        QProcess::startDetached(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), watch, QStringLiteral("watchdog"),
             QString::number(QCoreApplication::applicationPid()), QString::fromLatin1(postmaster), folder_},
            QString(), &watchdog_);
    }
    if (started.exitCode != 0 || postmaster.isEmpty()) {
        QFile log(folder_ + QStringLiteral("/server.log"));
        *whyNot = QStringLiteral("the server did not start:\n") + started.output +
                  (log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString());
        // This stops a half-started server, removes the folder and ends the watchdog.
        stopServer();
        return false;
    }
    return true;
}

PostgresCluster::~PostgresCluster() {
    stopServer();
}

// Stops the server but keeps the folder, so startAgain can relaunch the same data. The old
// watchdog is ended because it watches the old postmaster pid and would remove the folder once
// this program exits. launch starts a fresh one.
bool PostgresCluster::stopForNow() {
    if (!running_) return false;
    const ProgramRun stopped = runAsServerAccount(
        bin_ + QStringLiteral("/pg_ctl"), {QStringLiteral("-D"), folder_ + QStringLiteral("/data"),
                                           QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
                                           QStringLiteral("stop")});
    if (stopped.exitCode != 0) return false;
    running_ = false;
    stopWatchdog();
    return true;
}

// The reason for a failed relaunch is discarded; the caller only learns that it failed.
bool PostgresCluster::startAgain() {
    if (running_) return true;
    QString whyNot;
    if (launch(&whyNot)) return true;
    return false;
}

void PostgresCluster::stopWatchdog() {
    // A value of 0 means no watchdog is running.
    if (watchdog_ > 0) kill(static_cast<pid_t>(watchdog_), SIGTERM);
    watchdog_ = 0;
}

// Shared by the destructor and a failed launch. pg_ctl runs only while the server is known to be
// up, and the folder and the watchdog are handled in every case.
void PostgresCluster::stopServer() {
    if (running_) {
        runAsServerAccount(bin_ + QStringLiteral("/pg_ctl"),
                           {QStringLiteral("-D"), folder_ + QStringLiteral("/data"), QStringLiteral("-m"),
                            QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
        running_ = false;
    }
    if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
    stopWatchdog();
}

// Builds setpriv's argument list: the user and group ids, no supplementary groups, then the
// program and its arguments. Without an account switch, the list is just the program followed by
// its arguments.
QStringList PostgresCluster::asServerAccount(const QString& program, const QStringList& arguments) const {
    if (!switchAccount_) return QStringList{program} + arguments;
    return QStringList{QStringLiteral("--reuid=%1").arg(serverUid_),
                       QStringLiteral("--regid=%1").arg(serverGid_), QStringLiteral("--clear-groups"),
                       program} +
           arguments;
}

ProgramRun PostgresCluster::runAsServerAccount(const QString& program, const QStringList& arguments) const {
    QStringList command = asServerAccount(program, arguments);
    if (!switchAccount_) {
        const QString first = command.takeFirst();
        return runProgram(first, command, {});
    }
    return runProgram(QStringLiteral("setpriv"), command, {});
}

// Runs a client program as the current user against this cluster. PGHOST is a folder, which libpq
// reads as the socket's directory, and PGPORT selects the socket file in it. PGPASSWORD, PGSERVICE
// and the user's psqlrc are removed so the surrounding environment cannot change the connection.
ProgramRun PostgresCluster::run(const QString& program, const QStringList& arguments,
                                const QByteArray& input) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGHOST"), folder_);
    environment.insert(QStringLiteral("PGPORT"), QString::number(kPort));
    environment.insert(QStringLiteral("PGUSER"), QString::fromLatin1(kSuperuser));
    environment.remove(QStringLiteral("PGPASSWORD"));
    environment.remove(QStringLiteral("PGSERVICE"));
    environment.insert(QStringLiteral("PSQLRC"), QStringLiteral("/dev/null"));
    return runProgram(program, arguments, input, environment);
}

// The host is the socket folder, as in run. No password is set, since the cluster trusts socket
// connections.
mathdrill::SchoolServer PostgresCluster::schoolServer(const QString& database, const QString& login) const {
    mathdrill::SchoolServer server;
    server.host = folder_;
    server.port = kPort;
    server.database = database;
    server.login = login;
    return server;
}

// -X skips any psqlrc, and ON_ERROR_STOP makes psql exit nonzero at the first failing statement.
// startWithSchool's exit-code check relies on this.
ProgramRun PostgresCluster::psql(const QStringList& arguments, const QByteArray& input) const {
    return run(QStringLiteral("psql"),
               QStringList{QStringLiteral("-X"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1")} +
                   arguments,
               input);
}

// Registers a QPSQL connection under connectionName, on the socket folder and port, and tries to
// open it. The result of open is not checked here, so the caller sees any failure through the
// returned handle.
QSqlDatabase PostgresCluster::connect(const QString& role, const QString& database,
                                      const QString& connectionName) const {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(folder_);
    db.setPort(kPort);
    db.setUserName(role);
    db.setDatabaseName(database);
    db.open();
    return db;
}

}  // namespace mathdrill::testing
