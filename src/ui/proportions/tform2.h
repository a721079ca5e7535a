#pragma once

#include "model/proportionadjust.h"
#include "platform/bitmap.h"
#include "platform/widgets/form.h"

class ClipPlayer;
class Edit;
class ImageButton;
class Timer;

// The Proportions window: how much simulated time passes per tick, how large planets are
// drawn, how far into space the scene reaches, and the active planet's angle, each with a
// pair of hold-to-change arrows. It owns no model data: every value belongs to Form1.
//   tform2.cpp        layout, FormCreate, RedrawForm, FormShow, FormClose
//   adjustment.cpp    the arrow buttons and Timer1
class TForm2 : public Form
{
    Q_OBJECT
public:
    TForm2();
    ~TForm2() override;

    ImageButton *Image1 = nullptr;                    // background
    ImageButton *Image3 = nullptr, *Image4 = nullptr; // time down, up
    ImageButton *Image5 = nullptr, *Image2 = nullptr; // radius scale down, up
    ImageButton *Image7 = nullptr, *Image6 = nullptr; // visible range down, up
    ImageButton *Image8 = nullptr, *Image9 = nullptr; // angle down, up
    ImageButton *Image10 = nullptr;                   // radius preview
    ImageButton *Image11 = nullptr;                   // range scale
    Edit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    ClipPlayer *Animate1 = nullptr;
    Timer *Timer1 = nullptr;

    ProportionFlags Flags;
    Bitmap Preview;    // the radius preview's 45 x 45 surface
    Bitmap RangeScale; // the range scale picture with its marker

    void RedrawForm();
    void Timer1Timer();
    // Runs the creation handler again (a new system resets the window from the reset scales).
    void Recreate() { FormCreate(); }

    // The arrow buttons: a press sets the group's held flag and shows the pressed arrow, a
    // release clears it. The angle pair works only while the model is paused and a planet
    // is active.
    void Image3MouseDown();
    void Image3MouseUp();
    void Image4MouseDown();
    void Image4MouseUp();
    void Image5MouseDown();
    void Image5MouseUp();
    void Image2MouseDown();
    void Image2MouseUp();
    void Image7MouseDown();
    void Image7MouseUp();
    void Image6MouseDown();
    void Image6MouseUp();
    void Image8MouseDown();
    void Image8MouseUp();
    void Image9MouseDown();
    void Image9MouseUp();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

private:
    void buildLayout();
    void connectButtons();

    // The displays, one place each.
    void applyClockClip();
    void showTexts(const QString &noAngleText);
    void showAngle();
    void drawPreview();
    void loadRangeScale();
    void setRangePen();
    void drawRangeMarker(int x);
    void stillRedraw();

    bool angleButtonsWork() const;
};

extern TForm2 *Form2;
