// SPDX-License-Identifier: GPL-3.0-or-later
// The questions read aloud through Qt TextToSpeech, built as a module of its own (mathdrill-voice) that
// QuestionReader loads when reading is first turned on: the start of the game never maps the speech
// libraries.
//
// The engine is speech-dispatcher ("speechd") where it answers, else flite, with a voice of the learner's
// language. It lives on a thread of its own: speech-dispatcher is asked over a socket and may keep the
// caller waiting (a server stuck on a machine without sound), and the window must never wait for it.

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QtMessageHandler>
#include <memory>

#include "ui/speech_output.h"

namespace mathdrill {

namespace {

using ProblemReport = std::function<void(SpeechProblem)>;

// The engines in the order they are tried.
constexpr const char* kEngines[] = {"speechd", "flite"};
// How long the window waits for the first word of the voice thread before it says the engine does not
// answer, and how long the program waits for the thread at its end.
constexpr int kAnswerMs = 5000;
constexpr int kFinishMs = 1000;

QtMessageHandler passOn = nullptr;

// While an engine is made or speaks, a machine without a sound server is not worth a warning: the
// problem is told to the button instead. Every other message goes on as before.
void quietAboutMissingAudio(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("PulseAudioService"))) return;
    if (passOn) passOn(type, context, message);
}

class QuietAudioWarnings {
public:
    QuietAudioWarnings() { passOn = qInstallMessageHandler(quietAboutMissingAudio); }
    ~QuietAudioWarnings() {
        qInstallMessageHandler(passOn);
        passOn = nullptr;
    }
};

// The engine and its voice, on the voice thread: every call comes queued from the window thread.
class Voice : public QObject {
public:
    explicit Voice(ProblemReport report) : report_(std::move(report)) {}

    // Asked when reading is turned on: an engine that could not speak before is tried again.
    void prepare(const QString& languageCode) {
        if (!speech_) tried_ = false;
        ready(languageCode);
    }

    void say(const QString& text, const QString& languageCode) {
        if (!ready(languageCode)) return;
        QuietAudioWarnings quiet;
        speech_->stop(QTextToSpeech::BoundaryHint::Immediate);
        speech_->say(text);
    }

    void stop() {
        if (speech_) speech_->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

private:
    // A voice of the language, made on the first request in that language; false when none can speak it.
    bool ready(const QString& languageCode) {
        if (languageCode == language_ && tried_) return speech_ != nullptr;
        language_ = languageCode;
        tried_ = true;
        speech_.reset();
        QuietAudioWarnings quiet;
        SpeechProblem problem = SpeechProblem::NoEngine;
        const QStringList engines = QTextToSpeech::availableEngines();
        const QLocale::Language wanted = QLocale(languageCode).language();
        for (const char* name : kEngines) {
            if (!engines.contains(QLatin1String(name))) continue;
            auto engine = std::make_unique<QTextToSpeech>(QLatin1String(name));
            // An engine that cannot start (no speech-dispatcher server) gives way to the next; a voice it
            // could not settle on at first is chosen below.
            if (engine->state() == QTextToSpeech::Error &&
                engine->errorReason() == QTextToSpeech::ErrorReason::Initialization)
                continue;
            bool found = false;
            for (const QLocale& locale : engine->availableLocales()) {
                if (locale.language() != wanted) continue;
                engine->setLocale(locale);
                found = true;
                break;
            }
            if (!found) {
                problem = SpeechProblem::NoVoiceForLanguage;
                continue;
            }
            QObject::connect(engine.get(), &QTextToSpeech::errorOccurred, this,
                             [this](QTextToSpeech::ErrorReason reason) {
                                 if (reason == QTextToSpeech::ErrorReason::Playback)
                                     report_(SpeechProblem::NoSoundOutput);
                                 else if (reason == QTextToSpeech::ErrorReason::Initialization)
                                     report_(SpeechProblem::NoEngine);
                             });
            speech_ = std::move(engine);
            report_(SpeechProblem::None);
            return true;
        }
        report_(problem);
        return false;
    }

    ProblemReport report_;
    std::unique_ptr<QTextToSpeech> speech_;
    QString language_;
    bool tried_ = false;
};

// The window thread's side: passes each request to the voice thread and its problems back.
class VoiceOutput : public SpeechOutput {
public:
    VoiceOutput() {
        // The problems come back through an object of the window thread, which outlives no VoiceOutput.
        answers_ = new QObject;
        answerTimer_ = new QTimer(answers_);
        answerTimer_->setSingleShot(true);
        answerTimer_->setInterval(kAnswerMs);
        QObject::connect(answerTimer_, &QTimer::timeout, answers_,
                         [this] { tell(SpeechProblem::NotAnswering); });
        voice_ = new Voice([answers = QPointer<QObject>(answers_), this](SpeechProblem problem) {
            if (!answers) return;
            QMetaObject::invokeMethod(
                answers,
                [this, problem] {
                    answerTimer_->stop();
                    tell(problem);
                },
                Qt::QueuedConnection);
        });
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("voice"));
        voice_->moveToThread(thread_);
        QObject::connect(thread_, &QThread::finished, voice_, &QObject::deleteLater);
        thread_->start();
    }

    ~VoiceOutput() override {
        // The answers object goes first, so that a late word of the voice thread finds nobody.
        delete answers_;
        thread_->quit();
        // A voice thread held by a server that does not answer is left behind; the program's end ends it.
        if (thread_->wait(kFinishMs)) delete thread_;
    }

    void prepare(const QString& languageCode) override {
        awaitAnswer();
        QMetaObject::invokeMethod(voice_, [voice = voice_, languageCode] { voice->prepare(languageCode); });
    }
    void say(const QString& text, const QString& languageCode) override {
        awaitAnswer();
        QMetaObject::invokeMethod(voice_,
                                  [voice = voice_, text, languageCode] { voice->say(text, languageCode); });
    }
    void stop() override {
        QMetaObject::invokeMethod(voice_, [voice = voice_] { voice->stop(); });
    }
    void setProblemHandler(std::function<void(SpeechProblem)> handler) override {
        handler_ = std::move(handler);
    }

private:
    void awaitAnswer() {
        if (!answered_ && !answerTimer_->isActive()) answerTimer_->start();
    }
    void tell(SpeechProblem problem) {
        answered_ = answered_ || problem != SpeechProblem::NotAnswering;
        if (handler_) handler_(problem);
    }

    QObject* answers_ = nullptr;
    QTimer* answerTimer_ = nullptr;
    Voice* voice_ = nullptr;
    QThread* thread_ = nullptr;
    bool answered_ = false;
    std::function<void(SpeechProblem)> handler_;
};

}  // namespace

}  // namespace mathdrill

// The module's one entry point, found by name; the caller owns the output.
extern "C" Q_DECL_EXPORT mathdrill::SpeechOutput* mathdrill_make_voice() {
    return new mathdrill::VoiceOutput;
}
