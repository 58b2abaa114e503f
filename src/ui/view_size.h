#pragma once
// How large the windows are drawn: a fixed percentage of their design size, or as large as fits the
// screen. Chosen on the command line (--view-size) and kept by App for the windows to read.

#include <QString>
#include <QStringView>
#include <optional>

namespace mathdrill {

struct ViewSize {
    enum class Mode { Percent, Fit };

    Mode mode = Mode::Percent;
    int percent = 100;  // meaningful when mode is Percent

    static ViewSize fit() { return ViewSize{Mode::Fit, 0}; }
    static ViewSize ofPercent(int percent) { return ViewSize{Mode::Percent, percent}; }

    // "100", "125", "150", "200" or "fit" (any case, surrounding blanks ignored); nothing for any other
    // text.
    static std::optional<ViewSize> parse(QStringView text);
    // The accepted texts, for messages: "100, 125, 150, 200 or fit".
    static QString choices();
    // The text that parse() reads back to this value.
    QString text() const;

    friend bool operator==(const ViewSize&, const ViewSize&) = default;
};

}  // namespace mathdrill
