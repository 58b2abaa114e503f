// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTranslator>
#include <QWidget>

#include "ui/controls.h"
#include "ui/image_bank.h"

namespace mathdrill {

namespace {

// Holds the code useLanguage last put in force; it is English until the first call.
QString& currentLanguage() {
    static QString language = kEnglish;
    return language;
}

// One translator object serves the whole game. useLanguage removes it before loading the next
// file, so at most one game translation is installed.
QTranslator& gameTranslator() {
    static QTranslator translator;
    return translator;
}

// Re-applies its owner's texts when the language changes; QWidget hands the event to every child.
class LanguageFollower : public QObject {
public:
    // It is parented to owner, so it is deleted with the owner and apply is not called after that.
    LanguageFollower(QWidget* owner, std::function<void()> apply)
        : QObject(owner), apply_(std::move(apply)) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) apply_();
        return QObject::event(event);
    }

private:
    std::function<void()> apply_;
};

// &amp; is replaced last, so "&amp;lt;" becomes the literal "&lt;" and not "<".
QString xmlUnescaped(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

double attributeNumber(const QString& tag, const QString& name, double fallback) {
    const QRegularExpression pattern(QStringLiteral("\\b%1=\"([0-9.]+)\"").arg(name));
    const QRegularExpressionMatch match = pattern.match(tag);
    bool ok = false;
    const double value = match.hasMatch() ? match.captured(1).toDouble(&ok) : 0.0;
    return ok ? value : fallback;
}

// Gives the width of the words in logical pixels at a pixel size. The std::max keeps a size under
// 1/16 px from becoming a pixel size of 0.
double textWidth(const QString& words, double pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, qRound(pixels * 8)));  // measured large, for a finer ratio
    font.setBold(bold);
    return QFontMetricsF(font).horizontalAdvance(words) / 8.0;
}

}  // namespace

QStringList availableLanguages() {
    return {kEnglish, QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
}

QString knownLanguage(const QString& code) {
    return availableLanguages().contains(code) ? code : QString();
}

QString startLanguage(const QString& savedChoice, const QLocale& system) {
    // A saved "fr" wins over a German system. A saved "xx" on a German system gives "de". When
    // neither is known, the result is English.
    if (const QString saved = knownLanguage(savedChoice); !saved.isEmpty()) return saved;
    const QString systemCode = QLocale::languageToCode(system.language(), QLocale::ISO639Part1);
    if (const QString spoken = knownLanguage(systemCode); !spoken.isEmpty()) return spoken;
    return kEnglish;
}

QString useLanguage(const QString& code) {
    QString language = knownLanguage(code);
    if (language.isEmpty()) language = kEnglish;
    QTranslator& translator = gameTranslator();
    // The translator is removed before the load, so a file that fails to load leaves no texts of
    // the previous language behind.
    QCoreApplication::removeTranslator(&translator);
    // English speaks the source's texts; its file holds only the forms of words with a count ("1 day").
    if ((!translator.load(QStringLiteral(":/i18n/mathdrill_%1.qm").arg(language)) ||
         !QCoreApplication::installTranslator(&translator)) &&
        language != kEnglish)
        language = kEnglish;  // a language whose texts are missing falls back to the source's
    // The code is stored before the windows are told, so apply callbacks that read languageInUse()
    // already see the new code.
    currentLanguage() = language;
    // The artwork carries words too; it is drawn again in the new language.
    ImageBank::forgetRenderedImages();
    // Every window takes its new texts now rather than at the next turn of the event loop.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
    // The result can differ from code: "xx", or a language whose file failed to load, gives "en".
    return language;
}

QString languageInUse() {
    return currentLanguage();
}

void followLanguage(QWidget* owner, std::function<void()> apply) {
    // apply runs at once. The follower belongs to owner and is not deleted here.
    apply();
    new LanguageFollower(owner, std::move(apply));
}

void describeTranslated(QWidget* w, const char* context, const char* source) {
    // The lambda keeps the two pointers, so context and source must live as long as w; string
    // literals do.
    followLanguage(w, [w, context, source] { describe(w, QCoreApplication::translate(context, source)); });
}

QByteArray translateArtwork(const QByteArray& svg,
                            const std::function<ArtworkText(const QString&)>& translate) {
    // [^<]+ matches only a <text> holding plain characters, so one with <tspan> children is left
    // as it is.
    static const QRegularExpression element(QStringLiteral("(<text\\b[^>]*>)([^<]+)(</text>)"));
    static const QRegularExpression svgWidth(QStringLiteral("<svg\\b[^>]*\\bwidth=\"([0-9.]+)\""));
    const QString source = QString::fromUtf8(svg);
    // Buttons and cards are small pictures: their words may take the picture's width, less a margin.
    const QRegularExpressionMatch widthMatch = svgWidth.match(source);
    // The width is 0 when it is missing or not a plain number (such as "100%"), which rules out
    // the small-picture room below.
    const double pictureWidth = widthMatch.hasMatch() ? widthMatch.captured(1).toDouble() : 0.0;
    constexpr double kSmallPicture = 200.0;
    // A 120-wide picture gets a margin of 6; a 20-wide one keeps the floor of 1.5.
    const double margin = std::max(1.5, pictureWidth * 0.05);
    QString result;
    result.reserve(source.size());
    qsizetype done = 0;
    bool changed = false;
    for (QRegularExpressionMatchIterator it = element.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString words = xmlUnescaped(match.captured(2));
        const ArtworkText translated = translate(words);
        if (translated.words.isEmpty() || translated.words == words) continue;
        QString tag = match.captured(1);
        const double size = attributeNumber(tag, QStringLiteral("font-size"), 16.0);
        const bool bold = tag.contains(QLatin1String("font-weight=\"bold\""));
        // Source words 40 wide with room 1.5 give 60. At size 16 the floor is 35.2, so room stays
        // 60.
        double room = std::max(textWidth(words, size, bold) * translated.room, size * 2.2);
        if (pictureWidth > 0 && pictureWidth <= kSmallPicture) {
            const double x = attributeNumber(tag, QStringLiteral("x"), pictureWidth / 2);
            // Middle-anchored text may span the picture less both margins. End-anchored text runs
            // from the left margin up to x, and start-anchored text from x to the right margin.
            // With width 120, margin 6 and a start-anchored x of 20, the room is 94.
            const double inside =
                tag.contains(QLatin1String("text-anchor=\"middle\"")) ? pictureWidth - 2 * margin
                : tag.contains(QLatin1String("text-anchor=\"end\""))  ? x - margin
                                                                      : pictureWidth - x - margin;
            room = std::max(room, inside);
        }
        const double needed = textWidth(translated.words, size, bold);
        if (needed > room) {
            // The size shrinks in proportion and is floored to hundredths: size 16, room 60 and
            // needed 80 give 12.
            const QString fitted = QString::number(std::floor(size * room / needed * 100) / 100, 'g', 6);
            static const QRegularExpression sizeAttribute(QStringLiteral("\\bfont-size=\"[0-9.]+\""));
            tag.replace(sizeAttribute, QStringLiteral("font-size=\"%1\"").arg(fitted));
        }
        // Copies the untouched source between the previous match and this one, then the tag, the
        // re-escaped translation and the closing tag.
        result += QStringView(source).mid(done, match.capturedStart(0) - done);
        result += tag + translated.words.toHtmlEscaped() + match.captured(3);
        done = match.capturedEnd(0);
        changed = true;
    }
    // When nothing was replaced, the input bytes go back as they came.
    if (!changed) return svg;
    result += QStringView(source).mid(done);
    return result.toUtf8();
}

}  // namespace mathdrill
