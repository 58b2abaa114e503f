// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the store's SQL differs between a family's SQLite file and a school's PostgreSQL server. Every
// other statement is one SQL for both: new ids come back with RETURNING id (SQLite 3.35 and later has it),
// upserts are INSERT ... ON CONFLICT, and sums are coalesce(sum(...), 0).
// Not a header for anything but the store's files.

namespace mathdrill {

struct StoreDialect {
    const char* driver;       // Qt SQL's driver
    const char* beginWrite;   // a transaction that writes: SQLite takes the file's write lock at once
    const char* readVersion;  // the layout's version
    bool pragmas;             // journal, sync, foreign keys and busy timeout are SQLite's pragmas
    bool layoutByProgram;     // the store brings the layout up to date (on a server, the administrator)
    bool learnersByProgram;   // the store adds the first learner and takes learners over into a fresh
                              // file (on a server, the roster adds them)
    bool isFile;              // a file that can be moved, damaged or set aside
};

// A family's progress file.
inline constexpr StoreDialect kSqliteDialect{
    "QSQLITE", "BEGIN IMMEDIATE", "PRAGMA user_version", true, true, true, true,
};

// A school's server (school/setup.sql): the version in a table, written by the administrator's setup.
inline constexpr StoreDialect kPostgresDialect{
    "QPSQL", "BEGIN", "SELECT coalesce(max(version), 0) FROM schema_version", false, false, false, false,
};

}  // namespace mathdrill
