// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SpeechOutput: where the questions read aloud go. The voice module (mathdrill-voice, Qt TextToSpeech)
// gives the real one; tests give a recorder. It is made, told and answered in the window thread.
//
//   output->setProblemHandler([](SpeechProblem p) { ... });   // told whenever it finds it cannot speak
//   output->prepare(QStringLiteral("de"));                      // a German voice, ahead of the first
//   question output->say(QStringLiteral("sieben mal drei"), QStringLiteral("de")); output->stop();

#include <QString>
#include <functional>

namespace mathdrill {

// Why nothing can be heard; None once a voice is ready.
enum class SpeechProblem { None, NoEngine, NoSoundOutput, NoVoiceForLanguage, NotAnswering };

class SpeechOutput {
public:
    virtual ~SpeechOutput() = default;
    // Readies a voice of the language (a two-letter code) so that a problem is known before the first
    // question.
    virtual void prepare(const QString& languageCode) = 0;
    // Says the text in the language, cutting off whatever it was still saying.
    virtual void say(const QString& text, const QString& languageCode) = 0;
    virtual void stop() = 0;
    // Called in the window thread each time the output finds it cannot speak, or can again (None).
    virtual void setProblemHandler(std::function<void(SpeechProblem)> handler) = 0;
};

}  // namespace mathdrill
