#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

// In-memory pictures with a drawing surface. Pixels are 32-bit 0xffRRGGBB
// (QImage::Format_RGB32); every drawing operation is clipped at the bitmap's edges.

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

constexpr QRgb rgb(int r, int g, int b) { return 0xff000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b); }
constexpr QRgb Black = rgb(0, 0, 0);
constexpr QRgb Blue = rgb(0, 0, 255);
constexpr QRgb Magenta = rgb(255, 0, 255);
constexpr QRgb Green = rgb(0, 128, 0);

enum class PenMode { Copy, NotXor };
enum class BrushStyle { Solid, Clear };

struct Pen {
    QRgb color = Black;
    int width = 1;
    PenMode mode = PenMode::Copy;
};

struct Brush {
    QRgb color = rgb(255, 255, 255);
    BrushStyle style = BrushStyle::Solid;
};

class Bitmap;

// The transparent copy and the area copy work on blocks of 4, 8 or 16 pixels, the widest the
// processor has. Tests narrow them to check every width against the others; returns the width
// now in use.
int limitPixelBlocks(int lanes);

// Reads a picture in the named format ("BMP", "PNG") from a file or a Qt resource. The format
// is trusted rather than guessed, so no image-format plugin is loaded at start-up; a null
// image when the file is missing or not a readable picture of that format. A picture that
// carries words comes in the language in use (Language::picturePath).
QImage readPicture(const QString &path, const char *format);

// The drawing surface of one bitmap, with its pen and brush.
// NOT-XOR turns each pixel under the pen into ~(pixel ^ pen colour) per channel, and
// every pixel of one figure is touched once, so drawing a figure twice restores it.
class Canvas {
public:
    explicit Canvas(Bitmap &bitmap) : m_bitmap(bitmap) {}

    Pen pen;
    Brush brush;

    QRgb pixel(int x, int y) const;          // Black outside the bitmap
    void setPixel(int x, int y, QRgb color); // ignored outside

    // Filled ellipse inscribed in r (brush fill, pen outline of pen.width); an empty
    // rectangle draws nothing. A pixel belongs to it when its centre lies inside.
    // In NotXor mode a figure's fill is not-xored with the brush colour as well.
    void ellipse(const Rect &r);
    // Rectangle: the outline is a band pen.width pixels wide lying inside r; the inside
    // is filled with the brush unless the brush is clear.
    void rectangle(const Rect &r);
    void fillRect(const Rect &r); // with the brush colour, whatever the brush style

    void moveTo(int x, int y);
    // A line from the pen position to (x, y), end point excluded, pen.width pixels wide
    // (the width centred on the ideal line; an even width leans left / up, so a 2-pixel
    // vertical line at x covers columns x - 1 and x).
    void lineTo(int x, int y);

    // Stretched copy, nearest neighbour: every destination pixel takes exactly one source
    // pixel (the one under its centre mapped into sourceRect), so no colour appears that
    // the source does not hold. Destination pixels that map outside the source stay.
    void copyRect(const Rect &dest, const Bitmap &source, const Rect &sourceRect);
    // One-to-one copy of sourceRect to dest's top-left, leaving out exactly the source
    // pixels of the key colour (RGB bits compared). The block copied is the smaller of the
    // two rectangles, clipped at both pictures' edges.
    void transparentCopy(const Rect &dest, const Bitmap &source, const Rect &sourceRect, QRgb key);
    // One-to-one copy of the pixels of `area` from source to the same place here, clipped at
    // both pictures' edges: the frame path puts the backdrop back under what moved this way.
    void copyArea(const Rect &area, const Bitmap &source);

private:
    Bitmap &m_bitmap;
    int m_penX = 0, m_penY = 0;
};

class Bitmap {
public:
    Bitmap();
    Bitmap(int width, int height); // filled black
    Bitmap(const Bitmap &other);
    Bitmap &operator=(const Bitmap &other); // copies the picture (the pen and brush stay)

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    bool isEmpty() const { return m_image.isNull(); }

    // Resizes; the overlapping part of the picture is kept, new pixels are black.
    void setSize(int width, int height);
    void setWidth(int width) { setSize(width, height()); }
    void setHeight(int height) { setSize(width(), height); }

    // Loads a Windows BMP named the Windows way (resolveAssetPath); the file's size
    // replaces the current one. Throws FileOpenError "Cannot open file <name>" when the file
    // cannot be read (missing, no regular file, far too large), and "The picture <name> is
    // damaged" when it holds less pixel data than its headers announce or no readable
    // picture at all.
    void loadFromFile(const QString &name);
    // Makes this bitmap an exact copy of other's picture, without reallocating when the
    // sizes agree (the frame path uses this every tick).
    void assign(const Bitmap &other);
    void release() { m_image = QImage(); }

    Canvas &canvas() { return m_canvas; }
    const Canvas &canvas() const { return m_canvas; }
    const QImage &image() const { return m_image; }
    QImage &image() { return m_image; }

private:
    QImage m_image;
    Canvas m_canvas{*this};
};
