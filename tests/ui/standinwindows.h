#pragma once

// The Proportions and Disk options windows are written alongside the main window. Until a
// window's own code is in the tree, the main window's tests link against this minimal one,
// which has the controls the main window writes to; it drops out by itself once the real
// window arrives.

#include "persist/tform3.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/timer.h"
#include "ui/proportions/tform2.h"

#if !__has_include("ui/proportions/tform2.cpp")
TForm2 *Form2 = nullptr;

TForm2::TForm2()
{
    setCaption(QStringLiteral("Proportions"));
    Edit4 = place(new Edit, 10, 10, 60, 12);
    Image8 = place(new ImageButton, 10, 30, 35, 20);
    Image9 = place(new ImageButton, 50, 30, 35, 20);
    Timer1 = new Timer(this);
    Timer1->stop();
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::RedrawForm() {}
void TForm2::Timer1Timer() {}
void TForm2::FormCreate() {}
void TForm2::FormShow() {}
void TForm2::FormClose() {}
#endif

#if !__has_include("persist/tform3.cpp")
TForm3 *Form3 = nullptr;

TForm3::TForm3() = default;

TForm3::~TForm3()
{
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::FormCreate() {}
void TForm3::FormClose() {}
#endif
