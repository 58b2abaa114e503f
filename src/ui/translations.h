// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's language: which languages the game speaks, which one a start picks (the saved choice,
// else the system's), and the texts that follow the language when it changes while windows are open.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

class QByteArray;
class QWidget;

namespace mathdrill {

// The languages the game speaks, as their two-letter codes; English is the language of the source.
inline const QString kEnglish = QStringLiteral("en");
QStringList availableLanguages();  // "en", "de", "es", "fr"

// The code as given when the game speaks it, else empty ("EN", "fr", "nonsense" and "" all give empty).
QString knownLanguage(const QString& code);

// The language of a start: the saved choice when it is one the game speaks, else the system's language
// when the game speaks it, else English.
QString startLanguage(const QString& savedChoice, const QLocale& system);

// Makes code the language of every translated text from now on (English for an unknown code) and tells
// every window. Returns the language in force.
QString useLanguage(const QString& code);
QString languageInUse();

// Runs apply now and again each time the language changes, for as long as owner lives: the texts a
// window sets once follow the language without the window knowing.
void followLanguage(QWidget* owner, std::function<void()> apply);

// What a picture does (tooltip and accessible name) in the learner's language; context and source are
// string literals marked with QT_TRANSLATE_NOOP.
void describeTranslated(QWidget* w, const char* context, const char* source);

// The words drawn by an SVG's <text> elements, each replaced by its translation when it has one. A
// translation wider than its room shrinks its type to fit: the room is the width of the words it
// replaces times `room`, in a small picture (a button, a card) the width of the picture. Text made of
// several spans and words without a translation stay as they are.
struct ArtworkText {
    QString words;      // the translation, or the words themselves
    double room = 1.0;  // how many times the width of the source words the translation may take
};
QByteArray translateArtwork(const QByteArray& svg,
                            const std::function<ArtworkText(const QString&)>& translate);

}  // namespace mathdrill
