// SPDX-License-Identifier: GPL-3.0-or-later
// Where a school's server is, as the administrator's settings file names it.
#include "model/school_server.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace mathdrill {
namespace {

// One row of the table: the bytes to write as the settings file, whether a school server must be
// found, and the host, port and database it must then carry; those three are compared only when
// school is true.
struct SettingsCase {
    const char* name;
    const char* file;  // nullptr: no file at all
    bool school;
    const char* host;
    int port;
    const char* database;
};

// Google Test calls this to name a row in its output, so a failing row shows its short name rather
// than the whole file text.
void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class SchoolServerTest : public ::testing::TestWithParam<SettingsCase> {
protected:
    // An empty path puts the default file back, so no replaced path reaches the next test,
    // including the one that checks the system-wide default.
    void TearDown() override { replaceSchoolSettingsFile({}); }
};

TEST_P(SchoolServerTest, ReadsTheSchoolGroupOfTheSettingsFile) {
    const SettingsCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mathdrill.conf"));
    // With no file text the temporary folder stays empty, so the reader is pointed at a path that
    // does not exist.
    if (c.file) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file);
    }
    replaceSchoolSettingsFile(path);
    ASSERT_EQ(schoolSettingsFile(), path);
    const std::optional<SchoolServer> server = schoolServer();
    ASSERT_EQ(server.has_value(), c.school);
    if (!server) return;
    EXPECT_EQ(server->host, QString::fromUtf8(c.host));
    EXPECT_EQ(server->port, c.port);
    EXPECT_EQ(server->database, QString::fromUtf8(c.database));
    // The login comes from currentLogin and not from the file: the row with user=admin still
    // expects the current login here.
    EXPECT_EQ(server->login, currentLogin());
    EXPECT_FALSE(server->login.isEmpty());
}

// The rows show the defaults: a host alone, or a port of 70000, gives port 5432 and database
// mathdrill, and spaces around the host are dropped.
INSTANTIATE_TEST_SUITE_P(
    Files, SchoolServerTest,
    ::testing::Values(SettingsCase{"no file: a family's computer", nullptr, false, "", 0, ""},
                      SettingsCase{"no school group", "[general]\nhost=elsewhere\n", false, "", 0, ""},
                      SettingsCase{"a group without a host", "[school]\ndatabase=maths\n", false, "", 0, ""},
                      SettingsCase{"every key",
                                   "[school]\nhost=db.school.example\nport=6543\ndatabase=maths\n", true,
                                   "db.school.example", 6543, "maths"},
                      SettingsCase{"the host alone takes the defaults", "[school]\nhost= 10.1.2.3 \n", true,
                                   "10.1.2.3", 5432, "mathdrill"},
                      SettingsCase{"a socket's folder, a port that is no port",
                                   "[school]\nhost=/run/postgresql\nport=70000\n", true, "/run/postgresql",
                                   5432, "mathdrill"},
                      // A password there would be readable by every pupil: the game never reads one.
                      SettingsCase{"a password is left alone",
                                   "[school]\nhost=db\npassword=secret\nuser=admin\n", true, "db", 5432,
                                   "mathdrill"}));

TEST(SchoolSettingsFileTest, IsTheSystemWideFileUnlessReplaced) {
    replaceSchoolSettingsFile({});
    EXPECT_EQ(schoolSettingsFile(), QStringLiteral("/etc/xdg/mathdrill/mathdrill.conf"));
}

}  // namespace
}  // namespace mathdrill
