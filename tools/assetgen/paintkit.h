#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdint>

// Shared colours and drawing helpers: the green panel, the stone plates, engraved frames,
// sunken wells and crisp captions, used by every picture of the program.
namespace Kit
{

// The window colour of every form, and the background of every edit field.
inline const QColor PanelGreen(0, 128, 0);
inline const QColor GreenLight(96, 196, 96);
inline const QColor GreenDark(0, 64, 0);
inline const QColor CaptionGold(255, 224, 120);
inline const QColor LabelPale(214, 244, 190);

// A picture that a control stretches to another size. Layout is given in the control's
// (display) coordinates; map() turns it into the picture's own pixels.
struct Stretch {
    double sx = 1, sy = 1; // picture pixels per display pixel
    static Stretch of(QSize picture, QSize display);
    QRectF map(const QRectF &r) const
    {
        return {r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy};
    }
    QPointF map(const QPointF &p) const { return {p.x() * sx, p.y() * sy}; }
    // A font whose text looks like `pixelSize` display pixels once the picture is stretched.
    QFont font(double pixelSize, bool bold) const;
};

// Registers the program's font files (platform/fontfiles.h), so the pictures' words never
// depend on which other fonts a machine has.
void loadFonts();
QFont font(double pixelSize, bool bold, int stretch = 100);
QFont condensedFont(double pixelSize, bool bold);

QImage newImage(QSize size, const QColor &fill);
void beginPainter(QPainter &p, QImage &image);

QColor mix(const QColor &a, const QColor &b, double t);
// A colour whose channels never leave 0..255.
QColor rgbClamped(double r, double g, double b);

// The words of a picture in the language being drawn: their translation when the generator
// has one installed (the program's own, so a picture and the help that names its captions
// agree), the source words otherwise.
QString words(const char *context, const char *source);

// Text drawn as QPainter::drawText draws it, squeezed sideways into the width of `r` when it
// is wider, so that a longer translation still keeps to its place.
void fittedText(QPainter &p, const QRectF &r, int flags, const QString &text);

// Text drawn with a one-pixel dark shadow below right, so it reads on any green; squeezed
// like fittedText.
void shadowText(QPainter &p, const QRectF &r, int flags, const QString &text, const QColor &colour,
                const QColor &shadow = QColor(0, 40, 0));

// A bevelled edge of `width` pixels just inside `r`: light top-left, dark bottom-right,
// or the other way round when sunken.
void bevel(QPainter &p, const QRect &r, int width, bool sunken, const QColor &light,
           const QColor &dark);
// An engraved group frame with its caption set into the middle of the top line.
void groupFrame(QPainter &p, const QRect &r, const QString &caption, const QFont &font);
// A plain green well for an edit field drawn on top: the field rectangle in panel green with
// a sunken one-pixel rim just outside it.
void well(QPainter &p, const QRect &field);

// Stone texture for plates: grey-beige, grained, the same for the same seed.
QImage stoneTexture(QSize size, uint32_t seed, const QColor &base, double contrast = 1.0);
// A rounded stone plate filling `r` of a picture whose corners show `surround`; the corner
// radii are given separately so that a plate stretched by its control still looks round.
struct PlateLook {
    QColor base = QColor(170, 162, 146);
    bool sunken = false; // pressed
    double contrast = 1.0;
    uint32_t seed = 1;
};
void stonePlate(QPainter &p, const QRectF &r, double rx, double ry, const PlateLook &look,
                const QColor &surround = PanelGreen);

// A deep-space sky: near-black with a faint colour wash and scattered stars.
QImage starField(QSize size, uint32_t seed, int stars, const QColor &base = QColor(3, 4, 10));

} // namespace Kit
