#include "platform/widgets/paintbox.h"
#include "platform/bitmap.h"
#include "platform/dirtyregion.h"
#include "platform/widgets/application.h"
#include "platform/widgets/imagecopy.h"
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cstring>

PaintBox::PaintBox(QWidget *parent) : QWidget(parent) {}

QRect PaintBox::boxRect(const Rect &pictureRect) const
{
    return QRect(pictureRect.left, pictureRect.top, pictureRect.width(), pictureRect.height());
}

void PaintBox::present(const Bitmap &bitmap)
{
    const QImage &picture = bitmap.image();
    if (!picture.isNull() && picture.cacheKey() == m_shownKey && picture.size() == m_image.size())
        return; // shown as it is
    presentWhole(picture);
}

void PaintBox::present(const Bitmap &bitmap, const DirtyRegion &changed, qint64 since)
{
    const QImage &picture = bitmap.image();
    const bool upToDateAtSince =
        !picture.isNull() && since == m_shownKey && picture.size() == m_image.size() &&
        picture.format() == QImage::Format_RGB32 && m_image.format() == QImage::Format_RGB32;
    if (!upToDateAtSince || changed.isWhole()) {
        presentWhole(picture);
        return;
    }
    const Rect bounds{0, 0, picture.width(), picture.height()};
    const qsizetype inStride = picture.bytesPerLine();
    const qsizetype outStride = m_image.bytesPerLine();
    uchar *out = m_image.bits();
    for (const Rect &changedRect : changed) {
        const Rect r = intersection(changedRect, bounds);
        if (isEmpty(r))
            continue;
        const qsizetype offset = r.left * qsizetype(sizeof(QRgb));
        const auto rowBytes = std::size_t(r.width()) * sizeof(QRgb);
        for (int y = r.top; y < r.bottom; ++y)
            std::memcpy(out + y * outStride + offset, picture.constBits() + y * inStride + offset,
                        rowBytes);
        if (!m_painting)
            update(boxRect(r));
    }
    m_shownKey = picture.cacheKey();
}

void PaintBox::presentWhole(const QImage &picture)
{
    copyImage(m_image, picture);
    m_shownKey = picture.cacheKey();
    // A picture that covers the whole box hides what lies under it, so a repaint of the box
    // need not draw the window's background there first.
    const bool opaque = m_image.width() >= width() && m_image.height() >= height();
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
    if (failure && failure != m_lastError)
        QTimer::singleShot(0, this, [text = *failure] { Application::showError(text); });
    m_lastError = failure;
    if (m_image.isNull())
        return;
    // Only the parts asked for are drawn: a frame repaints the few places that changed.
    QPainter painter(this);
    for (const QRect &r : event->region())
        painter.drawImage(r.topLeft(), m_image, r);
}
