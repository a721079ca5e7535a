#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class Bitmap;
class DirtyRegion;
struct Rect;

// A drawing area of fixed size. The program draws off screen and hands the finished
// picture to present(), which copies it into the box's own image (allocated once, reused
// while the size stays) and schedules a repaint; the paint event draws that image at (0, 0).
// onPaint runs (guarded) at the start of every paint event, before the image is drawn;
// present() called from it takes effect in the same paint.
//
// The box remembers the picture's cache key as it last copied it, so presenting a picture
// that has not changed since copies and repaints nothing, and a picture that changed only
// in a known region is brought up to date by copying and repainting that region alone.
class PaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit PaintBox(QWidget *parent = nullptr);

    // Cheap enough for every frame: no allocation when the size agrees with the last one.
    void present(const Bitmap &bitmap);
    // The picture, known to differ from its state at cache key `since` only inside
    // `changed` (in the picture's coordinates). When the box shows the picture as it was at
    // `since`, only that region is copied and repainted; otherwise the whole picture is.
    void present(const Bitmap &bitmap, const DirtyRegion &changed, qint64 since);
    const QImage &image() const { return m_image; }

    // Where a rectangle of the presented picture lies in the box: the one place that maps
    // the picture's coordinates to the box's.
    QRect boxRect(const Rect &pictureRect) const;

    std::function<void()> onPaint;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void presentWhole(const QImage &picture);

    QImage m_image;
    qint64 m_shownKey = 0; // the picture's cache key when it was last copied
    bool m_painting = false;
    std::optional<QString> m_lastError;
};
