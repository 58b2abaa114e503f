// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A borderless window painted with its skin. A draggable one follows the pointer while the learner drags
// its bare background with the left button. Every window of the game is one.

#include <QList>
#include <QWidget>
#include <functional>

namespace mathdrill {

class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(const QString& name, QSize sizeInTwips, const QString& skin, QWidget* parent = nullptr,
               Qt::WindowFlags extraFlags = {});

    void setDraggable(bool draggable) { draggable_ = draggable; }
    bool isDraggable() const { return draggable_; }
    bool isDragging() const { return dragging_; }
    // Where the pointer grabbed the window, from its top left corner, in pixels.
    QPoint dragOffset() const { return dragOffset_; }

    // What a close by the window system (Alt+F4) does; without it the window just hides.
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    // Centres the window on the primary screen, inside its available area.
    void centreOnScreen();
    // Moves the window, where it stands partly off its screen, back inside the screen's available area.
    void keepOnScreen();
    // The size of the window, in twips, at 100 %.
    QSize designSize() const { return designSize_; }

    // Shows the window. The first time since its load it opens beside `anchor`, inside the anchor's
    // screen and clear of those `neighbours` that are shown or have been placed; from then on, or when it
    // is already shown, it stays where it is, wherever the learner has dragged it.
    void showBeside(const QWidget* anchor, const QList<const FormWindow*>& neighbours);
    bool isPlaced() const { return placed_; }
    // The next showBeside() places the window afresh (it is shown for another window now).
    void forgetPlace() { placed_ = false; }

    // A widget that stands for the bare background: a page the window's parts sit on, filling the window.
    // A press on the page itself drags the window as a press on the background does.
    void setBackgroundPage(const QWidget* page) { backgroundPage_ = page; }

    // Whether a panel shown above the control's part of the window covers the control's middle; Tab
    // passes over such a control.
    bool coveredByPanel(const QWidget* control) const;

signals:
    // A left click on the bare background, not on a label, box or picture.
    void backgroundClicked();

protected:
    // A key the focused control did not take clicks the usable picture it belongs to (a function key,
    // Esc on a close button); where two pictures share a key, the one inside a panel goes first.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Backtab pass over the controls that an open panel covers (the kind chooser over the
    // settings): the focus never goes where the learner cannot see it.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Follows a change of the view scale: the window's size, its controls' places and fonts.
    void rescale();
    bool isBackground(QPoint position) const;
    void endDrag();

    QString skin_;
    QSize designSize_;   // twips
    double shownScale_;  // the view scale the window stands at
    bool draggable_ = false;
    bool dragging_ = false;
    bool systemMoveTried_ = false;
    bool pressedOnBackground_ = false;
    bool placed_ = false;
    QPoint dragOffset_;
    const QWidget* backgroundPage_ = nullptr;
    std::function<void()> closeHandler_;
};

}  // namespace mathdrill
