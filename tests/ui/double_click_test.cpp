// SPDX-License-Identifier: GPL-3.0-or-later
// A double click on a picture button is one click: its second press and that press's release do nothing.
#include "support/double_click.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "ui/picture_button.h"

namespace mathdrill::testing {
namespace {

// Logs every mouseDown, mouseUp and clicked together with the image showing at that moment, so the
// tests check both the order of the signals and the picture each one sees. The button shows
// Picture21 at rest and Picture22 while pressed.
class PictureButtonDoubleClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        button_ = new PictureButton(window_.get(), QStringLiteral("Picture20"), QRect(10, 10, 60, 30),
                                    QStringLiteral("stapic/Picture21"));
        button_->setPressedImage(QStringLiteral("stapic/Picture22"));
        QObject::connect(button_, &PictureButton::mouseDown, button_,
                         [this] { seen_ << QStringLiteral("down ") + button_->image(); });
        QObject::connect(button_, &PictureButton::mouseUp, button_,
                         [this] { seen_ << QStringLiteral("up ") + button_->image(); });
        QObject::connect(button_, &PictureButton::clicked, button_,
                         [this] { seen_ << QStringLiteral("click ") + button_->image(); });
        window_->show();
    }

    std::unique_ptr<QWidget> window_;
    PictureButton* button_ = nullptr;
    QStringList seen_;
};

// A single left click: the press sees the pressed image, while the release and the click already
// see the normal one.
const QStringList kOneLeftClick{QStringLiteral("down stapic/Picture22"),
                                QStringLiteral("up stapic/Picture21"),
                                QStringLiteral("click stapic/Picture21")};

// Only one press, release and click may come out of the double click, and the button must end on
// its normal image.
TEST_F(PictureButtonDoubleClickTest, ALeftDoubleClickIsOneClickInTheUsualOrder) {
    doubleClick(button_, Qt::LeftButton, QPoint(5, 5));
    EXPECT_EQ(seen_, kOneLeftClick);
    EXPECT_EQ(button_->image(), QStringLiteral("stapic/Picture21"));
}

// The right button gives the press and release images but never a click.
TEST_F(PictureButtonDoubleClickTest, ARightDoubleClickIsOnePressAndReleaseWithoutAClick) {
    doubleClick(button_, Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(seen_,
              (QStringList{QStringLiteral("down stapic/Picture22"), QStringLiteral("up stapic/Picture21")}));
}

TEST_F(PictureButtonDoubleClickTest, ClicksAfterADoubleClickCountAgain) {
    doubleClick(button_, Qt::LeftButton, QPoint(5, 5));
    seen_.clear();
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen_, kOneLeftClick);
    // Even when the double click's own release went elsewhere (the pointer left the window).
    seen_.clear();
    // Only the single clicks on either side of the mouseDClick may log anything, hence two single
    // clicks' worth of entries.
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(button_, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen_, kOneLeftClick + kOneLeftClick);
}

}  // namespace
}  // namespace mathdrill::testing
