// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/question_reader.h"

#include <QPointer>

#include "ui/module_loader.h"

namespace mathdrill {

namespace {

// The voice: Qt TextToSpeech in the module mathdrill-voice, loaded the first time a voice is asked for;
// without the module nothing speaks, and the problem says a speech engine is missing.
class ModuleVoice : public SpeechOutput {
public:
    explicit ModuleVoice(const char* module) : module_(module) {}
    void prepare(const QString& languageCode) override {
        if (load()) voice_->prepare(languageCode);
    }
    void say(const QString& text, const QString& languageCode) override {
        if (load()) voice_->say(text, languageCode);
    }
    // Stopping never loads the module: with no voice there is nothing to stop.
    void stop() override {
        if (voice_) voice_->stop();
    }
    // The handler is kept so that a voice loaded later receives it too.
    void setProblemHandler(std::function<void(SpeechProblem)> handler) override {
        handler_ = std::move(handler);
        if (voice_) voice_->setProblemHandler(handler_);
    }

private:
    // The module is looked for only once: looked_ is set first, so after a failed search every
    // later call returns false without searching again. NoEngine is reported only on that first
    // failure.
    bool load() {
        if (looked_) return voice_ != nullptr;
        looked_ = true;
        using Make = SpeechOutput* (*)();
        if (const auto make = reinterpret_cast<Make>(moduleEntry(module_, "mathdrill_make_voice")))
            voice_.reset(make());
        if (voice_)
            voice_->setProblemHandler(handler_);
        else if (handler_)
            handler_(SpeechProblem::NoEngine);
        return voice_ != nullptr;
    }

    const char* module_;
    bool looked_ = false;
    std::unique_ptr<SpeechOutput> voice_;
    std::function<void(SpeechProblem)> handler_;
};

}  // namespace

std::unique_ptr<SpeechOutput> moduleVoice(const char* module) {
    return std::make_unique<ModuleVoice>(module);
}

// Delegates with the default module name, so nothing loads until the voice is readied or asked to
// speak.
QuestionReader::QuestionReader() : QuestionReader(moduleVoice()) {}

QuestionReader::QuestionReader(std::unique_ptr<SpeechOutput> output) : output_(std::move(output)) {
    listen();
}

QuestionReader::~QuestionReader() = default;

// The old output is stopped before it goes, and the new one gets the problem handler. The old
// problem is cleared with changed(). When reading is on, the new output readies a voice for the
// last language asked for.
void QuestionReader::setOutput(std::unique_ptr<SpeechOutput> output) {
    if (output_) output_->stop();
    output_ = std::move(output);
    listen();
    if (problem_ != SpeechProblem::None) {
        problem_ = SpeechProblem::None;
        emit changed();
    }
    if (on_ && output_) output_->prepare(language_);
}

void QuestionReader::listen() {
    if (!output_) return;
    // The output may answer after the reader is gone (a voice thread's late word): nothing then.
    output_->setProblemHandler([self = QPointer<QuestionReader>(this)](SpeechProblem problem) {
        if (!self || self->problem_ == problem) return;
        self->problem_ = problem;
        emit self->changed();
    });
}

// The language is stored even when on/off is unchanged: after setOn(true, "en") then setOn(true,
// "de"), nothing new is readied now, but a later setOutput readies "de".
void QuestionReader::setOn(bool on, const QString& languageCode) {
    language_ = languageCode;
    if (on == on_) return;
    on_ = on;
    if (output_) {
        if (on_)
            output_->prepare(languageCode);
        else
            output_->stop();
    }
    emit changed();
}

void QuestionReader::read(const QString& text, const QString& languageCode) {
    // Empty text is never sent to the output.
    if (!on_ || !output_ || text.isEmpty()) return;
    language_ = languageCode;
    output_->say(text, languageCode);
}

void QuestionReader::stop() {
    if (output_) output_->stop();
}

QString QuestionReader::problemText(SpeechProblem problem) {
    switch (problem) {
        case SpeechProblem::None:
            return {};
        case SpeechProblem::NoEngine:
            return tr("Reading aloud needs a speech engine (speech-dispatcher or flite)");
        case SpeechProblem::NoSoundOutput:
            return tr("Reading aloud needs a sound output, and none was found");
        case SpeechProblem::NoVoiceForLanguage:
            return tr("Reading aloud has no voice for this language");
        case SpeechProblem::NotAnswering:
            return tr("Reading aloud: the speech engine does not answer");
    }
    // Reached only for a value outside the enum.
    return {};
}

}  // namespace mathdrill
