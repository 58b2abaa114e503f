// SPDX-License-Identifier: GPL-3.0-or-later
// The speakers through Qt Multimedia, built as a module of its own (mathdrill-speakers) that SoundPlayer
// loads at the first sound: the start of the game never waits for the audio libraries.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtMessageHandler>
#include <array>
#include <memory>

#include "ui/sound_player.h"

namespace mathdrill {

namespace {

QtMessageHandler passOn = nullptr;

// While the audio devices are looked up, a machine without a sound server is not worth a warning: the
// game plays silently there. Every other message goes on as before.
void quietAboutMissingAudio(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("PulseAudioService"))) return;
    if (passOn) passOn(type, context, message);
}

bool hasAudioOutput() {
    passOn = qInstallMessageHandler(quietAboutMissingAudio);
    const bool found = !QMediaDevices::defaultAudioOutput().isNull();
    qInstallMessageHandler(passOn);
    passOn = nullptr;
    return found;
}

// The effects are made on the first request, and only when the machine has an audio output: without one
// the game stays silent and says nothing about it.
class SpeakerOutput : public SoundOutput {
public:
    void play(Sound sound) override {
        if (!ready_) prepare();
        QSoundEffect* effect = effects_[static_cast<std::size_t>(sound)].get();
        if (!effect) return;
        effect->stop();
        effect->play();
    }

private:
    void prepare() {
        ready_ = true;
        if (!hasAudioOutput()) return;
        static constexpr const char* kFiles[] = {"qrc:/assets/sound-right.wav", "qrc:/assets/sound-wrong.wav",
                                                 "qrc:/assets/sound-star.wav", "qrc:/assets/sound-end.wav"};
        for (std::size_t i = 0; i < effects_.size(); ++i) {
            effects_[i] = std::make_unique<QSoundEffect>();
            effects_[i]->setSource(QUrl(QLatin1String(kFiles[i])));
            effects_[i]->setVolume(0.8f);
        }
    }

    bool ready_ = false;
    std::array<std::unique_ptr<QSoundEffect>, 4> effects_;
};

}  // namespace

}  // namespace mathdrill

// The module's one entry point, found by name; the caller owns the output.
extern "C" Q_DECL_EXPORT mathdrill::SoundOutput* mathdrill_make_speakers() {
    return new mathdrill::SpeakerOutput;
}
