// SPDX-License-Identifier: GPL-3.0-or-later
// The game in German, Spanish and French: every message of the translation files is finished, the artwork's
// words follow the language, the language of a start is chosen sensibly, and walking every window in
// another language finds no English text left, while switching back gives the exact English texts.
#include "ui/translations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <array>
#include <map>

#include "app/help_window.h"
#include "app/language_setting.h"
#include "support/game_fixture.h"
#include "support/raw_settings.h"
#include "ui/artwork_words.h"

namespace mathdrill::testing {
namespace {

// Leaves English in force and no saved choice behind, whatever a test did.
class LanguageGuard {
public:
    // Clears any saved language before the test body runs, so a choice left in the settings cannot
    // steer the language a test starts in.
    LanguageGuard() { gameSettings().remove(QStringLiteral("language")); }
    // Switches back to English first and then removes the key, so a later test finds English in
    // force and no saved choice, even after a language button has written one.
    ~LanguageGuard() {
        useLanguage(kEnglish);
        gameSettings().remove(QStringLiteral("language"));
    }
};

// ---------------------------------------------------------------------------------------------------
// The translation files

class TranslationFileTest : public ::testing::TestWithParam<const char*> {};

// Reads the language's .ts file element by element, and checks each translation against the last
// source seen, which relies on source coming before translation inside every message. Any type
// attribute, such as unfinished or vanished, fails, as does a translation that is only whitespace.
// The placeholder check runs both ways: a %2 found only in the translation fails as surely as one
// it drops. %n is not among the markers checked.
TEST_P(TranslationFileTest, EveryMessageIsFinishedAndNotEmpty) {
    QFile file(QStringLiteral(MATHDRILL_I18N_DIR "/mathdrill_%1.ts").arg(QLatin1String(GetParam())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    int messages = 0;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) ++messages;
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() != QLatin1String("translation")) continue;
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        // Plural forms are the translation's child elements.
        const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        EXPECT_TRUE(type.isEmpty()) << type.toStdString() << ": " << source.toStdString();
        EXPECT_FALSE(translation.trimmed().isEmpty()) << "no translation of " << source.toStdString();
        // A placeholder of the source is kept by its translation.
        for (const QString& marker : {QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3")})
            EXPECT_EQ(source.contains(marker), translation.contains(marker)) << source.toStdString();
    }
    // A malformed file ends the loop early with an error, which would otherwise leave too few
    // messages checked without saying why.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // More than 100 messages stops a file that opens but is empty, or holds only a handful of
    // messages, from passing with nothing checked.
    EXPECT_GT(messages, 100);
}

// Each parameter names the file mathdrill_<code>.ts in the translations folder, so a language
// added here needs its file there.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFileTest, ::testing::Values("de", "es", "fr"));

// ---------------------------------------------------------------------------------------------------
// Counts and the forms of their words

struct FileMessage {
    // The text of the message's source element, empty until that element has been read.
    QString source;
    // True when the message element carries numerus="yes", meaning Qt chooses one of several forms
    // by a count.
    bool numerus = false;
    QStringList forms;  // the plural forms, or the one translation
};

// Collects every message of one .ts file in file order, and returns an empty list if the file
// cannot be opened, so the callers' size checks fail. For a numerus message, each numerusform
// child adds one form and the enclosing translation element adds nothing. For any other message,
// the translation element's text is its single form. A source that appears twice gives two
// entries.
std::vector<FileMessage> fileMessages(const QString& language) {
    QFile file(QStringLiteral(MATHDRILL_I18N_DIR "/mathdrill_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    std::vector<FileMessage> messages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message"))
            messages.push_back(
                {{}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}});
        else if (xml.name() == QLatin1String("source") && !messages.empty())
            messages.back().source = xml.readElementText();
        else if ((xml.name() == QLatin1String("numerusform") ||
                  (xml.name() == QLatin1String("translation") && !messages.back().numerus)) &&
                 !messages.empty())
            messages.back().forms << xml.readElementText();
    }
    return messages;
}

// A number counting things in a sentence: a placeholder before a word of what the game counts.
bool countsSomething(const QString& source) {
    // Matches a placeholder (%1 to %9 or %n), one space, then one of the listed words with an
    // optional s or (s). Example: "%1 rows" matches, "%1 rowing" fails because no word boundary
    // follows "row", and "%2 min" fails because only "minute" is listed. It is built once as a
    // function static.
    static const QRegularExpression count(QStringLiteral(
        "%[0-9n] "
        "(day|exercise|question|answer|point|star|minute|mistake|puzzle|sum|table|row)(s|\\(s\\))?\\b"));
    return count.match(source).hasMatch();
}

// Both directions are pinned. The counted samples cover (s), a plain s and a placeholder before
// %n. The plain ones have a placeholder followed by an unlisted word or by nothing.
TEST(CountedWordsTest, TheRuleFindsCountsAndNothingElse) {
    for (const char* counted :
         {"%n day(s)", "Score of the last %1 of %n exercise(s): %2", "%1 exercises left"})
        EXPECT_TRUE(countsSomething(QLatin1String(counted))) << counted;
    for (const char* plain : {"Stars: %1", "%1 of %2 right", "%1 h %2 min", "%1 is not a file.", "%1 s"})
        EXPECT_FALSE(countsSomething(QLatin1String(plain))) << plain;
}

class NumerusFormsTest : public ::testing::TestWithParam<const char*> {};

// Makes three passes. Every counted source must be a numerus message using %n. Each numerus
// message must have exactly two forms, each with %n and no leftover "(s)". The English file must
// give that same source two forms as well.
TEST_P(NumerusFormsTest, EveryMessageWithACountHasTheFormsOfItsLanguage) {
    // German and Spanish have a singular and a plural, as English has.
    constexpr qsizetype kForms = 2;
    const std::vector<FileMessage> messages = fileMessages(QLatin1String(GetParam()));
    ASSERT_GT(messages.size(), 100u);
    QStringList counted;
    for (const FileMessage& m : messages) {
        if (!countsSomething(m.source)) continue;
        counted << m.source;
        EXPECT_TRUE(m.numerus) << "a count without plural forms: " << m.source.toStdString();
        EXPECT_TRUE(m.source.contains(QLatin1String("%n"))) << m.source.toStdString();
    }
    // At least three counted sources keep the rule from passing while it matches nothing; the
    // joined list shows which sources were found.
    EXPECT_GE(counted.size(), 3) << counted.join('|').toStdString();
    for (const FileMessage& m : messages) {
        if (!m.numerus) continue;
        EXPECT_EQ(m.forms.size(), kForms) << m.source.toStdString();
        for (const QString& form : m.forms) {
            EXPECT_TRUE(form.contains(QLatin1String("%n"))) << form.toStdString();
            EXPECT_FALSE(form.contains(QLatin1String("(s)"))) << form.toStdString();
        }
    }
    // English gives each counted word its own forms too ("1 day", "2 days").
    std::map<QString, FileMessage> english;
    // Keyed by source: if a source appears more than once, the later entry replaces the earlier
    // one.
    for (FileMessage& m : fileMessages(kEnglish)) english[m.source] = std::move(m);
    for (const FileMessage& m : messages) {
        if (!m.numerus) continue;
        const auto found = english.find(m.source);
        ASSERT_NE(found, english.end()) << "no English forms of " << m.source.toStdString();
        EXPECT_EQ(found->second.forms.size(), kForms) << m.source.toStdString();
    }
}

struct CountFormRow {
    // A language code passed to useLanguage; the test stops if that language cannot be loaded.
    const char* language;
    // The Qt translation context the message is looked up in.
    const char* context;
    const char* source;
    // The number given to translate: it fills %n and chooses the form.
    int count;
    const char* expected;  // a part of the text that shows the form
};

// Lets gtest print a row as language, count and source, instead of raw bytes, when a case fails.
void PrintTo(const CountFormRow& row, std::ostream* os) {
    *os << row.language << " " << row.count << " " << row.source;
}

class CountFormTest : public ::testing::TestWithParam<CountFormRow> {};

// Translates with the count as the n argument, so Qt fills %n and chooses the plural form. For
// German with 3, the waiting message must contain "3 Übungen sind noch".
TEST_P(CountFormTest, TheWordTakesTheFormOfItsNumber) {
    LanguageGuard guard;
    const CountFormRow& row = GetParam();
    ASSERT_EQ(useLanguage(QLatin1String(row.language)), QLatin1String(row.language));
    const QString text = QCoreApplication::translate(row.context, row.source, nullptr, row.count);
    EXPECT_TRUE(text.contains(QString::fromUtf8(row.expected))) << text.toStdString();
}

// The source text, not a translation. The rows look it up in each language, English included,
// because the English file turns "(s)" and "they" into proper singular and plural forms.
constexpr const char* kWaiting =
    "%n exercise(s) could not be saved yet: they will be saved at the next start.";
// translate fills only %n; %1 and %2 stay as written, so these rows check just the part around the
// count, such as "of 31 exercises".
constexpr const char* kLastScores = "Score of the last %1 of %n exercise(s): %2";

INSTANTIATE_TEST_SUITE_P(
    Languages, CountFormTest,
    ::testing::Values(
        CountFormRow{"en", "mathdrill::App", kWaiting, 1, "1 exercise could not be saved yet: it "},
        CountFormRow{"en", "mathdrill::App", kWaiting, 3, "3 exercises could not"},
        CountFormRow{"de", "mathdrill::App", kWaiting, 1, "1 Übung ist noch"},
        CountFormRow{"de", "mathdrill::App", kWaiting, 3, "3 Übungen sind noch"},
        CountFormRow{"es", "mathdrill::App", kWaiting, 1, "1 ejercicio aún no se ha guardado"},
        CountFormRow{"es", "mathdrill::App", kWaiting, 3, "3 ejercicios aún no se han guardado"},
        CountFormRow{"en", "mathdrill::ProgressChart", kLastScores, 31, "of 31 exercises"},
        CountFormRow{"de", "mathdrill::ProgressChart", kLastScores, 31, "von 31 Übungen"},
        CountFormRow{"es", "mathdrill::ProgressChart", kLastScores, 31, "de 31 ejercicios"}));

// Only German and Spanish are held to exactly two forms per counted message.
INSTANTIATE_TEST_SUITE_P(Languages, NumerusFormsTest, ::testing::Values("de", "es"));

// ---------------------------------------------------------------------------------------------------
// The language of a start

struct StartLanguageRow {
    // The saved choice as read from the settings.
    const char* saved;
    // The system locale. In the rows below, its language decides and its country never does.
    QLocale system;
    const char* expected;
};

void PrintTo(const StartLanguageRow& row, std::ostream* os) {
    *os << '"' << row.saved << "\" on " << row.system.name().toStdString();
}

class StartLanguageTest : public ::testing::TestWithParam<StartLanguageRow> {};

// The rows show the order. A saved "es" wins over a German system. An unknown or uppercase saved
// value ("nonsense", "DE", "FR") is passed over. Then the system's language is taken if it is
// German, Spanish or French in any country. Anything else, such as the C locale or Italian, gives
// English.
TEST_P(StartLanguageTest, IsTheSavedChoiceElseTheSystemsElseEnglish) {
    const StartLanguageRow& row = GetParam();
    EXPECT_EQ(startLanguage(QString::fromUtf8(row.saved), row.system), QLatin1String(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, StartLanguageTest,
    ::testing::Values(StartLanguageRow{"", QLocale::c(), "en"},
                      StartLanguageRow{"", QLocale(QLocale::German, QLocale::Austria), "de"},
                      StartLanguageRow{"", QLocale(QLocale::Spanish, QLocale::Mexico), "es"},
                      StartLanguageRow{"", QLocale(QLocale::French, QLocale::Belgium), "fr"},
                      StartLanguageRow{"", QLocale(QLocale::Italian, QLocale::Italy), "en"},
                      StartLanguageRow{"es", QLocale(QLocale::German, QLocale::Germany), "es"},
                      StartLanguageRow{"en", QLocale(QLocale::German, QLocale::Germany), "en"},
                      StartLanguageRow{"de", QLocale(QLocale::French, QLocale::France), "de"},
                      StartLanguageRow{"nonsense", QLocale(QLocale::Spanish, QLocale::Spain), "es"},
                      StartLanguageRow{"DE", QLocale::c(), "en"},
                      StartLanguageRow{"fr", QLocale(QLocale::German, QLocale::Switzerland), "fr"},
                      StartLanguageRow{"FR", QLocale(QLocale::Italian, QLocale::Switzerland), "en"}));

// Each bad value (an unknown code, an empty string, a number or a list) must read as no choice and
// lead to English on a C-locale system. It must also still be in the settings afterwards, so
// reading never rewrites it. The valid code written last shows the key is read at all.
TEST(SavedLanguageTest, NonsenseIsIgnoredAndNeverWrittenBack) {
    LanguageGuard guard;
    const QList<QVariant> nonsense = {QStringLiteral("klingon"), QStringLiteral(""), 7, QStringList{"de"}};
    for (const QVariant& value : nonsense) {
        gameSettings().setValue(QStringLiteral("language"), value);
        EXPECT_EQ(savedLanguage(), QString()) << value.toString().toStdString();
        EXPECT_EQ(useLanguage(startLanguage(savedLanguage(), QLocale::c())), kEnglish);
        EXPECT_EQ(gameSettings().value(QStringLiteral("language")), value);
    }
    gameSettings().setValue(QStringLiteral("language"), QStringLiteral("es"));
    EXPECT_EQ(savedLanguage(), QStringLiteral("es"));
}

// Loading German first shows that a failed switch also drops the previous translation: after
// Italian is asked for, "Help" reads as the English source again, not as German.
TEST(UseLanguageTest, ALanguageWithoutTranslationFallsBackToEnglish) {
    LanguageGuard guard;
    ASSERT_EQ(useLanguage(QStringLiteral("de")), QStringLiteral("de"));
    EXPECT_EQ(useLanguage(QStringLiteral("it")), kEnglish);
    EXPECT_EQ(languageInUse(), kEnglish);
    EXPECT_EQ(QCoreApplication::translate("mathdrill::StartWindow", "Help"), QStringLiteral("Help"));
}

// ---------------------------------------------------------------------------------------------------
// The artwork's words

struct ArtworkRow {
    // The case name that PrintTo shows in gtest output.
    const char* name;
    QByteArray svg;
    QByteArray expected;
};

void PrintTo(const ArtworkRow& row, std::ostream* os) {
    *os << row.name;
}

class ArtworkTranslationTest : public ::testing::TestWithParam<ArtworkRow> {};

// The lookup returns the translation, or the source unchanged, so words missing from the map
// exercise the untouched path. "A & B" is stored unescaped, so translateArtwork must decode &amp;
// before the lookup and escape < when writing.
TEST_P(ArtworkTranslationTest, ReplacesWordsThatHaveATranslation) {
    const std::map<QString, QString> words = {{QStringLiteral("Help"), QStringLiteral("Hilfe")},
                                              {QStringLiteral("Go"), QStringLiteral("Los geht es jetzt")},
                                              {QStringLiteral("A & B"), QStringLiteral("a < b")}};
    const QByteArray translated = translateArtwork(GetParam().svg, [&words](const QString& source) {
        const auto found = words.find(source);
        return ArtworkText{found == words.end() ? source : found->second};
    });
    EXPECT_EQ(translated.toStdString(), GetParam().expected.toStdString());
}

// A text element holding a tspan is left alone even though its word has a translation. A text
// centred at 60 in an svg 120 wide keeps font-size 12 with the longer German words.
INSTANTIATE_TEST_SUITE_P(
    Texts, ArtworkTranslationTest,
    ::testing::Values(
        ArtworkRow{"translated", R"(<svg><text x="1" font-size="12">Help</text></svg>)",
                   R"(<svg><text x="1" font-size="12">Hilfe</text></svg>)"},
        ArtworkRow{"without translation", R"(<svg><text font-size="12">Exit</text><text>7</text></svg>)",
                   R"(<svg><text font-size="12">Exit</text><text>7</text></svg>)"},
        ArtworkRow{"spans kept", R"(<svg><text font-size="9"><tspan>Help</tspan></text></svg>)",
                   R"(<svg><text font-size="9"><tspan>Help</tspan></text></svg>)"},
        ArtworkRow{
            "a button's words take the button's width",
            R"(<svg width="120"><text x="60" font-size="12" text-anchor="middle">Go</text></svg>)",
            R"(<svg width="120"><text x="60" font-size="12" text-anchor="middle">Los geht es jetzt</text></svg>)"},
        ArtworkRow{"escaped both ways", R"(<svg><text font-size="40">A &amp; B</text></svg>)",
                   R"(<svg><text font-size="40">a &lt; b</text></svg>)"}));

// With no svg width to measure against, the long replacement must bring the 12-point bold text
// below 6 but keep it above 1. Only that range is asserted, not an exact size.
TEST(ArtworkTranslationTest, AWiderTranslationShrinksItsTypeToTheRoomOfTheWords) {
    const QByteArray svg = R"(<svg><text x="3" font-size="12" font-weight="bold">Go</text></svg>)";
    const QByteArray translated = translateArtwork(
        svg, [](const QString&) { return ArtworkText{QStringLiteral("Los geht es jetzt")}; });
    // The first font-size attribute in the output is the text's own, since the svg element carries
    // none.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("font-size=\"([0-9.]+)\"")).match(QString::fromUtf8(translated));
    ASSERT_TRUE(size.hasMatch()) << translated.toStdString();
    EXPECT_LT(size.captured(1).toDouble(), 6.0);
    EXPECT_GT(size.captured(1).toDouble(), 1.0);
    EXPECT_TRUE(translated.contains(">Los geht es jetzt</text>"));
}

class ArtworkWordsTest : public ::testing::TestWithParam<const char*> {};

// Looks each picture word up in the "artwork" context, with the picture's name as disambiguation.
// It requires a different text unless the language is listed as sharing that word; Spanish lists
// none, so every word must change.
TEST_P(ArtworkWordsTest, EveryWordOfThePicturesHasATranslation) {
    LanguageGuard guard;
    ASSERT_EQ(useLanguage(QLatin1String(GetParam())), QLatin1String(GetParam()));
    // Words a language shares with English: German keeps "Start", French "Menu".
    const std::map<std::string, QStringList> sharedWords = {{"de", {QStringLiteral("Start")}},
                                                            {"fr", {QStringLiteral("Menu")}}};
    const auto shared = sharedWords.find(GetParam());
    const QStringList sameInTranslation = shared == sharedWords.end() ? QStringList() : shared->second;
    for (const ArtworkWord& word : artworkWords()) {
        const QString translated = QCoreApplication::translate("artwork", word.words, word.picture);
        EXPECT_FALSE(translated.isEmpty());
        if (!sameInTranslation.contains(QLatin1String(word.words)))
            EXPECT_NE(translated, QLatin1String(word.words)) << word.words;
    }
    // The same word reads differently in two pictures.
    EXPECT_NE(QCoreApplication::translate("artwork", "Practising", "help-topic-foundation"),
              QCoreApplication::translate("artwork", "Practising", "help-topic-difficulty"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ArtworkWordsTest, ::testing::Values("de", "es", "fr"));

// ---------------------------------------------------------------------------------------------------
// Every window, walked in each language

// What the learner reads, by window, control and kind (text or tooltip), for the visible windows.
using Texts = std::map<std::string, QString>;

// Records label text, tooltips and accessible names of the window and its visible descendants,
// under step/window/widget plus a kind suffix. A hidden or absent window adds nothing. Widgets
// sharing an object name share a key, and the one found later in findChildren order replaces the
// earlier. Only QLabel text is read; other widgets count through their tooltip and accessible
// name.
void readTexts(const QString& step, QWidget* window, Texts& texts) {
    if (!window || !window->isVisible()) return;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // The window itself is prepended so that its own tooltip and accessible name are read too.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // QWidget::isVisible is false when any ancestor is hidden, so controls on a hidden panel
        // are skipped.
        if (!w->isVisible()) continue;
        const QString where =
            step + QLatin1Char('/') + window->objectName() + QLatin1Char('/') + w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
            texts[(where + QStringLiteral(":text")).toStdString()] = label->text();
        if (!w->toolTip().isEmpty()) texts[(where + QStringLiteral(":tip")).toStdString()] = w->toolTip();
        if (!w->accessibleName().isEmpty())
            texts[(where + QStringLiteral(":name")).toStdString()] = w->accessibleName();
    }
}

class LanguageWalkTest : public GameTest {
protected:
    // The game fixture is set up first. Then the save folder is pointed at a fresh temporary
    // folder, created if its path does not exist yet, which QTemporaryDir removes when the test
    // ends.
    void SetUp() override {
        GameTest::SetUp();
        QDir(saveDir_.path()).mkpath(QStringLiteral("."));
        app().setSaveFolder(saveDir_.path());
    }

    // The eight windows are read in this fixed order; any window not shown at this step adds
    // nothing.
    void capture(const QString& step, Texts& texts) {
        for (const char* name : {"start", "foundation", "compWindow", "Errorwindow", "List1window", "helpfrm",
                                 "progressWindow", "masteryWindow"})
            readTexts(step, form(name), texts);
    }

    // Every window and panel the learner can reach, the same way in every language.
    Texts walk() {
        Texts texts;
        capture(QStringLiteral("menu"), texts);
        for (Mode mode : {Mode::Foundation, Mode::Examination, Mode::Difficulty}) {
            chooseMode(mode);
            // The step name comes from the mode's number, never from text on screen, so it is
            // identical in every language.
            const QString step = QStringLiteral("mode%1").arg(number(mode));
            for (const char* button : {"Picture14", "Picture15", "Picture16"})
                clickMain(QLatin1String(button));
            capture(step + QStringLiteral("-ready"), texts);
            if (mode == Mode::Foundation) {
                // The kind chooser and the custom limit panel.
                clickMain(QStringLiteral("Picture22"));
                capture(step + QStringLiteral("-kinds"), texts);
                clickMain(QStringLiteral("Picture26"));
                clickMain(QStringLiteral("Picture12"));
                capture(step + QStringLiteral("-limit"), texts);
                clickMain(QStringLiteral("Picture31"));
            }
            // Every mode goes through Picture9, Picture10 and Picture11, so each passes the
            // running and results captures.
            clickMain(QStringLiteral("Picture9"));
            if (mode == Mode::Foundation) {
                // In Foundation mode, one answer is typed and sent with Enter in the foundation
                // window's Text1 box before the running capture.
                typeAnswer(QStringLiteral("1"));
                pressEnter(box("foundation", QStringLiteral("Text1")));
            }
            if (mode == Mode::Difficulty) layOutPuzzles();
            capture(step + QStringLiteral("-running"), texts);
            clickMain(QStringLiteral("Picture10"));
            capture(step + QStringLiteral("-results"), texts);
            clickMain(QStringLiteral("Picture11"));
            GameDriver::settle();
        }
        openHelp();
        capture(QStringLiteral("help"), texts);
        // Each topic button and the how-to-play button is clicked in turn, each with its own
        // capture named after the button.
        for (const char* button :
             {"Picture4", "Picture5", "Picture6", "Picture7", "Picture10", "howToPlayButton"}) {
            click("helpfrm", QLatin1String(button));
            capture(QStringLiteral("help-") + QLatin1String(button), texts);
        }
        click("helpfrm", QStringLiteral("Picture1"));
        GameDriver::settle();
        click("start", QStringLiteral("progressButton"));
        capture(QStringLiteral("progress"), texts);
        QTest::mouseClick(control<QPushButton>("progressWindow", QStringLiteral("masteryButton")),
                          Qt::LeftButton);
        capture(QStringLiteral("mastery"), texts);
        click("masteryWindow", QStringLiteral("closeMastery"));
        // Runs while the progress window is still open, since the plan's check boxes and spin
        // boxes are found in it; the window is closed only afterwards.
        walkPlanMessages(texts);
        click("progressWindow", QStringLiteral("closeProgress"));
        return texts;
    }

    // The plan's refusals and corrections, each shown once, then the plan as it was.
    void walkPlanMessages(Texts& texts) {
        const auto check = [this](const char* name) {
            return control<QCheckBox>("progressWindow", QLatin1String(name));
        };
        const std::array<const char*, 4> operations = {"planAddition", "planSubtraction",
                                                       "planMultiplication", "planDivision"};
        // Keyed by pointer: the lookups use the very pointers held in operations, so equal text
        // from another literal is not guaranteed to find an entry.
        std::map<const char*, bool> before;
        for (const char* name : operations) before[name] = check(name)->isChecked();
        const bool inUse = check("usePlan")->isChecked();
        check("usePlan")->setChecked(true);
        for (const char* name : operations) check(name)->setChecked(false);
        capture(QStringLiteral("plan-no-operation"), texts);
        check("planMultiplication")->setChecked(true);
        std::vector<bool> tables;
        // Eleven tables, 2 to 12, are stored from index 0, so table t is restored from tables[t -
        // 2].
        for (int t = 2; t <= 12; ++t) {
            tables.push_back(check(arrayName("planTable", t).toLatin1().constData())->isChecked());
            check(arrayName("planTable", t).toLatin1().constData())->setChecked(false);
        }
        auto* firstFrom = control<QSpinBox>("progressWindow", QStringLiteral("planFirstFrom"));
        auto* firstTo = control<QSpinBox>("progressWindow", QStringLiteral("planFirstTo"));
        const int from = firstFrom->value();
        const int to = firstTo->value();
        // From is set higher than to, 9 against 3, while no table is checked.
        firstFrom->setValue(9);
        firstTo->setValue(3);
        capture(QStringLiteral("plan-no-table"), texts);
        // Restores the spin boxes first, then the tables, the operations and finally usePlan, the
        // reverse of the order they were changed in.
        firstFrom->setValue(from);
        firstTo->setValue(to);
        for (int t = 2; t <= 12; ++t)
            check(arrayName("planTable", t).toLatin1().constData())->setChecked(tables[t - 2]);
        for (const char* name : operations) check(name)->setChecked(before[name]);
        check("usePlan")->setChecked(inUse);
    }

    // Declared before saveDir_, so it is built before SetUp and destroyed after the temporary
    // folder. This restores English and clears the saved choice after every test of this fixture.
    LanguageGuard guard_;
    QTemporaryDir saveDir_;
};

// Texts that read the same in every language: names, and words German or French shares with English.
bool mayStayEnglish(const QString& text, const QString& language) {
    static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$"));
    static const QStringList same = {QStringLiteral("Start"), QStringLiteral("mathdrill"),
                                     QStringLiteral("OK")};
    static const QStringList sameInFrench = {QStringLiteral("10 minutes"), QStringLiteral("20 minutes")};
    return noWords.match(text).hasMatch() || same.contains(text) ||
           (language == QLatin1String("fr") && sameInFrench.contains(text));
}

class LanguageWalkInTest : public LanguageWalkTest, public ::testing::WithParamInterface<const char*> {};

// Walks once in English, switches, and walks again in the same fixture. A text fails only when the
// same key held exactly the same text in English and that text is not an allowed shared one. Keys
// produced only by the translated walk are not checked.
TEST_P(LanguageWalkInTest, LeavesNoEnglishTextInAnyWindow) {
    const Texts english = walk();
    // More than 100 English texts shows that the walk really reached the windows before their
    // translations are judged.
    ASSERT_GT(english.size(), 100u);
    ASSERT_EQ(useLanguage(QLatin1String(GetParam())), QLatin1String(GetParam()));
    const Texts translated = walk();
    for (const auto& [where, text] : translated) {
        const auto same = english.find(where);
        if (same == english.end() || same->second != text || mayStayEnglish(text, QLatin1String(GetParam())))
            continue;
        ADD_FAILURE() << where << " is still English: " << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalkInTest, ::testing::Values("de", "es", "fr"));

// Starts from English, which the guard left in force. It checks German on start-window tooltips
// and on two help topics, whose text begins with the title line and a CRLF.
TEST_F(LanguageWalkTest, TheGermanStartMenuAndHelpTopicsShowGerman) {
    useLanguage(QStringLiteral("de"));
    EXPECT_EQ(picture("start", QStringLiteral("Picture1"))->toolTip(), QStringLiteral("Grundlagen üben"));
    EXPECT_EQ(picture("start", QStringLiteral("Picture5"))->toolTip(), QStringLiteral("Ende"));
    openHelp();
    click("helpfrm", QStringLiteral("Picture4"));
    auto* help = static_cast<HelpWindow*>(form("helpfrm"));
    EXPECT_TRUE(help->text().startsWith(QStringLiteral("Wie fange ich an?\r\nWenn das Spiel startet")))
        << help->text().toStdString();
    click("helpfrm", QStringLiteral("Picture7"));
    EXPECT_TRUE(help->text().startsWith(QStringLiteral("Knifflige Aufgaben\r\nDas kannst du hier tun:")))
        << help->text().toStdString();
}

// Each click on the language button moves on: English, German, Spanish, French and back to
// English, as the asserts show. The first click also saves "de" in the settings. After the full
// round, every captured text and the help topic must equal the English ones exactly.
TEST_F(LanguageWalkTest, TheLanguageButtonSwitchesOpenWindowsAndBackToTheExactEnglish) {
    // An exercise in the history, then the help window on a topic, with the history window still shown.
    chooseMode(Mode::Foundation);
    clickMain(QStringLiteral("Picture16"));
    clickMain(QStringLiteral("Picture9"));
    clickMain(QStringLiteral("Picture10"));
    clickMain(QStringLiteral("Picture11"));
    GameDriver::settle();
    openHelp();
    click("helpfrm", QStringLiteral("Picture6"));
    Texts before;
    capture(QStringLiteral("open"), before);
    ASSERT_TRUE(form("List1window")->isVisible());
    auto* help = static_cast<HelpWindow*>(form("helpfrm"));
    const QString englishTopic = help->text();

    click("helpfrm", QStringLiteral("languageButton"));
    EXPECT_EQ(languageInUse(), QStringLiteral("de"));
    EXPECT_EQ(gameSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));
    // The topic on show is the same topic, now in German; the other windows follow too.
    EXPECT_TRUE(help->text().startsWith(QStringLiteral("Prüfungssaal der Mathematik\r\n")));
    EXPECT_EQ(control("List1window", QStringLiteral("Picture28"))->toolTip(), QStringLiteral("Schließen"));
    EXPECT_EQ(picture("start", QStringLiteral("Picture4"))->toolTip(), QStringLiteral("Hilfe"));
    EXPECT_EQ(control("List1window", QStringLiteral("List1"))->property("count"),
              QVariant(1));  // nothing lost

    click("helpfrm", QStringLiteral("languageButton"));
    EXPECT_EQ(languageInUse(), QStringLiteral("es"));
    EXPECT_TRUE(help->text().startsWith(QStringLiteral("Sala de examen de matemáticas\r\n")));
    click("helpfrm", QStringLiteral("languageButton"));
    EXPECT_EQ(languageInUse(), QStringLiteral("fr"));
    EXPECT_TRUE(help->text().startsWith(QStringLiteral("Salle d'examen de mathématiques\r\n")));
    EXPECT_EQ(control("List1window", QStringLiteral("Picture28"))->toolTip(), QStringLiteral("Fermer"));
    EXPECT_EQ(picture("start", QStringLiteral("Picture5"))->toolTip(), QStringLiteral("Quitter"));
    EXPECT_EQ(control("helpfrm", QStringLiteral("languageButton"))->accessibleName(),
              QStringLiteral("Langue\u00a0: Français (clique pour en changer)"));
    click("helpfrm", QStringLiteral("languageButton"));
    EXPECT_EQ(languageInUse(), kEnglish);

    Texts after;
    capture(QStringLiteral("open"), after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(help->text(), englishTopic);
}

// Runs in English. The card is hidden when help opens, and its button shows it with the save
// folder from SetUp in native separators. Choosing a topic such as Picture5 hides it again.
TEST_F(LanguageWalkTest, TheHowToPlayCardCoversTheTextAreaUntilATopicIsChosen) {
    openHelp();
    auto* card = control<QLabel>("helpfrm", QStringLiteral("howToPlay"));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isVisible());
    click("helpfrm", QStringLiteral("howToPlayButton"));
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(card->text().startsWith(QStringLiteral("How to play\n")));
    EXPECT_TRUE(card->text().contains(QDir::toNativeSeparators(saveDir_.path())));
    click("helpfrm", QStringLiteral("Picture5"));
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(static_cast<HelpWindow*>(form("helpfrm"))
                    ->text()
                    .startsWith(QStringLiteral("The Foundation Practising")));
}

}  // namespace
}  // namespace mathdrill::testing
