// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <array>

#include "app/language_setting.h"
#include "app/support_page.h"
#include "ui/controls.h"
#include "ui/hand_cursor.h"
#include "ui/picture_button.h"
#include "ui/translations.h"

namespace mathdrill {

namespace {

// Joins the lines of the introduction, the topic pages and the support page, so text() returns
// them separated by CR LF as the header describes; the How to play card uses a bare newline
// instead.
const QString kCrLf = QStringLiteral("\r\n");

// The game's own wording, word for word, odd spellings and spaces included.
constexpr const char* kSectionOpening =
    QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "This the section meritorous service be able to be : ");

// These four lines follow a topic's own lines whenever its commonLines flag is set. In kTopics
// that is topics 1 to 3, but not "How to start?".
constexpr std::array<const char*, 4> kCommonLines = {
    QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                      "Choose exercises aim form , limit that the selection is practised , difficulty that "
                      "the selection is "
                      "practised , along with some attach the control panel . "),
    QT_TRANSLATE_NOOP(
        "mathdrill::HelpWindow",
        "Being living , ' Other Questions ' grows , and possess 21 kinds of successive calculation subject "
        "moulds may choose , and also may choose ' All ' ."),
    QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                      "For the sake of the sight to safeguard use person , what tacitly approve to practise "
                      "each time is 10 "
                      "minutes , also may put up to 20 minutes ."),
    QT_TRANSLATE_NOOP(
        "mathdrill::HelpWindow",
        "Startting afterwards , fundamental installation plank shall be by the locking , until the exercise "
        "finishes . "),
};

struct HelpTopic {
    const char* button;
    // Only the button's y position varies per topic; the constructor fixes x at 360 and the size
    // at 2460 by 1500 twips. With tops of 750, 2340, 3930 and 5520, the buttons are 1590 apart,
    // which leaves a 90-twip gap below each one.
    int top;  // twips
    const char* image;
    const char* pressedImage;
    // `name` and `tip` become the button's accessible name and tooltip, translated again on each
    // language change through makeButton. `title` is the first line the text area shows for this
    // topic.
    const char* name;
    const char* tip;
    const char* title;
    // showShown skips the null entries, so topics 1 to 3 show their title, kSectionOpening, one
    // line of their own, and then the common lines.
    std::array<const char*, 4> ownLines;  // unused entries are null
    bool commonLines;                     // followed by the four lines every mode shares
};

// The array index is the topic number. The constructor connects button i to showTopic(i), and
// showShown indexes this array with shown_. Topic values 0 to 3 must therefore stay clear of
// kIntroShown (-1) and kSupportShown (4).
const std::array<HelpTopic, 4> kTopics = {{
    {"Picture4",
     750,
     "helpPIC/Picture1",
     "helpPIC/Picture2",
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "How to start?"),
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Read how to start"),
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "How to start?"),
     {QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                        "Going into the switching on queen at interface of software , you may employ mouse "
                        "carries on three "
                        "kinds of selections , and may choose in it one to practise ."),
      QT_TRANSLATE_NOOP(
          "mathdrill::HelpWindow",
          "They are separately : The Foundation Practising,Examination Hall Of Mathematics,The Difficuly "
          "Practicing."),
      QT_TRANSLATE_NOOP(
          "mathdrill::HelpWindow",
          "Each section  wholly possess the very much rich substance , and possess lifing your mathematics "
          "computing power in view of quality the earth ."),
      QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                        "They action shall be valid , in that way , please in the way of the mouse the point "
                        "and click ! ")},
     false},
    {"Picture5",
     2340,
     "helpPIC/Picture3",
     "helpPIC/Picture4",
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Foundation Practising"),
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Read about Foundation Practising"),
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "The Foundation Practising"),
     {kSectionOpening,
      QT_TRANSLATE_NOOP(
          "mathdrill::HelpWindow",
          "Is living the stipulation time inner place tests the subject that be able to be completeed , the "
          "subject keep the minutes moreover correctly against error amount starts the import that queen is "
          "living the left wing side and inputs the right solution in the circle , and return queen computer "
          "gathering is voluntarily in the interest of your marking . "),
      nullptr, nullptr},
     true},
    {"Picture6",
     3930,
     "helpPIC/Picture5",
     "helpPIC/Picture6",
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Examination Hall"),
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Read about the Examination Hall"),
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Examination Hall Of Mathematics"),
     {kSectionOpening,
      QT_TRANSLATE_NOOP(
          "mathdrill::HelpWindow",
          "The shape with the examination paper is come to take an examination with to be practised , starts "
          "the "
          "rear computer shall be on the basis of use person installation autogeneration 20 subject "
          "examination "
          "papers , use person have to be living the stipulation time inner place completees these inscribes "
          "the "
          "rear software of completeing shall the automatic marking of  gathering , also may conserve the "
          "examination paper .  "),
      nullptr, nullptr},
     true},
    {"Picture7",
     5520,
     "helpPIC/Picture7",
     "helpPIC/Picture8",
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Difficulty Practising"),
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Read about Difficulty Practising"),
     QT_TRANSLATE_NOOP("mathdrill::HelpWindow", " The Difficuly Practicing"),
     {kSectionOpening,
      QT_TRANSLATE_NOOP(
          "mathdrill::HelpWindow",
          "Havees a specified difficulty exercise , use person have to be living the stipulation time inner "
          "place the regular pattern finding out in the per subject between the figure , writes the right "
          "solution . "),
      nullptr, nullptr},
     true},
}};

// These are the first five lines of the support page. They are joined by CR LF, and the lines from
// supportContactLines are added after them.
constexpr std::array<const char*, 5> kSupportLines = {
    QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                      "We try to process every support request we receive as fast as possible."),
    QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                      "However it could take up to 48 hours before you get a response."),
    QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                      "Technical Assistance with the installation and/or operation of our software."),
    QT_TRANSLATE_NOOP(
        "mathdrill::HelpWindow",
        "Answers to all pre-sales questions including pricing, site licensing, and reseller inquiries."),
    QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Assistance with all post-sale customer service needs."),
};

// This context must equal the first argument of every QT_TRANSLATE_NOOP here, or the marked
// strings are not found in the catalogue when translated.
constexpr const char* kContext = "mathdrill::HelpWindow";

// The lookup happens at call time, so any text built through this function takes the language in
// force when it is built.
QString translated(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

// The introduction is shown while shown_ holds its starting value, kIntroShown. It is rebuilt on
// each showShown call, so a language change translates it too.
QString introText() {
    // QT_TRANSLATE_NOOP only marks these strings for extraction; the loop below does the actual
    // translation.
    const char* const lines[] = {
        QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Welcome to mathdrill, where numbers are fun!"),
        QT_TRANSLATE_NOOP(
            "mathdrill::HelpWindow",
            "\"How to start?\" tells you how to begin. The other three buttons tell you about each "
            "way to practise: Foundation Practising, the Examination Hall and Difficulty "
            "Practising."),
        QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                          "Support shows where to find more help. The red button at the top right takes you "
                          "back to the start menu."),
    };
    QStringList text;
    for (const char* line : lines) text << translated(line);
    return text.join(kCrLf);
}

// The "How to play" card: what a child and a parent need to play, in a few plain sentences.
QString howToPlayText(const QString& saveFolder) {
    // There are nine lines in this card. The one at index 7 is the parents' line, and its %1
    // receives the save folder.
    const char* const lines[] = {
        QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "How to play"),
        QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                          "1. In the start menu, click one of the three ways to practise."),
        QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                          "2. Choose your sums, how big the numbers may be, Easy or Hard, and 10 or 20 "
                          "minutes. Then press Start."),
        QT_TRANSLATE_NOOP(
            "mathdrill::HelpWindow",
            "Foundation Practising: one sum at a time. Type the answer with the number keys and "
            "press Enter. A right answer gives 2 points, a wrong one takes 2 points away."),
        QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                          "Examination Hall: 20 sums on one paper. Fill in the boxes in any order. When you "
                          "press Stop, the paper is marked."),
        QT_TRANSLATE_NOOP(
            "mathdrill::HelpWindow",
            "Difficulty Practising: 10 rows of numbers that follow a rule. Find the two missing "
            "numbers in each row."),
        QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                          "The exercise ends when you press Stop or when the time is up. Then you see your "
                          "score."),
        QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                          "For parents: the logs of every answer can be saved with the Save buttons. They "
                          "go to: %1"),
        QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "The Menu button takes you back to the start menu."),
    };
    QStringList text;
    for (const char* line : lines) text << translated(line);
    // The substitution runs after translation, so every translation of this line must keep its %1.
    // If the lines above are reordered, this index must still point at the parents' line.
    text[7] = text[7].arg(saveFolder);
    // The card is its own label and is not read through text(), so it is joined with '\n' rather
    // than CR LF.
    return text.join(QLatin1Char('\n'));
}

// The languages in the order the language button goes through them, each by its own name.
struct LanguageName {
    const char* code;
    const char* name;
};
// nextLanguage takes its order from availableLanguages(), not from this table. The table only
// supplies the name shown for a code, and any code not listed here is described as "English".
constexpr LanguageName kLanguageNames[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"es", "Español"}, {"fr", "Français"}};

// The lambda captures the raw accessibleName and tip pointers and translates them on each language
// change, so they must outlive the button. Every caller passes string literals or entries of
// kTopics. A null pressedImage leaves the button with a single image.
PictureButton* makeButton(QWidget* parent, const char* name, QRect place, const char* image,
                          const char* pressedImage, const char* accessibleName, const char* tip) {
    auto* button = makePicture(parent, QLatin1String(name), place, QLatin1String(image), false);
    if (pressedImage) button->setPressedImage(QLatin1String(pressedImage));
    followLanguage(button, [button, accessibleName, tip] {
        button->setAccessibleName(translated(accessibleName));
        button->setToolTip(translated(tip));
    });
    return button;
}

// Free space beside the help window's own controls: the language button in the title bar left of the close
// button, the How to play button above Support; the card lies over the text area and its heading.
const QRect kLanguagePlace{10200, 105, 600, 360};
// The How to play button has the same x and size as Support, but sits 420 twips above it (6180
// against 6600).
const QRect kHowToPlayPlace{8400, 6180, 2130, 300};
// The card has the same x and width as the text frame, but starts 585 twips higher (900 against
// 1485) so it also covers the heading. It ends at 5175, which is 285 twips below the frame's
// bottom at 4890.
const QRect kHowToPlayCardPlace{3435, 900, 7695, 4275};

}  // namespace

// saveFolder_ is called each time the support page or the card is built, so a changed folder shows
// without rebuilding the window.
HelpWindow::HelpWindow(std::function<QString()> saveFolder)
    : FormWindow(QStringLiteral("helpfrm"), QSize(11400, 7200), QStringLiteral("skin/helpfrm"), nullptr,
                 Qt::WindowStaysOnTopHint),
      saveFolder_(std::move(saveFolder)) {
    setDraggable(true);
    followLanguage(this, [this] { setWindowTitle(tr("mathdrill - Help")); });

    // Hidden pictures: Mousepic holds the hand cursor, Picture2 and Picture3 the close button's images.
    auto* mousepic = makePicture(this, QStringLiteral("Mousepic"), QRect(0, 0, 480, 480),
                                 QStringLiteral("helpfrm/Mousepic"), false);
    // Mousepic is never shown; its image is read near the end of the constructor to make the hand
    // cursor.
    mousepic->hide();
    makePicture(this, QStringLiteral("Picture2"), QRect(0, 0, 405, 405), QStringLiteral("helpfrm/Picture2"),
                false)
        ->hide();
    makePicture(this, QStringLiteral("Picture3"), QRect(0, 0, 405, 405), QStringLiteral("helpfrm/Picture3"),
                false)
        ->hide();

    // Label2 lies behind the text area as its frame.
    makeLabel(this, QStringLiteral("Label2"), QRect(3435, 1485, 7695, 3405), QString(),
              controlFont(QStringLiteral("Arial"), 9), Qt::AlignLeft | Qt::AlignTop);
    // Label1 sits 15 to 20 twips inside Label2 on each side, so the frame's edge stays visible
    // around the text.
    text_ = makeLabel(this, QStringLiteral("Label1"), QRect(3450, 1500, 7660, 3375), QString(),
                      controlFont(QStringLiteral("Arial"), 9), Qt::AlignLeft | Qt::AlignTop);
    text_->setWordWrap(true);
    text_->setIndent(4);  // clear of the frame's line

    // Each button captures its own index by value, so clicking button i calls showTopic(i).
    for (std::size_t i = 0; i < kTopics.size(); ++i) {
        const HelpTopic& topic = kTopics[i];
        topics_[i] = makeButton(this, topic.button, QRect(360, topic.top, 2460, 1500), topic.image,
                                topic.pressedImage, topic.name, topic.tip);
        connect(topics_[i], &PictureButton::clicked, this, [this, i] { showTopic(static_cast<int>(i)); });
    }
    support_ = makeButton(this, "Picture10", QRect(8400, 6600, 2130, 300), "helpfrm/Picture10", nullptr,
                          QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Support"),
                          QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Show where to find more help"));
    // The close button uses the same images as the hidden Picture2 and Picture3, as its normal and
    // pressed pictures.
    close_ =
        makeButton(this, "Picture1", QRect(10890, 90, 405, 405), "helpfrm/Picture2", "helpfrm/Picture3",
                   QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Close"),
                   QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Close help and go back to the start menu"));
    connect(support_, &PictureButton::clicked, this, &HelpWindow::showSupport);
    close_->setKeyboardShortcut(QKeySequence(Qt::Key_Escape));
    connect(close_, &PictureButton::clicked, this, &HelpWindow::closeRequested);
    // The window's own close takes the same route as the close button, so the owner handles both
    // through closeRequested.
    setCloseHandler([this] { emit closeRequested(); });

    // Added to the four topics and the support page: the How to play card and the language of the game.
    howToPlay_ = makeLabel(this, QStringLiteral("howToPlay"), kHowToPlayCardPlace, QString(),
                           controlFont(QStringLiteral("Arial"), 9), Qt::AlignLeft | Qt::AlignTop);
    howToPlay_->setWordWrap(true);
    howToPlay_->setMargin(6);
    // A card of its own over the text area, not a see-through caption.
    howToPlay_->setAttribute(Qt::WA_TranslucentBackground, false);
    // Both attributes are cleared so the label paints its stylesheet background itself, and the
    // card hides the text area underneath it.
    howToPlay_->setAttribute(Qt::WA_NoSystemBackground, false);
    howToPlay_->setStyleSheet(QStringLiteral(
        "QLabel { background: #FFFDF6; color: #1E3550; border: 2px solid #F5B700; border-radius: 8px; }"));
    // The card stays hidden until the How to play button is pressed; showTopic and showSupport
    // hide it again.
    howToPlay_->hide();
    howToPlayButton_ = makePicture(this, QStringLiteral("howToPlayButton"), kHowToPlayPlace,
                                   QStringLiteral("helpfrm/howToPlay"), false);
    howToPlayButton_->setPressedImage(QStringLiteral("helpfrm/howToPlayPressed"));
    describeTranslated(howToPlayButton_, kContext,
                       QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "How to play: the game in a few words"));
    connect(howToPlayButton_, &PictureButton::clicked, this, &HelpWindow::showHowToPlay);
    // The button is created without an image; the language callback below sets one from the
    // language in use.
    language_ = makePicture(this, QStringLiteral("languageButton"), kLanguagePlace, QString(), false);
    connect(language_, &PictureButton::clicked, this, &HelpWindow::nextLanguage);
    // On a language change: for example the code "de" selects helpfrm/language-de and the
    // description "Deutsch". Then showShown rewrites the text area and, if it is open, the card,
    // in the new language.
    followLanguage(this, [this] {
        const QString code = languageInUse();
        language_->setImage(QStringLiteral("helpfrm/language-%1").arg(code));
        QString name = QStringLiteral("English");
        for (const LanguageName& l : kLanguageNames)
            if (code == QLatin1String(l.code)) name = QString::fromUtf8(l.name);
        describe(language_, tr("Language: %1 (click for another)").arg(name));
        showShown();
    });

    // Load: on top of every window (by its flags), the hand from Mousepic, centred, the introduction.
    const QCursor hand = handCursor(mousepic->image());
    close_->setCursor(hand);
    centreOnScreen();
    for (PictureButton* topic : topics_) topic->setCursor(hand);
    support_->setCursor(hand);
    howToPlayButton_->setCursor(hand);
    language_->setCursor(hand);
    // Fills the text area with the introduction, since shown_ still holds kIntroShown at this
    // point.
    showShown();
}

// Returns only the text area's text; the card's text is not included.
QString HelpWindow::text() const {
    return text_->text();
}

void HelpWindow::showTopic(int index) {
    // An out-of-range index is ignored, leaving the page and the card as they were. The support
    // page is reached only through showSupport, and the introduction only through the starting
    // value.
    if (index < 0 || index >= static_cast<int>(kTopics.size())) return;
    shown_ = index;
    howToPlay_->hide();
    showShown();
}

void HelpWindow::showSupport() {
    shown_ = kSupportShown;
    howToPlay_->hide();
    showShown();
}

// The card text is rebuilt from the current save folder each time. shown_ is not changed, so the
// page under the card stays as it was.
void HelpWindow::showHowToPlay() {
    howToPlay_->setText(howToPlayText(supportPlaces(saveFolder_()).saveFolder));
    howToPlay_->show();
    // Raised so the card lies above Label1, its frame and any other overlapping child.
    howToPlay_->raise();
}

// Picks the language after the one in use, wrapping at the end. With four languages and the fourth
// in use, (3 + 1) % 4 gives 0. If the language in use is not listed, indexOf returns -1 and index
// 0 is chosen.
void HelpWindow::nextLanguage() {
    const QStringList languages = availableLanguages();
    const QString next = languages.value((languages.indexOf(languageInUse()) + 1) % languages.size());
    // The choice is saved for the next start before it is applied to the running game.
    saveLanguage(next);
    useLanguage(next);
}

void HelpWindow::showShown() {
    // If the card is open it is rebuilt first, so a language change reaches it too. The null check
    // covers any call made before the card exists.
    if (howToPlay_ && howToPlay_->isVisible()) showHowToPlay();
    if (shown_ == kIntroShown) {
        text_->setText(introText());
    } else if (shown_ == kSupportShown) {
        // The five support lines come first, then the contact lines for kSupportContact and the
        // places derived from the save folder, each after a CR LF.
        QString text = translated(kSupportLines[0]);
        for (std::size_t i = 1; i < kSupportLines.size(); ++i) text += kCrLf + translated(kSupportLines[i]);
        // Then only what is true: the project's real contacts and where help is found on this computer.
        for (const QString& line : supportContactLines(kSupportContact, supportPlaces(saveFolder_())))
            text += kCrLf + line;
        text_->setText(text);
    } else {
        // Any other value of shown_ is a topic. Only showTopic sets 0 to 3, and only after its
        // range check, so this index is valid.
        const HelpTopic& topic = kTopics[static_cast<std::size_t>(shown_)];
        // The title first replaces the whole text, so a topic chosen twice shows once.
        QString text = translated(topic.title);
        // For example, topic 2 gives its title, kSectionOpening, its own line, and then the four
        // common lines, seven lines in all; its two null entries add nothing.
        for (const char* line : topic.ownLines)
            if (line) text += kCrLf + translated(line);
        if (topic.commonLines)
            for (const char* line : kCommonLines) text += kCrLf + translated(line);
        text_->setText(text);
    }
}

}  // namespace mathdrill
