/*
 * Plays a clip by moving an index through frames that are already decoded. setClip() fills the
 * frame list and sets the timer's interval, setActive() starts or stops the timer, and each tick
 * runs step(), which asks for a repaint with the new frame.
 */
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/form.h"
#include "platform/assetpath.h"
#include "platform/exceptions.h"
#include <QPainter>
#include <algorithm>

namespace
{
constexpr int DefaultFrameMs = 100;
}

ClipPlayer::ClipPlayer(QWidget *parent) : QWidget(parent), m_background(qRgb(240, 240, 240))
{
    connect(&m_timer, &QTimer::timeout, this, &ClipPlayer::step);
}

void ClipPlayer::setClip(const QString &name)
{
    if (!m_name.isEmpty() && name.compare(m_name, Qt::CaseInsensitive) == 0)
        return;
    // Read into a local first: if this throws, no member has changed yet.
    AviReader::Clip clip = AviReader::readFile(resolveAssetPath(name), name);
    m_clip = std::move(clip);
    m_name = name;
    m_frame = 0;
    // Rounds to the nearest millisecond: 66667 microseconds give (66667 + 500) / 1000 = 67. The
    // result is then held between 10 and 1000.
    const int ms =
        m_clip.microSecPerFrame > 0 ? (m_clip.microSecPerFrame + 500) / 1000 : DefaultFrameMs;
    m_timer.setInterval(std::clamp(ms, 10, 1000));
    update();
}

void ClipPlayer::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active)
        m_timer.start();
    else
        m_timer.stop();
}

void ClipPlayer::setBackground(QRgb color)
{
    m_background = color;
    update();
}

const QImage &ClipPlayer::currentImage() const
{
    // Static, so the returned reference outlives the call.
    static const QImage none;
    return m_clip.frames.empty() ? none : m_clip.frames[std::size_t(m_frame)];
}

void ClipPlayer::step()
{
    // Without frames the remainder below would divide by zero.
    if (m_clip.frames.empty())
        return;
    m_frame = (m_frame + 1) % int(m_clip.frames.size());
    update();
}

void ClipPlayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QImage &frame = currentImage();
    if (frame.isNull())
        painter.fillRect(rect(), QColor::fromRgb(m_background));
    else
        m_scaled.draw(painter, rect(), frame, Form::scaleOf(this));
}
