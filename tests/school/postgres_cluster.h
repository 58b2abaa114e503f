// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PostgreSQL server of the tests' own: a temporary cluster made with initdb, listening only on a Unix
// socket in its own folder, stopped and removed when the object goes. Should the test program die first
// (a crash, a timeout's kill), a watchdog started with the server stops it and removes the folder.
// Run as root (as in CI), the server runs as the `postgres` account (or `nobody`), since PostgreSQL
// refuses to run as root.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>

#include "model/school_server.h"

namespace mathdrill::testing {

struct ProgramRun {
    int exitCode = -1;  // -1: did not start or did not finish
    QString output;     // standard output and error together
};

class PostgresCluster {
public:
    static constexpr const char* kSuperuser = "postgres";

    // The running server, or nothing with the reason in whyNot. unavailable is set when this machine
    // lacks PostgreSQL or Qt's driver for it, as opposed to a server that failed.
    static std::unique_ptr<PostgresCluster> start(QString* whyNot, bool* unavailable);
    // The server with a school's database made by school/setup.sql, given setup.sql's psql variables
    // (class=4A, teacher=tia) and then each of `calls` (CALL mathdrill.add_pupil(...)), for a test
    // program's environment. Nothing when it could not be made: skipReason says why when this machine
    // lacks PostgreSQL or Qt's driver, failure when anything else went wrong.
    static std::unique_ptr<PostgresCluster> startWithSchool(const QString& database,
                                                            const QStringList& setupVariables,
                                                            const QStringList& calls, QString* skipReason,
                                                            QString* failure);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    QString socketFolder() const { return folder_; }
    int port() const { return kPort; }
    // Where the game finds the school's store on this server: its socket, the database, the login.
    mathdrill::SchoolServer schoolServer(const QString& database, const QString& login) const;

    // psql as the superuser, with the given arguments and standard input.
    ProgramRun psql(const QStringList& arguments, const QByteArray& input = {}) const;
    // A program run with PGHOST, PGPORT and PGUSER (the superuser) aiming at this server.
    ProgramRun run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) const;

    // A Qt SQL connection (driver QPSQL) as the role, opened; check isOpen().
    QSqlDatabase connect(const QString& role, const QString& database, const QString& connectionName) const;

    // The server stopped (as a school's server goes away: its connections are closed) and started again
    // with the same data. False when pg_ctl failed.
    bool stopForNow();
    bool startAgain();

private:
    static constexpr int kPort = 5432;  // any: nothing else listens in this folder
    PostgresCluster() = default;
    bool startServer(QString* whyNot);
    bool launch(QString* whyNot);
    void stopWatchdog();
    QStringList asServerAccount(const QString& program, const QStringList& arguments) const;
    ProgramRun runAsServerAccount(const QString& program, const QStringList& arguments) const;
    void stopServer();

    QString bin_;
    QString folder_;
    qint64 watchdog_ = 0;
    bool running_ = false;
    bool switchAccount_ = false;
    unsigned serverUid_ = 0;
    unsigned serverGid_ = 0;
};

}  // namespace mathdrill::testing
