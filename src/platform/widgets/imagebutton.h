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
//
// From the keyboard: a picture button takes the focus by Tab (never by a click, so the mouse
// works as it always did) and then shows a focus frame over its picture; a button that gets
// the focus only because its window became active shows the frame once a key is used on it,
// so a window looks as it always did until the keyboard is used. Space, Return or
// Enter press it as the left mouse button would: mouse-down when the key goes down, the click
// and mouse-up when it comes up, so a held key holds the button as a held mouse button does;
// the key's own repeats change nothing. If the focus leaves while the key is down, the button
// is released without a click, as the mouse released off the control would.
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

    // A key that stands for the left mouse button (a window's shortcut for this button):
    // keyDown() presses it, keyUp() releases it with a click, as a left press and release
    // over the control would; keyUp() without a keyDown() before it does nothing, and
    // keyCancel() releases a held key without a click. heldByKey() tells whether it is held.
    void keyDown();
    void keyUp();
    void keyCancel();
    bool heldByKey() const { return m_keyDown; }
    // Whether the focus frame is drawn now.
    bool showsFocusFrame() const { return hasFocus() && m_frameShown; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QImage m_picture;
    ScaledPicture m_scaled;
    bool m_fill = false;
    bool m_leftDown = false;
    bool m_keyDown = false;
    bool m_frameShown = false; // the focus came from the keyboard
    void keyRelease(bool withClick);
};
