#include "app/help_window.h"

#include <QLabel>
#include <QStringList>
#include <array>

#include "app/app.h"
#include "app/support_page.h"
#include "ui/button_images.h"
#include "ui/controls.h"
#include "ui/hand_cursor.h"
#include "ui/picture_button.h"

namespace mathdrill {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The game's own wording, kept as it has always been shown, odd spellings and spaces included.
constexpr const char* kSectionOpening = "This the section meritorous service be able to be : ";

constexpr std::array<const char*, 4> kCommonLines = {
    "Choose exercises aim form , limit that the selection is practised , difficulty that the selection is "
    "practised , along with some attach the control panel . ",
    "Being living , ' Other Questions ' grows , and possess 21 kinds of successive calculation subject "
    "moulds may choose , and also may choose ' All ' .",
    "For the sake of the sight to safeguard use person , what tacitly approve to practise each time is 10 "
    "minutes , also may put up to 20 minutes .",
    "Startting afterwards , fundamental installation plank shall be by the locking , until the exercise "
    "finishes . ",
};

struct HelpTopic {
    const char* button;
    int top;  // twips
    const char* image;
    const char* name;
    const char* tip;
    const char* title;
    std::array<const char*, 4> ownLines;  // unused entries are null
    bool commonLines;                     // followed by the four lines every mode shares
};

const std::array<HelpTopic, 4> kTopics = {{
    {"Picture4",
     750,
     "helpPIC/Picture1",
     "How to start?",
     "Read how to start",
     "How to start?",
     {"Going into the switching on queen at interface of software , you may employ mouse carries on three "
      "kinds of selections , and may choose in it one to practise .",
      "They are separately : The Foundation Practising,Examination Hall Of Mathematics,The Difficuly "
      "Practicing.",
      "Each section  wholly possess the very much rich substance , and possess lifing your mathematics "
      "computing power in view of quality the earth .",
      "They action shall be valid , in that way , please in the way of the mouse the point and click ! "},
     false},
    {"Picture5",
     2340,
     "helpPIC/Picture3",
     "Foundation Practising",
     "Read about Foundation Practising",
     "The Foundation Practising",
     {kSectionOpening,
      "Is living the stipulation time inner place tests the subject that be able to be completeed , the "
      "subject keep the minutes moreover correctly against error amount starts the import that queen is "
      "living the left wing side and inputs the right solution in the circle , and return queen computer "
      "gathering is voluntarily in the interest of your marking . ",
      nullptr, nullptr},
     true},
    {"Picture6",
     3930,
     "helpPIC/Picture5",
     "Examination Hall",
     "Read about the Examination Hall",
     "Examination Hall Of Mathematics",
     {kSectionOpening,
      "The shape with the examination paper is come to take an examination with to be practised , starts the "
      "rear computer shall be on the basis of use person installation autogeneration 20 subject examination "
      "papers , use person have to be living the stipulation time inner place completees these inscribes the "
      "rear software of completeing shall the automatic marking of  gathering , also may conserve the "
      "examination paper .  ",
      nullptr, nullptr},
     true},
    {"Picture7",
     5520,
     "helpPIC/Picture7",
     "Difficulty Practising",
     "Read about Difficulty Practising",
     " The Difficuly Practicing",
     {kSectionOpening,
      "Havees a specified difficulty exercise , use person have to be living the stipulation time inner "
      "place the regular pattern finding out in the per subject between the figure , writes the right "
      "solution . ",
      nullptr, nullptr},
     true},
}};

constexpr std::array<const char*, 5> kSupportLines = {
    "We try to process every support request we receive as fast as possible.",
    "However it could take up to 48 hours before you get a response.",
    "Technical Assistance with the installation and/or operation of our software.",
    "Answers to all pre-sales questions including pricing, site licensing, and reseller inquiries.",
    "Assistance with all post-sale customer service needs.",
};

QString introText() {
    const char* const lines[] = {
        "Welcome to mathdrill, where numbers are fun!",
        "\"How to start?\" tells you how to begin. The other three buttons tell you about each way to "
        "practise: Foundation Practising, the Examination Hall and Difficulty Practising.",
        "Support shows where to find more help. The red button at the top right takes you back to the start "
        "menu.",
    };
    QStringList text;
    for (const char* line : lines) text << QLatin1String(line);
    return text.join(kCrLf);
}

PictureButton* makeButton(QWidget* parent, const char* name, QRect place, const char* image,
                          const char* accessibleName, const char* tip) {
    auto* button = makePicture(parent, QLatin1String(name), place, QLatin1String(image), false);
    button->setAccessibleName(QLatin1String(accessibleName));
    button->setToolTip(QLatin1String(tip));
    return button;
}

}  // namespace

HelpWindow::HelpWindow(App& app)
    : FormWindow(QStringLiteral("helpfrm"), QSize(11400, 7200), QStringLiteral("skin/helpfrm"), nullptr,
                 Qt::WindowStaysOnTopHint),
      app_(app) {
    setDraggable(true);

    // Hidden pictures: Mousepic holds the hand cursor, Picture2 and Picture3 the close button's images.
    auto* mousepic = makePicture(this, QStringLiteral("Mousepic"), QRect(0, 0, 480, 480),
                                 QStringLiteral("helpfrm/Mousepic"), false);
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
    text_ = makeLabel(this, QStringLiteral("Label1"), QRect(3450, 1500, 7660, 3375), QString(),
                      controlFont(QStringLiteral("Arial"), 9), Qt::AlignLeft | Qt::AlignTop);
    text_->setWordWrap(true);
    text_->setIndent(4);  // clear of the frame's line
    text_->setAccessibleName(QStringLiteral("Help text"));

    std::array<PictureButton*, 4> topics{};
    for (std::size_t i = 0; i < kTopics.size(); ++i) {
        const HelpTopic& topic = kTopics[i];
        topics[i] = makeButton(this, topic.button, QRect(360, topic.top, 2460, 1500), topic.image, topic.name,
                               topic.tip);
        connect(topics[i], &PictureButton::clicked, this, [this, i] { showTopic(static_cast<int>(i)); });
    }
    auto* support = makeButton(this, "Picture10", QRect(8400, 6600, 2130, 300), "helpfrm/Picture10",
                               "Support", "Show where to find more help");
    auto* close = makeButton(this, "Picture1", QRect(10890, 90, 405, 405), "helpfrm/Picture2", "Close",
                             "Close help and go back to the start menu");
    applyButtonImages(this);
    connect(support, &PictureButton::clicked, this, &HelpWindow::showSupport);
    connect(close, &PictureButton::clicked, this, [this] { app_.closeHelp(); });
    setCloseHandler([this] { app_.closeHelp(); });

    // Load: on top of every window (by its flags), the hand from Mousepic, centred, the introduction.
    const QCursor hand = handCursor(mousepic->image());
    close->setCursor(hand);
    centreOnScreen();
    for (PictureButton* topic : topics) topic->setCursor(hand);
    support->setCursor(hand);
    text_->setText(introText());
}

QString HelpWindow::text() const {
    return text_->text();
}

void HelpWindow::showTopic(int index) {
    if (index < 0 || index >= static_cast<int>(kTopics.size())) return;
    const HelpTopic& topic = kTopics[static_cast<std::size_t>(index)];
    // The title first replaces the whole text, so a topic chosen twice shows once.
    QString text = QLatin1String(topic.title);
    for (const char* line : topic.ownLines)
        if (line) text += kCrLf + QLatin1String(line);
    if (topic.commonLines)
        for (const char* line : kCommonLines) text += kCrLf + QLatin1String(line);
    text_->setText(text);
}

void HelpWindow::showSupport() {
    QString text = QLatin1String(kSupportLines[0]);
    for (std::size_t i = 1; i < kSupportLines.size(); ++i) text += kCrLf + QLatin1String(kSupportLines[i]);
    // Then only what is true: the project's real contacts and where help is found on this computer.
    for (const QString& line : supportContactLines(kSupportContact, supportPlaces(app_)))
        text += kCrLf + line;
    text_->setText(text);
}

}  // namespace mathdrill
