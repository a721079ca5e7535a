#include "platform/widgets/paintbox.h"
#include "platform/bitmap.h"
#include "platform/widgets/application.h"
#include "platform/imagecopy.h"
#include "platform/widgets/form.h"
#include <QPainter>
#include <QTimer>

PaintBox::PaintBox(QWidget *parent) : QWidget(parent) {}

void PaintBox::present(const Bitmap &bitmap)
{
    copyImage(m_image, bitmap.image());
    // A picture that covers the whole box hides what lies under it, so a repaint of the box
    // need not draw the window's background there first.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 m_image.width() >= width() && m_image.height() >= height());
    if (!m_painting)
        update();
}

void PaintBox::paintEvent(QPaintEvent *)
{
    m_painting = true;
    const auto failure = Application::attempt([this] {
        if (onPaint)
            onPaint();
    });
    m_painting = false;
    // A message box must not open inside a paint event; it is shown once the paint is over,
    // and a paint that keeps failing the same way is reported only once.
    if (m_failures.isNew(failure))
        QTimer::singleShot(0, this, [text = *failure] { Application::showError(text); });
    if (m_image.isNull())
        return;
    QPainter painter(this);
    const double scale = Form::scaleOf(this);
    if (scale == 1.0)
        painter.drawImage(0, 0, m_image);
    else
        m_scaled.draw(painter, rect(), m_image, scale);
}
