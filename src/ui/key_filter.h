// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an answer box takes. Key presses reach the handler as character codes, before the text changes:
// Backspace is 8, Enter 13; the handler returns the code to keep, or 0 to discard the keystroke. Keys
// without a character (arrows, Delete, Home) are not key presses and reach the box untouched.
// Text that arrives by other ways (paste by key, menu or middle click, drop, input method) is cut down to
// what typing could have put there, and a box that is hidden or disabled takes nothing at all.

#include <QObject>
#include <functional>

class QChar;
class QLineEdit;
class QString;
class QWidget;

namespace mathdrill {

class KeyFilter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<int(int code)>;

    // What typing can put into a box.
    enum class Accepts {
        Digits,        // 0 to 9 only
        AnyCharacter,  // everything but line breaks and control characters
    };
    // The longest text a box takes: more than any answer needs with a few leading zeros, and what the
    // narrowest answer box shows.
    static constexpr int kMaxLength = 8;
    // The longest text that may arrive at once, before it is cut down to what typing could give.
    static constexpr int kLongestArrival = 256;

    static void install(QLineEdit* box, Accepts accepts, Handler handler);

    // The character codes of the two keys that are not characters of the text.
    static constexpr int kBackspace = 8;
    static constexpr int kEnter = 13;

    // The usual filter of answer boxes: digits, Backspace and Enter.
    static bool isDigitBackspaceOrEnter(int code) {
        return (code >= '0' && code <= '9') || code == kBackspace || code == kEnter;
    }
    // Whether a character could have been typed into a box that accepts this.
    static bool typeable(QChar c, Accepts accepts);
    // The text without the characters typing could not have given, and no longer than kMaxLength.
    static QString typeableText(const QString& text, Accepts accepts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilter(QLineEdit* box, Accepts accepts, Handler handler);
    void keepTypeable(const QString& edited);

    QLineEdit* box_;
    Accepts accepts_;
    Handler handler_;
};

}  // namespace mathdrill
