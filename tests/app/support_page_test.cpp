// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support_page.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "files/save_file.h"
#include "support/game_fixture.h"

namespace mathdrill::testing {
namespace {

// The help label's text is split on this CR LF pair to get the page's lines one by one.
const QString kCrLf = QStringLiteral("\r\n");
// contactLines() drops these lines, so that its first element is the first contact line.
constexpr int kFixedLines = 5;  // the page's own opening, before the contact lines

// Each row must give its contact lines first and then exactly three help lines: the one naming the
// buttons on the left, the read-me and the save folder. A contact field that is empty or null adds
// no line, as the first two rows show.
TEST(SupportContactLinesTest, ShowsOnlyTheContactsTheProjectHasThenTheHelpThatIsThere) {
    const SupportPlaces places{QStringLiteral("/usr/share/doc/mathdrill/README.md"),
                               QStringLiteral("/home/ada/Documents")};
    struct Row {
        SupportContact contact;
        QStringList contactLines;
    };
    const Row rows[] = {
        {{"The mathdrill project", "", "", ""}, {QStringLiteral("Publisher: The mathdrill project")}},
        {{"Numbers Ltd", "help@numbers.test", "", nullptr},
         {QStringLiteral("Publisher: Numbers Ltd"), QStringLiteral("E-mail: help@numbers.test")}},
        {{"Numbers Ltd", "help@numbers.test", "01632 960000", "Ada"},
         {QStringLiteral("Publisher: Numbers Ltd"), QStringLiteral("E-mail: help@numbers.test"),
          QStringLiteral("Telephone: 01632 960000"), QStringLiteral("Contact: Ada")}},
    };
    for (const Row& row : rows) {
        const QStringList lines = supportContactLines(row.contact, places);
        // The failure message joins every line with '|', so a failing row shows all that the page
        // produced.
        ASSERT_EQ(lines.size(), row.contactLines.size() + 3) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines.mid(0, row.contactLines.size()), row.contactLines);
        // The help part is the tail after the contact lines, so help[0] to help[2] are the three
        // fixed help lines.
        const QStringList help = lines.mid(row.contactLines.size());
        EXPECT_TRUE(help[0].contains(QStringLiteral("the four buttons on the left")))
            << help[0].toStdString();
        EXPECT_EQ(help[1], QStringLiteral("Read me: /usr/share/doc/mathdrill/README.md"));
        EXPECT_EQ(help[2], QStringLiteral("Saved logs and sheets go to: /home/ada/Documents"));
    }
    // Without an installed read-me, the page still says where it is.
    EXPECT_TRUE(supportContactLines(kSupportContact, SupportPlaces{QString(), QStringLiteral("/tmp")})
                    .contains(QStringLiteral("Read me: README.md, in the mathdrill source folder.")));
}

// SetUp opens the help window, so that each test starts where the support page's button can be
// clicked.
class SupportPageTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        openHelp();
    }
    // Each call clicks Picture10 on the help window and reads Label1 again, so it gives the page
    // as it stands after any change a test made.
    QStringList contactLines() {
        click("helpfrm", QStringLiteral("Picture10"));
        return control<QLabel>("helpfrm", QStringLiteral("Label1"))->text().split(kCrLf).mid(kFixedLines);
    }
    // Gives what follows the prefix on the first line that starts with it, or an empty string when
    // no line does.
    QString line(const QString& start) {
        for (const QString& l : contactLines())
            if (l.startsWith(start)) return l.mid(start.size());
        return {};
    }
};

TEST_F(SupportPageTest, InventsNoAddressNumberOrPerson) {
    QStringList words = contactLines();
    // The two lines that name places on this computer may hold any characters a path can.
    words.removeIf([](const QString& l) {
        return l.startsWith(QStringLiteral("Read me: ")) || l.startsWith(QStringLiteral("Saved logs"));
    });
    // Without this check, an empty page would pass each of the checks below.
    ASSERT_FALSE(words.isEmpty());
    const QString lines = words.join(u'\n');
    EXPECT_FALSE(lines.contains(QLatin1Char('@'))) << lines.toStdString();
    // Matches three digits, an optional space or hyphen, and four digits, such as "555 1234".
    EXPECT_FALSE(lines.contains(QRegularExpression(QStringLiteral("\\d{3}[ -]?\\d{4}"))))
        << lines.toStdString();
    // ".example" is checked as well, so a placeholder mail domain also fails the test.
    for (const char* invented : {"E-mail:", "Telephone:", "Contact:", ".example"})
        EXPECT_FALSE(lines.contains(QLatin1String(invented))) << invented;
}

TEST_F(SupportPageTest, NamesAReadMeThatExists) {
    const QString readme = line(QStringLiteral("Read me: "));
    ASSERT_FALSE(readme.isEmpty()) << contactLines().join(u'|').toStdString();
    // The path on the page must name an existing file, not only be present.
    EXPECT_TRUE(QFileInfo(readme).isFile()) << readme.toStdString();
}

TEST_F(SupportPageTest, NamesTheFolderSavesGoTo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    app().setSaveFolder(dir.path());
    // The page shows the folder with the platform's own separators, so it is compared in that
    // form.
    EXPECT_EQ(line(QStringLiteral("Saved logs and sheets go to: ")), QDir::toNativeSeparators(dir.path()));

    // A save folder that cannot be written: saves go to the documents folder, and the page says so.
    const QString file = dir.filePath(QStringLiteral("a-file"));
    // The temporary QFile makes a plain file and closes it at the end of the statement, so no
    // folder can be made below it.
    QFile(file).open(QIODevice::WriteOnly);
    app().setSaveFolder(file + QStringLiteral("/below-a-file"));
    EXPECT_EQ(line(QStringLiteral("Saved logs and sheets go to: ")),
              QDir::toNativeSeparators(fallbackSaveFolder()));
}

}  // namespace
}  // namespace mathdrill::testing
