// A double click on a picture button is one click: its second press and that press's release do nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "ui/picture_button.h"

namespace mathdrill::testing {
namespace {

class DoubleClickTest : public ::testing::Test {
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

    // What the window system delivers for a double click: press, release, double click, release.
    void doubleClick(Qt::MouseButton button) {
        const QPoint at(5, 5);
        QTest::mouseClick(button_, button, {}, at);
        QTest::mouseDClick(button_, button, {}, at);
        QTest::mouseRelease(button_, button, {}, at);
    }

    std::unique_ptr<QWidget> window_;
    PictureButton* button_ = nullptr;
    QStringList seen_;
};

const QStringList kOneLeftClick{QStringLiteral("down stapic/Picture22"),
                                QStringLiteral("up stapic/Picture21"),
                                QStringLiteral("click stapic/Picture21")};

TEST_F(DoubleClickTest, ALeftDoubleClickIsOneClickInTheUsualOrder) {
    doubleClick(Qt::LeftButton);
    EXPECT_EQ(seen_, kOneLeftClick);
    EXPECT_EQ(button_->image(), QStringLiteral("stapic/Picture21"));
}

TEST_F(DoubleClickTest, ARightDoubleClickIsOnePressAndReleaseWithoutAClick) {
    doubleClick(Qt::RightButton);
    EXPECT_EQ(seen_,
              (QStringList{QStringLiteral("down stapic/Picture22"), QStringLiteral("up stapic/Picture21")}));
}

TEST_F(DoubleClickTest, ClicksAfterADoubleClickCountAgain) {
    doubleClick(Qt::LeftButton);
    seen_.clear();
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen_, kOneLeftClick);
    // Even when the double click's own release went elsewhere (the pointer left the window).
    seen_.clear();
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(button_, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen_, kOneLeftClick + kOneLeftClick);
}

}  // namespace
}  // namespace mathdrill::testing
