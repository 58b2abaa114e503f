// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows an upgrade of the progress file: nothing for a quick upgrade, the bar and what is
// being done once the upgrade has taken longer than half a second, and gone when it is over. Through the
// game, a file of the earlier layout is brought up to date when the store is first needed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

#include "app/store_upgrade_progress.h"
#include "model/progress_store.h"
#include "model/progress_store_fixture.h"
#include "support/data_folder.h"

namespace mathdrill::testing {
namespace {

bool upgradeWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("storeUpgrade") && w->isVisible()) return true;
    return false;
}

TEST(StoreUpgradeProgress, ShowsAfterHalfASecondFollowsTheStoreAndGoesAtTheEnd) {
    qint64 elapsed = 0;
    StoreUpgradeProgress progress([&] { return elapsed; });
    const QString what = QStringLiteral("Counting the answers to each basic fact");

    // A quick upgrade is never seen.
    for (elapsed = 0; elapsed <= StoreUpgradeProgress::kQuietMs; elapsed += 100) progress.told(1, 10, what);
    EXPECT_EQ(progress.window(), nullptr);
    EXPECT_FALSE(upgradeWindowShown());

    elapsed = 600;
    progress.told(3, 10, what);
    ASSERT_NE(progress.window(), nullptr);
    EXPECT_TRUE(progress.window()->isVisible());
    EXPECT_EQ(progress.window()->bar()->maximum(), 10);
    EXPECT_EQ(progress.window()->bar()->value(), 3);
    EXPECT_EQ(progress.window()->whatLabel()->text(), what);
    EXPECT_FALSE(progress.window()->bar()->accessibleName().isEmpty());

    elapsed = 900;
    progress.told(7, 10, what);
    EXPECT_EQ(progress.window()->bar()->value(), 7);

    progress.told(10, 10, what);
    EXPECT_EQ(progress.window(), nullptr);
    EXPECT_FALSE(upgradeWindowShown());
}

TEST(StoreUpgradeProgress, FinishingTakesTheWindowAway) {
    StoreUpgradeProgress progress([] { return qint64{2000}; });
    progress.told(0, 5, QStringLiteral("x"));
    ASSERT_TRUE(upgradeWindowShown());
    progress.finish();
    EXPECT_FALSE(upgradeWindowShown());
    progress.finish();  // twice is harmless
}

class StoreUpgradeGameTest : public OwnDataFolderGameTest {};

TEST_F(StoreUpgradeGameTest, TheGameBringsAnOlderFileUpToDateWhenItFirstNeedsTheStore) {
    const QString path = ProgressStore::defaultFilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MATHDRILL_TEST_DATA_DIR "/progress-version1.sqlite"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ProgressStore& store = app().progress();
    ASSERT_TRUE(store.isAvailable()) << store.statusLine().toStdString();
    const auto learners = store.learners();
    ASSERT_EQ(learners.size(), 2u);
    EXPECT_EQ(store.factRecords(learners[0].id).size(), 9u);
    EXPECT_FALSE(upgradeWindowShown());
}

}  // namespace
}  // namespace mathdrill::testing
