#pragma once

#include "model/proportionadjust.h"
#include "platform/bitmap.h"
#include "platform/widgets/buttontable.h"
#include "platform/widgets/form.h"

class ClipPlayer;
class Edit;
class ImageButton;
class PlanetSystem;
class Timer;

// The Proportions window's arrows by role: their object names, and the rows of its table.
namespace ProportionsButton
{
inline constexpr const char *TimeStepDown = "timeStepDown";
inline constexpr const char *TimeStepUp = "timeStepUp";
inline constexpr const char *PlanetSizeUp = "planetSizeUp";
inline constexpr const char *PlanetSizeDown = "planetSizeDown";
inline constexpr const char *RangeUp = "rangeUp";
inline constexpr const char *RangeDown = "rangeDown";
inline constexpr const char *AngleDown = "angleDown";
inline constexpr const char *AngleUp = "angleUp";
// The angle pair: locked while the model runs.
inline constexpr int AngleArrows = 1;
} // namespace ProportionsButton

// The Proportions window (TForm2): how much simulated time passes per tick, how large planets
// are drawn, how far into space the scene reaches, and the active planet's angle, each with a
// pair of hold-to-change arrows driven by its own timer. It owns no model data: every value
// belongs to the planet system it is given.
//   proportionswindow.cpp  layout and the button table, the displays, set-up and redraws
//   adjustment.cpp         the held arrows' tick
class ProportionsWindow : public Form
{
    Q_OBJECT
public:
    explicit ProportionsWindow(PlanetSystem &system);
    ~ProportionsWindow() override;

    // The window drawn afresh from the system's values (after a load).
    void redraw();

    const ProportionFlags &flags() const { return m_flags; }
    const Bitmap &preview() const { return m_previewPicture; } // the radius preview's surface
    const Bitmap &rangeScale() const { return m_rangeScalePicture; } // with its marker

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    void buildLayout();
    void addButtons();

    // The displays, one place each.
    void applyClockClip();
    void showTexts(const QString &noAngleText);
    // The angle field, the one place its text is set: the active planet's angle in degrees;
    // while the sun, which has no angle, is active, `sunText`, or no change without one.
    void showAngle(const QString &sunText = QString());
    void drawPreview();
    void loadRangeScale();
    void setRangePen();
    void drawRangeMarker(int x);
    void showRangeMoved(int from, int to);
    void stillRedraw();

    // The planet system's changes.
    void showPaused(bool paused);
    void showRestarted(bool wasRunning);

    // adjustment.cpp
    void heldTick();

    PlanetSystem &m_system;
    ButtonTable m_buttons;
    ProportionFlags m_flags;
    Bitmap m_previewPicture;
    Bitmap m_rangeScalePicture;

    ImageButton *m_background = nullptr; // Image1
    ImageButton *m_preview = nullptr;    // Image10
    ImageButton *m_rangeScale = nullptr; // Image11
    Edit *m_timeStep = nullptr;          // Edit1
    Edit *m_planetSize = nullptr;        // Edit2
    Edit *m_range = nullptr;             // Edit3
    Edit *m_angle = nullptr;             // Edit4
    ClipPlayer *m_clock = nullptr;       // Animate1
    Timer *m_heldTimer = nullptr;        // Timer1
};
