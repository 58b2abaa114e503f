#include "ui/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace mathdrill {

namespace {

// The speakers: Qt Multimedia in the module mathdrill-speakers, loaded at the first sound and not before,
// so that the start menu never waits for the audio libraries. The module is looked for beside an
// installed program (../lib/mathdrill), then where the build put it; without it the game is silent.
class SpeakerOutput : public SoundOutput {
public:
    void play(Sound sound) override {
        if (!looked_) load();
        if (speakers_) speakers_->play(sound);
    }

private:
    void load() {
        looked_ = true;
        const QStringList folders = {QDir(QCoreApplication::applicationDirPath())
                                         .filePath(QStringLiteral(MATHDRILL_INSTALLED_MODULE_DIR)),
                                     QStringLiteral(MATHDRILL_BUILT_MODULE_DIR)};
        for (const QString& folder : folders) {
            QLibrary module(QDir(folder).filePath(QStringLiteral("mathdrill-speakers")));
            using Make = SoundOutput* (*)();
            if (const auto make = reinterpret_cast<Make>(module.resolve("mathdrill_make_speakers"))) {
                speakers_.reset(make());  // the module stays loaded for as long as the program runs
                return;
            }
        }
    }

    bool looked_ = false;
    std::unique_ptr<SoundOutput> speakers_;
};

}  // namespace

SoundPlayer::SoundPlayer() : SoundPlayer(std::make_unique<SpeakerOutput>()) {}

SoundPlayer::SoundPlayer(std::unique_ptr<SoundOutput> output)
    : output_(std::move(output)) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setOutput(std::unique_ptr<SoundOutput> output) {
    output_ = std::move(output);
}

void SoundPlayer::play(Sound sound) {
    if (muted_ || !output_) return;
    output_->play(sound);
}

void SoundPlayer::setMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    emit mutedChanged(muted_);
}

}  // namespace mathdrill
