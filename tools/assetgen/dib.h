#pragma once

#include <QByteArray>
#include <QImage>

// Device-independent bitmap rows as Windows stores them, shared by the BMP files and
// the frames of the AVI clips: 24 bits per pixel (blue, green, red), bottom row first,
// every row padded to a multiple of four bytes.
namespace Dib
{
int rowBytes(int width);
QByteArray rows24(const QImage &image);
// The 40-byte BITMAPINFOHEADER of an uncompressed 24-bit picture.
QByteArray infoHeader24(int width, int height);
// A complete Windows BMP file: file header, info header, rows.
QByteArray bmpFile24(const QImage &image);

void putU16(QByteArray &out, uint16_t value);
void putU32(QByteArray &out, uint32_t value);
void setU32(QByteArray &out, qsizetype at, uint32_t value);
} // namespace Dib
