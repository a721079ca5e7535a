/*
 * Supplies the fonts, colours, text fitting and textured surfaces that pictures are composed from.
 * Textures are computed pixel by pixel from seeded noise on 32-bit images, while frames, plates
 * and text go through a painter the caller has begun. Larger pieces rest on smaller ones: a group
 * frame draws its caption through shadowText and fittedText, and a stone plate lays gradients over
 * stoneTexture. Colour arithmetic ends in rgbClamped, so shading factors may overshoot. Fonts have
 * to be loaded before text is measured or drawn.
 */
#include "paintkit.h"

#include "noise.h"
#include "platform/fontfiles.h"
#include "rng.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{

// The size is rounded to whole pixels. A stretch of 100 leaves the font's own width alone; others
// are held to the 1 to 4000 that QFont accepts.
QFont makeFont(FontFiles::Face face, double pixelSize, bool bold, int stretch)
{
    QFont f = FontFiles::font(face, int(std::lround(pixelSize)), bold);
    if (stretch != 100)
        f.setStretch(std::clamp(stretch, 1, 4000));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setKerning(true);
    return f;
}

} // namespace

namespace Kit
{

// Both sides of `display` must be non-zero, as they are divisors.
Stretch Stretch::of(QSize picture, QSize display)
{
    return {double(picture.width()) / display.width(), double(picture.height()) / display.height()};
}

QFont Stretch::font(double pixelSize, bool bold) const
{
    // Height follows sy, and the width factor makes up the difference. With sx 0.5 and sy 1, a
    // 12-pixel font gets stretch 50, and the control's doubling of the width restores its shape.
    return makeFont(FontFiles::Face::Sans, pixelSize * sy, bold, int(std::lround(100.0 * sx / sy)));
}

// An unreadable font file only brings a warning; drawing goes on with a substitute and the exit
// code is unaffected.
void loadFonts()
{
    for (const QString &file : FontFiles::load())
        std::fprintf(stderr, "assetgen: cannot read %s; a like font stands in\n",
                     qPrintable(file));
}

QFont font(double pixelSize, bool bold, int stretch)
{
    return makeFont(FontFiles::Face::Sans, pixelSize, bold, stretch);
}

QFont condensedFont(double pixelSize, bool bold)
{
    return makeFont(FontFiles::Face::SansNarrow, pixelSize, bold, 100);
}

QImage newImage(QSize size, const QColor &fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The image must outlive the painting, and `p` must not be active on another device.
void beginPainter(QPainter &p, QImage &image)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// 0 gives `a` and 1 gives `b`; a `t` outside that range extrapolates until the channels clamp.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return rgbClamped(a.red() + (b.red() - a.red()) * t, a.green() + (b.green() - a.green()) * t,
                      a.blue() + (b.blue() - a.blue()) * t);
}

QColor rgbClamped(double r, double g, double b)
{
    auto c = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return QColor(c(r), c(g), c(b));
}

// Looked up at the moment of the call, so a picture must be redrawn after the translator changes.
QString words(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

void fittedText(QPainter &p, const QRectF &r, int flags, const QString &text)
{
    const qreal width = QFontMetricsF(p.font(), p.device()).horizontalAdvance(text);
    // An empty rectangle also takes this path, since the scale below would be zero or negative.
    if (width <= r.width() || r.width() <= 0) {
        p.drawText(r, flags, text);
        return;
    }
    p.save();
    // Moving the origin to the left edge first makes the squeeze pivot there. Text 120 wide in a
    // rectangle of 80 is drawn in a 120-wide box scaled by 2/3; it fills that box exactly, so left
    // alignment replaces whatever the caller asked for.
    p.translate(r.left(), 0);
    p.scale(r.width() / width, 1);
    p.drawText(QRectF(0, r.top(), width, r.height()),
               (flags & ~int(Qt::AlignHorizontal_Mask)) | Qt::AlignLeft, text);
    p.restore();
}

void shadowText(QPainter &p, const QRectF &r, int flags, const QString &text, const QColor &colour,
                const QColor &shadow)
{
    // The shadow goes first so that the text covers it. The painter's pen is left set to `colour`.
    p.setPen(shadow);
    fittedText(p, r.translated(1, 1), flags, text);
    p.setPen(colour);
    fittedText(p, r, flags, text);
}

void bevel(QPainter &p, const QRect &r, int width, bool sunken, const QColor &light,
           const QColor &dark)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor &topLeft = sunken ? dark : light;
    const QColor &bottomRight = sunken ? light : dark;
    // One ring per pixel of width, moving inwards. The lower and right strips start one pixel in,
    // so the top-right and bottom-left corners take the top-left colour.
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        p.fillRect(QRect(e.left(), e.top(), e.width(), 1), topLeft);
        p.fillRect(QRect(e.left(), e.top(), 1, e.height()), topLeft);
        p.fillRect(QRect(e.left() + 1, e.bottom(), e.width() - 1, 1), bottomRight);
        p.fillRect(QRect(e.right(), e.top() + 1, 1, e.height() - 1), bottomRight);
    }
    p.restore();
}

void groupFrame(QPainter &p, const QRect &r, const QString &caption, const QFont &font)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics fm(font);
    // A caption longer than the frame leaves room for its corners, squeezed.
    const int textWidth = std::min(fm.horizontalAdvance(caption), r.width() - 24);
    // The gap leaves 5 pixels on either side of the caption. For a frame from x = 0, 200 wide,
    // with a caption of 60, it runs from 64 to 134 and the text starts at 69.
    const int gapLeft = r.center().x() - (textWidth + 10) / 2, gapRight = gapLeft + textWidth + 10;
    // Engraved: a dark line with a light line one pixel below right.
    auto frame = [&](const QRect &f, const QColor &c) {
        p.setPen(c);
        p.drawLine(f.left(), f.top(), gapLeft, f.top());
        p.drawLine(gapRight, f.top(), f.right(), f.top());
        p.drawLine(f.left(), f.top(), f.left(), f.bottom());
        p.drawLine(f.left(), f.bottom(), f.right(), f.bottom());
        p.drawLine(f.right(), f.top(), f.right(), f.bottom());
    };
    // The light line goes first so that the dark one wins where they cross. The gap's ends are not
    // shifted with the frame and line up in both passes.
    frame(r.translated(1, 1), QColor(78, 168, 78));
    frame(r, QColor(0, 72, 0));
    p.setFont(font);
    const QRect textRect(gapLeft + 5, r.top() - fm.ascent() / 2 - 2, textWidth + 2, fm.height());
    shadowText(p, textRect, Qt::AlignLeft | Qt::AlignTop, caption, CaptionGold);
    p.restore();
}

void well(QPainter &p, const QRect &field)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The two rims lie outside `field`, so the picture needs two pixels of room around it.
    bevel(p, field.adjusted(-2, -2, 2, 2), 1, true, QColor(70, 170, 70), QColor(0, 60, 0));
    bevel(p, field.adjusted(-1, -1, 1, 1), 1, true, QColor(20, 140, 20), QColor(0, 88, 0));
    p.fillRect(field, PanelGreen);
    p.restore();
}

QImage stoneTexture(QSize size, uint32_t seed, const QColor &base, double contrast)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The fixed third coordinates take the layers from separate slices of the noise. At
            // contrast 1, `broad` moves k by up to 0.21 and `grain` by up to 0.05, so k stays
            // within 0.74 to 1.26 before a speck darkens it by 0.12.
            const double broad = Noise::fbm3(x * 0.045, y * 0.07, 0.5, seed, 4) - 0.5;
            const double grain = Noise::value3(x * 0.55, y * 0.6, 3.5, seed + 7) - 0.5;
            const double speck = Noise::value3(x * 1.3, y * 1.3, 9.5, seed + 13);
            double k = 1.0 + contrast * (0.42 * broad + 0.10 * grain);
            if (speck > 0.93)
                k -= 0.12 * contrast;
            line[x] = rgbClamped(base.red() * k, base.green() * k, base.blue() * k).rgb();
        }
    }
    return image;
}

void stonePlate(QPainter &p, const QRectF &r, double rx, double ry, const PlateLook &look,
                const QColor &surround)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRect whole = r.toAlignedRect();
    // Painted before the clip is set, so the surround stays visible in the corners outside the
    // rounded plate.
    p.fillRect(whole, surround);

    QPainterPath plate;
    plate.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), rx, ry);
    QColor base = look.base;
    if (look.sunken)
        base = base.darker(118);
    p.setClipPath(plate);
    p.drawImage(whole.topLeft(), stoneTexture(whole.size(), look.seed, base, look.contrast));

    // The plate's curvature: lit from the top left.
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    const int lightAlpha = look.sunken ? 0 : 70, darkAlpha = look.sunken ? 20 : 80;
    shade.setColorAt(0.0, QColor(255, 255, 255, lightAlpha));
    shade.setColorAt(0.45, QColor(255, 255, 255, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, darkAlpha));
    if (look.sunken) {
        // Setting a stop at 0.0 again replaces the earlier one, so a pressed plate is darkest at
        // its top edge instead of lit there.
        shade.setColorAt(0.0, QColor(0, 0, 0, 90));
        shade.setColorAt(0.3, QColor(0, 0, 0, 10));
    }
    p.fillRect(whole, shade);

    // Bevel rim just inside the edge.
    const double rim = std::max(1.5, std::min(r.width(), r.height()) * 0.07);
    QPainterPath inner;
    inner.addRoundedRect(r.adjusted(rim / 2 + 0.5, rim / 2 + 0.5, -rim / 2 - 0.5, -rim / 2 - 0.5),
                         std::max(0.0, rx - rim / 2), std::max(0.0, ry - rim / 2));
    QLinearGradient rimGradient(r.topLeft(), r.bottomRight());
    const QColor light(255, 250, 235, 170), dark(30, 24, 16, 170);
    rimGradient.setColorAt(0.0, look.sunken ? dark : light);
    rimGradient.setColorAt(0.5, QColor(128, 128, 128, 0));
    rimGradient.setColorAt(1.0, look.sunken ? light : dark);
    p.setPen(QPen(QBrush(rimGradient), rim));
    p.setBrush(Qt::NoBrush);
    p.drawPath(inner);
    // The outline straddles the plate's edge, so with the clip still on its outer half would be
    // cut away.
    p.setClipping(false);

    p.setPen(QPen(QColor(34, 30, 24), 1.0));
    p.drawPath(plate);
    p.restore();
}

QImage starField(QSize size, uint32_t seed, int stars, const QColor &base)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double haze = Noise::fbm3(x * 0.02, y * 0.02, 1.5, seed, 4);
            // Haze up to 0.45 leaves the base colour as it is; the highest value, 1, gives a wash
            // of 1.21 and adds about 27 to red and 36 to blue.
            const double wash = std::max(0.0, haze - 0.45) * 2.2;
            line[x] =
                rgbClamped(base.red() + 22 * wash, base.green() + 6 * wash, base.blue() + 30 * wash)
                    .rgb();
        }
    }
    // Position, brightness and tint come from one random sequence, so an added or removed draw
    // changes the stars after it. Equal seeds repeat the sky.
    Rng rng(seed * 7919ULL + 1);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < stars; ++i) {
        const QPointF at(rng.range(0, size.width()), rng.range(0, size.height()));
        // The power makes bright stars rare: a draw of 0.5 becomes about 0.18, a star some 0.9
        // pixels across.
        const double bright = std::pow(rng.uniform(), 2.5);
        const int tint = rng.below(3);
        const QColor star = tint == 0   ? QColor(255, 236, 214)
                            : tint == 1 ? QColor(214, 226, 255)
                                        : QColor(250, 250, 250);
        const double size = 0.7 + 1.2 * bright;
        QColor c = mix(QColor(30, 30, 40), star, 0.25 + 0.75 * bright);
        p.setBrush(c);
        p.drawEllipse(at, size / 2, size / 2);
    }
    return image;
}

} // namespace Kit
