#pragma once

#include "platform/widgets/repeatedfailure.h"
#include "platform/widgets/scaledpicture.h"
#include "platform/widgets/screensurface.h"
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class Bitmap;
class DirtyRegion;

// A drawing area of fixed size. The program draws off screen in a bitmap and presents it:
// the box then draws that bitmap at (0, 0) in its paint events, reading its pixels when it
// paints, so nothing is copied; when its form is drawn at a scale the bitmap is stretched
// over the box (ScaledPicture). The bitmap must outlive the box or be followed by another.
//
// The box remembers the bitmap's cache key as it was presented. Presenting it unchanged
// repaints nothing; presenting it with the region that changed since the key the box
// shows repaints that region alone. A paint that finds the bitmap changed since it was
// presented draws nothing, so the screen keeps what it showed until the next present.
// onPaint runs (guarded) at the start of every paint event; present() called from it takes
// effect in the same paint.
//
// On an X server the box writes its pixels itself (ScreenSurface): a present sends the
// picture, or the region that changed, to the screen at once, without a paint event (a
// stretched box is still drawn whole in a paint event).
class PaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit PaintBox(QWidget *parent = nullptr);

    // Shows the bitmap, repainting the whole box unless it is shown as it is already.
    void present(const Bitmap &bitmap);
    // Shows the bitmap, known to differ from its state at cache key `since` only inside
    // `changed` (in the picture's coordinates). When the box shows the bitmap as it was at
    // `since`, only that region is repainted (at a scale, the whole box); otherwise the whole
    // box is.
    void present(const Bitmap &bitmap, const DirtyRegion &changed, qint64 since);

    std::function<void()> onPaint;

    QPaintEngine *paintEngine() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void presentWhole(const Bitmap &bitmap);
    void draw(QPainter &painter, const QRegion &region);
    bool writesAsItIs() const;
    void writeToScreen(const QRegion &region);

    const Bitmap *m_bitmap = nullptr;
    qint64 m_shownKey = 0; // the bitmap's cache key when it was presented
    ScaledPicture m_scaled;
    bool m_painting = false;
    RepeatedFailure m_failures;
    ScreenSurface m_screen{this};
    QImage m_frame; // the box as it is written to the screen when stretched
};
