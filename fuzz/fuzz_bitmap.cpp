// Any bytes in a picture file the program opens either load as a 32-bit picture or raise
// FileOpenError. The bytes go through a real file, the way the program loads its pictures.
#include "platform/bitmap.h"
#include "platform/exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace
{

// A folder in memory where there is one: the file is rewritten for every input.
QString temporaryTemplate()
{
    const QDir shm(QStringLiteral("/dev/shm"));
    return QFileInfo(shm.path()).isWritable() ? shm.filePath(QStringLiteral("fuzz_bitmap-XXXXXX"))
                        : QDir::temp().filePath(QStringLiteral("fuzz_bitmap-XXXXXX"));
}

const QString &picturePath()
{
    static QTemporaryDir dir(temporaryTemplate());
    static const QString path = dir.filePath(QStringLiteral("Fuzz.bmp"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    {
        QFile file(picturePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size)) {
            std::fprintf(stderr, "fuzz_bitmap: cannot write %s\n", qPrintable(picturePath()));
            std::abort();
        }
    }
    Bitmap bitmap;
    try {
        bitmap.loadFromFile(picturePath());
    } catch (const FileOpenError &) {
        return 0;
    }
    if (bitmap.isEmpty() || bitmap.image().format() != QImage::Format_RGB32) {
        std::fprintf(stderr, "fuzz_bitmap: a loaded picture is empty or not 32-bit\n");
        std::abort();
    }
    // The program stretches its pictures into sprites and backdrops.
    Bitmap copy(50, 50);
    copy.canvas().copyRect(Rect{0, 0, 50, 50}, bitmap, Rect{0, 0, bitmap.width(), bitmap.height()});
    return 0;
}
