#include "platform/widgets/paintbox.h"
#include "platform/bitmap.h"
#include "platform/dirtyregion.h"
#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/widgets/regionbands.h"
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

PaintBox::PaintBox(QWidget *parent) : QWidget(parent) {}

void PaintBox::present(const Bitmap &bitmap)
{
    if (&bitmap == m_bitmap && !bitmap.isEmpty() && bitmap.image().cacheKey() == m_shownKey)
        return; // shown as it is
    presentWhole(bitmap);
}

void PaintBox::present(const Bitmap &bitmap, const DirtyRegion &changed, qint64 since)
{
    if (&bitmap != m_bitmap || bitmap.isEmpty() || since != m_shownKey || changed.isWhole()) {
        presentWhole(bitmap);
        return;
    }
    m_shownKey = bitmap.image().cacheKey();
    if (m_painting || changed.isEmpty())
        return;
    // Stretched, a picture pixel reaches over its neighbours' screen pixels: the whole box
    // is drawn again.
    if (Form::scaleOf(this) != 1.0) {
        update();
        return;
    }
    if (!m_screen.direct()) {
        update(qRegionOf(changed));
        return;
    }
    if (!writesAsItIs()) { // another pixel ratio: written whole by a paint
        update();
        return;
    }
    // Written now; a box not on the screen yet is painted whole when it shows.
    if (m_screen.canWrite()) {
        const QImage &picture = bitmap.image();
        for (const Rect &r : changed)
            m_screen.write(picture, QRect(r.left, r.top, r.width(), r.height()),
                           QPoint(r.left, r.top));
        m_screen.flush();
    }
}

void PaintBox::presentWhole(const Bitmap &bitmap)
{
    m_bitmap = &bitmap;
    m_shownKey = bitmap.image().cacheKey();
    // A picture that covers the whole box hides what lies under it, so a repaint of the box
    // need not draw the window's background there first.
    const bool opaque = bitmap.width() >= width() && bitmap.height() >= height();
    if (testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    if (m_painting)
        return;
    if (opaque && writesAsItIs() && m_screen.canWrite()) {
        writeToScreen(rect());
        return;
    }
    update();
}

// Whether the picture's pixels are the screen's: drawn at its own size on a screen whose
// pixels are the program's.
bool PaintBox::writesAsItIs() const
{
    return m_screen.direct() && Form::scaleOf(this) == 1.0 && devicePixelRatio() == 1.0;
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    m_painting = true;
    const auto failure = Application::attempt([this] {
        if (onPaint)
            onPaint();
    });
    m_painting = false;
    // A message box must not open inside a paint event; it is shown once the paint is over,
    // and a paint that keeps failing the same way is reported only once.
    if (m_failures.isNew(failure))
        QTimer::singleShot(0, this, [text = *failure] { Application::showError(text); });
    const bool none = !m_bitmap || m_bitmap->isEmpty();
    if (!none && m_bitmap->image().cacheKey() != m_shownKey)
        return;
    if (m_screen.direct()) {
        writeToScreen(event->region()); // with none, the window's colour
        return;
    }
    if (none)
        return;
    QPainter painter(this);
    draw(painter, event->region());
}

QPaintEngine *PaintBox::paintEngine() const
{
    return m_screen.direct() ? nullptr : QWidget::paintEngine();
}

void PaintBox::draw(QPainter &painter, const QRegion &region)
{
    const QImage &picture = m_bitmap->image();
    const double scale = Form::scaleOf(this);
    if (scale != 1.0) {
        m_scaled.draw(painter, rect(), picture, scale);
        return;
    }
    // Only the parts asked for are drawn: a frame repaints the few places that changed.
    for (const QRect &r : region) {
        const QRect source = r & picture.rect();
        if (!source.isEmpty())
            painter.drawImage(source.topLeft(), picture, source);
    }
}

// A picture at its own size that covers the box goes to the screen as it is; otherwise
// (stretched, smaller than the box, none yet, or on a screen whose pixels are not the
// program's) the box is drawn whole first.
void PaintBox::writeToScreen(const QRegion &region)
{
    const bool hasPicture = m_bitmap && !m_bitmap->isEmpty();
    if (hasPicture && writesAsItIs() && m_bitmap->width() >= width() &&
        m_bitmap->height() >= height()) {
        for (const QRect &r : region)
            m_screen.write(m_bitmap->image(), r, r.topLeft());
    } else {
        const qreal ratio = devicePixelRatio();
        if (m_frame.size() != size() * ratio) {
            m_frame = QImage(size() * ratio, QImage::Format_RGB32);
            m_frame.setDevicePixelRatio(ratio);
        }
        m_frame.fill(palette().window().color());
        if (hasPicture) {
            QPainter painter(&m_frame);
            draw(painter, rect());
        }
        m_screen.write(m_frame, m_frame.rect(), QPoint());
    }
    m_screen.flush();
}
