#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// Reads the uncompressed clips the clip player shows: RIFF 'AVI ' with an 'avih' main
// header, one 'vids' stream whose format is a 24-bit BI_RGB bitmap header, and frames as
// '00db' / '00dc' chunks in LIST 'movi' (rows bottom-up, each padded to 4 bytes). Every
// size and offset is checked, so a damaged or hostile file raises FileOpenError instead of
// reading past its end. A file cut short (while it was being written or copied) shows the
// whole frames it holds. No widget code: usable from tools and fuzzers.
class AviReader
{
public:
    struct Clip {
        int width = 0;
        int height = 0;
        int microSecPerFrame = 0;   // as the file gives it (0 when unset)
        std::vector<QImage> frames; // Format_RGB32, each width x height; never empty
    };

    // Decodes a whole clip held in memory. Throws FileOpenError with a short cause.
    static Clip parse(const QByteArray &bytes);
    // Reads the file at path at once (without waiting on a pipe or reading a device) and
    // decodes it. Throws FileOpenError "Cannot open file <name>" when it cannot be read, and
    // "The clip <name> is damaged" when it is not such a clip or holds no whole frame;
    // <name> is the path unless given.
    static Clip readFile(const QString &path, const QString &name = QString());

    // Frames larger than this (in either direction) are refused.
    static constexpr int MaxSide = 4096;
};
