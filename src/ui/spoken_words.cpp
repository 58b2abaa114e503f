// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spoken_words.h"

#include "engine/spoken_question.h"
#include "ui/translations.h"

namespace mathdrill {

namespace {

// Maps the code languageInUse() holds to an engine language; a code the engine does not map is
// read as English.
SpeechLanguage speechLanguageInUse() {
    return speechLanguageFromCode(languageInUse().toStdString()).value_or(SpeechLanguage::English);
}

}  // namespace

// The language is looked up at every call, so the words follow a change made since the last call.
QString questionInWords(const QString& question) {
    return QString::fromStdString(spokenQuestion(question.toStdString(), speechLanguageInUse()));
}

QString sequenceInWords(const QString& terms) {
    return QString::fromStdString(spokenSequence(terms.toStdString(), speechLanguageInUse()));
}

}  // namespace mathdrill
