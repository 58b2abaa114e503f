#include "ui/view_size.h"

#include <array>

namespace mathdrill {

namespace {

constexpr std::array<int, 4> kPercents = {100, 125, 150, 200};

}  // namespace

std::optional<ViewSize> ViewSize::parse(QStringView text) {
    const QStringView word = text.trimmed();
    if (word.compare(QLatin1String("fit"), Qt::CaseInsensitive) == 0) return fit();
    // Only the plain digits of a listed size: no sign, no "%", no "125.0".
    for (int percent : kPercents)
        if (word == QString::number(percent)) return ofPercent(percent);
    return std::nullopt;
}

QString ViewSize::choices() {
    QString text;
    for (int percent : kPercents) text += QString::number(percent) + QStringLiteral(", ");
    text.chop(2);
    return text + QStringLiteral(" or fit");
}

QString ViewSize::text() const {
    return mode == Mode::Fit ? QStringLiteral("fit") : QString::number(percent);
}

}  // namespace mathdrill
