// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page a window's parts sit on, painted with a skin at the page's size: the page of a window that
// scrolls where the screen is smaller than the window's design size.

#include <QWidget>

namespace mathdrill {

class SkinnedPage : public QWidget {
    Q_OBJECT
public:
    SkinnedPage(const QString& skin, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString skin_;
};

}  // namespace mathdrill
