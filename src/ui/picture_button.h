// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control: shows the image of a key and reports mouse down, mouse up and click, in that order.
// Buttons, radios, lights, glyph cells, stars and faces are all picture controls. A double click is one
// click: the second press of a double click, and its release, report nothing.

#include <QKeySequence>
#include <QList>
#include <QWidget>
#include <memory>

namespace mathdrill {

class PictureButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString image READ image WRITE setImage)

public:
    PictureButton(QWidget* parent, const QString& name, QRect geometry, const QString& image = {});

    QString image() const { return image_; }
    void setImage(const QString& key);

    // The pressed image shows while a mouse button is held; the normal image is the one shown now.
    void setPressedImage(const QString& pressedKey);
    QString pressedImage() const { return pressedImage_; }
    QString normalImage() const { return normalImage_; }

    // The image is drawn at this size from the top left and cut by the control's width (the countdown
    // bar); empty means the control's own size.
    void setImageSize(QSize logicalSize);

    // The pointing hand over clickable pictures.
    void setHandCursor();

    // Lets the learner reach the picture with Tab and press it with Space, Enter or Return; it shows a
    // ring while it has the keyboard focus. A mouse click never takes the focus from an answer box.
    // A picture that something listens to for a click (or a mouse down) is reachable from the start;
    // a panel never is.
    void setKeyboardFocusable(bool focusable);
    // Radio-like pictures that are one choice, in their reading order: the arrow keys move the focus to
    // the next or previous one that can be used (round the end); Space or Enter chooses it. Arrows only
    // move, since choosing some radios opens a panel (User Defined, the chained kinds).
    static void groupRadios(const QList<PictureButton*>& radios);
    // Whether something answers a click (or a mouse down) of the picture: a control, not a decoration.
    bool isPressable() const;
    // A click from the keyboard: mouse down, mouse up and click, as the left button gives them; nothing
    // when the picture is hidden or disabled. Returns whether it clicked.
    bool clickFromKeyboard();
    // The key that clicks the picture from anywhere in its window (the window asks clickFromKeyboard);
    // the tooltip names it.
    void setKeyboardShortcut(const QKeySequence& key);
    QKeySequence keyboardShortcut() const { return shortcut_; }
    // The tooltip as shown: its words and the key, "Start (F5)".
    QString toolTipWithShortcut() const;

    // What the picture is to a screen reader: a push button, unless its owner makes it a radio of a
    // group, a check box that toggles, a panel that holds other controls, or a picture that only shows
    // something (a light, a star, a bar). Nothing of it shows. Neither a panel nor a picture takes the focus.
    enum class Behaviour { PushButton, RadioLike, Toggle, Panel, Picture };
    void setBehaviour(Behaviour behaviour);
    Behaviour behaviour() const { return behaviour_; }
    // Whether a radio-like or toggling picture is on, as its owner shows it with its image; a screen
    // reader is told of each change.
    void setChecked(bool checked);
    bool isChecked() const { return checked_; }

signals:
    void mouseDown(Qt::MouseButtons buttons);
    void mouseUp(Qt::MouseButton button);
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    // The radio of the group `step` places on (1 the next, -1 the previous) that the keyboard can use.
    PictureButton* radioBeside(int step) const;

    QString image_;
    QString pressedImage_;
    QString normalImage_;
    QSize imageSize_;
    QKeySequence shortcut_;
    Qt::MouseButtons held_;
    Qt::MouseButtons doubleClicked_;  // buttons whose next release ends a double click's second press
    Behaviour behaviour_ = Behaviour::PushButton;
    bool checked_ = false;
    std::shared_ptr<const QList<PictureButton*>> radioGroup_;  // shared by the group's radios
};

}  // namespace mathdrill
