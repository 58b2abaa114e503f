// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skinned_page.h"

#include <QPainter>

#include "ui/image_bank.h"

namespace mathdrill {

SkinnedPage::SkinnedPage(const QString& skin, QWidget* parent) : QWidget(parent), skin_(skin) {}

void SkinnedPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, ImageBank::pixmap(skin_, size(), devicePixelRatioF()));
}

}  // namespace mathdrill
