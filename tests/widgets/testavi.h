/*
 * Builds the bytes of an AVI clip in memory, for tests to parse, cut or patch. makeAvi gathers
 * headers, frames and index as separate arrays and nests them from the inside out, because a
 * chunk's size is taken from its finished body. The images to feed it can come from frame.
 */
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>
#include <vector>

// Writes small uncompressed clips for the tests: RIFF 'AVI ' with hdrl (avih, strl with a
// 'vids' strh and a 24-bit strf), movi with one chunk per frame, and idx1.
namespace TestAvi
{

inline void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

inline void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// The size field leaves out the pad byte: a body of 15 bytes is stored with size 15 and takes 8 +
// 15 + 1 = 24 bytes. The id must have at least four characters.
inline QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray out(id, 4);
    put32(out, quint32(body.size()));
    out += body;
    if (body.size() % 2)
        out.append('\0');
    return out;
}

// The type word is part of the body, so the list's size is four more than its contents.
inline QByteArray list(const char *type, const QByteArray &body)
{
    return chunk("LIST", QByteArray(type, 4) + body);
}

inline QByteArray frameBytes(const QImage &image)
{
    // Rounds a row up to a multiple of four: 5 pixels give 15, and (15 + 3) & ~3 is 16.
    const int stride = (image.width() * 3 + 3) & ~3;
    QByteArray out(stride * image.height(), '\0');
    for (int row = 0; row < image.height(); ++row) {
        char *dst = out.data() + row * stride;
        for (int x = 0; x < image.width(); ++x) {
            // Rows are stored bottom up, so the first row written is the image's last.
            const QRgb pixel = image.pixel(x, image.height() - 1 - row);
            dst[3 * x] = char(qBlue(pixel));
            dst[3 * x + 1] = char(qGreen(pixel));
            dst[3 * x + 2] = char(qRed(pixel));
        }
    }
    return out;
}

// Needs at least one frame, and all of one size, since the headers take theirs from the first.
inline QByteArray makeAvi(const std::vector<QImage> &frames, quint32 microSecPerFrame = 100000,
                          const char *frameId = "00db")
{
    const int width = frames.front().width(), height = frames.front().height();
    QByteArray avih;
    put32(avih, microSecPerFrame);
    put32(avih, 0);
    put32(avih, 0);
    put32(avih, 0x10); // has index
    put32(avih, quint32(frames.size()));
    put32(avih, 0);
    put32(avih, 1);
    put32(avih, 0);
    put32(avih, quint32(width));
    put32(avih, quint32(height));
    avih.append(16, '\0');

    QByteArray strh("vids", 4);
    strh.append("DIB ", 4);
    strh.append(12, '\0'); // flags, priority, language, initial frames
    put32(strh, microSecPerFrame);
    put32(strh, 1000000);
    put32(strh, 0);
    put32(strh, quint32(frames.size()));
    strh.append(20, '\0');

    QByteArray strf;
    put32(strf, 40);
    put32(strf, quint32(width));
    put32(strf, quint32(height));
    put16(strf, 1);
    put16(strf, 24);
    put32(strf, 0);
    put32(strf, quint32(((width * 3 + 3) & ~3) * height));
    strf.append(16, '\0');

    QByteArray movi, index;
    for (const QImage &frame : frames) {
        index.append(frameId, 4);
        put32(index, 0x10);
        // Offsets count from the "movi" word, so the first frame is at 4. This must run before the
        // chunk is appended.
        put32(index, quint32(movi.size() + 4));
        const QByteArray bytes = frameBytes(frame);
        put32(index, quint32(bytes.size()));
        movi += chunk(frameId, bytes);
    }

    const QByteArray hdrl =
        list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    const QByteArray body =
        QByteArray("AVI ", 4) + hdrl + list("movi", movi) + chunk("idx1", index);
    QByteArray out("RIFF", 4);
    put32(out, quint32(body.size()));
    return out + body;
}

// A frame of one colour with a marker pixel at the top-left, so orientation shows.
inline QImage frame(int width, int height, QRgb color, QRgb corner)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    image.setPixel(0, 0, corner);
    return image;
}

} // namespace TestAvi
