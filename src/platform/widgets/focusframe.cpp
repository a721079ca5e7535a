/*
 * Draws the dotted focus frame and decides from the focus reason whether a control should show it.
 */
#include "platform/widgets/focusframe.h"
#include <QFocusEvent>
#include <QPainter>

void drawFocusFrame(QPainter &painter, const QRect &area)
{
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 2; ++ring) {
        // A one-pixel pen covers one pixel more than the rectangle's size, hence the extra -1: a
        // 40 by 20 area gives a 39 by 19 rectangle that fills it exactly.
        const QRect r = area.adjusted(ring, ring, -1 - ring, -1 - ring);
        if (r.width() < 1 || r.height() < 1)
            break;
        painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
        painter.drawRect(r);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(r);
    }
}

bool showsFocusFrameAfter(const QFocusEvent &event, bool shownBefore)
{
    if (event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason)
        return shownBefore;
    return event.reason() != Qt::MouseFocusReason;
}
