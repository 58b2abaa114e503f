// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question in words, as a child hears it read aloud: "7X(3+4)=" is "seven times, open bracket, three
// plus four, close bracket, equals" in English, "sieben mal, Klammer auf, drei plus vier, Klammer zu,
// gleich" in German, "siete por, abre paréntesis, tres más cuatro, cierra paréntesis, igual a" in
// Spanish and "sept fois, ouvre la parenthèse, trois plus quatre, ferme la parenthèse, égale" in French. A
// bracket stands apart between commas, so that a voice pauses where the eye sees it.
//
// Every text is UTF-8. The words are data of this file, not translations: each language has its own
// cardinal numbers (German compounds, Spanish apocope, French tens counted in twenties), which a
// translated pattern could not build.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mathdrill {

enum class SpeechLanguage { English, German, Spanish, French };

// The language of a two-letter code ("en", "de", "es", "fr"), or nothing for a code the speller has no words
// for.
std::optional<SpeechLanguage> speechLanguageFromCode(std::string_view code);

// The largest magnitude numberInWords spells; beyond it the digits stand as they are.
inline constexpr std::int64_t kLargestSpokenNumber = 999'999'999'999;

// A whole number in words: "one hundred and one", "einhunderteins", "ciento uno"; a negative number
// begins with the word for minus ("minus five", "minus fünf", "menos cinco"). English follows British use
// ("and" before the tens and units); German always says "einhundert" and "eintausend", and "eins" only at
// the end of a number ("einundzwanzig", "eine Million"). Beyond kLargestSpokenNumber: the digits.
std::string numberInWords(std::int64_t value, SpeechLanguage language);

// A question as the game shows it, in words. It reads the question text of every kind ("23+41=",
// "3X(12+17)=", "(24/3+5)X4="), with or without spaces, and the printed signs as well: x, X, ×, * and ·
// for times; /, ÷ and : for divided by; -, − and – for minus; brackets ( ) and [ ]; =. A minus at the
// start, after a sign or after an open bracket belongs to the number that follows. A number with a point
// is read as its whole part, "point", and then digit by digit. Anything else is passed on unchanged,
// never dropped.
std::string spokenQuestion(std::string_view question, SpeechLanguage language);

// A number sequence in words: the terms separated by blanks or commas, each "?" a box to fill, spoken
// "first blank", then "second blank", then "blank": "3 6 ? 12 ?" is "three, six, first blank, twelve,
// second blank". Terms that are not numbers are passed on unchanged.
std::string spokenSequence(std::string_view terms, SpeechLanguage language);

}  // namespace mathdrill
