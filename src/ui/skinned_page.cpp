// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skinned_page.h"

#include <QPainter>
#include <QScrollArea>

#include "ui/image_bank.h"

namespace mathdrill {

SkinnedPage::SkinnedPage(const QString& skin, QWidget* parent) : QWidget(parent), skin_(skin) {}

// The skin is asked of the image bank at the page's current size and the screen's pixel ratio, and
// drawn from the top left.
void SkinnedPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, ImageBank::pixmap(skin_, size(), devicePixelRatioF()));
}

// Both widgets start as children of the window; setWidget then places the page inside the
// scroller. Because the scroller does not resize the page, the page keeps its own size and a
// smaller screen scrolls it.
ScrolledPage makeScrolledPage(QWidget* window, const QString& skin, const QString& name) {
    auto* scroller = new QScrollArea(window);
    scroller->setObjectName(name + QStringLiteral("Scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->viewport()->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(false);
    auto* page = new SkinnedPage(skin, window);
    page->setObjectName(name + QStringLiteral("Page"));
    scroller->setWidget(page);
    return {scroller, page};
}

}  // namespace mathdrill
