#pragma once

#include "model/systemstate.h"
#include "platform/bitmap.h"
#include "platform/widgets/form.h"
#include "render/scenebitmaps.h"
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class ClipPlayer;
class Edit;
class ImageButton;
class PaintBox;
class Timer;

// The main window: the scene of the planet system, the info panel of the active body, the
// simulated clock and the option buttons. It owns the whole system (the planets, the sun,
// the scales, the clock) and every picture the scene and the panel are made of.
// Its members are defined in several files, one per concern:
//   tform1.cpp        layout, FormCreate (pictures, first scene), FormClose
//   fillpanel.cpp     the info panel
//   selection.cpp     previous / next / new planet, renaming, the type button
//   adjustment.cpp    the held mass, speed and radius buttons (Timer2)
//   options.cpp       proportions, pause, disk and quit buttons
//   frametick.cpp     the frame tick (Timer1), the clock, presenting and the marker
//   systemfiles.cpp   new system, saving and loading
class TForm1 : public Form
{
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // Controls, named by kind and number.
    ImageButton *Image1 = nullptr;                      // background
    ImageButton *Image2 = nullptr;                      // planet type
    ImageButton *Image3 = nullptr, *Image4 = nullptr;   // previous, next body
    ImageButton *Image5 = nullptr, *Image6 = nullptr;   // mass down, up
    ImageButton *Image7 = nullptr, *Image8 = nullptr;   // speed down, up
    ImageButton *Image9 = nullptr, *Image10 = nullptr;  // radius down, up
    ImageButton *Image11 = nullptr, *Image12 = nullptr; // locked arrows of the orbit row
    ImageButton *Image13 = nullptr, *Image14 = nullptr; // locked arrows of the year row
    ImageButton *Image15 = nullptr;                     // proportions
    ImageButton *Image16 = nullptr;                     // pause / run
    ImageButton *Image17 = nullptr;                     // disk options
    ImageButton *Image18 = nullptr;                     // quit
    PaintBox *PaintBox1 = nullptr;
    Edit *Edit1 = nullptr; // name
    Edit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;
    Edit *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr;
    ClipPlayer *Animate1 = nullptr;
    Timer *Timer1 = nullptr; // frame tick
    Timer *Timer2 = nullptr; // held-button tick

    // The planet system and the pictures.
    SystemState System;
    SceneBitmaps Scene;
    Bitmap LeftArrowLocked, RightArrowLocked;
    std::array<Bitmap, 15> ButtonBitmaps;
    QString StartDir;

    // What each of ButtonBitmaps[0..14] shows.
    enum ButtonPicture : int {
        PanelPlain = 0,        // type button shown inactive (sun active or model running)
        LeftArrow = 1,         // left arrow, released
        LeftArrowPressed = 2,  // left arrow, pressed
        RightArrow = 3,        // right arrow, released
        RightArrowPressed = 4, // right arrow, pressed
        TypeButton = 5,        // planet-type button, released
        TypeButtonPressed = 6, // planet-type button, pressed
        PauseRunning = 7,      // pause button while the model runs
        PausePaused = 8,       // pause button while the model is paused
        DiskRest = 9,          // disk button at rest
        DiskOpen = 10,         // disk button while the Disk options window is open
        QuitRest = 11,         // quit button at rest
        QuitAsking = 12,       // quit button while its question is open
        ClockHidden = 13,      // proportions button while that window is hidden
        ClockShown = 14        // proportions button while that window is shown
    };

    // Operations other windows call.
    void RedrawScreen();     // presents SceneBuffer on PaintBox1
    void Marking(int index); // toggles the selection marker of a body, then presents
    void FillPanel();        // the info panel for the active body
    void PlanetCreate();     // appends a random planet, draws and presents it
    void TimeUp();           // the clock fields after a running frame tick advanced SimYears
    void Restart();          // a new system
    void SaveSystem(const QString &path);
    void LoadSystem(const QString &path);
    void ShowClock(); // the clock fields for SimYears, without advancing it

    // Event handlers.
    void Timer1Timer();
    void Timer2Timer();
    void PaintBox1Paint();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Edit1Change();
    void Image2MouseDown();
    void Image2MouseUp();
    void Image3MouseDown();
    void Image3MouseUp();
    void Image4MouseDown();
    void Image4MouseUp();
    void Image5MouseDown();
    void Image5MouseUp();
    void Image6MouseDown();
    void Image6MouseUp();
    void Image7MouseDown();
    void Image7MouseUp();
    void Image8MouseDown();
    void Image8MouseUp();
    void Image9MouseDown();
    void Image9MouseUp();
    void Image9Click();
    void Image10MouseDown();
    void Image10MouseUp();
    void Image15Click();
    void Image16Click();
    void Image17Click();
    void Image18Click();

    // True once the window has closed and released its pictures and planets; ticks and
    // paints do nothing from then on.
    bool isReleased() const { return m_released; }

protected:
    void FormCreate() override;
    void FormClose() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    void connectHandlers();
    // Loads every picture in its set-up order; returns the texts of the loads that failed
    // (each such bitmap gets a placeholder of its size).
    QStringList loadPictures();
    void releasePictures();
    void fitBackground();

    // Writes a field and shows its text from the first character.
    static void showText(Edit *field, const QString &text);
    // Gives Animate1 a clip; a clip that cannot be opened is reported once, after the
    // handler that asked for it, and the panel is completed all the same.
    void playClip(const QString &name);
    void reportClipFailure();
    // The eight hold and select arrows of the panel and the Proportions window's angle
    // buttons: locked while the model runs, released while it is paused.
    void showArrowPictures(bool locked);
    // A hold button that reacts shows the picture and records whether it is held.
    void setPressed(ImageButton *button, int picture, bool *flag, bool held, bool reacts);
    void returnToStartDir();

    QImage m_backgroundPicture; // the panel's 800 x 601 picture, drawn 1:1 at the top-left
    bool m_released = false;
    bool m_creating = false;
    std::optional<QString> m_clipFailure;         // failed clip not yet reported
    std::optional<QString> m_reportedClipFailure; // last clip failure shown
};

// The main window; the other windows reach the system through it.
extern TForm1 *Form1;
