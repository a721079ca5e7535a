#pragma once

#include <QPoint>
#include <QRect>

class QImage;
class QWidget;

// Lets a control that changes many times a second (the scene, the clock) show its pixels by
// writing them straight to its own window on the X server. Through Qt's paint cycle every
// frame would wait for a round trip to the server before drawing into the window's shared
// backing store; a write here is one request, sent without waiting, of only the pixels that
// changed.
//
// Only where the window system is X11 and stores a window's pixels as the program's own
// 32-bit pictures (QImage::Format_RGB32 byte for byte): there the control gets a native
// window of its own that Qt does not paint into (its paintEngine() must return nullptr while
// direct() holds) and it writes every paint itself. Anywhere else direct() is false and the
// control paints through Qt as usual. ORBIVEX_QT_PAINT=1 in the environment turns the direct
// path off, to compare the two.
class ScreenSurface
{
public:
    explicit ScreenSurface(QWidget *owner);
    ScreenSurface(const ScreenSurface &) = delete;
    ScreenSurface &operator=(const ScreenSurface &) = delete;

    // Whether the control writes its own pixels: decided when it is made, and given back to
    // Qt for good if the window it gets does not take the program's pixels as they are.
    bool direct() const { return m_direct; }

    // Whether a write now reaches the screen: the control's window exists and is shown.
    // A window shown later is painted whole by its first paint event.
    bool canWrite();

    // Writes the part `source` of `image` (Format_RGB32 or ARGB32_Premultiplied, alpha
    // ignored) to the control's window with its top left at `to`, in device pixels. The
    // pixels are copied at once (into memory shared with the server when it can share, else
    // into the request), so the picture may change right after; nothing is allocated.
    void write(const QImage &image, const QRect &source, QPoint to);
    // Sends what was written when the event loop next waits: everything the program writes
    // in one round (a frame's scene and clock) goes to the server together.
    void flush();

private:
    QWidget *m_owner;
    bool m_direct = false;
    bool m_windowChecked = false;
};
