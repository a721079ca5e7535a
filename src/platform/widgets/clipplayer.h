#pragma once

#include "platform/avireader.h"
#include "platform/widgets/scaledpicture.h"
#include <QImage>
#include <QRgb>
#include <QString>
#include <QTimer>
#include <QWidget>

// The animation control: plays an uncompressed AVI clip (AviReader) in an endless loop,
// each frame stretched to the control, driven by a timer on the program's thread. The
// file is read and decoded once when the clip is set; playing only switches frames.
class ClipPlayer : public QWidget
{
    Q_OBJECT
public:
    explicit ClipPlayer(QWidget *parent = nullptr);

    // Loads the clip named the Windows way ("Movie\Sun.avi", resolved by resolveAssetPath)
    // and shows its first frame; if the control was running it goes on with the new clip.
    // A request for the clip already held (names compared without regard to case) is
    // ignored. Throws FileOpenError "Cannot open file <name>" when the file is missing or
    // cannot be read, "The clip <name> is damaged" when it holds no readable clip; the clip
    // held before then stays.
    void setClip(const QString &name);
    QString clip() const { return m_name; }

    // Starts or stops the playback; starting while running is ignored, stopping keeps the
    // current frame on screen.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    // The colour shown where no clip frame covers the control.
    void setBackground(QRgb color);
    QRgb background() const { return m_background; }

    int frameCount() const { return int(m_clip.frames.size()); }
    int currentFrame() const { return m_frame; } // 0-based
    const QImage &currentImage() const;          // null when no clip is held
    // Advances to the next frame, wrapping to the first (the frame timer calls this).
    void step();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AviReader::Clip m_clip;
    QString m_name;
    int m_frame = 0;
    bool m_active = false;
    QRgb m_background;
    QTimer m_timer;
    ScaledPicture m_scaled;
};
