// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GameClock: the time of day and the date from one replaceable source, so that tests and the screenshot
// tool can freeze or step them. Times are "hh:mm:ss" in 24-hour form.

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>

namespace mathdrill {

class GameClock {
public:
    using TimeSource = std::function<QTime()>;
    using DateSource = std::function<QDate()>;

    void setTimeSource(TimeSource source) { time_ = std::move(source); }
    void setDateSource(DateSource source) { date_ = std::move(source); }
    bool isReplaced() const { return static_cast<bool>(time_); }

    QTime timeOfDay() const { return time_ ? time_() : QTime::currentTime(); }
    QDate today() const { return date_ ? date_() : QDate::currentDate(); }
    QString timeText() const { return timeOfDay().toString(QStringLiteral("hh:mm:ss")); }

private:
    TimeSource time_;
    DateSource date_;
};

}  // namespace mathdrill
