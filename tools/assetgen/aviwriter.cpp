/*
 * Builds the clip in memory from the inside out. addFrame extends two buffers in step, the frame
 * chunks and their index entries; finish derives the headers from the frame count and size, then
 * wraps everything in nested chunks whose lengths are known by then. finish changes no state, so
 * it can also be called between frames.
 */
#include "aviwriter.h"

#include "dib.h"

namespace
{

constexpr uint32_t HasIndex = 0x10; // AVIF_HASINDEX
constexpr uint32_t KeyFrame = 0x10; // AVIIF_KEYFRAME

// The size field counts the data alone: 5 bytes give a size of 5 and, with the padding byte that
// keeps chunks on even offsets, 14 bytes in all.
QByteArray chunk(const char *fourCc, const QByteArray &data)
{
    QByteArray out(fourCc, 4);
    Dib::putU32(out, uint32_t(data.size()));
    out.append(data);
    if (data.size() % 2)
        out.append('\0');
    return out;
}

QByteArray list(const char *fourCc, const QByteArray &data)
{
    return chunk("LIST", QByteArray(fourCc, 4) + data);
}

} // namespace

AviWriter::AviWriter(QSize frameSize, int microSecondsPerFrame)
    : size(frameSize), microSeconds(microSecondsPerFrame)
{
}

void AviWriter::addFrame(const QImage &frame)
{
    Q_ASSERT(frame.size() == size);
    const QByteArray rows = Dib::rows24(frame);
    // Offsets count from the 'movi' four-character code.
    index.append("00db", 4);
    Dib::putU32(index, KeyFrame);
    // Taken before the chunk is appended, so it points at this frame's own header. With 16 bytes
    // of rows, the first offset is 4 and the second 4 + 8 + 16 = 28.
    Dib::putU32(index, uint32_t(4 + movi.size()));
    Dib::putU32(index, uint32_t(rows.size()));
    movi.append(chunk("00db", rows));
    ++frames;
}

QByteArray AviWriter::finish() const
{
    const uint32_t frameBytes = uint32_t(Dib::rowBytes(size.width()) * size.height());
    // Rounded up: 16-byte frames every 300000 microseconds need 53.3 bytes a second and give 54.
    // The product needs 64 bits, and microSeconds must be above zero.
    const uint32_t bytesPerSecond =
        uint32_t((uint64_t(frameBytes) * 1000000 + microSeconds - 1) / uint64_t(microSeconds));

    QByteArray avih;
    Dib::putU32(avih, uint32_t(microSeconds));
    Dib::putU32(avih, bytesPerSecond);
    Dib::putU32(avih, 0); // padding granularity
    Dib::putU32(avih, HasIndex);
    Dib::putU32(avih, uint32_t(frames));
    Dib::putU32(avih, 0); // initial frames
    Dib::putU32(avih, 1); // streams
    // Suggested buffer size, here including the 8-byte chunk header.
    Dib::putU32(avih, frameBytes + 8);
    Dib::putU32(avih, uint32_t(size.width()));
    Dib::putU32(avih, uint32_t(size.height()));
    for (int i = 0; i < 4; ++i)
        Dib::putU32(avih, 0);

    QByteArray strh("vidsDIB ", 8);
    Dib::putU32(strh, 0);                      // flags
    Dib::putU16(strh, 0);                      // priority
    Dib::putU16(strh, 0);                      // language
    Dib::putU32(strh, 0);                      // initial frames
    Dib::putU32(strh, uint32_t(microSeconds)); // scale / rate = seconds per frame
    Dib::putU32(strh, 1000000);
    Dib::putU32(strh, 0); // start
    Dib::putU32(strh, uint32_t(frames));
    Dib::putU32(strh, frameBytes);
    Dib::putU32(strh, 0xffffffffU); // quality: default
    Dib::putU32(strh, 0);           // sample size: 0 for video
    // The frame rectangle as left, top, right and bottom, 16 bits each.
    Dib::putU16(strh, 0);
    Dib::putU16(strh, 0);
    Dib::putU16(strh, uint16_t(size.width()));
    Dib::putU16(strh, uint16_t(size.height()));

    const QByteArray strl =
        list("strl",
             chunk("strh", strh) + chunk("strf", Dib::infoHeader24(size.width(), size.height())));
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + strl);
    const QByteArray body =
        QByteArray("AVI ", 4) + hdrl + list("movi", movi) + chunk("idx1", index);
    return chunk("RIFF", body);
}
