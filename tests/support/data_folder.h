// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data folder of the test's own: while it lives, XDG_DATA_HOME names a new empty folder, so the progress
// file the game opens is new and no other test sees it. The game started in a fixture with one, and a look
// into its progress file behind the game's back.

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "model/progress_store.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {

class OwnDataFolder {
public:
    OwnDataFolder() : previous_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
    }
    ~OwnDataFolder() { qputenv("XDG_DATA_HOME", previous_); }
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;

    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
};

// The rows a query finds in the progress file, each value as text, read through a connection of the test's
// own that is closed again before the game goes on.
inline std::vector<QStringList> progressFileRows(const QString& sql) {
    static const QString kConnection = QStringLiteral("progress-file-look");
    std::vector<QStringList> out;
    {
        QSqlDatabase db = QSqlDatabase::contains(kConnection)
                              ? QSqlDatabase::database(kConnection)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(ProgressStore::defaultFilePath());
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.record().count(); ++i) row << query.value(i).toString();
            out.push_back(row);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
    return out;
}

// The game started with a data folder of the test's own: the folder is made before the game starts and the
// old one named again after the game has closed.
class OwnDataFolderGameTest : public GameTest {
protected:
    OwnDataFolder dataFolder_;
};

}  // namespace mathdrill::testing
