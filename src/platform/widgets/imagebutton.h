#pragma once

#include "platform/widgets/scaledpicture.h"
#include <QImage>
#include <QWidget>
#include <functional>

class Bitmap;

// A picture stretched to the control's size, which also serves as a picture button: it
// reports mouse-down and mouse-up of any button and a click. The button pressed over the
// control keeps receiving the mouse until it is released (the release is seen even off the
// control); a click runs when the left button is released over the control, before the
// mouse-up handler. Every handler runs through the application's error guard.
// Picture buttons must carry an accessible name (setAccessibleName) saying what they do.
class ImageButton : public QWidget
{
    Q_OBJECT
public:
    explicit ImageButton(QWidget *parent = nullptr);

    // Copies the bitmap's picture into the control (without reallocating when the size
    // agrees with the picture shown) and repaints.
    void setPicture(const Bitmap &bitmap);
    // Shows an image, e.g. a resource picture (Qt shares the pixels, no copy).
    void setPicture(const QImage &image);
    const QImage &picture() const { return m_picture; }

    // Keeps the control covering its parent's whole client area, behind the other controls
    // (a window background). Call it once the control has its parent.
    void setFill(bool fill);
    bool isFill() const { return m_fill; }

    std::function<void(Qt::MouseButton)> onMouseDown;
    std::function<void(Qt::MouseButton)> onMouseUp;
    std::function<void()> onClick;

    // Runs the click handler as a left click would (keyboard and accessibility use it).
    void click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QImage m_picture;
    ScaledPicture m_scaled;
    bool m_fill = false;
    bool m_leftDown = false;
};
