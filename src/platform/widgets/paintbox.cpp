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
    update(qRegionOf(changed));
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
    if (!m_painting)
        update();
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
    if (!m_bitmap || m_bitmap->isEmpty() || m_bitmap->image().cacheKey() != m_shownKey)
        return;
    const QImage &picture = m_bitmap->image();
    QPainter painter(this);
    const double scale = Form::scaleOf(this);
    if (scale != 1.0) {
        m_scaled.draw(painter, rect(), picture, scale);
        return;
    }
    // Only the parts asked for are drawn: a frame repaints the few places that changed.
    for (const QRect &r : event->region()) {
        const QRect source = r & picture.rect();
        if (!source.isEmpty())
            painter.drawImage(source.topLeft(), picture, source);
    }
}
