// Any bytes handed to the clip reader either give whole frames of the clip's size or raise
// FileOpenError; nothing is read outside the bytes.
#include "platform/avireader.h"
#include "platform/exceptions.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    AviReader::Clip clip;
    try {
        clip = AviReader::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const FileOpenError &) {
        return 0;
    }
    bool whole = !clip.frames.empty() && clip.width > 0 && clip.height > 0 &&
                 clip.width <= AviReader::MaxSide && clip.height <= AviReader::MaxSide;
    for (const QImage &frame : clip.frames)
        whole = whole && frame.width() == clip.width && frame.height() == clip.height &&
                frame.format() == QImage::Format_RGB32;
    if (!whole) {
        std::fprintf(stderr, "fuzz_avireader: a clip was accepted with missing or odd frames\n");
        std::abort();
    }
    return 0;
}
