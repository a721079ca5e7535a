/*
 * Turns the bytes of an uncompressed AVI clip into a list of RGB32 images. parse walks the RIFF
 * chunks twice: first through the header lists, for the frame time and the picture format of the
 * first video stream, then through the movie lists, decoding the frame chunks of that stream. The
 * walks work on Span views that point into the caller's byte array, so that array must outlive
 * them. A broken rule ends the parse through fail, and readFile replaces that cause with a message
 * naming the clip.
 */
#include "platform/avireader.h"
#include "platform/exceptions.h"
#include "platform/regularfile.h"
#include <QCoreApplication>
#include <cstdint>
#include <cstring>

namespace
{

constexpr qint64 MaxFileSize = 256 * 1024 * 1024;
constexpr std::size_t MaxFrames = 100000;
// parse enters a movie list at depth 1, so "rec " lists may nest three deep inside it; the limit
// bounds the recursion of readFrames.
constexpr int MaxDepth = 4;

[[noreturn]] void fail(const char *cause)
{
    throw FileOpenError(
        QCoreApplication::translate("Files", "Invalid clip: %1").arg(QLatin1String(cause)));
}

// A bounded view of the file's bytes; every read is checked against its end.
struct Span {
    const unsigned char *data = nullptr;
    std::size_t size = 0;

    std::uint32_t u32(std::size_t at) const
    {
        // The order matters: size - at is unsigned and would wrap to a huge value if at were past
        // the end.
        if (at > size || size - at < 4)
            fail("truncated header");
        return std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 |
               std::uint32_t(data[at + 2]) << 16 | std::uint32_t(data[at + 3]) << 24;
    }
    std::uint16_t u16(std::size_t at) const
    {
        if (at > size || size - at < 2)
            fail("truncated header");
        return std::uint16_t(data[at] | data[at + 1] << 8);
    }
    // Unlike u32 and u16, a position too near the end gives false here instead of an error, so
    // callers can probe short chunks.
    bool idIs(std::size_t at, const char *id) const
    {
        return at <= size && size - at >= 4 && std::memcmp(data + at, id, 4) == 0;
    }
};

struct Chunk {
    char id[4];
    Span body;
    bool cut = false; // the file ends inside it: body holds what there is
};

// Walks the chunks of a RIFF list body in order. A chunk whose size runs past the end of
// its list is cut off there (a file truncated while being written still shows its frames).
template<class Visit> void forEachChunk(const Span &list, Visit visit)
{
    std::size_t at = 0;
    while (at <= list.size && list.size - at >= 8) {
        Chunk chunk;
        std::memcpy(chunk.id, list.data + at, 4);
        const std::uint32_t declared = list.u32(at + 4);
        const std::size_t available = list.size - at - 8;
        const std::size_t size = std::min<std::size_t>(declared, available);
        chunk.body = Span{list.data + at + 8, size};
        chunk.cut = declared > available;
        visit(chunk);
        if (declared > available)
            break;
        // Chunks start on even offsets: a body of 5 bytes takes 8 + 5 + 1 = 14. The pad byte may
        // be absent at the end of the list, leaving at one past it, which the loop condition tests
        // before subtracting.
        at += 8 + size + (size & 1);
    }
}

bool chunkIs(const Chunk &chunk, const char *id)
{
    return std::memcmp(chunk.id, id, 4) == 0;
}

bool isList(const Chunk &chunk, const char *type)
{
    return chunkIs(chunk, "LIST") && chunk.body.idIs(0, type);
}

// Call this after isList has returned true: that proves the 4 type bytes are there, so the
// subtraction cannot wrap.
Span listBody(const Chunk &chunk)
{
    return Span{chunk.body.data + 4, chunk.body.size - 4};
}

struct VideoFormat {
    bool found = false;
    int stream = -1;
    int width = 0;
    int height = 0;
    bool topDown = false;
};

// The strh chunk must come before its strf, since it decides whether the format is read as video.
// Once a video format is found, later streams leave it alone.
void readStreamList(const Span &strl, int streamIndex, VideoFormat &format)
{
    bool video = false;
    forEachChunk(strl, [&](const Chunk &chunk) {
        if (chunkIs(chunk, "strh")) {
            video = chunk.body.idIs(0, "vids");
        } else if (chunkIs(chunk, "strf") && video && !format.found) {
            const Span &h = chunk.body;
            if (h.size < 40)
                fail("short bitmap header");
            const auto width = std::int32_t(h.u32(4));
            const auto height = std::int32_t(h.u32(8));
            if (h.u16(14) != 24 || h.u32(16) != 0)
                fail("not a 24-bit uncompressed clip");
            // Bounding the height on both sides also makes the negation below safe, as the lowest
            // 32-bit value has no positive counterpart.
            if (width <= 0 || width > AviReader::MaxSide || height == 0 ||
                height < -AviReader::MaxSide || height > AviReader::MaxSide)
                fail("bad frame size");
            format.found = true;
            format.stream = streamIndex;
            format.width = width;
            format.height = height < 0 ? -height : height;
            format.topDown = height < 0;
        }
    });
}

QImage decodeFrame(const Span &body, const VideoFormat &format)
{
    // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes of pixels and a stride
    // of 16.
    const std::size_t stride = (std::size_t(format.width) * 3 + 3) & ~std::size_t(3);
    if (body.size < stride * std::size_t(format.height))
        fail("short frame");
    QImage image(format.width, format.height, QImage::Format_RGB32);
    if (image.isNull())
        fail("out of memory");
    for (int row = 0; row < format.height; ++row) {
        const unsigned char *src = body.data + stride * std::size_t(row);
        // With a height of 3 and rows stored bottom-up, stored row 0 lands on image row 2.
        const int y = format.topDown ? row : format.height - 1 - row;
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < format.width; ++x, src += 3)
            dst[x] = qRgb(src[2], src[1], src[0]);
    }
    return image;
}

bool isFrameChunk(const Chunk &chunk, int stream)
{
    const char tens = char('0' + stream / 10 % 10), units = char('0' + stream % 10);
    return chunk.id[0] == tens && chunk.id[1] == units && chunk.id[2] == 'd' &&
           (chunk.id[3] == 'b' || chunk.id[3] == 'c');
}

void readFrames(const Span &list, const VideoFormat &format, std::vector<QImage> &frames, int depth)
{
    if (depth > MaxDepth)
        fail("lists nested too deep");
    forEachChunk(list, [&](const Chunk &chunk) {
        if (isList(chunk, "rec ")) {
            readFrames(listBody(chunk), format, frames, depth + 1);
        } else if (isFrameChunk(chunk, format.stream)) {
            // The frame the file ends in is left out; the whole frames before it show.
            if (chunk.cut)
                return;
            if (frames.size() >= MaxFrames)
                fail("too many frames");
            // Repeats count towards MaxFrames too, and one that comes before any decoded frame is
            // dropped.
            if (chunk.body.size == 0) {
                // An empty frame chunk repeats the frame before it.
                if (!frames.empty())
                    frames.push_back(frames.back());
            } else {
                frames.push_back(decodeFrame(chunk.body, format));
            }
        }
    });
}

} // namespace

AviReader::Clip AviReader::parse(const QByteArray &bytes)
{
    const Span file{reinterpret_cast<const unsigned char *>(bytes.constData()),
                    std::size_t(bytes.size())};
    if (file.size < 12 || !file.idIs(0, "RIFF") || !file.idIs(8, "AVI "))
        fail("not an AVI file");
    // The RIFF size leaves out the 8 bytes of id and size before it: a declared 100 ends at offset
    // 108, or at the end of the file if that is sooner.
    const std::size_t riffEnd = std::min<std::size_t>(std::size_t(file.u32(4)) + 8, file.size);
    if (riffEnd < 12)
        fail("not an AVI file");
    const Span riff{file.data + 12, riffEnd - 12};

    Clip clip;
    VideoFormat format;
    bool haveHeader = false;
    forEachChunk(riff, [&](const Chunk &chunk) {
        if (!isList(chunk, "hdrl"))
            return;
        // Streams of other kinds are counted as well, because frame chunk ids carry the stream's
        // position among all of them.
        int streamIndex = 0;
        forEachChunk(listBody(chunk), [&](const Chunk &inner) {
            if (chunkIs(inner, "avih")) {
                if (inner.body.size < 40)
                    fail("short main header");
                clip.microSecPerFrame = int(std::min<std::uint32_t>(inner.body.u32(0), 60000000));
                haveHeader = true;
            } else if (isList(inner, "strl")) {
                readStreamList(listBody(inner), streamIndex++, format);
            }
        });
    });
    if (!haveHeader)
        fail("no main header");
    if (!format.found)
        fail("no video stream");
    if (format.stream > 99)
        fail("bad stream number");

    // A separate walk, so the format is known even when a movie list precedes the header list.
    forEachChunk(riff, [&](const Chunk &chunk) {
        if (isList(chunk, "movi"))
            readFrames(listBody(chunk), format, clip.frames, 1);
    });
    if (clip.frames.empty())
        fail("no frames");
    clip.width = format.width;
    clip.height = format.height;
    return clip;
}

AviReader::Clip AviReader::readFile(const QString &path, const QString &name)
{
    const QString shown = name.isEmpty() ? path : name;
    QByteArray bytes;
    try {
        bytes = readRegularFile(path, MaxFileSize);
    } catch (const InOutError &) {
        throw FileOpenError(QCoreApplication::translate("Files", "Cannot open file %1").arg(shown));
    }
    try {
        return parse(bytes);
    } catch (const FileOpenError &) {
        throw FileOpenError(
            QCoreApplication::translate("Files", "The clip %1 is damaged").arg(shown));
    }
}
