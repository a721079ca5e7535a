#pragma once

// What the screen shows of a control: its part of its window, read back from the window
// system once the pending paints are done (offscreen, the window's backing store).
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

inline QImage onScreen(const QWidget &control)
{
    QCoreApplication::processEvents();
    const QWidget *window = control.window();
    const QPoint at = control.mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), control.width(), control.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
