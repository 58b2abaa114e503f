// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound_player.h"

#include "ui/module_loader.h"

namespace mathdrill {

namespace {

// The speakers: Qt Multimedia in the module mathdrill-speakers, loaded at the first sound and not before,
// so that the start menu never waits for the audio libraries; without the module the game is silent.
class SpeakerOutput : public SoundOutput {
public:
    void play(Sound sound) override {
        if (!looked_) load();
        if (speakers_) speakers_->play(sound);
    }

private:
    void load() {
        looked_ = true;
        using Make = SoundOutput* (*)();
        if (const auto make =
                reinterpret_cast<Make>(moduleEntry("mathdrill-speakers", "mathdrill_make_speakers")))
            speakers_.reset(make());
    }

    bool looked_ = false;
    std::unique_ptr<SoundOutput> speakers_;
};

}  // namespace

SoundPlayer::SoundPlayer() : SoundPlayer(std::make_unique<SpeakerOutput>()) {}

SoundPlayer::SoundPlayer(std::unique_ptr<SoundOutput> output) : output_(std::move(output)) {}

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
