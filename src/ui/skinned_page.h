// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page a window's parts sit on, painted with a skin at the page's size: the page of a window that
// scrolls where the screen is smaller than the window's design size.

#include <QWidget>

class QScrollArea;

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

// A window's skinned page in a scroller of its own, named `<name>Scroller` and `<name>Page`. The page
// keeps its size and scrolls to the control the focus goes to; the scroller itself is no stop of Tab.
struct ScrolledPage {
    QScrollArea* scroller;
    SkinnedPage* page;
};
ScrolledPage makeScrolledPage(QWidget* window, const QString& skin, const QString& name);

}  // namespace mathdrill
