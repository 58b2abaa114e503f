// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// QuestionReader: reads each new question aloud while the learner has it on (App keeps the choice per
// learner, GameSettings::readAloud). The words go to a replaceable SpeechOutput: the voice module,
// loaded when reading is first turned on so that the start menu never maps Qt TextToSpeech, or a test's
// recorder. Where nothing can speak it stays silent and says why (problemText) for the button to show.
//
//   QuestionReader reader;                                   // the voice module, not loaded yet
//   reader.setOn(true, QStringLiteral("en"));                // loads it and readies an English voice
//   reader.read(QStringLiteral("seven times three equals"), QStringLiteral("en"));
//   reader.stop();                                           // the exercise stopped

#include <QObject>
#include <QString>
#include <memory>

#include "ui/speech_output.h"

namespace mathdrill {

// The voice of the game's module of that name, loaded the first time it is readied or asked to speak.
std::unique_ptr<SpeechOutput> moduleVoice(const char* module = "mathdrill-voice");

class QuestionReader : public QObject {
    Q_OBJECT
public:
    QuestionReader();  // the voice module, loaded when reading is first turned on
    explicit QuestionReader(std::unique_ptr<SpeechOutput> output);
    ~QuestionReader() override;

    // A new output; what it finds wrong is told from now on (a problem of the old one is forgotten).
    void setOutput(std::unique_ptr<SpeechOutput> output);

    bool isOn() const { return on_; }
    // On: the output readies a voice of the language. Off: whatever is being said stops. changed() when
    // it changes.
    void setOn(bool on, const QString& languageCode);

    // Says the text when reading is on, cutting off the question before; nothing when off.
    void read(const QString& text, const QString& languageCode);
    void stop();

    // What the output last found wrong; None while it can speak or has not been asked yet.
    SpeechProblem problem() const { return problem_; }
    // The problem in the learner's words, for the button's tooltip and description; empty for None.
    static QString problemText(SpeechProblem problem);

signals:
    // On or off, or a new problem.
    void changed();

private:
    void listen();

    std::unique_ptr<SpeechOutput> output_;
    bool on_ = false;
    QString language_;  // the language asked for last
    SpeechProblem problem_ = SpeechProblem::None;
};

}  // namespace mathdrill
