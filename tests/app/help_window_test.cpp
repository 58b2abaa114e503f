// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <vector>

#include "app/support_page.h"
#include "support/game_fixture.h"
#include "ui/twips.h"

namespace mathdrill::testing {
namespace {

// Every expected text is joined with this, and the topic test checks that each '\n' in the label
// belongs to one of these pairs.
const QString kCrLf = QStringLiteral("\r\n");

// The game's own texts, exactly as the learner must see them.
const std::vector<const char*> kCommonLines = {
    "Choose exercises aim form , limit that the selection is practised , difficulty that the "
    "selection is practised , along with some attach the control panel . ",
    "Being living , ' Other Questions ' grows , and possess 21 kinds of successive calculation "
    "subject moulds may choose , and also may choose ' All ' .",
    "For the sake of the sight to safeguard use person , what tacitly approve to practise each "
    "time is 10 minutes , also may put up to 20 minutes .",
    "Startting afterwards , fundamental installation plank shall be by the locking , until the "
    "exercise finishes . ",
};

// The shared second line of the Picture5, Picture6 and Picture7 topics; expectedLines puts it
// right after the title.
const char* const kOpening = "This the section meritorous service be able to be : ";

// One help topic: the picture button that selects it, and the exact text the label must hold once
// it is clicked.
struct TopicRow {
    // Object name of the button on helpfrm; also the instance-name suffix and what PrintTo prints.
    const char* button;
    std::vector<const char*> lines;  // the title, then the lines of its own
    // When true, expectedLines appends the four kCommonLines after lines. Picture5 therefore
    // yields title, opening, its own line and four common lines, seven in all.
    bool common;                     // followed by the four common lines
};

// Four rows, one per topic button. They serve as HelpTopicTest parameters and are also walked
// directly by the wrapping test.
const TopicRow kTopics[] = {
    {"Picture4",
     {"How to start?",
      "Going into the switching on queen at interface of software , you may employ mouse carries "
      "on three kinds of selections , and may choose in it one to practise .",
      "They are separately : The Foundation Practising,Examination Hall Of Mathematics,The "
      "Difficuly Practicing.",
      "Each section  wholly possess the very much rich substance , and possess lifing your "
      "mathematics computing power in view of quality the earth .",
      "They action shall be valid , in that way , please in the way of the mouse the point and "
      "click ! "},
     false},
    {"Picture5",
     {"The Foundation Practising", kOpening,
      "Is living the stipulation time inner place tests the subject that be able to be "
      "completeed , the subject keep the minutes moreover correctly against error amount starts "
      "the import that queen is living the left wing side and inputs the right solution in the "
      "circle , and return queen computer gathering is voluntarily in the interest of your "
      "marking . "},
     true},
    {"Picture6",
     {"Examination Hall Of Mathematics", kOpening,
      "The shape with the examination paper is come to take an examination with to be practised "
      ", starts the rear computer shall be on the basis of use person installation "
      "autogeneration 20 subject examination papers , use person have to be living the "
      "stipulation time inner place completees these inscribes the rear software of completeing "
      "shall the automatic marking of  gathering , also may conserve the examination paper .  "},
     true},
    {"Picture7",
     {" The Difficuly Practicing", kOpening,
      "Havees a specified difficulty exercise , use person have to be living the stipulation "
      "time inner place the regular pattern finding out in the per subject between the figure , "
      "writes the right solution . "},
     true},
};

// Lets gtest name a failing parameter by its button instead of dumping the struct's bytes.
void PrintTo(const TopicRow& row, std::ostream* os) {
    *os << row.button;
}

// Builds the expected label text as a list: the row's own lines in order, then the common lines if
// flagged. Picture4 gives five lines; each other topic gives three plus four, which is seven. Each
// text goes through fromLatin1, so the comparison is against Latin-1 decoded bytes.
QStringList expectedLines(const TopicRow& row) {
    QStringList lines;
    for (const char* line : row.lines) lines << QString::fromLatin1(line);
    if (row.common)
        for (const char* line : kCommonLines) lines << QString::fromLatin1(line);
    return lines;
}

// The five fixed opening lines of the support page. The test compares them with the first five CR
// LF pieces of the label; every piece after them must equal supportContactLines.
QStringList supportLines() {
    QStringList lines = {
        QStringLiteral("We try to process every support request we receive as fast as possible."),
        QStringLiteral("However it could take up to 48 hours before you get a response."),
        QStringLiteral("Technical Assistance with the installation and/or operation of our software."),
        QStringLiteral("Answers to all pre-sales questions including pricing, site licensing, and reseller "
                       "inquiries."),
        QStringLiteral("Assistance with all post-sale customer service needs."),
    };
    return lines;
}

// Opens the help window before each test, so every test starts from a freshly loaded help form
// showing its introduction.
class HelpWindowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        openHelp();
    }
    // help() and text() look the form up again on each call. The close tests rely on that to see
    // nullptr once the window is gone.
    QWidget* help() { return form("helpfrm"); }
    QLabel* text() { return control<QLabel>("helpfrm", QStringLiteral("Label1")); }
    void clickHelp(const char* name) { click("helpfrm", QLatin1String(name)); }
    // Expected top-left corner for a window centred on the primary screen, using integer halving.
    // On a 1920x1080 screen at (0,0), a 760x480 window sits at (580, 300). An odd difference drops
    // the half pixel, leaving the extra pixel on the right or bottom.
    QPoint centred(const QWidget* w) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        return QPoint(screen.x() + (screen.width() - w->width()) / 2,
                      screen.y() + (screen.height() - w->height()) / 2);
    }
};

// State right after opening: help shown and start menu hidden, mode Help, a frameless
// always-on-top window of the given size at the centre, and a non-empty, wrapping,
// left/top-aligned 9 pt Arial introduction label.
TEST_F(HelpWindowTest, LoadsCentredOnTopWithItsIntroductionInAWrappingArialLabel) {
    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_TRUE(form("start")->isHidden());
    EXPECT_EQ(app().currentMode(), Mode::Help);
    EXPECT_TRUE(help()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(help()->windowFlags() & Qt::FramelessWindowHint);
    // The size is stated as 11400 by 7200 and converted with twipsSize, so the form is held to
    // those figures through the same helper.
    EXPECT_EQ(help()->size(), twipsSize(11400, 7200));
    EXPECT_EQ(help()->pos(), centred(help()));

    ASSERT_NE(text(), nullptr);
    // Trimming first means a label holding only spaces or line breaks still fails.
    EXPECT_FALSE(text()->text().trimmed().isEmpty());
    EXPECT_TRUE(text()->wordWrap());
    EXPECT_EQ(text()->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(text()->font().pointSizeF(), 9.0);
    // Masking with left|top ignores any other alignment bits set on the label, so only these two
    // are required.
    EXPECT_EQ(text()->alignment() & (Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop);

    // The hidden pictures: the hand cursor and the close button's two images.
    const std::pair<const char*, const char*> hidden[] = {
        {"Mousepic", "helpfrm/Mousepic"}, {"Picture2", "helpfrm/Picture2"}, {"Picture3", "helpfrm/Picture3"}};
    // Each of the three pictures must exist, stay hidden, and already carry its image key. The <<
    // name tags a failure with the picture that caused it.
    for (const auto& [name, image] : hidden) {
        PictureButton* p = picture("helpfrm", QLatin1String(name));
        ASSERT_NE(p, nullptr) << name;
        EXPECT_TRUE(p->isHidden()) << name;
        EXPECT_EQ(p->image(), QLatin1String(image)) << name;
    }
}

// Each listed control must be visible at its rectangle, given as x, y, width, height in twips, and
// each picture must show its listed image.
TEST_F(HelpWindowTest, ControlsStandWhereTheSkinDrawsThem) {
    const std::pair<const char*, QRect> places[] = {
        {"Picture4", {360, 750, 2460, 1500}},  {"Picture5", {360, 2340, 2460, 1500}},
        {"Picture6", {360, 3930, 2460, 1500}}, {"Picture7", {360, 5520, 2460, 1500}},
        {"Label1", {3450, 1500, 7660, 3375}},  {"Picture10", {8400, 6600, 2130, 300}},
        {"Picture1", {10890, 90, 405, 405}},
    };
    for (const auto& [name, t] : places) {
        QWidget* w = control("helpfrm", QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        // The QRect only carries four numbers. For example, Picture4's {360, 750, 2460, 1500} goes
        // through twipsRect before comparing with the widget's geometry.
        EXPECT_EQ(w->geometry(), twipsRect(t.x(), t.y(), t.width(), t.height())) << name;
        EXPECT_TRUE(w->isVisible()) << name;
    }
    const std::pair<const char*, const char*> images[] = {
        {"Picture4", "helpPIC/Picture1"},   {"Picture5", "helpPIC/Picture3"},
        {"Picture6", "helpPIC/Picture5"},   {"Picture7", "helpPIC/Picture7"},
        {"Picture10", "helpfrm/Picture10"}, {"Picture1", "helpfrm/Picture2"}};
    // picture() is dereferenced unchecked here. Every name also appears in places, whose loop
    // ASSERTed that the control exists, so reaching this point means each one does.
    for (const auto& [name, image] : images)
        EXPECT_EQ(picture("helpfrm", QLatin1String(name))->image(), QLatin1String(image)) << name;

    // Label2 frames the text area: a little larger all round, and behind it.
    auto* frame = control<QLabel>("helpfrm", QStringLiteral("Label2"));
    ASSERT_NE(frame, nullptr);
    // contains() together with the next line's inequality makes the frame strictly enclose the
    // label.
    EXPECT_TRUE(frame->geometry().contains(text()->geometry()));
    EXPECT_NE(frame->geometry(), text()->geometry());
    // The frame may be at most 8 pixels wider than the label, keeping its border thin.
    EXPECT_LE(frame->width() - text()->width(), 8);
    // Among sibling widgets, the order in children() is the stacking order, so an earlier index
    // means the frame is drawn behind the label.
    EXPECT_LT(help()->children().indexOf(frame), help()->children().indexOf(text()));
}

// Parameterised over kTopics and reusing HelpWindowTest's SetUp, so each topic starts from a
// freshly opened help window.
class HelpTopicTest : public HelpWindowTest, public ::testing::WithParamInterface<TopicRow> {};

// Clicks the topic and compares the whole label with expectedLines joined by CR LF. It clicks
// again to prove nothing is appended, then clicks another topic to prove the text is replaced.
TEST_P(HelpTopicTest, ShowsItsTitleAndEveryLineOnALineOfItsOwnAndOnceWhenChosenTwice) {
    const TopicRow& row = GetParam();
    const QString expected = expectedLines(row).join(kCrLf);
    clickHelp(row.button);
    EXPECT_EQ(text()->text(), expected);
    // Nothing but CR LF breaks the lines.
    EXPECT_EQ(text()->text().count(QLatin1Char('\n')), text()->text().count(kCrLf));
    clickHelp(row.button);
    EXPECT_EQ(text()->text(), expected);
    // Another topic replaces it as a whole.
    clickHelp(row.button == std::string("Picture4") ? "Picture5" : "Picture4");
    // Checks only the row's last own line, which is never one of the common lines. Its absence
    // shows the old text is gone, even though kOpening and the common lines may appear again.
    EXPECT_FALSE(text()->text().contains(QString::fromLatin1(row.lines.back())));
}

// Instances are named after each button, ending in Picture4 through Picture7; gtest needs these
// names unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Topics, HelpTopicTest, ::testing::ValuesIn(kTopics),
                         [](const ::testing::TestParamInfo<TopicRow>& info) {
                             return std::string(info.param.button);
                         });

// Pins the leading space of the Picture7 title, which any trimming of the label text would lose.
TEST_F(HelpWindowTest, TheDifficultyTopicsTitleBeginsWithASpace) {
    clickHelp("Picture7");
    EXPECT_TRUE(text()->text().startsWith(QStringLiteral(" The Difficuly Practicing\r\n")));
}

// Opens a topic first so the support page must replace it. Then it checks the fixed lines, the
// contact lines built from kSupportContact and the save folder's places, and that a second click
// changes nothing.
TEST_F(HelpWindowTest, TheSupportPageReplacesATopicCompletelyAndEndsWithOurContactLines) {
    clickHelp("Picture6");
    clickHelp("Picture10");
    const QStringList lines = text()->text().split(kCrLf);
    // More than five pieces guarantees lines[5] exists; the full text is printed on failure.
    ASSERT_GT(lines.size(), 5) << text()->text().toStdString();
    EXPECT_EQ(lines.mid(0, 5), supportLines());
    // mid(5) takes every piece after the fixed five, so the contact part must match in count as
    // well as content.
    EXPECT_EQ(lines.mid(5), supportContactLines(kSupportContact, supportPlaces(app().saveFolder())));
    EXPECT_TRUE(lines[5].contains(QLatin1String(kSupportContact.publisher))) << lines[5].toStdString();
    EXPECT_FALSE(text()->text().contains(QStringLiteral("Examination Hall Of Mathematics")));
    const QString page = text()->text();
    clickHelp("Picture10");
    EXPECT_EQ(text()->text(), page);
}

// For every topic and the support page, the wrapped text must fit the label, and must need more
// height than its logical lines alone.
TEST_F(HelpWindowTest, EveryTopicFitsTheTextAreaOnceWrapped) {
    // Long lines wrap at word boundaries and the whole text stays inside the area, at 100 %.
    const QFontMetrics metrics(text()->font());
    for (const TopicRow& row : kTopics) {
        clickHelp(row.button);
        // heightForWidth gives the height the word-wrapped text needs at the label's current
        // width.
        const int height = text()->heightForWidth(text()->width());
        // Strictly more than one line spacing per logical line means at least one line wrapped.
        // For a seven-line topic, the height must exceed 7 × lineSpacing.
        EXPECT_GT(height, metrics.lineSpacing() * static_cast<int>(expectedLines(row).size())) << row.button;
        // Wrapped text no taller than the label means nothing is clipped at the bottom.
        EXPECT_LE(height, text()->height()) << row.button;
    }
    clickHelp("Picture10");
    EXPECT_LE(text()->heightForWidth(text()->width()), text()->height());
}

// Closes after changing topic and moving the window, then reopens. The introduction, the centred
// position and the on-top flag must all return, so nothing carries over from the closed window.
TEST_F(HelpWindowTest, CloseGoesBackToTheMenuAndTheNextOpeningLoadsAfresh) {
    const QString intro = text()->text();
    clickHelp("Picture5");
    // Moving by (40, 30) makes the centred check after reopening meaningful.
    help()->move(help()->pos() + QPoint(40, 30));
    clickHelp("Picture1");
    EXPECT_EQ(help(), nullptr);
    EXPECT_TRUE(form("start")->isVisible());
    // Delivers pending deleteLater calls, so the old form is destroyed before openHelp builds a
    // new one and name lookups cannot find it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    openHelp();
    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(text()->text(), intro);
    EXPECT_EQ(help()->pos(), centred(help()));
    EXPECT_TRUE(help()->windowFlags() & Qt::WindowStaysOnTopHint);
}

// Closing through QWidget::close, as the window system does, must also end with the help form gone
// and the start menu shown.
TEST_F(HelpWindowTest, AWindowSystemCloseDoesWhatTheCloseButtonDoes) {
    help()->close();
    // Posted events first, then processEvents, so any deferred work queued by the close handler
    // has run before the checks.
    QApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(help(), nullptr);
    EXPECT_TRUE(form("start")->isVisible());
}

}  // namespace
}  // namespace mathdrill::testing
