// SPDX-License-Identifier: GPL-3.0-or-later
// The question in words: numbers in English, German and Spanish, every kind's question and every sign
// in the three languages, French numbers, signs and blanks in a table of their own, and every question
// the engine draws spoken without a digit or sign left over in all four.
#include "engine/spoken_question.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/chained_kinds.h"
#include "engine/drills.h"
#include "engine/practice_plan.h"
#include "engine/sequence_puzzles.h"
#include "support/seeded_source.h"

namespace mathdrill {
namespace {

using testing::seededSource;

// One text in the three languages.
struct InWords {
    // One expected text per language; French is checked in its own tests below.
    const char* en;
    const char* de;
    const char* es;
};

// Calls say once per language and compares each result with its field, so one row checks three
// results.
void expectInEveryLanguage(const InWords& expected, const std::function<std::string(SpeechLanguage)>& say) {
    EXPECT_EQ(say(SpeechLanguage::English), expected.en);
    EXPECT_EQ(say(SpeechLanguage::German), expected.de);
    EXPECT_EQ(say(SpeechLanguage::Spanish), expected.es);
}

// ---- Numbers ---------------------------------------------------------------------------------------

struct NumberRow {
    // The number to spell; it is also what a failing row prints and, through the name generator
    // below, the test's name.
    std::int64_t value;
    InWords words;
};

// gtest finds this overload through NumberRow's namespace and uses it to print a parameter, so a
// failing row shows only its number instead of raw bytes.
void PrintTo(const NumberRow& row, std::ostream* out) {
    *out << row.value;
}

// Parameterized over the rows of kNumbers.
class NumberInWordsTest : public ::testing::TestWithParam<NumberRow> {};

TEST_P(NumberInWordsTest, SaysTheNumberAsAChildHearsIt) {
    const NumberRow& row = GetParam();
    // The lambda captures the row by reference and is called while the row is alive, once per
    // language.
    expectInEveryLanguage(row.words, [&row](SpeechLanguage l) { return numberInWords(row.value, l); });
}

// clang-format off
const NumberRow kNumbers[] = {
    {0, {"zero", "null", "cero"}},
    {1, {"one", "eins", "uno"}},
    {7, {"seven", "sieben", "siete"}},
    {11, {"eleven", "elf", "once"}},
    {16, {"sixteen", "sechzehn", "dieciséis"}},
    {17, {"seventeen", "siebzehn", "diecisiete"}},
    {21, {"twenty-one", "einundzwanzig", "veintiuno"}},
    {22, {"twenty-two", "zweiundzwanzig", "veintidós"}},
    {30, {"thirty", "dreißig", "treinta"}},
    {31, {"thirty-one", "einunddreißig", "treinta y uno"}},
    {99, {"ninety-nine", "neunundneunzig", "noventa y nueve"}},
    {100, {"one hundred", "einhundert", "cien"}},
    {101, {"one hundred and one", "einhunderteins", "ciento uno"}},
    {115, {"one hundred and fifteen", "einhundertfünfzehn", "ciento quince"}},
    {200, {"two hundred", "zweihundert", "doscientos"}},
    {521, {"five hundred and twenty-one", "fünfhunderteinundzwanzig", "quinientos veintiuno"}},
    {777, {"seven hundred and seventy-seven", "siebenhundertsiebenundsiebzig", "setecientos setenta y siete"}},
    {999, {"nine hundred and ninety-nine", "neunhundertneunundneunzig", "novecientos noventa y nueve"}},
    {1000, {"one thousand", "eintausend", "mil"}},
    {1001, {"one thousand and one", "eintausendeins", "mil uno"}},
    {1100, {"one thousand one hundred", "eintausendeinhundert", "mil cien"}},
    {2021, {"two thousand and twenty-one", "zweitausendeinundzwanzig", "dos mil veintiuno"}},
    {4995, {"four thousand nine hundred and ninety-five", "viertausendneunhundertfünfundneunzig",
            "cuatro mil novecientos noventa y cinco"}},
    {9990, {"nine thousand nine hundred and ninety", "neuntausendneunhundertneunzig",
            "nueve mil novecientos noventa"}},
    {10000, {"ten thousand", "zehntausend", "diez mil"}},
    {21000, {"twenty-one thousand", "einundzwanzigtausend", "veintiún mil"}},
    {31000, {"thirty-one thousand", "einunddreißigtausend", "treinta y un mil"}},
    {100000, {"one hundred thousand", "einhunderttausend", "cien mil"}},
    {101000, {"one hundred and one thousand", "einhunderteintausend", "ciento un mil"}},
    {999999, {"nine hundred and ninety-nine thousand nine hundred and ninety-nine",
              "neunhundertneunundneunzigtausendneunhundertneunundneunzig",
              "novecientos noventa y nueve mil novecientos noventa y nueve"}},
    {1000000, {"one million", "eine Million", "un millón"}},
    {1000001, {"one million and one", "eine Million eins", "un millón uno"}},
    {2500000, {"two million five hundred thousand", "zwei Millionen fünfhunderttausend",
               "dos millones quinientos mil"}},
    {21000000, {"twenty-one million", "einundzwanzig Millionen", "veintiún millones"}},
    {24990001, {"twenty-four million nine hundred and ninety thousand and one",
                "vierundzwanzig Millionen neunhundertneunzigtausendeins",
                "veinticuatro millones novecientos noventa mil uno"}},
    {999999999, {"nine hundred and ninety-nine million nine hundred and ninety-nine thousand nine hundred and "
                 "ninety-nine",
                 "neunhundertneunundneunzig Millionen neunhundertneunundneunzigtausendneunhundertneunundneunzig",
                 "novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos noventa y "
                 "nueve"}},
    {1000000000, {"one billion", "eine Milliarde", "mil millones"}},
    {2001000000, {"two billion one million", "zwei Milliarden eine Million", "dos mil un millones"}},
    {-1, {"minus one", "minus eins", "menos uno"}},
    {-5, {"minus five", "minus fünf", "menos cinco"}},
    {-21000, {"minus twenty-one thousand", "minus einundzwanzigtausend", "menos veintiún mil"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, NumberInWordsTest, ::testing::ValuesIn(kNumbers),
                         [](const ::testing::TestParamInfo<NumberRow>& info) {
                             // gtest names may hold only letters, digits and underscores, so a
                             // negative value is named "minus" plus its magnitude: -21000 becomes
                             // "minus21000". Names must be unique, so no value may appear twice in
                             // the table.
                             const std::int64_t v = info.param.value;
                             return (v < 0 ? "minus" + std::to_string(-v) : std::to_string(v));
                         });

// Checks the edges of the speller in all four languages.
TEST(NumberInWords, BeyondTheSpellerTheDigitsStand) {
    for (const SpeechLanguage l :
         {SpeechLanguage::English, SpeechLanguage::German, SpeechLanguage::Spanish, SpeechLanguage::French}) {
        // The number one past kLargestSpokenNumber must come back as the plain digits
        // 1000000000000.
        EXPECT_EQ(numberInWords(kLargestSpokenNumber + 1, l), "1000000000000");
        // The smallest int64_t has no positive counterpart, so it cannot be negated and spelled;
        // its digits must come back unchanged.
        EXPECT_EQ(numberInWords(std::numeric_limits<std::int64_t>::min(), l),
                  std::to_string(std::numeric_limits<std::int64_t>::min()));
        // The largest spoken number itself must still be spelled, so its text may not begin with a
        // digit.
        EXPECT_NE(numberInWords(kLargestSpokenNumber, l).find_first_of("0123456789"), 0u);
    }
}

// Each of the 10001 numbers in each of the four languages must give a non-empty text without
// digits. No two numbers in one language may give the same text.
TEST(NumberInWords, EveryNumberUpToTenThousandIsWordsOnlyAndDistinct) {
    // Two numbers said alike would be the same question to a child who listens.
    for (const SpeechLanguage l :
         {SpeechLanguage::English, SpeechLanguage::German, SpeechLanguage::Spanish, SpeechLanguage::French}) {
        std::set<std::string> said;
        // ASSERT stops at the first failure, so a broken speller reports one number instead of
        // thousands.
        for (std::int64_t n = 0; n <= 10000; ++n) {
            const std::string words = numberInWords(n, l);
            ASSERT_EQ(words.find_first_of("0123456789"), std::string::npos) << n;
            ASSERT_FALSE(words.empty()) << n;
            // insert returns false in second when an earlier number was already said with these
            // words.
            ASSERT_TRUE(said.insert(words).second) << n << " said as " << words << " again";
        }
    }
}

// ---- Questions --------------------------------------------------------------------------------------

struct QuestionRow {
    // The row's gtest name, used by rowName below; it must be unique and made only of letters,
    // digits and underscores.
    const char* name;
    // The question text exactly as handed to spokenQuestion.
    const char* question;
    InWords words;
};

// A failing row prints its question rather than the row's bytes.
void PrintTo(const QuestionRow& row, std::ostream* out) {
    *out << row.question;
}

class SpokenQuestionTest : public ::testing::TestWithParam<QuestionRow> {};

TEST_P(SpokenQuestionTest, SaysTheQuestionInEachLanguage) {
    const QuestionRow& row = GetParam();
    // spokenQuestion receives the raw question and the language; each row checks three languages.
    expectInEveryLanguage(row.words, [&row](SpeechLanguage l) { return spokenQuestion(row.question, l); });
}

// clang-format off
// A question of every kind, as the engine writes it (the examples of each kind's law).
const QuestionRow kKindQuestions[] = {
    {"kind1", "12+30+7+25=", {"twelve plus thirty plus seven plus twenty-five equals",
                              "zwölf plus dreißig plus sieben plus fünfundzwanzig gleich",
                              "doce más treinta más siete más veinticinco igual a"}},
    {"kind2", "31+8+44=", {"thirty-one plus eight plus forty-four equals",
                           "einunddreißig plus acht plus vierundvierzig gleich",
                           "treinta y uno más ocho más cuarenta y cuatro igual a"}},
    {"kind3", "90-12-30-7=", {"ninety minus twelve minus thirty minus seven equals",
                              "neunzig minus zwölf minus dreißig minus sieben gleich",
                              "noventa menos doce menos treinta menos siete igual a"}},
    {"kind4", "75-20-33=", {"seventy-five minus twenty minus thirty-three equals",
                            "fünfundsiebzig minus zwanzig minus dreiunddreißig gleich",
                            "setenta y cinco menos veinte menos treinta y tres igual a"}},
    {"kind5", "7X6+15=", {"seven times six plus fifteen equals", "sieben mal sechs plus fünfzehn gleich",
                          "siete por seis más quince igual a"}},
    {"kind6", "9X4+8X5=", {"nine times four plus eight times five equals",
                           "neun mal vier plus acht mal fünf gleich",
                           "nueve por cuatro más ocho por cinco igual a"}},
    {"kind7", "3X4X5+17=", {"three times four times five plus seventeen equals",
                            "drei mal vier mal fünf plus siebzehn gleich",
                            "tres por cuatro por cinco más diecisiete igual a"}},
    {"kind8", "6X3X4-25=", {"six times three times four minus twenty-five equals",
                            "sechs mal drei mal vier minus fünfundzwanzig gleich",
                            "seis por tres por cuatro menos veinticinco igual a"}},
    {"kind9", "3X2X4X2=", {"three times two times four times two equals", "drei mal zwei mal vier mal zwei gleich",
                           "tres por dos por cuatro por dos igual a"}},
    {"kind10", "48/3/2/2=", {"forty-eight divided by three divided by two divided by two equals",
                             "achtundvierzig geteilt durch drei geteilt durch zwei geteilt durch zwei gleich",
                             "cuarenta y ocho entre tres entre dos entre dos igual a"}},
    {"kind11", "72/3/4+9=", {"seventy-two divided by three divided by four plus nine equals",
                             "zweiundsiebzig geteilt durch drei geteilt durch vier plus neun gleich",
                             "setenta y dos entre tres entre cuatro más nueve igual a"}},
    {"kind12", "(12+9)X4=", {"open bracket, twelve plus nine, close bracket, times four equals",
                             "Klammer auf, zwölf plus neun, Klammer zu, mal vier gleich",
                             "abre paréntesis, doce más nueve, cierra paréntesis, por cuatro igual a"}},
    {"kind13", "(17+31)/6=", {"open bracket, seventeen plus thirty-one, close bracket, divided by six equals",
                              "Klammer auf, siebzehn plus einunddreißig, Klammer zu, geteilt durch sechs gleich",
                              "abre paréntesis, diecisiete más treinta y uno, cierra paréntesis, entre seis igual a"}},
    {"kind14", "(45-38)X6=", {"open bracket, forty-five minus thirty-eight, close bracket, times six equals",
                              "Klammer auf, fünfundvierzig minus achtunddreißig, Klammer zu, mal sechs gleich",
                              "abre paréntesis, cuarenta y cinco menos treinta y ocho, cierra paréntesis, por seis "
                              "igual a"}},
    {"kind15", "27X3-40=", {"twenty-seven times three minus forty equals",
                            "siebenundzwanzig mal drei minus vierzig gleich",
                            "veintisiete por tres menos cuarenta igual a"}},
    {"kind16", "3X(12+17)=", {"three times, open bracket, twelve plus seventeen, close bracket, equals",
                              "drei mal, Klammer auf, zwölf plus siebzehn, Klammer zu, gleich",
                              "tres por, abre paréntesis, doce más diecisiete, cierra paréntesis, igual a"}},
    {"kind17", "84/(9+5)=", {"eighty-four divided by, open bracket, nine plus five, close bracket, equals",
                             "vierundachtzig geteilt durch, Klammer auf, neun plus fünf, Klammer zu, gleich",
                             "ochenta y cuatro entre, abre paréntesis, nueve más cinco, cierra paréntesis, igual a"}},
    {"kind18", "4X(23-9)=", {"four times, open bracket, twenty-three minus nine, close bracket, equals",
                             "vier mal, Klammer auf, dreiundzwanzig minus neun, Klammer zu, gleich",
                             "cuatro por, abre paréntesis, veintitrés menos nueve, cierra paréntesis, igual a"}},
    {"kind19", "63/(30-23)=", {"sixty-three divided by, open bracket, thirty minus twenty-three, close bracket, "
                               "equals",
                               "dreiundsechzig geteilt durch, Klammer auf, dreißig minus dreiundzwanzig, Klammer zu, "
                               "gleich",
                               "sesenta y tres entre, abre paréntesis, treinta menos veintitrés, cierra paréntesis, "
                               "igual a"}},
    {"kind20", "(24/3+5)X4=", {"open bracket, twenty-four divided by three plus five, close bracket, times four "
                               "equals",
                               "Klammer auf, vierundzwanzig geteilt durch drei plus fünf, Klammer zu, mal vier gleich",
                               "abre paréntesis, veinticuatro entre tres más cinco, cierra paréntesis, por cuatro "
                               "igual a"}},
    {"kind21", "(4X5+22)/7=", {"open bracket, four times five plus twenty-two, close bracket, divided by seven "
                               "equals",
                               "Klammer auf, vier mal fünf plus zweiundzwanzig, Klammer zu, geteilt durch sieben "
                               "gleich",
                               "abre paréntesis, cuatro por cinco más veintidós, cierra paréntesis, entre siete "
                               "igual a"}},
    {"kind22", "6X(24/3-5)=", {"six times, open bracket, twenty-four divided by three minus five, close bracket, "
                               "equals",
                               "sechs mal, Klammer auf, vierundzwanzig geteilt durch drei minus fünf, Klammer zu, "
                               "gleich",
                               "seis por, abre paréntesis, veinticuatro entre tres menos cinco, cierra paréntesis, "
                               "igual a"}},
    {"kind23", "15+(40-33)X6=", {"fifteen plus, open bracket, forty minus thirty-three, close bracket, times six "
                                 "equals",
                                 "fünfzehn plus, Klammer auf, vierzig minus dreiunddreißig, Klammer zu, mal sechs "
                                 "gleich",
                                 "quince más, abre paréntesis, cuarenta menos treinta y tres, cierra paréntesis, por "
                                 "seis igual a"}},
    {"kind24", "9X7-(50-44)=", {"nine times seven minus, open bracket, fifty minus forty-four, close bracket, "
                                "equals",
                                "neun mal sieben minus, Klammer auf, fünfzig minus vierundvierzig, Klammer zu, gleich",
                                "nueve por siete menos, abre paréntesis, cincuenta menos cuarenta y cuatro, cierra "
                                "paréntesis, igual a"}},
    {"kind25", "2+(100-99)X2=", {"two plus, open bracket, one hundred minus ninety-nine, close bracket, times two "
                                 "equals",
                                 "zwei plus, Klammer auf, einhundert minus neunundneunzig, Klammer zu, mal zwei "
                                 "gleich",
                                 "dos más, abre paréntesis, cien menos noventa y nueve, cierra paréntesis, por dos "
                                 "igual a"}},
    {"kind26Addition", "23+41=", {"twenty-three plus forty-one equals", "dreiundzwanzig plus einundvierzig gleich",
                                  "veintitrés más cuarenta y uno igual a"}},
    {"kind26Subtraction", "10000-5000=", {"ten thousand minus five thousand equals",
                                          "zehntausend minus fünftausend gleich", "diez mil menos cinco mil igual a"}},
    {"kind27Multiplication", "7X9=", {"seven times nine equals", "sieben mal neun gleich",
                                      "siete por nueve igual a"}},
    {"kind27Division", "63/7=", {"sixty-three divided by seven equals", "dreiundsechzig geteilt durch sieben gleich",
                                 "sesenta y tres entre siete igual a"}},
    {"kind27PaperDivision", "24990001/4999=", {"twenty-four million nine hundred and ninety thousand and one divided "
                                               "by four thousand nine hundred and ninety-nine equals",
                                               "vierundzwanzig Millionen neunhundertneunzigtausendeins geteilt durch "
                                               "viertausendneunhundertneunundneunzig gleich",
                                               "veinticuatro millones novecientos noventa mil uno entre cuatro mil "
                                               "novecientos noventa y nueve igual a"}},
    {"kind28", "9990-4995=", {"nine thousand nine hundred and ninety minus four thousand nine hundred and ninety-five "
                              "equals",
                              "neuntausendneunhundertneunzig minus viertausendneunhundertfünfundneunzig gleich",
                              "nueve mil novecientos noventa menos cuatro mil novecientos noventa y cinco igual a"}},
};

// The signs as print and other programs write them, negative numbers, and text the speller does not know.
const QuestionRow kForms[] = {
    {"printedSignsWithSpaces", "7 × (3 + 4) =", {"seven times, open bracket, three plus four, close bracket, equals",
                                                "sieben mal, Klammer auf, drei plus vier, Klammer zu, gleich",
                                                "siete por, abre paréntesis, tres más cuatro, cierra paréntesis, "
                                                "igual a"}},
    {"divisionSign", "12 ÷ 4 =", {"twelve divided by four equals", "zwölf geteilt durch vier gleich",
                                  "doce entre cuatro igual a"}},
    {"colonDivides", "8:2=", {"eight divided by two equals", "acht geteilt durch zwei gleich",
                              "ocho entre dos igual a"}},
    {"otherTimesSigns", "2x3*4·5=", {"two times three times four times five equals",
                                     "zwei mal drei mal vier mal fünf gleich", "dos por tres por cuatro por cinco igual a"}},
    {"squareBrackets", "[3+4]X2=", {"open bracket, three plus four, close bracket, times two equals",
                                    "Klammer auf, drei plus vier, Klammer zu, mal zwei gleich",
                                    "abre paréntesis, tres más cuatro, cierra paréntesis, por dos igual a"}},
    {"typographicMinus", "5 − 8 = −3", {"five minus eight equals minus three", "fünf minus acht gleich minus drei",
                                        "cinco menos ocho igual a menos tres"}},
    {"negativeFirst", "-5+3=", {"minus five plus three equals", "minus fünf plus drei gleich",
                                "menos cinco más tres igual a"}},
    {"negativeAfterMinus", "3--5=", {"three minus minus five equals", "drei minus minus fünf gleich",
                                     "tres menos menos cinco igual a"}},
    {"negativeAfterTimes", "2X-3=", {"two times minus three equals", "zwei mal minus drei gleich",
                                     "dos por menos tres igual a"}},
    {"negativeInBrackets", "(-4)X2=", {"open bracket, minus four, close bracket, times two equals",
                                       "Klammer auf, minus vier, Klammer zu, mal zwei gleich",
                                       "abre paréntesis, menos cuatro, cierra paréntesis, por dos igual a"}},
    {"minusBeforeBracket", "-(3+4)=", {"minus, open bracket, three plus four, close bracket, equals",
                                       "minus, Klammer auf, drei plus vier, Klammer zu, gleich",
                                       "menos, abre paréntesis, tres más cuatro, cierra paréntesis, igual a"}},
    {"leadingZeros", "07+0=", {"seven plus zero equals", "sieben plus null gleich", "siete más cero igual a"}},
    {"decimalPoint", "0.25+1=", {"zero point two five plus one equals", "null Komma zwei fünf plus eins gleich",
                                 "cero coma dos cinco más uno igual a"}},
    {"unknownSign", "3 % 4 ?", {"three % four ?", "drei % vier ?", "tres % cuatro ?"}},
    {"unknownWord", "box+1=", {"box plus one equals", "box plus eins gleich", "box más uno igual a"}},
    {"unknownLetterBeforeNumber", "a1", {"a one", "a eins", "a uno"}},
    {"unknownUnicode", "π≈3", {"π≈ three", "π≈ drei", "π≈ tres"}},
    {"tooManyDigits", "1234567890123+1=", {"1234567890123 plus one equals", "1234567890123 plus eins gleich",
                                           "1234567890123 más uno igual a"}},
    {"nothing", "", {"", "", ""}},
};
// clang-format on

const auto rowName = [](const ::testing::TestParamInfo<QuestionRow>& info) {
    // Names each instance after its row's name field, so a failure names, for example, kind12 or
    // decimalPoint.
    return std::string(info.param.name);
};
// Both tables run the same test body, under the separate prefixes EveryKind and Forms.
INSTANTIATE_TEST_SUITE_P(EveryKind, SpokenQuestionTest, ::testing::ValuesIn(kKindQuestions), rowName);
INSTANTIATE_TEST_SUITE_P(Forms, SpokenQuestionTest, ::testing::ValuesIn(kForms), rowName);

// Question marks are blanks: the first two are named first and second, and any later one is a
// plain blank. Spaces separate terms without making empty items, so the leading and double spaces
// in " 3 6  ? 12 ?" vanish.
TEST(SpokenSequence, SaysTheTermsAndWhichBlankIsWhich) {
    expectInEveryLanguage(
        {"three, six, first blank, twelve, second blank", "drei, sechs, erste Lücke, zwölf, zweite Lücke",
         "tres, seis, primer hueco, doce, segundo hueco"},
        [](SpeechLanguage l) { return spokenSequence(" 3 6  ? 12 ?", l); });
    // Commas separate terms as spaces do, a third blank gets no ordinal, -2 is said as a negative
    // number, and the unknown word n is said as written.
    expectInEveryLanguage(
        {"first blank, second blank, blank, minus two, n", "erste Lücke, zweite Lücke, Lücke, minus zwei, n",
         "primer hueco, segundo hueco, hueco, menos dos, n"},
        [](SpeechLanguage l) { return spokenSequence("?,?,? -2 n", l); });
}

// ---- French --------------------------------------------------------------------------------------

struct FrenchRow {
    // The number and its expected French text.
    std::int64_t value;
    const char* words;
};

// French counts seventy and ninety on from sixty and eighty. Quatre-vingt and cent take a plural s
// only when nothing follows them: 80 is quatre-vingts but 81 and 80000 drop the s, and 200 is deux
// cents but 201 and 200000 are not. One after twenty to sixty, and eleven after sixty, join with
// et.
TEST(FrenchNumbers, CountInTwentiesAndTakeTheirPluralsOnlyAtTheEnd) {
    // clang-format off
    const FrenchRow rows[] = {
        {0, "zéro"}, {1, "un"}, {16, "seize"}, {17, "dix-sept"}, {21, "vingt et un"}, {22, "vingt-deux"},
        {61, "soixante et un"}, {70, "soixante-dix"}, {71, "soixante et onze"}, {77, "soixante-dix-sept"},
        {80, "quatre-vingts"}, {81, "quatre-vingt-un"}, {90, "quatre-vingt-dix"}, {91, "quatre-vingt-onze"},
        {99, "quatre-vingt-dix-neuf"}, {100, "cent"}, {101, "cent un"}, {200, "deux cents"},
        {201, "deux cent un"}, {280, "deux cent quatre-vingts"}, {1000, "mille"}, {1001, "mille un"},
        {2000, "deux mille"}, {21000, "vingt et un mille"}, {80000, "quatre-vingt mille"},
        {200000, "deux cent mille"},
        {999999, "neuf cent quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf"},
        {1000000, "un million"}, {2000000, "deux millions"}, {80000000, "quatre-vingts millions"},
        {200000000, "deux cents millions"}, {1000000000, "un milliard"},
        {2001000000, "deux milliards un million"}, {-21000, "moins vingt et un mille"},
    };
    // clang-format on
    for (const FrenchRow& row : rows) EXPECT_EQ(numberInWords(row.value, SpeechLanguage::French), row.words);
}

// French has no table of its own for questions, so brackets, division, the typographic minus and a
// decimal point are checked here in one pass.
TEST(FrenchNumbers, QuestionsAndSequencesSayEverySignAndBlank) {
    const std::pair<const char*, const char*> questions[] = {
        {"3X(12+17)=", "trois fois, ouvre la parenthèse, douze plus dix-sept, ferme la parenthèse, égale"},
        {"72/3/4+9=", "soixante-douze divisé par trois divisé par quatre plus neuf égale"},
        {"5 − 8 = −3", "cinq moins huit égale moins trois"},
        {"0.25+1=", "zéro virgule deux cinq plus un égale"},
    };
    // A failure prints the question so its row can be found.
    for (const auto& [question, words] : questions)
        EXPECT_EQ(spokenQuestion(question, SpeechLanguage::French), words) << question;
    // The same two sequences as the three-language test, with the blanks named premier trou,
    // deuxième trou and plain trou.
    EXPECT_EQ(spokenSequence(" 3 6  ? 12 ?", SpeechLanguage::French),
              "trois, six, premier trou, douze, deuxième trou");
    EXPECT_EQ(spokenSequence("?,?,? -2 n", SpeechLanguage::French),
              "premier trou, deuxième trou, trou, moins deux, n");
}

// Only the exact lowercase two-letter codes are known.
TEST(SpeechLanguageFromCode, KnowsTheFourLanguagesOfTheGame) {
    EXPECT_EQ(speechLanguageFromCode("en"), SpeechLanguage::English);
    EXPECT_EQ(speechLanguageFromCode("de"), SpeechLanguage::German);
    EXPECT_EQ(speechLanguageFromCode("es"), SpeechLanguage::Spanish);
    EXPECT_EQ(speechLanguageFromCode("fr"), SpeechLanguage::French);
    // Empty text, a language the game does not speak, uppercase codes and three-letter codes all
    // give no language.
    for (const char* unknown : {"", "it", "EN", "FR", "eng"})
        EXPECT_EQ(speechLanguageFromCode(unknown), std::nullopt);
}

// ---- Every question the engine draws -------------------------------------------------------------

// The first thing in the words that is not a word: a digit, a sign, a lone x or a dash outside a word.
std::string leftover(const std::string& words) {
    // One character from this set anywhere in the words means a digit, operator, bracket, equals
    // sign or blank was not spoken. Dashes and x are left out because words contain them.
    static const std::string kSigns = "0123456789+*/()[]=:?";
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char c = words[i];
        if (kSigns.find(c) != std::string::npos) return std::string(1, c);
        // English joins tens and units with a hyphen: "twenty-one"; any other dash is a sign left over.
        const auto letter = [&words](std::size_t j) {
            return j < words.size() && words[j] >= 'a' && words[j] <= 'z';
        };
        // A dash passes only between two lowercase letters, so "twenty-one" and "quatre-vingt-dix"
        // pass. A dash at the start, as in "- five", or one next to a space or digit is returned.
        if (c == '-' && !(i > 0 && letter(i - 1) && letter(i + 1))) return "-";
        // An x standing alone, with the start or a space before it and the end, a space or a comma
        // after it, is a times sign left over. An x inside a word such as "six" or "dix" passes.
        if ((c == 'x' || c == 'X') && (i == 0 || words[i - 1] == ' ') &&
            (i + 1 == words.size() || words[i + 1] == ' ' || words[i + 1] == ','))
            return "x";
        // A multiplication or division sign in UTF-8 (×, ÷) or a typographic minus (−).
        if (words.compare(i, 2, "\u00D7") == 0 || words.compare(i, 2, "\u00F7") == 0 ||
            words.compare(i, 3, "\u2212") == 0)
            return words.substr(i, 2);
    }
    // Empty means the words held nothing left over.
    return {};
}

// Says the question in all four languages. When sequence is set it uses spokenSequence, so its ?
// marks become blanks. The check fails on the first language whose words hold a leftover.
void expectSpokenWhole(const std::string& question, bool sequence = false) {
    for (const SpeechLanguage l :
         {SpeechLanguage::English, SpeechLanguage::German, SpeechLanguage::Spanish, SpeechLanguage::French}) {
        const std::string words = sequence ? spokenSequence(question, l) : spokenQuestion(question, l);
        // ASSERT in a void helper returns from this helper only, so the remaining languages for
        // this question are skipped but the caller's loop goes on.
        ASSERT_EQ(leftover(words), "") << question << " was said as: " << words;
    }
}

TEST(SpokenQuestionOfEveryDraw, LeftoverCatchesWhatTheSpellerMissed) {
    // The check itself: the raw signs and digits are caught, the words pass.
    for (const char* raw : {"7", "+", "x", "(", "=", "- five", "\u00D7", "\u00F7"})
        EXPECT_NE(leftover(raw), "") << raw;
    // Hyphenated tens, an x inside "six", and the commas and capital letters of German words must
    // all pass.
    for (const char* fine : {"twenty-one", "ninety-nine times six", "zehn mal sechs, Klammer zu, gleich"})
        EXPECT_EQ(leftover(fine), "") << fine;
}

// Every chained kind from 1 to kChainedKindCount is drawn at four limits and two levels, and each
// draw is spoken in four languages.
TEST(SpokenQuestionOfEveryDraw, ChainedKindsLeaveNoDigitOrSign) {
    ChainedKinds kinds;
    for (int k = 1; k <= kChainedKindCount; ++k) {
        // Each kind gets its own seed, 500 plus its number, so its draws reproduce on their own.
        RandomSource rng = seededSource(500 + k);
        for (const int limit : {50, 100, 1000, 10000}) {
            for (const Level level : {Level::Easy, Level::Hard}) {
                // A fresh store for each limit and level. generate writes each draw's operands
                // into it and questionText reads them back, so generate must come first.
                OperandStore store;
                QuestionContext ctx{store, rng, limit, level};
                // 60 draws per kind, limit and level.
                for (int draw = 0; draw < 60; ++draw) {
                    kinds.generate(chainedKind(k), ctx);
                    expectSpokenWhole(ChainedKinds::questionText(chainedKind(k), store));
                }
            }
        }
    }
}

TEST(SpokenQuestionOfEveryDraw, DrillsSingleAndOnPaperLeaveNoDigitOrSign) {
    for (const QuestionKind kind : {QuestionKind::AdditionSubtraction, QuestionKind::MultiplicationDivision,
                                    QuestionKind::FourOperations}) {
        // Seeded by 700 plus the kind's number, so each kind's draws reproduce on their own.
        RandomSource rng = seededSource(700 + number(kind));
        for (const int limit : {50, 100, 9990, 10000}) {
            for (const Level level : {Level::Easy, Level::Hard}) {
                OperandStore store;
                QuestionContext ctx{store, rng, limit, level};
                // Both forms of each drill are drawn 150 times for every limit and level: 3 kinds
                // × 4 limits × 2 levels × 2 forms × 150 gives 7200 questions.
                for (const bool forPaper : {false, true})
                    for (int draw = 0; draw < 150; ++draw) expectSpokenWhole(buildDrill(kind, forPaper, ctx));
            }
        }
    }
}

TEST(SpokenQuestionOfEveryDraw, PracticePlanQuestionsLeaveNoDigitOrSign) {
    PracticePlan plan;
    // Every table from 2 to 12, all four operations and operands up to 1000 make a wide plan, so
    // the drawn questions reach large numbers and every sign.
    plan.tables = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    plan.operations = {DrillOperation::Addition, DrillOperation::Subtraction, DrillOperation::Multiplication,
                       DrillOperation::Division};
    plan.first = {1, 1000};
    plan.second = {1, 1000};
    const CheckedPlan checked = checkPracticePlan(plan);
    // The plan must pass checkPracticePlan before any question is drawn from checked.plan.
    ASSERT_TRUE(checked.usable());
    RandomSource rng = seededSource(900);
    // 400 draws from one seeded source, each spoken in four languages.
    for (int draw = 0; draw < 400; ++draw) expectSpokenWhole(drawPlannedQuestion(checked.plan, rng).text);
}

TEST(SpokenQuestionOfEveryDraw, PuzzleSequencesLeaveNoDigitOrSign) {
    RandomSource rng = seededSource(1100);
    // params is kept through all rounds and stages for one limit, so later stages may build on
    // values earlier ones wrote.
    for (const std::int32_t limit : {50, 100, 10000}) {
        SequenceParameters params;
        for (int round = 0; round < 30; ++round) {
            for (int stage = 1; stage <= kSequencePuzzles; ++stage) {
                // Each stage is built once per round, 30 rounds for each limit.
                const SequencePuzzle puzzle = buildSequencePuzzle(stage, rng, limit, params);
                // The text is the first label, a blank, the second label if any, and a final
                // blank, each ? standing for a box. A one-label stage gives its terms followed by
                // two blanks together.
                std::string terms = puzzle.shownTexts[0] + " ? ";
                if (puzzle.shownTexts.size() > 1) terms += puzzle.shownTexts[1];
                // Spoken as a sequence, so the ? marks are said as blanks instead of counting as
                // leftovers.
                expectSpokenWhole(terms + " ?", true);
            }
        }
    }
}

}  // namespace
}  // namespace mathdrill
