#pragma once

#include "platform/widgets/repeatedfailure.h"
#include "platform/widgets/scaledpicture.h"
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class Bitmap;

// A drawing area of fixed size. The program draws off screen and hands the finished
// picture to present(), which copies it into the box's own image (allocated once, reused
// while the size stays) and schedules a repaint; the paint event draws that image at (0, 0),
// or stretched over the box when its form is drawn at a scale (ScaledPicture).
// onPaint runs (guarded) at the start of every paint event, before the image is drawn;
// present() called from it takes effect in the same paint.
class PaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit PaintBox(QWidget *parent = nullptr);

    // Cheap enough for every frame: no allocation when the size agrees with the last one.
    void present(const Bitmap &bitmap);
    const QImage &image() const { return m_image; }

    std::function<void()> onPaint;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    ScaledPicture m_scaled;
    bool m_painting = false;
    RepeatedFailure m_failures;
};
