#include "ui/main/mainwindow.h"

#include "model/planettypes.h"
#include "model/valuewords.h"
#include "model/systemops.h"
#include "platform/assetpath.h"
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

#include <QCloseEvent>
#include <QFont>
#include <QShortcut>
#include <QTimer>
#include <QPainter>
#include <QResizeEvent>
#include <QSettings>

using namespace MainButton;
using Picture = ButtonTable::Picture;

namespace
{

constexpr int TickMs = 50;
constexpr QRgb FieldText = rgb(255, 255, 0);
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

MainWindow::MainWindow() : m_buttons(*this, ButtonTable::ActsOn::Click)
{
    setCaption(QStringLiteral("Orbivex - 2."));
    setFrameStyle(FrameStyle::Sizeable);
    setColor(Green);
    setClientSize(800, 581);
    moveTo(-4, -4);
    buildLayout();

    connect(&m_system, &PlanetSystem::sceneChanged, this,
            [this] { m_sceneBox->present(m_system.scene().SceneBuffer); });
    connect(&m_system, &PlanetSystem::pausedChanged, this, &MainWindow::showPaused);
    connect(&m_system, &PlanetSystem::restarted, this, &MainWindow::showRestarted);
    connect(&m_system, &PlanetSystem::loaded, this, &MainWindow::showLoaded);
}

MainWindow::~MainWindow() = default;

void MainWindow::setProportionsWindow(Form *window)
{
    m_proportions = window;
    followScale();
    if (window)
        connect(window, &Form::closed, this, [this] {
            m_buttons.control(Proportions)->setPicture(m_pictures.clockHidden);
        });
}

void MainWindow::setDiskOptionsWindow(Form *window)
{
    m_diskOptions = window;
    if (window)
        connect(window, &Form::closed, this,
                [this] { m_buttons.control(Disk)->setPicture(m_pictures.diskRest); });
}

void MainWindow::buildLayout()
{
    m_background = place(new ImageButton, 0, 0, 800, 581);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setAccessibleName(QStringLiteral("Panel background"));
    m_background->setFill(true);
    m_background->setEnabled(false);

    addButtons();

    m_sceneBox = place(new PaintBox, 39, 201, 720, 348);
    m_sceneBox->setObjectName(QStringLiteral("scene"));
    m_sceneBox->setAccessibleName(QStringLiteral("Planet system"));
    m_sceneBox->onPaint = [this] {
        if (m_system.state().Paused)
            present();
    };

    const QFont font = fieldFont();
    const auto field = [&](int x, int y, int w, int h, const char *role, const char *name) {
        Edit *e = place(new Edit, x, y, w, h);
        e->setObjectName(QString::fromLatin1(role));
        e->setBorderless(true);
        e->setColors(Green, FieldText);
        e->setFont(font);
        e->setTextMargins(0, 0, 0, 0);
        e->setContentsMargins(0, 0, 0, 0);
        e->setAccessibleName(QString::fromLatin1(name));
        return e;
    };
    m_name = field(180, 67, 62, 12, "name", "Name");
    m_orbit = field(179, 99, 62, 12, "orbit", "Orbit, km");
    m_year = field(179, 133, 62, 12, "year", "Year, Earth years");
    m_mass = field(332, 68, 63, 12, "mass", "Mass, kg");
    m_speed = field(332, 99, 63, 12, "speed", "Speed, km/s");
    m_radius = field(332, 134, 63, 12, "radius", "Radius, km");
    m_clock = {field(574, 58, 19, 15, "clockThousandMillions",
                     "Clock, thousands of millions of years"),
               field(574, 79, 19, 14, "clockMillions", "Clock, millions of years"),
               field(574, 97, 19, 14, "clockThousands", "Clock, thousands of years"),
               field(574, 115, 19, 14, "clockYears", "Clock, years"),
               field(574, 134, 19, 14, "clockThousandths", "Clock, thousandths of a year")};
    m_name->setCharacterFilter(isNameCharacter);
    m_name->onChange = [this] { rename(); };
    for (Edit *e : {m_orbit, m_year, m_mass, m_speed, m_radius})
        e->setReadOnly(true);
    for (Edit *e : m_clock) {
        e->setReadOnly(true);
        e->setText(QStringLiteral("000"));
    }

    m_clip = place(new ClipPlayer, 40, 53, 102, 99);
    m_clip->setObjectName(QStringLiteral("activeBody"));
    m_clip->setBackground(Green);
    m_clip->setAccessibleName(QStringLiteral("Active body"));

    m_frameTimer = new Timer(this);
    m_frameTimer->setObjectName(QStringLiteral("frameTimer"));
    m_frameTimer->setInterval(TickMs);
    m_frameTimer->onTimer = [this] { frameTick(); };
    m_heldTimer = new Timer(this);
    m_heldTimer->setObjectName(QStringLiteral("heldTimer"));
    m_heldTimer->setInterval(TickMs);
    m_heldTimer->onTimer = [this] { heldTick(); };

    m_backgroundPicture = readPicture(BackgroundResource, "PNG");
    fitBackground();
    buildView();
    addKeysAndTips();
}

void MainWindow::addKeysAndTips()
{
    const SystemState &state = m_system.state();
    m_name->setToolTip(QStringLiteral("Name of the active body: type to rename it"));
    const QString forPlanets = QStringLiteral("The sun has no %1");
    const auto planetValue = [this, forPlanets](const char *what,
                                                std::function<QString(const TPlanet &)> words) {
        return [this, what, words, forPlanets] {
            const TPlanet *planet = m_system.state().activePlanet();
            return planet ? words(*planet) : forPlanets.arg(QLatin1String(what));
        };
    };
    m_orbit->toolTipText = planetValue("orbit", [](const TPlanet &p) {
        return QStringLiteral("Orbit: ") + ValueWords::distance(p.Orbit) +
               QStringLiteral(" from the sun");
    });
    m_year->toolTipText = planetValue("year", [](const TPlanet &p) {
        return QStringLiteral("Year: ") + ValueWords::years(p.Year.value());
    });
    m_speed->toolTipText = planetValue("speed", [](const TPlanet &p) {
        return QStringLiteral("Speed: ") + ValueWords::speed(p.Speed);
    });
    m_mass->toolTipText = [&state] {
        const TPlanet *planet = state.activePlanet();
        return QStringLiteral("Mass: ") + ValueWords::mass(planet ? planet->Mass : state.Sun.Mass);
    };
    m_radius->toolTipText = [&state] {
        const TPlanet *planet = state.activePlanet();
        return QStringLiteral("Radius: ") +
               ValueWords::distance(planet ? planet->Radius : state.Sun.Radius);
    };
    for (Edit *e : m_clock)
        e->toolTipText = [&state] {
            return QStringLiteral("Time elapsed: ") + ValueWords::elapsed(state.SimYears);
        };

    // Tab goes through the panel as it reads: the type button, then row by row the fields and
    // their arrows, the clock, and the option buttons.
    QList<QWidget *> order{m_buttons.control(Type), m_name, m_buttons.control(Previous),
                           m_buttons.control(Next), m_orbit, m_year, m_mass,
                           m_buttons.control(MassDown), m_buttons.control(MassUp), m_speed,
                           m_buttons.control(SpeedDown), m_buttons.control(SpeedUp), m_radius,
                           m_buttons.control(RadiusDown), m_buttons.control(RadiusUp)};
    for (Edit *e : m_clock)
        order += e;
    order += {m_buttons.control(Proportions), m_buttons.control(Disk), m_buttons.control(Pause),
              m_buttons.control(Quit)};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The Disk options window's own keys work from here too.
    const struct {
        QKeySequence keys;
        const char *role;
    } diskKeys[] = {{QKeySequence::New, "new"},
                    {QKeySequence::Save, "save"},
                    {QKeySequence::Open, "load"},
                    {QKeySequence::HelpContents, "help"}};
    for (const auto &k : diskKeys) {
        auto *shortcut = new QShortcut(k.keys, this);
        shortcut->setAutoRepeat(false);
        const char *role = k.role;
        connect(shortcut, &QShortcut::activated, this,
                [this, role] { Application::guard([this, role] { clickDiskOption(role); }); });
    }
    namePauseButton(true);
}

void MainWindow::clickDiskOption(const char *role)
{
    if (!m_diskOptions || isReleased())
        return;
    if (auto *button = m_diskOptions->findChild<ImageButton *>(QString::fromLatin1(role)))
        button->click();
}

// The close box (or the desktop closing the window) asks as the Quit button does, with the
// same result; the close the program makes after that question goes through.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_quitting && !isReleased()) {
        event->ignore();
        // Asked once this close is over: a close asked for inside it would be dropped.
        QTimer::singleShot(0, this, [this] { Application::guard([this] { askToQuit(); }); });
        return;
    }
    Form::closeEvent(event);
}

// The panel's picture buttons, one row each; the locked arrows of the orbit and year rows are
// pictures only, between them in the layout.
void MainWindow::addButtons()
{
    SystemState &state = m_system.state();
    const ArrowPictures &arrows = m_system.arrows();
    const auto paused = [&state] { return state.Paused; };
    const auto pausedWithAPlanet = [&state] { return state.Paused && state.ActivePlanet > 0; };
    const auto leftArrow = [&](const char *role, QRect place, const char *name) {
        PictureButton row;
        row.role = role;
        row.geometry = place;
        row.accessibleName = QString::fromLatin1(name);
        row.layoutPicture = LeftArrowResource;
        row.rest = &arrows.left;
        row.pressed = &arrows.leftPressed;
        row.locked = &arrows.leftLocked;
        row.reacts = paused;
        row.group = PanelArrows;
        return row;
    };
    const auto rightArrow = [&](const char *role, QRect place, const char *name) {
        PictureButton row = leftArrow(role, place, name);
        row.layoutPicture = RightArrowResource;
        row.rest = &arrows.right;
        row.pressed = &arrows.rightPressed;
        row.locked = &arrows.rightLocked;
        return row;
    };
    const auto held = [](PictureButton row, bool &flag, std::function<bool()> reacts) {
        row.held = &flag;
        row.reacts = std::move(reacts);
        return row;
    };
    const auto acting = [](PictureButton row, std::function<void()> action) {
        row.action = std::move(action);
        return row;
    };
    const auto option = [](const char *role, QRect place, const char *name,
                           const QString &layout, const Bitmap &rest, std::function<void()> action) {
        PictureButton row;
        row.role = role;
        row.geometry = place;
        row.accessibleName = QString::fromLatin1(name);
        row.layoutPicture = layout;
        row.rest = &rest;
        row.action = std::move(action);
        return row;
    };

    PictureButton type;
    type.role = Type;
    type.geometry = {63, 12, 90, 28};
    type.accessibleName = QStringLiteral("Planet type");
    type.layoutPicture = TypePanelResource;
    type.rest = &m_pictures.typeButton;
    type.pressed = &m_pictures.typePressed;
    type.locked = &m_pictures.panelPlain;
    type.reacts = pausedWithAPlanet;
    type.action = [this] { cyclePlanetType(); };
    type.toolTip = QStringLiteral("Give the active planet its next look");
    type.shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_T)};
    m_buttons.add(type);
    const auto tip = [](PictureButton row, const char *text, QList<QKeySequence> keys = {}) {
        row.toolTip = QString::fromLatin1(text);
        row.shortcuts = std::move(keys);
        return row;
    };
    const char *hold = "%1: hold it down (mouse, Space or Return) to keep changing";
    const auto holdTip = [&tip, hold](PictureButton row) {
        const QByteArray text = QString::fromLatin1(hold).arg(row.accessibleName).toLatin1();
        return tip(row, text.constData());
    };
    m_buttons.add(tip(acting(leftArrow(Previous, {246, 60, 35, 20}, "Previous body"),
                             [this] { selectPrevious(); }),
                      "Previous body", {QKeySequence(Qt::CTRL | Qt::Key_PageUp)}));
    m_buttons.add(tip(acting(rightArrow(Next, {286, 59, 35, 20}, "Next body"),
                             [this] { selectNext(); }),
                      "Next body; after the last one, a new planet",
                      {QKeySequence(Qt::CTRL | Qt::Key_PageDown)}));
    m_buttons.add(holdTip(held(leftArrow(MassDown, {397, 60, 35, 20}, "Mass down"),
                               state.MassDownHeld, paused)));
    m_buttons.add(holdTip(held(rightArrow(MassUp, {438, 60, 35, 20}, "Mass up"),
                               state.MassUpHeld, paused)));
    m_buttons.add(holdTip(held(leftArrow(SpeedDown, {397, 92, 35, 20}, "Speed down"),
                               state.SpeedDownHeld, pausedWithAPlanet)));
    m_buttons.add(holdTip(held(rightArrow(SpeedUp, {437, 92, 35, 20}, "Speed up"),
                               state.SpeedUpHeld, pausedWithAPlanet)));
    m_buttons.add(holdTip(held(leftArrow(RadiusDown, {397, 126, 35, 20}, "Radius down"),
                               state.RadiusDownHeld, paused)));
    m_buttons.add(holdTip(held(rightArrow(RadiusUp, {437, 127, 35, 20}, "Radius up"),
                               state.RadiusUpHeld, paused)));

    struct Locked {
        const char *role;
        QRect place;
        const char *name;
        const QString &layout;
    };
    for (const Locked &locked :
         {Locked{"orbitDown", {246, 92, 35, 20}, "Orbit down (locked)", LeftLockedResource},
          Locked{"orbitUp", {287, 92, 35, 20}, "Orbit up (locked)", RightLockedResource},
          Locked{"yearDown", {246, 126, 35, 20}, "Year down (locked)", LeftLockedResource},
          Locked{"yearUp", {286, 126, 35, 20}, "Year up (locked)", RightLockedResource}}) {
        ImageButton *b = place(new ImageButton, locked.place.x(), locked.place.y(),
                               locked.place.width(), locked.place.height());
        b->setObjectName(QString::fromLatin1(locked.role));
        b->setAccessibleName(QString::fromLatin1(locked.name));
        b->setToolTip(QStringLiteral("Follows from the speed and the sun's mass"));
        b->setEnabled(false);
        const QImage picture = readPicture(locked.layout, "PNG");
        if (!picture.isNull())
            b->setPicture(picture);
    }

    m_buttons.add(tip(option(Proportions, {639, 58, 40, 40}, "Proportions", ClockResource,
                             m_pictures.clockHidden, [this] { toggleProportions(); }),
                      "Show or hide the Proportions window",
                      {QKeySequence(Qt::CTRL | Qt::Key_P)}));
    m_buttons.add(tip(option(Pause, {640, 107, 40, 40}, "Pause", PauseResource,
                             m_pictures.pausePaused, [this] { togglePause(); }),
                      "Run or pause the model",
                      {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_Pause)}));
    m_buttons.add(tip(option(Disk, {718, 58, 40, 40}, "Disk options", DiskResource,
                             m_pictures.diskRest, [this] { openDiskOptions(); }),
                      "Disk options: new system (Ctrl+N), save (Ctrl+S), load (Ctrl+O), "
                      "help (F1)",
                      {QKeySequence(Qt::CTRL | Qt::Key_D)}));
    m_buttons.add(tip(option(Quit, {718, 107, 40, 40}, "Quit", QuitResource,
                             m_pictures.quitRest, [this] { askToQuit(); }),
                      "Quit the program", {QKeySequence(Qt::CTRL | Qt::Key_Q)}));
}

void MainWindow::FormCreate()
{
    m_creating = true;
    Random::randomize();
    m_system.setStartDir(currentDir());
    QStringList failures = loadPictures();

    // The initial system: paused, the sun alone and active, the initial scales and time
    // step, the sun animation at frame 1, no button held.
    SystemState &state = m_system.state();
    SceneBitmaps &scene = m_system.scene();
    ResetSystem(state);
    scene.SceneBuffer.assign(scene.SpaceImage);
    scene.Backdrop.assign(scene.SpaceImage);
    GenerateBackdrop(scene.Backdrop);
    fillPanel();
    drawFirstScene(scene);
    present();
    m_system.mark(0);
    m_creating = false;

    if (m_clipFailure) {
        failures.append(*m_clipFailure);
        m_clipFailures.shown(*m_clipFailure);
        m_clipFailure.reset();
    }
    if (!failures.isEmpty())
        Application::showError(failures.join(QLatin1Char('\n')));
}

QStringList MainWindow::loadPictures()
{
    struct File {
        Bitmap *bitmap;
        int width, height;
        QString file;
        QRgb placeholder;
    };
    SceneBitmaps &scene = m_system.scene();
    ArrowPictures &arrows = m_system.arrows();
    MainPictures &own = m_pictures;
    const QString folder = QStringLiteral("Images\\");
    std::vector<File> pictures;
    for (int type = 0; type < PlanetTypes::Count; ++type)
        pictures.push_back({&scene.Types.pictures[std::size_t(type)], 50, 50,
                            PlanetTypes::Table[std::size_t(type)].picture, Magenta});
    pictures.insert(pictures.end(), {
        {&scene.SpaceImage, 720, 348, folder + "Space.Bmp", Black},
        {&own.panelPlain, 157, 43, folder + "Panel.Bmp", PlaceholderGrey},
        {&arrows.leftLocked, 68, 35, folder + "BCl-Lef.Bmp", PlaceholderGrey},
        {&arrows.rightLocked, 68, 35, folder + "BCl-Rit.Bmp", PlaceholderGrey},
        {&arrows.left, 69, 35, folder + "BLeft1.bmp", PlaceholderGrey},
        {&arrows.leftPressed, 69, 35, folder + "BLeft2.Bmp", PlaceholderGrey},
        {&arrows.right, 69, 35, folder + "BRight1.Bmp", PlaceholderGrey},
        {&arrows.rightPressed, 69, 35, folder + "BRight2.Bmp", PlaceholderGrey},
        {&own.typeButton, 157, 43, folder + "B-PTp-1.Bmp", PlaceholderGrey},
        {&own.typePressed, 157, 43, folder + "B-PTp-2.Bmp", PlaceholderGrey},
        {&own.clockHidden, 74, 80, folder + "B-Clk-1.Bmp", PlaceholderGrey},
        {&own.clockShown, 74, 80, folder + "B-Clk-2.Bmp", PlaceholderGrey},
        {&own.pauseRunning, 74, 80, folder + "B-Pus-1.Bmp", PlaceholderGrey},
        {&own.pausePaused, 74, 80, folder + "B-Pus-2.Bmp", PlaceholderGrey},
        {&own.diskRest, 74, 80, folder + "B-Dsk-1.Bmp", PlaceholderGrey},
        {&own.diskOpen, 74, 80, folder + "B-Dsk-2.Bmp", PlaceholderGrey},
        {&own.quitRest, 75, 81, folder + "B-Svh-1.Bmp", PlaceholderGrey},
        {&own.quitAsking, 75, 81, folder + "B-Svh-2.Bmp", PlaceholderGrey},
    });
    for (int frame = 1; frame <= 8; ++frame)
        pictures.push_back({&scene.SunFrames[std::size_t(frame)], 70, 70,
                            folder + QStringLiteral("Sun%1.bmp").arg(frame), Black});
    scene.SceneBuffer.setSize(720, 348);
    scene.Backdrop.setSize(720, 348);

    QStringList failures;
    for (const File &p : pictures) {
        p.bitmap->setSize(p.width, p.height);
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

    // Controls whose layout picture is missing show the loaded one of the same role: the type
    // button its inactive picture, the others their released one.
    if (m_buttons.control(Type)->picture().isNull())
        m_buttons.show(Type, Picture::Locked);
    m_buttons.showWhereBlank(Picture::Rest);
    const auto fallback = [this](const char *role, const Bitmap &bitmap) {
        ImageButton *b = findChild<ImageButton *>(QString::fromLatin1(role));
        if (b->picture().isNull())
            b->setPicture(bitmap);
    };
    fallback("orbitDown", arrows.leftLocked);
    fallback("yearDown", arrows.leftLocked);
    fallback("orbitUp", arrows.rightLocked);
    fallback("yearUp", arrows.rightLocked);
    return failures;
}

void MainWindow::FormClose()
{
    m_frameTimer->stop();
    m_heldTimer->stop();
    m_clip->setActive(false);
    m_system.release();
    for (Bitmap *b : {&m_pictures.panelPlain, &m_pictures.typeButton, &m_pictures.typePressed,
                      &m_pictures.pauseRunning, &m_pictures.pausePaused, &m_pictures.diskRest,
                      &m_pictures.diskOpen, &m_pictures.quitRest, &m_pictures.quitAsking,
                      &m_pictures.clockHidden, &m_pictures.clockShown})
        b->release();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    fitBackground();
}

// The panel picture stays 1:1 at the top-left of the layout, where the fields and buttons
// lie over its captions. Unscaled, a larger window shows its green around it; drawn at a
// scale, the picture covers the layout and is scaled with it.
void MainWindow::fitBackground()
{
    const QSize area = scaling() == Scaling::None ? size() : contentSize();
    if (m_backgroundPicture.isNull() || !m_background || area.isEmpty())
        return;
    QImage background(area, QImage::Format_RGB32);
    background.fill(QColor::fromRgb(Green));
    QPainter painter(&background);
    painter.drawImage(0, 0, m_backgroundPicture);
    painter.end();
    m_background->setPicture(background);
}

void MainWindow::present()
{
    m_system.present();
}

void MainWindow::showText(Edit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(0);
}
