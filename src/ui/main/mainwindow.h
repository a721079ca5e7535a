#pragma once

#include "platform/bitmap.h"
#include "platform/widgets/buttontable.h"
#include "platform/widgets/form.h"
#include "platform/widgets/repeatedfailure.h"
#include "ui/planetsystem.h"
#include "ui/viewsettings.h"
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class ClipPlayer;
class QAction;
class QMenu;
class QSettings;
class Edit;
class Readout;
class ImageButton;
class PaintBox;
class Timer;

// The pictures of the main window's own buttons (the arrows are the planet system's, as the
// Proportions window shows them too).
struct MainPictures {
    Bitmap panelPlain;               // the type button inactive: sun active or model running
    Bitmap typeButton, typePressed;  // the planet-type button, released and pressed
    Bitmap pauseRunning, pausePaused;
    Bitmap diskRest, diskOpen;       // at rest, and while the Disk options window is open
    Bitmap quitRest, quitAsking;     // at rest, and while its question is open
    Bitmap clockHidden, clockShown;  // the Proportions window hidden, shown
};

// The main window's picture buttons by role: their object names, and the rows of its table.
namespace MainButton
{
inline constexpr const char *Type = "type";
inline constexpr const char *Previous = "previous";
inline constexpr const char *Next = "next";
inline constexpr const char *MassDown = "massDown";
inline constexpr const char *MassUp = "massUp";
inline constexpr const char *SpeedDown = "speedDown";
inline constexpr const char *SpeedUp = "speedUp";
inline constexpr const char *RadiusDown = "radiusDown";
inline constexpr const char *RadiusUp = "radiusUp";
inline constexpr const char *Proportions = "proportions";
inline constexpr const char *Pause = "pause";
inline constexpr const char *Disk = "disk";
inline constexpr const char *Quit = "quit";
// The eight arrows of the panel, locked while the model runs.
inline constexpr int PanelArrows = 1;
} // namespace MainButton

// The main window (TForm1): the scene of the planet system, the info panel of the active body,
// the simulated clock and the option buttons. It owns the planet system and hands it to the
// other windows. Its members are defined in several files, one per concern:
//   mainwindow.cpp   layout and the button table, start-up (pictures, first scene), closing
//   panel.cpp        the info panel
//   selection.cpp    previous / next / new planet, renaming, the type button
//   heldbuttons.cpp  the held mass, speed and radius buttons' tick
//   options.cpp      proportions, pause, disk and quit buttons
//   frametick.cpp    the frame tick and the clock
//   systemfiles.cpp  a new system and a loaded one on the panel
//   view.cpp         the view: its scale, the scene's menu and options, the mouse in the scene
class MainWindow : public Form
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    PlanetSystem &system() { return m_system; }

    // The windows the Proportions and Disk options buttons open. Without one, its button
    // does nothing (Proportions) or comes back at once (Disk options).
    void setProportionsWindow(Form *window);
    void setDiskOptionsWindow(Form *window);

    // The pictures the window loaded at start-up.
    const MainPictures &pictures() const { return m_pictures; }
    // The panel picture as read; the window's background shows it, or a green-bordered copy
    // of it when the window is larger.
    const QImage &panelPicture() const { return m_backgroundPicture; }

    // True once the window has closed and released its pictures and planets; ticks and
    // paints do nothing from then on.
    bool isReleased() const { return m_system.isReleased(); }

    // The view's choices (view.cpp). A window given no settings keeps its layout 1:1 with
    // every option off, as laid out; useSettings reads the choices remembered there (the
    // program's defaults draw the content at the scale that fits the window) and writes every
    // later change back.
    const ViewSettings &viewSettings() const { return m_viewSettings; }
    void setViewSettings(const ViewSettings &settings);
    void useSettings(std::unique_ptr<QSettings> settings);

protected:
    void FormCreate() override;
    void FormClose() override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contentScaleChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // mainwindow.cpp
    void buildLayout();
    void addButtons();
    // Tooltips with the values in words, the keys, and Tab in the panel's reading order.
    void addKeysAndTips();
    // Clicks a button of the Disk options window (its keys work here too).
    void clickDiskOption(const char *role);
    // Loads every picture in its set-up order; returns the texts of the loads that failed
    // (each such bitmap gets a placeholder of its size).
    QStringList loadPictures();
    void fitBackground();
    void present();
    // Writes a field and shows its text from the first character.
    static void showText(Edit *field, const QString &text);

    // panel.cpp: the info panel for the active body.
    void fillPanel();
    // Gives the clip player a clip; a clip that cannot be opened is reported once, after the
    // handler that asked for it, and the panel is completed all the same.
    void playClip(const QString &name);
    void reportClipFailure();

    // selection.cpp
    void selectPrevious();
    void selectNext();
    void createPlanet();
    void cyclePlanetType();
    void rename();

    // heldbuttons.cpp
    void heldTick();

    // options.cpp
    void toggleProportions();
    void togglePause();
    void showPaused(bool paused);
    void openDiskOptions();
    void askToQuit();
    // The pause button's accessible name says what it does now.
    void namePauseButton(bool paused);

    // frametick.cpp
    void frameTick();
    void pauseAfterFailure();
    void showClock();

    // systemfiles.cpp
    void showRestarted(bool wasRunning);
    void showLoaded();

    // view.cpp
    void buildView();
    void showViewSettings();
    void applyScaling();
    void followScale();
    QPoint scenePoint(const QPointF &at) const;
    void selectBodyAt(QPoint at);
    void selectBody(int index);
    void showNameAt(QPoint at, QPoint global);
    void wheelTurned(int delta);
    void wheelRested();
    void zoomToFit();

    PlanetSystem m_system;
    MainPictures m_pictures;
    ButtonTable m_buttons;
    QPointer<Form> m_proportions;
    QPointer<Form> m_diskOptions;

    ImageButton *m_background = nullptr; // Image1
    PaintBox *m_sceneBox = nullptr;      // PaintBox1
    Edit *m_name = nullptr;              // Edit1
    Edit *m_orbit = nullptr, *m_year = nullptr, *m_mass = nullptr, *m_speed = nullptr,
         *m_radius = nullptr;            // Edit2 .. Edit6
    std::array<Readout *, 5> m_clock{};  // Edit7 .. Edit11
    ClipPlayer *m_clip = nullptr;        // Animate1
    Timer *m_frameTimer = nullptr;       // Timer1
    Timer *m_heldTimer = nullptr;        // Timer2

    QImage m_backgroundPicture; // the panel's 800 x 601 picture, drawn 1:1 at the top-left
    bool m_creating = false;
    bool m_quitting = false; // the question was answered Yes: the close goes through
    std::optional<QString> m_clipFailure; // failed clip not yet reported
    RepeatedFailure m_clipFailures;

    // The view (view.cpp).
    ViewSettings m_viewSettings = ViewSettings::laidOut();
    std::unique_ptr<QSettings> m_settings;
    QMenu *m_viewMenu = nullptr;
    struct {
        QAction *paths = nullptr, *labels = nullptr, *bright = nullptr, *zoom = nullptr,
                *fit = nullptr;
    } m_viewActions;
    Timer *m_wheelRest = nullptr;
    int m_wheelDelta = 0;      // a turn of the wheel short of a notch
    bool m_wheelMoved = false; // the range moved since the wheel last rested
    int m_hovered = -1;        // the body whose name shows, or none
};
