#pragma once
// Key presses of a text box as character codes, before the text changes: Backspace is 8, Enter 13. The
// handler returns the code to keep, or 0 to discard the keystroke. Keys without a character (arrows,
// Delete, Home) are not key presses and reach the box untouched.

#include <QObject>
#include <functional>

class QWidget;

namespace mathdrill {

class KeyFilter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<int(int code)>;
    static void install(QWidget* box, Handler handler);

    // The usual filter of answer boxes: digits, Backspace and Enter.
    static bool isDigitBackspaceOrEnter(int code) { return (code >= '0' && code <= '9') || code == 8 || code == 13; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilter(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}
    Handler handler_;
};

}  // namespace mathdrill
