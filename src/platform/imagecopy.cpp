#include "platform/imagecopy.h"
#include <cstring>

void copyImage(QImage &target, const QImage &source)
{
    if (source.isNull()) {
        target = QImage();
        return;
    }
    if (source.format() != QImage::Format_RGB32) {
        target = source.convertToFormat(QImage::Format_RGB32);
        return;
    }
    if (target.size() != source.size() || target.format() != QImage::Format_RGB32)
        target = QImage(source.size(), QImage::Format_RGB32);
    // bits() detaches once (only if the target's picture is shared); each frame's copy is
    // then one block when the rows are laid out alike.
    uchar *out = target.bits();
    const qsizetype outStride = target.bytesPerLine();
    const qsizetype inStride = source.bytesPerLine();
    if (outStride == inStride) {
        std::memcpy(out, source.constBits(), std::size_t(inStride) * std::size_t(source.height()));
        return;
    }
    const auto rowBytes = std::size_t(source.width()) * 4;
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(out + outStride * y, source.constScanLine(y), rowBytes);
}
