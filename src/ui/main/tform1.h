#pragma once

#include "model/planettypes.h"
#include "model/systemstate.h"
#include "platform/bitmap.h"
#include "platform/widgets/form.h"
#include "render/scenebitmaps.h"
#include <QString>
#include <array>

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
class TForm1 : public Form {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // Controls, named by kind and number.
    ImageButton *Image1 = nullptr; // background
    ImageButton *Image2 = nullptr; // planet type
    ImageButton *Image3 = nullptr, *Image4 = nullptr;   // previous, next body
    ImageButton *Image5 = nullptr, *Image6 = nullptr;   // mass down, up
    ImageButton *Image7 = nullptr, *Image8 = nullptr;   // speed down, up
    ImageButton *Image9 = nullptr, *Image10 = nullptr;  // radius down, up
    ImageButton *Image11 = nullptr, *Image12 = nullptr; // locked arrows of the orbit row
    ImageButton *Image13 = nullptr, *Image14 = nullptr; // locked arrows of the year row
    ImageButton *Image15 = nullptr; // proportions
    ImageButton *Image16 = nullptr; // pause / run
    ImageButton *Image17 = nullptr; // disk options
    ImageButton *Image18 = nullptr; // quit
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
    TypeImages TypeImages;
    Bitmap LeftArrowLocked, RightArrowLocked;
    std::array<Bitmap, 15> ButtonBitmaps;
    QString StartDir;

    // Operations other windows call.
    void RedrawScreen();      // presents SceneBuffer on PaintBox1
    void Marking(int index);  // toggles the selection marker of a body, then presents
    void FillPanel();         // the info panel for the active body
    void PlanetCreate();      // appends a random planet, draws and presents it
    void TimeUp();            // the clock rule and the clock fields
    void Restart();           // a new system
    void SaveSystem(const QString &path);
    void LoadSystem(const QString &path);
    void ShowClock();         // the clock fields for SimYears, without advancing it

    // Event handlers.
    void Timer1Timer();
    void Timer2Timer();
    void PaintBox1Paint();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Edit1Change();
    void Image15Click();
    void Image16Click();
    void Image17Click();
    void Image18Click();

protected:
    void FormCreate() override;
    void FormClose() override;

private:
    void buildLayout();
    void connectHandlers();
    void loadPictures();
};

// The main window; the other windows reach the system through it.
extern TForm1 *Form1;
