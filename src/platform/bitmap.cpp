#include "platform/bitmap.h"
#include "platform/imagecopy.h"

#include "platform/assetpath.h"
#include "platform/exceptions.h"
#include "platform/language.h"
#include "platform/regularfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{

constexpr QRgb Opaque = 0xff000000u;

// The program's largest picture is under 2 MB; anything far larger is no picture of it.
constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;

quint32 littleEndian32(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 littleEndian16(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + at;
    return quint16(p[0] | p[1] << 8);
}

// Whether a Windows bitmap file holds all the pixel data its headers announce. A file cut
// short would otherwise load with its missing rows left black.
bool bmpIsWhole(const QByteArray &bytes)
{
    constexpr qsizetype FileHeader = 14;
    if (bytes.size() < FileHeader + 12 || !bytes.startsWith("BM"))
        return false;
    const qint64 size = bytes.size();
    const qint64 dataOffset = littleEndian32(bytes, 10);
    const quint32 headerSize = littleEndian32(bytes, FileHeader);
    qint64 width = 0, height = 0;
    int bitCount = 0;
    quint32 compression = 0, imageSize = 0;
    if (headerSize == 12) { // the old core header
        width = littleEndian16(bytes, 18);
        height = littleEndian16(bytes, 20);
        bitCount = littleEndian16(bytes, 24);
    } else {
        if (headerSize < 40 || size < FileHeader + 40)
            return false;
        width = qint32(littleEndian32(bytes, 18));
        height = qint32(littleEndian32(bytes, 22));
        bitCount = littleEndian16(bytes, 28);
        compression = littleEndian32(bytes, 30);
        imageSize = littleEndian32(bytes, 34);
    }
    if (dataOffset > size)
        return false;
    constexpr quint32 Rle8 = 1, Rle4 = 2, BitFields = 3, Plain = 0;
    if (compression == Rle8 || compression == Rle4)
        return imageSize <= size - dataOffset;
    if (compression != Plain && compression != BitFields)
        return true; // left to the decoder, which knows no such picture
    if (height == 0)
        return true; // the decoder refuses it
    const qint64 rowBytes = (std::abs(width) * bitCount + 31) / 32 * 4;
    return rowBytes <= (size - dataOffset) / std::abs(height);
}
constexpr QRgb RgbBits = 0x00ffffffu;

QRgb *rowOf(QImage &image, int y)
{
    return reinterpret_cast<QRgb *>(image.scanLine(y));
}

const QRgb *rowOf(const QImage &image, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y));
}

QRgb notXor(QRgb pixel, QRgb color)
{
    return ~(pixel ^ color) | Opaque;
}

// Paints the pixels [x0, x1) of row y, clipped at the picture's edges.
void paintSpan(QImage &image, int y, int x0, int x1, QRgb color, PenMode mode)
{
    if (y < 0 || y >= image.height())
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image.width());
    if (x0 >= x1)
        return;
    QRgb *row = rowOf(image, y);
    if (mode == PenMode::Copy) {
        std::fill(row + x0, row + x1, color | Opaque);
    } else {
        for (int x = x0; x < x1; ++x)
            row[x] = notXor(row[x], color);
    }
}

void paintPixel(QImage &image, int x, int y, QRgb color, PenMode mode)
{
    paintSpan(image, y, x, x + 1, color, mode);
}

// a / n rounded to the nearest integer, halves upwards; n > 0.
int roundedDiv(long long a, long long n)
{
    const long long twice = 2 * a + n;
    const long long den = 2 * n;
    return static_cast<int>(twice >= 0 ? twice / den : -((-twice + den - 1) / den));
}

// Blocks of four and eight pixels; a comparison gives all-ones lanes where the key matched.
using Pixels4 = QRgb __attribute__((vector_size(16)));
using Pixels8 = QRgb __attribute__((vector_size(32)));

// One block of `in` over `out`, as it is.
template<typename Pixels>
inline __attribute__((always_inline)) void copyBlock(QRgb *out, const QRgb *in)
{
    Pixels p;
    std::memcpy(&p, in, sizeof p);
    std::memcpy(out, &p, sizeof p);
}

// One block of `in` over the block `under`, leaving out the pixels whose RGB bits are
// keyBits, into `block`.
template<typename Pixels>
inline __attribute__((always_inline)) void keyedOver(Pixels &block, const QRgb *under,
                                                     const QRgb *in, QRgb keyBits)
{
    Pixels p, o;
    std::memcpy(&p, in, sizeof p);
    std::memcpy(&o, under, sizeof o);
    const Pixels keep = (p & RgbBits) == keyBits;
    block = (p & ~keep) | (o & keep);
}

// Copies n >= Lanes pixels, leaving out those whose RGB bits are keyBits: whole blocks, then
// one last block ending at the row's end, overlapping the one before it. The last block is
// worked out before the row's first store: read back from a store that covers it only in
// part, it would wait until that store has landed, which costs more than the block. Its
// pixels that the blocks before it cover come out the same either way, since what a pixel
// becomes depends on its source alone.
template<typename Pixels>
inline __attribute__((always_inline)) void keyedRowOf(QRgb *out, const QRgb *in, int n,
                                                      QRgb keyBits)
{
    constexpr int Lanes = int(sizeof(Pixels) / sizeof(QRgb));
    Pixels last, block;
    keyedOver(last, out + n - Lanes, in + n - Lanes, keyBits);
    for (int i = 0; i + Lanes < n; i += Lanes) {
        keyedOver(block, out + i, in + i, keyBits);
        std::memcpy(out + i, &block, sizeof block);
    }
    std::memcpy(out + n - Lanes, &last, sizeof last);
}

void keyedRowNarrow(QRgb *out, const QRgb *in, int n, QRgb keyBits)
{
    if (n >= 4) {
        keyedRowOf<Pixels4>(out, in, n, keyBits);
        return;
    }
    for (int i = 0; i < n; ++i)
        out[i] = (in[i] & RgbBits) != keyBits ? in[i] : out[i];
}

#if defined(__x86_64__)
// The same with eight pixels a step, for processors with AVX2.
__attribute__((target("avx2"))) void keyedRowsAvx2(QRgb *out, qsizetype outStride, const QRgb *in,
                                                   qsizetype inStride, int n, int rows,
                                                   QRgb keyBits)
{
    for (int j = 0; j < rows; ++j, in += inStride, out += outStride) {
        if (n >= 8)
            keyedRowOf<Pixels8>(out, in, n, keyBits);
        else
            keyedRowNarrow(out, in, n, keyBits);
    }
}

// Sixteen pixels a step with AVX-512: the key test gives a mask, and a masked store writes
// exactly the pixels to copy, so a row's end needs no block of its own.
__attribute__((target("avx512f"))) void keyedRowsAvx512(QRgb *out, qsizetype outStride,
                                                        const QRgb *in, qsizetype inStride, int n,
                                                        int rows, QRgb keyBits)
{
    const __m512i rgbBits = _mm512_set1_epi32(int(RgbBits));
    const __m512i key = _mm512_set1_epi32(int(keyBits));
    const int whole = n & ~15;
    const __mmask16 tail = __mmask16((1u << (n & 15)) - 1u);
    for (int j = 0; j < rows; ++j, in += inStride, out += outStride) {
        int i = 0;
        for (; i < whole; i += 16) {
            const __m512i p = _mm512_loadu_si512(in + i);
            const __mmask16 copy = _mm512_cmpneq_epi32_mask(_mm512_and_si512(p, rgbBits), key);
            _mm512_mask_storeu_epi32(out + i, copy, p);
        }
        if (tail) {
            const __m512i p = _mm512_maskz_loadu_epi32(tail, in + i);
            const __mmask16 copy =
                _mm512_mask_cmpneq_epi32_mask(tail, _mm512_and_si512(p, rgbBits), key);
            _mm512_mask_storeu_epi32(out + i, copy, p);
        }
    }
}

int widestBlock()
{
    __builtin_cpu_init(); // may run before the program's own start
    static const int lanes = __builtin_cpu_supports("avx512f") ? 16
                             : __builtin_cpu_supports("avx2")  ? 8
                                                               : 4;
    return lanes;
}
#else
int widestBlock()
{
    return 4;
}
#endif

int blockLanes = widestBlock();

// `rows` rows of n pixels each, leaving out the pixels whose RGB bits are keyBits, with the
// widest blocks the processor has.
void keyedRows(QRgb *out, qsizetype outStride, const QRgb *in, qsizetype inStride, int n, int rows,
               QRgb keyBits)
{
#if defined(__x86_64__)
    if (blockLanes >= 16) {
        keyedRowsAvx512(out, outStride, in, inStride, n, rows, keyBits);
        return;
    }
    if (blockLanes >= 8) {
        keyedRowsAvx2(out, outStride, in, inStride, n, rows, keyBits);
        return;
    }
#endif
    for (int j = 0; j < rows; ++j, in += inStride, out += outStride)
        keyedRowNarrow(out, in, n, keyBits);
}

// `rows` rows of n pixels each, copied as they are. The frame path restores a few hundred
// short rows a tick; a call to memcpy per row, which first picks its way by the length, costs
// more than the copy itself.
#if defined(__x86_64__)
__attribute__((target("avx512f"))) void copyRowsAvx512(QRgb *out, qsizetype outStride,
                                                       const QRgb *in, qsizetype inStride, int n,
                                                       int rows)
{
    const int whole = n & ~15;
    const __mmask16 tail = __mmask16((1u << (n & 15)) - 1u);
    for (int j = 0; j < rows; ++j, in += inStride, out += outStride) {
        int i = 0;
        for (; i < whole; i += 16)
            _mm512_storeu_si512(out + i, _mm512_loadu_si512(in + i));
        if (tail)
            _mm512_mask_storeu_epi32(out + i, tail, _mm512_maskz_loadu_epi32(tail, in + i));
    }
}

// Eight pixels a step with AVX2; a row's end is one last block ending there, overlapping the
// one before it (copying a pixel twice changes nothing), and a row under eight pixels two
// overlapping blocks of four.
__attribute__((target("avx2"))) void copyRowsAvx2(QRgb *out, qsizetype outStride,
                                                  const QRgb *in, qsizetype inStride, int n,
                                                  int rows)
{
    for (int j = 0; j < rows; ++j, in += inStride, out += outStride) {
        if (n >= 8) {
            for (int i = 0; i + 8 < n; i += 8)
                copyBlock<Pixels8>(out + i, in + i);
            copyBlock<Pixels8>(out + n - 8, in + n - 8);
        } else if (n >= 4) {
            copyBlock<Pixels4>(out, in);
            copyBlock<Pixels4>(out + n - 4, in + n - 4);
        } else {
            for (int i = 0; i < n; ++i)
                out[i] = in[i];
        }
    }
}
#endif

void copyRows(QRgb *out, qsizetype outStride, const QRgb *in, qsizetype inStride, int n, int rows)
{
#if defined(__x86_64__)
    if (blockLanes >= 16) {
        copyRowsAvx512(out, outStride, in, inStride, n, rows);
        return;
    }
    if (blockLanes >= 8) {
        copyRowsAvx2(out, outStride, in, inStride, n, rows);
        return;
    }
#endif
    for (int j = 0; j < rows; ++j, in += inStride, out += outStride)
        std::memcpy(out, in, sizeof(QRgb) * std::size_t(n));
}

bool inside(const QImage &image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

// Whether the centre of the pixel at half-pixel offsets (dx2, dy2) from the centre of a
// w x h box lies strictly inside the ellipse inscribed in that box.
bool inEllipse(long long dx2, long long dy2, long long w, long long h)
{
    if (w <= 0 || h <= 0)
        return false;
    return dx2 * dx2 * h * h + dy2 * dy2 * w * w < w * w * h * h;
}

} // namespace

int limitPixelBlocks(int lanes)
{
    blockLanes = std::min(std::max(lanes, 4), widestBlock());
    return blockLanes;
}

// ---- Canvas ----

QRgb Canvas::pixel(int x, int y) const
{
    const QImage &image = std::as_const(m_bitmap).image();
    if (!inside(image, x, y))
        return Black;
    return rowOf(image, y)[x];
}

void Canvas::setPixel(int x, int y, QRgb color)
{
    QImage &image = m_bitmap.image();
    if (inside(image, x, y))
        rowOf(image, y)[x] = color | Opaque;
}

void Canvas::ellipse(const Rect &r)
{
    QImage &image = m_bitmap.image();
    const int w = r.width(), h = r.height();
    if (w <= 0 || h <= 0 || image.isNull())
        return;
    // The outline is what lies inside r but not inside the ellipse of r shrunk by the pen
    // width on every side; both ellipses share one centre.
    const int pw = std::max(pen.width, 1);
    const int innerW = w - 2 * pw, innerH = h - 2 * pw;
    const bool fill = brush.style == BrushStyle::Solid;
    const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, image.height());
    const int x0 = std::max(r.left, 0), x1 = std::min(r.right, image.width());
    for (int y = y0; y < y1; ++y) {
        const long long dy2 = 2LL * (y - r.top) + 1 - h;
        for (int x = x0; x < x1; ++x) {
            const long long dx2 = 2LL * (x - r.left) + 1 - w;
            if (!inEllipse(dx2, dy2, w, h))
                continue;
            if (!inEllipse(dx2, dy2, innerW, innerH))
                paintPixel(image, x, y, pen.color, pen.mode);
            else if (fill)
                paintPixel(image, x, y, brush.color, pen.mode);
        }
    }
}

void Canvas::rectangle(const Rect &r)
{
    QImage &image = m_bitmap.image();
    if (r.width() <= 0 || r.height() <= 0 || image.isNull())
        return;
    const int w = std::max(pen.width, 1);
    const int innerLeft = std::min(r.left + w, r.right);
    const int innerRight = std::max(r.right - w, innerLeft);
    const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, image.height());
    for (int y = y0; y < y1; ++y) {
        if (y < r.top + w || y >= r.bottom - w) {
            paintSpan(image, y, r.left, r.right, pen.color, pen.mode);
            continue;
        }
        paintSpan(image, y, r.left, innerLeft, pen.color, pen.mode);
        if (brush.style == BrushStyle::Solid)
            paintSpan(image, y, innerLeft, innerRight, brush.color, pen.mode);
        paintSpan(image, y, innerRight, r.right, pen.color, pen.mode);
    }
}

void Canvas::fillRect(const Rect &r)
{
    QImage &image = m_bitmap.image();
    const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, image.height());
    for (int y = y0; y < y1; ++y)
        paintSpan(image, y, r.left, r.right, brush.color, PenMode::Copy);
}

void Canvas::moveTo(int x, int y)
{
    m_penX = x;
    m_penY = y;
}

void Canvas::lineTo(int x, int y)
{
    const int x0 = m_penX, y0 = m_penY;
    moveTo(x, y);
    QImage &image = m_bitmap.image();
    const int dx = x - x0, dy = y - y0;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0 || image.isNull())
        return;
    // One point per step along the major axis, widened across it: the widening of
    // neighbouring points never overlaps, so not-xor touches each pixel once.
    // The width is centred on the ideal line, an even width leaning left / up, so a
    // 2-pixel marker at the picture's last column still shows one column.
    const int w = std::max(pen.width, 1);
    const int lead = w / 2;
    if (std::abs(dy) >= std::abs(dx)) {
        const int sy = dy > 0 ? 1 : -1;
        for (int i = 0; i < steps; ++i) {
            const int px = x0 + roundedDiv(1LL * i * dx, steps) - lead;
            paintSpan(image, y0 + i * sy, px, px + w, pen.color, pen.mode);
        }
    } else {
        const int sx = dx > 0 ? 1 : -1;
        for (int i = 0; i < steps; ++i) {
            const int py = y0 + roundedDiv(1LL * i * dy, steps);
            for (int k = 0; k < w; ++k)
                paintPixel(image, x0 + i * sx, py - lead + k, pen.color, pen.mode);
        }
    }
}

void Canvas::copyRect(const Rect &dest, const Bitmap &source, const Rect &sourceRect)
{
    const int dw = dest.width(), dh = dest.height();
    const int sw = sourceRect.width(), sh = sourceRect.height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || source.isEmpty() || m_bitmap.isEmpty())
        return;
    // Copying within one picture reads from a snapshot, so no pixel is read after it was
    // overwritten.
    const QImage src = &source == &m_bitmap ? source.image().copy() : QImage();
    const QImage &from = src.isNull() ? source.image() : src;
    QImage &image = m_bitmap.image();
    const int x0 = std::max(dest.left, 0), x1 = std::min(dest.right, image.width());
    const int y0 = std::max(dest.top, 0), y1 = std::min(dest.bottom, image.height());
    for (int y = y0; y < y1; ++y) {
        const int fy = sourceRect.top + int((2LL * (y - dest.top) + 1) * sh / (2LL * dh));
        if (fy < 0 || fy >= from.height())
            continue;
        const QRgb *in = rowOf(from, fy);
        QRgb *out = rowOf(image, y);
        if (dw == sw) {
            const int a = std::max(x0, dest.left - sourceRect.left);
            const int b = std::min(x1, dest.left - sourceRect.left + from.width());
            if (a < b)
                std::memcpy(out + a, in + (a - dest.left + sourceRect.left),
                            sizeof(QRgb) * (b - a));
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            const int fx = sourceRect.left + int((2LL * (x - dest.left) + 1) * sw / (2LL * dw));
            if (fx >= 0 && fx < from.width())
                out[x] = in[fx];
        }
    }
}

void Canvas::transparentCopy(const Rect &dest, const Bitmap &source, const Rect &sourceRect,
                             QRgb key)
{
    const QImage &from = source.image();
    QImage &image = m_bitmap.image();
    if (from.isNull() || image.isNull())
        return;
    const int w = std::min(dest.width(), sourceRect.width());
    const int h = std::min(dest.height(), sourceRect.height());
    // Offsets i into the copied block that fall inside both pictures.
    const int i0 = std::max({0, -sourceRect.left, -dest.left});
    const int i1 = std::min({w, from.width() - sourceRect.left, image.width() - dest.left});
    const int j0 = std::max({0, -sourceRect.top, -dest.top});
    const int j1 = std::min({h, from.height() - sourceRect.top, image.height() - dest.top});
    if (i0 >= i1 || j0 >= j1)
        return;
    const QRgb keyBits = key & RgbBits;
    const int n = i1 - i0;
    // The frame path lays 50 sprites a tick: the rows are reached by stride from one detach,
    // and each row is one branch-free pass the compiler can widen.
    const qsizetype inStride = from.bytesPerLine() / qsizetype(sizeof(QRgb));
    const qsizetype outStride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb *in = reinterpret_cast<const QRgb *>(from.constBits()) +
                     (sourceRect.top + j0) * inStride + sourceRect.left + i0;
    QRgb *out =
        reinterpret_cast<QRgb *>(image.bits()) + (dest.top + j0) * outStride + dest.left + i0;
    keyedRows(out, outStride, in, inStride, n, j1 - j0, keyBits);
}

void Canvas::copyArea(const Rect &area, const Bitmap &source)
{
    const QImage &from = source.image();
    QImage &image = m_bitmap.image();
    if (from.isNull() || image.isNull())
        return;
    const int x0 = std::max(area.left, 0);
    const int x1 = std::min({area.right, from.width(), image.width()});
    const int y0 = std::max(area.top, 0);
    const int y1 = std::min({area.bottom, from.height(), image.height()});
    if (x0 >= x1 || y0 >= y1)
        return;
    const qsizetype inStride = from.bytesPerLine() / qsizetype(sizeof(QRgb));
    const qsizetype outStride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *out = reinterpret_cast<QRgb *>(image.bits()) + y0 * outStride + x0; // detaches first
    const QRgb *in = reinterpret_cast<const QRgb *>(from.constBits()) + y0 * inStride + x0;
    copyRows(out, outStride, in, inStride, x1 - x0, y1 - y0);
}

// ---- Bitmap ----

Bitmap::Bitmap() = default;

Bitmap::Bitmap(int width, int height)
{
    setSize(width, height);
}

Bitmap::Bitmap(const Bitmap &other) : m_image(other.m_image.copy())
{
    m_canvas.pen = other.m_canvas.pen;
    m_canvas.brush = other.m_canvas.brush;
}

Bitmap &Bitmap::operator=(const Bitmap &other)
{
    if (this != &other)
        assign(other);
    return *this;
}

void Bitmap::setSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == this->width() && height == this->height())
        return;
    if (width == 0 || height == 0) {
        release();
        return;
    }
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Black);
    const int keepW = std::min(width, this->width());
    const int keepH = std::min(height, this->height());
    for (int y = 0; y < keepH; ++y)
        std::memcpy(resized.scanLine(y), m_image.constScanLine(y), sizeof(QRgb) * keepW);
    m_image = std::move(resized);
}

QImage readPicture(const QString &path, const char *format)
{
    QFile file(Language::picturePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void Bitmap::loadFromFile(const QString &name)
{
    QByteArray bytes;
    try {
        bytes = readRegularFile(resolveAssetPath(Language::picturePath(name)), MaxPictureBytes);
    } catch (const InOutError &) {
        throw FileOpenError(QCoreApplication::translate("Files", "Cannot open file %1").arg(name));
    }
    const QString damaged =
        QCoreApplication::translate("Files", "The picture %1 is damaged").arg(name);
    if (!bmpIsWhole(bytes))
        throw FileOpenError(damaged);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    reader.setAutoDetectImageFormat(false);
    const QImage loaded = reader.read();
    if (loaded.isNull())
        throw FileOpenError(damaged);
    m_image = loaded.convertToFormat(QImage::Format_RGB32);
}

void Bitmap::assign(const Bitmap &other)
{
    copyImage(m_image, other.m_image);
}
