/*
 * Sets up the main window, loads its pictures and takes both down again. The constructor creates
 * the controls and ties their callbacks to the handlers; FormCreate then loads the picture files,
 * resets the system and draws the first scene; FormClose stops the activity and releases planets
 * and bitmaps. Button pictures come from two places: the program's resources first, then the
 * loaded files for any button still without one. Load failures do not stop the set-up but are
 * gathered and shown in one box at its end.
 */
#include "ui/main/tform1.h"

#include "model/planettypes.h"
#include "model/systemops.h"
#include "platform/assetpath.h"
#include "platform/bitmap.h"
#include "platform/cp1251.h"
#include "platform/exceptions.h"
#include "platform/random.h"
#include "platform/widgets/application.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/paintbox.h"
#include "platform/widgets/timer.h"
#include "render/backdrop.h"
#include "render/scene.h"

#include <QFont>
#include <QPainter>
#include <QResizeEvent>

// Set by the constructor and cleared by the destructor, so it is null while no main window exists.
TForm1 *Form1 = nullptr;

namespace
{

// Shared by both timers: 1000 / 50 gives a nominal 20 ticks a second.
constexpr int TickMs = 50;
constexpr QRgb FieldText = rgb(255, 255, 0);
// A button picture that fails to load becomes a block of this grey, so the button can still be
// seen on the panel.
constexpr QRgb PlaceholderGrey = rgb(64, 64, 64);

// The pictures the window keeps with its layout (drawn into the program's resources).
const QString BackgroundResource = QStringLiteral(":/pictures/main-background.png");
const QString LeftArrowResource = QStringLiteral(":/pictures/main-arrow-left.png");
const QString RightArrowResource = QStringLiteral(":/pictures/main-arrow-right.png");
const QString LeftLockedResource = QStringLiteral(":/pictures/main-arrow-left-locked.png");
const QString RightLockedResource = QStringLiteral(":/pictures/main-arrow-right-locked.png");
const QString TypePanelResource = QStringLiteral(":/pictures/main-type.png");
const QString ClockResource = QStringLiteral(":/pictures/main-proportions.png");
const QString PauseResource = QStringLiteral(":/pictures/main-pause.png");
const QString DiskResource = QStringLiteral(":/pictures/main-disk.png");
const QString QuitResource = QStringLiteral(":/pictures/main-quit.png");

// The families are tried in order, narrow faces first, since the fields are at most 63 pixels
// wide. The size is in pixels, not points, so the text keeps to its 12-pixel fields whatever the
// screen's resolution.
QFont fieldFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(9);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Names are written to files in code page 1251, one per line: a carriage return would end
// the line and the byte 26 the file. Neither can come from a file, so a name read from one
// is shown as it is.
bool isNameCharacter(QChar c)
{
    return isCp1251(c) && c != QLatin1Char('\r') && c != QChar(0x1A);
}

} // namespace

// buildLayout must come before connectHandlers, which writes through the control pointers that are
// null until then. No picture file is read here; that waits for FormCreate.
TForm1::TForm1()
{
    Form1 = this;
    setCaption(QStringLiteral("Orbivex - 2."));
    setFrameStyle(FrameStyle::Sizeable);
    setColor(Green);
    setClientSize(800, 581);
    moveTo(-4, -4);
    buildLayout();
    connectHandlers();
}

TForm1::~TForm1()
{
    // Cleared only while it still points here, so destroying an older window does not lose a newer
    // one.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::buildLayout()
{
    // The buttons show pictures without text, so the accessible name is what tells a screen reader
    // their purpose.
    const auto button = [this](int x, int y, int w, int h, const char *name) {
        ImageButton *b = place(new ImageButton, x, y, w, h);
        b->setAccessibleName(QString::fromLatin1(name));
        return b;
    };
    // Created first because Qt stacks later siblings above earlier ones; created after the others
    // it would cover them, as it spans the whole client area.
    Image1 = button(0, 0, 800, 581, "Panel background");
    Image1->setFill(true);
    Image1->setEnabled(false);
    Image2 = button(63, 12, 90, 28, "Planet type");
    Image3 = button(246, 60, 35, 20, "Previous body");
    Image4 = button(286, 59, 35, 20, "Next body");
    Image5 = button(397, 60, 35, 20, "Mass down");
    Image6 = button(438, 60, 35, 20, "Mass up");
    Image7 = button(397, 92, 35, 20, "Speed down");
    Image8 = button(437, 92, 35, 20, "Speed up");
    Image9 = button(397, 126, 35, 20, "Radius down");
    Image10 = button(437, 127, 35, 20, "Radius up");
    Image11 = button(246, 92, 35, 20, "Orbit down (locked)");
    Image12 = button(287, 92, 35, 20, "Orbit up (locked)");
    // The numbers run the other way in this row: 14 is the left arrow and 13 the right one. The
    // picture lists therefore pair 11 with 14 and 12 with 13.
    Image14 = button(246, 126, 35, 20, "Year down (locked)");
    Image13 = button(286, 126, 35, 20, "Year up (locked)");
    for (ImageButton *locked : {Image11, Image12, Image13, Image14})
        locked->setEnabled(false);
    Image15 = button(639, 58, 40, 40, "Proportions");
    Image16 = button(640, 107, 40, 40, "Pause");
    Image17 = button(718, 58, 40, 40, "Disk options");
    Image18 = button(718, 107, 40, 40, "Quit");

    // The box has the size loadPictures gives SceneBuffer, Backdrop and SpaceImage, 720 x 348; a
    // change to one needs the same change to the others.
    PaintBox1 = place(new PaintBox, 39, 201, 720, 348);
    PaintBox1->setAccessibleName(QStringLiteral("Planet system"));

    const QFont font = fieldFont();
    // Borders and margins are all removed because a field is only 12 to 15 pixels high and must
    // fit into the panel picture beneath it.
    const auto field = [&](int x, int y, int w, int h, const char *name) {
        Edit *e = place(new Edit, x, y, w, h);
        e->setBorderless(true);
        e->setColors(Green, FieldText);
        e->setFont(font);
        e->setTextMargins(0, 0, 0, 0);
        e->setContentsMargins(0, 0, 0, 0);
        e->setAccessibleName(QString::fromLatin1(name));
        return e;
    };
    Edit1 = field(180, 67, 62, 12, "Name");
    Edit2 = field(179, 99, 62, 12, "Orbit, km");
    Edit3 = field(179, 133, 62, 12, "Year, Earth years");
    Edit4 = field(332, 68, 63, 12, "Mass, kg");
    Edit5 = field(332, 99, 63, 12, "Speed, km/s");
    Edit6 = field(332, 134, 63, 12, "Radius, km");
    Edit7 = field(574, 58, 19, 15, "Clock, thousands of millions of years");
    Edit8 = field(574, 79, 19, 14, "Clock, millions of years");
    Edit9 = field(574, 97, 19, 14, "Clock, thousands of years");
    Edit10 = field(574, 115, 19, 14, "Clock, years");
    Edit11 = field(574, 134, 19, 14, "Clock, thousandths of a year");
    // The name is the one field the user can type into, so it alone needs a filter; the others are
    // made read-only below.
    Edit1->setCharacterFilter(isNameCharacter);
    for (Edit *e : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11})
        e->setReadOnly(true);
    for (Edit *e : {Edit7, Edit8, Edit9, Edit10, Edit11})
        e->setText(QStringLiteral("000"));

    Animate1 = place(new ClipPlayer, 40, 53, 102, 99);
    Animate1->setBackground(Green);
    Animate1->setAccessibleName(QStringLiteral("Active body"));

    // The window is the parent of both timers, so Qt deletes them with it.
    Timer1 = new Timer(this);
    Timer1->setInterval(TickMs);
    Timer2 = new Timer(this);
    Timer2->setInterval(TickMs);

    // The pictures kept with the layout; the loaded button pictures stand in for any that
    // are missing (FormCreate).
    m_backgroundPicture = readPicture(BackgroundResource, "PNG");
    // A missing resource leaves the button's picture null. That is what loadPictures tests later
    // to decide whether a loaded bitmap must take its place.
    const auto keep = [](ImageButton *b, const QString &resource) {
        const QImage picture = readPicture(resource, "PNG");
        if (!picture.isNull())
            b->setPicture(picture);
    };
    for (ImageButton *b : {Image3, Image5, Image7, Image9})
        keep(b, LeftArrowResource);
    for (ImageButton *b : {Image4, Image6, Image8, Image10})
        keep(b, RightArrowResource);
    for (ImageButton *b : {Image11, Image14})
        keep(b, LeftLockedResource);
    for (ImageButton *b : {Image12, Image13})
        keep(b, RightLockedResource);
    keep(Image2, TypePanelResource);
    keep(Image15, ClockResource);
    keep(Image16, PauseResource);
    keep(Image17, DiskResource);
    keep(Image18, QuitResource);
    // Needs both Image1 and m_backgroundPicture, so it comes last; a resize during the
    // constructor's earlier steps finds them unset and draws nothing.
    fitBackground();
}

// Image2, 3, 4 and 9 have both press and click handlers, Image5 to 8 and Image10 react only to
// press and release, and Image15 to 18 only to clicks. The locked arrows, Image11 to 14, get none.
void TForm1::connectHandlers()
{
    const auto clicks = [this](ImageButton *b, void (TForm1::*handler)()) {
        b->onClick = [this, handler] { (this->*handler)(); };
    };
    // The mouse button passed in is dropped, so the handlers cannot tell which one was pressed.
    const auto holds = [this](ImageButton *b, void (TForm1::*down)(), void (TForm1::*up)()) {
        b->onMouseDown = [this, down](Qt::MouseButton) { (this->*down)(); };
        b->onMouseUp = [this, up](Qt::MouseButton) { (this->*up)(); };
    };
    holds(Image2, &TForm1::Image2MouseDown, &TForm1::Image2MouseUp);
    holds(Image3, &TForm1::Image3MouseDown, &TForm1::Image3MouseUp);
    holds(Image4, &TForm1::Image4MouseDown, &TForm1::Image4MouseUp);
    holds(Image5, &TForm1::Image5MouseDown, &TForm1::Image5MouseUp);
    holds(Image6, &TForm1::Image6MouseDown, &TForm1::Image6MouseUp);
    holds(Image7, &TForm1::Image7MouseDown, &TForm1::Image7MouseUp);
    holds(Image8, &TForm1::Image8MouseDown, &TForm1::Image8MouseUp);
    holds(Image9, &TForm1::Image9MouseDown, &TForm1::Image9MouseUp);
    holds(Image10, &TForm1::Image10MouseDown, &TForm1::Image10MouseUp);
    clicks(Image2, &TForm1::Image2Click);
    clicks(Image3, &TForm1::Image3Click);
    clicks(Image4, &TForm1::Image4Click);
    clicks(Image9, &TForm1::Image9Click);
    clicks(Image15, &TForm1::Image15Click);
    clicks(Image16, &TForm1::Image16Click);
    clicks(Image17, &TForm1::Image17Click);
    clicks(Image18, &TForm1::Image18Click);
    Edit1->onChange = [this] { Edit1Change(); };
    PaintBox1->onPaint = [this] { PaintBox1Paint(); };
    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer2->onTimer = [this] { Timer2Timer(); };
}

void TForm1::FormCreate()
{
    m_creating = true;
    Random::randomize();
    // Recorded first, before any later step or dialog can change the current directory.
    StartDir = currentDir();
    QStringList failures = loadPictures();

    // The initial system: paused, the sun alone and active, the initial scales and time
    // step, the sun animation at frame 1, no button held.
    ResetSystem(System);
    // Both start from the space picture, so loadPictures must have run. If Space.Bmp failed to
    // load they start from its black placeholder, and the set-up goes on as usual.
    Scene.SceneBuffer.assign(Scene.SpaceImage);
    Scene.Backdrop.assign(Scene.SpaceImage);
    GenerateBackdrop(Scene.Backdrop);
    FillPanel();
    drawFirstScene(Scene);
    RedrawScreen();
    // Marking toggles, so it is called once and only after the scene is drawn; a second call would
    // take the marker off again. Index 0 is the sun, the active body after the reset.
    Marking(0);
    m_creating = false;

    // A clip that failed while FillPanel ran joins the picture failures in the same box. It is
    // also remembered as reported and then cleared, so it is not left pending for a second
    // message.
    if (m_clipFailure) {
        failures.append(*m_clipFailure);
        m_reportedClipFailure = m_clipFailure;
        m_clipFailure.reset();
    }
    if (!failures.isEmpty())
        Application::showError(failures.join(QLatin1Char('\n')));
}

// Works through one table of bitmap, size, file and placeholder colour, then gives the buttons
// that still lack a picture a loaded one. The table's order is also the order of the lines in the
// failure box.
QStringList TForm1::loadPictures()
{
    struct Picture {
        Bitmap *bitmap;
        int width, height;
        QString file;
        QRgb placeholder;
    };
    const QString folder = QStringLiteral("Images\\");
    std::vector<Picture> pictures;
    for (int type = 0; type < PlanetTypes::Count; ++type)
        pictures.push_back({&Scene.Types.pictures[std::size_t(type)], 50, 50,
                            PlanetTypes::Table[std::size_t(type)].picture, Magenta});
    // Button bitmaps are addressed through ButtonPicture, so a row may move within the list
    // without changing which button it serves.
    pictures.insert(pictures.end(), {
        {&Scene.SpaceImage, 720, 348, folder + "Space.Bmp", Black},
        {&ButtonBitmaps[PanelPlain], 157, 43, folder + "Panel.Bmp", PlaceholderGrey},
        {&LeftArrowLocked, 68, 35, folder + "BCl-Lef.Bmp", PlaceholderGrey},
        {&RightArrowLocked, 68, 35, folder + "BCl-Rit.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[LeftArrow], 69, 35, folder + "BLeft1.bmp", PlaceholderGrey},
        {&ButtonBitmaps[LeftArrowPressed], 69, 35, folder + "BLeft2.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[RightArrow], 69, 35, folder + "BRight1.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[RightArrowPressed], 69, 35, folder + "BRight2.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[TypeButton], 157, 43, folder + "B-PTp-1.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[TypeButtonPressed], 157, 43, folder + "B-PTp-2.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[ClockHidden], 74, 80, folder + "B-Clk-1.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[ClockShown], 74, 80, folder + "B-Clk-2.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[PauseRunning], 74, 80, folder + "B-Pus-1.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[PausePaused], 74, 80, folder + "B-Pus-2.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[DiskRest], 74, 80, folder + "B-Dsk-1.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[DiskOpen], 74, 80, folder + "B-Dsk-2.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[QuitRest], 75, 81, folder + "B-Svh-1.Bmp", PlaceholderGrey},
        {&ButtonBitmaps[QuitAsking], 75, 81, folder + "B-Svh-2.Bmp", PlaceholderGrey},
    });
    // Frames count from 1 in the array as in the file names: frame 1 loads Sun1.bmp into
    // SunFrames[1]. Slot 0 gets no picture here.
    for (int frame = 1; frame <= 8; ++frame)
        pictures.push_back({&Scene.SunFrames[frame], 70, 70,
                            folder + QStringLiteral("Sun%1.bmp").arg(frame), Black});
    // These two have no file of their own; FormCreate fills them from SpaceImage.
    Scene.SceneBuffer.setSize(720, 348);
    Scene.Backdrop.setSize(720, 348);

    QStringList failures;
    for (const Picture &p : pictures) {
        // Sized before loading, so that when the load throws there is already a surface of the
        // right size for the placeholder to fill.
        p.bitmap->setSize(p.width, p.height);
        // The try stands inside the loop so that one bad file costs only its own picture and the
        // remaining rows are still loaded.
        try {
            p.bitmap->loadFromFile(p.file);
        } catch (const Exception &e) {
            // A missing picture gets a stand-in of its size so the window is complete; one
            // in its key colour leaves no mark in the scene.
            failures.append(Application::errorText(e.message()));
            Canvas &canvas = p.bitmap->canvas();
            canvas.brush.color = p.placeholder;
            canvas.fillRect(Rect{0, 0, p.width, p.height});
        }
    }

    // Controls whose layout picture is missing show the loaded one of the same role.
    const auto fallback = [](ImageButton *b, const Bitmap &bitmap) {
        if (b->picture().isNull())
            b->setPicture(bitmap);
    };
    for (ImageButton *b : {Image3, Image5, Image7, Image9})
        fallback(b, ButtonBitmaps[LeftArrow]);
    for (ImageButton *b : {Image4, Image6, Image8, Image10})
        fallback(b, ButtonBitmaps[RightArrow]);
    for (ImageButton *b : {Image11, Image14})
        fallback(b, LeftArrowLocked);
    for (ImageButton *b : {Image12, Image13})
        fallback(b, RightArrowLocked);
    // The fallbacks match the initial state: the plain panel because the sun is active, and below
    // it the paused picture because the system starts paused.
    fallback(Image2, ButtonBitmaps[PanelPlain]);
    fallback(Image15, ButtonBitmaps[ClockHidden]);
    fallback(Image16, ButtonBitmaps[PausePaused]);
    fallback(Image17, ButtonBitmaps[DiskRest]);
    fallback(Image18, ButtonBitmaps[QuitRest]);
    return failures;
}

void TForm1::FormClose()
{
    // Set before anything is released, so a tick or paint that still arrives can see that the
    // planets and bitmaps are going. The timers and the clip are stopped next, ahead of the data
    // they use.
    m_released = true;
    Timer1->stop();
    Timer2->stop();
    Animate1->setActive(false);
    System.releasePlanets();
    releasePictures();
}

// Covers each bitmap that loadPictures sizes, and the scene's sprites as well. A bitmap added
// there outside the existing arrays needs a line here too.
void TForm1::releasePictures()
{
    for (Bitmap *b : {&Scene.SpaceImage, &Scene.SceneBuffer, &Scene.Backdrop, &LeftArrowLocked,
                      &RightArrowLocked})
        b->release();
    for (Bitmap &b : Scene.Types.pictures)
        b.release();
    Scene.Sprites.release();
    for (Bitmap &b : ButtonBitmaps)
        b.release();
    for (Bitmap &b : Scene.SunFrames)
        b.release();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    // Qt has already updated size() when this event arrives, so fitBackground draws for the new
    // dimensions.
    Form::resizeEvent(event);
    fitBackground();
}

// The panel picture stays 1:1 at the top-left, where the fields and buttons lie over its
// captions; a larger window shows its green around it.
void TForm1::fitBackground()
{
    // Without the resource picture Image1 stays empty and the window's own green shows. An empty
    // size is refused because it would give a null image that QPainter cannot draw on.
    if (m_backgroundPicture.isNull() || !Image1 || size().isEmpty())
        return;
    // With the 800 x 601 picture, a 1000 x 700 window gets 200 green columns at the right and 99
    // green rows below; at the initial 800 x 581 the picture's last 20 rows are cut off.
    QImage background(size(), QImage::Format_RGB32);
    background.fill(QColor::fromRgb(Green));
    QPainter painter(&background);
    painter.drawImage(0, 0, m_backgroundPicture);
    // The painter must let go of the image before it is handed to Image1.
    painter.end();
    Image1->setPicture(background);
}

void TForm1::showText(Edit *field, const QString &text)
{
    field->setText(text);
    // Setting a text leaves the cursor at its end, which would scroll a text wider than the field
    // to its tail and hide the beginning.
    field->setCursorPosition(0);
}
