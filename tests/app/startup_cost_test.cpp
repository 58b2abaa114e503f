// What the start menu costs: the libraries it does not need are loaded when first needed, not at start.

#include <QFile>

#include "support/game_fixture.h"
#include "ui/sound_player.h"

namespace mathdrill::testing {
namespace {

// Whether a library whose file name contains `name` is mapped into this process.
bool loaded(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

using StartupCostTest = GameTest;

TEST_F(StartupCostTest, QtMultimediaComesWithTheFirstSoundNotWithTheStartMenu) {
    ASSERT_TRUE(form("start")->isVisible());
    // Once a sound has played in this process its module stays: then only the second half can tell.
    if (!loaded("mathdrill-speakers"))
        EXPECT_FALSE(loaded("libQt6Multimedia")) << "the audio libraries are loaded with the start menu";
    SoundPlayer player;
    player.setMuted(false);
    player.play(Sound::Right);
    EXPECT_TRUE(loaded("mathdrill-speakers"));
    EXPECT_TRUE(loaded("libQt6Multimedia"));
}

}  // namespace
}  // namespace mathdrill::testing
