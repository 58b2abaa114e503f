// SPDX-License-Identifier: GPL-3.0-or-later
// A change of the view scale re-applies every control's design place and font, and scales controls that
// were placed some other way from where they stand.
#include "ui/view_scale.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "ui/controls.h"
#include "ui/form_window.h"

namespace mathdrill {
namespace {

class ViewScaleTest : public ::testing::Test {
protected:
    // Every test changes the one shared ViewScale, so TearDown puts it back to 1.0 at 100 %.
    // Without this, a later test would start at a scale left by an earlier one.
    void TearDown() override { ViewScale::instance().setScale(1.0, ViewSize::ofPercent(100)); }
    // Sizes here are design units. At scale 1.0 they come out at one fifteenth in pixels, so 3000
    // x 1500 is expected as 200 x 100.
    FormWindow window_{QStringLiteral("testWindow"), QSize(3000, 1500), QString()};
};

// The scales go up and then down again. Each result must therefore come from the design place, not
// from the geometry left by the previous scale.
TEST_F(ViewScaleTest, ControlsFromTheMakersTakeTheirDesignPlaceAndFontAtEveryScale) {
    QLabel* label = makeLabel(&window_, QStringLiteral("caption"), QRect(150, 300, 1500, 450),
                              QStringLiteral("7"), controlFont(QStringLiteral("Arial"), 9));
    for (const double scale : {1.5, 2.0, 1.25, 1.0}) {
        ViewScale::instance().setScale(scale, std::nullopt);
        EXPECT_EQ(window_.size(), QSize(qRound(200 * scale), qRound(100 * scale))) << scale;
        // The design rectangle 150, 300, 1500, 450 is 10, 20, 100, 30 at 1.0. At 1.25, qRound(10 *
        // 1.25) rounds 12.5 up to 13.
        EXPECT_EQ(label->geometry(),
                  QRect(qRound(10 * scale), qRound(20 * scale), qRound(100 * scale), qRound(30 * scale)))
            << scale;
        // The font size is not rounded: 9 points become 13.5 at 1.5.
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9 * scale) << scale;
    }
}

// A label with no design place is scaled by the ratio of the new scale to the old. 10, 20, 30, 40
// at 1.5 gives 15, 30, 45, 60, and going back to 1.0 divides it out again.
TEST_F(ViewScaleTest, ControlsPlacedSomeOtherWayFollowFromWhereTheyStand) {
    auto* label = new QLabel(QStringLiteral("made by hand"), &window_);
    label->setGeometry(10, 20, 30, 40);
    QFont font = label->font();
    font.setPointSizeF(10);
    label->setFont(font);
    ViewScale::instance().setScale(1.5, std::nullopt);
    EXPECT_EQ(label->geometry(), QRect(15, 30, 45, 60));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 15);
    ViewScale::instance().setScale(1.0, ViewSize::ofPercent(100));
    EXPECT_EQ(label->geometry(), QRect(10, 20, 30, 40));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 10);
}

TEST_F(ViewScaleTest, AWindowMadeAtAnotherScaleShowsHandMadeFontsAtItAndBringsThemBack) {
    // The window is built while the scale is already 2.0. Its label's 8-point font is set by hand
    // afterwards.
    ViewScale::instance().setScale(2.0, ViewSize::ofPercent(200));
    FormWindow later(QStringLiteral("laterWindow"), QSize(3000, 1500), QString());
    auto* label = new QLabel(QStringLiteral("made by hand"), &later);
    QFont font = label->font();
    font.setPointSizeF(8);
    label->setFont(font);
    // By the time the window is shown, the hand-set 8 points read as 16 at scale 2.0. Returning to
    // 1.0 brings them back to 8.
    later.show();
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 16);
    ViewScale::instance().setScale(1.0, ViewSize::ofPercent(100));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8);
}

// The family is changed after the maker set it. A change of scale must take the size from the
// design, 8.25 doubled to 16.5, yet keep the family chosen later.
TEST_F(ViewScaleTest, AFaceChosenLaterIsKeptWhenTheSizeChanges) {
    QLabel* label = makeLabel(&window_, QStringLiteral("question"), QRect(0, 0, 1500, 450), QString(),
                              controlFont(QStringLiteral("Arial"), 8.25));
    QFont font = label->font();
    font.setFamily(QStringLiteral("Verdana"));
    label->setFont(font);
    ViewScale::instance().setScale(2.0, std::nullopt);
    EXPECT_EQ(label->font().family(), QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 16.5);
}

}  // namespace
}  // namespace mathdrill
