#include "ui/proportions/proportionswindow.h"

#include "model/planettypes.h"
#include "model/proportions.h"
#include "model/valuewords.h"
#include "platform/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/timer.h"
#include "ui/planetsystem.h"
#include <QFont>
#include <QImage>
#include <QShortcut>
#include <algorithm>

using namespace ProportionsButton;
using Picture = ButtonTable::Picture;

namespace
{

constexpr QRgb Yellow = rgb(255, 255, 0);
constexpr QRgb RgbBits = 0x00ffffffu;
constexpr int ClientWidth = 243, ClientHeight = 411;
constexpr int PreviewSide = 45, PreviewCentre = 22;
constexpr Rect TypePictureRect{0, 0, 50, 50};
constexpr int RangeScaleWidth = 361, RangeScaleHeight = 73;
const QString RangeScaleFile = QStringLiteral("Images/Vdispl.bmp");
const QString PicturesFolder = QStringLiteral(":/pictures/");

// Small enough for the 12 and 13 pixel high fields, with Cyrillic letters.
QFont fieldFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    return font;
}

} // namespace

ProportionsWindow::ProportionsWindow(PlanetSystem &system)
    : m_system(system), m_buttons(*this, ButtonTable::ActsOn::Click)
{
    buildLayout();
    connect(&m_system, &PlanetSystem::activeBodyShown, this, [this] {
        showAngle(Proportions::noAngleShownText());
        m_buttons.refreshNames();
    });
    connect(&m_system, &PlanetSystem::frameAdvanced, this, [this] {
        if (isVisible())
            showAngle();
    });
    connect(&m_system, &PlanetSystem::pausedChanged, this, &ProportionsWindow::showPaused);
    connect(&m_system, &PlanetSystem::restarted, this, &ProportionsWindow::showRestarted);
    connect(&m_system, &PlanetSystem::loaded, this, [this] {
        m_buttons.releaseHeld();
        redraw();
    });
    connect(&m_system, &PlanetSystem::rangeMoved, this, &ProportionsWindow::showRangeMoved);
}

ProportionsWindow::~ProportionsWindow() = default;

void ProportionsWindow::buildLayout()
{
    setCaption(tr("Proportions"));
    // The size first: a dialog frame fixes the size the window has at that moment.
    setClientSize(ClientWidth, ClientHeight);
    setFrameStyle(FrameStyle::Dialog);
    setStayOnTop(true);
    moveTo(8, 156);
    setColor(Green);

    // A picture stored with the window that is missing leaves its control empty: the
    // window's green shows through and every control still works.
    m_background = place(new ImageButton, 0, 0, ClientWidth, ClientHeight);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setPicture(readPicture(PicturesFolder + "proportions-background.png", "PNG"));
    m_background->setAccessibleName(tr("Proportions"));
    m_background->setFocusPolicy(Qt::NoFocus);

    addButtons();

    m_preview = place(new ImageButton, 168, 155, PreviewSide, PreviewSide);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(tr("Planet size preview"));
    m_rangeScale = place(new ImageButton, 24, 245, 194, 34);
    m_rangeScale->setObjectName(QStringLiteral("rangeScale"));
    m_rangeScale->setAccessibleName(tr("Visible range scale"));
    // Pictures, not buttons: Tab passes them by.
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_rangeScale->setFocusPolicy(Qt::NoFocus);

    const auto field = [this](int x, int y, int width, int height, const char *role,
                              const QString &name) {
        auto *edit = place(new Edit, x, y, width, height);
        edit->setObjectName(QString::fromLatin1(role));
        edit->setBorderless(true);
        edit->setColors(Green, Yellow);
        edit->setFont(fieldFont());
        edit->setTextMargins(0, 0, 0, 0);
        edit->setReadOnly(true);
        edit->setAccessibleName(name);
        return edit;
    };
    m_timeStep = field(29, 87, 95, 12, "timeStep", tr("Time per tick"));
    m_planetSize = field(30, 182, 93, 13, "planetSize", tr("Planet size"));
    m_range = field(72, 301, 97, 12, "range", tr("Visible range"));
    m_angle = field(69, 365, 104, 13, "angle", tr("Planet angle"));
    const SystemState &state = m_system.state();
    m_timeStep->toolTipText = [&state] {
        return tr("Time per tick: %1").arg(ValueWords::timeStep(state.TimeStep));
    };
    m_planetSize->toolTipText = [&state] {
        return tr("Planet size: %1").arg(ValueWords::radiusScale(state.RadiusScale.value()));
    };
    m_range->toolTipText = [&state] {
        return tr("Visible range: %1").arg(ValueWords::range(state.OrbitScale.value()));
    };
    m_angle->toolTipText = [&state] {
        const TPlanet *planet = state.activePlanet();
        return planet ? tr("Planet angle: %1").arg(ValueWords::angle(planet->Angle.value()))
                      : tr("The sun has no angle");
    };
    // Tab goes row by row: each value's left arrow, its field, its right arrow.
    const QList<QWidget *> order{
        m_buttons.control(TimeStepDown), m_buttons.control(TimeStepUp), m_timeStep,
        m_buttons.control(PlanetSizeDown), m_buttons.control(PlanetSizeUp), m_planetSize,
        m_buttons.control(RangeDown), m_range, m_buttons.control(RangeUp),
        m_buttons.control(AngleDown), m_angle, m_buttons.control(AngleUp)};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Escape hides the window, as its close box does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { close(); });

    m_clock = place(new ClipPlayer, 167, 59, 48, 45);
    m_clock->setObjectName(QStringLiteral("clock"));
    m_clock->setBackground(Green);
    m_clock->setAccessibleName(tr("Clock"));

    m_heldTimer = new Timer(this);
    m_heldTimer->setObjectName(QStringLiteral("heldTimer"));
    m_heldTimer->setInterval(50);
    m_heldTimer->onTimer = [this] { heldTick(); };

    m_previewPicture = Bitmap(PreviewSide, PreviewSide);
}

// The eight arrows, one row each: a press sets the group's held flag and shows the pressed
// arrow, a release clears it. The angle pair turns the active planet, so it works only while
// the model is paused and a planet (not the sun, which has no angle) is active; otherwise it
// keeps the picture the pause button or the panel gave it. A release still ends a hold that
// began while it worked.
void ProportionsWindow::addButtons()
{
    const ArrowPictures &arrows = m_system.arrows();
    const QString leftLayout = PicturesFolder + "proportions-left-arrow.png";
    const QString rightLayout = PicturesFolder + "proportions-right-arrow.png";
    const auto arrow = [&](const char *role, int x, int y, bool left, bool &held,
                           const QString &name) {
        PictureButton row;
        row.role = role;
        row.geometry = {x, y, 35, 20};
        row.accessibleName = name;
        row.layoutPicture = left ? leftLayout : rightLayout;
        row.rest = left ? &arrows.left : &arrows.right;
        row.pressed = left ? &arrows.leftPressed : &arrows.rightPressed;
        row.locked = left ? &arrows.leftLocked : &arrows.rightLocked;
        row.held = &held;
        return row;
    };
    const SystemState &state = m_system.state();
    const auto angleRow = [&](PictureButton row, const QString &lockedName) {
        row.lockedName = lockedName;
        row.reacts = [&state] { return state.Paused && state.activePlanet() != nullptr; };
        row.group = AngleArrows;
        return row;
    };
    m_buttons.add(arrow(TimeStepDown, 35, 61, true, m_flags.TimeDownHeld, tr("Time step down")));
    m_buttons.add(arrow(TimeStepUp, 82, 61, false, m_flags.TimeUpHeld, tr("Time step up")));
    m_buttons.add(
        arrow(PlanetSizeUp, 83, 157, false, m_flags.RadiusScaleUpHeld, tr("Planet size up")));
    m_buttons.add(
        arrow(PlanetSizeDown, 35, 156, true, m_flags.RadiusScaleDownHeld, tr("Planet size down")));
    m_buttons.add(
        arrow(RangeUp, 175, 297, false, m_flags.OrbitScaleUpHeld, tr("Visible range up")));
    m_buttons.add(
        arrow(RangeDown, 34, 297, true, m_flags.OrbitScaleDownHeld, tr("Visible range down")));
    m_buttons.add(
        angleRow(arrow(AngleDown, 28, 362, true, m_flags.AngleDownHeld, tr("Angle down")),
                 tr("Angle down (locked)")));
    m_buttons.add(angleRow(arrow(AngleUp, 180, 362, false, m_flags.AngleUpHeld, tr("Angle up")),
                           tr("Angle up (locked)")));
}

void ProportionsWindow::FormCreate()
{
    Canvas &preview = m_previewPicture.canvas();
    preview.brush.color = Black;
    preview.pen.color = Black;
    setRangePen();
    redraw();
    m_flags.clearHeld();
}

void ProportionsWindow::redraw()
{
    // A missing clip or scale picture is reported and the rest of the window is still drawn.
    Application::guard([this] { applyClockClip(); });
    showTexts(Proportions::noAngleText());
    m_buttons.refreshNames();
    drawPreview();
    Application::guard([this] { loadRangeScale(); });
    setRangePen();
    drawRangeMarker(Proportions::rangeMarkerX(m_system.state().OrbitScale));
    m_rangeScale->setPicture(m_rangeScalePicture);
}

void ProportionsWindow::FormShow()
{
    showTexts(Proportions::noAngleShownText());
}

void ProportionsWindow::showPaused(bool paused)
{
    m_buttons.showGroup(AngleArrows, paused ? Picture::Rest : Picture::Locked);
    m_buttons.refreshNames();
}

// A new system: the window set up afresh from its scales, no arrow held.
void ProportionsWindow::showRestarted(bool wasRunning)
{
    if (wasRunning)
        m_buttons.showGroup(AngleArrows, Picture::Rest);
    FormCreate();
}

void ProportionsWindow::applyClockClip()
{
    m_clock->setClip(Proportions::clockClipName(m_system.state().TimeStep));
    m_clock->setActive(true);
}

void ProportionsWindow::showTexts(const QString &noAngleText)
{
    const SystemState &state = m_system.state();
    m_timeStep->setText(Proportions::timeStepText(state.TimeStep));
    m_planetSize->setText(Proportions::radiusScaleText(state.RadiusScale));
    m_range->setText(Proportions::visibleRangeText(state.OrbitScale));
    showAngle(noAngleText);
}

void ProportionsWindow::showAngle(const QString &sunText)
{
    // Written only when it reads differently: a running frame often leaves it as it was.
    const auto show = [this](const QString &text) {
        if (m_angle->text() != text)
            m_angle->setText(text);
    };
    const SystemState &state = m_system.state();
    if (state.ActivePlanet < 1) {
        if (!sunText.isNull())
            show(sunText);
    } else if (const TPlanet *planet = state.activePlanet()) {
        show(Proportions::angleText(planet->Angle));
    }
}

void ProportionsWindow::drawPreview()
{
    Canvas &canvas = m_previewPicture.canvas();
    canvas.brush.color = Black;
    canvas.brush.style = BrushStyle::Solid;
    canvas.pen.color = Black;
    canvas.fillRect({0, 0, PreviewSide, PreviewSide});

    const int r = Proportions::radiusPreviewRadius(m_system.state().RadiusScale);
    const Rect square{PreviewCentre - r, PreviewCentre - r, PreviewCentre + r, PreviewCentre + r};
    canvas.copyRect(square, *m_system.scene().Types.forType(PlanetTypes::Earth), TypePictureRect);
    // The Earth's magenta surroundings show as the background.
    for (int y = std::max(square.top, 0); y < std::min(square.bottom, PreviewSide); ++y)
        for (int x = std::max(square.left, 0); x < std::min(square.right, PreviewSide); ++x)
            if ((canvas.pixel(x, y) & RgbBits) == (Magenta & RgbBits))
                canvas.setPixel(x, y, canvas.brush.color);
    m_preview->setPicture(m_previewPicture);
}

void ProportionsWindow::loadRangeScale()
{
    try {
        m_rangeScalePicture.loadFromFile(RangeScaleFile);
    } catch (const Exception &) {
        // A plain strip of the picture's size keeps the marker working.
        m_rangeScalePicture.setSize(RangeScaleWidth, RangeScaleHeight);
        Canvas &canvas = m_rangeScalePicture.canvas();
        const Brush brush = canvas.brush;
        canvas.brush.color = Green;
        canvas.fillRect({0, 0, RangeScaleWidth, RangeScaleHeight});
        canvas.brush = brush;
        throw;
    }
}

void ProportionsWindow::setRangePen()
{
    Canvas &canvas = m_rangeScalePicture.canvas();
    canvas.pen.color = Blue;
    canvas.pen.width = 2;
    canvas.pen.mode = PenMode::NotXor;
    canvas.brush.style = BrushStyle::Clear;
}

// The range field, and the marker on the range scale moved from `from` to `to`.
void ProportionsWindow::showRangeMoved(int from, int to)
{
    setRangePen();
    drawRangeMarker(from);
    drawRangeMarker(to);
    m_rangeScale->setPicture(m_rangeScalePicture);
    m_range->setText(Proportions::visibleRangeText(m_system.state().OrbitScale));
}

// Not-xor: drawing the marker a second time at the same place removes it.
void ProportionsWindow::drawRangeMarker(int x)
{
    Canvas &canvas = m_rangeScalePicture.canvas();
    canvas.moveTo(x, 0);
    canvas.lineTo(x, RangeScaleHeight);
}

// The scene rebuilt where it stands, with the selection marker, once a group is finished.
void ProportionsWindow::stillRedraw()
{
    m_system.redrawStill();
    if (m_system.state().ActivePlanet > 0 && isVisible())
        showAngle();
}
