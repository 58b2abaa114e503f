// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_question.h"

#include <algorithm>
#include <array>
#include <vector>

namespace mathdrill {

namespace {

// ---- Words of each language ------------------------------------------------------------------------

struct SignWords {
    const char* plus;
    const char* minus;  // the operation, and the sign of a negative number
    const char* times;
    const char* dividedBy;
    const char* openBracket;
    const char* closeBracket;
    const char* equals;
    const char* point;  // the decimal point
    // Spoken for the first "?" of a sequence; secondBlank is for the second and blank for every
    // later one (see spokenSequence).
    const char* firstBlank;
    const char* secondBlank;
    const char* blank;
};

// Each table fills the SignWords fields in declaration order, so its eleven words must keep that
// order: plus, minus, times, divided by, brackets, equals, point, then the three blank words.
constexpr SignWords kEnglishSigns{"plus",         "minus",         "times",  "divided by",
                                  "open bracket", "close bracket", "equals", "point",
                                  "first blank",  "second blank",  "blank"};
constexpr SignWords kGermanSigns{"plus",        "minus",        "mal",    "geteilt durch",
                                 "Klammer auf", "Klammer zu",   "gleich", "Komma",
                                 "erste Lücke", "zweite Lücke", "Lücke"};
constexpr SignWords kSpanishSigns{
    "más",  "menos",        "por",           "entre", "abre paréntesis", "cierra paréntesis", "igual a",
    "coma", "primer hueco", "segundo hueco", "hueco"};
constexpr SignWords kFrenchSigns{"plus",
                                 "moins",
                                 "fois",
                                 "divisé par",
                                 "ouvre la parenthèse",
                                 "ferme la parenthèse",
                                 "égale",
                                 "virgule",
                                 "premier trou",
                                 "deuxième trou",
                                 "trou"};

// Any value outside the three named cases, English included, leaves the switch and gets the
// English words.
const SignWords& signWords(SpeechLanguage language) {
    switch (language) {
        case SpeechLanguage::German:
            return kGermanSigns;
        case SpeechLanguage::Spanish:
            return kSpanishSigns;
        case SpeechLanguage::French:
            return kFrenchSigns;
        case SpeechLanguage::English:
            break;
    }
    return kEnglishSigns;
}

// ---- English: British use, "one hundred and one", "two thousand and twenty-one" -------------------

constexpr std::array<const char*, 20> kEnglishOnes{"zero",    "one",     "two",       "three",    "four",
                                                   "five",    "six",     "seven",     "eight",    "nine",
                                                   "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                                   "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Entries 0 and 1 stay empty because every value below 20 comes whole from kEnglishOnes.
constexpr std::array<const char*, 10> kEnglishTens{"",      "",      "twenty",  "thirty", "forty",
                                                   "fifty", "sixty", "seventy", "eighty", "ninety"};

// Takes n from 0 to 99; from 20 up it joins tens and units with a hyphen, so 47 gives "forty" then
// "-seven", that is "forty-seven", and 40 gives "forty" alone.
std::string englishBelowHundred(int n) {
    if (n < 20) return kEnglishOnes[n];
    std::string words = kEnglishTens[n / 10];
    if (n % 10 != 0) (words += '-') += kEnglishOnes[n % 10];
    return words;
}

// Takes n from 0 to 999 and returns empty text for 0; for example 305 gives "three hundred", then
// " and ", then "five".
std::string englishBelowThousand(int n) {
    const int hundreds = n / 100;
    const int rest = n % 100;
    std::string words;
    if (hundreds != 0) (words += kEnglishOnes[hundreds]) += " hundred";
    if (rest != 0) {
        if (hundreds != 0) words += " and ";
        words += englishBelowHundred(rest);
    }
    return words;
}

// Takes n from 0 up to kLargestSpokenNumber and spells it in three-digit groups from billions
// down, each non-zero group followed by its scale word; zero groups are skipped, so 2000021 is
// "two million and twenty-one".
std::string englishWords(std::int64_t n) {
    if (n == 0) return kEnglishOnes[0];
    static constexpr std::array<const char*, 3> kScales{"billion", "million", "thousand"};
    static constexpr std::array<std::int64_t, 3> kScaleValues{1'000'000'000, 1'000'000, 1'000};
    std::string words;
    const auto add = [&words](const std::string& part) {
        if (!words.empty()) words += ' ';
        words += part;
    };
    for (std::size_t i = 0; i < kScales.size(); ++i) {
        // With n at most kLargestSpokenNumber, the billions group is below 1000 as well, so every
        // group fits englishBelowThousand.
        const int group = static_cast<int>(n / kScaleValues[i] % 1000);
        if (group != 0) add(englishBelowThousand(group) + ' ' + kScales[i]);
    }
    const int units = static_cast<int>(n % 1000);
    // Units of 100 or more take no joining "and": 2105 is "two thousand" plus "one hundred and
    // five", and the "and" comes from englishBelowThousand.
    if (units != 0) {
        // "one thousand and one": the tens and units after a larger group are joined by "and".
        if (!words.empty() && units < 100)
            add("and " + englishBelowHundred(units));
        else
            add(englishBelowThousand(units));
    }
    return words;
}

// ---- German: compounds below a million, "einundzwanzig", "einhunderteins", "eintausend" -----------

constexpr std::array<const char*, 20> kGermanOnes{"null",     "eins",     "zwei",     "drei",     "vier",
                                                  "fünf",     "sechs",    "sieben",   "acht",     "neun",
                                                  "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                                  "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
// Entries 0 and 1 stay empty because values below 20 come from kGermanOnes.
constexpr std::array<const char*, 10> kGermanTens{"",        "",        "zwanzig", "dreißig", "vierzig",
                                                  "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// `one` is how a final 1 is said: "eins" at the end of a number, "ein" before "tausend", "eine" before
// "Million".
std::string germanBelowHundred(int n, const char* one) {
    if (n == 1) return one;
    if (n < 20) return kGermanOnes[n];
    const int units = n % 10;
    if (units == 0) return kGermanTens[n / 10];
    // Units come before tens, and a units 1 is always "ein": 21 gives "ein" + "und" + "zwanzig",
    // "einundzwanzig"; `one` only matters when n is exactly 1.
    return std::string(units == 1 ? "ein" : kGermanOnes[units]) + "und" + kGermanTens[n / 10];
}

std::string germanBelowThousand(int n, const char* one) {
    const int hundreds = n / 100;
    const int rest = n % 100;
    std::string words;
    // A single hundred is "ein" + "hundert", so 101 is "einhundert" followed by
    // germanBelowHundred(1, "eins"), giving "einhunderteins".
    if (hundreds != 0) (words += hundreds == 1 ? "ein" : kGermanOnes[hundreds]) += "hundert";
    if (rest != 0) words += germanBelowHundred(rest, one);
    return words;
}

// Billions and millions are separate words, each followed by a space; everything below a million
// is one compound, so 2000001 is "zwei Millionen eins".
std::string germanWords(std::int64_t n) {
    if (n == 0) return kGermanOnes[0];
    std::vector<std::string> parts;
    const int billions = static_cast<int>(n / 1'000'000'000 % 1000);
    const int millions = static_cast<int>(n / 1'000'000 % 1000);
    const int thousands = static_cast<int>(n / 1000 % 1000);
    const int units = static_cast<int>(n % 1000);
    // Only a group of exactly 1 is "eine Milliarde"; for 101, "eine" reaches the final 1, giving
    // "einhunderteine Milliarden".
    if (billions != 0)
        parts.push_back(billions == 1 ? std::string("eine Milliarde")
                                      : germanBelowThousand(billions, "eine") + " Milliarden");
    if (millions != 0)
        parts.push_back(millions == 1 ? std::string("eine Million")
                                      : germanBelowThousand(millions, "eine") + " Millionen");
    // Below a million the number is one word: "zweitausendeinundzwanzig".
    std::string belowMillion;
    // "ein" makes 1000 "eintausend" and 101000 "einhunderteintausend"; 21000 is
    // "einundzwanzigtausend" because germanBelowHundred already uses "ein" for a units 1.
    if (thousands != 0) belowMillion = germanBelowThousand(thousands, "ein") + "tausend";
    // "eins" appears only for a final 1 of the whole number: 1001 is "eintausendeins".
    if (units != 0) belowMillion += germanBelowThousand(units, "eins");
    if (!belowMillion.empty()) parts.push_back(belowMillion);
    std::string words;
    for (const std::string& part : parts) {
        if (!words.empty()) words += ' ';
        words += part;
    }
    return words;
}

// ---- Spanish: "veintiuno", "ciento uno", "cien", "quinientos", "mil", "veintiún mil", "un millón" ---

constexpr std::array<const char*, 30> kSpanishOnes{
    "cero",         "uno",         "dos",        "tres",        "cuatro",     "cinco",
    "seis",         "siete",       "ocho",       "nueve",       "diez",       "once",
    "doce",         "trece",       "catorce",    "quince",      "dieciséis",  "diecisiete",
    "dieciocho",    "diecinueve",  "veinte",     "veintiuno",   "veintidós",  "veintitrés",
    "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
// Entries 0 to 2 stay empty because every value below 30, the one-word "veinti" forms included,
// comes from kSpanishOnes.
constexpr std::array<const char*, 10> kSpanishTens{"",          "",        "",        "treinta", "cuarenta",
                                                   "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
constexpr std::array<const char*, 10> kSpanishHundreds{
    "",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
    "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};

// `shortOne`: the number stands before "mil" or "millones", where uno is "un" and veintiuno "veintiún".
std::string spanishBelowHundred(int n, bool shortOne) {
    if (shortOne && n == 1) return "un";
    if (shortOne && n == 21) return "veintiún";
    if (n < 30) return kSpanishOnes[n];
    const int units = n % 10;
    std::string words = kSpanishTens[n / 10];
    // Above 29 the units follow " y ", and the short form applies here too: 31 before "mil" is
    // "treinta y un".
    if (units != 0) (words += " y ") += (shortOne && units == 1) ? "un" : kSpanishOnes[units];
    return words;
}

std::string spanishBelowThousand(int n, bool shortOne) {
    // Only exactly 100 is "cien"; from 101 on the hundreds word is "ciento", so 101 is "ciento
    // uno".
    if (n == 100) return "cien";
    const int hundreds = n / 100;
    const int rest = n % 100;
    if (hundreds == 0) return spanishBelowHundred(rest, shortOne);
    std::string words = kSpanishHundreds[hundreds];
    if (rest != 0) (words += ' ') += spanishBelowHundred(rest, shortOne);
    return words;
}

// Below a million: "mil", "dos mil veintiuno", "ciento un mil".
std::string spanishBelowMillion(int n, bool shortOne) {
    // Takes n from 1 to 999999; the thousands are always spelled short, so 21000 is "veintiún mil"
    // and 101000 is "ciento un mil".
    const int thousands = n / 1000;
    const int units = n % 1000;
    std::string words;
    // A single thousand is plain "mil", never "un mil": 1021 is "mil veintiuno".
    if (thousands == 1)
        words = "mil";
    else if (thousands != 0)
        words = spanishBelowThousand(thousands, true) + " mil";
    if (units != 0) {
        if (!words.empty()) words += ' ';
        words += spanishBelowThousand(units, shortOne);
    }
    return words;
}

std::string spanishWords(std::int64_t n) {
    if (n == 0) return kSpanishOnes[0];
    // Millions are counted up to "novecientos noventa y nueve mil ... millones"; a billion is
    // "mil millones".
    const int millions = static_cast<int>(n / 1'000'000);
    const int rest = static_cast<int>(n % 1'000'000);
    std::string words;
    if (millions == 1)
        words = "un millón";
    else if (millions != 0)
        words = spanishBelowMillion(millions, true) + " millones";
    if (rest != 0) {
        if (!words.empty()) words += ' ';
        // The remainder is spelled long, so 1000021 is "un millón veintiuno", not "veintiún".
        words += spanishBelowMillion(rest, false);
    }
    return words;
}

// ---- French: "vingt et un", "soixante et onze", "quatre-vingts", "deux cents", "mille", "un million" --

constexpr std::array<const char*, 17> kFrenchOnes{"zéro",  "un",     "deux",     "trois",  "quatre", "cinq",
                                                  "six",   "sept",   "huit",     "neuf",   "dix",    "onze",
                                                  "douze", "treize", "quatorze", "quinze", "seize"};
// The table stops at sixty; seventy to ninety-nine are built from sixty and eighty in
// frenchBelowHundred.
constexpr std::array<const char*, 7> kFrenchTens{"",         "dix",       "vingt",   "trente",
                                                 "quarante", "cinquante", "soixante"};

// `last`: nothing but "millions" or "milliards" follows, so that "quatre-vingts" and "deux cents" take
// their s; before "mille" and before more words they stay "quatre-vingt" and "deux cent".
std::string frenchBelowHundred(int n, bool last) {
    // Values below 17 are single words; 17 to 19 join "dix-" to the unit: 18 is "dix-huit".
    if (n < 17) return kFrenchOnes[n];
    if (n < 20) return std::string("dix-") + kFrenchOnes[n - 10];
    const int tens = n / 10;
    const int units = n % 10;
    // Seventy and ninety count on from sixty and eighty: "soixante-douze", "quatre-vingt-dix-sept".
    if (tens == 7)
        return std::string("soixante") + (n == 71 ? " et " : "-") + frenchBelowHundred(n - 60, last);
    // Counts on from eighty without "et": 81 is "quatre-vingt-un" and 97 is
    // "quatre-vingt-dix-sept"; only a bare 80 can take the s.
    if (tens >= 8) {
        if (n == 80) return last ? "quatre-vingts" : "quatre-vingt";
        return "quatre-vingt-" + frenchBelowHundred(n - 80, last);
    }
    std::string words = kFrenchTens[tens];
    // From 21 to 61 a units 1 joins with " et un"; the other units take a hyphen.
    if (units == 1) return words + " et un";
    if (units != 0) (words += '-') += kFrenchOnes[units];
    return words;
}

// A single hundred is "cent" and never takes an s; the s goes on only when hundreds is above 1,
// nothing follows, and `last` holds, so 200 is "deux cents" or, before mille, "deux cent".
std::string frenchBelowThousand(int n, bool last) {
    const int hundreds = n / 100;
    const int rest = n % 100;
    if (hundreds == 0) return frenchBelowHundred(rest, last);
    std::string words = hundreds == 1 ? "cent" : std::string(kFrenchOnes[hundreds]) + " cent";
    if (hundreds > 1 && rest == 0 && last) words += 's';
    if (rest != 0) (words += ' ') += frenchBelowHundred(rest, last);
    return words;
}

// Takes n from 0 up to kLargestSpokenNumber; milliards need no % 1000 because n / 1000000000 is at
// most 999 in that range.
std::string frenchWords(std::int64_t n) {
    if (n == 0) return kFrenchOnes[0];
    const int milliards = static_cast<int>(n / 1'000'000'000);
    const int millions = static_cast<int>(n / 1'000'000 % 1000);
    const int thousands = static_cast<int>(n / 1000 % 1000);
    const int units = static_cast<int>(n % 1000);
    std::string words;
    const auto append = [&words](const std::string& part) {
        if (!words.empty()) words += ' ';
        words += part;
    };
    // Milliards and millions are nouns, counted and made plural; mille is neither.
    if (milliards != 0)
        append(frenchBelowThousand(milliards, true) + (milliards == 1 ? " milliard" : " milliards"));
    if (millions != 0)
        append(frenchBelowThousand(millions, true) + (millions == 1 ? " million" : " millions"));
    // A single thousand is "mille" with no "un"; otherwise the count is spelled with last false,
    // so 80000 is "quatre-vingt mille" and 200000 "deux cent mille".
    if (thousands == 1)
        append("mille");
    else if (thousands != 0)
        append(frenchBelowThousand(thousands, false) + " mille");
    // The units end the number, so 280 takes both plurals: "deux cent quatre-vingts".
    if (units != 0) append(frenchBelowThousand(units, true));
    return words;
}

// Expects n from 0 to kLargestSpokenNumber; the sign is handled by the callers. Any language
// outside the three named cases falls through to English.
std::string wordsOfMagnitude(std::int64_t n, SpeechLanguage language) {
    switch (language) {
        case SpeechLanguage::German:
            return germanWords(n);
        case SpeechLanguage::Spanish:
            return spanishWords(n);
        case SpeechLanguage::French:
            return frenchWords(n);
        case SpeechLanguage::English:
            break;
    }
    return englishWords(n);
}

// Takes a digit from 0 to 9; each ones table has at least ten entries, so every digit has a word.
const char* digitWord(int digit, SpeechLanguage language) {
    switch (language) {
        case SpeechLanguage::German:
            return kGermanOnes[digit];
        case SpeechLanguage::Spanish:
            return kSpanishOnes[digit];
        case SpeechLanguage::French:
            return kFrenchOnes[digit];
        case SpeechLanguage::English:
            break;
    }
    return kEnglishOnes[digit];
}

// ---- Reading a question ---------------------------------------------------------------------------

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

enum class Sign { Plus, Minus, Times, DividedBy, Open, Close, Equals };

struct SignSpelling {
    std::string_view text;
    Sign sign;
};

// The signs a question can show, the game's own and the printed ones. Letters are not here: a lone x is
// read as a word of its own (see nextToken).
constexpr std::array<SignSpelling, 16> kSignSpellings{{
    {"+", Sign::Plus},
    {"-", Sign::Minus},
    {"\u2212", Sign::Minus},  // −
    {"\u2013", Sign::Minus},  // –
    {"*", Sign::Times},
    {"\u00D7", Sign::Times},  // ×
    {"\u00B7", Sign::Times},  // ·
    {"/", Sign::DividedBy},
    {"\u00F7", Sign::DividedBy},  // ÷
    {":", Sign::DividedBy},
    {"(", Sign::Open},
    {"[", Sign::Open},
    {")", Sign::Close},
    {"]", Sign::Close},
    {"=", Sign::Equals},
    {"\u2236", Sign::DividedBy},  // ∶
}};

struct Token {
    // `sign` is read only for Sign tokens; the other types keep its default.
    enum class Type { Number, Sign, Other } type;
    std::string_view text;  // the number's digits (and point), or the text passed on
    Sign sign = Sign::Plus;
};

// The length in bytes of the UTF-8 sequence that begins with c (1 for a stray byte).
std::size_t utf8Length(unsigned char c) {
    // Ranges of the lead byte: 0xF0 and above start four bytes, 0xE0 three, 0xC0 two; ASCII and
    // continuation bytes count as one, so a scan always moves forward.
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Returns the first spelling that begins the text; substr shortens itself at the end of the text,
// so a spelling longer than what is left never matches.
const SignSpelling* signAt(std::string_view text) {
    for (const SignSpelling& s : kSignSpellings)
        if (text.substr(0, s.text.size()) == s.text) return &s;
    return nullptr;
}

// For example, "7X(3+4)=" gives Number 7, Sign times (X), Sign open, Number 3, Sign plus, Number
// 4, Sign close, Sign equals; blanks separate tokens but never become tokens.
std::vector<Token> tokens(std::string_view text) {
    std::vector<Token> result;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isBlank(c)) {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (isDigit(c)) {
            std::size_t end = i;
            while (end < text.size() && isDigit(text[end])) ++end;
            // A point is part of the number only when a digit follows it: "3." gives the number
            // "3" and then "." as text of its own, and only the first point is taken.
            if (end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) {
                ++end;
                while (end < text.size() && isDigit(text[end])) ++end;
            }
            result.push_back({Token::Type::Number, text.substr(i, end - i)});
            i = end;
            continue;
        }
        if (isAsciiLetter(c)) {
            std::size_t end = i;
            while (end < text.size() && isAsciiLetter(text[end])) ++end;
            const std::string_view word = text.substr(i, end - i);
            // Only a whole letter run of exactly x or X means times; "max" or "xy" stays a word,
            // while in "3x4" the digits end the run, so x stands alone.
            if (word == "x" || word == "X")
                result.push_back({Token::Type::Sign, word, Sign::Times});
            else
                result.push_back({Token::Type::Other, word});
            i = end;
            continue;
        }
        if (const SignSpelling* s = signAt(rest)) {
            result.push_back({Token::Type::Sign, s->text, s->sign});
            i += s->text.size();
            continue;
        }
        // Anything else up to the next blank, digit, letter or sign goes on as it is.
        std::size_t end = i;
        // Moves by whole UTF-8 sequences so that a character is never split, and stops before any
        // sign: "é+" gives "é" and then plus. The sign check at the start position already failed,
        // so at least one character is taken.
        while (end < text.size() && !isBlank(text[end]) && !isDigit(text[end]) && !isAsciiLetter(text[end]) &&
               !signAt(text.substr(end)))
            end += utf8Length(static_cast<unsigned char>(text[end]));
        // A UTF-8 sequence cut off at the end of the text could step past its size; the clamp
        // keeps the substring inside the text.
        end = std::min(end, text.size());
        result.push_back({Token::Type::Other, text.substr(i, end - i)});
        i = end;
    }
    return result;
}

// The digits of a number token ("1234" or "3.25") in words; negative puts the minus word first.
std::string numberTokenInWords(std::string_view digits, bool negative, SpeechLanguage language) {
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    std::string words;
    // Leading zeros say nothing ("07" is seven); more digits than the speller knows stand as they are.
    std::size_t first = whole.find_first_not_of('0');
    // An all-zero whole part such as "000" becomes "0", which is spelled as the word for zero.
    const std::string_view significant =
        first == std::string_view::npos ? std::string_view("0") : whole.substr(first);
    // Twelve significant digits reach at most 999999999999, which is kLargestSpokenNumber; longer
    // runs keep their digits, leading zeros included, and never reach the accumulation below.
    if (significant.size() > 12) {
        words = std::string(whole);
    } else {
        std::int64_t value = 0;
        for (const char d : significant) value = value * 10 + (d - '0');
        if (value > kLargestSpokenNumber)
            words = std::string(whole);
        else
            words = wordsOfMagnitude(value, language);
    }
    // For example, "3.05" gives "three", then "point", then one word per digit: "three point zero
    // five".
    if (point != std::string_view::npos) {
        (words += ' ') += signWords(language).point;
        for (const char d : digits.substr(point + 1)) (words += ' ') += digitWord(d - '0', language);
    }
    if (negative) words = std::string(signWords(language).minus) + ' ' + words;
    return words;
}

const char* signInWords(Sign sign, const SignWords& words) {
    switch (sign) {
        case Sign::Plus:
            return words.plus;
        case Sign::Minus:
            return words.minus;
        case Sign::Times:
            return words.times;
        case Sign::DividedBy:
            return words.dividedBy;
        case Sign::Open:
            return words.openBracket;
        case Sign::Close:
            return words.closeBracket;
        case Sign::Equals:
            return words.equals;
    }
    return "";
}

// Words gathered into clauses: a clause is a run of words, and clauses are joined by ", ".
class Clauses {
public:
    // Adds to the open clause, with a space between words.
    void addWord(std::string_view word) {
        if (!current_.empty()) current_ += ' ';
        current_ += word;
    }
    // A clause of its own, between commas.
    void addClause(std::string_view clause) {
        endClause();
        addWord(clause);
        endClause();
    }
    void endClause() {
        // An empty open clause ends nothing, so two addClause calls in a row never leave an empty
        // clause between commas.
        if (current_.empty()) return;
        if (!text_.empty()) text_ += ", ";
        text_ += current_;
        current_.clear();
    }
    // Closes the open clause and moves the gathered text out; both callers call it once, as their
    // last step.
    std::string text() {
        endClause();
        return std::move(text_);
    }

private:
    std::string text_;
    std::string current_;
};

}  // namespace

// Matches only these exact lowercase codes; "EN" or "en-GB" give nothing.
std::optional<SpeechLanguage> speechLanguageFromCode(std::string_view code) {
    if (code == "en") return SpeechLanguage::English;
    if (code == "de") return SpeechLanguage::German;
    if (code == "es") return SpeechLanguage::Spanish;
    if (code == "fr") return SpeechLanguage::French;
    return std::nullopt;
}

// Inside the range, -value is at most kLargestSpokenNumber, so it can be negated; -5 gives the
// minus word, a space, then "five".
std::string numberInWords(std::int64_t value, SpeechLanguage language) {
    // The magnitude of the most negative number does not fit in its own type: it stands as digits.
    if (value < -kLargestSpokenNumber || value > kLargestSpokenNumber) return std::to_string(value);
    if (value < 0) return std::string(signWords(language).minus) + ' ' + wordsOfMagnitude(-value, language);
    return wordsOfMagnitude(value, language);
}

// Trace of "7X(3+4)=": "seven times" forms a clause, the open bracket is a clause of its own, then
// "three plus four", then the close bracket alone, then "equals", and the clauses are joined by ",
// ".
std::string spokenQuestion(std::string_view question, SpeechLanguage language) {
    const SignWords& words = signWords(language);
    const std::vector<Token> all = tokens(question);
    Clauses clauses;
    // A minus is a number's own sign where no number or closing bracket stands before it.
    bool afterOperand = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Token& t = all[i];
        switch (t.type) {
            case Token::Type::Number:
                clauses.addWord(numberTokenInWords(t.text, false, language));
                afterOperand = true;
                break;
            case Token::Type::Other:
                clauses.addWord(t.text);
                // Passed-on text counts as an operand, so a minus after it is read as the
                // operation.
                afterOperand = true;
                break;
            case Token::Type::Sign:
                // When no operand stands before the minus and a number follows, the minus and the
                // number become one word group, "minus three", and ++i skips the number. In "5-3"
                // the minus follows an operand and is read as the operation.
                if (t.sign == Sign::Minus && !afterOperand && i + 1 < all.size() &&
                    all[i + 1].type == Token::Type::Number) {
                    clauses.addWord(numberTokenInWords(all[i + 1].text, true, language));
                    ++i;
                    afterOperand = true;
                } else if (t.sign == Sign::Open || t.sign == Sign::Close) {
                    clauses.addClause(signInWords(t.sign, words));
                    // Only a close bracket counts as an operand, so in "(2+3)-1" the minus is the
                    // operation; after an open bracket, a minus belongs to the number that
                    // follows.
                    afterOperand = t.sign == Sign::Close;
                } else {
                    clauses.addWord(signInWords(t.sign, words));
                    // Every other sign, a minus with no number after it included, leaves no
                    // operand behind, so a minus that comes next is read as a sign of the number
                    // that follows it.
                    afterOperand = false;
                }
                break;
        }
    }
    return clauses.text();
}

// Each term becomes a clause of its own: "-4, 10" gives "minus four, ten". A blank word depends on
// how many "?" came before it, not on where it stands.
std::string spokenSequence(std::string_view terms, SpeechLanguage language) {
    const SignWords& words = signWords(language);
    Clauses clauses;
    int blanks = 0;
    std::size_t i = 0;
    while (i < terms.size()) {
        if (isBlank(terms[i]) || terms[i] == ',') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < terms.size() && !isBlank(terms[end]) && terms[end] != ',') ++end;
        const std::string_view term = terms.substr(i, end - i);
        i = end;
        if (term == "?") {
            ++blanks;
            clauses.addClause(blanks == 1 ? words.firstBlank : blanks == 2 ? words.secondBlank : words.blank);
            continue;
        }
        // A lone "-" is not taken as negative; it has no digits and is passed on as it stands.
        const bool negative = term.size() > 1 && term[0] == '-';
        const std::string_view digits = negative ? term.substr(1) : term;
        // Only plain digits count as a number here; "3.5" or "+3" are passed on unchanged, unlike
        // in spokenQuestion.
        const bool isNumber =
            !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
        clauses.addClause(isNumber ? numberTokenInWords(digits, negative, language) : std::string(term));
    }
    return clauses.text();
}

}  // namespace mathdrill
