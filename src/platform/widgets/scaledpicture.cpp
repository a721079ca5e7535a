/*
 * Sends a picture to the painter by one of two routes: directly, for whole scales and for pure
 * shrinking, or through a kept enlargement whose factors come from the target's size in device
 * pixels. The scale argument only selects the route. The copy is rebuilt when the source's cache
 * key or the needed size changes.
 */
#include "platform/widgets/scaledpicture.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <cstring>

namespace
{

// Enlarges `source` by whole factors kx and ky by nearest neighbour into `target`, reusing its
// memory when the size agrees.
void enlarge(QImage &target, const QImage &source, int kx, int ky)
{
    // All three accepted formats hold 32 bits a pixel, which the QRgb pointers and the four-byte
    // row copies below rely on.
    const QImage rgb = source.format() == QImage::Format_RGB32 ||
                               source.format() == QImage::Format_ARGB32_Premultiplied ||
                               source.format() == QImage::Format_ARGB32
                           ? source
                           : source.convertToFormat(QImage::Format_ARGB32);
    const QSize size(rgb.width() * kx, rgb.height() * ky);
    if (target.size() != size || target.format() != rgb.format())
        target = QImage(size, rgb.format());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        auto *first = reinterpret_cast<QRgb *>(target.scanLine(y * ky));
        for (int x = 0; x < rgb.width(); ++x)
            std::fill(first + x * kx, first + (x + 1) * kx, in[x]);
        for (int copy = 1; copy < ky; ++copy)
            std::memcpy(target.scanLine(y * ky + copy), first, std::size_t(size.width()) * 4);
    }
}

} // namespace

bool ScaledPicture::isWhole(double scale)
{
    return scale >= 1.0 && std::abs(scale - std::round(scale)) < 1e-9;
}

void ScaledPicture::draw(QPainter &painter, const QRect &target, const QImage &source,
                         double scale)
{
    if (source.isNull() || target.isEmpty())
        return;
    if (isWhole(scale)) {
        // An empty copy fails the size test below, so a later fractional draw enlarges again even
        // if the source key is unchanged.
        m_enlarged = QImage();
        painter.drawImage(target, source);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double fx = target.width() * ratio / source.width();
    const double fy = target.height() * ratio / source.height();
    if (fx <= 1.0 && fy <= 1.0) {
        m_enlarged = QImage();
        painter.drawImage(target, source);
    } else {
        // A 100-pixel source over 180 device pixels gives fx 1.8 and kx 2: enlarged to 200, then
        // filtered to 180. Subtracting 1e-9 keeps rounding noise just above 2 from giving 3.
        const int kx = std::max(1, int(std::ceil(fx - 1e-9)));
        const int ky = std::max(1, int(std::ceil(fy - 1e-9)));
        if (m_sourceKey != source.cacheKey() ||
            m_enlarged.size() != QSize(source.width() * kx, source.height() * ky)) {
            enlarge(m_enlarged, source, kx, ky);
            m_sourceKey = source.cacheKey();
        }
        painter.drawImage(target, m_enlarged);
    }
    painter.restore();
}
