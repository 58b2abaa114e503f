#pragma once
// A borderless window painted with its skin, which the learner can move by dragging its background with
// the left button. Every window of the game is one.

#include <QWidget>
#include <functional>

namespace mathdrill {

class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(const QString& name, QSize sizeInTwips, const QString& skin, QWidget* parent = nullptr,
               Qt::WindowFlags extraFlags = {});

    void setDraggable(bool draggable) { draggable_ = draggable; }
    bool isDragging() const { return dragging_; }

    // What a close by the window system (Alt+F4) does; without it the window just hides.
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    void centreOnScreen();

signals:
    void backgroundClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString skin_;
    bool draggable_ = false;
    bool dragging_ = false;
    bool pressedOnBackground_ = false;
    QPoint dragOffset_;
    std::function<void()> closeHandler_;
};

}  // namespace mathdrill
