/*
 * Builds the main panel, starts and shuts down the model behind it, and keeps its background
 * fitted to the window. The constructor lays out the controls and then connects the signals of
 * m_system to the code that shows them. FormCreate has to come after that: it loads the pictures
 * that the button rows already point to, resets the state, fills the panel and draws the first
 * scene. The tooltips, the button conditions and the two timers' ticks work on the one SystemState
 * inside m_system. FormClose stops the timers before it releases the model and the pictures.
 */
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
#include "platform/widgets/readout.h"
#include "platform/widgets/timer.h"
#include "render/backdrop.h"
#include "render/scene.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QShortcut>
#include <QTimer>
#include <cstring>
#include <QPainter>
#include <QResizeEvent>
#include <QSettings>

using namespace MainButton;
using Picture = ButtonTable::Picture;

namespace
{

// Shared by both timers: 50 ms asks for 20 ticks a second, for the model's frames as well as for
// the steps of a held button.
constexpr int TickMs = 50;
constexpr QRgb FieldText = rgb(255, 255, 0);
// Fills the place of a panel or button picture whose file did not load; see loadPictures.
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

// The families are tried in order, so the narrow faces come before the wider DejaVu Sans. The text
// is 9 pixels high because the value fields are only 12 pixels high and have no margins.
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

// The button table gets the window before the body runs, so that buildLayout can already add its
// rows.
MainWindow::MainWindow() : m_buttons(*this, ButtonTable::ActsOn::Click)
{
    setCaption(tr("Orbivex - 2."));
    setFrameStyle(FrameStyle::Sizeable);
    setColor(Green);
    setClientSize(800, 581);
    moveTo(-4, -4);
    // The layout comes before the connections below, whose handlers draw into the scene box and
    // change the buttons made here.
    buildLayout();

    connect(&m_system, &PlanetSystem::sceneChanged, this, [this] {
        const SceneBitmaps &scene = m_system.scene();
        const SceneComposer &frame = m_system.composer();
        // The composer's record of what changed holds only for the scene it composed last. If that
        // is the scene shown here, the box gets the buffer together with the changes and the frame
        // they count from; otherwise it gets the buffer alone.
        if (frame.isLatest(scene))
            m_sceneBox->present(scene.SceneBuffer, frame.changed(), frame.changedSince());
        else
            m_sceneBox->present(scene.SceneBuffer);
    });
    connect(&m_system, &PlanetSystem::pausedChanged, this, &MainWindow::showPaused);
    connect(&m_system, &PlanetSystem::restarted, this, &MainWindow::showRestarted);
    connect(&m_system, &PlanetSystem::loaded, this, &MainWindow::showLoaded);
}

MainWindow::~MainWindow() = default;

void MainWindow::setProportionsWindow(Form *window)
{
    m_proportions = window;
    // Runs for a null window too, so the scale is brought up to date whether a window was set or
    // taken away.
    followScale();
    if (window)
        connect(window, &Form::closed, this, [this] {
            // The window can be closed by other means than its button, so the button's picture
            // follows the window's closed signal and not the click.
            m_buttons.control(Proportions)->setPicture(m_pictures.clockHidden);
        });
}

void MainWindow::setDiskOptionsWindow(Form *window)
{
    // May be null: clickDiskOption checks for that before it looks for a button in the window.
    m_diskOptions = window;
    if (window)
        connect(window, &Form::closed, this,
                [this] { m_buttons.control(Disk)->setPicture(m_pictures.diskRest); });
}

void MainWindow::buildLayout()
{
    // Placed first, so that the controls made after it lie above it. It is disabled below because
    // it is a picture only and must not react to the mouse.
    m_background = place(new ImageButton, 0, 0, 800, 581);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setAccessibleName(tr("Panel background"));
    m_background->setFill(true);
    m_background->setEnabled(false);

    // The rows must exist before addKeysAndTips, which asks the table for their controls to build
    // the tab order.
    addButtons();

    m_sceneBox = place(new PaintBox, 39, 201, 720, 348);
    m_sceneBox->setObjectName(QStringLiteral("scene"));
    m_sceneBox->setAccessibleName(tr("Planet system"));
    // While the model runs, frameTick presents each new frame itself, so a repaint needs to ask
    // for one only when the model is paused.
    m_sceneBox->onPaint = [this] {
        if (m_system.state().Paused)
            present();
    };

    const QFont font = fieldFont();
    // The role becomes the object name, which is not translated and so can serve for lookups; the
    // name is translated and goes to screen readers. The callers wrap it in QT_TRANSLATE_NOOP,
    // which marks the text for translation but passes it on unchanged, and the lambda looks the
    // translation up.
    const auto field = [&](int x, int y, int w, int h, const char *role, const char *name) {
        Edit *e = place(new Edit, x, y, w, h);
        e->setObjectName(QString::fromLatin1(role));
        e->setBorderless(true);
        e->setColors(Green, FieldText);
        e->setFont(font);
        // Without margins the 9-pixel text has the whole 12-pixel height of the field.
        e->setTextMargins(0, 0, 0, 0);
        e->setContentsMargins(0, 0, 0, 0);
        e->setAccessibleName(QCoreApplication::translate("MainWindow", name));
        return e;
    };
    m_name = field(180, 67, 62, 12, "name", QT_TRANSLATE_NOOP("MainWindow", "Name"));
    m_orbit = field(179, 99, 62, 12, "orbit", QT_TRANSLATE_NOOP("MainWindow", "Orbit, km"));
    m_year = field(179, 133, 62, 12, "year", QT_TRANSLATE_NOOP("MainWindow", "Year, Earth years"));
    m_mass = field(332, 68, 63, 12, "mass", QT_TRANSLATE_NOOP("MainWindow", "Mass, kg"));
    m_speed = field(332, 99, 63, 12, "speed", QT_TRANSLATE_NOOP("MainWindow", "Speed, km/s"));
    m_radius = field(332, 134, 63, 12, "radius", QT_TRANSLATE_NOOP("MainWindow", "Radius, km"));
    // The clock changes on every running tick: its fields are readouts, which look like the
    // other fields but take a new text without laying it out again.
    const auto readout = [&](int x, int y, int w, int h, const char *role, const char *name) {
        Readout *r = place(new Readout, x, y, w, h);
        r->setObjectName(QString::fromLatin1(role));
        r->setColors(Green, FieldText);
        r->setFont(font);
        r->setAccessibleName(QCoreApplication::translate("MainWindow", name));
        r->setText(QLatin1String("000"));
        return r;
    };
    // The order matters: showClock writes its field i into m_clock[i], so the readouts run from
    // the largest unit down to the thousandths, as the fields do.
    m_clock = {
        readout(574, 58, 19, 15, "clockThousandMillions",
                QT_TRANSLATE_NOOP("MainWindow", "Clock, thousands of millions of years")),
        readout(574, 79, 19, 14, "clockMillions",
                QT_TRANSLATE_NOOP("MainWindow", "Clock, millions of years")),
        readout(574, 97, 19, 14, "clockThousands",
                QT_TRANSLATE_NOOP("MainWindow", "Clock, thousands of years")),
        readout(574, 115, 19, 14, "clockYears", QT_TRANSLATE_NOOP("MainWindow", "Clock, years")),
        readout(574, 134, 19, 14, "clockThousandths",
                QT_TRANSLATE_NOOP("MainWindow", "Clock, thousandths of a year"))};
    m_name->setCharacterFilter(isNameCharacter);
    m_name->onChange = [this] { rename(); };
    // These values change through the arrows or follow from other values, so the name is the only
    // field that takes typing.
    for (Edit *e : {m_orbit, m_year, m_mass, m_speed, m_radius})
        e->setReadOnly(true);

    m_clip = place(new ClipPlayer, 40, 53, 102, 99);
    m_clip->setObjectName(QStringLiteral("activeBody"));
    m_clip->setBackground(Green);
    m_clip->setAccessibleName(tr("Active body"));

    // Two timers with the same interval but separate jobs: this one advances the model through
    // frameTick, the other applies the steps of held buttons through heldTick. Both are children
    // of the window and are deleted with it.
    m_frameTimer = new Timer(this);
    m_frameTimer->setObjectName(QStringLiteral("frameTimer"));
    m_frameTimer->setInterval(TickMs);
    m_frameTimer->onTimer = [this] { frameTick(); };
    m_heldTimer = new Timer(this);
    m_heldTimer->setObjectName(QStringLiteral("heldTimer"));
    m_heldTimer->setInterval(TickMs);
    m_heldTimer->onTimer = [this] { heldTick(); };

    // A resize before this point finds no picture and fitBackground returns at once, so the first
    // background is set by the explicit call after the picture is read.
    m_backgroundPicture = readPicture(BackgroundResource, "PNG");
    fitBackground();
    buildView();
    addKeysAndTips();
}

void MainWindow::addKeysAndTips()
{
    // The tooltip functions below capture this reference and are called long after this method has
    // returned. That works because it refers to the state inside m_system, which lives as long as
    // the window.
    const SystemState &state = m_system.state();
    m_name->setToolTip(tr("Name of the active body: type to rename it"));
    // A planet's value in words, or what the sun has instead (a whole sentence each, so that
    // every language can word it its own way).
    const auto planetValue = [this](const QString &forTheSun,
                                    std::function<QString(const TPlanet &)> words) {
        // The sentence and the function are captured by value, since they are parameters that end
        // with this call. The active planet is looked up when the tip is asked for, so the text
        // follows the selection: with the sun active the orbit field gives "The sun has no orbit".
        return [this, forTheSun, words] {
            const TPlanet *planet = m_system.state().activePlanet();
            return planet ? words(*planet) : forTheSun;
        };
    };
    m_orbit->toolTipText = planetValue(tr("The sun has no orbit"), [](const TPlanet &p) {
        return tr("Orbit: %1 from the sun").arg(ValueWords::distance(p.Orbit));
    });
    m_year->toolTipText = planetValue(tr("The sun has no year"), [](const TPlanet &p) {
        return tr("Year: %1").arg(ValueWords::years(p.Year.value()));
    });
    m_speed->toolTipText = planetValue(tr("The sun has no speed"), [](const TPlanet &p) {
        return tr("Speed: %1").arg(ValueWords::speed(p.Speed));
    });
    m_mass->toolTipText = [&state] {
        const TPlanet *planet = state.activePlanet();
        return tr("Mass: %1").arg(ValueWords::mass(planet ? planet->Mass : state.Sun.Mass));
    };
    m_radius->toolTipText = [&state] {
        const TPlanet *planet = state.activePlanet();
        return tr("Radius: %1").arg(
            ValueWords::distance(planet ? planet->Radius : state.Sun.Radius));
    };
    // The five readouts share one text, the whole elapsed time in words, whichever part of it they
    // show.
    for (Readout *r : m_clock)
        r->toolTipText = [&state] {
            return tr("Time elapsed: %1").arg(ValueWords::elapsed(state.SimYears));
        };

    // Tab goes through the panel as it reads: the type button, then row by row the fields and
    // their arrows, the clock, and the option buttons.
    QList<QWidget *> order{m_buttons.control(Type), m_name, m_buttons.control(Previous),
                           m_buttons.control(Next), m_orbit, m_year, m_mass,
                           m_buttons.control(MassDown), m_buttons.control(MassUp), m_speed,
                           m_buttons.control(SpeedDown), m_buttons.control(SpeedUp), m_radius,
                           m_buttons.control(RadiusDown), m_buttons.control(RadiusUp)};
    for (Readout *r : m_clock)
        order += r;
    order += {m_buttons.control(Proportions), m_buttons.control(Disk), m_buttons.control(Pause),
              m_buttons.control(Quit)};
    // Links neighbours in pairs. The list holds 15 controls up to the radius arrows, 5 readouts
    // and 4 option buttons, 24 in all, which makes 23 links. A new control has to go into the list
    // at its place on the panel, or it stays outside this chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The Disk options window's own keys work from here too.
    const struct {
        // Each role is the object name of a button in the Disk options window, by which
        // clickDiskOption finds it.
        QKeySequence keys;
        const char *role;
    } diskKeys[] = {{QKeySequence::New, "new"},
                    {QKeySequence::Save, "save"},
                    {QKeySequence::Open, "load"},
                    {QKeySequence::HelpContents, "help"}};
    for (const auto &k : diskKeys) {
        auto *shortcut = new QShortcut(k.keys, this);
        // Holding the keys down triggers the option once, not again and again.
        shortcut->setAutoRepeat(false);
        // The pointer is copied for the lambda, which outlives the table; the string literal it
        // points to lasts for the whole run.
        const char *role = k.role;
        connect(shortcut, &QShortcut::activated, this,
                [this, role] { Application::guard([this, role] { clickDiskOption(role); }); });
    }
    // The model starts paused, so the button gets its name for that state.
    namePauseButton(true);
}

void MainWindow::clickDiskOption(const char *role)
{
    // Nothing happens while no Disk options window is set or after the model has been released. A
    // role without a button there is passed over as well.
    if (!m_diskOptions || isReleased())
        return;
    if (auto *button = m_diskOptions->findChild<ImageButton *>(QString::fromLatin1(role)))
        button->click();
}

// The close box (or the desktop closing the window) asks as the Quit button does, with the
// same result; the close the program makes after that question goes through.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // There are two ways through. While the model is alive and no quit is under way, the event is
    // ignored and the question is queued. Once m_quitting is set or the model is released, the
    // close goes on to Form, so the question is not asked a second time.
    if (!m_quitting && !isReleased()) {
        event->ignore();
        // Asked once this close is over: a close asked for inside it would be dropped.
        QTimer::singleShot(0, this, [this] { Application::guard([this] { askToQuit(); }); });
        return;
    }
    Form::closeEvent(event);
}

namespace
{

// What a screen reader calls a panel button while it does not react.
QString lockedName(const char *role)
{
    // The static table holds the untranslated literals, and the translation is looked up on each
    // call, so it does not depend on when the table was first set up.
    static const struct {
        const char *role;
        const char *name;
    } names[] = {{Type, QT_TRANSLATE_NOOP("MainWindow", "Planet type (locked)")},
                 {Previous, QT_TRANSLATE_NOOP("MainWindow", "Previous body (locked)")},
                 {Next, QT_TRANSLATE_NOOP("MainWindow", "Next body (locked)")},
                 {MassDown, QT_TRANSLATE_NOOP("MainWindow", "Mass down (locked)")},
                 {MassUp, QT_TRANSLATE_NOOP("MainWindow", "Mass up (locked)")},
                 {SpeedDown, QT_TRANSLATE_NOOP("MainWindow", "Speed down (locked)")},
                 {SpeedUp, QT_TRANSLATE_NOOP("MainWindow", "Speed up (locked)")},
                 {RadiusDown, QT_TRANSLATE_NOOP("MainWindow", "Radius down (locked)")},
                 {RadiusUp, QT_TRANSLATE_NOOP("MainWindow", "Radius up (locked)")}};
    for (const auto &n : names)
        if (std::strcmp(n.role, role) == 0)
            return QCoreApplication::translate("MainWindow", n.name);
    // A role that is not in the table gets an empty name.
    return {};
}

// A panel arrow: the planet system's arrow pictures, locked together while the model runs.
PictureButton arrowRow(const ArrowPictures &arrows, bool left, const char *role, QRect place,
                       const char *name, std::function<bool()> reacts)
{
    PictureButton row;
    row.role = role;
    row.geometry = place;
    row.accessibleName = QCoreApplication::translate("MainWindow", name);
    // Shown from the program's resources until the pictures of the Images folder are loaded.
    row.layoutPicture = left ? LeftArrowResource : RightArrowResource;
    // The row keeps pointers to the bitmaps and not their contents: the rows are built in the
    // constructor and loadPictures fills the bitmaps later. They must therefore stay at the same
    // address while the table is in use.
    row.rest = left ? &arrows.left : &arrows.right;
    row.pressed = left ? &arrows.leftPressed : &arrows.rightPressed;
    row.locked = left ? &arrows.leftLocked : &arrows.rightLocked;
    row.reacts = std::move(reacts);
    row.lockedName = lockedName(role);
    row.group = PanelArrows;
    return row;
}

// The row keeps the address of a flag in SystemState. The button only sets and clears it;
// AdjustProperties, called from heldTick, turns it into steps. The flag must outlive the row,
// which it does as part of m_system.
PictureButton heldRow(PictureButton row, bool &flag)
{
    row.held = &flag;
    return row;
}

// Takes the row by value and returns it, so that the helpers can be nested: an arrow row gets its
// action here, then its tooltip and keys, and goes into the table complete.
PictureButton actingRow(PictureButton row, std::function<void()> action)
{
    row.action = std::move(action);
    return row;
}

// An option button: one picture at rest, which its action changes itself.
PictureButton optionRow(const char *role, QRect place, const char *name, const QString &layout,
                        const Bitmap &rest, std::function<void()> action)
{
    // The pressed and locked pictures and the reacts condition keep their defaults, unlike in an
    // arrow row.
    PictureButton row;
    row.role = role;
    row.geometry = place;
    row.accessibleName = QCoreApplication::translate("MainWindow", name);
    row.layoutPicture = layout;
    row.rest = &rest;
    row.action = std::move(action);
    return row;
}

// The locked arrows of the orbit and year rows: pictures only, never reacting.
void addLockedArrows(Form &window)
{
    struct Locked {
        const char *role;
        QRect place;
        const char *name;
        // A reference is enough here, because it is bound to a constant of this file that outlives
        // the loop.
        const QString &layout;
    };
    for (const Locked &locked : {Locked{"orbitDown",
                                        {246, 92, 35, 20},
                                        QT_TRANSLATE_NOOP("MainWindow", "Orbit down (locked)"),
                                        LeftLockedResource},
                                 Locked{"orbitUp",
                                        {287, 92, 35, 20},
                                        QT_TRANSLATE_NOOP("MainWindow", "Orbit up (locked)"),
                                        RightLockedResource},
                                 Locked{"yearDown",
                                        {246, 126, 35, 20},
                                        QT_TRANSLATE_NOOP("MainWindow", "Year down (locked)"),
                                        LeftLockedResource},
                                 Locked{"yearUp",
                                        {286, 126, 35, 20},
                                        QT_TRANSLATE_NOOP("MainWindow", "Year up (locked)"),
                                        RightLockedResource}}) {
        ImageButton *b = window.place(new ImageButton, locked.place.x(), locked.place.y(),
                                      locked.place.width(), locked.place.height());
        // These names must match the ones in loadPictures, which finds the arrows by them and uses
        // the result without a check.
        b->setObjectName(QString::fromLatin1(locked.role));
        b->setAccessibleName(QCoreApplication::translate("MainWindow", locked.name));
        b->setToolTip(QCoreApplication::translate("MainWindow",
                                                  "Follows from the speed and the sun's mass"));
        b->setEnabled(false);
        // If the resource cannot be read the arrow stays blank, and loadPictures gives it the
        // locked arrow from the Images folder instead.
        const QImage picture = readPicture(locked.layout, "PNG");
        if (!picture.isNull())
            b->setPicture(picture);
    }
}

} // namespace

// The panel's picture buttons, one row each; the locked arrows of the orbit and year rows are
// pictures only, between them in the layout.
void MainWindow::addButtons()
{
    SystemState &state = m_system.state();
    const ArrowPictures &arrows = m_system.arrows();
    // The conditions read the state each time they are called, so the rows follow a pause or a
    // change of the active body without being added again.
    const auto paused = [&state] { return state.Paused; };
    // ActivePlanet is 0 for the sun and above 0 for a planet. Type and speed have no meaning for
    // the sun, so their buttons need this stricter condition, while mass and radius can be changed
    // for both.
    const auto pausedWithAPlanet = [&state] { return state.Paused && state.ActivePlanet > 0; };
    const auto left = [&](const char *role, QRect place, const char *name,
                          std::function<bool()> reacts) {
        return arrowRow(arrows, true, role, place, name, std::move(reacts));
    };
    const auto right = [&](const char *role, QRect place, const char *name,
                           std::function<bool()> reacts) {
        return arrowRow(arrows, false, role, place, name, std::move(reacts));
    };

    PictureButton type;
    type.role = Type;
    type.geometry = {63, 12, 90, 28};
    type.accessibleName = tr("Planet type");
    type.layoutPicture = TypePanelResource;
    type.rest = &m_pictures.typeButton;
    type.pressed = &m_pictures.typePressed;
    // When locked, the row shows the plain panel, so no button is to be seen while the sun is
    // active or the model runs.
    type.locked = &m_pictures.panelPlain;
    type.reacts = pausedWithAPlanet;
    type.lockedName = lockedName(Type);
    type.action = [this] { cyclePlanetType(); };
    type.toolTip = tr("Give the active planet its next look");
    type.shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_T)};
    m_buttons.add(type);
    // A row with its tooltip (what it does) and its keys.
    const auto tipped = [](PictureButton row, const QString &text, QList<QKeySequence> keys = {}) {
        row.toolTip = text;
        row.shortcuts = std::move(keys);
        return row;
    };
    const auto holdTip = [this, &tipped](PictureButton row) {
        // The text must be built before the row is moved in the return below, since it uses the
        // row's accessible name. A row named "Mass down" gets "Mass down: hold it down (mouse,
        // Space or Return) to keep changing".
        const QString text =
            tr("%1: hold it down (mouse, Space or Return) to keep changing").arg(row.accessibleName);
        return tipped(std::move(row), text);
    };
    // Previous and Next act once per click through an action. The mass, speed and radius rows
    // after them have a held flag in place of the action, and their steps come from heldTick.
    m_buttons.add(tipped(actingRow(left(Previous, {246, 60, 35, 20},
                                        QT_TRANSLATE_NOOP("MainWindow", "Previous body"), paused),
                                   [this] { selectPrevious(); }),
                         tr("Previous body"), {QKeySequence(Qt::CTRL | Qt::Key_PageUp)}));
    m_buttons.add(tipped(actingRow(right(Next, {286, 59, 35, 20},
                                         QT_TRANSLATE_NOOP("MainWindow", "Next body"), paused),
                                   [this] { selectNext(); }),
                         tr("Next body; after the last one, a new planet"),
                         {QKeySequence(Qt::CTRL | Qt::Key_PageDown)}));
    m_buttons.add(holdTip(heldRow(
        left(MassDown, {397, 60, 35, 20}, QT_TRANSLATE_NOOP("MainWindow", "Mass down"), paused),
        state.MassDownHeld)));
    m_buttons.add(holdTip(heldRow(
        right(MassUp, {438, 60, 35, 20}, QT_TRANSLATE_NOOP("MainWindow", "Mass up"), paused),
        state.MassUpHeld)));
    // Speed down and up are the held rows that also need an active planet.
    m_buttons.add(holdTip(heldRow(left(SpeedDown, {397, 92, 35, 20},
                                       QT_TRANSLATE_NOOP("MainWindow", "Speed down"),
                                       pausedWithAPlanet),
                                  state.SpeedDownHeld)));
    m_buttons.add(holdTip(heldRow(right(SpeedUp, {437, 92, 35, 20},
                                        QT_TRANSLATE_NOOP("MainWindow", "Speed up"),
                                        pausedWithAPlanet),
                                  state.SpeedUpHeld)));
    m_buttons.add(holdTip(heldRow(left(RadiusDown, {397, 126, 35, 20},
                                       QT_TRANSLATE_NOOP("MainWindow", "Radius down"), paused),
                                  state.RadiusDownHeld)));
    m_buttons.add(holdTip(heldRow(
        right(RadiusUp, {437, 127, 35, 20}, QT_TRANSLATE_NOOP("MainWindow", "Radius up"), paused),
        state.RadiusUpHeld)));
    addLockedArrows(*this);
    m_buttons.add(tipped(optionRow(Proportions, {639, 58, 40, 40},
                                   QT_TRANSLATE_NOOP("MainWindow", "Proportions"), ClockResource,
                                   m_pictures.clockHidden, [this] { toggleProportions(); }),
                         tr("Show or hide the Proportions window"),
                         {QKeySequence(Qt::CTRL | Qt::Key_P)}));
    // The picture at rest is the paused one, because the program starts with the model paused.
    m_buttons.add(tipped(optionRow(Pause, {640, 107, 40, 40},
                                   QT_TRANSLATE_NOOP("MainWindow", "Pause"), PauseResource,
                                   m_pictures.pausePaused, [this] { togglePause(); }),
                         tr("Run or pause the model"),
                         {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_Pause)}));
    // The keys named in this tip are set up in addKeysAndTips, not in this row, so a change there
    // has to be repeated in the text here.
    m_buttons.add(tipped(optionRow(Disk, {718, 58, 40, 40},
                                   QT_TRANSLATE_NOOP("MainWindow", "Disk options"), DiskResource,
                                   m_pictures.diskRest, [this] { openDiskOptions(); }),
                         tr("Disk options: new system (Ctrl+N), save (Ctrl+S), load (Ctrl+O), "
                            "help (F1)"),
                         {QKeySequence(Qt::CTRL | Qt::Key_D)}));
    m_buttons.add(tipped(optionRow(Quit, {718, 107, 40, 40}, QT_TRANSLATE_NOOP("MainWindow", "Quit"),
                                   QuitResource, m_pictures.quitRest, [this] { askToQuit(); }),
                         tr("Quit the program"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}));
}

void MainWindow::FormCreate()
{
    // Set until the first scene is drawn. A clip that fails in that time is left in m_clipFailure
    // and joins the picture failures in one box at the end.
    m_creating = true;
    Random::randomize();
    m_system.setStartDir(currentDir());
    // Has to come before the scene is set up, which starts from the space picture loaded here.
    // Failures are collected and do not stop the start.
    QStringList failures = loadPictures();

    // The initial system: paused, the sun alone and active, the initial scales and time
    // step, the sun animation at frame 1, no button held.
    SystemState &state = m_system.state();
    SceneBitmaps &scene = m_system.scene();
    ResetSystem(state);
    // The frame buffer and the backdrop both start from the space picture. GenerateBackdrop then
    // works on the backdrop, so it must follow the assignment, which would otherwise overwrite its
    // result.
    scene.SceneBuffer.assign(scene.SpaceImage);
    scene.Backdrop.assign(scene.SpaceImage);
    GenerateBackdrop(scene.Backdrop);
    // Reads the state that ResetSystem has just set, and so shows the sun's values.
    fillPanel();
    drawFirstScene(scene);
    present();
    // Marks the sun, body 0, as the active one, in line with the reset state; it follows the first
    // scene.
    m_system.mark(0);
    m_creating = false;

    if (m_clipFailure) {
        failures.append(*m_clipFailure);
        // Recorded as shown, because the box below reports it, and then cleared so that it does
        // not stay pending for a later report.
        m_clipFailures.shown(*m_clipFailure);
        m_clipFailure.reset();
    }
    // One box for the whole start, a line for each failure: two missing pictures and a missing
    // clip give three lines. Without failures no box appears.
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
    // The type is the index in both tables, so pictures[i] always gets the file of
    // PlanetTypes::Table[i].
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
    // The frames count from 1, so frame 3 is read from Images\Sun3.bmp into SunFrames[3], and
    // element 0 is not loaded here.
    for (int frame = 1; frame <= 8; ++frame)
        pictures.push_back({&scene.SunFrames[std::size_t(frame)], 70, 70,
                            folder + QStringLiteral("Sun%1.bmp").arg(frame), Black});
    // These two have no file of their own. Their size is that of the scene box and of the space
    // picture, 720 by 348.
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
    // Must follow the check of the type button: that one is to fall back to its inactive picture,
    // and is no longer blank when this gives the released picture to the rest.
    m_buttons.showWhereBlank(Picture::Rest);
    const auto fallback = [this](const char *role, const Bitmap &bitmap) {
        // The orbit and year arrows are not rows of the button table, so they are found by object
        // name. An arrow that already has its resource picture keeps it.
        ImageButton *b = findChild<ImageButton *>(QString::fromLatin1(role));
        if (b->picture().isNull())
            b->setPicture(bitmap);
    };
    fallback("orbitDown", arrows.leftLocked);
    fallback("yearDown", arrows.leftLocked);
    fallback("orbitUp", arrows.rightLocked);
    fallback("yearUp", arrows.rightLocked);
    // Empty when every file was read; otherwise one text for each file that failed, in the order
    // of the list.
    return failures;
}

void MainWindow::FormClose()
{
    // The timers stop first, since their ticks work on the model that is released below. Both tick
    // methods also return at once when they find it released.
    m_frameTimer->stop();
    m_heldTimer->stop();
    m_clip->setActive(false);
    m_system.release();
    // The window's own pictures only: the arrows, planet types and sun frames are kept in m_system
    // and do not belong in this list.
    for (Bitmap *b : {&m_pictures.panelPlain, &m_pictures.typeButton, &m_pictures.typePressed,
                      &m_pictures.pauseRunning, &m_pictures.pausePaused, &m_pictures.diskRest,
                      &m_pictures.diskOpen, &m_pictures.quitRest, &m_pictures.quitAsking,
                      &m_pictures.clockHidden, &m_pictures.clockShown})
        b->release();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so that fitBackground sees the scaling and content size that
    // belong to the new window size.
    Form::resizeEvent(event);
    fitBackground();
}

// The panel picture stays 1:1 at the top-left of the layout, where the fields and buttons
// lie over its captions. Unscaled, a larger window shows its green around it; drawn at a
// scale, the picture covers the layout and is scaled with it.
void MainWindow::fitBackground()
{
    // Unscaled, the background has to cover the whole window; scaled, it covers the layout and
    // grows or shrinks with it.
    const QSize area = scaling() == Scaling::None ? size() : contentSize();
    // A resize can arrive while the window is still being built, before the control or its picture
    // exists.
    if (m_backgroundPicture.isNull() || !m_background || area.isEmpty())
        return;
    // No larger than the picture, the window shows its top-left part: that part is shown
    // from the picture's own memory (kept as long as the window) rather than from a copy of
    // nearly 2 MB. The picture is opaque, so the green under it would not show anyway.
    const QImage &picture = m_backgroundPicture;
    // The format is checked because the wrapper below reads the same bytes as RGB32, and the size
    // because it must not reach past the picture's rows or columns.
    if (picture.format() == QImage::Format_RGB32 && area.width() <= picture.width() &&
        area.height() <= picture.height()) {
        // This QImage constructor wraps the memory without copying it, so the picture must not be
        // changed or replaced while it is shown. The stride stays that of the full picture: with a
        // picture 1000 pixels wide and an area of 800, each row shows 3200 bytes but the next one
        // starts 4000 bytes on.
        m_background->setPicture(QImage(picture.constBits(), area.width(), area.height(),
                                        picture.bytesPerLine(), QImage::Format_RGB32));
        return;
    }
    // Reached when the area is larger than the picture in at least one direction, or when the
    // picture has another format. The picture is drawn at the top left and the rest stays green.
    QImage background(area, QImage::Format_RGB32);
    background.fill(QColor::fromRgb(Green));
    QPainter painter(&background);
    painter.drawImage(0, 0, m_backgroundPicture);
    // The painter must finish before the image is handed on, since an image should not be shared
    // while it is still being painted.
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
    // Setting a text leaves the cursor at its end, and a text wider than the field would then show
    // its tail. At position 0 the field shows the beginning, which for a number holds the leading
    // digits.
    field->setCursorPosition(0);
}
