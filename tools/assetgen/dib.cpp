/*
 * Serialises images into little-endian bitmap bytes by appending to byte arrays. A file is built
 * from the inside out: header and pixel rows come first, because the file header in front of them
 * needs their sizes. Row padding is computed in one place, so the header's image size and the rows
 * agree.
 */
#include "dib.h"

// Rounds up to a multiple of four: width 102 gives 306 bytes, padded to 308.
int Dib::rowBytes(int width)
{
    return (width * 3 + 3) & ~3;
}

void Dib::putU16(QByteArray &out, uint16_t value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void Dib::putU32(QByteArray &out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// Overwrites bytes already present, so `at` + 3 must lie inside the array; putU32 is the one that
// grows it.
void Dib::setU32(QByteArray &out, qsizetype at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = char((value >> (8 * i)) & 0xff);
}

QByteArray Dib::rows24(const QImage &image)
{
    // The QRgb cast below needs 32-bit pixels, whatever format came in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int stride = rowBytes(rgb.width());
    // Zero filling supplies the padding bytes, which the loop leaves untouched.
    QByteArray out(qsizetype(stride) * rgb.height(), '\0');
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(rgb.height() - 1 - y));
        char *dst = out.data() + qsizetype(stride) * y;
        for (int x = 0; x < rgb.width(); ++x) {
            dst[3 * x] = char(qBlue(line[x]));
            dst[3 * x + 1] = char(qGreen(line[x]));
            dst[3 * x + 2] = char(qRed(line[x]));
        }
    }
    return out;
}

QByteArray Dib::infoHeader24(int width, int height)
{
    QByteArray out;
    putU32(out, 40);
    putU32(out, uint32_t(width));
    putU32(out, uint32_t(height)); // positive: bottom-up rows
    putU16(out, 1);                // planes
    putU16(out, 24);               // bits per pixel
    putU32(out, 0);                // BI_RGB
    putU32(out, uint32_t(rowBytes(width) * height));
    putU32(out, 2835); // 72 dpi, in pixels per metre
    putU32(out, 2835);
    putU32(out, 0); // colours used
    putU32(out, 0); // important colours
    return out;
}

QByteArray Dib::bmpFile24(const QImage &image)
{
    const QByteArray info = infoHeader24(image.width(), image.height());
    const QByteArray rows = rows24(image);
    // 14 + 40 = 54, where the rows begin.
    const uint32_t offset = 14 + uint32_t(info.size());
    QByteArray out;
    out.append("BM", 2);
    putU32(out, offset + uint32_t(rows.size()));
    putU32(out, 0); // reserved
    putU32(out, offset);
    out.append(info);
    out.append(rows);
    return out;
}
