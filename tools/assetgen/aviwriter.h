#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Writes an uncompressed AVI clip: RIFF 'AVI ' with the header list (main header, one video
// stream of 24-bit DIB frames), the 'movi' list with one '00db' chunk per frame, and the
// 'idx1' index. Every frame must have the clip's size.
class AviWriter
{
public:
    AviWriter(QSize frameSize, int microSecondsPerFrame);

    void addFrame(const QImage &frame);
    int frameCount() const { return frames; }
    // The whole file.
    QByteArray finish() const;

private:
    QSize size;
    int microSeconds;
    int frames = 0;
    QByteArray movi;  // the chunks of the 'movi' list
    QByteArray index; // the 'idx1' entries
};
