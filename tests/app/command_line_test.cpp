// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

#include "ui/view_size.h"

namespace mathdrill::testing {
namespace {

using Action = CommandLine::Action;

struct ViewSizeRow {
    const char* text;
    std::optional<ViewSize> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name a failing case;
// the quotes make an empty text and a space-padded one such as " 150 " visible in the test name.
void PrintTo(const ViewSizeRow& row, std::ostream* os) {
    *os << '"' << row.text << '"';
}

class ViewSizeTextTest : public ::testing::TestWithParam<ViewSizeRow> {};

// Every row checks parse() on its text; an accepted row also checks that text() of the parsed size
// parses back to the same size, so text() and parse() must stay inverse for every size parse()
// accepts.
TEST_P(ViewSizeTextTest, ReadsOnlyTheListedSizesAndFit) {
    const ViewSizeRow& row = GetParam();
    EXPECT_EQ(ViewSize::parse(QString::fromLatin1(row.text)), row.expected);
    if (row.expected) EXPECT_EQ(ViewSize::parse(row.expected->text()), row.expected);  // text() reads back
}

// Accepted rows take 100, 125, 150, 200 and "fit" in any letter case, with surrounding spaces
// dropped; refused rows include an empty text, sizes off the list (300, 75), a percent sign, a
// plus sign, a leading zero, a decimal point and a longer word, so parse() must match the whole
// trimmed text, not read a leading number.
INSTANTIATE_TEST_SUITE_P(
    Texts, ViewSizeTextTest,
    ::testing::Values(ViewSizeRow{"100", ViewSize::ofPercent(100)},
                      ViewSizeRow{"125", ViewSize::ofPercent(125)},
                      ViewSizeRow{"150", ViewSize::ofPercent(150)},
                      ViewSizeRow{"200", ViewSize::ofPercent(200)}, ViewSizeRow{"fit", ViewSize::fit()},
                      ViewSizeRow{"Fit", ViewSize::fit()}, ViewSizeRow{" 150 ", ViewSize::ofPercent(150)},
                      ViewSizeRow{"", std::nullopt}, ViewSizeRow{"300", std::nullopt},
                      ViewSizeRow{"75", std::nullopt}, ViewSizeRow{"125%", std::nullopt},
                      ViewSizeRow{"+125", std::nullopt}, ViewSizeRow{"0125", std::nullopt},
                      ViewSizeRow{"125.0", std::nullopt}, ViewSizeRow{"fits", std::nullopt}));

TEST(ViewSizeTest, TheDefaultIsTheDesignSize) {
    EXPECT_EQ(ViewSize{}, ViewSize::ofPercent(100));
}

// One parse of a command line: the name labels the case, and action and viewSize are what the
// parse must report.
struct CommandRow {
    const char* name;
    QStringList arguments;  // after the program's name
    Action action;
    std::optional<ViewSize> viewSize;
    const char* output;  // a part of the output; empty: no output
};

// Only the row's name is printed, which is enough to find a failing row in the list below.
void PrintTo(const CommandRow& row, std::ostream* os) {
    *os << row.name;
}

class CommandLineTest : public ::testing::TestWithParam<CommandRow> {};

// A program path is put in front of the row's arguments, so the parser must treat the first
// argument as the program and not as an option; the version string is passed apart and reappears
// in the version text.
TEST_P(CommandLineTest, ChoosesWhatToDoFromTheArguments) {
    const CommandRow& row = GetParam();
    const CommandLine command = parseCommandLine(
        QStringList{QStringLiteral("/opt/somewhere/mathdrill")} + row.arguments, QStringLiteral("4.5.6"));
    // The parser's output is streamed on failure, so a wrong action shows the message that came
    // with it.
    EXPECT_EQ(command.action, row.action) << command.output.toStdString();
    EXPECT_EQ(command.viewSize, row.viewSize);
    // A null first character means an empty expected text: the output must then be empty, not
    // merely contain "".
    if (*row.output)
        EXPECT_TRUE(command.output.contains(QLatin1String(row.output))) << command.output.toStdString();
    else
        EXPECT_TRUE(command.output.isEmpty()) << command.output.toStdString();
    // Whatever went wrong is told in one line that names the program.
    if (row.action == Action::Refuse) {
        // The prefix is the bare program name, even though the first argument carried a folder in
        // front of it.
        EXPECT_TRUE(command.output.startsWith(QStringLiteral("mathdrill: "))) << command.output.toStdString();
        EXPECT_FALSE(command.output.contains(QLatin1Char('\n')));
    }
}

// No size given: the remembered one applies.
const std::optional<ViewSize> kNoSize;

// The rows accept "--name value", "--name=value" and one-dash spellings; a refused size leaves
// viewSize empty; --help wins over an earlier bad size, so help must be found before a bad value
// is refused; Qt's own -platform, -style and -reverse pass without refusal; an unknown option or
// any stray argument is refused. The lambda names each case by its row, and GoogleTest needs those
// names to be unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandRow{"Nothing", {}, Action::Play, kNoSize, ""},
        CommandRow{"ViewSizeFit", {"--view-size", "fit"}, Action::Play, ViewSize::fit(), ""},
        CommandRow{"ViewSizeWithEquals", {"--view-size=125"}, Action::Play, ViewSize::ofPercent(125), ""},
        CommandRow{"ViewSizeOneDash", {"-view-size", "200"}, Action::Play, ViewSize::ofPercent(200), ""},
        CommandRow{"ViewSizeRefused",
                   {"--view-size", "300"},
                   Action::Refuse,
                   kNoSize,
                   "--view-size must be 100, 125, 150, 200 or fit, not \"300\""},
        CommandRow{"ViewSizeWithoutValue", {"--view-size"}, Action::Refuse, kNoSize, "--view-size"},
        CommandRow{"Help", {"--help"}, Action::ShowHelp, kNoSize, "Usage: mathdrill [options]\n"},
        CommandRow{"HelpShort", {"-h"}, Action::ShowHelp, kNoSize, "--view-size <size>"},
        CommandRow{
            "HelpBeforeABadSize", {"--view-size", "300", "--help"}, Action::ShowHelp, kNoSize, "--version"},
        CommandRow{"Version", {"--version"}, Action::ShowVersion, kNoSize, "mathdrill 4.5.6\n"},
        CommandRow{"VersionShort", {"-v"}, Action::ShowVersion, kNoSize, "mathdrill 4.5.6\n"},
        CommandRow{"CheckDisplay",
                   {"--check-display", "--view-size", "150"},
                   Action::CheckDisplay,
                   ViewSize::ofPercent(150),
                   ""},
        CommandRow{"QtWindowOptionsPassThrough",
                   {"-platform", "offscreen", "-style", "fusion", "-reverse", "--view-size", "fit"},
                   Action::Play,
                   ViewSize::fit(),
                   ""},
        CommandRow{"UnknownOption", {"--colour", "red"}, Action::Refuse, kNoSize, "unknown option 'colour'"},
        CommandRow{"StrayArgument",
                   {"homework.txt"},
                   Action::Refuse,
                   kNoSize,
                   "unexpected argument \"homework.txt\""}),
    [](const ::testing::TestParamInfo<CommandRow>& info) { return std::string(info.param.name); });

// Started through a relative build path, the usage line still shows just "mathdrill", the four
// game options are listed, and no Qt option name appears.
TEST(CommandLineHelpTest, NamesTheProgramAsInstalledAndHidesQtsOwnOptions) {
    const QString help =
        parseCommandLine({QStringLiteral("./build/release/mathdrill"), QStringLiteral("--help")},
                         QStringLiteral("1"))
            .output;
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: mathdrill [options]\n"))) << help.toStdString();
    EXPECT_FALSE(help.contains(QStringLiteral("build/release")));
    for (const char* option : {"--help", "--version", "--view-size", "--check-display"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    for (const char* qtOption : {"platform", "stylesheet", "reverse"})
        EXPECT_FALSE(help.contains(QLatin1String(qtOption))) << qtOption;
}

// Qt's display options are let through rather than refused, and their values are kept in fields of
// their own, so the display check can look at the same choices Qt will act on.
TEST(CommandLineQtOptionsTest, KeepsTheDisplayChoicesForTheDisplayCheck) {
    const CommandLine command =
        parseCommandLine({QStringLiteral("mathdrill"), QStringLiteral("-platform"), QStringLiteral("xcb"),
                          QStringLiteral("-display"), QStringLiteral(":3"),
                          QStringLiteral("-platformpluginpath"), QStringLiteral("/opt/qt/platforms")},
                         QStringLiteral("1"));
    EXPECT_EQ(command.action, Action::Play);
    EXPECT_EQ(command.platform, QStringLiteral("xcb"));
    EXPECT_EQ(command.display, QStringLiteral(":3"));
    EXPECT_EQ(command.platformPluginPath, QStringLiteral("/opt/qt/platforms"));
}

}  // namespace
}  // namespace mathdrill::testing
