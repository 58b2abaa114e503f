// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told without the learner moving the focus: a verdict, a score, a result. The
// announcer is a label a screen reader knows as a notification; each announcement hides it, gives it the
// new words and shows it again, which is what makes a screen reader speak it. Nothing of it shows on the
// screen: it is one pixel, paints nothing and lets every click through.

#include <QLabel>
#include <QString>

namespace mathdrill {

class Announcer : public QLabel {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    // Says text to a screen reader, once, even when it is the same as the last announcement.
    void announce(const QString& text);
    // The last words announced, empty before the first.
    QString lastText() const { return text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace mathdrill
