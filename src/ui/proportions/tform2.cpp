/*
 * Lays out the Proportions window and draws its clock clip, four value fields, radius preview and
 * range scale from the values in Form1->System. The constructor only builds controls; FormCreate
 * is the first step here that reads the model, so Form1 must exist by then. RedrawForm refreshes
 * the displays in a fixed order, because the range marker has to go onto a freshly loaded scale.
 * The two pictures are composed off screen in Preview and RangeScale, then handed to Image10 and
 * Image11.
 */
#include "ui/proportions/tform2.h"

#include "model/planettypes.h"
#include "model/proportions.h"
#include "platform/bitmap.h"
#include "platform/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/timer.h"
#include "ui/main/tform1.h"
#include <QFont>
#include <QImage>
#include <algorithm>

TForm2 *Form2 = nullptr;

namespace
{

constexpr QRgb Yellow = rgb(255, 255, 0);
// Masks out the alpha byte, so two colours compare equal when only their red, green and blue
// agree.
constexpr QRgb RgbBits = 0x00ffffffu;
constexpr int ClientWidth = 243, ClientHeight = 411;
// Pixels 0 to 44 have 22 as their middle, so a circle about PreviewCentre sits evenly.
constexpr int PreviewSide = 45, PreviewCentre = 22;
constexpr Rect TypePictureRect{0, 0, 50, 50};
// The size of the picture, not of its 194 x 34 control: marker positions count in these pixels.
constexpr int RangeScaleWidth = 361, RangeScaleHeight = 73;
const QString RangeScaleFile = QStringLiteral("Images/Vdispl.bmp");

// A picture stored with the window. A missing one leaves its control empty: the window's
// green shows through and every control still works.
QImage storedPicture(const QString &name)
{
    return readPicture(QStringLiteral(":/pictures/") + name, "PNG");
}

// Small enough for the 12 and 13 pixel high fields, with Cyrillic letters.
QFont fieldFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    return font;
}

} // namespace

// The arrows have to exist before they can be connected, so the layout comes first.
TForm2::TForm2()
{
    buildLayout();
    connectButtons();
}

TForm2::~TForm2()
{
    // Form2 is cleared only while it still points here; a newer window stored in it is left alone.
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::buildLayout()
{
    setCaption(QStringLiteral("Proportions"));
    // The size first: a dialog frame fixes the size the window has at that moment.
    setClientSize(ClientWidth, ClientHeight);
    setFrameStyle(FrameStyle::Dialog);
    setStayOnTop(true);
    moveTo(8, 156);
    setColor(Green);

    // Placed before the other controls, so it lies beneath them in the stacking order.
    Image1 = place(new ImageButton, 0, 0, ClientWidth, ClientHeight);
    Image1->setPicture(storedPicture(QStringLiteral("proportions-background.png")));
    Image1->setAccessibleName(QStringLiteral("Proportions"));

    const QImage leftArrow = storedPicture(QStringLiteral("proportions-left-arrow.png"));
    const QImage rightArrow = storedPicture(QStringLiteral("proportions-right-arrow.png"));
    const auto arrow = [this](int x, int y, const QImage &picture, const char *name) {
        auto *button = place(new ImageButton, x, y, 35, 20);
        button->setPicture(picture);
        button->setAccessibleName(QString::fromLatin1(name));
        return button;
    };
    // The numbers do not follow the pairs: Image2 is the up arrow that belongs with Image5, and it
    // stands to the right of it.
    Image3 = arrow(35, 61, leftArrow, "Time step down");
    Image4 = arrow(82, 61, rightArrow, "Time step up");
    Image2 = arrow(83, 157, rightArrow, "Planet size up");
    Image5 = arrow(35, 156, leftArrow, "Planet size down");
    Image6 = arrow(175, 297, rightArrow, "Visible range up");
    Image7 = arrow(34, 297, leftArrow, "Visible range down");
    Image8 = arrow(28, 362, leftArrow, "Angle down");
    Image9 = arrow(180, 362, rightArrow, "Angle up");

    Image10 = place(new ImageButton, 168, 155, PreviewSide, PreviewSide);
    Image10->setAccessibleName(QStringLiteral("Planet size preview"));
    Image11 = place(new ImageButton, 24, 245, 194, 34);
    Image11->setAccessibleName(QStringLiteral("Visible range scale"));

    const auto field = [this](int x, int y, int width, int height, const char *name) {
        auto *edit = place(new Edit, x, y, width, height);
        edit->setBorderless(true);
        edit->setColors(Green, Yellow);
        edit->setFont(fieldFont());
        edit->setTextMargins(0, 0, 0, 0);
        // The fields only display values; the user changes them through the arrows.
        edit->setReadOnly(true);
        edit->setAccessibleName(QString::fromLatin1(name));
        return edit;
    };
    Edit1 = field(29, 87, 95, 12, "Time per tick");
    Edit2 = field(30, 182, 93, 13, "Planet size");
    Edit3 = field(72, 301, 97, 12, "Visible range");
    Edit4 = field(69, 365, 104, 13, "Planet angle");
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);

    Animate1 = place(new ClipPlayer, 167, 59, 48, 45);
    Animate1->setBackground(Green);
    Animate1->setAccessibleName(QStringLiteral("Clock"));

    Timer1 = new Timer(this);
    // 50 ms between ticks, so at most 20 steps a second while an arrow is held.
    Timer1->setInterval(50);
    Timer1->onTimer = [this] { Timer1Timer(); };

    // The surface needs its size before FormCreate takes its canvas.
    Preview = Bitmap(PreviewSide, PreviewSide);
}

void TForm2::FormCreate()
{
    Canvas &preview = Preview.canvas();
    preview.brush.color = Black;
    preview.pen.color = Black;
    setRangePen();
    RedrawForm();
    // Recreate runs this handler again on a live window, so held flags from before the reset must
    // not carry over.
    Flags.clearHeld();
}

void TForm2::RedrawForm()
{
    // A missing clip or scale picture is reported and the rest of the window is still drawn.
    Application::guard([this] { applyClockClip(); });
    showTexts(Proportions::NoAngleText);
    drawPreview();
    Application::guard([this] { loadRangeScale(); });
    // Set again after the load, since the marker depends on the not-xor pen whatever state the
    // load or the fallback strip left.
    setRangePen();
    // Drawn exactly once on the new picture; a second call at the same x would wipe it out.
    drawRangeMarker(Proportions::rangeMarkerX(Form1->System.OrbitScale));
    Image11->setPicture(RangeScale);
}

void TForm2::FormShow()
{
    showTexts(Proportions::NoAngleShownText);
}

void TForm2::FormClose()
{
    Form1->Image15->setPicture(Form1->ButtonBitmaps[TForm1::ClockHidden]);
}

// The clip depends on the time step. If setClip throws, setActive is not reached and the guard in
// RedrawForm deals with the failure.
void TForm2::applyClockClip()
{
    Animate1->setClip(Proportions::clockClipName(Form1->System.TimeStep));
    Animate1->setActive(true);
}

void TForm2::showTexts(const QString &noAngleText)
{
    const SystemState &system = Form1->System;
    Edit1->setText(Proportions::timeStepText(system.TimeStep));
    Edit2->setText(Proportions::radiusScaleText(system.RadiusScale));
    Edit3->setText(Proportions::visibleRangeText(system.OrbitScale));
    // Numbers below 1 have no angle, so the caller's text stands in; FormShow and RedrawForm pass
    // different ones.
    if (system.ActivePlanet < 1)
        Edit4->setText(noAngleText);
    else
        showAngle();
}

void TForm2::showAngle()
{
    // Without an active planet the field keeps the text it had.
    if (const TPlanet *planet = Form1->System.activePlanet())
        Edit4->setText(Proportions::angleText(planet->Angle));
}

void TForm2::drawPreview()
{
    Canvas &canvas = Preview.canvas();
    canvas.brush.color = Black;
    canvas.brush.style = BrushStyle::Solid;
    canvas.pen.color = Black;
    // Clears the old picture first: a smaller Earth would otherwise leave the rim of a larger one
    // around it.
    canvas.fillRect({0, 0, PreviewSide, PreviewSide});

    // The Earth is fitted into a square of side 2r. With r = 10 it covers pixels 12 to 31 both
    // ways; with r = 0 the square is empty and the loops below do nothing. With r = 30 it would
    // run from -8 to 52, which is why the loops are clamped to 0 and 45.
    const int r = Proportions::radiusPreviewRadius(Form1->System.RadiusScale);
    const Rect square{PreviewCentre - r, PreviewCentre - r, PreviewCentre + r, PreviewCentre + r};
    canvas.copyRect(square, *Form1->Scene.Types.forType(PlanetTypes::Earth), TypePictureRect);
    // The Earth's magenta surroundings show as the background.
    for (int y = std::max(square.top, 0); y < std::min(square.bottom, PreviewSide); ++y)
        for (int x = std::max(square.left, 0); x < std::min(square.right, PreviewSide); ++x)
            if ((canvas.pixel(x, y) & RgbBits) == (Magenta & RgbBits))
                canvas.setPixel(x, y, canvas.brush.color);
    Image10->setPicture(Preview);
}

// On failure the strip is ready before the exception goes on, so the caller can report it and
// still draw the marker.
void TForm2::loadRangeScale()
{
    try {
        RangeScale.loadFromFile(RangeScaleFile);
    } catch (const Exception &) {
        // A plain strip of the picture's size keeps the marker working.
        RangeScale.setSize(RangeScaleWidth, RangeScaleHeight);
        Canvas &canvas = RangeScale.canvas();
        // The brush is put back after the fill, so the green stays local to this fallback.
        const Brush brush = canvas.brush;
        canvas.brush.color = Green;
        canvas.fillRect({0, 0, RangeScaleWidth, RangeScaleHeight});
        canvas.brush = brush;
        throw;
    }
}

void TForm2::setRangePen()
{
    Canvas &canvas = RangeScale.canvas();
    canvas.pen.color = Blue;
    canvas.pen.width = 2;
    canvas.pen.mode = PenMode::NotXor;
    canvas.brush.style = BrushStyle::Clear;
}

// Not-xor: drawing the marker a second time at the same place removes it.
void TForm2::drawRangeMarker(int x)
{
    Canvas &canvas = RangeScale.canvas();
    canvas.moveTo(x, 0);
    canvas.lineTo(x, RangeScaleHeight);
}
