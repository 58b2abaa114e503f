// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SoundPlayer: the game's short sounds (a right answer, a wrong answer, a new star, the end of an
// exercise), and whether the learner has muted them (App keeps the choice between runs in the settings
// file, GameSettings::muted); the sounds go to a replaceable SoundOutput, so tests can record what was
// asked for.
//
//   SoundPlayer sounds;                        // plays through Qt Multimedia, when a device is there
//   sounds.play(Sound::Right);                 // nothing when muted
//   sounds.setMuted(true);                     // mutedChanged(true)

#include <QObject>
#include <memory>

namespace mathdrill {

enum class Sound { Right, Wrong, Star, End };

// Where the requests go: the speakers, or a test's recorder.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(Sound sound) = 0;
};

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    SoundPlayer();  // the speakers, through Qt Multimedia
    explicit SoundPlayer(std::unique_ptr<SoundOutput> output);
    ~SoundPlayer() override;

    void setOutput(std::unique_ptr<SoundOutput> output);

    void play(Sound sound);

    bool muted() const { return muted_; }
    void setMuted(bool muted);  // mutedChanged when it changes

signals:
    void mutedChanged(bool muted);

private:
    std::unique_ptr<SoundOutput> output_;
    bool muted_ = false;
};

}  // namespace mathdrill
